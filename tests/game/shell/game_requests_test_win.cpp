// The requests of the game threads to the main window, sent by a test
// frame loop on thGame: the modal dialog frame with its follow-ups and
// flags, sound effects, music and the display restore.
#include <gtest/gtest.h>
#include <windows.h>

#include "data_model/database.h"
#include "data_model/system_data.h"
#include "framework/windows/main_window_win.h"
#include "game/records/save_data.h"
#include "game/shell/game_requests_win.h"
#include "tests/game/shell/game_window_fixture_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

// What the loop saw after one request.
struct Sent {
  bool bServed;
  int nDone;
  int nChosen;
};

class GameRequests : public GameWindowTest {
 protected:
  // Runs one request from thGame at its next frame and waits for it.
  Sent Send(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0) {
    std::atomic<int> bSent{0};
    Sent sent = {};
    loop_.onFrame = [&](TestLoop&) {
      if (bSent) return;
      sent.bServed = SendGameRequest(uMsg, wParam, lParam);
      sent.nDone = (uMsg == UM_NAMEENTRY ? g_bNameEntryDone : g_bFileDone).load();
      sent.nChosen = g_bFileChosen.load();
      bSent = 1;
    };
    EXPECT_TRUE(Pump([&] { return bSent.load() != 0; }));
    loop_.onFrame = nullptr;
    return sent;
  }

  TestLoop loop_;
};

TEST_F(GameRequests, DialogsRunWithTheLoopParkedAndSetTheirFlagsLast) {
  StartLoop(loop_);

  Sent sent = Send(UM_NAMEENTRY);
  EXPECT_TRUE(sent.bServed);
  EXPECT_EQ(sent.nDone, 1);
  EXPECT_EQ(host_.nDialogs, 1);

  // A stage chosen is opened before the done flag is set.
  sent = Send(UM_LOADSTAGE);
  EXPECT_EQ(sent.nDone, 1);
  EXPECT_EQ(sent.nChosen, 1);
  EXPECT_EQ(host_.strDlgPathIn, "0 ");
  // Cancelled: nothing is opened.
  host_.nDlgResult = 0;
  sent = Send(UM_LOADSTAGE);
  EXPECT_EQ(sent.nDone, 1);
  EXPECT_EQ(sent.nChosen, 0);

  host_.nDlgResult = 1;
  host_.strChosen = "user_data\\welm\\a.welm_896";
  sent = Send(UM_LOADREPLAY);
  EXPECT_EQ(sent.nChosen, 1);
  EXPECT_EQ(host_.strDlgPathIn, "1 ");

  // A replay save proposes the name made from the stage in play, and saves
  // the kept replay when asked for it.
  host_.strReplayName = "user_data\\welm\\s__2026.welm_896";
  host_.strChosen = "user_data\\welm\\mine.welm_896";
  sent = Send(UM_SAVEREPLAY, 1);
  EXPECT_EQ(sent.nChosen, 1);
  EXPECT_EQ(host_.strDlgPathIn, "2 user_data\\welm\\s__2026.welm_896");
  EXPECT_EQ(host_.nDialogs, 5);

  // Without a stage there is no name and no dialog; done at once.
  host_.strReplayName.clear();
  sent = Send(UM_SAVEREPLAY, 0);
  EXPECT_EQ(sent.nDone, 1);
  EXPECT_EQ(sent.nChosen, 0);
  EXPECT_EQ(host_.nDialogs, 5);

  EXPECT_EQ(host_.calls,
            (std::vector<std::string>{"OpenStage data\\lumd\\chosen.lumd done=0",
                                      "ReplayLoad user_data\\welm\\a.welm_896 done=0",
                                      "ReplaySave user_data\\welm\\mine.welm_896 done=0 which=1"}));
  // No frame ran while a dialog was up.
  EXPECT_EQ(host_.vFramesInDialog, std::vector<int>(5, 0));
  EXPECT_TRUE(TakeBoxTexts().empty());
  EXPECT_TRUE(IsWindow(hWnd_));
}

TEST_F(GameRequests, FailedReplaysAreReportedAndThePlayGoesOn) {
  StartLoop(loop_);
  host_.bFollowUpOk = false;
  host_.strChosen = "user_data\\welm\\bad.welm_896";
  Sent sent = Send(UM_LOADREPLAY);
  EXPECT_EQ(sent.nDone, 1);
  EXPECT_EQ(sent.nChosen, 0);  // not loaded
  host_.strReplayName = "user_data\\welm\\x.welm_896";
  sent = Send(UM_SAVEREPLAY, 0);
  EXPECT_EQ(sent.nDone, 1);
  EXPECT_EQ(sent.nChosen, 1);
  EXPECT_EQ(TakeBoxTexts(),
            (std::vector<std::string>{"エラー|user_data\\welm\\bad.welm_896 の読み込みに失敗しました！",
                                      "エラー|user_data\\welm\\bad.welm_896 の保存に失敗しました！"}));
  // The game runs on.
  const int nFrames = loop_.nFrames;
  EXPECT_TRUE(Pump([&] { return loop_.nFrames > nFrames + 2; }));
  EXPECT_TRUE(IsWindow(hWnd_));
}

TEST_F(GameRequests, AFailedStageLoadClosesWithoutAsking) {
  StartLoop(loop_);
  host_.bFollowUpOk = false;
  const Sent sent = Send(UM_LOADSTAGE);
  EXPECT_EQ(sent.nDone, 1);
  EXPECT_EQ(sent.nChosen, 1);
  EXPECT_TRUE(PumpUntilQuit());
  EXPECT_TRUE(TakeBoxTexts().empty());
}

// A stage load dispatches messages while it reads: a close that comes then
// waits until the request is done, and asks once.
TEST_F(GameRequests, ACloseDuringAStageLoadComesAfterIt) {
  StartLoop(loop_);
  bool bOpenDuringLoad = false;
  host_.onOpenStage = [&] {
    PostMessageA(hWnd_, WM_CLOSE, 0, 0);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    bOpenDuringLoad = IsWindow(hWnd_) && TakeBoxTexts().empty();
  };
  SetBoxAnswer(IDYES);
  const Sent sent = Send(UM_LOADSTAGE);
  EXPECT_TRUE(bOpenDuringLoad);
  EXPECT_EQ(sent.nDone, 1);
  EXPECT_EQ(sent.nChosen, 1);
  EXPECT_TRUE(PumpUntilQuit());
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"終了確認|終了しますか？\n"});
}

TEST_F(GameRequests, ARequestToAWindowThatIsGoneEndsAtOnce) {
  StartLoop(loop_);
  HWND hGone = CreateWindowA("STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(hGone);
  g_hMainWnd = hGone;
  const Sent sent = Send(UM_LOADSTAGE);
  g_hMainWnd = hWnd_;
  EXPECT_FALSE(sent.bServed);
  EXPECT_EQ(sent.nDone, 0);
  EXPECT_EQ(host_.nDialogs, 0);
}

// A dialog that cannot be made: the lack of memory is told, the game closes
// without a question, and the request still completes.
TEST_F(GameRequests, ADialogThatCannotBeMadeClosesTheGameAndStillCompletes) {
  host_.bNoMemory = true;
  StartLoop(loop_);
  const Sent sent = Send(UM_LOADSTAGE);
  EXPECT_EQ(sent.nDone, 1);
  EXPECT_EQ(sent.nChosen, 0);
  EXPECT_TRUE(host_.calls.empty());
  EXPECT_TRUE(PumpUntilQuit());
  const std::vector<std::string> boxes = TakeBoxTexts();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("|メモリが不足しています！"), std::string::npos) << boxes[0];
}

TEST_F(GameRequests, ASoundOutsideTheTableIsReportedAndCloses) {
  StartLoop(loop_);
  Send(UM_PLAYSE, 16);
  EXPECT_TRUE(IsWindow(hWnd_));
  Send(UM_PLAYSE, 17);
  EXPECT_EQ(host_.vPlayed, (std::vector<int>{16, 0}));
  EXPECT_NE(ReportText().find("err V[17] ( 17 , 284 )"), std::string::npos);
  EXPECT_NE(ErrLogText().find("err V[17] ( 17 , 284 )"), std::string::npos);
  // Closed without a question, though a window outside the title asks.
  EXPECT_TRUE(PumpUntilQuit());
  EXPECT_TRUE(TakeBoxTexts().empty());
}

TEST_F(GameRequests, MusicBySlot) {
  g_SystemData.m_nnBgm = {1, 2, 0, 3};
  g_SystemData.m_bbBgmLoop = {1, 0, 1, 1};
  g_Database.m_vBgm.assign(4, cBgm());
  for (int i = 1; i < 4; ++i) {
    g_Database.m_vBgm[i].m_strPath = "bgm\\m" + std::to_string(i) + ".ogg";
    g_Database.m_vBgm[i].m_nVolume = 10 * i;
  }
  g_SaveData.m_bStageBgmLoop = 0;
  StartLoop(loop_);
  Send(UM_BGM, 2);     // its number is 0
  Send(UM_BGM, 1);     // number 2, loop byte 0
  Send(UM_BGM, 4, 3);  // the stage's music
  EXPECT_EQ(g_SaveData.m_nStageBgm, 3);
  Send(UM_BGM, 4, 0);
  EXPECT_EQ(g_SaveData.m_nStageBgm, 0);
  Send(UM_BGM, 5, 1);  // no such slot
  EXPECT_EQ(host_.music.calls,
            (std::vector<std::string>{"Stop", "SetSlot 1 bgm\\m2.ogg 20", "Play 0 1 0 1",
                                      "SetSlot 4 bgm\\m3.ogg 30", "Play 0 4 0 1", "Stop"}));
  // The close stops the music.
  host_.music.calls.clear();
  PostMessageA(hWnd_, WM_CLOSE, 0, 0);
  SetBoxAnswer(IDYES);
  EXPECT_TRUE(PumpUntilQuit());
  EXPECT_EQ(host_.music.calls, std::vector<std::string>{"Stop"});
  g_Database.m_vBgm.clear();
}

TEST_F(GameRequests, ARestoreRunsBetweenTwoFrames) {
  StartLoop(loop_);
  for (int i = 1; i <= 5; ++i) {
    // Raised while the loop is inside a frame.
    ASSERT_TRUE(Pump([&] { return loop_.bInFrame.load() != 0; }));
    RequestDisplayRestore();
    ASSERT_TRUE(Pump([&] { return host_.nRestores == i; }));
  }
  EXPECT_EQ(host_.nRestoresInFrame, 0);
  EXPECT_EQ(host_.nRestoresOffMain, 0);
}

}  // namespace
