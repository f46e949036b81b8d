// bench_palette_paint: the stage character palette window of 9999 entries
// as the editor shows it: one full repaint of its 240 visible cells, one
// wheel step down and back up (each repaints), and the idle step's look at
// a window whose pictures did not change. Prints milliseconds
// (best of the runs) next to the goal of a quarter of a 16.7 ms frame, as
// the window repaints after every message it handles.
//
//   wine bench_palette_paint.exe <project folder> [runs, default 50]
// The project folder is a laid-out project, e.g. build/win64/bin/sample.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/report.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/serial.h"
#include "editor/data_editors/plt_wnd_win.h"
#include "editor/shell/project_load_win.h"
#include "editor/shell/side_wnd_win.h"
#include "tools/bench_project_win.h"
#include "tools/bench_util.h"
#include "tools/bench_window_win.h"

namespace {

const double kGoalMs = 16.7 / 4.0;

// Every entry drawn: a character with its graphic and a mark.
void MakePalette() {
  cEdChara c;
  c.m_wGraphicNo = 1;
  c.m_byMarkShow = 1;
  c.m_wMark = 3;
  g_Stage.m_vChara.assign(10000, c);
  g_Stage.m_vChara[0] = cEdChara();
}

}  // namespace

int main(int argc, char** argv) {
  int nRuns = 0;
  if (!bench::OpenBenchProject(argc, argv, "bench_palette_paint", 50, nRuns)) return 1;
  MakePalette();
  cWnd owner;
  owner.m_hWnd = bench::MakeBenchWindow("bench_palette_paint");
  InstallPltWnds();
  cSideWnd* p = GetSideWndMaker(kWndStageChara)(kWndStageChara, &owner);
  if (owner.m_hWnd == nullptr || p == nullptr || p->Create(0, 1) != 1) {
    std::printf("no window\n");
    return 1;
  }
  double dPaint = 1e9, dWheel = 1e9, dIdle = 1e9;
  for (int i = 0; i < nRuns; ++i) {
    bench::Clock::time_point t = bench::Clock::now();
    p->OnPaint();
    GdiFlush();
    dPaint = std::min(dPaint, bench::Seconds(t) * 1000.0);
    const WORD wDelta = static_cast<WORD>(i % 2 == 0 ? -120 : 120);
    t = bench::Clock::now();
    SendMessageA(p->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, wDelta), 0);
    GdiFlush();
    dWheel = std::min(dWheel, bench::Seconds(t) * 1000.0);
    t = bench::Clock::now();
    p->RedrawIfChanged();
    dIdle = std::min(dIdle, bench::Seconds(t) * 1000.0);
  }
  std::printf("repaint of 240 cells: %.3f ms; one wheel step: %.3f ms (goal <= %.3f ms) %s\n", dPaint, dWheel,
              kGoalMs, std::max(dPaint, dWheel) <= kGoalMs ? "ok" : "OVER");
  // The editor's idle step looks at every shown palette window on each turn.
  std::printf("idle step's look with nothing changed: %.3f ms\n", dIdle);
  delete p;
  DestroyWindow(owner.m_hWnd);
  owner.m_hWnd = nullptr;
  return 0;
}
