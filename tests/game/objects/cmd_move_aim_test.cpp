// "突撃移動" and "誘導移動": moves aimed at the character of a target slot.
#include <gtest/gtest.h>

#include <cmath>

#include "data_model/system_data.h"
#include "game/objects/move_step.h"
#include "game/objects/target_link.h"
#include "tests/game/objects/diagonal.h"
#include "tests/game/objects/move_fixture.h"

namespace qvtest {
namespace {

cEdCmd Charge(int nAngle = 0) {
  return MoveCmd(kCmdMoveCharge, 100, [&](cEdMove& m) {
    m.m_sAngle = static_cast<int16_t>(nAngle);
    m.m_byTarget = 1;  // target 2
  });
}

TEST_F(MoveTest, AChargeFixesItsDirectionTowardTheTarget) {
  struct Case {
    int nAngle, bOld722;
    double dVX, dVY;  // per tick, speed 1
  } cases[] = {
      {0, 0, -1, 0},
      {90, 0, 0, -1},  // turned up
      {45, 0, -kS, -kS},
      {45, 1, -kS, -0.5},  // the older form turns y from the turned x
  };
  for (const Case& c : cases) {
    NewStage(EmptyMap(40, 30), 1);
    g_SystemData.m_bOld722 = static_cast<uint32_t>(c.bOld722);
    cTestChara* target = Make(4, 10, {});
    cTestChara* p = Make(10, 10, {Charge(c.nAngle)});
    SetTarget(*p, 1, target, 1);
    Flows(p);
    EXPECT_NEAR(p->m_dVX, c.dVX, 1e-12) << c.nAngle << " " << c.bOld722;
    EXPECT_NEAR(p->m_dVY, c.dVY, 1e-12) << c.nAngle << " " << c.bOld722;
    // The direction stays when the target moves.
    target->m_dY -= 200;
    Flows(p);
    EXPECT_NEAR(p->m_dVX, c.dVX, 1e-12);
    EXPECT_NEAR(p->m_dVY, c.dVY, 1e-12);
  }
}

TEST_F(MoveTest, AChargeAimsAtTheOffsetPointAndWalkersOnlySideways) {
  cTestChara* target = Make(4, 10, {});
  cEdCmd cmd = MoveCmd(kCmdMoveCharge, 100, [](cEdMove& m) {
    m.m_byTarget = 0;
    m.m_sTargetX = 6;  // 6 blocks right and 8 down of the target: (0, 8) blocks from the mover
    m.m_sTargetY = 8;
    m.m_bMirrorX = 0;
  });
  cTestChara* p = Make(10, 10, {cmd});
  SetTarget(*p, 0, target, 1);
  Flows(p);
  EXPECT_NEAR(p->m_dVX, 0.0, 1e-12);
  EXPECT_NEAR(p->m_dVY, 1.0, 1e-12);
  CharaSpec walk;
  walk.nMoveKind = cObj::kMoveWalk;
  cTestChara* w = Make(10, 5, {Charge()}, walk);
  SetTarget(*w, 1, target, 1);
  Flows(w);
  EXPECT_DOUBLE_EQ(w->m_dVX, -1.0);
  EXPECT_EQ(w->m_dVY, 0.0);
}

TEST_F(MoveTest, AChargeWithoutALivingTargetDoesNotMove) {
  cTestChara* p = Make(10, 10, {Charge(), PlainCmd(kCmdWait, 100)});
  Ticks({p}, 5);  // none: no movement for its time
  EXPECT_EQ(p->m_dVX, 0.0);
  EXPECT_EQ(p->m_vRun[0].m_nCur, 0);

  cTestChara* dead = Make(4, 10, {});
  dead->m_bDead = 1;
  cTestChara* q = Make(12, 10, {Charge(), PlainCmd(kCmdWait, 100)});
  SetTarget(*q, 1, dead, 1);
  Tick({q});
  EXPECT_EQ(q->m_dVX, 0.0);
  EXPECT_EQ(q->m_vRun[0].m_nCur, 1);  // a dead target ends the charge

  // A target that goes while the charge runs: no movement, no old pointer.
  cTestChara* target = Make(4, 12, {});
  cTestChara* r = Make(12, 12, {Charge()});
  SetTarget(*r, 1, target, 1);
  Flows(r);
  EXPECT_LT(r->m_dVX, 0.0);
  target->Unlink();
  Stage().Destroy(target);
  Flows(r);
  EXPECT_EQ(r->m_dVX, 0.0);
  EXPECT_TRUE(Stage().LinkFaults().empty());
}

cEdCmd Homing(int nSluggish) {
  return MoveCmd(kCmdMoveHoming, 100, [&](cEdMove& m) {
    m.m_sHoming = static_cast<int16_t>(nSluggish);
    m.m_sSpeed = 5;
  });
}

TEST_F(MoveTest, HomingWithoutSluggishnessSteersEveryTick) {
  cTestChara* target = Make(14, 6, {});
  cTestChara* p = Make(10, 10, {Homing(0)});
  SetTarget(*p, 0, target, 1);
  for (int i = 0; i < 20; ++i) {
    // The target circles around; the mover always heads for where it is.
    target->m_dX += 3.0 * std::cos(i * 0.7);
    target->m_dY += 3.0 * std::sin(i * 0.7);
    Tick({p, target});
    const double dx = CellCentreX(*target) - CellCentreX(*p);
    const double dy = CellCentreY(*target) - CellCentreY(*p);
    const cCmdRun& run = RunOf(*p);
    // The velocity of this tick was aimed before the move.
    EXPECT_NEAR(std::atan2(run.m_Work.dVY, run.m_Work.dVX),
                std::atan2(dy + run.m_Work.dVY, dx + run.m_Work.dVX), 1e-9)
        << i;
    EXPECT_NEAR(std::hypot(run.m_Work.dVX, run.m_Work.dVY), 0.5, 1e-12);
  }
}

TEST_F(MoveTest, HomingFollowsTheTargetsPathLate) {
  NewStage(EmptyMap(40, 30), 1);
  cTestChara* target = Make(14, 6, {});
  cTestChara* p = Make(10, 10, {Homing(3)});
  SetTarget(*p, 0, target, 1);
  EXPECT_EQ(RunOf(*p).m_Prep.nSluggish, 3);
  std::vector<cRunPoint> vPath;
  for (int i = 0; i < 12; ++i) {
    target->m_dX += 4.0;
    vPath.push_back({CellCentreX(*target), CellCentreY(*target)});
    const double cx = CellCentreX(*p);
    const double cy = CellCentreY(*p);
    Flows(p);
    const cCmdWork& w = RunOf(*p).m_Work;
    if (i % 3 == 0) {
      // It steers for where the target was 3 ticks ago (now at the start).
      const cRunPoint& aim = vPath[i >= 3 ? i - 3 : 0];
      EXPECT_NEAR(std::atan2(w.dVY, w.dVX), std::atan2(aim.dY - cy, aim.dX - cx), 1e-9) << i;
      ASSERT_EQ(w.lPoint.size(), 1u);
      EXPECT_DOUBLE_EQ(w.lPoint.front().dX, vPath[i].dX);
    }
    Physics(*p);
  }
  EXPECT_EQ(RunOf(*p).m_Work.nCalls, 12);
  // Without a living target nothing happens.
  target->m_bDead = 1;
  Flows(p);
  EXPECT_EQ(p->m_dVX, 0.0);
  EXPECT_EQ(RunOf(*p).m_Work.nCalls, 12);
}

}  // namespace
}  // namespace qvtest
