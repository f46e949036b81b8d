/*
 * Turns a sheet kind, graphic number and frame into the surfaces to draw from and a source corner
 * in dots, and draws block cells, icons and marks. Resolve fills the surfaces through SetSurfaces
 * and stores the corner only once it is found to lie on the sheet; its failures end in Nothing,
 * which empties the surfaces and the corner. Sheets are looked up by number at each call. Enlarged
 * marks use the sheet number kept in g_WorkSurfaces, so SelectWorkSurfaces has to run first for
 * the display in force.
 */
#include "game/objects/graphic_cell.h"

#include "data_model/database.h"
#include "data_model/ed_block.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/obj.h"

// Until SelectWorkSurfaces runs, this holds the header's defaults: 44 and 69 for stretched drawing
// and 71 for effects.
cWorkSurfaces g_WorkSurfaces;

namespace {

const int kColumnCells = 15;  // cells down one column of the block, character, item and mark sheets
const int kShotColumnCells = 30;
const int kItemColumn = 64;  // an item's two frames side by side
const int kShotColumn = 64;
const int kMirroredFrame = 20;  // character frames from here on come from the mirrored sheet
const int kExcRowFrames = 16;   // frames per row of a character-specific bitmap
const int kExcMaxCells = 16;    // its largest cells are 16 x 32 dots wide
const int kExcSurfaces = 4;     // list entries per Bmp_CharaExc record
const int kIcon = 16;

const cSurfaceRef kNoSurface;

cSurfaceRef OffScreen(int nIndex) {
  return OffScreenSurface(nIndex);
}

cSurfaceRef CharaExc(int64_t nIndex) {
  return CharaExcSurface(static_cast<int>(nIndex));
}

// Stretched drawing reads the video-memory sheets only on DirectDraw with
// "DD_VideoStretch".
bool StretchFromVideo() {
  const cDisplayMode mode = DrawSink().DisplayMode();
  return !mode.bDirect3D && mode.bVideoStretch;
}

}  // namespace

// Cells are numbered down the columns, so the quotient gives the column and the remainder the row:
// block 32 has 32 / 15 = 2 and 32 % 15 = 2, corner (64, 64).
int GraphicCell::Resolve(int nUse, int nKind, int a, int b, const cObj* pObj, int c) {
  // A record may be resolved again for another graphic, and only a large bitmap sets these two
  // later, so an old size must go first.
  m_bLarge = 0;
  m_byCells = 1;
  // A null object, or a direction other than 1, counts as facing left.
  const int nFacing = nUse == kUseFacing && pObj != nullptr && pObj->m_nDir == 1 ? 1 : 0;
  if (a < 0) return Nothing();
  int64_t x = 0;
  int64_t y = 0;
  switch (nKind) {
    case kBlock:
      // Blocks use the same pair for both facings.
      SetSurfaces(OffScreen(kOffScreenBlock), OffScreen(kOffScreenBlock + 1), OffScreen(kOffScreenBlock),
                  OffScreen(kOffScreenBlock + 1));
      x = int64_t{a / kColumnCells} * kCell;
      y = int64_t{a % kColumnCells} * kCell;
      break;
    case kChara:
      return SetChara(nUse, a, b, c, nFacing);
    case kItem:
      if (nUse == kUseItem && c < 0) return Nothing();
      SetSurfaces(OffScreen(kOffScreenItem), OffScreen(kOffScreenItem + 1), OffScreen(kOffScreenItem),
                  OffScreen(kOffScreenItem + 1));
      // Item 17 in animation column 1 gives x = 1 * 64 + 32 = 96 and y = 2 * 32 = 64.
      x = int64_t{a / kColumnCells} * kItemColumn + (nUse == kUseItem ? int64_t{c} * kCell : 0);
      y = int64_t{a % kColumnCells} * kCell;
      break;
    case kShot:
      if (nUse == kUseFacing) {
        // Shots put one sheet in both the video-memory and the system-memory place, so the choice
        // made for stretched drawing does not change their picture.
        const cSurfaceRef own = OffScreen(kOffScreenShotCells + nFacing);
        const cSurfaceRef turned = OffScreen(kOffScreenShotCells + 1 - nFacing);
        SetSurfaces(own, own, turned, turned);
      } else {
        const cSurfaceRef own = OffScreen(kOffScreenShotCells);
        SetSurfaces(own, own, kNoSurface, kNoSurface);
      }
      x = int64_t{a / kShotColumnCells} * kShotColumn;
      y = int64_t{a % kShotColumnCells} * kCell;
      break;
    case kCharaExc:
      return SetCharaExc(nUse, a, b, c, nFacing);
    default:
      return Nothing();
  }
  // The corner is tested before it is narrowed to 32 bits, and only the corner: the rest of the
  // cell is not checked against the surface.
  if (!SurfaceHasPoint(m_Surface, x, y)) return Nothing();
  m_nSrcX = static_cast<int32_t>(x);
  m_nSrcY = static_cast<int32_t>(y);
  return 1;
}

// Each character sheet has two entries, plain and mirrored, and a frame is a column. For a = 31, b
// = 3, c = 2 facing right, the sheet is 2, the row 1 and the frame 5: corner (160, 32) on the
// entry kOffScreenChara + 5.
int GraphicCell::SetChara(int nUse, int a, int b, int c, int nFacing) {
  const int nSheet = a / kColumnCells;
  const int64_t nFrame = nUse == kUseFacing ? int64_t{b} + c : b;
  // These numbers give nothing at all; the fallback cell below serves only numbers that pass here.
  // A larger sheet number would run on into entries that belong to other surfaces.
  if (nSheet >= kCharaSheets || nFrame < 0) return Nothing();
  const int nPlain = kOffScreenChara + 2 * nSheet;
  int64_t x = nFrame * kCell;
  const int64_t y = int64_t{a % kColumnCells} * kCell;
  if (nUse == kUseFacing) {
    const int nOwn = nPlain + nFacing;
    const int nTurned = nPlain + 1 - nFacing;
    SetSurfaces(OffScreen(nOwn), OffScreen(nOwn + kOffScreenSystem), OffScreen(nTurned),
                OffScreen(nTurned + kOffScreenSystem));
  } else {
    // Without a facing, frames from 20 on are those of the mirrored sheet.
    const bool bMirrored = nFrame >= kMirroredFrame;
    // Frame 23 is column 3 of the mirrored sheet: 23 * 32 = 736, less 20 * 32 = 640, leaves x =
    // 96.
    const int nSheetEntry = nPlain + (bMirrored ? 1 : 0);
    SetSurfaces(OffScreen(nSheetEntry), OffScreen(nSheetEntry + kOffScreenSystem), kNoSurface, kNoSurface);
    if (bMirrored) x -= int64_t{kMirroredFrame} * kCell;
  }
  if (SurfaceHasPoint(m_Surface, x, y)) {
    m_nSrcX = static_cast<int32_t>(x);
    m_nSrcY = static_cast<int32_t>(y);
    return 1;
  }
  // A cell off its sheet, or a sheet the project lacks: the first cell of
  // "Character1", for both facings.
  const cSurfaceRef first = OffScreen(kOffScreenChara);
  const cSurfaceRef firstSys = OffScreen(kOffScreenChara + kOffScreenSystem);
  SetSurfaces(first, firstSys, first, firstSys);
  if (!SurfaceHasPoint(m_Surface, 0, 0)) return Nothing();
  m_nSrcX = 0;
  m_nSrcY = 0;
  return 1;
}

// Record 3 facing right starts at entry 4 * 2 = 8 and takes 9 with its copy 11 as its own pair, 8
// with its copy 10 as the turned pair.
int GraphicCell::SetCharaExc(int nUse, int a, int b, int c, int nFacing) {
  const std::vector<cBmp_CharaExc>& vExc = g_Database.m_vBmp_CharaExc;
  // Record 0 has no pictures.
  if (a < 1 || static_cast<size_t>(a) >= vExc.size()) return Nothing();
  const cBmp_CharaExc& record = vExc[static_cast<size_t>(a)];
  const int64_t nFrame = nUse == kUseFacing ? int64_t{b} + c : b;
  if (nFrame < 0) return Nothing();
  const int64_t nFirst = int64_t{kExcSurfaces} * (a - 1);
  if (nUse == kUseFacing) {
    SetSurfaces(CharaExc(nFirst + nFacing), CharaExc(nFirst + 2 + nFacing), CharaExc(nFirst + 1 - nFacing),
                CharaExc(nFirst + 3 - nFacing));
  } else {
    SetSurfaces(CharaExc(nFirst), CharaExc(nFirst + 2), kNoSurface, kNoSurface);
  }
  int64_t x = 0;
  int64_t y = 0;
  if (record.m_bGiant != 0) {
    const uint32_t nCells = record.m_nGiantSize;
    // The size comes from project data and is a divisor below: 0 would divide by zero, and above
    // 16 the frames per row would become 0 and break the remainder.
    if (nCells < 1 || nCells > kExcMaxCells) return Nothing();
    const int64_t nPerRow = kExcMaxCells / nCells;
    // With size 3 a row holds 16 / 3 = 5 pictures, so frame 7 is the third of the second row: x =
    // 2 * 3 * 32 = 192, y = 1 * 3 * 32 = 96.
    x = nFrame % nPerRow * nCells * kCell;
    y = nFrame / nPerRow * nCells * kCell;
    if (!SurfaceHasPoint(m_Surface, x, y)) return Nothing();
    m_bLarge = 1;
    m_byCells = static_cast<uint8_t>(nCells);
  } else {
    x = nFrame % kExcRowFrames * kCell;
    y = nFrame / kExcRowFrames * kCell;
    if (!SurfaceHasPoint(m_Surface, x, y)) return Nothing();
  }
  m_nSrcX = static_cast<int32_t>(x);
  m_nSrcY = static_cast<int32_t>(y);
  return 1;
}

// The stretch surfaces are picked here and nowhere else, so they always match the other four. The
// arguments are read again after members were written, so do not pass this record's own members.
void GraphicCell::SetSurfaces(const cSurfaceRef& surface, const cSurfaceRef& sys, const cSurfaceRef& turned,
                              const cSurfaceRef& turnedSys) {
  m_Surface = surface;
  m_SysSurface = sys;
  m_TurnedSurface = turned;
  m_TurnedSysSurface = turnedSys;
  const bool bVideo = StretchFromVideo();
  m_StretchSurface = bVideo ? surface : sys;
  m_TurnedStretchSurface = bVideo ? turned : turnedSys;
}

// Returns 0 so that a failing path can return its result directly.
int GraphicCell::Nothing() {
  SetSurfaces(kNoSurface, kNoSurface, kNoSurface, kNoSurface);
  m_bLarge = 0;
  m_byCells = 1;
  m_nSrcX = 0;
  m_nSrcY = 0;
  return 0;
}

// Works from the plain sheets without regard to facing. Unlike SetChara it has no fallback cell
// and does not turn frames from 20 on to the mirrored sheet; a corner off the sheet draws no icon.
void DrawGraphicIcon(const cSurfaceRef& target, int x, int y, int nKind, int a, int c) {
  if (a < 0) return;
  cSurfaceRef src;
  int64_t sx = 0;
  int64_t sy = 0;
  int32_t nSize = GraphicCell::kCell;
  switch (nKind) {
    case GraphicCell::kBlock:
      src = OffScreen(kOffScreenBlock + 1);
      sx = int64_t{a / kColumnCells} * GraphicCell::kCell;
      sy = int64_t{a % kColumnCells} * GraphicCell::kCell;
      break;
    case GraphicCell::kChara:
      if (a / kColumnCells >= kCharaSheets || c < 0) return;
      src = OffScreen(kOffScreenChara + kOffScreenSystem + 2 * (a / kColumnCells));
      sx = int64_t{c} * GraphicCell::kCell;
      sy = int64_t{a % kColumnCells} * GraphicCell::kCell;
      break;
    case GraphicCell::kItem: {
      // The icon sheet holds the items at 16 x 16 already.
      const cSurfaceRef icons = OffScreen(kOffScreenItemIcon);
      // Icon columns are 32 dots apart but rows only 16: item 17 lies at (32, 32).
      sx = int64_t{a / kColumnCells} * GraphicCell::kCell;
      sy = int64_t{a % kColumnCells} * kIcon;
      if (SurfaceHasPoint(icons, sx, sy)) {
        DrawSink().Blt(target, x, y, kIcon, kIcon, icons, static_cast<int>(sx), static_cast<int>(sy), 1);
      }
      return;
    }
    case GraphicCell::kShot:
      src = OffScreen(kOffScreenShotCells);
      sx = int64_t{a / kShotColumnCells} * kShotColumn;
      sy = int64_t{a % kShotColumnCells} * GraphicCell::kCell;
      break;
    case GraphicCell::kCharaExc: {
      GraphicCell cell;
      if (!cell.Resolve(GraphicCell::kUsePlain, GraphicCell::kCharaExc, a, c, nullptr, 0)) return;
      src = cell.m_SysSurface;  // the system-memory copy of the unmirrored picture
      sx = cell.m_nSrcX;
      sy = cell.m_nSrcY;
      // A large picture is shrunk whole, so one of size 3 goes from 96 x 96 to 16 x 16.
      nSize = cell.CellSize();
      break;
    }
    default:
      return;
  }
  // Resolve tested the video-memory sheet, while the icon is read from the system-memory copy, so
  // the corner is tested again on the surface really used.
  if (!SurfaceHasPoint(src, sx, sy)) return;
  DrawSink().BltStretch(target, x, y, kIcon, kIcon, src, static_cast<int>(sx), static_cast<int>(sy), nSize,
                        nSize, 1);
}

void DrawBlockCell(const cEdBlock& block, const cSurfaceRef& target, int x, int y) {
  const int32_t kCell = GraphicCell::kCell;
  GraphicCell cell;
  if (cell.Resolve(GraphicCell::kUsePlain, block.m_byGraphicKind, block.m_wGraphicNo, block.m_wFrame, nullptr,
                   0)) {
    DrawSink().Blt(target, x, y, kCell, kCell, cell.m_Surface, cell.m_nSrcX, cell.m_nSrcY, 1);
  }
  // Reached even when the graphic gave no cell, so a block without a picture can still show its
  // mark.
  if (block.m_byMarkShow != 1) return;
  const int nMark = block.m_wMark;
  const int32_t mx = nMark / kColumnCells * kCell;
  const int32_t my = nMark % kColumnCells * kCell;
  const cSurfaceRef marks = OffScreen(kOffScreenMark);
  if (SurfaceHasPoint(marks, mx, my)) DrawSink().Blt(target, x, y, kCell, kCell, marks, mx, my, 1);
}

void SelectWorkSurfaces() {
  const bool bDirect3D = DrawSink().DisplayMode().bDirect3D != 0;
  // This is already false on Direct3D, so the first two choices need no test of their own for it.
  const bool bVideo = StretchFromVideo();
  g_WorkSurfaces.nMarkSheet = bVideo ? kOffScreenMark : kOffScreenMark + 1;
  g_WorkSurfaces.nStretchWork = bVideo ? kOffScreenWork : kOffScreenWork + 1;
  g_WorkSurfaces.nEffectWork = bDirect3D ? kOffScreenWorkLarge : kOffScreenWork + 1;
}

int AltSheetIndex(int nSurface, int bFlag) {
  if (DrawSink().DisplayMode().bDirect3D) return nSurface;
  const int nCopy = nSurface + kOffScreenSystem;
  // Numbers without a copy inside the table come back unchanged, before any lookup.
  if (nSurface < 0 || nCopy >= kOffScreenCount) return nSurface;
  int32_t w = 0;
  int32_t h = 0;
  const bool bCopyHeld = DrawSink().SurfaceSize(OffScreen(nCopy), w, h) != 0;
  const bool bHeld = DrawSink().SurfaceSize(OffScreen(nSurface), w, h) != 0;
  // With bFlag clear only the entry itself counts: if it is empty the copy's number is returned,
  // whether or not the copy holds a picture.
  return (bFlag ? bCopyHeld : !bHeld) ? nCopy : nSurface;
}

// Mark 20 is column 1, row 5, corner (32, 160). At scale 1 or below only the rectangle's top left
// corner matters.
void DrawMark(const cSurfaceRef& target, const cDotRect& rc, int nScale, int nMark) {
  const int kMarkColumnCells = 15;
  const int32_t mx = nMark / kMarkColumnCells * GraphicCell::kCell;
  const int32_t my = nMark % kMarkColumnCells * GraphicCell::kCell;
  const int32_t nCell = GraphicCell::kCell;
  if (nScale > 1) {
    const cSurfaceRef marks = OffScreenSurface(g_WorkSurfaces.nMarkSheet);
    if (!SurfaceHasPoint(marks, mx, my)) return;
    // The rectangle includes its right and bottom dots, hence the + 1: 100 to 163 is 64 dots wide.
    DrawSink().BltStretch(target, rc.nLeft, rc.nTop, rc.nRight - rc.nLeft + 1, rc.nBottom - rc.nTop + 1,
                          marks, mx, my, nCell, nCell, 1);
  } else {
    const cSurfaceRef marks = OffScreenSurface(kOffScreenMark);
    if (SurfaceHasPoint(marks, mx, my))
      DrawSink().Blt(target, rc.nLeft, rc.nTop, nCell, nCell, marks, mx, my, 1);
  }
}
