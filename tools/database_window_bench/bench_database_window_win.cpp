// bench_database_window: the database window opened by the stage editor's
// command on lists at their maxima, as a user reaches it. Prints, best,
// median and worst of the runs, each page's worst set against its goal, as
// a user waits on every opening and switch, not on the best of them:
//   - the command until the first page is drawn (goal: 15 frames, 250 ms);
//   - each page made current and drawn, the first time it is shown and
//     again (goal: 6 frames, 100 ms);
//   - OK's commit (every page's copy back, then the saves) next to the bare
//     saves of the database and the world map (goal: at most 1.2 times).
//
//   bench_database_window <copy of a project folder> [runs, default 5]
// The folder's database files are overwritten: run it on a copy, e.g.
//   cp -r build/win64/bin/sample /tmp/qv_bench
//   tools/wine_run.sh build/win64/wineprefix build/win64/bin/bench_database_window.exe 'Z:\tmp\qv_bench'
#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/effect_kind.h"
#include "data_model/globals.h"
#include "data_model/world_map.h"
#include "editor/data_editors/database_dlg_win.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/dlg_win.h"
#include "framework/windows/wnd_list_win.h"
#include "tools/bench_editor_win.h"

namespace {

using bench::Clock;
using bench::Figures;
using bench::Ms;
using bench::Pump;
using bench::Seconds;

const WPARAM kOpenCommand = 40063;
const char kWorldMapFile[] = "data\\WorldMap.dat";
const int kCommitTurns = 3;

std::string Numbered(const char* pName, size_t n) {
  char sz[32];
  std::snprintf(sz, sizeof sz, "%s%03u", pName, static_cast<unsigned>(n));
  return sz;
}

std::vector<cAnimeFrame> FullPattern(size_t nSeed) {
  std::vector<cAnimeFrame> v(99);
  for (size_t i = 0; i < v.size(); ++i) {
    v[i].m_nCell = static_cast<uint32_t>((nSeed + i) % 20);
    v[i].m_nTime = static_cast<uint32_t>(1 + i % 9);
    v[i].m_bRunCmd = static_cast<uint32_t>(i % 7 == 0);
  }
  return v;
}

template <class T>
void NamedFiles(std::vector<T>& v, size_t n, const char* pName, const char* pPath) {
  v.assign(n, T());
  for (size_t i = 0; i < n; ++i) {
    v[i].m_strName = Numbered(pName, i);
    v[i].m_strPath = pPath;
  }
}

// Every list as many entries as its page shows at most (a list shown from
// entry 1 holds one more); one block per page.
void FillListsAtMaxima() {
  cDatabase& d = g_Database;
  d.m_vAnimeSet.assign(999, cAnimeSet());
  for (size_t i = 0; i < d.m_vAnimeSet.size(); ++i) {
    d.m_vAnimeSet[i].m_strName = Numbered("セット", i);
    for (cAnime& a : d.m_vAnimeSet[i].m_vAnime) a.m_vFrame = FullPattern(i);
  }
  d.m_vAnime.assign(1000, cAnime());
  for (size_t i = 0; i < d.m_vAnime.size(); ++i) {
    d.m_vAnime[i].m_strName = Numbered("アニメ", i);
    d.m_vAnime[i].m_vFrame = FullPattern(i);
  }
  d.m_vSwordType.assign(cDatabase::kMaxSwordType, cSwordType());
  for (size_t i = 0; i < d.m_vSwordType.size(); ++i) {
    d.m_vSwordType[i].m_strName = Numbered("ソード", i);
    d.m_vSwordType[i].m_vPos.assign(99, cSwordPos());
    for (size_t j = 0; j < 99; ++j) d.m_vSwordType[i].m_vPos[j].m_nDir = static_cast<uint32_t>((i + j) % 4);
  }
  d.m_vEffect.assign(1000, cEffect());
  for (size_t i = 0; i < d.m_vEffect.size(); ++i) {
    d.m_vEffect[i].m_strName = Numbered("エフェクト", i);
    d.m_vEffect[i].m_vFrame.assign(99, cEffectFrame());
    for (size_t j = 0; j < 99; ++j) d.m_vEffect[i].m_vFrame[j].m_nCell = static_cast<uint32_t>((i + j) % 640);
  }
  d.m_vCharaEffect.assign(1000, cCharaEffect());
  d.m_vScrEffect.assign(1000, cScrEffect());
  d.m_vCharaEffect[0].m_nKind = d.m_vScrEffect[0].m_nKind = 0;  // "none"
  for (size_t i = 1; i < 1000; ++i) {
    d.m_vCharaEffect[i].m_strName = Numbered("キャラ", i);
    d.m_vCharaEffect[i].m_nKind = static_cast<uint32_t>(1 + i % 16);
    d.m_vScrEffect[i].m_strName = Numbered("画面", i);
    d.m_vScrEffect[i].m_nKind = static_cast<uint32_t>(1 + i % 13);
    for (int p = 0; p < kEffectParamCount; ++p) {
      d.m_vCharaEffect[i].m_nParam[p] = CharaEffectParam(d.m_vCharaEffect[i].m_nKind, p).m_sDefault;
      d.m_vScrEffect[i].m_nParam[p] = ScrEffectParam(d.m_vScrEffect[i].m_nKind, p).m_sDefault;
    }
  }
  NamedFiles(d.m_vBmp_CharaExc, 1000, "専用", "bmp\\chara_sp\\Golem.bmp");
  NamedFiles(d.m_vPicture, 1000, "ピクチャー", "bmp\\picture\\Sign.bmp");
  NamedFiles(d.m_vSound, 10000, "効果音", "wave\\Coin.wav");
  NamedFiles(d.m_vBgm, 1000, "BGM", "bgm\\Title.ogg");
  g_WorldMap.m_vChip.assign(999, cWorldChip());
  for (size_t i = 0; i < g_WorldMap.m_vChip.size(); ++i) {
    g_WorldMap.m_vChip[i].m_strName = Numbered("チップ", i);
    g_WorldMap.m_vChip[i].m_nGraphic = static_cast<uint32_t>(i % 75);
  }
}

struct PageFigures {
  std::string strTab;
  Figures first;  // made and drawn the first time it is shown
  Figures again;  // shown again
};

std::string TabText(HWND hSheet, int nPage) {
  char sz[64] = {};
  TCITEMA item = {};
  item.mask = TCIF_TEXT;
  item.pszText = sz;
  item.cchTextMax = sizeof sz;
  SendMessageA(PropSheet_GetTabControl(hSheet), TCM_GETITEMA, static_cast<WPARAM>(nPage),
               reinterpret_cast<LPARAM>(&item));
  return sz;
}

// Shows nPage and serves its messages: the milliseconds.
double ShowPage(cDatabaseDlg& dlg, int nPage) {
  const Clock::time_point t = Clock::now();
  dlg.SetCurPage(nPage);
  Pump();
  return Ms(t);
}

}  // namespace

int main(int argc, char** argv) {
  int nRuns = 0;
  if (!bench::StartBenchEditor(argc, argv, "bench_database_window", 5, nRuns)) return 1;
  InstallDatabaseDlg();
  FillListsAtMaxima();
  Pump();

  Figures open, commit, bare;
  std::vector<PageFigures> vPages;
  int nFailed = 0;
  for (int nRun = 0; nRun < nRuns; ++nRun) {
    Clock::time_point t = Clock::now();
    SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, kOpenCommand, 0);
    Pump();
    open.Add(Ms(t));
    cDatabaseDlg* pDlg = static_cast<cDatabaseDlg*>(g_pStageEditWnd->m_pDatabaseDlg);
    if (pDlg == nullptr || pDlg->m_hSheetWnd == nullptr) {
      std::printf("the window did not open\n");
      return 1;
    }
    const int nPages = static_cast<int>(pDlg->m_vPage.size());
    vPages.resize(static_cast<size_t>(nPages));
    // Every page in tab order, then round again; the first page last of
    // each round, so that it too is timed as a switch.
    for (int nRound = 0; nRound < 2; ++nRound) {
      for (int i = 1; i <= nPages; ++i) {
        const int nPage = i % nPages;
        PageFigures& f = vPages[static_cast<size_t>(nPage)];
        const double d = ShowPage(*pDlg, nPage);
        (nRound == 0 && nPage != 0 ? f.first : f.again).Add(d);
        if (f.strTab.empty()) f.strTab = TabText(pDlg->m_hSheetWnd, nPage);
      }
    }
    // Taken in turns, so that both see the same disk and machine.
    for (int nTurn = 0; nTurn < kCommitTurns; ++nTurn) {
      t = Clock::now();
      if (!pDlg->ApplyAll()) ++nFailed;
      commit.Add(Ms(t));
      t = Clock::now();
      if (!g_Database.Save(0)) ++nFailed;
      if (!g_WorldMap.Save(kWorldMapFile)) ++nFailed;
      bare.Add(Ms(t));
    }
    PropSheet_PressButton(pDlg->m_hSheetWnd, PSBTN_CANCEL);
    for (int n = 0; n < 100 && g_pStageEditWnd->m_pDatabaseDlg != nullptr; ++n) {
      Pump();
      Sleep(1);
    }
    if (g_pStageEditWnd->m_pDatabaseDlg != nullptr) {
      std::printf("the window did not close\n");
      return 1;
    }
  }

  std::printf("database window, lists at their maxima, %d runs (best / median / worst ms)\n", nRuns);
  // The worst of a row against its goal.
  auto row = [](const std::string& strWhat, const Figures& f, double dGoal) {
    std::printf("  %-37s %8.1f %8.1f %8.1f   goal <= %g, worst %s\n", strWhat.c_str(), f.Best(), f.Median(),
                f.Worst(), dGoal, f.Worst() <= dGoal ? "within" : "OVER");
  };
  row("command to first page drawn", open, 250);
  Figures every;  // every page switch of every run
  for (size_t i = 0; i < vPages.size(); ++i) {
    const PageFigures& f = vPages[i];
    const std::string strNo = (i < 9 ? " " : "") + std::to_string(i + 1) + " ";
    if (!f.first.vMs.empty()) row(strNo + f.strTab + ", first shown", f.first, 100);
    row(strNo + f.strTab + ", shown again", f.again, 100);
    for (const std::vector<double>* p : {&f.first.vMs, &f.again.vMs})
      for (double d : *p) every.Add(d);
  }
  row("every page switch", every, 100);
  std::printf("  %-37s %8.1f %8.1f\n", "OK's commit and saves", commit.Best(), commit.Median());
  std::printf("  %-37s %8.1f %8.1f\n", "bare database and world map saves", bare.Best(), bare.Median());
  std::printf("  commit / bare saves: best %.2f, median %.2f   goal <= 1.20\n",
              bare.Best() > 0 ? commit.Best() / bare.Best() : 0.0,
              bare.Median() > 0 ? commit.Median() / bare.Median() : 0.0);
  if (nFailed) std::printf("%d saves failed\n", nFailed);
  EditorTerm();
  return nFailed ? 1 : 0;
}
