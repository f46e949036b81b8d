/*
 * Runs a game window inside the test process, with a fake host in place of the real dialogs, stage
 * and replay files, sound and display. SetUp builds the window and installs the host, then
 * StartLoop puts a small frame loop on the game thread. The test's own thread must keep calling
 * Pump, since the window's messages are handled there. The fakes log what they are asked and
 * answer from fields the test sets; TearDown closes the window and stops the threads before it
 * takes the host away.
 */
#include "tests/game/shell/game_window_fixture_win.h"

#include <filesystem>

#include "base/report.h"
#include "framework/program/system_ini.h"
#include "framework/windows/main_window_win.h"
#include "framework/windows/modal_guard_win.h"
#include "game/shell/game_init.h"
#include "game/shell/game_window_win.h"
#include "tests/support/platform_host.h"

namespace qvtest {

// Shared by the loops of one test and zeroed in SetUp. A loop takes the next number when it ends,
// so the first to end gets nEndOrder 1 and the second 2.
std::atomic<int> g_nLoopsEnded{0};

namespace {

const DWORD kFixtureStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
const char kClass[] = "QvGameWindowTest";
const UINT kCloseFake = WM_APP + 7;

// Closes itself as soon as it runs, with the result the host chose; a file
// dialog hands over the host's path when it closes with 1. Meanwhile it
// looks whether the loop ran any frame while it was up.
class FakeDlg : public cDlg {
 public:
  FakeDlg(cWnd* pOwner, FakeHost& host, std::string* pPath)
      : cDlg(kFakeDlgTemplate, pOwner, kWndDialog, nullptr), m_Host(host), m_pPath(pPath) {}
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDlg::OnInitDialog(wParam, lParam);
    m_nFramesAtStart = m_Host.pLoop != nullptr ? m_Host.pLoop->nFrames.load() : 0;
    // Posted instead of closing here, so that the dialog finishes its start and closes from its
    // own message handling.
    PostMessageA(m_hWnd, kCloseFake, 0, 0);
    return 1;
  }
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
    if (uMsg != kCloseFake) return r;
    // Long enough for a few frames, were the loop not parked.
    Sleep(30);
    // The finished frames since the dialog opened: 12 then and 12 now gives 0, a parked loop,
    // while 15 now would give 3.
    if (m_Host.pLoop != nullptr) m_Host.vFramesInDialog.push_back(m_Host.pLoop->nFrames - m_nFramesAtStart);
    // The path is written before Close, so it is in place once the dialog has ended. Any result
    // but 1 leaves the caller's string as it was.
    if (m_pPath != nullptr && m_Host.nDlgResult == 1) *m_pPath = m_Host.strChosen;
    Close(m_Host.nDlgResult);
    return 1;
  }

 private:
  FakeHost& m_Host;
  std::string* m_pPath;
  int m_nFramesAtStart = 0;
};

// Records the done flag as it stands during the call, so that a test can tell from "done=0" that
// the follow-up ran before the flag was set.
std::string Note(const char* pWhat, const std::string& strPath) {
  return std::string(pWhat) + " " + strPath + " done=" + std::to_string(g_bFileDone.load());
}

}  // namespace

// Each pass starts at the frame boundary, the place where the loop can be held or told to end. A
// queued message uses up the pass without a frame and is dropped undispatched. nFrames goes up
// only after bInFrame is cleared, so it counts finished frames.
unsigned __stdcall TestFrameLoop(void* pArg) {
  TestLoop& loop = *static_cast<TestLoop*>(pArg);
  while (GameFrameBoundary()) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) break;
      continue;
    }
    loop.bInFrame = 1;
    if (loop.onFrame) loop.onFrame(loop);
    GameWait(2);
    loop.bInFrame = 0;
    ++loop.nFrames;
  }
  loop.nEndOrder = ++g_nLoopsEnded;
  return 1;
}

// The thread works on this object through a bare pointer, so it must end before the members go.
// One running thread is enough to stop them all.
TestLoop::~TestLoop() {
  for (int i = 0; i < kGameThreadCount; ++i) {
    if (IsGameThreadRunning(static_cast<eGameThread>(i))) {
      StopAllGameThreads();
      return;
    }
  }
}

int FakeMusic::SetSlot(int nSlot, const char* pPath, uint32_t nVolume) {
  calls.push_back("SetSlot " + std::to_string(nSlot) + " " + pPath + " " + std::to_string(nVolume));
  return 1;
}

int FakeMusic::Play(int nChannel, int nSlot, int bLoop, int bForce) {
  calls.push_back("Play " + std::to_string(nChannel) + " " + std::to_string(nSlot) + " " +
                  std::to_string(bLoop) + " " + std::to_string(bForce));
  return 1;
}

void FakeMusic::Stop() {
  calls.push_back("Stop");
}

int FakeHost::CurrentScene() {
  // The hook runs before nScene is read, so it can still change the answer.
  if (onCurrentScene) onCurrentScene();
  return nScene;
}

bool FakeHost::NewNameEntryDlg(cWnd* pOwner, cDlg*& pDlg) {
  ++nDialogs;
  // A true return with a null dialog plays the dialog that could not be made; the attempt is
  // counted all the same.
  pDlg = bNoMemory ? nullptr : new FakeDlg(pOwner, *this, nullptr);
  return true;
}

bool FakeHost::NewFileDlg(cWnd* pOwner, int nKind, std::string* pPath, cDlg*& pDlg) {
  ++nDialogs;
  // Noted before the dialog can overwrite the path: kind 0 with an empty path gives "0 ".
  strDlgPathIn = std::to_string(nKind) + " " + *pPath;
  pDlg = bNoMemory ? nullptr : new FakeDlg(pOwner, *this, pPath);
  return true;
}

int FakeHost::OpenStage(const std::string& strPath) {
  calls.push_back(Note("OpenStage", strPath));
  if (onOpenStage) onOpenStage();
  return bFollowUpOk ? 1 : 0;
}

bool FakeHost::ReplayLoad(const std::string& strPath) {
  calls.push_back(Note("ReplayLoad", strPath));
  return bFollowUpOk;
}

bool FakeHost::MakeReplayName(std::string& strPath) {
  strPath = strReplayName;
  return !strReplayName.empty();
}

bool FakeHost::ReplaySave(const std::string& strPath, int nWhich) {
  calls.push_back(Note("ReplaySave", strPath) + " which=" + std::to_string(nWhich));
  return bFollowUpOk;
}

void FakeHost::PlaySoundEffect(int n) {
  vPlayed.push_back(n);
}

void FakeHost::RestoreDevice() {
  ++nRestores;
  if (pLoop != nullptr && pLoop->bInFrame) ++nRestoresInFrame;
  // A window belongs to the thread that created it, so a differing id means the restore ran off
  // the main window's thread.
  if (GetWindowThreadProcessId(g_hMainWnd, nullptr) != GetCurrentThreadId()) ++nRestoresOffMain;
}

void GameWindowTest::SetUp() {
  ASSERT_EQ(ReportCreate("report.txt"), 1);
  ErrLogSet(1, "errlog.txt");
  std::filesystem::create_directory("user_data");
  TakeShownBoxes();
  SetBoxAnswer(IDOK);
  // A window class stays registered for the life of the process, while SetUp runs for each test.
  static bool bRegistered = false;
  if (!bRegistered) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = cWnd::StaticWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    RegisterClassA(&wc);
    bRegistered = true;
  }
  g_GameWnd.SetLayout(640, 480, 640, 480, 640, 480, kFixtureStyle, 0, 0, 0, 0, 0);
  // The outer size comes from the layout, so SetLayout has to run first.
  hWnd_ = CreateWindowA(kClass, "", kFixtureStyle, 100, 100, g_GameWnd.m_rcOuter.right,
                        g_GameWnd.m_rcOuter.bottom, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(hWnd_, nullptr);
  g_GameWnd.Init(0, nullptr, nullptr);
  g_GameWnd.Attach(hWnd_);
  hOldMain_ = g_hMainWnd;
  g_hMainWnd = hWnd_;
  ShowWindow(hWnd_, SW_SHOWNORMAL);
  // Tests that run each case on a window of their own call SetUp again:
  // the quit of the window before must not pass for this one's.
  bQuit_ = false;

  // These globals outlive a test, so each one starts again from a running, active game in window
  // mode, not started by the editor.
  g_bQuit = 0;
  g_bActive = 1;
  g_bWindowMode = 1;
  g_bFreeStage = 0;
  g_bFromEditor = 0;
  g_bLoopStarted = 1;
  g_SystemIni.WindowMode = 1;
  g_SystemIni.English = 0;
  g_nLoopsEnded = 0;
  InstallGameModalGuard();
  SetGameWndHost(&host_);
}

void GameWindowTest::TearDown() {
  host_.pLoop = nullptr;  // the test's loop is gone
  if (IsWindow(hWnd_)) {
    PostForcedClose();
    EXPECT_TRUE(PumpUntilQuit());
  }
  // The threads stop while the host and the guard are still installed, as a running loop may still
  // use them.
  StopAllGameThreads();
  SetGameWndHost(nullptr);
  SetModalGuard(nullptr);
  g_hMainWnd = hOldMain_;
  g_bQuit = 0;
  ErrLogSet(0, "");
  SetBoxAnswer(IDOK);
  // This text in the report tells of a thread that had to be terminated, which fails the test.
  EXPECT_EQ(ReportText().find("強制終了"), std::string::npos);
}

void GameWindowTest::StartLoop(TestLoop& loop) {
  // Set before the thread starts, so that the first frame's requests already find the loop.
  host_.pLoop = &loop;
  ASSERT_TRUE(StartGameThread(kThreadGame, TestFrameLoop, &loop));
}

// Handles messages until the condition holds, or returns false after nMs. WM_QUIT does not end the
// wait: it is noted in bQuit_ and pumping goes on.
bool GameWindowTest::Pump(const std::function<bool()>& done, DWORD nMs) {
  const DWORD dwStart = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        bQuit_ = true;
        continue;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      // A steady stream of messages (a frame loop presenting) must not
      // hide the condition.
      if (done()) return true;
    }
    if (done()) return true;
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    if (GetTickCount() - dwStart >= nMs) return false;
    // Conditions of the other threads send no message: look again soon.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
  }
}

std::vector<std::string> GameWindowTest::TakeBoxTexts() {
  std::vector<std::string> v;
  for (const ShownBox& box : TakeShownBoxes()) v.push_back(box.caption + "|" + box.text);
  return v;
}

std::string GameWindowTest::ErrLogText() const {
  return ReadFileBytes("errlog.txt");
}

std::string GameWindowTest::ReportText() const {
  return ReadFileBytes("report.txt");
}

}  // namespace qvtest
