// The velocity toward a point with and without the automatic scroll, the
// snapping forms on a character, the sine steps and the jump speeds.
#include "game/objects/aim.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data_model/ed_cmd.h"
#include "data_model/ed_move.h"
#include "game/objects/flow_run.h"
#include "game/objects/play_math.h"
#include "tests/game/objects/objects_fixture.h"

namespace qvtest {
namespace {

class AimTest : public ObjectsTest {
 protected:
  cFakeStage stage_{EmptyMap(20, 10)};
};

struct AimResult {
  double dVX = 0.0;
  double dVY = 0.0;
  int32_t nDir = -1;
  int nResult = -1;
};

AimResult Aim(const cObj* pTarget, double dToX, double dToY, double dSpeed, int bSyncObj, int bDirect,
              int bArrival, double dFromX = 100.0, double dFromY = 100.0) {
  AimResult r;
  r.nResult = AimVelocity(r.dVX, r.dVY, r.nDir, pTarget, dFromX, dFromY, dToX, dToY, dSpeed, bSyncObj,
                          bDirect, bArrival);
  return r;
}

TEST_F(AimTest, VelocityTowardAndAwayFromThePoint) {
  const double k = 0.7071067811865476;
  struct Case {
    const char* pWhat;
    double dToX, dToY, dSpeed;
    int bDirect, bArrival;
    double dVX, dVY;
    int32_t nDir;
    int nResult;
  } cases[] = {
      {"the point on the object", 100.0, 100.0, 2.0, 0, 1, 0.0, 0.0, kAimDirNone, 1},
      {"3-4-5 toward the point", 130.0, 140.0, 5.0, 0, 1, 3.0, 4.0, kAimDirRight, 0},
      {"to the left", 60.0, 100.0, 2.0, 0, 0, -2.0, 0.0, kAimDirLeft, 0},
      // Escape: away on both axes at |s| / √2, never arrived.
      {"escape from the lower left", 50.0, 150.0, -2.0, 0, 1, 2.0 * k, -2.0 * k, kAimDirRight, 0},
      {"escape from the point itself", 100.0, 100.0, -2.0, 0, 1, 2.0 * k, 2.0 * k, kAimDirRight, 0},
      // With the direct flag a negative speed points away along the line.
      {"direct negative speed", 130.0, 140.0, -5.0, 1, 0, -3.0, -4.0, kAimDirLeft, 0},
      {"arrival at |dx| = |s|", 102.0, 101.0, 2.0, 0, 1, 2.0 * 2 / std::sqrt(5.0), 2.0 / std::sqrt(5.0),
       kAimDirRight, 1},
      {"beyond one step", 102.001, 100.0, 2.0, 0, 1, 2.0, 0.0, kAimDirRight, 0},
  };
  for (const Case& c : cases) {
    const AimResult r = Aim(nullptr, c.dToX, c.dToY, c.dSpeed, 0, c.bDirect, c.bArrival);
    EXPECT_NEAR(r.dVX, c.dVX, 1e-12) << c.pWhat;
    EXPECT_NEAR(r.dVY, c.dVY, 1e-12) << c.pWhat;
    EXPECT_EQ(r.nDir, c.nDir) << c.pWhat;
    EXPECT_EQ(r.nResult, c.nResult) << c.pWhat;
  }
}

TEST_F(AimTest, SynchronisedTargetUnderAutoScrollIsLedByTheScroll) {
  cObj target;
  target.m_bScrollSync = 1;
  struct Case {
    double dRateX, dRateY, dToX, dToY;
  } cases[] = {
      {0.7, 0.0, 200.0, 160.0},   // solved along x
      {0.7, 0.0, 130.0, -100.0},  // along y
      {-1.2, 0.3, 20.0, 90.0},    // both axes move
  };
  for (const Case& c : cases) {
    stage_.m_ScrollX.m_dRate = c.dRateX;
    stage_.m_ScrollY.m_dRate = c.dRateY;
    const AimResult r = Aim(&target, c.dToX, c.dToY, 2.0, 0, 1, 0);
    const double dx = c.dToX - 100.0;
    const double dy = c.dToY - 100.0;
    const double ux = r.dVX - c.dRateX;
    const double uy = r.dVY - c.dRateY;
    EXPECT_NEAR(std::hypot(r.dVX, r.dVY), 2.0, 1e-12) << c.dToX;
    EXPECT_NEAR(ux * dy - uy * dx, 0.0, 1e-9) << "parallel to the way to the point";
    EXPECT_GT(ux * dx + uy * dy, 0.0) << "toward the point";
  }

  // A scroll faster than the object across the way: no such velocity, the
  // plain one and 0 at once, even with the point within one step.
  stage_.m_ScrollX.m_dRate = 5.0;
  stage_.m_ScrollY.m_dRate = 0.0;
  AimResult r = Aim(&target, 100.0, 99.5, 1.0, 0, 1, 1);
  EXPECT_NEAR(r.dVX, 0.0, 1e-12);
  EXPECT_NEAR(r.dVY, -1.0, 1e-12);
  EXPECT_EQ(r.nResult, 0);

  // A held axis does not move: the plain velocity, and no correction.
  stage_.m_ScrollX.m_bAtEdge = 1;
  r = Aim(&target, 100.0, 99.5, 1.0, 0, 1, 1);
  EXPECT_EQ(r.nResult, 1);
  EXPECT_NEAR(r.dVX, 0.0, 1e-12);
}

TEST_F(AimTest, ScrollCorrection) {
  stage_.m_ScrollX.m_dRate = 0.5;
  stage_.m_ScrollY.m_dRate = -0.25;
  cObj plain;
  cObj sync;
  sync.m_bScrollSync = 1;
  // A target that is not synchronised: the scroll speeds subtracted.
  AimResult r = Aim(&plain, 130.0, 140.0, 5.0, 0, 1, 0);
  EXPECT_DOUBLE_EQ(r.dVX, 2.5);
  EXPECT_DOUBLE_EQ(r.dVY, 4.25);
  // A synchronised target aimed at by a synchronised object: the same.
  r = Aim(&sync, 130.0, 140.0, 5.0, 1, 1, 0);
  EXPECT_DOUBLE_EQ(r.dVX, 2.5);
  // No target: nothing.
  r = Aim(nullptr, 130.0, 140.0, 5.0, 0, 1, 0);
  EXPECT_DOUBLE_EQ(r.dVX, 3.0);
  // The 2.12 behaviour adds them.
  g_SystemData.m_bOld212 = 1;
  r = Aim(&plain, 130.0, 140.0, 5.0, 0, 1, 0);
  EXPECT_DOUBLE_EQ(r.dVX, 3.5);
  EXPECT_DOUBLE_EQ(r.dVY, 3.75);
  // Escape gets the correction too.
  r = Aim(nullptr, 50.0, 150.0, -2.0, 0, 0, 0);
  EXPECT_NEAR(r.dVX, 2.0 * 0.7071067811865476 + 0.5, 1e-12);
}

TEST_F(AimTest, OneAxisFormsAndSnapping) {
  cTestChara* p = stage_.AddChara(FakeEntry(1, 1, cObj::kMoveFlyPass), 2, 2);  // cell at 384, 384
  cEdCmd cmd;
  cmd.NewEdMove();
  cCmdRun run;
  run.m_pCmd = &cmd;
  run.m_dSpeed = 3.0;
  ASSERT_EQ(p->ScreenCenterX(), 400.0);

  EXPECT_EQ(p->AimAtX(run, nullptr, 500.0, 0, 1), 0);
  EXPECT_EQ(run.m_Work.dVX, 3.0);
  EXPECT_EQ(run.m_Work.dVY, 0.0);
  EXPECT_EQ(run.m_Work.nFaceReq, kAimDirRight);
  // From >= to goes left; arrival needs |s| > |from - to|.
  EXPECT_EQ(p->AimAtX(run, nullptr, 400.0, 0, 1), 1);
  EXPECT_EQ(run.m_Work.dVX, -3.0);
  EXPECT_EQ(run.m_Work.nFaceReq, kAimDirLeft);
  EXPECT_EQ(p->AimAtX(run, nullptr, 397.0, 0, 1), 0);
  EXPECT_EQ(p->AimAtX(run, nullptr, 397.5, 0, 1), 1);
  EXPECT_EQ(p->ScreenCenterX(), 400.0) << "no snapping without anti-jitter";

  run.m_Work.dAcc[0] = 7.0;
  cmd.GetMove()->m_bNoShake = 1;
  EXPECT_EQ(p->AimAtY(run, nullptr, 402.0, 0, 1), 1);
  EXPECT_EQ(run.m_Work.dVY, 3.0);
  EXPECT_EQ(run.m_Work.dVX, 0.0);
  EXPECT_EQ(run.m_Work.nFaceReq, kAimDirNone);
  p->UpdateScreenRect();
  EXPECT_EQ(p->ScreenCenterY(), 402.0);
  EXPECT_EQ(run.m_Work.dAcc[0], 0.0) << "a placed character starts its movement afresh";

  EXPECT_EQ(p->AimAtPoint(run, nullptr, 401.0, 400.0, 0, 1), 1);
  p->UpdateScreenRect();
  EXPECT_EQ(p->ScreenCenterX(), 401.0);
  EXPECT_EQ(p->ScreenCenterY(), 400.0);

  // The 2.12 behaviour adds the moving axis's scroll speed for a
  // synchronised scroll target.
  cObj sync;
  sync.m_bScrollSync = 1;
  stage_.m_ScrollX.m_dRate = 0.5;
  g_SystemData.m_bOld212 = 1;
  p->AimAtX(run, &sync, 500.0, 0, 0);
  EXPECT_EQ(run.m_Work.dVX, 3.5);
  p->AimAtX(run, &sync, 500.0, 1, 0);
  EXPECT_EQ(run.m_Work.dVX, 3.0);
}

TEST_F(AimTest, AimPointLeavesDisabledAxes) {
  cTestChara* p = stage_.AddChara(FakeEntry(1, 1), 2, 2);
  cEdCmd cmd;
  cmd.NewEdMove();
  cCmdRun run;
  run.m_pCmd = &cmd;
  run.m_Work.nTargetX = -40;
  run.m_Work.nTargetY = 24;
  double x = -1.0;
  double y = -1.0;
  p->AimPoint(x, y, run);
  EXPECT_EQ(x, 360.0);
  EXPECT_EQ(y, 424.0);
  cmd.GetMove()->m_bNoMoveY = 1;
  x = y = -1.0;
  p->AimPoint(x, y, run);
  EXPECT_EQ(x, 360.0);
  EXPECT_EQ(y, -1.0);
}

TEST_F(AimTest, CircleStepsFollowTheSineCurve) {
  for (int nLevel : {1, 10, 19}) {
    cFakeStage stage(EmptyMap(4, 4), nLevel);
    const int m = stage.m_nSubSteps;
    // One whole turn of b = 2 takes 180m ticks; the velocities sum to 0.
    double dAngle = 30.0 * m;
    double dSum = 0.0;
    for (int i = 0; i < 180 * m; ++i) dSum += CircleStepX(48.0, 2.0, dAngle, 1.0, 15.0);
    EXPECT_NEAR(dSum, 0.0, 1e-9) << m;
    EXPECT_DOUBLE_EQ(dAngle, 210.0 * m);

    // CircleStepY is the change of CircleStepX over one tick, up to the
    // second-order term of the difference.
    const double k = 2.0 * kPlayPi / 180.0;
    for (double dStart : {0.0, 77.0 * m, 359.0 * m}) {
      double a0 = dStart;
      const double v0 = CircleStepX(48.0, 2.0, a0, 1.0, 15.0);
      const double v1 = CircleStepX(48.0, 2.0, a0, 1.0, 15.0);
      double a1 = dStart;
      const double dv = CircleStepY(48.0, 2.0, a1, 1.0, 15.0);
      EXPECT_NEAR(v1 - v0, dv, k * 48.0 / m * (k / m) * (k / m)) << m << " " << dStart;
    }
  }
  stage_.MakeCurrent();
  double dAngle = 3599.5;  // m = 10: wraps at 3600
  CircleStepX(1.0, 1.0, dAngle, 1.0, 0.0);
  EXPECT_DOUBLE_EQ(dAngle, 0.5);
  EXPECT_DOUBLE_EQ(TicksToSeconds(1200.0), 2.0);
}

TEST_F(AimTest, JumpSpeeds) {
  const double g = stage_.m_dGravityStep;  // 0.4 / 100
  EXPECT_DOUBLE_EQ(JumpSpeedForHeight(0.0, nullptr), -g);
  EXPECT_DOUBLE_EQ(JumpSpeedForHbl(16, nullptr), JumpSpeedForHeight(256.0, nullptr));

  for (int nLevel : {1, 10, 19}) {
    cFakeStage stage(EmptyMap(4, 4), nLevel);
    const double gs = stage.m_dGravityStep;
    for (double h : {16.0, 100.0, 256.0}) {
      const double v0 = JumpSpeedForHeight(h, nullptr);
      // Gravity comes before each step, as the scene applies it.
      double dRise = 0.0;
      for (double v = v0 + gs; v < 0.0; v += gs) dRise -= v;
      EXPECT_NEAR(dRise, h, -v0) << "m " << stage.m_nSubSteps << " h " << h;
    }
  }
  stage_.MakeCurrent();

  // The 8.44 factor only for side 0.
  cObj enemy;
  enemy.m_nSide = 1;
  cObj hero;
  hero.m_nSide = 0;
  const double v = JumpSpeedForHeight(64.0, nullptr);
  g_SystemData.m_bOld844Height = 1;
  EXPECT_DOUBLE_EQ(JumpSpeedForHeight(64.0, &hero), v * (0.99 - 0.025 * 0.4));
  EXPECT_DOUBLE_EQ(JumpSpeedForHeight(64.0, &enemy), v);
  EXPECT_DOUBLE_EQ(JumpSpeedForHeight(64.0, nullptr), v);
  g_SystemData.m_bOld844Height = 0;

  // Rise ticks and tenths: m - v / g.
  EXPECT_EQ(JumpRiseTicks(-0.4), 10 + 100);
  EXPECT_EQ(JumpTimeTenths(0, nullptr), (10 + 1) / 10 / 6 + 1);
  EXPECT_EQ(JumpTimeTenths(16, nullptr), JumpRiseTicks(JumpSpeedForHbl(16, nullptr)) / 10 / 6 + 1);

  // Gravity 0 or negative, and negative heights: finite values.
  for (double dGravity : {0.0, -0.4}) {
    cFakeStage stage(EmptyMap(4, 4), 10, dGravity);
    for (double h : {-64.0, 0.0, 64.0}) EXPECT_TRUE(std::isfinite(JumpSpeedForHeight(h, nullptr))) << h;
    EXPECT_EQ(JumpRiseTicks(-1.0), dGravity == 0.0 ? 10 : 10 - 250);
    JumpTimeTenths(4, nullptr);
  }
  stage_.MakeCurrent();
  EXPECT_EQ(JumpSpeedForHeight(-64.0, nullptr), -g / 2.0) << "a negative radicand counts as 0";
}

}  // namespace
}  // namespace qvtest
