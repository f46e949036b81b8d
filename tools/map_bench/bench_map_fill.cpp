// bench_map_fill: the stage map's fill tool on a 512 x 512 block layer of
// equal (empty) cells with a 2 x 2 brush, next to a plain loop that writes
// the same records into every cell. Prints milliseconds of each (best of
// the runs) and their ratio; the fill should stay within 3 x the loop.
//   bench_map_fill [runs, default 5]
// Run it by hand on an optimised native build without sanitizers, e.g.
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF
//   cmake --build build/bench --target bench_map_fill && build/bench/bin/bench_map_fill
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data_model/ed_stage.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_map_edit.h"
#include "framework/windows/menu_cursor.h"
#include "tools/bench_util.h"
#include "tools/map_bench/no_map_host.h"

namespace {

const int kSize = 512;

void EmptyLayer() {
  g_Stage.ResetBlockList(g_Stage.m_nPitch * g_Stage.m_nHeight);
}

}  // namespace

int main(int argc, char** argv) {
  const int nRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  g_Stage.Init();
  g_Stage.SetSize(kSize, kSize, 0, 0);
  cStageEdit& e = g_StageEdit;
  e.m_nBrushW = e.m_nBrushH = 2;
  e.m_vBrushBlock.assign(4, cEdBlock());
  for (int i = 0; i < 4; ++i) e.m_vBrushBlock[i].m_wGraphicNo = static_cast<uint16_t>(i + 1);
  e.g_bStageOpen = 1;
  e.SetTool(3);
  *g_MenuCursor.m_pTop = cCursorRec{};
  cNoMapHost host;
  cStageMapEdit edit(host);

  double dFill = 1e9, dLoop = 1e9;
  for (int nRun = 0; nRun < nRuns; ++nRun) {
    EmptyLayer();
    bench::Clock::time_point t = bench::Clock::now();
    edit.ToolFill(kStageLButtonDown, 1, 0);
    dFill = std::min(dFill, bench::Seconds(t));
    if (g_Stage.BlockAt(kSize - 1, kSize - 1).m_wGraphicNo != 4) {
      std::printf("the fill left cells unfilled\n");
      return 1;
    }

    EmptyLayer();
    t = bench::Clock::now();
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x)
        g_Stage.m_vMapBlock[g_Stage.CellIndex(x, y)] = e.m_vBrushBlock[cStageMapEdit::TileIndex(x, y)];
    }
    dLoop = std::min(dLoop, bench::Seconds(t));
  }
  std::printf("fill of %d x %d blocks, 2 x 2 brush: %.2f ms; plain loop: %.2f ms; ratio %.2f (goal <= 3)\n",
              kSize, kSize, dFill * 1000.0, dLoop * 1000.0, dFill / dLoop);
  return 0;
}
