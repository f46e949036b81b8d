// "メッセージ": grow-in and continuation, the pause with its sound and wait
// record, messages replaced or erased by ID (their surfaces released once,
// their places kept), and the key wait of the pause host.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/objects/cmd_handlers.h"
#include "game/objects/msg_obj.h"
#include "tests/game/objects/flow_fixture.h"
#include "tests/support/platform_host.h"
#include "tests/support/recording_draw_sink.h"

namespace qvtest {
namespace {

struct MsgArgs {
  const char* pText = "abcd";
  int nMode = 0;  // 0 until the key, 1 until the stage ends, 2 by time
  int nTime = 0;  // tenths of a second
  int bPause = 0;
  int nId = 0;  // 1 or more: with this ID
  int bErase = 0;
};

cEdCmd Msg(const MsgArgs& a) {
  cEdCmd cmd =
      Cmd(kCmdMessage, 0, false,
          {0, 0, 0, 0, 0, 0, a.nMode, a.nTime, a.bPause, 0, 0, 0, a.nId > 0, a.nId, 1, a.bErase, 0, 0, 0});
  cmd.m_strText = a.pText;
  return cmd;
}

class CmdMessageTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    chara_ = stage_.AddChara(FakeEntry(1, 1), 3, 3);
  }
  void TearDown() override {
    TakeCloseRequests();
    FlowTest::TearDown();
  }
  void Show(const MsgArgs& a, int32_t bContinue = 0) {
    cEdCmd cmd = Msg(a);
    CmdMessage(*chara_, cmd, bContinue);
  }
  cMsgObj& Nth(size_t i) {
    auto it = stage_.m_Overlays.Objects().begin();
    std::advance(it, i);
    return static_cast<cMsgObj&>(**it);
  }
  int Count(const std::string& strCall) const {
    return static_cast<int>(std::count(stage_.m_vCall.begin(), stage_.m_vCall.end(), strCall));
  }
  int SinkCount(const std::string& strPrefix) const {
    return static_cast<int>(std::count_if(sink_.m_vCall.begin(), sink_.m_vCall.end(),
                                          [&](const std::string& s) { return s.rfind(strPrefix, 0) == 0; }));
  }

  cRecordingDrawSink sink_;
  cTestChara* chara_ = nullptr;
};

TEST_F(CmdMessageTest, GrowInOnlyForAKeyMessageThatContinuesNothing) {
  for (int nMode : {0, 1, 2}) {
    for (int bContinue : {0, 1}) {
      SCOPED_TRACE(nMode * 10 + bContinue);
      MsgArgs a;
      a.nMode = nMode;
      a.nTime = 5;
      Show(a, bContinue);
      EXPECT_EQ(TimedBack<cMsgObj>(stage_.m_Overlays).m_bGrowIn, nMode == 0 && !bContinue ? 1 : 0);
    }
  }
  // Nothing paused: no sound and no wait.
  EXPECT_EQ(Count("PlaySE 11"), 0);
  EXPECT_EQ(stage_.m_Overlays.Size(), 6u);
}

TEST_F(CmdMessageTest, APauseWaitsAndRemovesItsMessage) {
  struct Case {
    int nMode;
    int nTime;
    int32_t bContinue;
    const char* pWait;
    int nSounds;
  };
  const Case cases[] = {
      {0, 0, 0, "PauseFrameLoop 1 10 1 0", 1},
      {0, 0, 1, "PauseFrameLoop 1 0 1 0", 0},
      {2, 3, 0, "PauseFrameLoop 1 0 0 18", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWait);
    stage_.m_vCall.clear();
    size_t nShown = 0;
    stage_.m_fnPause = [&] {
      nShown = stage_.m_Overlays.Size();
      EXPECT_NE(Nth(0).m_pOwner, nullptr);
    };
    MsgArgs a;
    a.nMode = c.nMode;
    a.nTime = c.nTime;
    a.bPause = 1;
    Show(a, c.bContinue);
    EXPECT_EQ(stage_.m_vCall.back(), c.pWait);
    EXPECT_EQ(Count("PlaySE 11"), c.nSounds);
    EXPECT_EQ(nShown, 1u);
    EXPECT_TRUE(stage_.m_Overlays.Empty());
    EXPECT_FALSE(stage_.m_MsgSlots.InUse(0));
  }
  // Shown until the stage ends, it does not pause.
  stage_.m_vCall.clear();
  MsgArgs a;
  a.nMode = 1;
  a.bPause = 1;
  Show(a);
  EXPECT_TRUE(stage_.m_vCall.empty());
  EXPECT_EQ(stage_.m_Overlays.Size(), 1u);
}

TEST_F(CmdMessageTest, ConsecutiveMessagesOfAFlowAndOfAnItemListFollowEachOther) {
  std::vector<int32_t> vGrow;
  stage_.m_fnPause = [&] { vGrow.push_back(Nth(0).m_bGrowIn); };
  MsgArgs a;
  a.bPause = 1;
  cTestChara* p = Make({Flow(0, {Msg(a), Msg(a)})});
  RunTicks({p}, 2);
  EXPECT_EQ(vGrow, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(Count("PlaySE 11"), 1);
  cEdCmd item = Msg(a);
  item.m_bySet = kCmdSetItem;
  item.m_cKind = static_cast<int8_t>(kCmdMessage - kItemKindOffset);
  std::vector<cEdCmd> v = {item, item};
  vGrow.clear();
  EXPECT_EQ(chara_->ExecItemCmds(v), 0);
  EXPECT_EQ(vGrow, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(Count("PlaySE 11"), 2);
  EXPECT_EQ(Count("PauseFrameLoop 1 0 1 0"), 2);
}

TEST_F(CmdMessageTest, AnIdReplacesInPlaceOrRecreatesAtTheSamePosition) {
  MsgArgs before;
  before.nMode = 1;
  before.pText = "first";
  Show(before);
  MsgArgs a;
  a.nMode = 1;
  a.nId = 3;
  a.pText = "abcd";
  Show(a);
  Show(before);
  ASSERT_EQ(stage_.m_Overlays.Size(), 3u);
  cMsgObj* pThird = &Nth(1);
  const int nSlot = pThird->m_nSlot;
  // Equal size: the same object and slot, the surface made anew there.
  sink_.m_vCall.clear();
  a.pText = "wxyz";
  Show(a);
  EXPECT_EQ(stage_.m_Overlays.Size(), 3u);
  EXPECT_EQ(&Nth(1), pThird);
  EXPECT_EQ(pThird->m_nSlot, nSlot);
  EXPECT_EQ(pThird->m_strText, "wxyz");
  EXPECT_EQ(SinkCount("release"), 0);
  EXPECT_EQ(SinkCount("create msg" + std::to_string(nSlot) + " "), 1);
  // A longer text: the old surface released once, a new message in the
  // same place of the list.
  sink_.m_vCall.clear();
  a.pText = "a longer text";
  Show(a);
  EXPECT_EQ(stage_.m_Overlays.Size(), 3u);
  EXPECT_EQ(Nth(1).m_strText, "a longer text");
  EXPECT_EQ(Nth(1).m_Setup.nId, 3);
  EXPECT_EQ(SinkCount("release msg" + std::to_string(nSlot)), 1);
  EXPECT_EQ(Nth(2).m_strText, "first");
  // Erased by its ID, once; an ID nobody has erases nothing.
  sink_.m_vCall.clear();
  a.bErase = 1;
  Show(a);
  EXPECT_EQ(stage_.m_Overlays.Size(), 2u);
  EXPECT_EQ(SinkCount("release"), 1);
  Show(a);
  a.nId = 0;
  Show(a);
  EXPECT_EQ(stage_.m_Overlays.Size(), 2u);
  EXPECT_EQ(SinkCount("release"), 1);
}

TEST_F(CmdMessageTest, AKeyWaitEndsOnTheAdvanceKey) {
  // The pause host with a scripted key: pressed in frame 25 (after the
  // delay of 10), the loop ends there; meanwhile the message is drawn.
  int nFrames = 0;
  stage_.m_fnPause = [&] {
    cWaitReq& w = stage_.m_WaitReq;
    for (int nFrame = 1;; ++nFrame) {
      const bool bPressed = nFrame == 25;
      if (w.nDelay > 0) {
        --w.nDelay;
      } else if (w.bKey) {
        if (bPressed) break;
      } else if (--w.nTime < 0) {
        break;
      }
      stage_.m_Overlays.DrawAll(BackBufferSurface(), 1, 0);
      ++nFrames;
    }
  };
  MsgArgs a;
  a.bPause = 1;
  sink_.m_vCall.clear();
  Show(a);
  EXPECT_EQ(nFrames, 24);
  // 9 frames of the window growing in, then the text.
  EXPECT_EQ(SinkCount("frame "), 9);
  EXPECT_EQ(
      std::count_if(sink_.m_vCall.begin(), sink_.m_vCall.end(),
                    [](const std::string& s) { return s.rfind("blt ", 0) == 0 && s.find(" msg") != s.npos; }),
      15);
  EXPECT_TRUE(stage_.m_Overlays.Empty());
  EXPECT_EQ(SinkCount("release"), 1);
}

}  // namespace
}  // namespace qvtest
