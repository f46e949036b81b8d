// Message objects: their surfaces, positions, keep-inside and follow rules,
// anchors, display time, grow-in, automatic updates and the item popup.
#include "game/objects/msg_obj.h"

#include <gtest/gtest.h>

#include "game/objects/stage_world.h"
#include "tests/game/objects/objects_fixture.h"
#include "tests/support/platform_host.h"
#include "tests/support/recording_draw_sink.h"

namespace qvtest {
namespace {

// Steps message objects frame by frame and checks them through the draw calls that the recording
// sink writes down as strings and through the position left in the object. A test fills a setup,
// mostly with At(), calls Init, then runs Update directly or through Drawn(), which empties the
// call list first so that it holds one frame. The stage is shared with the messages, so a test
// moves the screen or an anchor by writing to the scroll axes or the character between frames.
class MsgObjTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    // Variable numbers start at 1, so 1001 entries make 1000 the last valid number.
    g_SaveData.m_vCommonVar.assign(1001, 0);
    for (int n = 0; n < 72; ++n) sink_.SetSurface(OffScreenSurface(n), 1280, 960);
    enemy_ = stage_.Charas()[1];
  }
  void TearDown() override {
    // A surface that cannot be made raises a close request; one left over from a test is taken
    // here before the base teardown runs.
    TakeCloseRequests();
    ObjectsTest::TearDown();
  }
  // A text message at screen dots (x, y), shown by time.
  static cMsgSetup At(int nPos, int x, int y) {
    cMsgSetup s;
    s.strText = "abcd";
    s.nPos = nPos;
    s.nUnit = 1;
    s.nX = x;
    s.nY = y;
    s.nMode = cMsgObj::kByTime;
    s.nTime = 100;
    return s;
  }
  // The place of the message's blit this frame.
  std::string Drawn(cMsgObj& m, int bPaused = 0) {
    // Emptied before Update, so a test can afterwards compare the whole list with what this one
    // frame drew.
    sink_.m_vCall.clear();
    const int nResult = m.Update(BackBufferSurface(), bPaused);
    if (nResult) return "ended";
    return std::to_string(m.m_nX) + " " + std::to_string(m.m_nY);
  }

  // Members are destroyed in reverse order, so the sink outlives the stage and what the stage
  // still holds, such as a popup among its overlays.
  cRecordingDrawSink sink_;
  cFakeStage stage_{{"P.........", "....E.....", ".........."}};
  cTestChara* enemy_ = nullptr;
};

TEST_F(MsgObjTest, ATextWindowGetsItsSurfaceAndText) {
  cMsgSetup s = At(cMsgObj::kPosScreen, 10, 30);
  s.bWindow = 1;
  cMsgObj m;
  ASSERT_EQ(m.Init(s), 1);
  // The sink measures 8 dots per byte and 16 per line, and the margin adds one dot on each side: 4
  // * 8 + 2 = 34 and 16 + 2 = 18. The same margin puts the text at 1, 1.
  EXPECT_EQ(m.m_nWidth, 34);
  EXPECT_EQ(m.m_nHeight, 18);
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"create msg0 34 18 s0", "fill msg0 0 0 34 18 0",
                                                     "box msg0 f1 1 1 abcd"}));
  sink_.m_vCall.clear();
  m.Update(BackBufferSurface(), 0);
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"blt back 10 30 34 18 msg0 0 0 t1"}));

  // A lost display brought the surface back empty: the text again.
  sink_.MarkLost(MessageSurface(0));
  // No create is expected, as the surface still exists. The fill and the text have to precede the
  // blit, or this frame would show an empty message.
  sink_.m_vCall.clear();
  m.Update(BackBufferSurface(), 0);
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"fill msg0 0 0 34 18 0", "box msg0 f1 1 1 abcd",
                                                     "blt back 10 30 34 18 msg0 0 0 t1"}));

  // Direct3D short of video memory: system memory, and no clear at 8 bits.
  sink_.m_bVideoMemoryLow = 1;
  sink_.m_Mode.nBpp = 8;
  sink_.m_vCall.clear();
  cMsgObj m2;
  // m still holds slot 0, so this message gets msg1. Without bWindow the call is "text" and not
  // "box".
  ASSERT_EQ(m2.Init(At(cMsgObj::kPosScreen, 0, 0)), 1);
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"create msg1 34 18 s1", "text msg1 f1 1 1 abcd"}));

  // A surface that cannot be made closes the game.
  sink_.m_bCreateFails = 1;
  cMsgObj m3;
  EXPECT_EQ(m3.Init(At(cMsgObj::kPosScreen, 0, 0)), 0);
  EXPECT_EQ(TakeCloseRequests(), 1);
  // m and m2 hold slots 0 and 1, so m3 would have had 2; a failed Init must leave it free.
  EXPECT_FALSE(stage_.m_MsgSlots.InUse(2));
}

TEST_F(MsgObjTest, AHugeTextIsClipped) {
  cMsgSetup s = At(cMsgObj::kPosScreen, 0, 0);
  s.strText = std::string(300, 'x') + "\n";
  // Seven doublings make 128 lines of 300 characters: 300 * 8 + 2 = 2402 dots wide and, with the
  // empty line after the last break, 129 * 16 + 2 = 2066 high. Both pass the limit of 2048.
  for (int i = 0; i < 7; ++i) s.strText += s.strText;
  cMsgObj m;
  ASSERT_EQ(m.Init(s), 1);
  EXPECT_EQ(m.m_nWidth, 2048);
  EXPECT_EQ(m.m_nHeight, 2048);
}

TEST_F(MsgObjTest, TheMessageCommandsParameters) {
  const int32_t p[19] = {4, 1, 2, 3, 4, 1, 2, 5, 1, 1, 1, 1, 1, 9, 1, 0, 12, 0, 1};
  cMsgSetup s = MsgSetupFromCmd(p, 19, "t", 5, 6, 1);
  EXPECT_EQ(s.nKind, cMsgObj::kText);
  EXPECT_EQ(s.nPos, 4);
  EXPECT_EQ(s.nAnchorSerial, 6);  // above the hero
  // 1 + 2 + 3 + 4 = 10, the four entries after the position.
  EXPECT_EQ(s.nX + s.nY + s.nOfsX + s.nOfsY, 10);
  EXPECT_EQ(s.nTime, 30);
  EXPECT_EQ(s.bKeepInside + s.bPauseProof + s.bSubstitute + s.bFollow + s.bAutoUpdate + s.bHasId + s.bWindow,
            7);
  EXPECT_EQ(s.nId, 9);
  EXPECT_EQ(s.nInterval, 12);
  EXPECT_EQ(s.nUnit, 1);
  EXPECT_EQ(s.bContinue, 1);
  const int32_t q[19] = {2, 0, 0, 0, 0, 0, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  s = MsgSetupFromCmd(q, 19, "t", 5, 6, 0);
  EXPECT_EQ(s.nAnchorSerial, 5);            // below the executing character
  EXPECT_EQ(s.nTime, 1);                    // instant
  s = MsgSetupFromCmd(q, 3, "t", 5, 6, 0);  // a short list reads 0 beyond it
  EXPECT_EQ(s.nMode, 0);
}

TEST_F(MsgObjTest, KeepInsideTheScreen) {
  struct Case {
    int x, y, w, h;
    const char* want;
  };
  // The screen is 640 x 480, but the upper limit is 20, so a y of 19 moves to 20. At the far sides
  // a message goes flush with the edge once position plus size reaches 639 or 479: 598 + 40 = 638
  // stays, 599 + 40 = 639 becomes 640 - 40 = 600.
  const Case cases[] = {
      {630, 100, 40, 18, "600 100"}, {-5, 19, 40, 18, "0 20"},      {10, 470, 40, 18, "10 462"},
      {598, 460, 40, 18, "598 460"}, {599, 461, 40, 18, "600 462"},
  };
  for (const Case& c : cases) {
    cMsgSetup s = At(cMsgObj::kPosScreen, c.x, c.y);
    s.bKeepInside = 1;
    cMsgObj m;
    m.Init(s);
    // Init measured "abcd" as 34 x 18; the size is overwritten so that Update applies the limits
    // to the case's own numbers.
    m.m_nWidth = c.w;
    m.m_nHeight = c.h;
    EXPECT_EQ(Drawn(m), c.want) << c.x << " " << c.y;
    m.Release();
  }
}

TEST_F(MsgObjTest, PositionsAroundAnchorsAndOnTheStage) {
  const cDotRect& rc = enemy_->m_rcScreen;
  // Half the 32-dot cell minus half the message's width centres it on the anchor.
  const int cx = rc.nLeft + 16 - 17;  // the message is 34 x 18
  struct Case {
    int nPos, x, y;
    std::string want;
  };
  // Half the message, 17 x 9, comes off where a centre is given: 320 - 17 = 303, 240 - 9 = 231,
  // 100 - 17 = 83. Stage places count from the stage proper, 320 dots into the extended area, less
  // the scroll position cut to whole dots.
  const Case cases[] = {
      {cMsgObj::kPosCentre, 0, 0, "303 231"},
      {cMsgObj::kPosAboveSelf, 0, 0, std::to_string(cx) + " " + std::to_string(rc.nTop - 18)},
      {cMsgObj::kPosBelowSelf, 0, 0, std::to_string(cx) + " " + std::to_string(rc.nTop + 32)},
      {cMsgObj::kPosOnSelf, 0, 0, std::to_string(cx) + " " + std::to_string(rc.nTop + 16 - 9)},
      {cMsgObj::kPosScreenCentre, 100, 50, "83 41"},
      {cMsgObj::kPosStage, 5, 6,
       std::to_string(320 + 5 - static_cast<int>(stage_.m_ScrollX.m_dPos)) + " " +
           std::to_string(320 + 6 - static_cast<int>(stage_.m_ScrollY.m_dPos))},
  };
  for (const Case& c : cases) {
    cMsgSetup s = At(c.nPos, c.x, c.y);
    s.nAnchorSerial = enemy_->m_nSerial;
    cMsgObj m;
    m.Init(s);
    EXPECT_EQ(Drawn(m), c.want) << c.nPos;
    m.Release();
  }
  // Blocks: screen centre in blocks adds half a block.
  cMsgSetup s = At(cMsgObj::kPosScreenCentre, 2, 1);
  // Unit 0 counts in blocks of 32 dots: 2 * 32 + 16 - 17 = 63 across and 32 + 16 - 9 = 39 down.
  s.nUnit = 0;
  cMsgObj m;
  m.Init(s);
  EXPECT_EQ(Drawn(m), "63 39");
}

TEST_F(MsgObjTest, AVanishedAnchorEndsATextInThatFrame) {
  cMsgSetup s = At(cMsgObj::kPosAboveSelf, 0, 0);
  s.nAnchorSerial = enemy_->m_nSerial;
  cMsgObj m;
  m.Init(s);
  EXPECT_NE(Drawn(m), "ended");
  stage_.Destroy(enemy_);
  // Update itself gives up the surface and the slot when the serial finds no character: no blit is
  // recorded, and the test does not call Release.
  EXPECT_EQ(Drawn(m), "ended");
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"release msg0"}));
  EXPECT_FALSE(stage_.m_MsgSlots.InUse(0));
}

TEST_F(MsgObjTest, FollowTheScreenOrTheStage) {
  // Screen-placed without follow: it stays where it was on the stage.
  cMsgObj fixed;
  fixed.Init(At(cMsgObj::kPosScreen, 100, 100));
  // With follow: it stays on the screen.
  cMsgSetup s = At(cMsgObj::kPosScreen, 100, 100);
  s.bFollow = 1;
  cMsgObj follow;
  follow.Init(s);
  // Anchored with follow: its first screen place, wherever the anchor goes.
  cMsgSetup a = At(cMsgObj::kPosOnSelf, 0, 0);
  a.nAnchorSerial = enemy_->m_nSerial;
  a.bFollow = 1;
  cMsgObj anchored;
  anchored.Init(a);
  // Has to run before the scroll and the anchor are changed, since this first frame settles the
  // place that the message keeps.
  const std::string strFirst = Drawn(anchored);
  EXPECT_EQ(Drawn(fixed), "100 100");
  EXPECT_EQ(Drawn(follow), "100 100");
  stage_.m_ScrollX.m_dPos += 30;
  stage_.m_ScrollY.m_dPos += 5;
  enemy_->m_rcScreen.nLeft += 64;
  // 100 - 30 = 70 and 100 - 5 = 95: the message slides against the scroll, as a thing standing on
  // the stage does.
  EXPECT_EQ(Drawn(fixed), "70 95");
  EXPECT_EQ(Drawn(follow), "100 100");
  EXPECT_EQ(Drawn(anchored), strFirst);
}

// With nTime 3 the message is shown in three unpaused frames and the fourth unpaused Update ends
// it; the paused frame in between uses up no time. With bPauseProof paused frames count as well,
// so a time of 1 lasts for one paused frame.
TEST_F(MsgObjTest, DisplayTimeCountsUnpausedFramesUnlessPauseProof) {
  cMsgSetup s = At(cMsgObj::kPosScreen, 0, 0);
  s.nTime = 3;
  cMsgObj m;
  m.Init(s);
  EXPECT_NE(Drawn(m), "ended");
  EXPECT_NE(Drawn(m, 1), "ended");
  EXPECT_NE(Drawn(m), "ended");
  EXPECT_NE(Drawn(m), "ended");
  EXPECT_EQ(Drawn(m), "ended");
  s.bPauseProof = 1;
  s.nTime = 1;
  cMsgObj p;
  p.Init(s);
  EXPECT_NE(Drawn(p, 1), "ended");
  EXPECT_EQ(Drawn(p, 1), "ended");
}

TEST_F(MsgObjTest, AWindowGrowsInUnlessItContinues) {
  cMsgSetup s = At(cMsgObj::kPosScreen, 100, 100);
  s.nMode = cMsgObj::kUntilKey;
  s.bWindow = 1;
  cMsgObj m;
  m.Init(s);
  EXPECT_EQ(m.m_bGrowIn, 1);
  Drawn(m);
  // Growing frame n has n tenths of the size, cut to whole dots, around the middle at 117, 109.
  // Frame 1 is 3 x 1 and starts at 117 - 1 = 116, 109 - 0 = 109; frame 9 is 30 x 16 and starts at
  // 117 - 15 = 102, 109 - 8 = 101.
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"frame back f1 116 109 3 1"}));
  for (int i = 2; i < 10; ++i) Drawn(m);
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"frame back f1 102 101 30 16"}));
  // The tenth frame is the first to blit the message itself.
  Drawn(m);
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"blt back 100 100 34 18 msg0 0 0 t1"}));
  s.bContinue = 1;
  cMsgObj c;
  c.Init(s);
  EXPECT_EQ(c.m_bGrowIn, 0);
  s.bContinue = 0;
  // A window shown by time does not grow in, even when it continues nothing.
  s.nMode = cMsgObj::kByTime;
  c.Release();
  c.Init(s);
  EXPECT_EQ(c.m_bGrowIn, 0);
}

TEST_F(MsgObjTest, AutoUpdateSubstitutesAgainEachInterval) {
  g_SaveData.m_vCommonVar[1] = 7;
  cMsgSetup s = At(cMsgObj::kPosScreen, 0, 0);
  s.strText = "#C1.";
  s.bSubstitute = 1;
  s.bAutoUpdate = 1;
  s.nInterval = 2;
  cMsgObj m;
  m.Init(s);
  EXPECT_EQ(m.m_strText, "7");
  g_SaveData.m_vCommonVar[1] = 123;
  // The test sets the frame number, as Drawn does not advance it. Number 1 is off the interval of
  // 2, so the old text stays although the variable has changed.
  stage_.m_nFrameNo = 1;
  Drawn(m);
  EXPECT_EQ(m.m_strText, "7");
  stage_.m_nFrameNo = 2;
  Drawn(m);
  EXPECT_EQ(m.m_strText, "123");
  // The reference has to be kept apart from m_strText, which held "7" and had nothing left to
  // replace. The new text is wider, 3 * 8 + 2 = 26 against 10, so the surface is created again.
  EXPECT_EQ(sink_.m_vCall,
            (std::vector<std::string>{"create msg0 26 18 s0", "fill msg0 0 0 26 18 0", "text msg0 f1 1 1 123",
                                      "blt back 0 0 26 18 msg0 0 0 t1"}));
  // A lost surface is drawn again.
  sink_.ClearSurfaces();
  // Here the surface is gone altogether and not merely emptied as by MarkLost, so a create comes
  // first.
  Drawn(m);
  EXPECT_EQ(sink_.m_vCall.front(), "create msg0 26 18 s0");
}

TEST_F(MsgObjTest, TheItemPopupRisesAboveTheTaker) {
  cTestChara* pHero = stage_.Hero();
  ShowItemPopup(*pHero, 2, 3, 0);
  ASSERT_EQ(stage_.m_Overlays.Size(), 1u);
  // Refers to the popup inside the stage's overlay list, so the loop below steps the very object
  // that ShowItemPopup made.
  cMsgObj& m = TimedFront<cMsgObj>(stage_.m_Overlays);
  EXPECT_EQ(m.m_Setup.nKind, cMsgObj::kCell);
  const cDotRect& rc = pHero->m_rcScreen;
  int nFrames = 0;
  std::string strFirst;
  std::string strLast;
  // The call list is not cleared here, so its back is the latest blit. The Update that ends the
  // popup is not counted, and the limit of 100 stops the loop if it does not end.
  while (m.Update(BackBufferSurface(), 0) == 0 && nFrames < 100) {
    ++nFrames;
    if (nFrames == 1) strFirst = sink_.m_vCall.back();
    strLast = sink_.m_vCall.back();
  }
  EXPECT_EQ(nFrames, 30);
  // Item 3's 16 x 16 icon from the icon sheet, as it stands.
  EXPECT_EQ(strFirst, "blt back " + std::to_string(rc.nLeft + 8) + " " + std::to_string(rc.nTop - 16) +
                          " 16 16 off42 0 48 t1");
  // The 16-dot icon is centred on the 32-dot cell by 8, and its source row is 3 * 16 = 48. By the
  // thirtieth frame it has risen 7 dots.
  EXPECT_EQ(strLast, "blt back " + std::to_string(rc.nLeft + 8) + " " + std::to_string(rc.nTop - 16 - 7) +
                         " 16 16 off42 0 48 t1");
  EXPECT_EQ(FindCharaBySerial(pHero->m_nSerial), pHero);
  EXPECT_EQ(FindCharaBySerial(12345), nullptr);
}

}  // namespace
}  // namespace qvtest
