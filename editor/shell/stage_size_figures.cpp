/*
 * Works out the figures for a stage size being typed and decides whether a resize may go ahead.
 * Both rest on the estimated size of one undo snapshot, of which two must fit the memory, and on
 * sums that stop at the largest value instead of wrapping. CheckStageResize is the only function
 * here that changes anything: it adjusts its arguments and empties the undo history.
 */
#include "editor/shell/stage_size_figures.h"

#include <algorithm>
#include <limits>

#include "base/report.h"
#include "editor/shell/free_memory.h"
#include "editor/shell/stage_edit.h"

namespace {

const int kMinWidth = kStageMinWidth;
const int kMinHeight = kStageMinHeight;

uint64_t SumSaturated(uint64_t a, uint64_t b) {
  return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max() : a + b;
}

uint64_t TwoSnapshots(int nWidth, int nHeight) {
  const uint64_t s = cStageEdit::EstimateSnapshotSize(nWidth, nHeight);
  return SumSaturated(s, s);
}

}  // namespace

cStageMemoryFigures StageMemoryFigures(int nWidth, int nHeight) {
  cStageMemoryFigures f;
  const uint64_t s = cStageEdit::EstimateSnapshotSize(nWidth, nHeight);
  f.nNeeded = SumSaturated(s, s);
  // The open stage's own estimate counts as available on top of the free memory.
  f.nAvailable =
      SumSaturated(FreeMemoryBytes(), cStageEdit::EstimateSnapshotSize(g_Stage.m_nWidth, g_Stage.m_nHeight));
  if (s > 0 && f.nAvailable >= f.nNeeded) {
    // What is left after the two needed snapshots, in whole snapshots. With s = 100, 900 free and
    // an open stage of 200: (1100 - 200) / 100 = 9 steps.
    const uint64_t n = (f.nAvailable - f.nNeeded) / s;
    f.nPossibleSteps = static_cast<int>(std::min<uint64_t>(n, std::numeric_limits<int>::max()));
  }
  return f;
}

std::string MemoryFiguresText(const cStageMemoryFigures& f) {
  std::string str;
  return StrFormat(str, "%9llu KB\r\n%9llu KB\r\n", static_cast<unsigned long long>(f.nNeeded / 1024),
                   static_cast<unsigned long long>(f.nAvailable / 1024));
}

std::string UndoWarningText(int nLimit, int nPossibleSteps) {
  std::string str;
  if (nPossibleSteps < nLimit) StrFormat(str, "※元に戻せる回数 %d → %d", nLimit, nPossibleSteps);
  return str;
}

cHiddenWidths HiddenWidths(int nWidth, int nHeight, int nLimitLeft, int nLimitRight, int nLimitTop,
                           int nLimitBottom) {
  cHiddenWidths h;
  h.nLeft = std::min(nLimitLeft, nWidth - kMinWidth);
  // Limits are block positions counted from 0, hence the - 1. In a width of 100, a right limit of
  // 70 hides 29 blocks, and one of 511 is cut to 99 and hides none.
  h.nRight = nWidth - std::min(nLimitRight, nWidth - 1) - 1;
  h.nTop = std::min(nLimitTop, nHeight - kMinHeight);
  h.nBottom = nHeight - std::min(nLimitBottom, nHeight - 1) - 1;
  return h;
}

std::string HiddenWidthText(int nBlocks) {
  std::string str;
  return StrFormat(str, "隠れる幅 %d(bl)", nBlocks);
}

eStageResize CheckStageResize(const cEdStage& stage, int& nWidth, int& nHeight) {
  nWidth = std::max(nWidth, kMinWidth);
  nHeight = std::max(nHeight, kMinHeight);
  if (nWidth == stage.m_nWidth && nHeight == stage.m_nHeight) return kResizeUnchanged;
  // Emptied before the free memory is read, so the undo steps are gone even when the answer is
  // kResizeNoMemory. A size that grows neither way skips the memory check.
  g_StageEdit.ClearHistory();
  const bool bGrows = nWidth > stage.m_nWidth || nHeight > stage.m_nHeight;
  if (bGrows && FreeMemoryBytes() < TwoSnapshots(nWidth, nHeight)) return kResizeNoMemory;
  return kResizeGo;
}
