// The fill tool: every cell of the current layer connected to the cursor
// cell through cells equal to it gets the brush, tiled from the cursor
// cell. It walks with a stack of its own, so an area of any size is filled
// whole, each cell once.
#include <cstdint>
#include <memory>
#include <new>

#include "base/report.h"
#include "data_model/ed_stage.h"
#include "editor/shell/stage_map_edit.h"

#ifdef QV_TEST_HOOKS
int g_nFailFillAllocs = 0;
#endif

namespace {

// Zeroed when bZero; the stack needs no zeroing.
template <class T>
std::unique_ptr<T[]> AllocCells(size_t nCells, bool bZero) {
#ifdef QV_TEST_HOOKS
  if (g_nFailFillAllocs > 0) {
    --g_nFailFillAllocs;
    return nullptr;
  }
#endif
  return std::unique_ptr<T[]>(bZero ? new (std::nothrow) T[nCells]() : new (std::nothrow) T[nCells]);
}

// Fills grid from cell (nStartX, nStartY) with vBrush: 0 when the memory for
// the walk could not be had (the grid unchanged).
template <class T>
int FillGrid(cStageGrid<T>& grid, const std::vector<T>& vBrush, int nStartX, int nStartY) {
  const cStageGrid<T>& look = grid;
  const int nWidth = g_Stage.m_nWidth, nHeight = g_Stage.m_nHeight, nShift = g_Stage.m_nShift;
  const size_t nCells = look.size();
  std::unique_ptr<uint8_t[]> pVisited = AllocCells<uint8_t>(nCells, true);
  std::unique_ptr<uint32_t[]> pStack = pVisited ? AllocCells<uint32_t>(nCells, false) : nullptr;
  if (!pVisited || !pStack) return 0;
  const size_t nStart = static_cast<size_t>(g_Stage.CellIndex(nStartX, nStartY));
  if (nStart >= nCells) return 1;
  const T target = look[nStart];
  size_t nTop = 0;
  pStack[nTop++] = static_cast<uint32_t>(nStart);
  pVisited[nStart] = 1;
  // Pushes a neighbour inside the map that is unvisited and equal to the
  // start cell as it was.
  const auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= nWidth || y >= nHeight) return;
    const size_t nCell = static_cast<size_t>(g_Stage.CellIndex(x, y));
    if (nCell >= nCells || pVisited[nCell] || !(look[nCell] == target)) return;
    pVisited[nCell] = 1;
    pStack[nTop++] = static_cast<uint32_t>(nCell);
  };
  const uint32_t nColumnMask = (uint32_t(1) << nShift) - 1;
  while (nTop > 0) {
    const uint32_t nCell = pStack[--nTop];
    const int x = static_cast<int>(nCell & nColumnMask), y = static_cast<int>(nCell >> nShift);
    const size_t nIndex = cStageMapEdit::TileIndex(x - nStartX, y - nStartY);
    if (nIndex < vBrush.size()) grid[nCell] = vBrush[nIndex];
    visit(x - 1, y);
    visit(x + 1, y);
    visit(x, y - 1);
    visit(x, y + 1);
  }
  return 1;
}

}  // namespace

void cStageMapEdit::ToolFill(int nMsg, int, int) {
  if (nMsg != kStageLButtonDown) return;
  m_Host.SetWaitCursor(1);
  // The current layer only, whatever Shift says.
  PushUndoForEdit(0);
  if (!FillFromCursor()) ErrBoxText("メモリが不足しています！");
  m_Host.RefreshPalettes();
  m_Host.SetWaitCursor(0);
}

int cStageMapEdit::FillFromCursor() {
  const cStageEdit& e = g_StageEdit;
  const cCellPoint cur = CursorCell();
  if (!InMap(cur.x, cur.y)) return 1;
  switch (e.m_nPltKind) {
    case 0:
      return FillGrid(g_Stage.m_vMapBlock, e.m_vBrushBlock, cur.x, cur.y);
    case 1: {
      if (e.m_vBrushChara.empty()) return 1;
      for (const cEdChara& chara : e.m_vBrushChara) {
        if (IsPlayerChara(chara)) {
          ErrBoxText("プレイヤーキャラは塗りつぶしモードで配置できません！");
          return 1;
        }
      }
      const int bDone = FillGrid(g_Stage.m_vMapChara, e.m_vBrushChara, cur.x, cur.y);
      g_Stage.KeepOnePlayer();
      return bDone;
    }
    case 2:
      return FillGrid(g_Stage.m_vMapItem, e.m_vBrushItem, cur.x, cur.y);
  }
  return 1;
}
