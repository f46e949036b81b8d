// The stage's nested frame loop on thPause in the test process: a close
// during a waiting message ends it and then the game after one question;
// a close that came before the loop does not hold the game-loop thread.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>

#include "game/objects/input_source.h"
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

// The decide key ('Z') held once the test lets it go down.
class DecideWhenAsked : public IInputSource {
 public:
  int16_t AsyncKeyState(int nVk) override {
    return nVk == 'Z' && bDown.load() ? int16_t(-32768) : int16_t(0);
  }
  bool PollJoystick(int, cJoyPos&) override { return false; }
  std::atomic<int> bDown{0};
};

TEST_F(StagePauseLoopTest, TheRankingBoardRunsOnItsThreadUntilDecide) {
  cSceneStage scene;
  DecideWhenAsked keys;
  SetInputSource(&keys);
  TestLoop loop;
  std::atomic<int> nResult{-2};
  loop.onFrame = [&](TestLoop& self) {
    if (self.nFrames == 1) nResult = StageHost().RunRankingLoop(scene);
  };
  StartLoop(loop);
  ASSERT_TRUE(Pump([] { return IsGameThreadRunning(kThreadRanking); }));
  const int nFrames = loop.nFrames;
  Sleep(20);
  EXPECT_EQ(loop.nFrames, nFrames);  // the game loop waits meanwhile
  keys.bDown = 1;
  ASSERT_TRUE(Pump([&] { return nResult.load() != -2; }));
  EXPECT_EQ(nResult, 1);
  EXPECT_FALSE(IsGameThreadRunning(kThreadRanking));
  ASSERT_TRUE(Pump([&] { return loop.nFrames > nFrames; }));
  SetInputSource(nullptr);
}

}  // namespace
}  // namespace qvtest
