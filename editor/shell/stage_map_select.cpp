// What the map view does with the rectangle selected by the right button
// and with the object under the cursor: copy to the brush, clear, turn,
// pick into the palette clipboard, open the object's data sheet.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "data_model/ed_stage.h"
#include "editor/shell/stage_map_edit.h"

namespace {

// The brush becomes the w x h cells from (x0, y0) of a layer.
template <class T, class At>
void CopyCells(std::vector<T>& vBrush, At at, int x0, int y0, int w, int h) {
  vBrush.assign(static_cast<size_t>(w) * static_cast<size_t>(h), T());
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) {
      if (cStageMapEdit::InMap(x0 + c, y0 + r))
        vBrush[static_cast<size_t>(r) * static_cast<size_t>(w) + c] = at(x0 + c, y0 + r);
    }
  }
}

// Calls fn(x, y) for every cell of the selection inside the map: from its
// top-left, the brush's size.
template <class Fn>
void ForSelectedCells(Fn fn) {
  const cCellPoint corner = cStageMapEdit::SelectionCorner();
  for (int r = 0; r < g_StageEdit.m_nBrushH; ++r) {
    for (int c = 0; c < g_StageEdit.m_nBrushW; ++c) {
      if (cStageMapEdit::InMap(corner.x + c, corner.y + r)) fn(corner.x + c, corner.y + r);
    }
  }
}

// A block or item cell made empty: its defaults with no graphic. A cell
// without a record of its own is empty already.
template <class T>
void EmptyCell(cStageGrid<T>& grid, size_t nCell) {
  if (!grid.HasRecord(nCell)) return;
  T& e = grid[nCell];
  e.Init();
  e.m_wGraphicNo = 0;
}

bool CellEmpty(int nKind, int x, int y) {
  switch (nKind) {
    case 0:
      return cStageMapEdit::Look().BlockAt(x, y).m_wGraphicNo == 0;
    case 1:
      return cStageMapEdit::Look().CharaAt(x, y).m_wGraphicNo == 0;
    default:
      return cStageMapEdit::Look().ItemAt(x, y).m_wGraphicNo == 0;
  }
}

}  // namespace

void cStageMapEdit::CopySelection(int bShift) {
  cStageEdit& e = g_StageEdit;
  if (e.m_nEditMode != 5) return;
  m_Host.SetWaitCursor(1);
  const cCellPoint cur = CursorCell();
  const cCellPoint corner = SelectionCorner();
  const int w = std::abs(cur.x - e.m_nAnchorX) + 1;
  const int h = std::abs(cur.y - e.m_nAnchorY) + 1;
  e.m_nBrushW = w;
  e.m_nBrushH = h;
  if (cStageMapEdit::UsesKind(0, bShift))
    CopyCells(
        e.m_vBrushBlock, [](int x, int y) -> const cEdBlock& { return cStageMapEdit::Look().BlockAt(x, y); },
        corner.x, corner.y, w, h);
  if (cStageMapEdit::UsesKind(1, bShift))
    CopyCells(
        e.m_vBrushChara, [](int x, int y) -> const cEdChara& { return cStageMapEdit::Look().CharaAt(x, y); },
        corner.x, corner.y, w, h);
  if (cStageMapEdit::UsesKind(2, bShift))
    CopyCells(
        e.m_vBrushItem, [](int x, int y) -> const cEdItem& { return cStageMapEdit::Look().ItemAt(x, y); },
        corner.x, corner.y, w, h);
  m_Host.SetWaitCursor(0);
}

void cStageMapEdit::ClearSelection(int bShift) {
  if (g_StageEdit.m_nEditMode != 5) return;
  m_Host.SetWaitCursor(1);
  ForSelectedCells([bShift](int x, int y) {
    const size_t nCell = static_cast<size_t>(g_Stage.CellIndex(x, y));
    if (cStageMapEdit::UsesKind(0, bShift)) EmptyCell(g_Stage.m_vMapBlock, nCell);
    if (cStageMapEdit::UsesKind(1, bShift) && g_Stage.m_vMapChara.HasRecord(nCell))
      g_Stage.m_vMapChara[nCell].SetEmpty();
    if (cStageMapEdit::UsesKind(2, bShift)) EmptyCell(g_Stage.m_vMapItem, nCell);
  });
  m_Host.SetWaitCursor(0);
}

void cStageMapEdit::TurnSelectedCharas(int bShift) {
  if (g_StageEdit.m_nEditMode != 5 || !cStageMapEdit::UsesKind(1, bShift)) return;
  ForSelectedCells([](int x, int y) {
    const cEdChara& look = cStageMapEdit::Look().CharaAt(x, y);
    // Inheritance group 5 is the facing.
    const bool bInherited = look.m_bbInherit.size() > 5 && look.m_bbInherit[5] != 0;
    if (look.m_wGraphicNo == 0 || bInherited) return;
    cEdChara& chara = g_Stage.CharaAt(x, y);
    chara.m_bRight = chara.m_bRight ? 0 : 1;
  });
}

void cStageMapEdit::PickCellRecord() {
  cStageEdit& e = g_StageEdit;
  const cCellPoint cur = CursorCell();
  if (e.m_nEditMode != 5 || !InMap(cur.x, cur.y) || e.m_nPltKind < 0 || e.m_nPltKind > 2) return;
  if (CellEmpty(e.m_nPltKind, cur.x, cur.y)) return;
  switch (e.m_nPltKind) {
    case 0:
      e.m_spClipBlock = std::make_shared<cEdBlock>(cStageMapEdit::Look().BlockAt(cur.x, cur.y));
      break;
    case 1:
      e.m_spClipChara = std::make_shared<cEdChara>(cStageMapEdit::Look().CharaAt(cur.x, cur.y));
      break;
    default:
      e.m_spClipItem = std::make_shared<cEdItem>(cStageMapEdit::Look().ItemAt(cur.x, cur.y));
      break;
  }
  e.m_bClipValid = 1;
  e.m_bClipCut = 0;
}

void cStageMapEdit::EditCellObject() {
  cStageEdit& e = g_StageEdit;
  const cCellPoint cur = CursorCell();
  int nKind = e.m_nPltKind;
  if (!InMap(cur.x, cur.y) || nKind < 0 || nKind > 2) return;
  if (CellEmpty(nKind, cur.x, cur.y)) {
    // The other kinds, in the order each kind looks at them.
    static const int kNext[3][2] = {{1, 2}, {2, 0}, {1, 0}};
    const int* pNext = kNext[nKind];
    const int* pFound = std::find_if(pNext, pNext + 2, [&cur](int k) { return !CellEmpty(k, cur.x, cur.y); });
    if (pFound == pNext + 2) return;
    nKind = *pFound;
    e.SetPltKindTemp(nKind);
  }
  e.g_nEditFrom = 0;
  switch (nKind) {
    case 0:
      e.m_pEditBlock = &g_Stage.BlockAt(cur.x, cur.y);
      break;
    case 1:
      e.m_pEditChara = &g_Stage.CharaAt(cur.x, cur.y);
      break;
    default:
      e.m_pEditItem = &g_Stage.ItemAt(cur.x, cur.y);
      break;
  }
  m_Host.OpenDataSheet(nKind);
}
