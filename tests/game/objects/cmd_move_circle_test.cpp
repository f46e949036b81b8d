// "円移動": the preparation (mirroring, radius, angular step or duration)
// and the arc a character travels.
#include <gtest/gtest.h>

#include "game/objects/move_step.h"
#include "tests/game/objects/move_fixture.h"

namespace qvtest {
namespace {

// A quarter-turn command: start 0, end 90, radius 4 hbl (64 dots), time
// 10 tenths, the rotation given.
cEdCmd Circle(int nRotate, const std::function<void(cEdMove&)>& fnEdit = {}) {
  return MoveCmd(kCmdMoveCircle, 10, [&](cEdMove& m) {
    m.m_byDir = static_cast<uint8_t>(nRotate);
    m.m_sAngle = 0;
    m.m_sDist = 90;
    m.m_sHoming = 4;
    m.m_bMirrorX = 0;
    if (fnEdit) fnEdit(m);
  });
}

struct ArcCase {
  int nRotate;
  int bRight;     // facing (and placed facing) right
  int bMirror;    // the record's mirror X
  double dX, dY;  // the whole displacement
};

TEST_F(MoveTest, AQuarterTurnEndsWhereTheRotationLeads) {
  const double r = 64;
  const ArcCase cases[] = {
      {0, 0, 0, r, -r},                                       // clockwise from the left point to the top
      {1, 0, 0, r, r},                                        // counter-clockwise to the bottom
      {2, 0, 0, r, -r},                                       // facing left: clockwise
      {2, 1, 0, r, r},                                        // facing right: counter-clockwise
      {3, 0, 0, r, r},  {3, 1, 0, r, -r}, {0, 1, 1, -r, -r},  // mirrored: from the right point, the other way
  };
  for (const ArcCase& c : cases) {
    NewStage(EmptyMap(40, 30), 1);
    CharaSpec spec;
    spec.bRight = c.bRight;
    cTestChara* p =
        Make(10, 10,
             {Circle(c.nRotate, [&](cEdMove& m) { m.m_bMirrorX = static_cast<uint8_t>(c.bMirror); }),
              PlainCmd(kCmdWait, 100)},
             spec);
    const double x0 = p->m_dX;
    const double y0 = p->m_dY;
    Ticks({p}, 60);
    EXPECT_NEAR(p->m_dX - x0, c.dX, 1e-9) << c.nRotate << " " << c.bRight << " " << c.bMirror;
    EXPECT_NEAR(p->m_dY - y0, c.dY, 1e-9) << c.nRotate << " " << c.bRight << " " << c.bMirror;
    Ticks({p}, 10);  // done: it stays
    EXPECT_NEAR(p->m_dX - x0, c.dX, 1e-9);
  }
}

TEST_F(MoveTest, CirclePreparationMirrorsClampsAndDividesSafely) {
  NewStage(EmptyMap(40, 30), 10);
  CharaSpec right;
  right.bRight = 1;
  cTestChara* p = Make(10, 10,
                       {Circle(0,
                               [](cEdMove& m) {
                                 m.m_bMirrorX = 1;
                                 m.m_bMirrorY = 1;
                                 m.m_sHoming = 25;
                               }),
                        Circle(1,
                               [](cEdMove& m) {
                                 m.m_bMirrorX = 1;
                                 m.m_sHoming = -3;
                               }),
                        Circle(2, [](cEdMove& m) { m.m_bMirrorY = 1; })},
                       right);
  const cCmdPrep& a = RunOf(*p, 0).m_Prep;
  EXPECT_EQ(a.nRotate, 0);  // exchanged twice
  EXPECT_DOUBLE_EQ(a.dStart, 180.0);
  EXPECT_DOUBLE_EQ(a.dRadius, 20 * 16.0);
  EXPECT_DOUBLE_EQ(a.dStep, 90.0 / 600);  // ticks of 10 tenths at m = 10
  EXPECT_EQ(RunOf(*p, 1).m_Prep.nRotate, 0);
  EXPECT_DOUBLE_EQ(RunOf(*p, 1).m_Prep.dRadius, 0.0);
  EXPECT_EQ(RunOf(*p, 2).m_Prep.nRotate, 2);  // the facing kinds stay

  // Time 0: the whole arc in one call; speed given: the duration from it,
  // speed 0 a single call that does not move.
  NewStage(EmptyMap(40, 30), 1);
  cTestChara* q = Make(10, 10,
                       {Circle(0, [](cEdMove& m) { m.m_sSpeed = 0; }),
                        Circle(0,
                               [](cEdMove& m) {
                                 m.m_bySpeedMode = 1;
                                 m.m_sSpeed = -30;  // 3 degrees a tick
                               }),
                        Circle(0, [](cEdMove& m) {
                          m.m_bySpeedMode = 1;
                          m.m_sSpeed = 0;
                        })});
  q->m_Entry.m_vFlow[0].m_vCmd[0].m_wTime = 0;
  q->SetFlows(q->m_Entry.m_vFlow, 0, -1);
  EXPECT_DOUBLE_EQ(RunOf(*q, 0).m_Prep.dStep, 90.0);
  EXPECT_EQ(RunOf(*q, 1).m_nDuration, 30);
  EXPECT_DOUBLE_EQ(RunOf(*q, 1).m_Prep.dStep, 3.0);
  EXPECT_EQ(RunOf(*q, 2).m_nDuration, 0);
  EXPECT_DOUBLE_EQ(RunOf(*q, 2).m_Prep.dStep, 0.0);
  Flows(q);
  EXPECT_NEAR(q->m_dVX, 64.0, 1e-9);  // the quarter in one call
  EXPECT_NEAR(q->m_dVY, -64.0, 1e-9);
}

TEST_F(MoveTest, AWalkerCirclesOnlySideways) {
  CharaSpec walk;
  walk.nMoveKind = cObj::kMoveWalk;
  cTestChara* p = Make(10, 10, {Circle(0)}, walk);
  Flows(p);
  EXPECT_GT(p->m_dVX, 0.0);
  EXPECT_EQ(p->m_dVY, 0.0);
  cTestChara* q = Make(12, 10, {Circle(0, [](cEdMove& m) { m.m_bNoMoveX = 1; })});
  Flows(q);
  EXPECT_EQ(q->m_dVX, 0.0);
  EXPECT_LT(q->m_dVY, 0.0);
}

}  // namespace
}  // namespace qvtest
