// The undo and redo history of cStageEdit. Slots move by swapping their
// grids, never by copying them: a push copies the live layers once, an undo
// or a redo copies nothing.
#include <algorithm>
#include <new>
#include <utility>

#include "base/report.h"
#include "data_model/world_map.h"
#include "editor/shell/free_memory.h"
#include "editor/shell/snapshot_price.h"
#include "editor/shell/stage_edit.h"

#ifdef QV_TEST_HOOKS
// Counts the snapshot copies still to fail: CopyMasked lowers it by one and throws bad_alloc. At 1
// the first try of a push fails and the second runs normally; at 2 both fail.
int g_nFailSnapshotCopies = 0;
#endif

namespace {

// The most steps the stage options offer; a damaged file may claim more.
const int kMaxUndoSteps = 9;

// Bytes of one cell of a grid's index.
const uint64_t kGridCellBytes = sizeof(uint32_t);

// Stops at UINT64_MAX instead of wrapping round, so a huge stage gives a huge price and not a
// small one that would seem to fit. The test for zero comes first because b is compared with a
// quotient by a.
uint64_t SatMul(uint64_t a, uint64_t b) {
  return a != 0 && b > UINT64_MAX / a ? UINT64_MAX : a * b;
}
uint64_t SatAdd(uint64_t a, uint64_t b) {
  return b > UINT64_MAX - a ? UINT64_MAX : a + b;
}

// The temporary takes over the grid's storage and frees it when it is destroyed at the end of the
// statement. A null grid is skipped.
template <class T>
void Release(cStageGrid<T>* pGrid) {
  if (pGrid != nullptr) cStageGrid<T>().swap(*pGrid);
}

// The pointers lead into the vectors' elements, so they hold only until a stack is resized or
// cleared. i must be below the size of all three stacks.
cStageLayers Slot(const cLayerStacks& s, size_t i) {
  return cStageLayers{&(*s.pBlock)[i], &(*s.pChara)[i], &(*s.pItem)[i]};
}

// Frees the layers of a slot that nMask does not name.
void ReleaseUnmasked(const cStageLayers& slot, int nMask) {
  if (!(nMask & kLayerBlock)) Release(slot.pBlock);
  if (!(nMask & kLayerChara)) Release(slot.pChara);
  if (!(nMask & kLayerItem)) Release(slot.pItem);
}

// The pointers of every layer named in nMask must not be null; unlike CopyLayers, nothing is
// tested here.
void SwapLayers(const cStageLayers& a, const cStageLayers& b, int nMask) {
  if (nMask & kLayerBlock) a.pBlock->swap(*b.pBlock);
  if (nMask & kLayerChara) a.pChara->swap(*b.pChara);
  if (nMask & kLayerItem) a.pItem->swap(*b.pItem);
}

// All layers move whatever the masks say, and the mask moves along, so a slot and its mask stay a
// pair.
void SwapSlots(const cLayerStacks& s, std::vector<int32_t>& vMask, size_t a, size_t b) {
  SwapLayers(Slot(s, a), Slot(s, b), kLayerAll);
  std::swap(vMask[a], vMask[b]);
}

// Slot n - 1 comes to the top; slots 0 .. n - 2 move one down.
void ShiftDown(const cLayerStacks& s, std::vector<int32_t>& vMask, size_t n) {
  // With n = 3, slots A B C become A C B and then C A B. With n = 1 nothing moves.
  for (size_t i = n - 1; i > 0; --i) SwapSlots(s, vMask, i, i - 1);
}

// Slot 0 goes to n - 1 and is freed; slots 1 .. n - 1 move one up.
void DropTop(const cLayerStacks& s, std::vector<int32_t>& vMask, size_t n) {
  // With n = 3, slots A B C become B A C and then B C A, after which A is freed. Its mask stays
  // behind in the last place, which the caller's lowered count leaves out.
  for (size_t i = 1; i < n; ++i) SwapSlots(s, vMask, i - 1, i);
  ReleaseUnmasked(Slot(s, n - 1), 0);
}

// The slots a history of these stacks can use at the given limit.
int UsableSlots(const cLayerStacks& s, const std::vector<int32_t>& vMask, int nLimit) {
  // The shortest vector decides, so no slot index below the result can run past one of them.
  const size_t n = std::min({s.pBlock->size(), s.pChara->size(), s.pItem->size(), vMask.size(),
                             static_cast<size_t>(kMaxUndoSteps)});
  return nLimit <= 0 ? 0 : std::min(nLimit, static_cast<int>(n));
}

// Turns a failed allocation into false. The target may then hold some of the layers already, so
// the caller has to release it before it tries again or gives up.
bool CopyMasked(const cStageLayers& target, const cStageLayers& source, int nMask) {
  try {
#ifdef QV_TEST_HOOKS
    if (g_nFailSnapshotCopies > 0) {
      --g_nFailSnapshotCopies;
      throw std::bad_alloc();
    }
#endif
    cStageEdit::CopyLayers(target, source, nMask);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// Records whose graphic number is 0 are left as they are.
template <class T>
void Reapply(cStageGrid<T>* pGrid) {
  if (pGrid == nullptr) return;
  for (T& e : pGrid->Records()) {
    if (e.m_wGraphicNo != 0) e.ApplyInherit();
  }
}

}  // namespace

// Prices one snapshot in bytes: the index cells at the pitch CalcPitch gives for the width, plus
// the records of the current stage. Width is raised to at least 1 and height to at least 0 before
// the casts, since a negative value would turn into a huge unsigned one.
uint64_t cStageEdit::EstimateSnapshotSize(int nWidth, int nHeight) {
  uint32_t nPitch = 0, nShift = 0;
  cEdWorldMap::CalcPitch(static_cast<uint32_t>(std::max(nWidth, 1)), nPitch, nShift);
  const uint64_t nCells = SatMul(nPitch, static_cast<uint64_t>(std::max(nHeight, 0)));
  // The records alone: the index counts at the size asked.
  auto Records = [](const auto& grid) { return LayerCopyBytes(grid) - grid.size() * sizeof(uint32_t); };
  // Takes the largest record share among the three layers, not their sum.
  const uint64_t nRecords =
      std::max({Records(g_Stage.m_vMapBlock), Records(g_Stage.m_vMapChara), Records(g_Stage.m_vMapItem)});
  return SatAdd(SatMul(nCells, kGridCellBytes), nRecords);
}

cLayerStacks cStageEdit::UndoStacks() {
  return cLayerStacks{&m_vUndoBlock, &m_vUndoChara, &m_vUndoItem};
}

cLayerStacks cStageEdit::RedoStacks() {
  return cLayerStacks{&m_vRedoBlock, &m_vRedoChara, &m_vRedoItem};
}

// A history made for another pitch or height counts as having no slots, because swapping its grids
// in would give the stage layers of the wrong shape. After ClearHistory the pitch is 0, which
// gives 0 here too.
int cStageEdit::HistoryLimit() const {
  if (m_nHistoryPitch <= 0 || m_nHistoryPitch != g_Stage.m_nPitch || m_nHistoryHeight != g_Stage.m_nHeight) {
    return 0;
  }
  const size_t n = std::min({m_vUndoBlock.size(), m_vUndoChara.size(), m_vUndoItem.size(),
                             m_vRedoBlock.size(), m_vRedoChara.size(), m_vRedoItem.size(), m_vUndoMask.size(),
                             m_vRedoMask.size(), static_cast<size_t>(kMaxUndoSteps)});
  return g_Stage.m_nUndoSteps <= 0 ? 0
                                   : std::min(static_cast<int>(g_Stage.m_nUndoSteps), static_cast<int>(n));
}

// Stores the masked live layers as the newest snapshot in slot 0. Returns 0 only when memory ran
// out; with undo switched off, during test play or without usable slots it stores nothing and
// still returns 1.
int cStageEdit::PushSnapshot(int nMask, const cLayerStacks& stacks, const cStageLayers& live, int32_t& nCount,
                             std::vector<int32_t>& vMask) {
  if (g_Stage.m_nUndoSteps <= 0 || g_bTestPlay) return 1;
  const int nLimit = std::min(HistoryLimit(), UsableSlots(stacks, vMask, g_Stage.m_nUndoSteps));
  if (nLimit <= 0) return 1;
  nMask &= kLayerAll;
  // The older snapshots that stay; at the limit the oldest is overwritten.
  int nKept = std::max(0, std::min(static_cast<int>(nCount), nLimit - 1));
  // One slot more than the kept ones takes part. With a limit of 3 and 1 snapshot, the unused slot
  // 1 comes to the top; with 3 snapshots, nKept is 2 and the oldest, slot 2, comes up to be
  // overwritten.
  ShiftDown(stacks, vMask, static_cast<size_t>(nKept) + 1);
  const cStageLayers top = Slot(stacks, 0);
  // The slot may still hold layers of an older snapshot that this mask does not cover; they would
  // only take up memory.
  ReleaseUnmasked(top, nMask);
  // At most two tries. A failed one first frees what it had copied, then gives up the oldest kept
  // snapshot, which sits in slot nKept because the new one occupies slot 0.
  for (int nTry = 0; !CopyMasked(top, live, nMask); ++nTry) {
    ReleaseUnmasked(top, 0);
    if (nTry == 1 || nKept == 0) {
      // Moves the kept snapshots back to the front, closing the gap at slot 0. From 3 snapshots at
      // a limit of 3, two failed tries leave 1: the oldest was overwritten and the next one given
      // up for the second try.
      DropTop(stacks, vMask, static_cast<size_t>(nKept) + 1);
      nCount = nKept;
      ReportErr("Undo : no memory for a snapshot of layers %d; none was stored", nMask);
      FallShort(nKept);
      return 0;
    }
    // Memory for the copy, at the price of the oldest step.
    ReleaseUnmasked(Slot(stacks, static_cast<size_t>(nKept)), 0);
    --nKept;
    // Counts the snapshot about to be stored as well; should the second try fail too, the notice
    // is lowered to nKept alone.
    FallShort(nKept + 1);
  }
  vMask[0] = nMask;
  nCount = nKept + 1;
  return 1;
}

// Call it before the edit, since it copies the live layers as they stand. The redo steps led on
// from the state now being changed, so they are dropped even when no snapshot was stored.
int cStageEdit::PushUndo(int nMask) {
  const int nResult = PushSnapshot(nMask, UndoStacks(), LiveLayers(g_Stage), m_nUndoCount, m_vUndoMask);
  m_nRedoCount = 0;
  return nResult;
}

void cStageEdit::Undo(const cStageLayers& live) {
  Step(true, live);
}

void cStageEdit::Redo(const cStageLayers& live) {
  Step(false, live);
}

// Undo and redo are the same move with the two histories exchanged. From 3 undo and 0 redo steps,
// an undo leaves 2 and 1.
void cStageEdit::Step(bool bUndo, const cStageLayers& live) {
  const int nLimit = HistoryLimit();
  if (nLimit <= 0) return;
  const cLayerStacks from = bUndo ? UndoStacks() : RedoStacks();
  const cLayerStacks to = bUndo ? RedoStacks() : UndoStacks();
  std::vector<int32_t>& vFromMask = bUndo ? m_vUndoMask : m_vRedoMask;
  std::vector<int32_t>& vToMask = bUndo ? m_vRedoMask : m_vUndoMask;
  int32_t& nFrom = bUndo ? m_nUndoCount : m_nRedoCount;
  int32_t& nTo = bUndo ? m_nRedoCount : m_nUndoCount;
  const int nFromCount = std::min(static_cast<int>(nFrom), nLimit);
  if (nFromCount <= 0) return;

  const int nMask = vFromMask[0] & kLayerAll;
  const cStageLayers top = Slot(from, 0);
  // The slot's layers go live; the present ones take their place in it.
  SwapLayers(live, top, nMask);
  // After the swap the slot holds the layers that were live until now; whatever else it held is
  // not part of the step.
  ReleaseUnmasked(top, nMask);
  // During test play the step goes one way: the replaced layers stay in the slot and DropTop frees
  // them below.
  if (!g_bTestPlay) {
    // The present state becomes the other history's newest snapshot.
    const int nKept = std::max(0, std::min(static_cast<int>(nTo), nLimit - 1));
    ShiftDown(to, vToMask, static_cast<size_t>(nKept) + 1);
    // Hands the present layers to the other history and takes its slot's old content in exchange,
    // at the limit its oldest snapshot. DropTop then frees that content.
    SwapLayers(Slot(to, 0), top, kLayerAll);
    vToMask[0] = nMask;
    nTo = nKept + 1;
  }
  DropTop(from, vFromMask, static_cast<size_t>(nFromCount));
  nFrom = nFromCount - 1;

  ReapplyInherit(live, nMask);
  g_Stage.KeepOnePlayer();
}

// Swapping with empty vectors frees their storage, which clear() would keep. The mask vectors keep
// their size and values: with both counts at 0 no step acts on a mask before a push has set it.
void cStageEdit::ClearHistory() {
  std::vector<cStageGrid<cEdBlock>>().swap(m_vUndoBlock);
  std::vector<cStageGrid<cEdChara>>().swap(m_vUndoChara);
  std::vector<cStageGrid<cEdItem>>().swap(m_vUndoItem);
  std::vector<cStageGrid<cEdBlock>>().swap(m_vRedoBlock);
  std::vector<cStageGrid<cEdChara>>().swap(m_vRedoChara);
  std::vector<cStageGrid<cEdItem>>().swap(m_vRedoItem);
  m_nUndoCount = 0;
  m_nRedoCount = 0;
  m_nHistoryPitch = 0;
  m_nHistoryHeight = 0;
}

// Discards both histories and makes empty slots for the new shape; the grids get their memory only
// when snapshots are pushed. Also lowers the limit to what free memory can hold.
void cStageEdit::ResizeHistory(int nLimit, int nPitch, int nHeight) {
  ClearHistory();
  if (nLimit <= 0 || nPitch <= 0 || nHeight <= 0) return;
  nLimit = std::min(nLimit, kMaxUndoSteps);
  const int nAsked = nLimit;
  const uint64_t s = EstimateSnapshotSize(nPitch, nHeight);
  const uint64_t nFree = FreeMemoryBytes();
  // free < s × (1 + 2 × limit), asked without the product.
  if (s > 0 && nFree / s < 1 + 2 * static_cast<uint64_t>(nLimit)) {
    // Each step is priced twice, for undo and for redo, and one more snapshot is left as headroom.
    // With s = 10 MB and 9 steps asked, 190 MB are needed; 100 MB free gives (100 - 10) / 20 = 4
    // steps.
    nLimit = nFree < s ? 0 : static_cast<int>((nFree - s) / SatMul(2, s));
    // The stage's own setting follows, so at 0 PushSnapshot returns at once.
    g_Stage.m_nUndoSteps = nLimit;
    DebugBox("元に戻せる回数を %d回 に強制変更！", nLimit);
    m_nUndoAsked = nAsked;
    m_nUndoKept = nLimit;
    Report("Undo : %d steps asked for, %d fit the free memory", nAsked, nLimit);
    if (nLimit == 0) return;
  }
  // All stacks get the same size because Step moves snapshots from one history to the other under
  // one limit.
  const size_t n = static_cast<size_t>(nLimit);
  m_vUndoBlock.resize(n);
  m_vUndoChara.resize(n);
  m_vUndoItem.resize(n);
  m_vRedoBlock.resize(n);
  m_vRedoChara.resize(n);
  m_vRedoItem.resize(n);
  m_vUndoMask.resize(n, 0);
  m_vRedoMask.resize(n, 0);
  // Set last: until both match the stage, HistoryLimit answers 0 and the slots stay out of use.
  m_nHistoryPitch = nPitch;
  m_nHistoryHeight = nHeight;
}

// Empty unless fewer steps were kept than asked for, which includes the state after
// ClearUndoNotice, when both are 0.
std::string cStageEdit::UndoNotice() const {
  if (m_nUndoKept >= m_nUndoAsked) return std::string();
  std::string str;
  return StrFormat(str, "元に戻せる回数を %d回 に強制変更！（空きメモリ不足、指定は%d回）", m_nUndoKept,
                   m_nUndoAsked);
}

void cStageEdit::ClearUndoNotice() {
  m_nUndoAsked = 0;
  m_nUndoKept = 0;
}

// Notes a shortfall only when fewer steps are left than the stage asks for. The setting itself is
// not lowered, so later pushes can fill the history again.
void cStageEdit::FallShort(int nKept) {
  if (nKept >= g_Stage.m_nUndoSteps) return;
  m_nUndoAsked = g_Stage.m_nUndoSteps;
  m_nUndoKept = nKept;
}

// A layer missing on either side is skipped. An allocation that fails midway leaves the layers
// before it copied.
void cStageEdit::CopyLayers(const cStageLayers& target, const cStageLayers& source, int nMask) {
  if ((nMask & kLayerBlock) && target.pBlock != nullptr && source.pBlock != nullptr)
    *target.pBlock = *source.pBlock;
  if ((nMask & kLayerChara) && target.pChara != nullptr && source.pChara != nullptr)
    *target.pChara = *source.pChara;
  if ((nMask & kLayerItem) && target.pItem != nullptr && source.pItem != nullptr)
    *target.pItem = *source.pItem;
}

void cStageEdit::ReapplyInherit(const cStageLayers& layers, int nMask) {
  if (nMask & kLayerBlock) Reapply(layers.pBlock);
  if (nMask & kLayerChara) Reapply(layers.pChara);
  if (nMask & kLayerItem) Reapply(layers.pItem);
}
