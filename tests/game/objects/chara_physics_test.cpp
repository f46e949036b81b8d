// The per-tick physics of characters: landing, ceilings, gravity, riding,
// the vertical knock-back merge and the knock-back decay.
#include <gtest/gtest.h>

#include "game/objects/chara_base.h"
#include "tests/game/objects/objects_fixture.h"

namespace qvtest {
namespace {

// Each test sets the fields of a character by hand and calls a single physics method, so a wrong
// result points at that method and not at a whole tick. Speeds and positions are in dots, with
// negative y pointing up.
class CharaPhysicsTest : public ObjectsTest {
 protected:
  // A walking character of side 0 standing in the air.
  cTestChara& Chara(int nSide = 0) {
    cTestChara* c = stage_.AddChara(FakeEntry(nSide, 0), 5, 2);
    // Set by hand so that Land has an airborne flag to clear.
    c->m_bAirborne = 1;
    return *c;
  }
  cFakeStage stage_{{
      "..........",
      "..........",
      "..........",
      "##########",
  }};
};

TEST_F(CharaPhysicsTest, LandingSitsTheBottomAboveTheBlockRow) {
  cTestChara& c = Chara();
  c.m_dY = 320.4;  // bottom 351.4, inside block row 10
  c.m_dBottom = 351.4;
  c.m_dVY = 3.0;
  c.m_dWalkY = 1.0;
  // Everything starts at 1, so a flag that Land fails to clear shows up in the sum below.
  c.m_nFallCount = c.m_bJumping = c.m_nJumpPhase = c.m_bKnocked = c.m_bJumpBlocked = 1;
  c.Land();
  // Row 10 starts at 320 and the bottom at 351 is 31 dots into it, so the character moves up 32
  // dots. The fraction .4 is kept, and the bottom rests at 319.4, just above the row.
  EXPECT_DOUBLE_EQ(c.m_dY, 288.4);
  EXPECT_DOUBLE_EQ(c.m_dBottom, 319.4);
  EXPECT_EQ(c.m_dVY, 0.0);
  EXPECT_EQ(c.m_dWalkY, 0.0);
  EXPECT_EQ(c.m_bContact[cCharaBase::kContactBottom], 1);
  EXPECT_EQ(c.m_nFallCount + c.m_bAirborne + c.m_bJumping + c.m_nJumpPhase + c.m_bKnocked, 0);
  EXPECT_EQ(c.m_bJumpBlocked, 1);  // kept on the player's side
  EXPECT_EQ(c.m_vTrigger, (std::vector<int>{9, 13, 15}));

  cTestChara& e = Chara(1);
  // On side 1, landing also lifts the jump block that side 0 keeps.
  e.m_bJumpBlocked = 1;
  e.m_dBottom = 383.0;  // exactly on the last row of the block: a whole block up
  e.m_dY = 352.0;
  e.Land();
  EXPECT_DOUBLE_EQ(e.m_dY, 320.0);
  EXPECT_EQ(e.m_bJumpBlocked, 0);
}

TEST_F(CharaPhysicsTest, CeilingMovesDownToTheBlockBoundary) {
  // Both settings must give the same position, speeds and triggers; only the upward knock-back
  // differs.
  for (uint32_t bOld780 : {0u, 1u}) {
    g_SystemData.m_bOld780 = bOld780;
    cTestChara& c = Chara();
    c.m_dY = 330.5;
    c.m_dVY = -3.0;
    c.m_dWalkY = -1.0;
    c.m_dKnockY = -2.0;
    c.HitCeiling();
    EXPECT_DOUBLE_EQ(c.m_dY, 352.5);  // 330 AND 31 = 10: down by 22
    EXPECT_DOUBLE_EQ(c.m_dBottom, 383.5);
    EXPECT_EQ(c.m_dVY, 0.0);
    EXPECT_EQ(c.m_dWalkY, 0.0);
    // All four flags must be 1 to reach the sum of 4.
    EXPECT_EQ(c.m_nJumpPhase + c.m_bJumping + c.m_bJumpBlocked + c.m_bContact[cCharaBase::kContactTop], 4);
    // With the old behaviour the upward knock-back survives and bounces.
    EXPECT_EQ(c.m_dKnockY, bOld780 ? -2.0 : 0.0);
    EXPECT_EQ(c.m_vTrigger, (std::vector<int>{9, 13, 14}));
  }
}

TEST_F(CharaPhysicsTest, GravityOnlyWhileWalkingFreely) {
  struct Case {
    const char* pWhat;
    int nMoveKind;
    int32_t bRide, bNoGravity;
    double dKnockY;
    // One tick of gravity adds 0.004 on this stage. A downward knock-back leaves gravity on, while
    // an upward one, even -0.1, holds it off.
    double dVY;
  } cases[] = {
      {"walking", cObj::kMoveWalk, 0, 0, 0.0, 0.004}, {"knocked down", cObj::kMoveWalk, 0, 0, 1.0, 0.004},
      {"flying", cObj::kMoveFlyHit, 0, 0, 0.0, 0.0},  {"riding", cObj::kMoveWalk, 1, 0, 0.0, 0.0},
      {"suspended", cObj::kMoveWalk, 0, 1, 0.0, 0.0}, {"knocked up", cObj::kMoveWalk, 0, 0, -0.1, 0.0},
  };
  for (const Case& k : cases) {
    cTestChara& c = Chara();
    c.SetMoveKind(k.nMoveKind);
    c.m_bRide = k.bRide;
    c.m_bNoGravity = k.bNoGravity;
    c.m_dKnockY = k.dKnockY;
    c.ApplyGravity();
    EXPECT_DOUBLE_EQ(c.m_dVY, k.dVY) << k.pWhat;
  }
}

TEST_F(CharaPhysicsTest, GroundIsASolidBlockUnderTheFeetOrARide) {
  cTestChara& c = Chara();
  EXPECT_FALSE(c.IsOnGround());
  // Without a floor block the character counts as in the air, whatever the map holds below it.
  c.m_pFloorBlock = stage_.BlockAt(5, 3);
  EXPECT_TRUE(c.IsOnGround());
  stage_.SetCell(6, 3, '0');  // passable for group 0
  c.m_pFloorBlock = stage_.BlockAt(6, 3);
  EXPECT_FALSE(c.IsOnGround());
  // The ride alone is enough, although the block under the feet is still passable.
  c.m_bRide = 1;
  EXPECT_TRUE(c.IsOnGround());
}

TEST_F(CharaPhysicsTest, LeavingARide) {
  cTestChara& c = Chara();
  c.m_bRide = 1;
  c.m_dVY = 2.0;
  c.LeaveRide(0);
  EXPECT_EQ(c.m_bRide, 0);
  EXPECT_EQ(c.m_dVY, 0.0);
  EXPECT_EQ(c.m_bRideLeft, 0);
  // The first LeaveRide cleared the flag, so the ride is set up again for the second case.
  c.m_bRide = 1;
  c.m_dVY = 2.0;
  c.m_dKnockY = -1.0;
  c.LeaveRide(1);
  EXPECT_EQ(c.m_dVY, 2.0);  // a knock-back keeps its speed
  EXPECT_EQ(c.m_bRideLeft, 1);
}

TEST_F(CharaPhysicsTest, VerticalKnockBackMerge) {
  struct Case {
    const char* pWhat;
    int nMoveKind;
    bool bOnBlock;
    int32_t bRide;
    uint32_t bOld840;
    double dKnock, dPrev, dVY;
    // A merge adds only the change since the last tick, dKnock - dPrev, to the speed: 1.2 + (1.5 -
    // 1.0) = 1.7. Adding the full knock-back each tick would count it repeatedly. In the last row
    // a knock-back of 0 leaves the speed at 1.0 rather than taking the previous 1.0 off.
    double dKnockAfter, dVYAfter;
  } cases[] = {
      {"flying adds it", cObj::kMoveFlyHit, false, 0, 0, 2.0, 0.0, 1.0, 2.0, 3.0},
      {"on a block, downward: dropped", cObj::kMoveWalk, true, 0, 0, 2.0, 0.0, 1.0, 0.0, 1.0},
      {"on a block, upward: merged", cObj::kMoveWalk, true, 0, 0, -2.0, 0.0, 1.0, -2.0, -1.0},
      {"riding: dropped", cObj::kMoveWalk, false, 1, 0, -2.0, 0.0, 1.0, 0.0, 1.0},
      {"in the air: merged", cObj::kMoveWalk, false, 0, 0, 1.5, 1.0, 1.2, 1.5, 1.7},
      {"speed far below the knock: left", cObj::kMoveWalk, false, 0, 0, 1.5, 1.0, -1.0, 1.5, -1.0},
      {"older projects merge always", cObj::kMoveWalk, false, 0, 1, 1.5, 1.0, -1.0, 1.5, -0.5},
      {"no knock-back", cObj::kMoveWalk, false, 0, 0, 0.0, 1.0, 1.0, 0.0, 1.0},
  };
  for (const Case& k : cases) {
    // Set for every row, so the old behaviour does not carry over into the next one.
    g_SystemData.m_bOld840 = k.bOld840;
    cTestChara& c = Chara();
    c.SetMoveKind(k.nMoveKind);
    if (k.bOnBlock) c.m_pFloorBlock = stage_.BlockAt(5, 3);
    c.m_bRide = k.bRide;
    c.m_dKnockY = k.dKnock;
    c.m_dPrevKnockY = k.dPrev;
    c.m_dVY = k.dVY;
    c.MergeKnockY();
    EXPECT_DOUBLE_EQ(c.m_dKnockY, k.dKnockAfter) << k.pWhat;
    EXPECT_DOUBLE_EQ(c.m_dVY, k.dVYAfter) << k.pWhat;
    // The remembered value follows the result, also when the knock-back was dropped to 0, so the
    // next tick compares with what was really left.
    EXPECT_DOUBLE_EQ(c.m_dPrevKnockY, k.dKnockAfter) << k.pWhat;
  }
}

// Each tick takes 1 / ticks per frame off the size of the knock-back, here 0.1, whatever its sign.
// From -0.05 a full step would overshoot to 0.05, so it stops at exactly 0 and stays there.
TEST_F(CharaPhysicsTest, KnockBackDecaysByOneTickToZero) {
  cTestChara& c = Chara();
  c.m_dKnockX = 0.25;
  c.m_dKnockY = -0.15;
  c.DecayKnockX();
  c.DecayKnockY();
  EXPECT_DOUBLE_EQ(c.m_dKnockX, 0.15);
  EXPECT_DOUBLE_EQ(c.m_dKnockY, -0.05);
  c.DecayKnockX();
  c.DecayKnockY();
  // Two subtractions of 0.1 leave a rounding error, hence the tolerance; the final 0 is compared
  // exactly.
  EXPECT_NEAR(c.m_dKnockX, 0.05, 1e-15);
  EXPECT_EQ(c.m_dKnockY, 0.0);
  c.DecayKnockX();
  EXPECT_EQ(c.m_dKnockX, 0.0);
  c.DecayKnockX();
  EXPECT_EQ(c.m_dKnockX, 0.0);

  cFakeStage fast(EmptyMap(10, 5), 2);  // 2 ticks a frame: 0.5 a tick
  cTestChara* f = fast.AddChara(FakeEntry(0, 0), 1, 1);
  f->m_dKnockX = 0.75;
  f->DecayKnockX();
  EXPECT_DOUBLE_EQ(f->m_dKnockX, 0.25);
}

TEST_F(CharaPhysicsTest, SavedPositionComesBack) {
  cTestChara& c = Chara();
  c.SavePos();
  const double x = c.m_dX, y = c.m_dY, r = c.m_dRight, b = c.m_dBottom;
  // All four edges are overwritten, so restoring only the top left corner would fail.
  c.m_dX = c.m_dY = c.m_dRight = c.m_dBottom = 1.0;
  c.RestorePos();
  EXPECT_EQ(c.m_dX, x);
  EXPECT_EQ(c.m_dY, y);
  EXPECT_EQ(c.m_dRight, r);
  EXPECT_EQ(c.m_dBottom, b);
  c.m_bContact[0] = c.m_bContact[3] = 1;
  c.ClearBlockContacts();
  EXPECT_EQ(c.m_bContact[0] + c.m_bContact[3], 0);
}

}  // namespace
}  // namespace qvtest
