// The main window in the test process: closing with one question and no
// terminated thread, the window placement, the window-size menu, and the
// game threads' start.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "base/report.h"
#include "framework/program/system_ini.h"
#include "framework/windows/main_window_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/shell/game_init.h"
#include "game/shell/game_window_win.h"
#include "game/shell/window_data.h"
#include "tests/game/graphics/display_fixture_win.h"
#include "tests/game/shell/game_process_win.h"
#include "tests/game/shell/game_window_fixture_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

// TakeBoxTexts results are compared whole with this text, so a second question or a changed
// wording fails the test.
const char kQuestion[] = "終了確認|終了しますか？\n";

// The bytes of a Window.dat of eight 32-bit integers, with the placement at indexes 2 to 6.
// WindowDat(30, 40, 800, 600, 1) puts 30 at byte 8 and the maximised flag at byte 24. The tests
// use it both as input and as the expected file.
std::string WindowDat(int32_t x, int32_t y, int32_t w, int32_t h, int32_t bZoomed) {
  std::string s(32, '\0');
  const int32_t v[8] = {896, 5, x, y, w, h, bZoomed, 0};
  std::memcpy(&s[0], v, sizeof(v));
  return s;
}

// The lines of the error log in the order they came, as one text.
bool InOrder(const std::string& text, std::initializer_list<const char*> lines) {
  size_t at = 0;
  for (const char* pLine : lines) {
    // The search goes on from the last hit, so a line that occurs only before it is not found.
    // Other lines may stand between the wanted ones.
    at = text.find(pLine, at);
    if (at == std::string::npos) return false;
  }
  return true;
}

// Ends only on the quit request, which it looks for between waits of 50 ms. It has no TestLoop of
// its own, so it counts itself in g_nLoopsEnded, and a loop that ends after it gets order 2 or
// later.
unsigned __stdcall FakeLoader(void*) {
  while (!GameQuitRequested()) GameWait(50);
  ++g_nLoopsEnded;
  return 0;
}

using GameWindow = GameWindowTest;

// The game loop stands inside RunNestedLoop while the ranking loop draws, so the close has three
// threads to end: the loader, the nested loop and the game loop that waits for it. The first
// Escape is answered with No and must leave all of them running; the second is answered with Yes.
TEST_F(GameWindow, EscAsksOnceNoKeepsRunningYesSavesAndStopsEveryThread) {
  // Starts at -2, so the 0 expected at the end can only have come from RunNestedLoop.
  std::atomic<int> nRanking{-2};
  TestLoop loop, ranking;
  loop.onFrame = [&](TestLoop& self) {
    if (self.nFrames == 1) nRanking = RunNestedLoop(kThreadRanking, TestFrameLoop, &ranking);
  };
  StartLoop(loop);
  host_.pLoop = &ranking;
  ASSERT_TRUE(StartGameThread(kThreadLoad, FakeLoader, nullptr));
  ASSERT_TRUE(Pump([&] { return ranking.nFrames > 2; }));

  SetBoxAnswer(IDNO);
  PostMessageA(hWnd_, WM_KEYDOWN, VK_ESCAPE, 0);
  // Taking the texts also clears them, so the comparison after the second Escape sees that
  // question alone.
  ASSERT_TRUE(Pump([&] { return !TakeBoxTexts().empty(); }));
  // A count taken after the answer: frames beyond it show that the nested loop still runs after
  // the No.
  const int nFrames = ranking.nFrames;
  ASSERT_TRUE(Pump([&] { return ranking.nFrames > nFrames + 2; }));
  EXPECT_TRUE(IsWindow(hWnd_));
  EXPECT_FALSE(std::filesystem::exists("user_data/Window.dat"));

  // The rectangle has to be read now, because the window is gone once PumpUntilQuit returns.
  RECT rc;
  GetWindowRect(hWnd_, &rc);
  SetBoxAnswer(IDYES);
  PostMessageA(hWnd_, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(PumpUntilQuit());
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(ReadFileBytes("user_data/Window.dat"), WindowDat(rc.left, rc.top, 640, 480, 0));
  // The loader first, the ranking board, then the game loop; none killed.
  EXPECT_EQ(g_nLoopsEnded, 3);
  EXPECT_EQ(ranking.nEndOrder, 2);
  EXPECT_EQ(loop.nEndOrder, 3);
  EXPECT_EQ(nRanking, 0);  // the close ended it
  for (int k = 0; k < kGameThreadCount; ++k) EXPECT_TRUE(GameThread(static_cast<eGameThread>(k)).IsEmpty());
  EXPECT_TRUE(InOrder(ErrLogText(), {"WM_CLOSE 成功！", "thPause.Exit()", "thGame.Exit()", "WM_DESTROY"}));
}

// Guards against a deadlock: the close waits on the main thread for the loop to end, while the
// loop waits in SendMessageA for the main thread to serve its request. Both must finish, and the
// sound must still be played.
TEST_F(GameWindow, ACloseCompletesTheRequestTheLoopIsSending) {
  std::atomic<int> bGo{0}, bSending{0};
  TestLoop loop;
  loop.onFrame = [&](TestLoop&) {
    // Nothing is sent before the close has begun, and bSending keeps later frames from sending
    // again, so vPlayed holds exactly one 5.
    if (!bGo || bSending) return;
    bSending = 1;
    SendGameRequest(UM_PLAYSE, 5);
  };
  StartLoop(loop);
  // The close begins while the loop sits in SendMessageA: the main thread
  // serves it while it waits for the loop to end.
  host_.nScene = 0;
  // Runs on the main thread in the middle of the close and holds it there until the loop's request
  // is pending. Without this the loop could be told to quit before it had sent anything, and the
  // test would prove nothing.
  host_.onCurrentScene = [&] {
    bGo = 1;
    // Until the loop's request waits in this thread's queue.
    const DWORD dwStart = GetTickCount();
    // The high word of GetQueueStatus tells what is in the queue now. Sleep serves no messages, so
    // the request stays pending until the close itself waits. The time limit keeps a request that
    // never comes from hanging the test.
    while ((!bSending || (HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) == 0) &&
           GetTickCount() - dwStart < kHangMs)
      Sleep(1);
  };
  PostMessageA(hWnd_, WM_CLOSE, 0, 0);
  ASSERT_TRUE(PumpUntilQuit());
  EXPECT_EQ(host_.vPlayed, std::vector<int>{5});
  EXPECT_EQ(loop.nEndOrder, 1);
  EXPECT_TRUE(TakeBoxTexts().empty());
}

// One Escape takes two closes here. The first asks and ends only the pause loop; RunNestedLoop
// then returns 0 on the game thread, which posts a forced close, and that one ends the game
// without a second question.
TEST_F(GameWindow, AClosesDuringANestedLoopEndsItThenTheRepeatedCloseEndsTheGame) {
  std::atomic<int> nPause{-2};
  TestLoop loop, pause;
  loop.onFrame = [&](TestLoop& self) {
    if (self.nFrames != 1) return;
    nPause = RunNestedLoop(kThreadPause, TestFrameLoop, &pause);
    // The stage repeats the close once its nested loop has gone.
    if (nPause == 0) PostForcedClose();
  };
  StartLoop(loop);
  host_.pLoop = &pause;
  ASSERT_TRUE(Pump([&] { return pause.nFrames > 2; }));
  SetBoxAnswer(IDYES);
  PostMessageA(hWnd_, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(PumpUntilQuit());
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(nPause, 0);
  EXPECT_EQ(pause.nEndOrder, 1);
  EXPECT_EQ(loop.nEndOrder, 2);
  EXPECT_TRUE(InOrder(ErrLogText(), {"WM_CLOSE thPause.m_hThread", "WM_CLOSE 成功！", "WM_DESTROY"}));
}

// Each case gives one reason to close without asking. The state is changed after the loop has
// started and before WM_CLOSE is posted.
TEST_F(GameWindow, ClosesThatNeverAsk) {
  struct Case {
    const char* pName;
    std::function<void(GameWindowTest&, FakeHost&)> setUp;
    WPARAM wParam;
  };
  const Case kCases[] = {
      {"forced", [](GameWindowTest&, FakeHost&) {}, kForcedClose},
      {"title menu", [](GameWindowTest&, FakeHost& host) { host.nScene = 0; }, 0},
      {"single stage", [](GameWindowTest&, FakeHost&) { g_bFreeStage = 1; }, 0},
      {"full screen", [](GameWindowTest&, FakeHost&) { g_bWindowMode = 0; }, 0},
      {"a close under way", [](GameWindowTest&, FakeHost&) { g_bQuit = 1; }, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.pName);
    TestLoop loop;
    StartLoop(loop);
    c.setUp(*this, host_);
    // Should a question come up after all, the No would keep the window open, and PumpUntilQuit
    // would fail as well as the check of the box texts.
    SetBoxAnswer(IDNO);
    PostMessageA(hWnd_, WM_CLOSE, c.wParam, 0);
    EXPECT_TRUE(PumpUntilQuit());
    EXPECT_TRUE(TakeBoxTexts().empty());
    EXPECT_TRUE(thGame.IsEmpty());
    // The next case on a window of its own.
    TearDown();
    // Done after the last case too, so that gtest's own TearDown finds a fixture that is set up.
    SetUp();
  }
}

TEST_F(GameWindow, ATestPlayTellsTheEditorItEndedNormally) {
  g_bFromEditor = 1;
  FakeEditor editor;
  TestLoop loop;
  StartLoop(loop);
  PostMessageA(hWnd_, WM_KEYDOWN, VK_ESCAPE, 0);  // a test play never asks
  ASSERT_TRUE(PumpUntilQuit());
  std::vector<FakeEditor::Received> v = editor.Take();
  ASSERT_EQ(v.size(), 1u);
  // dwData 0 marks the end message, where the start message has 1; the value 1 is what
  // SendEditorEnded(1) sends.
  EXPECT_EQ(v[0].dwData, 0u);
  EXPECT_EQ(v[0].nValue, 1);
  EXPECT_EQ(v[0].hGame, hWnd_);
  EXPECT_TRUE(TakeBoxTexts().empty());
}

TEST_F(GameWindow, NoPlacementIsKeptMinimisedInFullScreenOrBeforeTheLoop) {
  // A placement unlike that of the test window, so a save that should not happen shows up as
  // changed bytes.
  const std::string kKept = WindowDat(1, 2, 3, 4, 0);
  struct Case {
    const char* pName;
    std::function<void(HWND)> setUp;
  };
  const Case kCases[] = {
      {"minimised", [](HWND hWnd) { ShowWindow(hWnd, SW_MINIMIZE); }},
      {"WindowMode 0", [](HWND) { g_SystemIni.WindowMode = 0; }},
      {"before the loop", [](HWND) { g_bLoopStarted = 0; }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.pName);
    // Written anew for every case, so that no case depends on what the one before left in the
    // file.
    WriteFileBytes("user_data/Window.dat", kKept);
    TestLoop loop;
    StartLoop(loop);
    c.setUp(hWnd_);
    PostForcedClose();
    EXPECT_TRUE(PumpUntilQuit());
    EXPECT_EQ(ReadFileBytes("user_data/Window.dat"), kKept);
    TearDown();
    SetUp();
  }
  // Maximised, the corner and the client area of the maximised window.
  ShowWindow(hWnd_, SW_MAXIMIZE);
  RECT rc;
  GetWindowRect(hWnd_, &rc);
  PostForcedClose();
  EXPECT_TRUE(PumpUntilQuit());
  const std::string saved = ReadFileBytes("user_data/Window.dat");
  ASSERT_EQ(saved.size(), 32u);
  // The same order as in WindowDat: 2 and 3 are the corner, 6 is the maximised flag.
  int32_t v[8];
  std::memcpy(v, saved.data(), 32);
  EXPECT_EQ(v[2], rc.left);
  EXPECT_EQ(v[3], rc.top);
  EXPECT_EQ(v[6], 1);
}

TEST_F(GameWindow, StartUpPutsTheWindowWhereItWas) {
  const RECT rcWork = [] {
    RECT rc;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0);
    return rc;
  }();
  // Taken from the machine's own work area, so that nWorkW + 1 is one pixel too wide on whatever
  // screen runs the test.
  const int32_t nWorkW = rcWork.right - rcWork.left;
  struct Case {
    const char* pName;
    int nDirect3D, nWindowMode;
    std::string bytes;
    int32_t nX, nY, nClientW, nClientH;
    int nCmdShow;
  };
  // The corner comes back in both window modes, but the size only with Direct3D 1 and WindowMode
  // 2. A size that is refused falls back to 640x480 while the corner is still used: a height of 63
  // gives 30, 40, 640, 480.
  const Case kCases[] = {
      {"moved", 1, 1, WindowDat(30, 40, 800, 600, 0), 30, 40, 640, 480, SW_SHOWNORMAL},
      {"resized", 1, 2, WindowDat(30, 40, 800, 600, 1), 30, 40, 800, 600, SW_SHOWMAXIMIZED},
      {"too wide for the work area", 1, 2, WindowDat(30, 40, nWorkW + 1, 600, 0), 30, 40, 640, 480,
       SW_SHOWNORMAL},
      {"no size of 0", 1, 2, WindowDat(30, 40, 0, 600, 0), 30, 40, 640, 480, SW_SHOWNORMAL},
      {"no side under 64", 1, 2, WindowDat(30, 40, 800, 63, 0), 30, 40, 640, 480, SW_SHOWNORMAL},
      {"no width of 100 000", 1, 2, WindowDat(30, 40, 100000, 600, 0), 30, 40, 640, 480, SW_SHOWNORMAL},
      {"maximised 7 reads as 1", 1, 1, WindowDat(30, 40, 800, 600, 7), 30, 40, 640, 480, SW_SHOWMAXIMIZED},
      {"DirectDraw keeps the size", 0, 2, WindowDat(30, 40, 800, 600, 0), 30, 40, 640, 480, SW_SHOWNORMAL},
      {"full screen reads nothing", 1, 0, WindowDat(30, 40, 800, 600, 1), 100, 100, 640, 480, SW_SHOWNORMAL},
      {"no file", 1, 1, std::string(), 100, 100, 640, 480, SW_SHOWNORMAL},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.pName);
    // Every case starts from the same place, so the rows that expect 100, 100 show that nothing
    // was moved rather than what an earlier row left behind.
    g_GameWnd.SetViewRect(100, 100, 640, 480);
    std::filesystem::remove("user_data/Window.dat");
    // An empty string stands for no file at all, not for a file of no bytes.
    if (!c.bytes.empty()) WriteFileBytes("user_data/Window.dat", c.bytes);
    g_SystemIni.Direct3D = c.nDirect3D;
    g_SystemIni.WindowMode = c.nWindowMode;
    cStartArgs args;
    args.nCmdShow = SW_SHOWNORMAL;
    ASSERT_TRUE(RestoreWindowPlacement(args));
    RECT rc, rcClient;
    GetWindowRect(hWnd_, &rc);
    GetClientRect(hWnd_, &rcClient);
    EXPECT_EQ(rc.left, c.nX);
    EXPECT_EQ(rc.top, c.nY);
    EXPECT_EQ(rcClient.right, c.nClientW);
    EXPECT_EQ(rcClient.bottom, c.nClientH);
    EXPECT_EQ(args.nCmdShow, c.nCmdShow);
  }
}

TEST_F(GameWindow, TheSizeMenuOfADirect3DWindow) {
  HDC hDC = GetDC(nullptr);
  const int nBpp = GetDeviceCaps(hDC, BITSPIXEL);
  ReleaseDC(nullptr, hDC);
  if (!DDInit(1, hWnd_, 640, 480, nBpp, 0, 1, 1, 60, 0, g_OffScreen, g_OffScreenInfo, kOffScreenCount, 0))
    QV_DISPLAY_MISSING("Direct3D window");
  // WM_NULL asks for nothing itself; it only lets the window procedure run once now that the
  // display exists.
  SendMessageA(hWnd_, WM_NULL, 0, 0);
  HMENU hMenu = GetSystemMenu(hWnd_, FALSE);
  RECT rcWork;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
  std::vector<std::string> items;
  // A separator has no text, so the list ends with an empty string and leaves out the system's own
  // items below it.
  for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
    char szText[64] = {};
    GetMenuStringA(hMenu, static_cast<UINT>(i), szText, sizeof(szText), MF_BYPOSITION);
    items.push_back(szText);
    if (szText[0] == '\0') break;  // the separator under the sizes
  }
  std::vector<std::string> want = {"100% (640*480)"};
  // A work area of 1920x1040 offers both sizes; one of 1366x728 offers 100% only, as 728 is less
  // than 960.
  if (rcWork.right >= 1280 && rcWork.bottom >= 960) want.push_back("200% (1280*960)");
  want.push_back("");
  EXPECT_EQ(items, want);
  // Added once only.
  SendMessageA(hWnd_, WM_NULL, 0, 0);
  char szFirst[64] = {};
  // The index just below the separator: 3 when both sizes are offered, 2 otherwise. A second set
  // of sizes would begin there.
  GetMenuStringA(hMenu, static_cast<UINT>(want.size()), szFirst, sizeof(szFirst), MF_BYPOSITION);
  EXPECT_STRNE(szFirst, "100% (640*480)");

  // 200% keeps the top edge and is pulled inside the work area.
  if (want.size() == 3) {
    // The menu's commands are the scale factors: 2 selects 1280x960 and 1, further down, goes back
    // to 640x480.
    SendMessageA(hWnd_, WM_SYSCOMMAND, 2, 0);
    RECT rc, rcClient;
    GetWindowRect(hWnd_, &rc);
    GetClientRect(hWnd_, &rcClient);
    EXPECT_EQ(rcClient.right, 1280);
    EXPECT_EQ(rcClient.bottom, 960);
    EXPECT_GE(rc.left, 0);
    EXPECT_LE(rc.left + 1280, rcWork.right);
    SendMessageA(hWnd_, WM_SYSCOMMAND, 1, 0);
    GetClientRect(hWnd_, &rcClient);
    EXPECT_EQ(rcClient.right, 640);
  }
  DDRelease();
}

// Never looks at the quit request, so waiting for it can only run out.
unsigned __stdcall DeafToQuit(void*) {
  for (;;) Sleep(10);
}

// The last resort, after 5 s: the thread is named in the report.
TEST_F(GameWindow, AThreadThatDoesNotEndIsTerminatedAfterFiveSeconds) {
  TestLoop loop;
  StartLoop(loop);
  ASSERT_TRUE(StartGameThread(kThreadLoad, DeafToQuit, nullptr));
  const DWORD dwStart = GetTickCount();
  PostForcedClose();
  ASSERT_TRUE(PumpUntilQuit());
  // GetTickCount moves in steps of some 10 to 16 ms, so the limit lies a little below the full
  // 5000.
  EXPECT_GE(GetTickCount() - dwStart, 4900u);
  EXPECT_TRUE(thLoad.IsEmpty());
  EXPECT_EQ(loop.nEndOrder, 1);  // the others end as asked
  const std::string report = ReportText();
  EXPECT_NE(report.find("thLoad が終了しないため強制終了しました！"), std::string::npos);
  ASSERT_EQ(ReportCreate("report.txt"), 1);  // the fixture checks that nothing else was killed
}

unsigned __stdcall ReturnAtOnce(void*) {
  return 7;
}

// Needs no window: threads are started and stopped directly, first the real GameLoop, then a body
// that returns at once.
TEST(GameThreads, StartWithTheirQueueAndEndOnAQuitRequest) {
  ASSERT_TRUE(StartGameThread(kThreadGame, GameLoop, nullptr));
  EXPECT_TRUE(IsGameThreadRunning(kThreadGame));
  // A second start of a running one is refused.
  EXPECT_FALSE(StartGameThread(kThreadGame, ReturnAtOnce, nullptr));
  StopGameThreads({kThreadGame});
  EXPECT_TRUE(thGame.IsEmpty());

  // A body that ends at once still starts, and its object can start again
  // once it has returned.
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(StartGameThread(kThreadLoad, ReturnAtOnce, nullptr));
    // Waits on the bare handle and not with thLoad.Wait(), so the next start meets an object that
    // still holds its finished thread.
    ASSERT_EQ(WaitForSingleObject(thLoad.Handle(), kHangMs), WAIT_OBJECT_0);
  }
  thLoad.Wait();
  EXPECT_TRUE(thLoad.IsEmpty());
}

// The start message carries dwData 1 and the value 1; the end message carries dwData 0 and the
// argument of SendEditorEnded.
TEST(EditorMessages, StartAndEnd) {
  SendEditorStarted();  // nobody to tell: nothing happens
  FakeEditor editor;
  SendEditorStarted();
  SendEditorEnded(0);
  SendEditorEnded(1);
  std::vector<FakeEditor::Received> v = editor.Take();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].dwData, 1u);
  EXPECT_EQ(v[0].cbData, 4u);
  EXPECT_EQ(v[0].nValue, 1);
  EXPECT_EQ(v[1].dwData, 0u);
  EXPECT_EQ(v[1].nValue, 0);
  EXPECT_EQ(v[2].nValue, 1);
}

}  // namespace
