// bench_flow_page: the flow page as the item command's dialog on one flow
// of 999 commands (kinds 1..39 in turn), 99 conditions and 99 key
// conditions, and a second one like it. One command is handled as the user's click on "テストプレイ
// 専用" is, then the page is drawn at once: the four lists rebuilt, the
// working copy stored back and every control repainted. Prints the
// milliseconds of one command (best and median of the runs); two frames
// are 33.4 ms, the goal. The same for selecting the other flow, which
// builds every row of the four lists anew.
//
//   wine bench_flow_page.exe <project folder> [runs, default 30]
// The project folder is a laid-out project, e.g. build/win64/bin/sample.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/report.h"
#include "data_model/serial.h"
#include "editor/data_editors/flow_page_win.h"
#include "editor/shell/project_load_win.h"
#include "editor/shell/stage_edit.h"
#include "resources/editor_ids.h"
#include "tools/bench_project_win.h"
#include "tools/bench_util.h"

namespace {

const UINT kRunMsg = WM_APP + 1;
const WORD kIdTestOnly = 1416;
const WORD kIdFlowList = 1082;
const WORD kIdCmdList = 1095;

class BenchPage : public cFlowDataPage {
 public:
  explicit BenchPage(int nRuns)
      : cFlowDataPage(IDD_CHARA_PAGE4, nullptr, kWndDialog, 0, nullptr), m_nRuns(nRuns) {}
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    const LRESULT r = cFlowDataPage::OnInitDialog(wParam, lParam);
    PostMessageA(m_hWnd, kRunMsg, 0, 0);
    return r;
  }
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg != kRunMsg) return cFlowDataPage::WndProc(hWnd, uMsg, wParam, lParam);
    HWND hCheck = GetDlgItem(hWnd, kIdTestOnly);
    for (int i = 0; i < m_nRuns; ++i) {
      const bench::Clock::time_point t = bench::Clock::now();
      SendMessageA(hCheck, BM_SETCHECK, (i & 1) ? BST_UNCHECKED : BST_CHECKED, 0);
      SendMessageA(hWnd, WM_COMMAND, MAKEWPARAM(kIdTestOnly, BN_CLICKED), reinterpret_cast<LPARAM>(hCheck));
      RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      m_vMs.push_back(bench::Seconds(t) * 1000.0);
    }
    // Another flow selected: every row of the four lists built anew.
    HWND hFlows = GetDlgItem(hWnd, kIdFlowList);
    for (int i = 0; i < m_nRuns; ++i) {
      const bench::Clock::time_point t = bench::Clock::now();
      SendMessageA(hFlows, LB_SETSEL, FALSE, -1);
      SendMessageA(hFlows, LB_SETSEL, TRUE, (i + 1) & 1);
      SendMessageA(hFlows, LB_SETCARETINDEX, static_cast<WPARAM>((i + 1) & 1), FALSE);
      SendMessageA(hWnd, WM_COMMAND, MAKEWPARAM(kIdFlowList, LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(hFlows));
      RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      m_vRebuildMs.push_back(bench::Seconds(t) * 1000.0);
    }
    // The list box's own share: 1000 plain rows into the command list with
    // its redrawing off, as the rebuild puts them.
    HWND hCmds = GetDlgItem(hWnd, kIdCmdList);
    SendMessageA(hCmds, WM_SETREDRAW, FALSE, 0);
    const bench::Clock::time_point t = bench::Clock::now();
    SendMessageA(hCmds, LB_RESETCONTENT, 0, 0);
    for (int k = 0; k < 1000; ++k)
      SendMessageA(hCmds, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("row"));
    m_dInsertMs = bench::Seconds(t) * 1000.0;
    Cmds().GetItemText();
    Cmds().RefreshRows();
    Close(1);
    return 1;
  }
  std::vector<double> m_vMs;
  std::vector<double> m_vRebuildMs;
  double m_dInsertMs = 0;

 private:
  int m_nRuns;
};

}  // namespace

int main(int argc, char** argv) {
  int nRuns = 0;
  if (!bench::OpenBenchProject(argc, argv, "bench_flow_page", 30, nRuns)) return 1;
  cEdFlow flow;
  for (int i = 0; i < 999; ++i) {
    cEdCmd cmd;
    cmd.m_cKind = static_cast<int8_t>(1 + i % 39);
    cmd.Validate();
    flow.m_vCmd.push_back(cmd);
  }
  flow.m_vCond.resize(99);
  for (cCond& c : flow.m_vCond) c.m_byKind = 1;
  flow.m_vKeyCond.resize(99);
  std::vector<cEdFlow> vFlows(2, flow);
  g_StageEdit.m_pEditFlows = &vFlows;
  BenchPage page(nRuns);
  if (page.DoModal(0) != 1 || page.m_vMs.empty()) {
    std::printf("the page did not run\n");
    return 1;
  }
  std::vector<double> v = page.m_vMs;
  std::sort(v.begin(), v.end());
  std::printf(
      "one command on a flow of 999 commands, page redrawn: best %.2f ms, median %.2f ms (goal <= 33.4)\n",
      v.front(), v[v.size() / 2]);
  v = page.m_vRebuildMs;
  std::sort(v.begin(), v.end());
  std::printf(
      "another flow selected, every row of the four lists built anew and redrawn: best %.2f ms, "
      "median %.2f ms (goal <= 33.4)\n",
      v.front(), v[v.size() / 2]);
  std::printf("  the list box alone takes for 1000 plain rows: %.2f ms\n", page.m_dInsertMs);
  return 0;
}
