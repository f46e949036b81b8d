// Times the stage editor's open and overwrite save of a full 512 x 512 and a
// full 64 x 64 stage next to a plain load and save of the same stage, and
// compares the open's memory peak with the plain load's (each measured in a
// process of its own, where the peak starts from nothing).
//   bench_stage_files <project folder> [--small]
// (--small: only the 64 x 64 stage, for quick rounds)
// The folder is changed: run it on a copy of a project, e.g.
//   cp -r build/win64/bin/sample /tmp/qv_bench
//   tools/wine_run.sh build/win64/wineprefix build/win64/bin/bench_stage_files.exe 'Z:\tmp\qv_bench'
// The open is timed from the chosen file to the stage editor window made
// anew with its palette windows, less the frame window's deliberate pause
// before it makes the window. Each figure is the best of three; the first
// open of a stage is shown as well, since it lets go of the stage before
// (the 64 x 64 one's, of the full 512 x 512 one). The close is timed from
// the command to its return, the stage let go of. The save reads its new
// file back through the stage reader before it lets the copy of the old one
// go: its ratio is to a plain save and that check read of the same file
// ("check s") together.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/process_memory.h"
#include "base/report.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/serial.h"
#include "data_model/stage_file.h"
#include "editor/data_editors/chara_group_wnd_win.h"
#include "editor/data_editors/plt_wnd_win.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_cmd_ids.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/dlg_win.h"
#include "framework/windows/stage_loader_win.h"
#include "tools/bench_stage_records.h"
#include "tools/bench_util.h"

namespace {

using bench::Clock;
using bench::Mb;
using bench::Seconds;

// The frame window waits this long before it makes the window anew.
const double kRecreatePause = 0.100;
const int kRuns = 3;

struct Case {
  const char* pName;
  const char* pPath;
  int nSize;
};
const Case kCases[] = {{"full 512x512", "data\\lumd\\BenchFull.lumd_896", 512},
                       {"full 64x64", "data\\lumd\\BenchSmall.lumd_896", 64}};

bool WriteStage(const Case& c) {
  std::unique_ptr<cEdStage> p(new cEdStage());
  p->SetSize(c.nSize, c.nSize, 0, 0);
  bench::Place(*p, &cEdStage::BlockAt, bench::Block(), 1);
  bench::Place(*p, &cEdStage::CharaAt, bench::Enemy(), 1);
  bench::Place(*p, &cEdStage::ItemAt, bench::Item(), 1);
  // A player, so that the save asks nothing.
  cEdChara player = bench::Enemy();
  player.m_byControl = 0;
  p->CharaAt(0, 0) = player;
  return p->Save(c.pPath) != 0;
}

bool StartEditor() {
  SetDlgScrollIds(1008, 1009);
  // The palette windows come with the window, as in the editor.
  InstallCharaGroupWnd();
  InstallPltWnds();
  ReportCreate("Report_Bench.txt");
  return RegisterEditorClass(GetModuleHandleA(nullptr)) && EditorInit() && g_pStageEditWnd != nullptr;
}

struct OpenTimes {
  double dFile = -1;    // the file read into the stage and the history sized
  double dWindow = -1;  // the window made anew, without the frame's pause
  double Total() const { return dFile + dWindow; }
};

// The open as the command runs it once the file is chosen, then the window
// made anew.
OpenTimes TimedOpen(const char* pPath) {
  OpenTimes times;
  Clock::time_point t = Clock::now();
  if (!g_pStageEditWnd->OpenStageFile(pPath)) return times;
  g_StageEdit.ResizeHistory(g_Stage.m_nUndoSteps, g_Stage.m_nPitch, g_Stage.m_nHeight);
  times.dFile = Seconds(t);
  t = Clock::now();
  SendMessageA(g_hFrameWnd, WM_USER, 1, 0);
  times.dWindow = Seconds(t) - kRecreatePause;
  // The stage replaced goes on its own thread; the figures after this one
  // must not share the machine with it.
  FinishStageRelease();
  return times;
}

// The close command over the open stage, as the user gives it; the window
// made anew after it is not timed.
double TimedClose() {
  g_StageEdit.g_bStageModified = 0;
  const Clock::time_point t = Clock::now();
  SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, kCmdCloseStage, 0);
  const double d = g_StageEdit.g_bStageOpen ? -1 : Seconds(t);
  SendMessageA(g_hFrameWnd, WM_USER, 1, 0);
  FinishStageRelease();
  return d;
}

// Child: the memory the open or the plain load needs above what the
// process held before it.
int PeakChild(const char* pKind, const char* pPath) {
  if (!StartEditor()) return 2;
  std::unique_ptr<cEdStage> pPlain(new cEdStage());
  const uint64_t nBase = ProcessMemoryNow();
  bool bDone;
  if (std::string(pKind) == "open") {
    bDone = TimedOpen(pPath).dFile >= 0;
  } else {
    bDone = pPlain->Load(pPath) != 0;
  }
  const uint64_t nPeak = ProcessMemoryPeak();
  std::printf("%llu\n", static_cast<unsigned long long>(bDone && nPeak > nBase ? nPeak - nBase : 0));
  EditorTerm();
  return bDone ? 0 : 1;
}

// Runs this program for one peak and reads the bytes it prints.
double PeakOf(const char* pKind, const char* pPath) {
  char szExe[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, szExe, sizeof(szExe));
  std::string strCmd = std::string("\"") + szExe + "\" --peak " + pKind + " " + pPath;
  FILE* f = _popen(strCmd.c_str(), "r");
  if (f == nullptr) return 0;
  unsigned long long n = 0;
  if (std::fscanf(f, "%llu", &n) != 1) n = 0;
  _pclose(f);
  return static_cast<double>(n);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--peak") return PeakChild(argv[2], argv[3]);
  const bool bSmallOnly = argc == 3 && std::string(argv[2]) == "--small";
  if ((argc != 2 && !bSmallOnly) || !SetCurrentDirectoryA(argv[1])) {
    std::fprintf(stderr, "bench_stage_files <copy of a project folder> [--small]\n");
    return 2;
  }
  for (const Case& c : kCases) {
    if (!WriteStage(c)) {
      std::fprintf(stderr, "%s cannot be written\n", c.pPath);
      return 1;
    }
  }
  if (!StartEditor()) {
    std::fprintf(stderr, "the editor did not start\n");
    return 1;
  }
  std::printf("%-13s %9s %9s %9s %9s %6s %9s   %9s %9s %9s %6s   %9s %9s %6s   %9s\n", "stage", "open s",
              "file s", "window s", "load s", "ratio", "1st open", "save s", "plain s", "check s", "ratio",
              "open MB", "load MB", "ratio", "close s");
  int nFailed = 0;
  for (const Case& c : kCases) {
    if (bSmallOnly && c.nSize != 64) continue;
    OpenTimes open;
    double dFirstOpen = -1;
    double dOpen = 1e9, dLoad = 1e9, dSave = 1e9, dPlainSave = 1e9, dCheck = 1e9;
    for (int i = 0; i < kRuns; ++i) {
      std::unique_ptr<cEdStage> pPlain(new cEdStage());
      Clock::time_point t = Clock::now();
      if (!pPlain->Load(c.pPath)) ++nFailed;
      dLoad = std::min(dLoad, Seconds(t));
      t = Clock::now();
      if (!pPlain->Save("data\\lumd\\BenchPlain.lumd_896")) ++nFailed;
      dPlainSave = std::min(dPlainSave, Seconds(t));
      pPlain.reset();
      std::unique_ptr<cEdStage> pCheck(new cEdStage());
      pCheck->m_bReadToCheck = true;
      t = Clock::now();
      if (!ReadStageRecord(*pCheck, "data\\lumd\\BenchPlain.lumd_896")) ++nFailed;
      dCheck = std::min(dCheck, Seconds(t));
      pCheck.reset();

      const OpenTimes times = TimedOpen(c.pPath);
      if (times.dFile < 0) ++nFailed;
      if (i == 0) dFirstOpen = times.Total();
      if (times.Total() < dOpen) {
        dOpen = times.Total();
        open = times;
      }
      g_StageEdit.g_bStageModified = 1;
      t = Clock::now();
      if (!g_pStageEditWnd->SaveStage(true)) ++nFailed;
      dSave = std::min(dSave, Seconds(t));
    }
    double dClose = 1e9;
    for (int i = 0; i < kRuns; ++i) {
      const double d = TimedOpen(c.pPath).dFile >= 0 ? TimedClose() : -1;
      if (d < 0) ++nFailed;
      dClose = std::min(dClose, d);
    }
    const double dOpenMb = PeakOf("open", c.pPath), dLoadMb = PeakOf("load", c.pPath);
    std::printf(
        "%-13s %9.4f %9.4f %9.4f %9.4f %6.2f %9.4f   %9.4f %9.4f %9.4f %6.2f   %9.1f %9.1f %6.2f   %9.4f\n",
        c.pName, dOpen, open.dFile, open.dWindow, dLoad, dOpen / dLoad, dFirstOpen, dSave, dPlainSave, dCheck,
        dSave / (dPlainSave + dCheck), Mb(static_cast<uint64_t>(dOpenMb)), Mb(static_cast<uint64_t>(dLoadMb)),
        dLoadMb > 0 ? dOpenMb / dLoadMb : 0.0, dClose);
  }
  std::printf("goals: time ratios <= 1.30, memory ratio <= 1.20 (open less the frame's %.0f ms pause)\n",
              kRecreatePause * 1000);
  if (nFailed) std::printf("%d steps failed\n", nFailed);
  EditorTerm();
  return nFailed ? 1 : 0;
}
