// Times the stage editor's undo history on three stages: a 512 × 512 stage
// with every cell of the three layers occupied, one with a tenth of them
// occupied, and a 64 × 64 stage with every cell occupied. For each it
// prints the time of one plain copy of the three grids, of PushSnapshot
// with mask 7 (into a free slot and over the oldest at the limit), Undo and
// Redo, each next to the plain copy, and the bytes the history holds next
// to its snapshots times the grids' own bytes.
//   undo_bench [runs, default 3]
// Every figure is the best of the runs. Run it by hand on an optimised
// native build without sanitizers, e.g.
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF
//   cmake --build build/bench --target undo_bench && build/bench/bin/undo_bench
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "data_model/ed_stage.h"
#include "data_model/inherit.h"
#include "data_model/prj_option.h"
#include "data_model/serial.h"
#include "editor/shell/free_memory.h"
#include "editor/shell/stage_edit.h"
#include "tools/bench_stage_records.h"
#include "tools/bench_util.h"
#include "tools/undo_bench/counted_alloc.h"

namespace {

using bench::Clock;
using bench::Mb;
using bench::Seconds;

const int kLimit = 2;

// The history is timed, not sized: its limit is never lowered here.
uint64_t Unbounded() {
  return UINT64_MAX;
}

// The stage palette's entry 1 of each kind: a block, an enemy that walks
// and waits by turns, an item.
void FillPalette() {
  g_Stage.m_vBlock.resize(2);
  g_Stage.m_vChara.resize(2);
  g_Stage.m_vItem.resize(2);
  g_Stage.m_vBlock[1] = bench::Block();
  g_Stage.m_vChara[1] = bench::Enemy();
  g_Stage.m_vItem[1] = bench::Item();
}

// A placed copy of palette entry 1, inheriting as the editor places it.
template <class T>
T Placed(const T& entry, int nKind) {
  T e = entry;
  InitInherit(e, nKind, kParentStage, 1, g_PrjOption.DefInheritCheck[cPrjOption::kRelStagePlace][nKind]);
  return e;
}

// A stage of nSize × nSize blocks; every nEvery-th cell of each layer, in
// scan order, holds a placed object.
void MakeStage(int nSize, int nEvery) {
  g_Stage.Init();
  g_Stage.SetSize(nSize, nSize, 0, 0);
  FillPalette();
  bench::Place(g_Stage, &cEdStage::BlockAt, Placed(g_Stage.m_vBlock[1], kEntryBlock), nEvery);
  bench::Place(g_Stage, &cEdStage::CharaAt, Placed(g_Stage.m_vChara[1], kEntryChara), nEvery);
  bench::Place(g_Stage, &cEdStage::ItemAt, Placed(g_Stage.m_vItem[1], kEntryItem), nEvery);
}

struct Figures {
  double dCopy = 1e9, dPushFree = 1e9, dPushFull = 1e9, dUndo = 1e9, dRedo = 1e9;
  uint64_t nGridBytes = 0, nHistoryBytes = 0;
  int nEntries = 0;
};

void RunOnce(Figures& f) {
  // One plain copy of the three grids.
  uint64_t nBefore = LiveHeapBytes();
  Clock::time_point t = Clock::now();
  {
    cStageGrid<cEdBlock> block = g_Stage.m_vMapBlock;
    cStageGrid<cEdChara> chara = g_Stage.m_vMapChara;
    cStageGrid<cEdItem> item = g_Stage.m_vMapItem;
    f.dCopy = std::min(f.dCopy, Seconds(t));
    f.nGridBytes = LiveHeapBytes() - nBefore;
  }

  g_Stage.m_nUndoSteps = kLimit;
  g_StageEdit.ResizeHistory(kLimit, g_Stage.m_nPitch, g_Stage.m_nHeight);
  nBefore = LiveHeapBytes();
  t = Clock::now();
  g_StageEdit.PushUndo(kLayerAll);
  f.dPushFree = std::min(f.dPushFree, Seconds(t));
  for (int i = 1; i < kLimit; ++i) g_StageEdit.PushUndo(kLayerAll);
  // At the limit a push overwrites the oldest snapshot.
  t = Clock::now();
  g_StageEdit.PushUndo(kLayerAll);
  f.dPushFull = std::min(f.dPushFull, Seconds(t));
  f.nHistoryBytes = LiveHeapBytes() - nBefore;
  f.nEntries = g_StageEdit.m_nUndoCount;

  t = Clock::now();
  g_StageEdit.Undo(LiveLayers(g_Stage));
  f.dUndo = std::min(f.dUndo, Seconds(t));
  t = Clock::now();
  g_StageEdit.Redo(LiveLayers(g_Stage));
  f.dRedo = std::min(f.dRedo, Seconds(t));
  g_StageEdit.ClearHistory();
}

void Print(const char* pName, const Figures& f) {
  if (f.nEntries != kLimit)
    std::printf("%-16s the history held %d snapshots, not %d\n", pName, f.nEntries, kLimit);
  auto Ms = [](double d) { return d * 1000.0; };
  auto Times = [&](double d) { return f.dCopy > 0 ? d / f.dCopy : 0.0; };
  std::printf("%-16s plain copy of the three grids %9.3f ms, %8.2f MB\n", pName, Ms(f.dCopy),
              Mb(f.nGridBytes));
  std::printf("%-16s push(7) into a free slot      %9.3f ms = %5.2f x the copy\n", "", Ms(f.dPushFree),
              Times(f.dPushFree));
  std::printf("%-16s push(7) over the oldest       %9.3f ms = %5.2f x the copy\n", "", Ms(f.dPushFull),
              Times(f.dPushFull));
  std::printf("%-16s undo                          %9.3f ms = %5.2f x the copy\n", "", Ms(f.dUndo),
              Times(f.dUndo));
  std::printf("%-16s redo                          %9.3f ms = %5.2f x the copy\n", "", Ms(f.dRedo),
              Times(f.dRedo));
  const double dBound = static_cast<double>(f.nEntries) * static_cast<double>(f.nGridBytes);
  std::printf("%-16s history %8.2f MB for %d snapshots = %5.3f x their grids' bytes\n", "",
              Mb(f.nHistoryBytes), f.nEntries,
              dBound > 0 ? static_cast<double>(f.nHistoryBytes) / dBound : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  SetFreeMemorySource(Unbounded);
  const int nRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  struct {
    const char* pName;
    int nSize;
    int nEvery;
  } const kCase[] = {{"full 512x512", 512, 1}, {"tenth 512x512", 512, 10}, {"full 64x64", 64, 1}};
  for (const auto& c : kCase) {
    MakeStage(c.nSize, c.nEvery);
    Figures f;
    for (int nRun = 0; nRun < nRuns; ++nRun) RunOnce(f);
    Print(c.pName, f);
    std::fflush(stdout);
  }
  g_Stage.Init();
  return 0;
}
