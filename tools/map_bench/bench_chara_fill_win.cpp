// bench_chara_fill: the stage editor's fill tool over a whole 512 x 512
// stage with each character of the project's common palette in turn, as a
// user fills a stage with one character after another: every fill after the
// first replaces the copy of the previous character in each of the 262144
// cells. The players are left out (the tool refuses them). Prints, for each
// character, the milliseconds of its fill (best and worst of the runs, each
// run on a new stage) and the allocations and frees it made per cell. The 32-bit build run
// under a 32-bit Wine should take no more than a few times the 64-bit one.
//
//   wine bench_chara_fill.exe <project folder> [runs, default 3]
// The project folder is a laid-out project, e.g. build/win64/bin/sample.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "data_model/ed_stage.h"
#include "data_model/inherit.h"
#include "editor/data_editors/plt_ops.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_map_edit.h"
#include "framework/windows/menu_cursor.h"
#include "tools/bench_project_win.h"
#include "tools/bench_util.h"
#include "tools/map_bench/no_map_host.h"
#include "tools/undo_bench/counted_alloc.h"

namespace {

const int kSize = 512;

struct cFillFigures {
  int nEntry = 0;
  size_t nFlows = 0, nCmds = 0;
  double dBest = 1e9, dWorst = 0;
  uint64_t nAllocs = 0, nFrees = 0;
};

size_t CountCmds(const std::vector<cEdFlow>& vFlow) {
  size_t n = 0;
  for (const cEdFlow& flow : vFlow) {
    n += flow.m_vCmd.size();
    for (const cEdCmd& cmd : flow.m_vCmd) n += CountCmds(cmd.m_vFlow);
  }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  int nRuns = 0;
  if (!bench::OpenBenchProject(argc, argv, "bench_chara_fill", 3, nRuns)) return 1;
  cStageEdit& e = g_StageEdit;
  e.g_bStageOpen = 1;
  e.m_nPltKind = kEntryChara;
  e.SetTool(3);
  e.m_bSelFromStage = 0;
  *g_MenuCursor.m_pTop = cCursorRec{};
  cNoMapHost host;
  cStageMapEdit edit(host);

  std::vector<cFillFigures> vFill;
  const std::vector<cEdChara>& vPlt = *CharaPlt(0).pPlt;
  for (size_t i = 1; i < vPlt.size(); ++i) {
    if (vPlt[i].m_wGraphicNo == 0 || IsPlayerChara(vPlt[i])) continue;
    cFillFigures f;
    f.nEntry = static_cast<int>(i);
    f.nFlows = vPlt[i].m_vFlow.size();
    f.nCmds = CountCmds(vPlt[i].m_vFlow);
    vFill.push_back(f);
  }
  if (vFill.empty()) {
    std::printf("the common palette has no character the fill takes\n");
    return 1;
  }

  for (int nRun = 0; nRun < nRuns; ++nRun) {
    g_Stage.Init();
    g_Stage.SetSize(kSize, kSize, 0, 0);
    for (cFillFigures& f : vFill) {
      e.m_nSelIndex = f.nEntry;
      LoadPltBrush(kEntryChara);
      const uint64_t nAllocs = HeapAllocs(), nFrees = HeapFrees();
      const bench::Clock::time_point t = bench::Clock::now();
      edit.ToolFill(kStageLButtonDown, 1, 0);
      const double d = bench::Seconds(t);
      f.nAllocs = HeapAllocs() - nAllocs;
      f.nFrees = HeapFrees() - nFrees;
      f.dBest = std::min(f.dBest, d);
      f.dWorst = std::max(f.dWorst, d);
      const cStageEdit& look = e;
      if (!(g_Stage.CharaAt(kSize - 1, kSize - 1) == look.m_vBrushChara[0])) {
        std::printf("the fill with common character %d left cells unfilled\n", f.nEntry);
        return 1;
      }
    }
  }

  std::printf("fill of a %d x %d stage with each common character in turn (%zu bits, %d runs):\n", kSize,
              kSize, sizeof(void*) * 8, nRuns);
  std::printf("  character  flows  commands   best ms   worst ms   allocations  frees (per cell)\n");
  double dBest = 0, dWorst = 0;
  for (const cFillFigures& f : vFill) {
    const double dCells = kSize * kSize;
    std::printf("  %9d  %5zu  %8zu  %8.0f  %9.0f   %11.2f  %5.2f\n", f.nEntry, f.nFlows, f.nCmds,
                f.dBest * 1000.0, f.dWorst * 1000.0, static_cast<double>(f.nAllocs) / dCells,
                static_cast<double>(f.nFrees) / dCells);
    dBest += f.dBest;
    dWorst += f.dWorst;
  }
  std::printf("  all fills: best %.2f s, worst %.2f s\n", dBest, dWorst);
  return 0;
}
