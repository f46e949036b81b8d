// Characters: set-up from the stage's enemy hit ranges, the moves' removal
// codes, the jump command, activation and the carried item's icon.
#include "game/objects/chara.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/objects/objects_fixture.h"
#include "tests/support/recording_draw_sink.h"

namespace qvtest {
namespace {

// Exercises single characters on a fake stage of 40 by 6 cells, from set-up through moving,
// jumping and activation to drawing the item icon. The helpers build a character, place it on a
// cell and refresh its screen rectangle; the tests then set its state directly, call one method
// and compare the fields, return codes or recorded calls. The stage is shared by the characters of
// a test, so its scroll and sub-step settings have to be in place before the method that reads
// them runs.
class CharaTest : public ObjectsTest {
 protected:
  // Takes the entry by value, so changes that Setup makes to it do not reach the caller. MakeFrom
  // is for tests that look at those changes.
  cChara& Make(cEdChara entry, int nColumn = 2, int nRow = 2) { return MakeFrom(entry, nColumn, nRow); }
  cChara& MakeFrom(cEdChara& entry, int nColumn = 2, int nRow = 2) {
    charas_.push_back(std::make_unique<cChara>());
    cChara& c = *charas_.back();
    c.Setup(static_cast<int32_t>(charas_.size()), entry, nullptr, 0.0, 0.0, 0);
    // The position has to be set before the screen rectangle is refreshed, or the rectangle would
    // describe the place given to Setup.
    c.SetCellPos(nColumn, nRow);
    c.UpdateScreenRect();
    return c;
  }
  cFakeStage stage_{EmptyMap(40, 6)};
  // Held by pointer so that the references handed out stay valid when the vector grows; several
  // tests keep two or more characters at once.
  std::vector<std::unique_ptr<cChara>> charas_;
};

TEST_F(CharaTest, SetupTakesBodiesAndHitBoxesFromTheStage) {
  cEdChara walk = FakeEntry(1, 1);
  walk.m_byGiant = 0;
  cChara& w = MakeFrom(walk);
  EXPECT_EQ(walk.m_byGiant, 1);  // the entry itself is mended
  EXPECT_EQ(w.m_nWidth, 16);
  EXPECT_EQ(w.m_nHeight, 24);
  // A 16 x 24 body in a 32-pixel cell leaves (32 - 16) / 2 = 8 on the left and 32 - 24 = 8 above.
  // The flier below also gets 8 down, but from centring its height of 16.
  EXPECT_EQ(w.m_nCellOfsX, 8);
  EXPECT_EQ(w.m_nCellOfsY, 8);  // bottom-aligned
  // Against shots: 30 x 30 centred on the cell.
  EXPECT_EQ(w.m_HitShot.nOfsX, 16 - 15 - 8);
  EXPECT_EQ(w.m_HitShot.nWidth, 30);

  cChara& f = Make(FakeEntry(1, 1, cObj::kMoveFlyPass));
  EXPECT_EQ(f.m_nHeight, 16);
  EXPECT_EQ(f.m_nCellOfsY, 8);  // centred

  // The hit box against characters by kind: {ofs x, ofs y, w, h}.
  const int kBox[4][4] = {{2, 0, 12, 24}, {-7, -7, 30, 30}, {0, 0, 16, 16}, {-8, -8, 32, 32}};
  // Offsets count from the body's corner, itself 8 inside the cell. Kind 0 trims 2 from both sides
  // of the body (2 + 12 + 2 = 16), kind 1 is the 30-pixel box at 16 - 15 - 8 = -7, kind 2 is 16 x
  // 16 centred on the cell, and kind 3 is the whole cell, starting at -8.
  for (int k = 0; k < 4; ++k) {
    cEdChara e = FakeEntry(1, 1);
    e.m_byBodyHitRange = static_cast<uint8_t>(k);
    const cHitBox& h = Make(e).m_HitChara;
    EXPECT_EQ(h.nOfsX, kBox[k][0]) << k;
    EXPECT_EQ(h.nOfsY, kBox[k][1]) << k;
    EXPECT_EQ(h.nWidth, kBox[k][2]) << k;
    EXPECT_EQ(h.nHeight, kBox[k][3]) << k;
  }
}

TEST_F(CharaTest, ABlockCharactersHitBoxAgainstCharactersIsEmpty) {
  cEdChara e = FakeEntry(1, 1);
  e.m_bBlock = 1;
  cChara& c = Make(e);
  EXPECT_EQ(c.m_nWidth, 32);
  EXPECT_EQ(c.m_HitShot.nWidth, 32);
  c.UpdateRectX();
  c.UpdateRectY();
  // With the right edge one less than the left, no coordinate lies between them. The box against
  // shots keeps its full 32.
  EXPECT_EQ(c.m_HitChara.dRight, c.m_HitChara.dLeft - 1);
  EXPECT_EQ(c.m_HitChara.dBottom, c.m_HitChara.dTop - 1);
}

TEST_F(CharaTest, MovesReportRemovalCodes) {
  cChara& w = Make(FakeEntry(1, 1), 2, 5);
  w.m_dVY = 40.0;  // into the bottom margin
  w.m_dY = (6 + 10) * 32 - 10;
  EXPECT_EQ(w.MoveY(), cChara::kMoveFallen);

  cChara& f = Make(FakeEntry(1, 1, cObj::kMoveFlyPass), 2, 5);
  // The body's bottom edge starts exactly on the stage's end, so moving down takes it out. A flier
  // reports a different code from the walker that falls.
  f.m_dY = stage_.m_ScrollY.m_nExtent - f.m_nHeight;
  f.m_dVY = 3.0;
  EXPECT_EQ(f.MoveY(), cChara::kMoveGoneY);

  cChara& x = Make(FakeEntry(1, 1), 2, 2);
  x.m_dX = 2.0;
  // 2 - 5 would be -3, past the left edge; the move reports the character gone and leaves it at 0.
  x.m_dVX = -5.0;
  EXPECT_EQ(x.MoveX(), cChara::kMoveGone);
  EXPECT_EQ(x.m_dX, 0.0);
}

TEST_F(CharaTest, AJumpStartedInTheAirWaitsThenGivesUp) {
  // With m = 3 the wait of 4m is 12 calls, so the 11 in the loop must leave the command pending.
  stage_.m_nSubSteps = 3;
  cChara& c = Make(FakeEntry(1, 1));
  cEdCmd cmd;
  cmd.m_wSound = 7;
  cmd.m_bSoundInScreen = 0;
  cCmdRun run;
  run.m_pCmd = &cmd;
  // Starts above zero so that giving up can be seen to clear it.
  run.m_nRemain = 50;
  run.m_Work.dWork[kWorkJumpSpeed] = -6.0;
  c.m_bAirborne = 1;
  for (int i = 0; i < 11; ++i) c.Jump(&run);
  EXPECT_EQ(run.m_Work.bBegun, 0);
  c.Jump(&run);  // the 12th tick: 4m
  EXPECT_EQ(run.m_Work.bBegun, 1);
  EXPECT_EQ(run.m_nRemain, 0);
  EXPECT_EQ(c.m_bJumping, 0);
  EXPECT_TRUE(stage_.m_vCall.empty());

  // A new run is needed because the first one is already marked as begun. On the ground the jump
  // starts in the first call, and the speed reaches m_dVY undivided although m is 3.
  cCmdRun ground;
  ground.m_pCmd = &cmd;
  ground.m_Work.dWork[kWorkJumpSpeed] = -6.0;
  c.m_bAirborne = 0;
  c.Jump(&ground);
  EXPECT_EQ(c.m_dVY, -6.0);
  EXPECT_EQ(c.m_bJumping, 1);
  EXPECT_EQ(stage_.m_vCall, std::vector<std::string>{"PlayDbSE 7"});
}

TEST_F(CharaTest, TheOldJumpOnlyStartsOnTheGround) {
  g_SystemData.m_bOld747 = 1;
  cChara& c = Make(FakeEntry(1, 1));
  cCmdRun run;
  run.m_Work.dWork[kWorkJumpSpeed] = -4.0;
  c.m_bAirborne = 1;
  // The same run stays pending through these calls and still starts in the first one made on the
  // ground.
  for (int i = 0; i < 100; ++i) c.Jump(&run);
  EXPECT_EQ(run.m_Work.bBegun, 0);  // never gives up
  c.m_bAirborne = 0;
  c.Jump(&run);
  EXPECT_EQ(run.m_Work.bBegun, 1);
  EXPECT_EQ(c.m_dVY, -4.0);
}

TEST_F(CharaTest, GroupMarksActivateOffScreenCharacters) {
  for (int nGroup : {5, 59, 60}) {
    cEdChara e = FakeEntry(1, 1);
    e.m_bGroup = 1;
    e.m_wGroupNo = static_cast<uint16_t>(nGroup);
    cChara& on = Make(e, 2, 2);
    cChara& off = Make(e, 35, 2);
    // Made anew for each group: marks left by 5 or 59 would break the all-zero check for 60.
    std::vector<uint8_t> marks(cStageWorld::kSignals, 0);
    EXPECT_EQ(on.TestOnScreen(marks), 1);
    EXPECT_EQ(off.TestOnScreen(marks), 0);
    EXPECT_EQ(on.TestActive(marks), 1);
    // Must follow the calls on the visible character, which share the marks and let the hidden one
    // of the same group wake. Group 60 is out of range, so it neither marks nor wakes.
    EXPECT_EQ(off.TestActive(marks), nGroup < 60 ? 1 : 0) << nGroup;
    if (nGroup == 60) {
      EXPECT_EQ(marks, std::vector<uint8_t>(cStageWorld::kSignals, 0));
    }
  }
}

TEST_F(CharaTest, StayActiveKeepsActingOffScreen) {
  std::vector<uint8_t> marks(cStageWorld::kSignals, 0);
  for (int nJudge : {0, 1}) {
    cEdChara e = FakeEntry(1, 1);
    e.m_byActJudge = static_cast<uint8_t>(nJudge);
    cChara& c = Make(e, 2, 2);
    c.m_bAirborne = 0;  // standing: an airborne walker keeps acting anyway
    EXPECT_EQ(c.TestOnScreen(marks), 1);
    EXPECT_EQ(c.TestActive(marks), 1);
    c.m_dX += 1000.0;
    // Writing m_dX directly bypasses the move, so the values derived from it are refreshed here,
    // before the tests for the screen.
    c.OnMoveX();
    c.UpdateScreenRect();
    // With the judge at 1, even this test gives 1 off the screen, so its result is not plain
    // visibility.
    EXPECT_EQ(c.TestOnScreen(marks), nJudge);
    EXPECT_EQ(c.TestActive(marks), nJudge);
  }
}

// A character synchronised with the automatic scroll takes its speed from
// each axis that moves, and stands still on an axis held at its limit (the
// screen stopped at the stage's end).
TEST_F(CharaTest, AScrollSynchronisedCharacterStopsWithAHeldScreen) {
  stage_.m_ScrollX.m_dRate = 0.2;
  stage_.m_ScrollY.m_dRate = -0.1;
  struct Case {
    int nMoveKind;
    int bHeldX, bHeldY;
    double dWantVX, dWantVY;
  } cases[] = {
      {cObj::kMoveFlyPass, 0, 0, 0.2, -0.1}, {cObj::kMoveFlyPass, 1, 0, 0.0, -0.1},
      {cObj::kMoveFlyPass, 0, 1, 0.2, 0.0},  {cObj::kMoveFlyPass, 1, 1, 0.0, 0.0},
      {cObj::kMoveWalk, 1, 0, 0.0, 5.0},     {cObj::kMoveWalk, 0, 1, 0.2, 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.nMoveKind << " " << c.bHeldX << c.bHeldY);
    cEdChara entry = FakeEntry(1, 1, c.nMoveKind);
    entry.m_bAutoScrollSync = 1;
    cChara& chara = Make(entry);
    // A value that neither scroll rate has, so a walker's untouched speed shows up, while a
    // flier's must be overwritten.
    chara.m_dVY = 5.0;  // a walker's fall is its own
    stage_.m_ScrollX.m_bAtEdge = c.bHeldX;
    stage_.m_ScrollY.m_bAtEdge = c.bHeldY;
    chara.RunFlows(0);
    EXPECT_EQ(chara.m_dVX, c.dWantVX);
    EXPECT_EQ(chara.m_dVY, c.dWantVY);
  }
}

TEST_F(CharaTest, TheItemIconShowsInTheLast32FramesOf96) {
  cRecordingDrawSink sink;
  for (int n = 0; n < 72; ++n) sink.SetSurface(OffScreenSurface(n), 1280, 960);
  cEdItem item;
  item.m_wGraphicNo = 1;
  cItem drop;
  drop.Setup(90, item, 1);
  struct Case {
    int bTransparent;
    int bHidden;
    int nDrawn;
  };
  for (const Case& k : {Case{0, 0, 64}, Case{1, 0, 0}, Case{0, 1, 0}}) {
    cEdChara e = FakeEntry(1, 1);
    e.m_bTransparent = static_cast<uint8_t>(k.bTransparent);
    // Built by hand because the helpers pass no item to Setup.
    charas_.push_back(std::make_unique<cChara>());
    cChara& c = *charas_.back();
    drop.m_Item.m_bTransparent = static_cast<uint8_t>(k.bHidden);
    c.Setup(1, e, &drop, 0.0, 0.0, 0);
    c.SetCellPos(2, 2);
    c.UpdateScreenRect();
    sink.m_vCall.clear();
    std::vector<size_t> vDrawnAt;
    // Two cycles of 96 calls: the icon shows in 64 to 95 and 160 to 191, 64 times in total. Calls
    // that draw nothing still advance the cycle.
    for (int f = 0; f < 192; ++f) {
      const size_t n = sink.m_vCall.size();
      c.DrawItemIcon(BackBufferSurface());
      if (sink.m_vCall.size() > n) vDrawnAt.push_back(static_cast<size_t>(f));
    }
    // Stops the test on a wrong count, since the indexes below would otherwise run past the
    // vector's end.
    ASSERT_EQ(static_cast<int>(vDrawnAt.size()), k.nDrawn);
    if (k.nDrawn) {
      EXPECT_EQ(vDrawnAt.front(), 64u);
      EXPECT_EQ(vDrawnAt[31], 95u);
      EXPECT_EQ(vDrawnAt[32], 160u);
      // Item 1's 16 x 16 icon from the icon sheet, centred over the cell
      // and above its top.
      const cDotRect& rc = c.m_rcScreen;
      EXPECT_EQ(sink.m_vCall.back(), "blt back " + std::to_string(rc.nLeft + 8) + " " +
                                         std::to_string(rc.nTop - 16) + " 16 16 off42 0 16 t1");
    }
  }
}

}  // namespace
}  // namespace qvtest
