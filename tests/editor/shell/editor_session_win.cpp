/*
 * Runs the editor inside a test, on a temporary copy of the sample project. Building a session
 * resets the editor's shared globals, Start() brings the editor up, the pump calls serve its
 * messages, and End() takes it down once, at the latest in the destructor. Idle steps run one at a
 * time under a clock whose wait returns at once. Because the state is global, sessions must follow
 * one another and not overlap.
 */
#include "tests/editor/shell/editor_session_win.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/stage_edit.h"
#include "framework/windows/dlg_win.h"
#include "framework/windows/main_window_win.h"
#include "framework/windows/prop_sheet_win.h"
#include "framework/windows/wnd_list_win.h"
#include "tests/support/platform_host.h"

namespace fs = std::filesystem;

namespace qvtest {

namespace {

const char kReport[] = "Report_Editor.txt";

}  // namespace

EditorSession::EditorSession() : m_hTestMain(g_hMainWnd) {
  std::error_code ec;
  fs::copy(QV_SAMPLE_PROJECT, m_Dir.path(), fs::copy_options::recursive, ec);
  // A project whose editor never ran: no settings, so no stage reopens.
  fs::remove(m_Dir.path() / "e_data" / "EditConfig.dat", ec);
  ReportCreate((m_Dir.path() / kReport).string().c_str());
  ErrLogSet(0, "EC_Editor.txt");
  // What the program holds when it starts.
  static bool s_bRegistered = false;
  // The window class lasts for the whole process, so later sessions skip this; after a failed
  // registration the next session tries again.
  if (!s_bRegistered) {
    SetDlgScrollIds(1008, 1009);
    s_bRegistered = RegisterEditorClass(GetModuleHandleA(nullptr));
  }
  EditConfig.Init();
  g_StageEdit.Init();
  g_Stage.Init();
  g_dSheetRateX = g_dSheetRateY = 1.0;
  g_bAppActive = g_bInitDone = g_bFocusRequest = false;
  g_nCurEditor = 0;
}

// The editor must be taken down before the test's main window and fresh data are put back.
EditorSession::~EditorSession() {
  End();
  g_hMainWnd = m_hTestMain;
  g_Stage.Init();
  g_StageEdit.Init();
}

bool EditorSession::Start() {
  return EditorInit();
}

// The settings file has to be written before Start(), so that the stage is already named in it
// when the editor comes up.
bool EditorSession::StartOn(const std::string& strStage) {
  WriteLastStage(strStage);
  const bool bStarted = Start();
  Pump();
  TakeShownBoxes();
  return bStarted;
}

int EditorSession::EndUnsaved() {
  SetBoxAnswers({});
  SetBoxAnswer(IDNO);
  const int n = End();
  SetBoxAnswer(IDOK);
  TakeShownBoxes();
  return n;
}

// Serves the queue at least once, even for 0 ms. The unsigned difference stays right when the tick
// count wraps: from 0xFFFFFFF0 to 0x10 gives 32.
void EditorSession::Pump(DWORD nMs) {
  const DWORD dwStart = GetTickCount();
  do {
    int nQuit = 0;
    while (ServeEditorMessages(&nQuit)) continue;
    if (GetTickCount() - dwStart >= nMs) break;
    Sleep(5);
  } while (true);
}

bool EditorSession::PumpUntil(const std::function<bool()>& done, DWORD nMs) {
  const DWORD dwStart = GetTickCount();
  for (;;) {
    int nQuit = 0;
    while (ServeEditorMessages(&nQuit)) continue;
    if (done()) return true;
    if (GetTickCount() - dwStart >= nMs) return false;
    Sleep(5);
  }
}

int EditorSession::End() {
  if (m_bEnded) return 0;
  // Set before the window goes, so a later End(), such as the destructor's, returns 0 and does
  // nothing.
  m_bEnded = true;
  if (g_hFrameWnd != nullptr && IsWindow(g_hFrameWnd)) DestroyWindow(g_hFrameWnd);
  int nQuit = -1;
  int nCame = 0;
  while (ServeEditorMessages(&nCame)) nQuit = nCame;
  EditorTerm();
  return nQuit;
}

std::string EditorSession::Report() const {
  return ReadFileBytes(m_Dir.path() / kReport);
}

// Returns at once: the test decides when a step runs.
class IdleSteps::Clock : public iIdleClock {
 public:
  Clock() : m_pOld(SetIdleClock(this)) {}
  ~Clock() override { SetIdleClock(m_pOld); }
  void WaitMessage() override {}

 private:
  iIdleClock* m_pOld;
};

IdleSteps::IdleSteps() : m_pClock(new Clock) {}

IdleSteps::~IdleSteps() {
  delete m_pClock;
}

void IdleSteps::Step() {
  int nQuit = 0;
  while (ServeEditorMessages(&nQuit)) continue;
  EditorIdle();
}

bool IdleSteps::Until(const std::function<bool()>& done, DWORD nMs) {
  const DWORD dwStart = GetTickCount();
  for (;;) {
    Step();
    if (done()) return true;
    const DWORD dwSpent = GetTickCount() - dwStart;
    if (dwSpent >= nMs) return false;
    // Sleeps until input arrives, for 20 ms at most and not past the limit: with 45 of 50 ms spent
    // it waits 5 at most.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min<DWORD>(nMs - dwSpent, 20), QS_ALLINPUT);
  }
}

void WriteLastStage(const std::string& strPath) {
  cEditConfig config;
  config.m_strLastStage = strPath;
  CreateDirectoryA("e_data", nullptr);
  ASSERT_TRUE(config.Save(g_DataPath[kPathEditConfig]));
}

// With a client height of 600, bars of 28 and 20 and a scroll bar of 17, the view is 535 high; a
// missing bar counts as 0.
SIZE StageViewSize(HWND hWnd) {
  RECT rc = {};
  GetClientRect(hWnd, &rc);
  // Less the tool bar (124) and the status bar (1) where they are.
  int nBars = 0;
  for (int nId : {124, 1}) {
    RECT rcBar = {};
    if (HWND hBar = GetDlgItem(hWnd, nId); hBar != nullptr && GetWindowRect(hBar, &rcBar))
      nBars += rcBar.bottom - rcBar.top;
  }
  return SIZE{rc.right - GetSystemMetrics(SM_CXVSCROLL), rc.bottom - GetSystemMetrics(SM_CYHSCROLL) - nBars};
}

}  // namespace qvtest
