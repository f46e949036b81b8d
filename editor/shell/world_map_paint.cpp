/*
 * Turns g_WorldMap, the map cursor and the brush state into canvas calls, without touching a
 * window. PaintWorldMap runs the steps from back to front: background, chips, event markers, grid,
 * then the brush or drag frame. Each step converts map cells to view pixels by subtracting the
 * scroll position and multiplying by 32, and skips pictures that do not fit their sheet. The sums
 * are done in 64 bits and narrowed only for the canvas.
 */
#include "editor/shell/world_map_paint.h"

#include <algorithm>
#include <cstdlib>

#include "base/report.h"
#include "data_model/world_map.h"
#include "editor/shell/chip_undo.h"
#include "editor/shell/world_map_edit.h"
#include "framework/pictures/bmp_palette.h"
#include "framework/windows/menu_cursor.h"

namespace {

const int kChipCell = kMapCellSize;
// Chip pictures lie five to a row.
const uint32_t kChipsPerRow = 5;
// World numbers of four digits and more have no room on a marker.
const uint32_t kLargestShownNo = 999;

// Whether the 32 x 32 cell at (sx, sy) lies inside a w x h picture.
bool CellInside(int64_t sx, int64_t sy, int w, int h) {
  // The far edge may touch the border: in a picture 160 pixels wide a cell at 128 fits and one at
  // 160 does not. The 64-bit operands keep a large graphic number from overflowing.
  return sx >= 0 && sy >= 0 && sx + kChipCell <= w && sy + kChipCell <= h;
}

void PaintBackground(cWorldMapCanvas& canvas, const cWorldSheetSizes& sheets, int nViewW, int nViewH,
                     int nScrollX, int nScrollY) {
  uint32_t rgb = 0;
  if (g_WorldMap.m_nBackColor < 256) {
    const BmpColor& c = g_ProjectPalette[g_WorldMap.m_nBackColor];
    rgb = PackRgb(c.r, c.g, c.b);
  }
  canvas.Fill(rgb);
  if (!g_WorldMap.m_bBackImage) return;
  // Only the part of the picture the view covers.
  const int64_t sx = static_cast<int64_t>(nScrollX) * kChipCell;
  const int64_t sy = static_cast<int64_t>(nScrollY) * kChipCell;
  // What is left of the picture right of the scroll position, at most the view. For a view of 640,
  // a picture of 800 and scroll 10, sx is 320 and w is 480. Scrolled past the picture, w is zero
  // or negative and nothing is copied.
  const int64_t w = std::min<int64_t>(nViewW, sheets.nBackW - sx);
  const int64_t h = std::min<int64_t>(nViewH, sheets.nBackH - sy);
  if (sx < 0 || sy < 0 || w <= 0 || h <= 0) return;
  canvas.BackImage(0, 0, static_cast<int>(w), static_cast<int>(h), static_cast<int>(sx),
                   static_cast<int>(sy));
}

void PaintChips(cWorldMapCanvas& canvas, const cWorldSheetSizes& sheets, int nViewW, int nViewH, int nScrollX,
                int nScrollY) {
  // The <= takes in the cell cut by the view's edge: at a height of 650, 650 / 32 is 20, so rows 0
  // to 20 are drawn and the last shows 10 pixels.
  for (int r = 0; r <= nViewH / kChipCell; ++r) {
    for (int c = 0; c <= nViewW / kChipCell; ++c) {
      const int64_t x = static_cast<int64_t>(nScrollX) + c;
      const int64_t y = static_cast<int64_t>(nScrollY) + r;
      // The view may be larger than the map or reach past its end. This check also makes the casts
      // to unsigned below valid.
      if (x < 0 || y < 0 || x >= g_WorldMap.m_nWidth || y >= g_WorldMap.m_nHeight) continue;
      const cWorldChip* pChip = g_WorldMap.GetChip(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
      if (pChip == nullptr) continue;
      // Graphic 7 lies in column 7 % 5 = 2 and row 7 / 5 = 1, so at (64, 32).
      const int64_t sx = static_cast<int64_t>(pChip->m_nGraphic % kChipsPerRow) * kChipCell;
      const int64_t sy = static_cast<int64_t>(pChip->m_nGraphic / kChipsPerRow) * kChipCell;
      if (!CellInside(sx, sy, sheets.nChipW, sheets.nChipH)) continue;
      canvas.Chip(c * kChipCell, r * kChipCell, static_cast<int>(sx), static_cast<int>(sy));
    }
  }
}

void PaintEvents(cWorldMapCanvas& canvas, const cWorldSheetSizes& sheets, int nViewW, int nViewH,
                 int nScrollX, int nScrollY) {
  for (const cEdWorldEvent& event : g_WorldMap.m_vEvent) {
    if (event.m_vEntry.empty()) continue;
    // Widened before the subtraction so that an event left of the view gets a negative position.
    // Column 12 at scroll 10 gives 2 * 32 + 15 = 79.
    const int64_t x = (static_cast<int64_t>(event.m_nX) - nScrollX) * kChipCell + kWorldMarkerDx;
    const int64_t y = (static_cast<int64_t>(event.m_nY) - nScrollY) * kChipCell + kWorldMarkerDy;
    // Drops only markers entirely outside the view; one that shows in part is still drawn.
    if (x + kWorldMarkerSize <= 0 || y + kWorldMarkerSize <= 0 || x >= nViewW || y >= nViewH) continue;
    // An event with several entries is shown by its first one only.
    const cEdWorldEntry& entry = event.m_vEntry[0];
    // The event sheet has two columns: the left one for entries with a world number, the one at 32
    // for those without.
    const int64_t sx = entry.m_nWorldNo != 0 ? 0 : kChipCell;
    const int64_t sy = static_cast<int64_t>(entry.m_nGraphic) * kChipCell;
    if (!CellInside(sx, sy, sheets.nEventW, sheets.nEventH)) continue;
    canvas.Marker(static_cast<int>(x), static_cast<int>(y), static_cast<int>(sx), static_cast<int>(sy));
    canvas.Frame(static_cast<int>(x), static_cast<int>(y), kWorldMarkerSize, kWorldMarkerSize, 1,
                 kWorldMarkerRgb);
    if (entry.m_nType != kWorldEntryWorld || entry.m_nWorldNo == 0 || entry.m_nWorldNo > kLargestShownNo)
      continue;
    // Shifts the text by its number of digits to fit the 16-pixel marker: 7 starts 4 pixels in, 42
    // at the marker's edge, 123 starts 8 pixels to its left.
    const int nDx = entry.m_nWorldNo < 10 ? 4 : entry.m_nWorldNo < 100 ? 0 : -8;
    std::string strNo;
    StrFormat(strNo, "%u", static_cast<unsigned>(entry.m_nWorldNo));
    canvas.Text(static_cast<int>(x) + nDx, static_cast<int>(y), strNo);
  }
}

// Draws the brush outline at the cursor, or the rectangle of a running right-drag. When
// m_bRightDragUsed is set but no drag is running, neither appears.
void PaintBrushFrame(cWorldMapCanvas& canvas, int nScrollX, int nScrollY) {
  const cChipUndo& e = g_ChipUndo;
  const cCursorRec& cur = *g_MenuCursor.m_pTop;
  if (!e.m_bRightDragUsed) {
    // Held to the size of the brush array, the most that can be stamped; an empty brush has no
    // frame.
    const int w = std::min<int>(e.m_nBrushW, cChipUndo::kBrushCols);
    const int h = std::min<int>(e.m_nBrushH, cChipUndo::kBrushRows);
    if (w <= 0 || h <= 0) return;
    canvas.Frame(cur.nX, cur.nY, w * kChipCell, h * kChipCell, 2, kWorldBrushRgb);
  } else if (e.m_bRightDrag) {
    // The drag may run in either direction, so the smaller cell is the left edge and both end
    // cells count. From column 5 back to 2 the left is 2 and the width |2 - 5| + 1 = 4. Only the
    // position depends on the scroll, not the size.
    const int64_t nLeft = std::min<int64_t>(e.m_nDragStartX, cur.nColumn) - nScrollX;
    const int64_t nTop = std::min<int64_t>(e.m_nDragStartY, cur.nRow) - nScrollY;
    const int64_t w = std::llabs(static_cast<int64_t>(cur.nColumn) - e.m_nDragStartX) + 1;
    const int64_t h = std::llabs(static_cast<int64_t>(cur.nRow) - e.m_nDragStartY) + 1;
    canvas.Frame(static_cast<int>(nLeft * kChipCell), static_cast<int>(nTop * kChipCell), static_cast<int>(w * kChipCell),
                 static_cast<int>(h * kChipCell), 2, kWorldDragRgb);
  }
}

}  // namespace

std::string PaintWorldMap(cWorldMapCanvas& canvas, const cWorldSheetSizes& sheets, int nViewW, int nViewH,
                          int nScrollX, int nScrollY) {
  PaintBackground(canvas, sheets, nViewW, nViewH, nScrollX, nScrollY);
  PaintChips(canvas, sheets, nViewW, nViewH, nScrollX, nScrollY);
  PaintEvents(canvas, sheets, nViewW, nViewH, nScrollX, nScrollY);
  // Drawn after the pictures so that they do not cover the lines, and before the frame so that the
  // frame stays on top.
  canvas.Grid(nViewW, nViewH, kWorldGridRgb);
  PaintBrushFrame(canvas, nScrollX, nScrollY);
  const cCursorRec& cur = *g_MenuCursor.m_pTop;
  std::string strStatus;
  // The cursor's map cell, not its pixel position.
  return StrFormat(strStatus, "座標 (%d,%d)", cur.nColumn, cur.nRow);
}
