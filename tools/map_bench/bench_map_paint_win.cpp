// bench_map_paint: one paint of the stage editor's map view as the window
// does it (every step into a 640 x 480 GDI surface, then a copy to a
// window): a 512 x 512 stage with all three layers occupied, the grid, all
// four scroll-limit lines and a 16 x 16 rectangle preview; the same after a
// scroll by one cell; and the same on a 20 x 15 stage, which painting only
// its visible cells should make no faster than 10 %. Prints milliseconds per
// paint (best of the runs); a frame is 16.7 ms, the goal is 5 ms at most.
//
//   wine bench_map_paint.exe <project folder> [runs, default 50]
// The project folder is a laid-out project, e.g. build/win64/bin/sample.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/report.h"
#include "data_model/ed_stage.h"
#include "data_model/serial.h"
#include "editor/shell/project_load_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_map_canvas_win.h"
#include "editor/shell/stage_map_paint.h"
#include "framework/windows/menu_cursor.h"
#include "tools/bench_project_win.h"
#include "tools/bench_util.h"
#include "tools/bench_window_win.h"

namespace {

const int kViewW = 640, kViewH = 480;

// A stage of nW x nH cells with every cell of the three layers occupied,
// every scroll limit on and a rectangle of 16 x 16 being dragged.
void MakeStage(int nW, int nH) {
  g_Stage.Init();
  g_Stage.SetSize(nW, nH, 0, 0);
  cEdBlock block;
  block.m_wGraphicNo = 1;
  cEdChara chara;
  chara.m_wGraphicNo = 1;
  cEdItem item;
  item.m_wGraphicNo = 1;
  for (int y = 0; y < nH; ++y) {
    for (int x = 0; x < nW; ++x) {
      g_Stage.BlockAt(x, y) = block;
      g_Stage.CharaAt(x, y) = chara;
      g_Stage.ItemAt(x, y) = item;
    }
  }
  for (int32_t& b : g_Stage.m_bScrollLimit) b = 1;
  g_Stage.m_nLimitRight = g_Stage.m_nLimitBottom = 10;
  cStageEdit& e = g_StageEdit;
  e.g_bStageOpen = 1;
  e.m_vBrushBlock.assign(1, block);
  e.SetTool(2);
  e.m_bSelecting = 1;
  e.m_RectStart = cCellPoint{1, 1};
  e.m_RectSize = cCellPoint{16, 16};
  *g_MenuCursor.m_pTop = cCursorRec{16, 16, 0, 0};
}

// The best milliseconds of one paint and copy at the scroll position.
double TimePaint(cMemDC& surface, HDC hWndDC, int nScrollX, int nScrollY, int nRuns) {
  cMemDCStageCanvas canvas(surface);
  return bench::BestPaintMs(hWndDC, surface.m_hDC, kViewW, kViewH, nRuns,
                            [&] { PaintStageMap(canvas, kViewW, kViewH, nScrollX, nScrollY, 0, 1); });
}

}  // namespace

int main(int argc, char** argv) {
  int nRuns = 0;
  if (!bench::OpenBenchProject(argc, argv, "bench_map_paint", 50, nRuns)) return 1;
  HWND hWnd = bench::MakeBenchWindow("bench_map_paint");
  cMemDC surface;
  if (hWnd == nullptr || !surface.CreateDib(kViewW, kViewH, 32, 0)) {
    std::printf("no window or surface\n");
    return 1;
  }
  HDC hWndDC = GetDC(hWnd);
  MakeStage(512, 512);
  const double dLarge = TimePaint(surface, hWndDC, 100, 100, nRuns);
  const double dScroll = TimePaint(surface, hWndDC, 101, 100, nRuns);
  MakeStage(20, 15);
  const double dSmall = TimePaint(surface, hWndDC, 0, 0, nRuns);
  ReleaseDC(hWnd, hWndDC);
  std::printf("paint of a 640 x 480 view, 512 x 512 stage: %.2f ms; scrolled one cell: %.2f ms (goal <= 5)\n",
              dLarge, dScroll);
  std::printf("20 x 15 stage: %.2f ms; 512 x 512 / 20 x 15: %.2f (goal <= 1.10)\n", dSmall, dLarge / dSmall);
  return 0;
}
