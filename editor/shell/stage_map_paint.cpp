/*
 * Turns g_Stage and the editor state into canvas calls from back to front, so whatever is drawn
 * later covers what came before and the cursor ends on top. Scroll positions and map positions
 * count cells, while the canvas takes view pixels, so a cell lands at (cell - scroll) * 32. The
 * tool previews take their cells and brush elements from cStageMapEdit's own helpers and draw them
 * through DrawBrushCell. The stage is read through Look(), which keeps every access const.
 */
#include "editor/shell/stage_map_paint.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data_model/ed_stage.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_map_edit.h"
#include "framework/windows/menu_cursor.h"

namespace {

const int kCell = kStageCellSize;
// The centre lines frame the middle cell of a 640 x 480 screen.
const int kScreenW = 640, kScreenH = 480;
// The screen's centre is (320, 240), and half a cell to either side gives 304 and 336, 224 and
// 256.
const int kCentreX[2] = {304, 336};
const int kCentreY[2] = {224, 256};
const int kCursorPen = 2;

// Calls fn(column, row, x, y) for every visible cell inside the map.
template <class Fn>
void ForVisibleCells(int nViewW, int nViewH, int nScrollX, int nScrollY, Fn fn) {
  // The <= adds one column and one row for a partly visible edge: a view 650 wide gives 650 / 32 =
  // 20, and column 20 still shows its first 10 pixels.
  for (int r = 0; r <= nViewH / kCell; ++r) {
    for (int c = 0; c <= nViewW / kCell; ++c) {
      // The sum is made in 64 bits so that it cannot overflow before InMap tests it; the casts
      // back to int happen only for cells inside the map.
      const int64_t x = static_cast<int64_t>(nScrollX) + c, y = static_cast<int64_t>(nScrollY) + r;
      if (cStageMapEdit::InMap(x, y)) fn(static_cast<int>(x), static_cast<int>(y), c * kCell, r * kCell);
    }
  }
}

// Each layer gets a full pass of its own, so all blocks lie below all characters and those below
// all items. Graphic number 0 marks an empty cell. Items are drawn small, leaving what lies under
// them visible.
void PaintLayers(cStageMapCanvas& canvas, int nViewW, int nViewH, int nScrollX, int nScrollY) {
  ForVisibleCells(nViewW, nViewH, nScrollX, nScrollY, [&canvas](int x, int y, int px, int py) {
    const cEdBlock& e = cStageMapEdit::Look().BlockAt(x, y);
    if (e.m_wGraphicNo != 0) canvas.Block(px, py, e, 0);
  });
  ForVisibleCells(nViewW, nViewH, nScrollX, nScrollY, [&canvas](int x, int y, int px, int py) {
    const cEdChara& e = cStageMapEdit::Look().CharaAt(x, y);
    if (e.m_wGraphicNo != 0) canvas.Chara(px, py, e, 0);
  });
  ForVisibleCells(nViewW, nViewH, nScrollX, nScrollY, [&canvas](int x, int y, int px, int py) {
    const cEdItem& e = cStageMapEdit::Look().ItemAt(x, y);
    if (e.m_wGraphicNo != 0) canvas.Item(px, py, e, 1);
  });
}

// Each line runs just outside the permitted cells, beside the grid line. With scroll 1, a left
// limit of 3 gives (3 - 1) * 32 - 1 = 63, next to the column's start at 64; a right limit of 10
// gives 10 * 32 + 1 = 321, next to its end at 320.
void PaintLimits(cStageMapCanvas& canvas, int nScrollX, int nScrollY) {
  const cEdStage& s = cStageMapEdit::Look();
  if (s.m_bScrollLimit[0]) {
    const int x = (s.m_nLimitLeft - nScrollX) * kCell - 1;
    canvas.Line(x, 0, x, kScreenH, kStageLimitRgb);
  }
  if (s.m_bScrollLimit[1]) {
    const int x = (s.m_nLimitRight - nScrollX + 1) * kCell + 1;
    canvas.Line(x, 0, x, kScreenH, kStageLimitRgb);
  }
  if (s.m_bScrollLimit[2]) {
    const int y = (s.m_nLimitTop - nScrollY) * kCell - 1;
    canvas.Line(0, y, kScreenW, y, kStageLimitRgb);
  }
  if (s.m_bScrollLimit[3]) {
    const int y = (s.m_nLimitBottom - nScrollY + 1) * kCell + 1;
    canvas.Line(0, y, kScreenW, y, kStageLimitRgb);
  }
}

// A case that returns has drawn its own cursor; one that breaks, like a mode without a case, falls
// through to the one-cell frame at the end. Mode 5 draws nothing until a selection is under way.
void PaintCursor(cStageMapCanvas& canvas, int nViewW, int nViewH, int nScrollX, int nScrollY, int bShift,
                 int bLDown) {
  const cStageEdit& e = g_StageEdit;
  const cCellPoint cur = cStageMapEdit::CursorCell();
  const auto px = [nScrollX](int x) { return (x - nScrollX) * kCell; };
  const auto py = [nScrollY](int y) { return (y - nScrollY) * kCell; };
  const bool bDragging = e.m_bSelecting && bLDown;
  switch (e.m_nEditMode) {
    case 0:
      canvas.Frame(px(cur.x), py(cur.y), e.m_nBrushW * kCell, e.m_nBrushH * kCell, kCursorPen,
                   kStageCursorRgb);
      return;
    case 1:
      if (!bDragging) break;
      for (const cStageLineCell& cell : cStageMapEdit::LinePath(e.m_LineStart, cur, e.m_nBrushW)) {
        // The column serves directly as the element index, so a line uses only the brush's first
        // row.
        DrawBrushCell(canvas, px(cell.x), py(cell.y), static_cast<size_t>(cell.nColumn), bShift);
        canvas.Frame(px(cell.x), py(cell.y), kCell, kCell, kCursorPen, kStageCursorRgb);
      }
      return;
    case 2: {
      if (!bDragging) break;
      const int x0 = px(std::min(e.m_RectStart.x, cur.x)), y0 = py(std::min(e.m_RectStart.y, cur.y));
      // Only the cells the view shows.
      const int c0 = std::max(0, -x0 / kCell), r0 = std::max(0, -y0 / kCell);
      const int c1 = std::min(e.m_RectSize.x, (nViewW - x0) / kCell + 1);
      const int r1 = std::min(e.m_RectSize.y, (nViewH - y0) / kCell + 1);
      for (int r = r0; r < r1; ++r) {
        // c and r still count from the rectangle's corner after clipping, so the pattern does not
        // shift when the view scrolls.
        for (int c = c0; c < c1; ++c)
          DrawBrushCell(canvas, x0 + c * kCell, y0 + r * kCell, cStageMapEdit::TileIndex(c, r), bShift);
      }
      canvas.Frame(x0, y0, e.m_RectSize.x * kCell, e.m_RectSize.y * kCell, kCursorPen, kStageCursorRgb);
      return;
    }
    case 5:
      if (!e.m_bSelecting) return;
      {
        const cCellPoint corner = cStageMapEdit::SelectionCorner();
        // Anchor and cursor cells both belong to the selection, hence the + 1: anchor 7 and cursor
        // 4 give 4 cells, 128 pixels.
        canvas.Frame(px(corner.x), py(corner.y), (std::abs(cur.x - e.m_nAnchorX) + 1) * kCell,
                     (std::abs(cur.y - e.m_nAnchorY) + 1) * kCell, kCursorPen, kStageSelectRgb);
      }
      return;
  }
  canvas.Frame(px(cur.x), py(cur.y), kCell, kCell, kCursorPen, kStageCursorRgb);
}

}  // namespace

// Each vector is checked against its own size, before it is indexed, because the three need not be
// equally long.
void DrawBrushCell(cStageMapCanvas& canvas, int x, int y, size_t nIndex, int bShift) {
  const cStageEdit& e = g_StageEdit;
  if (cStageMapEdit::UsesKind(0, bShift) && nIndex < e.m_vBrushBlock.size() &&
      e.m_vBrushBlock[nIndex].m_wGraphicNo != 0)
    canvas.Block(x, y, e.m_vBrushBlock[nIndex], 0);
  if (cStageMapEdit::UsesKind(1, bShift) && nIndex < e.m_vBrushChara.size() &&
      e.m_vBrushChara[nIndex].m_wGraphicNo != 0)
    canvas.Chara(x, y, e.m_vBrushChara[nIndex], 0);
  if (cStageMapEdit::UsesKind(2, bShift) && nIndex < e.m_vBrushItem.size() &&
      e.m_vBrushItem[nIndex].m_wGraphicNo != 0)
    canvas.Item(x, y, e.m_vBrushItem[nIndex], 1);
}

std::string PaintStageMap(cStageMapCanvas& canvas, int nViewW, int nViewH, int nScrollX, int nScrollY,
                          int bShift, int bLDown) {
  canvas.Fill(0);
  // Leaves before anything reads the stage or the cursor, with the view already black.
  if (!g_StageEdit.g_bStageOpen) return std::string();
  PaintLayers(canvas, nViewW, nViewH, nScrollX, nScrollY);
  canvas.Grid(nViewW, nViewH, kStageGridRgb);
  // These lines ignore the scroll: they mark a place on the screen, not on the map.
  for (int x : kCentreX) canvas.Line(x, 0, x, kScreenH, kStageCentreRgb);
  for (int y : kCentreY) canvas.Line(0, y, kScreenW, y, kStageCentreRgb);
  PaintLimits(canvas, nScrollX, nScrollY);
  PaintCursor(canvas, nViewW, nViewH, nScrollX, nScrollY, bShift, bLDown);
  char szStatus[64];
  std::snprintf(szStatus, sizeof(szStatus), "座標 (%d,%d)", g_MenuCursor.m_pTop->nColumn,
                g_MenuCursor.m_pTop->nRow);
  // While the history keeps fewer steps than asked, the author reads so.
  const std::string strNotice = g_StageEdit.UndoNotice();
  return strNotice.empty() ? std::string(szStatus) : std::string(szStatus) + "　" + strNotice;
}
