// Stage play's replay keys through the real main window: F1 on the frame
// loop sounds, opens the save dialog with the stage's replay name and saves
// the current play; the title's load request answers with the dialog's end.
#include <gtest/gtest.h>

#include "data_model/system_data.h"
#include "game/objects/input_source.h"
#include "game/objects/replay_keys.h"
#include "game/objects/window_request.h"
#include "game/records/replay_input.h"
#include "tests/game/shell/game_window_fixture_win.h"
#include "tests/support/scripted_input.h"

namespace qvtest {
namespace {

class ReplayRequests : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    InstallGameRequests();
    SetInputSource(&keys_);
    g_SystemData.m_bReplayKey = 1;
    g_ReplayCur.Clear();
    g_ReplayCur.Record(2, 1, 5);
  }
  void TearDown() override {
    SetGameRequests(nullptr);
    SetInputSource(nullptr);
    g_SystemData = cSystemData();
    g_ReplayCur.Clear();
    GameWindowTest::TearDown();
  }
  // Runs fn once on the frame loop and waits for it; its result.
  int OnLoop(int (*fn)()) {
    std::atomic<int> nResult{-1};
    loop_.onFrame = [&](TestLoop&) {
      if (nResult < 0) nResult = fn();
    };
    EXPECT_TRUE(Pump([&] { return nResult.load() >= 0; }));
    loop_.onFrame = nullptr;
    return nResult;
  }
  cScriptedInput keys_;
  TestLoop loop_;
};

TEST_F(ReplayRequests, SaveKeyRoundTrip) {
  StartLoop(loop_);
  host_.strReplayName = "user_data\\welm\\w1__2026.welm_896";
  host_.strChosen = "user_data\\welm\\mine.welm_896";
  keys_.Hold({0x70});  // F1
  EXPECT_EQ(OnLoop([] { return ReplaySaveKey(0); }), 1);
  EXPECT_EQ(host_.vPlayed, std::vector<int>{1});
  EXPECT_EQ(host_.strDlgPathIn, "2 user_data\\welm\\w1__2026.welm_896");
  EXPECT_EQ(host_.calls,
            std::vector<std::string>{"ReplaySave user_data\\welm\\mine.welm_896 done=0 which=0"});

  // Nothing kept to save: the refusal sound, no dialog.
  keys_.Hold({0x71});  // F2
  EXPECT_EQ(OnLoop([] { return ReplaySaveKey(0); }), 0);
  EXPECT_EQ(host_.vPlayed, (std::vector<int>{1, 3}));
  EXPECT_EQ(host_.nDialogs, 1);
}

TEST_F(ReplayRequests, LoadRequest) {
  StartLoop(loop_);
  host_.strChosen = "user_data\\welm\\a.welm_896";
  EXPECT_EQ(OnLoop([] { return ReplayLoadRequest(); }), 1);
  host_.bFollowUpOk = false;
  EXPECT_EQ(OnLoop([] { return ReplayLoadRequest(); }), 0);
  host_.bFollowUpOk = true;
  host_.nDlgResult = 0;  // cancelled
  EXPECT_EQ(OnLoop([] { return ReplayLoadRequest(); }), 0);
  TakeBoxTexts();
  EXPECT_TRUE(IsWindow(hWnd_));
}

}  // namespace
}  // namespace qvtest
