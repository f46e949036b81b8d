// Stage loads on the loader thread: the caller's messages are served while
// it reads, a quit stops it quietly and a close waits for it; and the real
// program started on a free stage.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "data_model/system_data.h"
#include "framework/windows/main_window_win.h"
#include "game/records/game_option.h"
#include "game/shell/game_init.h"
#include "game/shell/stage_load.h"
#include "tests/game/shell/game_process_win.h"
#include "tests/game/shell/game_window_fixture_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

const char kBigStage[] = "data\\lumd\\big.lumd";
const char kSmallStage[] = "data\\lumd\\small.lumd";
const UINT kTestMessage = WM_APP + 21;

void MakeStageFolder() {
  CreateDirectoryA("data", nullptr);
  CreateDirectoryA("data\\lumd", nullptr);
}

cEdStage MakeStage(const char* pName, int nWidth, int nHeight) {
  cEdStage s;
  s.m_strName = pName;
  s.SetSize(nWidth, nHeight, 0, 0);
  // Enemies everywhere, long enough to read that messages come in between.
  for (int y = 0; y < nHeight; ++y) {
    for (int x = 0; x < nWidth; ++x) {
      cEdChara& c = s.CharaAt(x, y);
      c.m_wGraphicNo = 2;
      c.m_byControl = 1;
    }
  }
  s.CharaAt(0, 0).m_byControl = 0;
  return s;
}

// A window of the test thread that notes whether thLoad was reading when
// the test message reached it.
std::vector<bool> g_vSeenDuringLoad;
LRESULT CALLBACK NoteProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == kTestMessage) {
    g_vSeenDuringLoad.push_back(IsGameThreadRunning(kThreadLoad));
    return 0;
  }
  return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

class StageLoadWin : public GameWindowTest {
 protected:
  static void SetUpTestSuite() {
    cStartArgs args;
    InitSerializer(args);
  }

  void SetUp() override {
    GameWindowTest::SetUp();
    MakeStageFolder();
    cEdStage big = MakeStage("big", 512, 160);
    ASSERT_EQ(big.Save(kBigStage), 1);
    cEdStage small = MakeStage("small", 20, 15);
    ASSERT_EQ(small.Save(kSmallStage), 1);
    ASSERT_EQ(StageLoad(kSmallStage, 0, &g_RunStage, &g_PlayerChara), 1);

    WNDCLASSA wc = {};
    wc.lpfnWndProc = NoteProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QvStageLoadNote";
    RegisterClassA(&wc);
    hNote_ = CreateWindowA("QvStageLoadNote", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hNote_, nullptr);
    g_vSeenDuringLoad.clear();
  }
  void TearDown() override {
    DestroyWindow(hNote_);
    GameWindowTest::TearDown();
  }

  HWND hNote_ = nullptr;
};

TEST_F(StageLoadWin, TheMainThreadServesItsMessagesWhileTheStageIsRead) {
  PostMessageA(hNote_, kTestMessage, 0, 0);
  ASSERT_EQ(StageLoad(kBigStage, 0, &g_RunStage, &g_PlayerChara), 1);
  EXPECT_EQ(g_vSeenDuringLoad, std::vector<bool>{true});
  EXPECT_TRUE(thLoad.IsEmpty());
  EXPECT_EQ(g_StageDoc.m_strName, "big");
  EXPECT_EQ(g_RunStage.m_nWidth, 512);
  EXPECT_TRUE(g_RunStage.m_vMapChara.empty());
  EXPECT_TRUE(TakeBoxTexts().empty());
}

TEST_F(StageLoadWin, AQuitDuringTheLoadStopsItQuietlyAndComesAgain) {
  PostMessageA(hNote_, kTestMessage, 0, 0);
  PostQuitMessage(7);
  EXPECT_EQ(StageLoad(kBigStage, 0, &g_RunStage, &g_PlayerChara), kStageLoadAborted);
  // The loader was asked, not killed (the fixture finds no such report).
  EXPECT_TRUE(thLoad.IsEmpty());
  EXPECT_TRUE(TakeBoxTexts().empty());
  EXPECT_EQ(g_StageDoc.m_strName, "small");
  EXPECT_EQ(g_RunStage.m_nWidth, 20);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(StageLoadWin, ACloseDuringTheLoadOnTheMainThreadComesAfterIt) {
  PostForcedClose();
  ASSERT_EQ(StageLoad(kBigStage, 0, &g_RunStage, &g_PlayerChara), 1);
  EXPECT_TRUE(IsWindow(hWnd_));
  EXPECT_EQ(g_StageDoc.m_strName, "big");
  EXPECT_TRUE(PumpUntilQuit());
  EXPECT_FALSE(IsWindow(hWnd_));
}

// On the game thread a close stops the load: the loop unwinds without a box.
TEST_F(StageLoadWin, ACloseDuringTheLoadOnTheGameThreadStopsItQuietly) {
  TestLoop loop;
  std::atomic<int> nResult{2};
  loop.onFrame = [&](TestLoop& l) {
    if (nResult != 2) return;
    PostForcedClose();
    nResult = StageLoad(kBigStage, 0, &g_RunStage, &g_PlayerChara);
    l.onFrame = nullptr;
  };
  StartLoop(loop);
  EXPECT_TRUE(PumpUntilQuit());
  EXPECT_EQ(nResult.load(), kStageLoadAborted);
  EXPECT_TRUE(TakeBoxTexts().empty());
  EXPECT_EQ(g_StageDoc.m_strName, "small");
}

class FreeStageRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(QV_DEFAULT_TEMPLATE, "data", fs::copy_options::recursive);
    CopyStartPictures();
    cSerial::SetSerialVersion(cSerial::kVersion, 1);
    cSystemData system;
    ASSERT_EQ(system.Load("data\\System.dat"), 1);
    system.m_bFreeStageToTitle = 1;
    ASSERT_EQ(system.Save("data\\System.dat"), 1);
    MakeStageFolder();
    for (const char* pPath : {"data\\lumd\\open.lumd_002", "data\\lumd\\open.lumd_010"}) {
      cEdStage s = MakeStage(pPath, 20, 15);
      ASSERT_EQ(s.Save(pPath), 1);
    }
    // Without Vox.dll beside the probe the music would stop the start with
    // its box: the options keep it off.
    cGameOption option;
    option.m_bMusic = 0;
    ASSERT_EQ(WritePlayerOptions(option), 1);
    WriteFileBytes("System.ini", "Direct3D=1\nWindowMode=1\nFreeStage=data\\lumd\\open.lumd_002\nExit\n");
    SetEnvironmentVariableA("QV_STATE_FILE", "state.txt");
  }
  void TearDown() override { SetEnvironmentVariableA("QV_STATE_FILE", nullptr); }

  TempDir dir_;
};

TEST_F(FreeStageRun, TheStartOpensTheNewestVersionAndPlaysIt) {
  GameProcess game(QV_PROBE_EXE, dir_.path(), "", SW_SHOWNORMAL);
  ASSERT_TRUE(game.Started());
  ASSERT_NE(game.WaitWindow(), nullptr);
  // The window shows before the start-up's last steps.
  std::string state;
  game.WaitUntil([&] {
    if (fs::exists("state.txt")) state = ReadFileBytes("state.txt");
    return !state.empty() && state.back() == '\n';
  });
  EXPECT_EQ(state,
            "scene=4 previous=0 mode=2 choice=3 free=1 boot=1 ranking=0 stage=data\\lumd\\open.lumd_010\n");
  // The close comes while the stage's pictures may still be loading (for
  // seconds on a busy machine): the loading gives way and every thread
  // ends by its own path, none is terminated.
  EXPECT_EQ(game.Close(), 0u);
  const std::string report = ReadFileBytes("Report_Game.txt");
  EXPECT_EQ(report.find("強制終了"), std::string::npos) << report;
}

}  // namespace
