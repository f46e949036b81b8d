// The stage map view's mouse and keys: the map cursor, the tool handlers
// of the normal, line, rectangle and edit tools, the right-button
// selection, the wheel and drags past the view's edge.
#include "editor/shell/stage_map_edit.h"

#include <algorithm>
#include <cstdlib>

#include "data_model/ed_stage.h"
#include "framework/pictures/step_toward_point.h"
#include "framework/windows/menu_cursor.h"

namespace {

const int kEditCell = kStageCellSize;
// Indexed by palette kind: 0 blocks, 1 characters, 2 items.
const int kLayerOfKind[3] = {kLayerBlock, kLayerChara, kLayerItem};

// Leaves out the cell at (nX, nY), where the caller is about to put the new player.
void EmptyOtherPlayers(int nX, int nY) {
  const cEdStage& look = g_Stage;
  for (int y = 0; y < look.m_nHeight; ++y) {
    for (int x = 0; x < look.m_nWidth; ++x) {
      if ((x != nX || y != nY) && IsPlayerChara(look.CharaAt(x, y))) g_Stage.CharaAt(x, y).SetEmpty();
    }
  }
}

}  // namespace

// The order of the table is the numbering of m_nPenTool, so a tool's number and its place here
// must change together.
cStageMapEdit::cStageMapEdit(cStageMapHost& host)
    : m_Host(host),
      m_pfnTool{&cStageMapEdit::ToolNormal, &cStageMapEdit::ToolLine, &cStageMapEdit::ToolRect,
                &cStageMapEdit::ToolFill, &cStageMapEdit::ToolEdit} {}

// With Shift an edit covers all three layers, otherwise only the layer of the current palette
// kind.
bool cStageMapEdit::UsesKind(int nKind, int bShift) {
  return bShift || g_StageEdit.m_nPltKind == nKind;
}

// Takes 64-bit values so that a sum of scroll position and view cell can be tested before it is
// narrowed.
bool cStageMapEdit::InMap(int64_t x, int64_t y) {
  return x >= 0 && y >= 0 && x < g_Stage.m_nWidth && y < g_Stage.m_nHeight;
}

cCellPoint cStageMapEdit::CursorCell() {
  return cCellPoint{g_MenuCursor.m_pTop->nColumn, g_MenuCursor.m_pTop->nRow};
}

// The cursor may lie on any side of the anchor: with the anchor at (7, 3) and the cursor at (4, 5)
// the corner is (4, 3).
cCellPoint cStageMapEdit::SelectionCorner() {
  const cCellPoint cur = CursorCell();
  return cCellPoint{std::min(cur.x, g_StageEdit.m_nAnchorX), std::min(cur.y, g_StageEdit.m_nAnchorY)};
}

// Repeats the brush in both directions. With a 3 x 2 brush, cell (4, 1) takes column 1 of row 1,
// index 4. The remainder of a negative number is negative in C++, so w is added and the remainder
// taken again: -1 becomes 2. The lower bound of 1 keeps an empty brush from dividing by zero.
size_t cStageMapEdit::TileIndex(int64_t c, int64_t r) {
  const int64_t w = std::max(1, g_StageEdit.m_nBrushW);
  const int64_t h = std::max(1, g_StageEdit.m_nBrushH);
  const int64_t bc = (c % w + w) % w;
  const int64_t br = (r % h + h) % h;
  return static_cast<size_t>(br * w + bc);
}

// Sets the cursor's map cell and the pixel position of that cell within the view. Inside the view
// but past the map's edge the cursor stays where it was; outside the view it goes to the nearest
// edge cell, so a drag can continue there.
void cStageMapEdit::UpdateCursorCell(int nMx, int nMy, int nViewW, int nViewH, int nScrollX, int nScrollY) {
  cCursorRec& cur = *g_MenuCursor.m_pTop;
  if (nMx >= 0 && nMx < nViewW && nMy >= 0 && nMy < nViewH) {
    const int64_t x = static_cast<int64_t>(nScrollX) + nMx / kEditCell;
    const int64_t y = static_cast<int64_t>(nScrollY) + nMy / kEditCell;
    if (!InMap(x, y)) return;
    cur.nColumn = static_cast<int32_t>(x);
    cur.nRow = static_cast<int32_t>(y);
    // The division drops the rest, giving the cell's left edge: with cells of 32 pixels, 70
    // becomes 64.
    cur.nX = nMx / kEditCell * kEditCell;
    cur.nY = nMy / kEditCell * kEditCell;
    return;
  }
  nMx = std::max(0, std::min(nMx, nViewW - 1));
  nMy = std::max(0, std::min(nMy, nViewH - 1));
  const int64_t x = static_cast<int64_t>(nScrollX) + nMx / kEditCell;
  const int64_t y = static_cast<int64_t>(nScrollY) + nMy / kEditCell;
  // The lower bound is applied last, so a stage of width 0 gives column 0 and not -1.
  cur.nColumn = static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(x, g_Stage.m_nWidth - 1)));
  cur.nRow = static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(y, g_Stage.m_nHeight - 1)));
  cur.nX = nMx / kEditCell * kEditCell;
  cur.nY = nMy / kEditCell * kEditCell;
}

// Passes a message first to the pen tool, then to the right-button selection. While a selection is
// on (edit mode 5) the tools get nothing. A left press marks the stage as modified whatever the
// tool then does.
void cStageMapEdit::OnMouse(int nMsg, int bLDown, int bShift, int bInView) {
  if (!g_StageEdit.g_bStageOpen) return;
  m_bInView = bInView;
  if (nMsg == kStageLButtonDown) g_StageEdit.g_bStageModified = 1;
  if (g_StageEdit.m_nEditMode != 5) RunTool(nMsg, bLDown, bShift);
  if (nMsg == kStageRButtonDblClk) {
    EditCellObject();
  } else {
    Select(nMsg, bShift);
  }
}

void cStageMapEdit::RunTool(int nMsg, int bLDown, int bShift) {
  const int nTool = g_StageEdit.m_nPenTool;
  // Guards the table of five handlers against a tool number out of range.
  if (nTool < 0 || nTool >= 5) return;
  (this->*m_pfnTool[nTool])(nMsg, bLDown, bShift);
}

// Must come before the edit, as the snapshot copies the layers as they are. It covers the same
// layers as UsesKind, so an undo restores just what the edit could touch.
void cStageMapEdit::PushUndoForEdit(int bShift) {
  const int nKind = g_StageEdit.m_nPltKind;
  if (bShift) {
    m_Host.PushUndo(kLayerAll);
  } else if (nKind >= 0 && nKind < 3) {
    m_Host.PushUndo(kLayerOfKind[nKind]);
  }
}

// Writes one brush cell into each layer in use. Cells off the map are skipped, and each brush
// layer is checked against its own size, so an empty one leaves its map layer alone.
void cStageMapEdit::PutBrushCell(int x, int y, size_t nIndex, int bShift) {
  if (!InMap(x, y)) return;
  const cStageEdit& e = g_StageEdit;
  if (UsesKind(0, bShift) && nIndex < e.m_vBrushBlock.size()) g_Stage.BlockAt(x, y) = e.m_vBrushBlock[nIndex];
  if (UsesKind(1, bShift) && nIndex < e.m_vBrushChara.size()) {
    const cEdChara& chara = e.m_vBrushChara[nIndex];
    // A new player replaces the one placed before, wherever it stands.
    if (IsPlayerChara(chara)) EmptyOtherPlayers(x, y);
    g_Stage.PutChara(x, y, chara);
  }
  if (UsesKind(2, bShift) && nIndex < e.m_vBrushItem.size()) g_Stage.ItemAt(x, y) = e.m_vBrushItem[nIndex];
}

void cStageMapEdit::ToolNormal(int nMsg, int bLDown, int bShift) {
  cStageEdit& e = g_StageEdit;
  // One snapshot at the press covers the whole stroke; the moves that follow push none.
  if (nMsg == kStageLButtonDown) m_Host.PushUndo(kLayerAll);
  // Off the view the stroke pauses, and goes on where the pointer comes
  // back.
  if ((nMsg != kStageLButtonDown && !(nMsg == kStageMouseMove && bLDown)) || !m_bInView) {
    // Without this the next cell in view would be joined by a line to the one where the pointer
    // left.
    e.m_bPenTrail = 0;
    return;
  }
  const cCellPoint cur = CursorCell();
  // Moves made faster than the window reads them reach it as one: the brush
  // goes into every cell between, as a slower hand would have put it.
  std::vector<cStageLineCell> vPath;
  if (nMsg == kStageMouseMove && e.m_bPenTrail) vPath = LinePath(e.m_PenLast, cur, 1);
  // LinePath stops after kStageLineCells cells, and a press has no path at all; in both cases the
  // cursor's own cell must still be stamped.
  if (vPath.empty() || vPath.back().x != cur.x || vPath.back().y != cur.y) vPath.push_back({cur.x, cur.y, 0});
  for (const cStageLineCell& cell : vPath) StampBrush(cCellPoint{cell.x, cell.y}, bShift);
  e.m_PenLast = cur;
  e.m_bPenTrail = 1;
  m_Host.RefreshPalettes();
}

// Puts the brush with its top-left corner on the cell and cuts it off at the right and bottom
// edges. Brush cells are stored row by row: at width 3, row 1 and column 2 is index 5.
void cStageMapEdit::StampBrush(cCellPoint cell, int bShift) {
  const int w = g_StageEdit.m_nBrushW, h = g_StageEdit.m_nBrushH;
  for (int r = 0; r < h && cell.y + r < g_Stage.m_nHeight; ++r) {
    for (int c = 0; c < w && cell.x + c < g_Stage.m_nWidth; ++c) {
      PutBrushCell(cell.x + c, cell.y + r, static_cast<size_t>(r) * static_cast<size_t>(w) + c, bShift);
    }
  }
}

// Walks from the middle of the start cell towards the end and numbers the cells through the brush
// width: at width 3 the columns run 0, 1, 2, 0 and so on. The fixed number of passes ends the walk
// even if the end is not reached.
std::vector<cStageLineCell> cStageMapEdit::LinePath(cCellPoint start, cCellPoint end, int nBrushW) {
  std::vector<cStageLineCell> vCell;
  double px = start.x + 0.5, py = start.y + 0.5;
  int nColumn = 0;
  bool bReached = false;
  for (int i = 0; i < kStageLineCells; ++i) {
    vCell.push_back(cStageLineCell{static_cast<int32_t>(px), static_cast<int32_t>(py), nColumn});
    nColumn = nBrushW > 0 ? (nColumn + 1) % nBrushW : 0;
    // The end cell is drawn in the pass after the point reached it.
    if (bReached) break;
    bReached = StepTowardPoint(px, py, end.x, end.y, 1.0);
  }
  return vCell;
}

// The press only notes the start; the line goes into the map at the release. Since the cell's
// column serves as the brush index, the line repeats the first row of the brush.
void cStageMapEdit::ToolLine(int nMsg, int, int bShift) {
  cStageEdit& e = g_StageEdit;
  if (nMsg == kStageLButtonDown) {
    e.m_LineStart = CursorCell();
    e.m_bSelecting = 1;
    return;
  }
  // A release without a press seen by the tool has no start cell and is ignored.
  if (nMsg != kStageLButtonUp || !e.m_bSelecting) return;
  m_Host.SetWaitCursor(1);
  PushUndoForEdit(bShift);
  for (const cStageLineCell& cell : LinePath(e.m_LineStart, CursorCell(), e.m_nBrushW))
    PutBrushCell(cell.x, cell.y, static_cast<size_t>(cell.nColumn), bShift);
  m_Host.RefreshPalettes();
  e.m_bSelecting = 0;
  m_Host.SetWaitCursor(0);
}

// Keeps the press cell as start during the drag and only updates the size; the start becomes the
// top-left corner at the release. The brush is then tiled from that corner.
void cStageMapEdit::ToolRect(int nMsg, int bLDown, int bShift) {
  cStageEdit& e = g_StageEdit;
  const cCellPoint cur = CursorCell();
  if (nMsg == kStageLButtonDown) {
    e.m_RectStart = cur;
    e.m_RectSize = cCellPoint{1, 1};
    e.m_bSelecting = 1;
    return;
  }
  if (!e.m_bSelecting) return;
  if (nMsg == kStageMouseMove && bLDown) {
    e.m_RectSize = cCellPoint{std::abs(cur.x - e.m_RectStart.x) + 1, std::abs(cur.y - e.m_RectStart.y) + 1};
    return;
  }
  if (nMsg != kStageLButtonUp) return;
  m_Host.SetWaitCursor(1);
  PushUndoForEdit(bShift);
  // The size must be taken before the start is replaced. From (5, 4) to (3, 6) it is 3 x 3 with
  // the corner at (3, 4); measured from the new corner the width would come out as 1.
  e.m_RectSize = cCellPoint{std::abs(cur.x - e.m_RectStart.x) + 1, std::abs(cur.y - e.m_RectStart.y) + 1};
  e.m_RectStart = cCellPoint{std::min(cur.x, e.m_RectStart.x), std::min(cur.y, e.m_RectStart.y)};
  for (int r = 0; r < e.m_RectSize.y; ++r) {
    for (int c = 0; c < e.m_RectSize.x; ++c) {
      PutBrushCell(e.m_RectStart.x + c, e.m_RectStart.y + r, TileIndex(c, r), bShift);
    }
  }
  m_Host.RefreshPalettes();
  e.m_bSelecting = 0;
  m_Host.SetWaitCursor(0);
}

void cStageMapEdit::ToolEdit(int nMsg, int, int) {
  if (nMsg == kStageLButtonDown) EditCellObject();
}

// The right button marks a rectangle between anchor and cursor; at the release it is copied into
// the brush and the pen tool returns.
void cStageMapEdit::Select(int nMsg, int bShift) {
  cStageEdit& e = g_StageEdit;
  const cCellPoint cur = CursorCell();
  if (nMsg == kStageRButtonDown) {
    e.m_nAnchorX = cur.x;
    e.m_nAnchorY = cur.y;
    e.m_nEditMode = 5;
    e.m_nSelIndex = -1;
    e.m_bSelecting = 1;
    // Handled as a move from here on, which sets the size to 1 x 1 at once.
    nMsg = kStageMouseMove;
  }
  if (e.m_nEditMode != 5 || !e.m_bSelecting) return;
  if (nMsg == kStageMouseMove) {
    e.m_nBrushW = std::abs(cur.x - e.m_nAnchorX) + 1;
    e.m_nBrushH = std::abs(cur.y - e.m_nAnchorY) + 1;
  } else if (nMsg == kStageRButtonUp) {
    CopySelection(bShift);
    if (e.m_nRightClickMode == 1) PickCellRecord();
    e.SetTool(e.m_nPenTool);
    m_Host.RefreshPalettes();
    e.m_bSelecting = 0;
  }
}

// Works only while a selection is on. Returns 1 when the key changed the stage and 0 when it is
// left to the caller.
int cStageMapEdit::OnKeyDown(int nKey, int bShift) {
  cStageEdit& e = g_StageEdit;
  if (e.m_nEditMode != 5) return 0;
  switch (nKey) {
    case kStageKeyCut:
      PushUndoForEdit(bShift);
      // The copy has to come before the clearing, or the brush would take over emptied cells.
      CopySelection(bShift);
      ClearSelection(bShift);
      e.SetTool(e.m_nPenTool);
      // The selection became the brush: its release has nothing left to do.
      e.m_bSelecting = 0;
      m_Host.RefreshPalettes();
      break;
    case kStageKeyClear:
      PushUndoForEdit(bShift);
      ClearSelection(bShift);
      break;
    case kStageKeyTurn:
      PushUndoForEdit(bShift);
      TurnSelectedCharas(bShift);
      break;
    default:
      return 0;
  }
  e.g_bStageModified = 1;
  return 1;
}

// Carries on a selection, line or rectangle from the button states while the pointer is off the
// view. A new press of the drag's own button means its release was missed, and cancels it. Returns
// 1 while the drag goes on with the left or right button held.
int cStageMapEdit::OnDragOutside(const cStageButtons& b, int bShift) {
  cStageEdit& e = g_StageEdit;
  if (!e.m_bSelecting) return 0;
  if (e.m_nEditMode == 5) {
    if (b.bRPressed) {
      // Cancelled: the tools work again at once.
      e.m_bSelecting = 0;
      e.SetTool(e.m_nPenTool);
      return 0;
    }
    // The move comes before the release, so the selection has its final size when it is copied.
    if (b.bRDown) Select(kStageMouseMove, bShift);
    if (b.bRReleased) Select(kStageRButtonUp, bShift);
  } else if (e.m_nPenTool == 1 || e.m_nPenTool == 2) {
    if (b.bLPressed) {
      e.m_bSelecting = 0;
      return 0;
    }
    if (b.bLDown) RunTool(kStageMouseMove, 1, bShift);
    if (b.bLReleased) RunTool(kStageLButtonUp, 0, bShift);
  }
  return b.bLDown || b.bRDown ? 1 : 0;
}

// The upper word is the signed wheel distance, 120 to a notch; less than a notch gives 0. For
// 0xFF880000 it is -120, one notch back, so with setting 1 and no Ctrl nDy is 1. Ctrl exchanges
// the axes, and any setting other than 0 or 1 scrolls nothing.
void cStageMapEdit::WheelScroll(uint32_t dwWParam, int nSetting, int bCtrl, int& nDx, int& nDy) {
  nDx = nDy = 0;
  const int nNotches = static_cast<int16_t>(dwWParam >> 16 & 0xFFFF) / 120;
  if (nSetting == 0) {
    (bCtrl ? nDy : nDx) = -nNotches;
  } else if (nSetting == 1) {
    (bCtrl ? nDx : nDy) = -nNotches;
  }
}
