// Graphic cells: which cell of which sheet a block, character, item, shot
// or character-specific bitmap ("専用bmp") is drawn from, and the drawing of
// block cells and 16 x 16 icons through the draw sink.
//
// Sheets are the fixed off-screen surfaces (game/graphics/offscreen_table.h)
// and the stage's character-specific bitmaps, four per Bmp_CharaExc record
// from record 1 on: for record k, entries 4(k - 1) as in its file, + 1
// mirrored, + 2 and + 3 the system-memory copies of the two.
//
// Graphic numbers, frames and kinds come from palettes, arrange and the
// "グラフィックの変更" command: any of them may be out of range. A cell
// whose numbers lead off the sheets, or whose top left corner lies outside
// its surface, is drawn as nothing (characters fall back to the first cell
// of "Character1" first).
#pragma once

#include <cstdint>

#include "game/graphics/draw_sink.h"

class cEdBlock;
class cObj;
struct cDotRect;

class GraphicCell {
 public:
  // Uses of Resolve.
  enum : int {
    kUsePlain = 0,   // a graphic without an object (blocks)
    kUseFacing = 1,  // an object with a facing (characters)
    kUseItem = 2,    // an item with its animation column
  };
  // Sheet kinds.
  enum : int { kBlock = 0, kChara = 1, kItem = 2, kShot = 3, kCharaExc = 4 };
  static constexpr int32_t kCell = 32;

  // Fills the record for graphic number a, frame b and frame offset c of a
  // sheet kind; pObj gives the facing (0 left, 1 right) for kUseFacing.
  // 1 when there is a cell to draw; else 0 with every surface none. The
  // colour modulation is left as it is.
  int Resolve(int nUse, int nKind, int a, int b, const cObj* pObj, int c);
  // The cell's side in dots: the picture size x 32 for a large
  // character-specific bitmap, else 32.
  int32_t CellSize() const { return m_bLarge ? m_byCells * kCell : kCell; }

  cSurfaceRef m_Surface;        // the sheet for the object's facing, video memory
  cSurfaceRef m_SysSurface;     // its system-memory copy
  cSurfaceRef m_TurnedSurface;  // the sheet for the opposite facing (kUseFacing)
  cSurfaceRef m_TurnedSysSurface;
  cSurfaceRef m_StretchSurface;  // the one of the two that stretched drawing uses
  cSurfaceRef m_TurnedStretchSurface;
  int32_t m_bColorMod = 0;  // set by the character drawing
  int32_t m_nModColor = 0;
  int32_t m_nModColor2 = 0;
  int32_t m_bLarge = 0;   // a large character-specific bitmap
  uint8_t m_byCells = 1;  // its cells per side
  int32_t m_nSrcX = 0;    // top left corner of the cell, in dots
  int32_t m_nSrcY = 0;

 private:
  int SetChara(int nUse, int a, int b, int c, int nFacing);
  int SetCharaExc(int nUse, int a, int b, int c, int nFacing);
  void SetSurfaces(const cSurfaceRef& surface, const cSurfaceRef& sys, const cSurfaceRef& turned,
                   const cSurfaceRef& turnedSys);
  int Nothing();
};

// The graphic's cell shrunk to 16 x 16 at (x, y) of the target, the
// transparent colour skipped; item graphics come from the 16 x 16 icon
// sheet at their size. c is the frame (kChara, kCharaExc).
void DrawGraphicIcon(const cSurfaceRef& target, int x, int y, int nKind, int a, int c);

// One block of the stage map at (x, y) of the target: the 32 x 32 cell of
// its graphic, then, when its mark switch is exactly 1, its mark cell over
// it.
void DrawBlockCell(const cEdBlock& block, const cSurfaceRef& target, int x, int y);

// Mark picture n (32 x 32 cells, 15 to a column of the mark sheet) over an
// object's cell rectangle on the screen, stretched to it for a scale above 1.
void DrawMark(const cSurfaceRef& target, const cDotRect& rc, int nScale, int nMark);

// The off-screen surfaces stretched drawing uses, chosen once per stage.
struct cWorkSurfaces {
  int32_t nMarkSheet = 44;    // the mark sheet stretched drawing reads
  int32_t nStretchWork = 69;  // the work surface of stretched drawing
  int32_t nEffectWork = 71;   // the work surface of the character effects
};
extern cWorkSurfaces g_WorkSurfaces;

// Sets g_WorkSurfaces for the display in force: on DirectDraw with
// "DD_VideoStretch" the video-memory mark sheet and work surface (43, 68),
// else the system-memory ones (44, 69); effects work on 69 on DirectDraw,
// 71 on Direct3D. Called when stage play is entered.
void SelectWorkSurfaces();

// The off-screen entry to draw a character or shot sheet from: its
// system-memory copy (the number + 18) on DirectDraw when bFlag is set and
// that copy holds a picture, or when bFlag is clear and the entry itself
// holds none; otherwise the number itself.
int AltSheetIndex(int nSurface, int bFlag);
