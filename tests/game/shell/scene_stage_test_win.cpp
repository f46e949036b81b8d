// The stage's nested frame loop on thPause in the test process: a close
// during a waiting message ends it and then the game after one question;
// a close that came before the loop does not hold the game-loop thread.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>

#include "game/shell/scene_stage.h"
#include "game/shell/stage_host.h"
#include "game/shell/stage_host_win.h"
#include "tests/game/shell/game_window_fixture_win.h"
#include "tests/support/platform_host.h"

namespace qvtest {
namespace {

const char kQuestion[] = "終了確認|終了しますか？\n";

class StagePauseLoopTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    InstallStageHost();
  }
  void TearDown() override {
    GameWindowTest::TearDown();
    SetStageHost(nullptr);
  }
};

TEST_F(StagePauseLoopTest, ACloseDuringAMessageWaitEndsTheLoopThenTheGame) {
  cSceneStage scene;
  // A message that waits for a key nobody presses.
  scene.m_WaitReq.Set(cWaitReq::kMessage, 1, 0, 1);
  TestLoop loop;
  std::atomic<int> nResult{-2};
  loop.onFrame = [&](TestLoop& self) {
    if (self.nFrames == 1) nResult = scene.RunPauseFrameLoop();
  };
  StartLoop(loop);
  ASSERT_TRUE(Pump([] { return IsGameThreadRunning(kThreadPause); }));
  Sleep(20);
  SetBoxAnswer(IDYES);
  PostMessageA(hWnd_, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(PumpUntilQuit());
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(nResult, 0);
  EXPECT_EQ(scene.m_bCloseReq.load(), 1);
  EXPECT_NE(loop.nEndOrder, 0);
}

TEST_F(StagePauseLoopTest, ACloseBeforeTheLoopDoesNotHoldTheGameLoop) {
  cSceneStage scene;
  scene.m_WaitReq.Set(cWaitReq::kWait, 0, 1000000, 0);
  scene.m_bCloseReq = 1;
  TestLoop loop;
  std::atomic<int> nResult{-2};
  loop.onFrame = [&](TestLoop& self) {
    if (self.nFrames == 1) nResult = scene.RunPauseFrameLoop();
  };
  StartLoop(loop);
  // The loop returns at once and the game closes without a question.
  ASSERT_TRUE(PumpUntilQuit());
  EXPECT_EQ(nResult, 0);
  EXPECT_TRUE(TakeBoxTexts().empty());
  EXPECT_GE(loop.nFrames, 1);
}

}  // namespace
}  // namespace qvtest
