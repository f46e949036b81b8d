// The stage's nested frame loop on thPause in the test process: a close
// during a waiting message ends it and then the game after one question;
// a close that came before the loop does not hold the game-loop thread.
// "メッセージ" with "一時停止" stands in its command while thPause runs the
// paused frames, until the advance key or a close.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>

#include "data_model/ed_cmd.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/input.h"
#include "game/objects/input_source.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_host.h"
#include "game/shell/stage_host_win.h"
#include "tests/game/shell/game_window_fixture_win.h"
#include "tests/support/fake_stage.h"
#include "tests/support/platform_host.h"
#include "tests/support/recording_draw_sink.h"

namespace qvtest {
namespace {

const char kQuestion[] = "終了確認|終了しますか？\n";

class StagePauseLoopTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    InstallStageHost();
    // The nested loops take the keys held before them from the game loop's
    // record, which the test's frame loop never reads: an earlier test's
    // held and latched decide key would swallow this test's press.
    g_vInput.assign(1, cInput());
  }
  void TearDown() override {
    GameWindowTest::TearDown();
    SetStageHost(nullptr);
    SetInputSource(nullptr);
  }
};

// The decide key ('Z') held once the test lets it go down. Its reads are
// counted, one a frame: a test presses only after the loop has run frames
// that saw it up, however late the loop's thread gets the processor.
class DecideWhenAsked : public IInputSource {
 public:
  int16_t AsyncKeyState(int nVk) override {
    if (nVk != 'Z') return 0;
    nReads.fetch_add(1);
    return bDown.load() ? int16_t(-32768) : int16_t(0);
  }
  bool PollJoystick(int, cJoyPos&) override { return false; }
  std::atomic<int> bDown{0};
  std::atomic<int> nReads{0};
};

TEST_F(StagePauseLoopTest, ACloseDuringAMessageWaitEndsTheLoopThenTheGame) {
  cSceneStage scene;
  // A message that waits for a key nobody presses.
  scene.m_WaitReq.Set(cWaitReq::kMessage, 1, 0, 1);
  DecideWhenAsked keys;
  SetInputSource(&keys);
  std::atomic<int> nResult{-2};
  TestLoop loop;
  loop.onFrame = [&](TestLoop& self) {
    if (self.nFrames == 1) nResult = scene.RunPauseFrameLoop();
  };
  StartLoop(loop);
  ASSERT_TRUE(Pump([] { return IsGameThreadRunning(kThreadPause); }));
  // The wait runs: it reads the keys.
  ASSERT_TRUE(Pump([&] { return keys.nReads.load() >= 1; }));
  SetBoxAnswer(IDYES);
  PostMessageA(hWnd_, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(PumpUntilQuit());
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(nResult, 0);
  EXPECT_EQ(scene.m_bCloseReq.load(), 1);
  EXPECT_NE(loop.nEndOrder, 0);
  SetInputSource(nullptr);
}

TEST_F(StagePauseLoopTest, ACloseBeforeTheLoopDoesNotHoldTheGameLoop) {
  cSceneStage scene;
  scene.m_WaitReq.Set(cWaitReq::kWait, 0, 1000000, 0);
  scene.m_bCloseReq = 1;
  std::atomic<int> nResult{-2};
  TestLoop loop;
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

// The test leaves the game loop running; its loop stops the threads as it
// goes away, before the board's scene and keys do.
TEST_F(StagePauseLoopTest, TheRankingBoardRunsOnItsThreadUntilDecide) {
  cSceneStage scene;
  DecideWhenAsked keys;
  SetInputSource(&keys);
  std::atomic<int> nResult{-2};
  TestLoop loop;
  loop.onFrame = [&](TestLoop& self) {
    if (self.nFrames == 1) nResult = StageHost().RunRankingLoop(scene);
  };
  StartLoop(loop);
  ASSERT_TRUE(Pump([] { return IsGameThreadRunning(kThreadRanking); }));
  const int nFrames = loop.nFrames;
  ASSERT_TRUE(Pump([&] { return keys.nReads.load() >= 3; }));
  EXPECT_EQ(loop.nFrames, nFrames);  // the game loop waits meanwhile
  keys.bDown = 1;
  ASSERT_TRUE(Pump([&] { return nResult.load() != -2; }));
  EXPECT_EQ(nResult, 1);
  EXPECT_FALSE(IsGameThreadRunning(kThreadRanking));
  ASSERT_TRUE(Pump([&] { return loop.nFrames > nFrames; }));
  SetInputSource(nullptr);
}

class MessageWaitTest : public StagePauseLoopTest {
 protected:
  void SetUp() override {
    StagePauseLoopTest::SetUp();
    g_pSceneStage = &scene_;
    SetInputSource(&keys_);
    // "こんにちは" until the key, pausing the game.
    cmd_.m_cKind = kCmdMessage;
    cmd_.m_nnParam = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    cmd_.m_strText = "こんにちは";
  }
  void TearDown() override {
    SetInputSource(nullptr);
    g_pSceneStage = nullptr;
    StagePauseLoopTest::TearDown();
  }
  // The loop's first frame runs the command; bDone once it returned.
  void RunInFirstFrame(TestLoop& loop) {
    loop.onFrame = [this](TestLoop& self) {
      if (self.nFrames != 1) return;
      CmdMessage(chara_, cmd_, 0);
      bDone_ = 1;
    };
    StartLoop(loop);
  }

  cRecordingDrawSink sink_;
  cSceneStage scene_;
  cTestChara chara_;
  DecideWhenAsked keys_;
  cEdCmd cmd_;
  std::atomic<int> bDone_{0};
};

TEST_F(MessageWaitTest, TheAdvanceKeyEndsTheWait) {
  TestLoop loop;
  RunInFirstFrame(loop);
  ASSERT_TRUE(Pump([] { return IsGameThreadRunning(kThreadPause); }));
  const int nFrames = loop.nFrames;
  // A press inside the message's start delay of 10 frames is still held when
  // the wait begins and rightly does not count: press after it, and after a
  // frame of the wait itself.
  ASSERT_TRUE(Pump([&] { return keys_.nReads.load() >= 11; }));
  EXPECT_EQ(loop.nFrames, nFrames);  // the game loop stands in the command
  EXPECT_EQ(bDone_, 0);
  keys_.bDown = 1;
  ASSERT_TRUE(Pump([&] { return bDone_.load() != 0; }));
  keys_.bDown = 0;
  EXPECT_FALSE(IsGameThreadRunning(kThreadPause));
  EXPECT_TRUE(scene_.m_Overlays.Empty());
  EXPECT_EQ(scene_.m_bKeyLatch, 1);
  ASSERT_TRUE(Pump([&] { return loop.nFrames > nFrames; }));
}

TEST_F(MessageWaitTest, ACloseDuringTheWaitEndsBothThreads) {
  TestLoop loop;
  RunInFirstFrame(loop);
  ASSERT_TRUE(Pump([] { return IsGameThreadRunning(kThreadPause); }));
  SetBoxAnswer(IDYES);
  PostMessageA(hWnd_, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(PumpUntilQuit());
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(bDone_, 1);
  EXPECT_TRUE(scene_.m_Overlays.Empty());
  EXPECT_NE(loop.nEndOrder, 0);
  EXPECT_EQ(ReportText().find("強制終了"), std::string::npos);
}

}  // namespace
}  // namespace qvtest
