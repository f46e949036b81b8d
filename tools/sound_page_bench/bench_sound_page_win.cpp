// bench_sound_page: the database window's sound effect page on a list of
// 9999 sound effects, opened by the stage editor's command as a user
// reaches it. One "クリア" on a row is handled and what it changed painted
// at once, as the screen shows it: the row reset, its row rewritten and the
// page's changed parts repainted. Prints the milliseconds (best and median
// of the runs); two frames are 33.4 ms, the goal. The same for selecting
// another row, which loads the entry and shows it. For scale, the whole
// page repainted with nothing changed.
//
//   bench_sound_page <copy of a project folder> [runs, default 30]
// Nothing is saved; a copy keeps the report file out of the project, e.g.
//   cp -r build/win64/bin/sample /tmp/qv_bench
//   tools/wine_run.sh build/win64/wineprefix build/win64/bin/bench_sound_page.exe 'Z:\tmp\qv_bench'
#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <string>

#include "data_model/database.h"
#include "data_model/globals.h"
#include "editor/data_editors/database_dlg_win.h"
#include "editor/data_editors/media_pages_win.h"
#include "tools/bench_editor_win.h"

namespace {

using bench::Clock;
using bench::Figures;
using bench::Ms;
using bench::Pump;

const WPARAM kOpenCommand = 40063;
const size_t kSounds = 9999;

// A row made the only selected one, as a click makes it.
void SelectRow(HWND hPage, HWND hList, int nRow) {
  SendMessageA(hList, LB_SETSEL, FALSE, -1);
  SendMessageA(hList, LB_SETSEL, TRUE, nRow);
  SendMessageA(hList, LB_SETCARETINDEX, static_cast<WPARAM>(nRow), FALSE);
  SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(kIdSoundList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
}

// What the command left invalid painted now (no waiting for the loop).
void Paint(HWND hPage) {
  RedrawWindow(hPage, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
}

void RepaintAll(HWND hPage) {
  RedrawWindow(hPage, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
}

}  // namespace

int main(int argc, char** argv) {
  int nRuns = 0;
  if (!bench::StartBenchEditor(argc, argv, "bench_sound_page", 30, nRuns)) return 1;
  InstallDatabaseDlg();
  std::vector<cSound>& vSound = g_Database.m_vSound;
  vSound.assign(kSounds + 1, cSound());
  for (size_t i = 0; i < vSound.size(); ++i) {
    vSound[i].m_strName = "効果音" + std::to_string(i);
    vSound[i].m_strPath = "wave\\Coin.wav";
  }
  Pump();
  const Clock::time_point tOpen = Clock::now();
  SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, kOpenCommand, 0);
  Pump();
  const double dOpenMs = Ms(tOpen);
  cDatabaseDlg* pDlg = static_cast<cDatabaseDlg*>(g_pStageEditWnd->m_pDatabaseDlg);
  if (pDlg == nullptr || pDlg->m_hSheetWnd == nullptr) {
    std::printf("the window did not open\n");
    return 1;
  }
  int nTab = -1;
  for (size_t i = 0; i < pDlg->m_vPage.size(); ++i) {
    if (pDlg->m_vPage[i]->m_wTemplateId == kIddSoundPage) nTab = static_cast<int>(i);
  }
  const Clock::time_point tShow = Clock::now();
  pDlg->SetCurPage(nTab);
  Pump();
  const double dShowMs = Ms(tShow);
  HWND hPage = nTab >= 0 ? pDlg->m_vPage[static_cast<size_t>(nTab)]->m_hWnd : nullptr;
  HWND hList = hPage != nullptr ? GetDlgItem(hPage, kIdSoundList) : nullptr;
  if (hList == nullptr) {
    std::printf("the sound effect page did not open\n");
    return 1;
  }
  Figures clear, select, repaint;
  for (int i = 0; i < nRuns; ++i) {
    const int nRow = 1 + (i * 331) % static_cast<int>(kSounds - 1);
    Clock::time_point t = Clock::now();
    SelectRow(hPage, hList, nRow);
    Paint(hPage);
    select.Add(Ms(t));
    t = Clock::now();
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(kIdDbClear, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hPage, kIdDbClear)));
    Paint(hPage);
    clear.Add(Ms(t));
    t = Clock::now();
    RepaintAll(hPage);
    repaint.Add(Ms(t));
  }
  const int nRows = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
  PropSheet_PressButton(pDlg->m_hSheetWnd, PSBTN_CANCEL);
  Pump();

  std::printf("sound effect page, %u sound effects (%d rows), %d runs (best / median ms)\n",
              static_cast<unsigned>(kSounds), nRows, nRuns);
  std::printf("  %-40s %8.1f\n", "window opened by the command", dOpenMs);
  std::printf("  %-40s %8.1f\n", "page shown the first time", dShowMs);
  std::printf("  %-40s %8.1f %8.1f   goal <= 33.4\n", "clear handled, changes painted",
              clear.Best(), clear.Median());
  std::printf("  %-40s %8.1f %8.1f   goal <= 33.4\n", "another row selected and shown", select.Best(),
              select.Median());
  std::printf("  %-40s %8.1f %8.1f\n", "whole page repainted, nothing changed", repaint.Best(),
              repaint.Median());
  EditorTerm();
  return 0;
}
