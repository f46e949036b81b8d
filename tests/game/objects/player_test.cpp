// The player character: camera and bounds, ice, the three jump kinds and
// their guards, movement-kind changes, the hit-range display and the sight
// overlay.
#include "game/objects/player.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/objects/aim.h"
#include "game/objects/key_cond.h"
#include "tests/game/objects/objects_fixture.h"
#include "tests/support/recording_draw_sink.h"

namespace qvtest {
namespace {

// Puts one player on a small fake stage and checks what single calls do to its position, speeds,
// jump state and drawing. The player stands in row 4, right above the solid bottom row, and no
// physics runs unless a test calls it. A jump test goes through JumpRun, which wires command, run,
// flow and key condition together, then Hold, which sets the key, then Tick. The jump helpers
// share one run_, so a further JumpRun resets the run that an earlier reference still names.
class PlayerTest : public ObjectsTest {
 protected:
  // The globals go back to their defaults before the player is set up. The airborne flag is
  // cleared last, so that tests start from a standing player.
  void SetUp() override {
    ObjectsTest::SetUp();
    cEdChara e = FakeEntry(0, 0);
    p_.Setup(1, e, 0.0, 0.0);
    Place(20, 4);
    p_.m_bAirborne = 0;
  }
  // The screen rectangle is brought up to date with the new cell, since the drawing tests compute
  // their expected places from it.
  void Place(int nColumn, int nRow) {
    p_.SetCellPos(nColumn, nRow, 0);
    p_.UpdateScreenRect();
  }
  // A jump command run of kind nKind and duration nDuration ticks; the
  // current flow run has a key condition that is held (or not).
  cCmdRun& JumpRun(int nKind, int nDuration, std::vector<int32_t> vParam = {}) {
    cmd_.m_nnParam = {nKind};
    cmd_.m_nnParam.insert(cmd_.m_nnParam.end(), vParam.begin(), vParam.end());
    // A fresh run clears the marks of an earlier jump, such as bBegun, so the next Tick can begin
    // a new one.
    run_ = cCmdRun();
    run_.m_pCmd = &cmd_;
    run_.m_nDuration = nDuration;
    run_.m_Work.dWork[kWorkJumpSpeed] = -8.0;
    // The key condition is reached through the flow run, and the flow run through the stage's
    // current-run pointer; both links must be set before Jump is called.
    flow_.m_vKeyCond = {&key_};
    stage_.m_pCurRun = &flow_;
    return run_;
  }
  // key_ is given no keys, so the judgement alone decides: "all" of no keys counts as held, "any"
  // of no keys does not.
  void Hold(bool bHeld) { key_.m_byJudge = bHeld ? kJudgeAll : kJudgeAny; }
  // One flow frame's jump tick.
  void Tick(cCmdRun& run) {
    // Jump acts once per flow frame and marks that in m_bJumpRan. Without this reset a second Tick
    // would do nothing.
    p_.m_bJumpRan = 0;
    p_.Jump(&run);
  }

  cFakeStage stage_{{
      std::string(60, '.'),
      std::string(60, '.'),
      std::string(60, '.'),
      std::string(60, '.'),
      std::string(60, '.'),
      std::string(60, '#'),
  }};
  cPlayer p_;
  cEdCmd cmd_;
  cCmdRun run_;
  cFlowRun flow_;
  cEdKeyCond key_;
};

TEST_F(PlayerTest, TheCameraFollowsUnlessTheAutoScrollRuns) {
  p_.m_dX = 1000.0;
  p_.OnMoveX();
  // The camera keeps the player's middle at screen x 320. For a player 32 wide at x 1000 the
  // scroll would be 1000 - (320 - 16) = 696.
  EXPECT_EQ(stage_.m_ScrollX.m_dPos, 1000.0 - (320 - p_.m_nWidth / 2));
  stage_.m_ScrollX.m_bAuto = 1;
  p_.m_dX = 1200.0;
  p_.OnMoveX();
  EXPECT_EQ(stage_.m_ScrollX.m_dPos, 1000.0 - (320 - p_.m_nWidth / 2));
}

// The two limits differ on purpose in this setup: the walker stops at 320, although the scroll
// minimum is 400, while the flyer is pushed from 350 to 400.
TEST_F(PlayerTest, WalkersStopAtTheStageProperFlyersAtTheMovableRange) {
  stage_.m_ScrollX.m_nMin = 400;
  p_.m_dX = 300.0;
  p_.OnMoveX();
  EXPECT_EQ(p_.m_dX, 320.0);
  p_.SetMoveKind(cObj::kMoveFlyPass, 0, 0, 0);
  p_.m_dX = 350.0;
  p_.OnMoveX();
  EXPECT_EQ(p_.m_dX, 400.0);
}

TEST_F(PlayerTest, IceSlowsTheWalkEveryTick) {
  p_.m_nBlockAction = cPlayer::kBlockIce;
  p_.m_nBlockTimer = 5;
  p_.m_dBlockStrength = 0.5;
  // With ordinary friction off, the loss of walk speed comes from the ice alone. With 4 sub-steps
  // it would be 0.5 * 1 / 4 / 60, about 0.002 a tick.
  p_.m_bFrictionX = 0;
  p_.m_dWalkX = 2.0;
  p_.MoveX();
  const int m = stage_.m_nSubSteps;
  EXPECT_DOUBLE_EQ(p_.m_dWalkX, 2.0 - 0.5 * (4.0 / m) / m / 60.0);
}

TEST_F(PlayerTest, AKeyJumpReleasedEarlyRisesAtAThird) {
  cCmdRun& run = JumpRun(cPlayer::kJumpByKey, 12);
  Hold(true);
  Tick(run);
  EXPECT_EQ(p_.m_dVY, -8.0);
  // No gravity or collision step runs here, so the test itself marks the player as having left the
  // ground.
  p_.m_bAirborne = 1;
  Tick(run);
  Tick(run);
  Hold(false);
  Tick(run);
  // Letting go on the fourth of 12 ticks cuts the rise from -8 to -2.4; negative speeds go up.
  EXPECT_DOUBLE_EQ(p_.m_dVY, -8.0 * 0.3);
  EXPECT_EQ(p_.m_nJumpPhase, 1);
  EXPECT_EQ(p_.m_nJumpKeyCount, 0);
}

TEST_F(PlayerTest, ASpeedJumpTakesItsHeightFromTheWalkSpeed) {
  const int m = stage_.m_nSubSteps;
  // S 40, Hmax 6, T 10, Hmin 2 (speeds in tenths per sixtieth).
  struct Case {
    double dWalk;  // tenths per sixtieth
    int32_t nS;
    double dHeight;
  };
  // Half of S gives the height midway between the limits: 2 + (6 - 2) * 20 / 40 = 4. A walk of 50
  // is capped at 6, and one of 5 stays at 2. An S of zero or less gives Hmax, so nothing is
  // divided by it.
  for (const Case& k : {Case{20, 40, 4}, Case{50, 40, 6}, Case{5, 40, 2}, Case{20, 0, 6}, Case{20, -5, 6}}) {
    cCmdRun& run = JumpRun(cPlayer::kJumpBySpeed, 12, {k.nS, 6, 10, 2});
    // The walk goes left, which shows that the size of the speed counts and not its sign. 20
    // tenths are 2 dots per sixtieth, shared among m sub-steps.
    p_.m_dWalkX = -k.dWalk / (10.0 * m);
    Tick(run);
    EXPECT_DOUBLE_EQ(run.m_Work.dWork[kWorkJumpSpeed], JumpSpeedForHeight(k.dHeight * 16.0, &p_)) << k.dWalk;
  }
}

TEST_F(PlayerTest, NoJumpWhileFlyingOrTwiceInAFlowFrame) {
  Hold(true);
  cCmdRun& run = JumpRun(cPlayer::kJumpFixed, 12);
  // Jump is called directly here, because Tick would clear the once-per-frame mark that the second
  // call must run into.
  p_.Jump(&run);
  const int32_t nCount = p_.m_nJumpKeyCount;
  p_.Jump(&run);  // the same flow frame
  EXPECT_EQ(p_.m_nJumpKeyCount, nCount);

  cCmdRun& fly = JumpRun(cPlayer::kJumpFixed, 12);
  p_.SetMoveKind(cObj::kMoveFlyPass, 0, 0, 0);
  p_.m_dVY = 0.0;
  Tick(fly);
  EXPECT_EQ(fly.m_Work.bBegun, 0);
  EXPECT_EQ(p_.m_dVY, 0.0);
}

TEST_F(PlayerTest, ARideStartsTheOldJumpOnTheLastTickOnly) {
  g_SystemData.m_bOld844Player = 1;
  stage_.m_nSubSteps = 4;
  Hold(true);
  for (int nStep = 1; nStep <= 4; ++nStep) {
    cCmdRun& run = JumpRun(cPlayer::kJumpFixed, 12);
    // The jump begun in one round would spoil the next, so the ride, key and speed state is set up
    // again for each step.
    p_.m_bRide = 1;
    p_.m_nJumpKeyCount = 0;
    p_.m_bJumpKeyReleased = 1;
    p_.m_dVY = 0.0;
    stage_.m_nStep = nStep;
    Tick(run);
    EXPECT_EQ(run.m_Work.bBegun, nStep == 4 ? 1 : 0) << nStep;
    EXPECT_DOUBLE_EQ(p_.m_dVY, nStep == 4 ? -8.0 * 1.02 : 0.0) << nStep;
  }
}

TEST_F(PlayerTest, MovementKindChanges) {
  p_.m_dWalkX = 1.0;
  p_.m_dVY = 2.0;
  p_.SetMoveKind(cObj::kMoveFlyPass, 0, 1, 1);
  EXPECT_EQ(p_.m_bAirborne, 1);
  EXPECT_EQ(p_.m_nFallCount, stage_.m_nSubSteps8);
  EXPECT_EQ(p_.m_nChangeCount, 2);
  p_.SetMoveKind(cObj::kMoveWalk, 0, 0, 0);
  EXPECT_EQ(p_.m_dWalkX, 0.0);
  EXPECT_EQ(p_.m_dVY, 0.0);

  // Under this switch, changing to flight leaves the airborne flag as it was, unlike the first
  // change above.
  g_SystemData.m_bOld817 = 1;
  p_.m_bAirborne = 0;
  p_.SetMoveKind(cObj::kMoveFlyPass, 0, 0, 0);
  EXPECT_EQ(p_.m_bAirborne, 0);

  // The saved position comes back once.
  p_.SetMoveKind(cObj::kMoveWalk, 0, 1, 1);
  const double dX = p_.m_dX;
  p_.m_dX += 40.0;
  EXPECT_EQ(p_.RestoreAfterChange(), 1);
  EXPECT_EQ(p_.m_dX, dX);
  p_.m_dX += 40.0;
  // The call still reports 1 while the change count is not zero, but the saved position is used
  // up, so x stays at dX + 40.
  EXPECT_EQ(p_.RestoreAfterChange(), 1);
  EXPECT_EQ(p_.m_dX, dX + 40.0);
  p_.m_nChangeCount = 0;
  EXPECT_EQ(p_.RestoreAfterChange(), 0);
}

TEST_F(PlayerTest, TheHitRangeDisplay) {
  stage_.m_nHit[cEdStage::kHitShowBlock] = 1;
  stage_.m_nHit[cEdStage::kHitShowChara] = 2;
  stage_.m_nHit[cEdStage::kHitColorBlock] = 3;
  stage_.m_nHit[cEdStage::kHitColorChara] = 40;  // clamped to 7
  p_.BuildHitBoxList();
  ASSERT_EQ(p_.m_vHitShow.size(), 4u);
  // The list runs from the largest area to the smallest.
  for (size_t i = 1; i < 4; ++i) {
    const cHitBoxShow& a = p_.m_vHitShow[i - 1];
    const cHitBoxShow& b = p_.m_vHitShow[i];
    EXPECT_GE(a.nWidth * a.nHeight, b.nWidth * b.nHeight);
  }
  cRecordingDrawSink sink;
  // The blink counter advances with each draw, so nine draws are needed to reach frame 8. Clearing
  // first leaves just the last frame's calls to check.
  for (int f = 0; f < 9; ++f) {
    sink.m_vCall.clear();
    p_.DrawHitBoxes(BackBufferSurface(), 0);
  }
  // Frame 8: blink 8 adds 1 to the colour. Body outline (4 lines) and the
  // filled box against characters; modes 0 draw nothing.
  ASSERT_EQ(sink.m_vCall.size(), 5u);
  const int x = p_.m_rcScreen.nLeft + p_.m_nCellOfsX;
  const int y = p_.m_rcScreen.nTop + p_.m_nCellOfsY;
  EXPECT_NE(std::find(sink.m_vCall.begin(), sink.m_vCall.end(),
                      "fill back " + std::to_string(x) + " " + std::to_string(y) + " " +
                          std::to_string(p_.m_nWidth) + " 1 221"),
            sink.m_vCall.end());
  const cHitBox& h = p_.m_HitChara;
  EXPECT_NE(std::find(sink.m_vCall.begin(), sink.m_vCall.end(),
                      "fill back " + std::to_string(x + h.nOfsX) + " " + std::to_string(y + h.nOfsY) + " " +
                          std::to_string(h.nWidth) + " " + std::to_string(h.nHeight) + " 237"),
            sink.m_vCall.end());
}

TEST_F(PlayerTest, TheSightWindowStaysInsideThePicture) {
  cRecordingDrawSink sink;
  const cSurfaceRef sight = OffScreenSurface(70);
  sink.SetSurface(sight, 1280, 960);
  p_.DrawSight(BackBufferSurface(), sight);
  EXPECT_TRUE(sink.m_vCall.empty());  // sight kind 0

  p_.m_Entry.m_byVisionShape = 1;
  p_.m_rcScreen.nLeft = -500;  // far left of the screen: the window would start past the picture
  p_.m_rcScreen.nTop = 10;
  p_.DrawSight(BackBufferSurface(), sight);
  ASSERT_EQ(sink.m_vCall.size(), 1u);
  // A 640-wide window in a 1280-wide picture can start at 640 at most, which is where the far-left
  // player puts it. The vertical start of 454 is below its own limit of 960 - 480 = 480.
  EXPECT_EQ(sink.m_vCall[0], "blt back 0 0 640 480 off70 640 454 t1");

  sink.m_vCall.clear();
  sink.SetSurface(sight, 300, 200);  // smaller than the screen
  p_.DrawSight(BackBufferSurface(), sight);
  // A picture smaller than the screen leaves no room to shift the window, so it starts at 0, 0 and
  // not at a negative place.
  EXPECT_EQ(sink.m_vCall[0], "blt back 0 0 640 480 off70 0 0 t1");
}

}  // namespace
}  // namespace qvtest
