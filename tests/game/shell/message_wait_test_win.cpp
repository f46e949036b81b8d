// "メッセージ" with "一時停止" in the game window: the game-loop thread stands
// inside the command while thPause runs the paused frames; the advance key
// ends the wait and the command removes its message, and a close during
// the wait ends both threads by themselves.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>

#include "data_model/ed_cmd.h"
#include "game/objects/cmd_handlers.h"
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

// The decide key ('Z') while the test holds it down.
class DecideKey : public IInputSource {
 public:
  int16_t AsyncKeyState(int nVk) override {
    return nVk == 'Z' && bDown.load() ? int16_t(-32768) : int16_t(0);
  }
  bool PollJoystick(int, cJoyPos&) override { return false; }
  std::atomic<int> bDown{0};
};

class MessageWaitTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    InstallStageHost();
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
    GameWindowTest::TearDown();
    SetStageHost(nullptr);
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
  DecideKey keys_;
  cEdCmd cmd_;
  std::atomic<int> bDone_{0};
};

TEST_F(MessageWaitTest, TheAdvanceKeyEndsTheWait) {
  TestLoop loop;
  RunInFirstFrame(loop);
  ASSERT_TRUE(Pump([] { return IsGameThreadRunning(kThreadPause); }));
  const int nFrames = loop.nFrames;
  Sleep(50);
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
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"終了確認|終了しますか？\n"});
  EXPECT_EQ(bDone_, 1);
  EXPECT_TRUE(scene_.m_Overlays.Empty());
  EXPECT_NE(loop.nEndOrder, 0);
  EXPECT_EQ(ReportText().find("強制終了"), std::string::npos);
}

}  // namespace
}  // namespace qvtest
