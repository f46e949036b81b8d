// The fixed off-screen surfaces of the game: 72 pictures and work surfaces
// addressed by number everywhere (block, character, shot and item sheets,
// window frames, title, world map sheets, the stage's background layers),
// and the description of how each is made. Start-up hands both tables to
// DDInit; the start-up and the scenes load the entries they need by number.
#pragma once

#include "game/graphics/dd_surface.h"

const int kOffScreenCount = 72;

// Entry 0 names the palette picture; it is read for its colours, never
// loaded as a surface.
const int kOffScreenPalette = 0;
// The first of the eight background-layer entries, whose names stage play
// replaces with the stage's own pictures.
const int kOffScreenBackLayer = 56;

// The sheets the game objects draw from, and the work surfaces.
enum : int {
  kOffScreenBlock = 2,    // the block sheet; 3 its system-memory copy
  kOffScreenChara = 4,    // character sheet s at 4 + 2s, mirrored in 32-dot cells at 5 + 2s
  kOffScreenShot = 20,    // the shot sheet; 21 mirrored in 16-dot cells
  kOffScreenSystem = 18,  // from a character or shot sheet to its system-memory copy (22 to 39)
  kOffScreenItem = 40,    // the item sheet; 41 its system-memory copy
  kOffScreenItemIcon = 42,
  kOffScreenMark = 43,       // the mark sheet; 44 its system-memory copy
  kOffScreenLoading = 45,    // "bmp\\Loading.bmp"
  kOffScreenWindow = 46,     // "bmp\\Window.bmp"
  kOffScreenStatusBar = 47,  // "bmp\\StatusWindow.bmp"
  kOffScreenTitle = 48,      // "bmp\\Title.bmp"
  kOffScreenGameMode = 49,   // "bmp\\GameMode.bmp"
  kOffScreenAccessory = 50,  // "bmp\\Accessory.bmp"
  kOffScreenWord = 52,       // "bmp\\Word.bmp"
  kOffScreenWorldChips = 53,   // "bmp\\WorldMapChip.bmp"
  kOffScreenWorldEvents = 54,  // "bmp\\WorldEvent.bmp"
  kOffScreenWorldBack = 55,    // "bmp\\WorldBack.bmp", or the world map's own picture
  kOffScreenShotCells = 64,  // the shots in 32-dot cells: 64 facing left, 65 facing right
  kOffScreenWork = 68,       // 640 x 480; 69 its system-memory twin
  kOffScreenWorkLarge = 71,  // 1024 x 1024 in system memory
};
const int kCharaSheets = 8;

extern DDSURFACEDATA g_OffScreen[kOffScreenCount];
extern DDBMPINFO g_OffScreenInfo[kOffScreenCount];

// Direct3D: every entry made without a texture of its own is drawn from
// the sheet it mirrors; links each to that sheet (its mirror source). The
// start-up calls it once after the display starts on Direct3D, never on
// DirectDraw, where every entry holds its own pixels.
void InitSurfaceTable();
