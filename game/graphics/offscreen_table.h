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

extern DDSURFACEDATA g_OffScreen[kOffScreenCount];
extern DDBMPINFO g_OffScreenInfo[kOffScreenCount];
