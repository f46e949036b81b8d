// "向き変更" and "ジャンプ" through a character's flow.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/objects/aim.h"
#include "game/objects/target_link.h"
#include "tests/game/objects/move_fixture.h"

namespace qvtest {
namespace {

cEdCmd Turn(int nParam, int nTime) {
  cEdCmd cmd = PlainCmd(kCmdTurn, nTime, {nParam});
  cmd.m_wSound = 7;
  cmd.m_bSoundInScreen = 0;
  return cmd;
}

int Sounds(const cFakeStage& stage) {
  return static_cast<int>(std::count(stage.m_vCall.begin(), stage.m_vCall.end(), "PlayDbSE 7"));
}

TEST_F(MoveTest, TurnPlaysAndTurnsAtTheStartAndEveryTenth) {
  NewStage(EmptyMap(40, 30), 10);
  CharaSpec fixed;
  fixed.bFixDir = 1;
  cTestChara* p = Make(10, 10, {Turn(1, 3), PlainCmd(kCmdWait, 100)}, fixed);
  Ticks({p}, 1);
  EXPECT_EQ(p->m_nDir, 1);
  EXPECT_EQ(Sounds(Stage()), 1);
  p->m_nDir = 0;
  Ticks({p}, 59);
  EXPECT_EQ(p->m_nDir, 0);
  EXPECT_EQ(Sounds(Stage()), 1);
  Ticks({p}, 1);  // tick 60: the second tenth
  EXPECT_EQ(p->m_nDir, 1);
  EXPECT_EQ(Sounds(Stage()), 2);
  Ticks({p}, 200);  // one more, then the command is over
  EXPECT_EQ(Sounds(Stage()), 3);

  // A character whose facing is free does not turn.
  cTestChara* q = Make(12, 10, {Turn(1, 1)});
  Ticks({q}, 1);
  EXPECT_EQ(q->m_nDir, 0);
}

TEST_F(MoveTest, TurnTowardAndAwayFromTargetsAndBlocks) {
  struct Case {
    int nParam;
    int nStart;  // facing before
    int nWant;
  } cases[] = {
      {0, 1, 0},  {1, 0, 1},  {2, 0, 1}, {3, 1, 0},  // target 1 lies to the right
      {4, 1, 0},  {5, 0, 1},                         // target 2 to the left
      {6, 0, 0},  {7, 1, 1},                         // target 3 empty: no change
      {10, 0, 1}, {11, 1, 0},                        // the last block was on the right
      {12, 1, 1},
  };
  CharaSpec fixed;
  fixed.bFixDir = 1;
  for (const Case& c : cases) {
    NewStage(EmptyMap(40, 30), 1);
    cTestChara* right = Make(15, 10, {});
    cTestChara* left = Make(5, 10, {});
    cTestChara* p = Make(10, 10, {Turn(c.nParam, 1)}, fixed);
    SetTarget(*p, 0, right, 1);
    SetTarget(*p, 1, left, 1);
    p->m_nLastBlockSide = 1;
    p->m_nDir = c.nStart;
    Flows(p);
    EXPECT_EQ(p->m_nDir, c.nWant) << c.nParam;
  }
  // No block contact yet: no change.
  cTestChara* p = Make(10, 12, {Turn(10, 1)}, fixed);
  p->m_nDir = 0;
  Flows(p);
  EXPECT_EQ(p->m_nDir, 0);
}

TEST_F(MoveTest, JumpPreparationWritesTheAirTime) {
  NewStage({"..........", "..........", "..........", "##########"}, 10);
  CharaSpec walk;
  walk.nMoveKind = cObj::kMoveWalk;
  cTestChara* p = Make(3, 2, {PlainCmd(kCmdJump, 0, {0, 0, 4}), PlainCmd(kCmdWait, 100)}, walk);
  const int32_t nTenths = JumpTimeTenths(4, p);
  EXPECT_GT(nTenths, 1);
  EXPECT_EQ(p->m_Entry.m_vFlow[0].m_vCmd[0].m_wTime, nTenths);
  EXPECT_EQ(RunOf(*p).m_nDuration, nTenths * 6 * 10);
  EXPECT_DOUBLE_EQ(RunOf(*p).m_Prep.dJumpSpeed, JumpSpeedForHbl(4, p));

  p->m_bAirborne = 0;  // stands on the floor
  p->m_bScreenPin = 1;
  const double y0 = p->m_dY;
  double dTop = y0;
  Tick({p});
  EXPECT_EQ(p->m_bScreenPin, 0);
  EXPECT_EQ(p->m_bJumping, 1);
  for (int i = 0; i < nTenths * 60; ++i) {
    Tick({p});
    dTop = std::min(dTop, p->m_dY);
  }
  // About the 4 half blocks it was prepared for.
  EXPECT_NEAR(y0 - dTop, 64.0, 2.0);
}

}  // namespace
}  // namespace qvtest
