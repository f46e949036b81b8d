// bench_world_map_paint: one paint of the world map editor's view as the
// window does it (every step into a 640 x 480 GDI surface, then a copy to a
// window) of a 200 x 150 world map with a chip and an event in every cell,
// and the same after a scroll by one cell. Prints milliseconds per paint
// (best of the runs); a frame is 16.7 ms, the goal is 5 ms at most.
//
//   wine bench_world_map_paint.exe <project folder> [runs, default 50]
// The project folder is a laid-out project, e.g. build/win64/bin/sample.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/report.h"
#include "data_model/serial.h"
#include "data_model/world_map.h"
#include "editor/shell/project_load_win.h"
#include "editor/shell/world_map_canvas_win.h"
#include "editor/shell/world_map_paint.h"
#include "framework/windows/menu_cursor.h"
#include "tools/bench_project_win.h"
#include "tools/bench_util.h"
#include "tools/bench_window_win.h"

namespace {

const int kViewW = 640, kViewH = 480;

// The largest map, every cell with chip 1 and an event numbered to show
// three digits.
void MakeMap() {
  g_WorldMap.SetSize(cEdWorldMap::kMaxWidth, cEdWorldMap::kMaxHeight);
  if (g_WorldMap.m_vChip.size() < 2) g_WorldMap.m_vChip.resize(2);
  g_WorldMap.m_vEvent.clear();
  cEdWorldEvent event;
  event.Init();
  event.m_vEntry.resize(1);
  event.m_vEntry[0].m_nType = kWorldEntryWorld;
  event.m_vEntry[0].m_nWorldNo = 123;
  for (uint32_t y = 0; y < g_WorldMap.m_nHeight; ++y) {
    for (uint32_t x = 0; x < g_WorldMap.m_nWidth; ++x) {
      g_WorldMap.m_vCell[(y << g_WorldMap.m_nPitchShift) + x] = 1;
      event.m_nX = x;
      event.m_nY = y;
      g_WorldMap.m_vEvent.push_back(event);
    }
  }
  g_WorldMap.m_bBackImage = 1;
  *g_MenuCursor.m_pTop = cCursorRec{16, 16, 0, 0};
}

// The best milliseconds of one paint and copy at the scroll position.
double TimePaint(cMemDC& surface, HDC hWndDC, int nScrollX, int nScrollY, int nRuns) {
  cMemDCWorldCanvas canvas(surface);
  const cWorldSheetSizes sheets = cMemDCWorldCanvas::SheetSizes();
  return bench::BestPaintMs(hWndDC, surface.m_hDC, kViewW, kViewH, nRuns,
                            [&] { PaintWorldMap(canvas, sheets, kViewW, kViewH, nScrollX, nScrollY); });
}

}  // namespace

int main(int argc, char** argv) {
  int nRuns = 0;
  if (!bench::OpenBenchProject(argc, argv, "bench_world_map_paint", 50, nRuns)) return 1;
  HWND hWnd = bench::MakeBenchWindow("bench_world_map_paint");
  cMemDC surface;
  if (hWnd == nullptr || !surface.CreateDib(kViewW, kViewH, 32, 0)) {
    std::printf("no window or surface\n");
    return 1;
  }
  HDC hWndDC = GetDC(hWnd);
  MakeMap();
  const double dPaint = TimePaint(surface, hWndDC, 50, 50, nRuns);
  const double dScroll = TimePaint(surface, hWndDC, 51, 50, nRuns);
  ReleaseDC(hWnd, hWndDC);
  std::printf(
      "paint of a 640 x 480 view, 200 x 150 world map, %zu events: %.2f ms; scrolled one cell: %.2f ms "
      "(goal <= 5)\n",
      g_WorldMap.m_vEvent.size(), dPaint, dScroll);
  return 0;
}
