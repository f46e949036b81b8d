// What the editor's Windows benches that run its windows share: the editor
// started in the project folder named on the command line, serving the
// messages as the editor's loop does, milliseconds, and the best and median
// of a bench's figures.
#pragma once

#include <commctrl.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/report.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/dlg_win.h"
#include "framework/windows/wnd_list_win.h"
#include "tools/bench_util.h"

namespace bench {

// The project folder made current and the editor started in it as the
// program starts it; the number of runs. False, after saying why, when the
// bench cannot run.
inline bool StartBenchEditor(int argc, char** argv, const char* pName, int nDefaultRuns, int& nRuns) {
  if (argc < 2 || !SetCurrentDirectoryA(argv[1])) {
    std::printf("usage: %s <copy of a project folder> [runs]\n", pName);
    return false;
  }
  nRuns = argc > 2 ? std::max(1, std::atoi(argv[2])) : nDefaultRuns;
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&icc);
  SetDlgScrollIds(1008, 1009);
  ReportCreate("Report_Bench.txt");
  if (!RegisterEditorClass(GetModuleHandleA(nullptr)) || !EditorInit() || g_pStageEditWnd == nullptr) {
    std::printf("the editor did not start\n");
    return false;
  }
  return true;
}

// Serves the messages as the editor's loop does until none is left, the
// pages' paints among them.
inline void Pump() {
  int nQuit = 0;
  while (ServeEditorMessages(&nQuit)) continue;  // a WM_QUIT ends no bench
  MSG idle = {};
  RouteDlgMsg(g_WndList, &idle);  // a closed sheet is deleted here
  GdiFlush();
}

inline double Ms(Clock::time_point t) {
  return Seconds(t) * 1000.0;
}

struct Figures {
  std::vector<double> vMs;
  void Add(double d) { vMs.push_back(d); }
  double Best() const { return vMs.empty() ? 0 : *std::min_element(vMs.begin(), vMs.end()); }
  double Worst() const { return vMs.empty() ? 0 : *std::max_element(vMs.begin(), vMs.end()); }
  double Median() const {
    std::vector<double> v = vMs;
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  }
};

}  // namespace bench
