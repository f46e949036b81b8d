// Shots and swings: the set-up, the movements, the block test, the swing
// around its user, the drawing and the links to the characters.
#include "game/objects/shot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/report.h"
#include "game/objects/chara_search.h"
#include "game/objects/play_digest.h"
#include "tests/game/objects/shot_fixture.h"
#include "tests/support/recording_draw_sink.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

// The velocity decides the facing; only at rest does the user's own facing count. The first two
// cases fire against the user's facing, so taking the facing from the user would fail them. The
// rectangle's offsets are half of what the cell leaves over: (16 - 12) / 2 = 2, (16 - 8) / 2 = 4
// and (16 - 30) / 2 = -7, negative where the rectangle is larger than the cell.
TEST_F(ShotTest, SetupFacingSizeAndHitRectangle) {
  cTestChara* pHero = User(0, 5, 5, 1);
  cTestChara* pEnemy = User(1, 8, 5, 0);
  struct Case {
    const char* pWhat;
    cTestChara* pUser;
    double dVX;
    int32_t nDir;
    cHitBox box;  // offsets and size of the own rectangle
  } cases[] = {
      // The player side's shot rectangle is 12 x 8, the enemies' 30 x 30,
      // each centred in the 16 x 16 cell.
      {"right by the velocity", pEnemy, 3.0, 1, {0, 0, 0, 0, -7, -7, 30, 30}},
      {"left by the velocity", pHero, -3.0, 0, {0, 0, 0, 0, 2, 4, 12, 8}},
      {"the user's facing at rest (right)", pHero, 0.0, 1, {0, 0, 0, 0, 2, 4, 12, 8}},
      {"the user's facing at rest (left)", pEnemy, 0.0, 0, {0, 0, 0, 0, -7, -7, 30, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    cShot shot;
    shot.Setup(7, *c.pUser, cShot::kKindShot, ShotParam(), EmitAt(600, 600, c.dVX));
    EXPECT_EQ(shot.m_nDir, c.nDir);
    EXPECT_EQ(shot.m_bShot, 1);
    EXPECT_EQ(shot.m_nSerial, 7);
    EXPECT_EQ(shot.m_nWidth, 16);
    EXPECT_EQ(shot.m_nHeight, 16);
    EXPECT_EQ(shot.m_Hit.nOfsX, c.box.nOfsX);
    EXPECT_EQ(shot.m_Hit.nOfsY, c.box.nOfsY);
    EXPECT_EQ(shot.m_Hit.nWidth, c.box.nWidth);
    EXPECT_EQ(shot.m_Hit.nHeight, c.box.nHeight);
    EXPECT_EQ(shot.m_Hit.dLeft, 600 + c.box.nOfsX);
    // The far edges are inclusive, hence the - 1: a player side shot at 600 ends at 600 + 4 + 8 -
    // 1 = 611.
    EXPECT_EQ(shot.m_Hit.dBottom, 600 + c.box.nOfsY + c.box.nHeight - 1);
    EXPECT_EQ(shot.m_nUserSerial, c.pUser->m_nSerial);
  }
}

// A swing has its size and hit rectangle from position 0 of its sword type right after Setup,
// before any update; its emission carries neither place nor velocity.
TEST_F(ShotTest, SetupOfASwingTakesItsFirstPositionAndTheScale) {
  SetSword({SwordPos(0, 0, 0, 40, 24, 1), SwordPos(2, 0, 0, 8, 8, 1)});
  cTestChara* pUser = User(0, 5, 5);
  cEdShot param = ShotParam();
  param.m_cGiant = 0;  // read as 1
  cShot swing;
  swing.Setup(1, *pUser, cShot::kKindSword, param, ShotEmit());
  EXPECT_EQ(swing.m_bShot, 0);
  EXPECT_EQ(swing.m_Param.m_cGiant, 1);
  EXPECT_EQ(swing.m_nWidth, 40);
  EXPECT_EQ(swing.m_nHeight, 24);
  // The hit rectangle of a swing is its whole position, without the inset a shot of the player
  // side has.
  EXPECT_EQ(swing.m_Hit.nOfsX, 0);
  EXPECT_EQ(swing.m_Hit.nWidth, 40);
  EXPECT_EQ(swing.m_Hit.nHeight, 24);

  // The scale applies to the cell and to the hit rectangle alike: 16 x 3 = 48 and 12 x 3 = 36, so
  // the centring offset grows from 2 to (48 - 36) / 2 = 6.
  param.m_cGiant = 3;
  cShot big;
  big.Setup(2, *pUser, cShot::kKindShot, param, EmitAt(600, 600));
  EXPECT_EQ(big.m_nWidth, 48);
  EXPECT_EQ(big.m_nCellW, 48);
  EXPECT_EQ(big.m_Hit.nWidth, 36);
  EXPECT_EQ(big.m_Hit.nOfsX, 6);
}

TEST_F(ShotTest, TheSameForceTakesTheUsersPaletteGroup) {
  // Built without User(), which passes the side for both numbers of the entry: here the side is 1
  // and the group 5, so the two can't be mixed up.
  cEdChara entry = FakeEntry(1, 5, cObj::kMoveFlyPass);
  cTestChara* pUser = stage_.AddChara(entry, 5, 5);
  cEdShot param = ShotParam();
  param.m_bSameForce = 1;
  param.m_byForce = 2;
  cShot shot;
  shot.Setup(1, *pUser, cShot::kKindShot, param, EmitAt(600, 600));
  // The group 2 of the parameters is overridden in both places, the shot's own field and its copy
  // of the parameters.
  EXPECT_EQ(shot.m_nForce, 5);
  EXPECT_EQ(shot.m_Param.m_byForce, 5);
}

// A countdown is no shorter than one frame, which is 10 steps here. At full speed 16 dots would
// take 8 steps of 2 dots, so the shot is slowed to 1.6 dots a step to end exactly at 616 after 10.
TEST_F(ShotTest, ADistanceShorterThanOneFrameIsCoveredInExactlyOneFrame) {
  ASSERT_EQ(stage_.m_nSubSteps, 10);
  cTestChara* pUser = User(0, 5, 5);
  cEdShot param = ShotParam(200);
  param.m_bRange = 1;
  ShotEmit e = EmitAt(600, 600, 20.0);
  e.nDistance = 2;  // 32 dots less the width: 16 dots, under one frame's 20
  cShot shot;
  shot.Setup(1, *pUser, cShot::kKindShot, param, e);
  EXPECT_EQ(shot.m_nDistCount, 10);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Step(shot), 0) << i;
  EXPECT_NEAR(shot.m_dX, 616.0, 1e-9);
  // The step after the countdown has run out is the one that asks for the removal.
  EXPECT_EQ(Step(shot), 1);
}

TEST_F(ShotTest, TheDistanceCountdownAndTheLifetime) {
  cTestChara* pUser = User(0, 5, 5);
  cEdShot param = ShotParam(100);
  param.m_bRange = 1;
  ShotEmit e = EmitAt(600, 600, 10.0);
  e.nDistance = 6;  // 96 - 16 = 80 dots at 1 dot a step
  cShot shot;
  shot.Setup(1, *pUser, cShot::kKindShot, param, e);
  EXPECT_EQ(shot.m_nDistCount, 80);
  // Counts the steps that keep the shot; the one that returns 1 isn't counted and doesn't move it,
  // so 80 steps of 1 dot end at 680. The bound of 1000 ends the loop if the shot never does.
  int nSteps = 0;
  while (!Step(shot) && nSteps < 1000) ++nSteps;
  EXPECT_EQ(nSteps, 80);
  EXPECT_NEAR(shot.m_dX, 680.0, 1e-9);

  // The lifetime works without a range: m_bRange is left alone here and the time alone ends the
  // shot.
  cEdShot life = ShotParam(100);
  life.m_bLife = 1;
  ShotEmit el = EmitAt(600, 600, 10.0);
  el.nLife = 2;  // 0.2 s: 12 frames of 10 steps
  cShot lived;
  lived.Setup(1, *pUser, cShot::kKindShot, life, el);
  nSteps = 0;
  while (!Step(lived) && nSteps < 1000) ++nSteps;
  // 12 frames x 10 steps; as with the distance, the removing step comes after these.
  EXPECT_EQ(nSteps, 120);
}

// With a speed of 0 neither the time to cover a distance nor a direction to accelerate along can
// be had by dividing by the speed. The countdown then takes its least value of one frame, and
// velocity and acceleration are 0 rather than infinite or not a number.
TEST_F(ShotTest, AZeroVelocityStaysFinite) {
  cTestChara* pUser = User(0, 5, 5);
  cEdShot param = ShotParam(0);
  param.m_bRange = 1;
  param.m_bAccel = 1;
  param.m_sAccel = 5;
  ShotEmit e = EmitAt(600, 600);
  e.nDistance = 3;
  cShot shot;
  shot.Setup(1, *pUser, cShot::kKindShot, param, e);
  EXPECT_EQ(shot.m_nDistCount, 10);
  EXPECT_EQ(shot.m_dShotVX, 0.0);
  EXPECT_EQ(shot.m_dAX, 0.0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Step(shot), 0);
  EXPECT_TRUE(std::isfinite(shot.m_dX));
  EXPECT_EQ(shot.m_dX, 600.0);
  // The range still ends a shot that never moves, so it can't stay for good.
  EXPECT_EQ(Step(shot), 1);
}

// The acceleration has a fixed size and takes only its direction from the velocity. m_sAccelClone
// is added once per clone number, so the copies of one emission can speed up differently.
TEST_F(ShotTest, AccelerationAlongTheVelocity) {
  cTestChara* pUser = User(0, 5, 5);
  cEdShot param = ShotParam(100);
  param.m_bAccel = 1;
  param.m_sAccel = 30;
  param.m_sAccelClone = 10;
  ShotEmit e = EmitAt(600, 600, 3.0, -4.0);
  e.nClone = 2;
  cShot shot;
  shot.Setup(1, *pUser, cShot::kKindShot, param, e);
  // a = 0.1 (30 + 2 x 10) / 10 = 0.5; along (3, -4) / 5, then / m / 60.
  EXPECT_NEAR(shot.m_dAX, 0.5 * 0.6 / 600.0, 1e-15);
  EXPECT_NEAR(shot.m_dAY, -0.5 * 0.8 / 600.0, 1e-15);
  double ax = 0.0, ay = 0.0;
  // Only the direction of the velocity passed in counts: (-2, 0) gives the full 0.5 / 600 to the
  // left, not twice that.
  shot.SetAccel(ax, ay, -2.0, 0.0);
  EXPECT_NEAR(ax, -0.5 / 600.0, 1e-15);
  EXPECT_EQ(ay, 0.0);
  // ax still holds the value of the call before, so the 0 shows that a zero velocity overwrites
  // the outputs instead of leaving them.
  shot.SetAccel(ax, ay, 0.0, 0.0);
  EXPECT_EQ(ax, 0.0);
  EXPECT_EQ(ay, 0.0);
}

// A shot of a movement kind with its parameters flying right at 1 dot a
// step from (600, 600).
std::unique_ptr<cShot> MovingShot(cCharaBase& user, int nMove, uint16_t p1, uint16_t p2, uint16_t p3,
                                  const ShotEmit& emit = EmitAt(600, 600, 10.0)) {
  // The parameters have to be complete before Setup, which is given them together with the
  // emission. A speed of 10 dots per frame over 10 steps gives the 1 dot a step that the step
  // counts of the callers rest on.
  cEdShot param = ShotParam(100);
  param.m_byMove = static_cast<uint8_t>(nMove);
  param.m_wMoveParam[0] = p1;
  param.m_wMoveParam[1] = p2;
  param.m_wMoveParam[2] = p3;
  auto p = std::make_unique<cShot>();
  p->Setup(1, user, cShot::kKindShot, param, emit);
  return p;
}

TEST_F(ShotTest, HomingOnTheNearestOfAGroupIsOneMotionForKinds5And7) {
  // The exact comparison of the two paths below holds because both kinds run the same function on
  // equal input; separate functions could differ by rounding.
  EXPECT_EQ(ShotMotionTable[5], ShotMotionTable[7]);
  cTestChara* pUser = User(0, 5, 5);
  // Seen from the shot at (600, 600), this enemy's cell centre (720, 400) is about 233 dots away
  // and the next one's (976, 720) about 395, so the nearest lies above and a turn toward the other
  // would go down.
  User(1, 12, 2);
  User(1, 20, 12);
  std::unique_ptr<cShot> a = MovingShot(*pUser, 5, 1, 999, 1);
  std::unique_ptr<cShot> b = MovingShot(*pUser, 7, 1, 999, 1);
  for (int i = 0; i < 200; ++i) {
    Step(*a);
    Step(*b);
    ASSERT_EQ(a->m_dX, b->m_dX);
    ASSERT_EQ(a->m_dY, b->m_dY);
  }
  // It turned toward the enemy at (12, 2) above.
  EXPECT_LT(a->m_dY, 600.0 - 16.0);
}

// The scope has to give the very character the direct search gives, also where two are equally
// far, since pointers are compared. Inactive, dead and invincible characters are mixed in with the
// periods 5, 7 and 3, which share no factor, so the flags meet in many combinations.
TEST_F(ShotTest, TheSearchScopeFindsWhatTheSearchFinds) {
  for (int i = 0; i < 40; ++i) {
    // As 7 and 40 share no factor, each of the 40 columns is used once; columns 30 to 39 lie to
    // the right of the 30 column map.
    cTestChara* p = User(1, (i * 7) % 40, (i * 5) % 20);
    p->m_bActive = i % 5 != 0;
    p->m_bDead = i % 7 == 0;
    p->m_Entry.m_byInvincible = static_cast<uint8_t>(i % 3);
  }
  for (int bOffScreen : {1, 0}) {
    stage_.m_bNoDamageOffScreen = bOffScreen;
    // The points reach from -100 to beyond the map's first cells, so searches from outside the map
    // are covered too.
    for (int k = 0; k < 50; ++k) {
      const double x = (k * 37) % 900 - 100.0;
      const double y = (k * 23) % 700 - 100.0;
      cCharaBase* pDirect = FindNearestChara(x, y, stage_.m_FactionCharas[1]);
      // A new scope for every point, made after the flags are set; it's then asked for two groups,
      // and the one without characters gives null.
      cShotSearchScope scope;
      EXPECT_EQ(scope.Nearest(1, x, y), pDirect) << bOffScreen << " " << k;
      EXPECT_EQ(scope.Nearest(0, x, y), nullptr);
    }
  }
}

TEST_F(ShotTest, AHomingEndOfZeroEndsBeforeAnySteering) {
  cTestChara* pUser = User(0, 5, 5);
  // The enemy stands above the shot, so any steering would show as a negative vertical velocity.
  User(1, 5, 0);
  std::unique_ptr<cShot> p = MovingShot(*pUser, 5, 0, 0, 1);
  Step(*p);
  EXPECT_EQ(p->m_bMoveDone, 1);
  // Compared exactly: the velocity must be untouched, not merely turned back.
  EXPECT_EQ(p->m_dShotVX, 1.0);
  EXPECT_EQ(p->m_dShotVY, 0.0);
}

// An aim is spent by its first try. Without a target the shot keeps its course and is still marked
// as done.
TEST_F(ShotTest, AnAimIsDoneOnceEvenWithoutATarget) {
  cTestChara* pUser = User(0, 5, 5);
  std::unique_ptr<cShot> p = MovingShot(*pUser, cShot::kMoveAimTarget, 0, 0, 0);
  Step(*p);
  EXPECT_EQ(p->m_bMoveDone, 1);
  EXPECT_EQ(p->m_dShotVX, 1.0);
  EXPECT_EQ(p->m_dShotVY, 0.0);

  // Aiming at the hero from 2 blocks (32 steps of 1 dot) on: straight
  // until then, then toward the hero's cell centre, once.
  cTestChara* pHero = User(0, 5, 12);
  stage_.m_pHero = pHero;
  std::unique_ptr<cShot> q = MovingShot(*pUser, cShot::kMoveAimHero, 2, 0, 0);
  // The parameter 2 stands for 2 x 16 = 32 dots, so 32 steps pass in straight flight and the 33rd
  // aims.
  for (int i = 0; i < 32; ++i) Step(*q);
  EXPECT_EQ(q->m_bMoveDone, 0);
  EXPECT_EQ(q->m_dShotVY, 0.0);
  Step(*q);
  EXPECT_EQ(q->m_bMoveDone, 1);
  EXPECT_GT(q->m_dShotVY, 0.0);
  // Aiming turns the velocity and keeps its length of 1 dot a step.
  EXPECT_NEAR(std::hypot(q->m_dShotVX, q->m_dShotVY), 1.0, 1e-12);
  const double dVY = q->m_dShotVY;
  // The hero's cell centre goes from 720 to 420, from below the shot to above it; a second aim
  // would turn the velocity upward.
  pHero->m_dY -= 300;
  Step(*q);
  EXPECT_EQ(q->m_dShotVY, dVY);
}

// With a speed of 0 the wave isn't even started, whatever its amplitude: m_bWave stays 0 and the
// path across is exactly 600.
TEST_F(ShotTest, WaveSpeedZeroFliesStraight) {
  cTestChara* pUser = User(0, 5, 5);
  std::unique_ptr<cShot> p = MovingShot(*pUser, cShot::kMoveWave, 4, 0, 0);
  for (int i = 0; i < 50; ++i) Step(*p);
  EXPECT_EQ(p->m_dY, 600.0);
  EXPECT_NEAR(p->m_dX, 650.0, 1e-9);
  EXPECT_EQ(p->m_bWave, 0);
}

TEST_F(ShotTest, OneWavePeriodReturnsToThePath) {
  cTestChara* pUser = User(0, 5, 5);
  // Amplitude 2 half blocks, 4 per 360 degrees: one period is 90 x m
  // steps.
  std::unique_ptr<cShot> p = MovingShot(*pUser, cShot::kMoveWave, 2, 4, 0);
  // The largest distance from the path on either side, taken after each step, since the end
  // position alone says nothing of the amplitude.
  double dMax = 0.0;
  for (int i = 0; i < 900; ++i) {
    Step(*p);
    dMax = std::max(dMax, std::fabs(p->m_dY - 600.0));
  }
  // The shot's copy of the parameter is turned into dots in place, 2 x 16 = 32, and only once: a
  // further conversion in the 900 steps would leave a larger number.
  EXPECT_EQ(p->m_Param.m_wMoveParam[0], 32);
  EXPECT_NEAR(dMax, 32.0, 0.5);
  // The steps sum the sine's slope one step at a time (a drift of
  // N k^3 R / 12 m^3, 8.2e-4 dots here), and each of the two turns across
  // the path drops what its step carried past 0: the period ends within a
  // quarter of a dot of the path.
  EXPECT_NEAR(p->m_dY, 600.0, 0.25);
  // The wave runs across the path only, so a path along x still advances 1 dot in each of the 900
  // steps.
  EXPECT_NEAR(p->m_dX, 1500.0, 1e-9);
}

// After its first step the wave adds its change across the path every
// step; a component whose sign flips by it is 0 for that step and goes on
// from there. So no component passes from one sign to the other in one
// step, and a wave stronger than the path carries the shot backwards along
// it for a while.
TEST_F(ShotTest, AWaveComponentWhoseSignFlipsIsZeroForThatStep) {
  cTestChara* pUser = User(0, 5, 5);
  // A wave of 8 degrees a frame peaks at about 0.014 dots a step for each dot of amplitude. In the
  // slanted case, 48 dots give 0.67 against 0.22 along the path, and the wave's part in x, 0.30,
  // exceeds the path's 0.2, so the shot goes back. In the case along x the wave has no part in x.
  struct Case {
    const char* pWhat;
    double dVX, dVY;
    uint16_t p1;
    bool bBackward;
  } cases[] = {
      {"along x", 10.0, 0.0, 2, false},
      {"slanted, the wave stronger than the path", 2.0, -1.0, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    std::unique_ptr<cShot> p =
        MovingShot(*pUser, cShot::kMoveWave, c.p1, 8, 0, EmitAt(600, 600, c.dVX, c.dVY));
    Step(*p);
    int nZeroed = 0;
    bool bBackward = false;
    for (int i = 0; i < 900; ++i) {
      const double dVX = p->m_dShotVX;
      const double dVY = p->m_dShotVY;
      Step(*p);
      // The product with the step before may be 0 but not negative: from plus to 0 and from 0 to
      // minus pass, from plus straight to minus fails.
      EXPECT_GE(p->m_dShotVX * dVX, 0.0) << i;
      EXPECT_GE(p->m_dShotVY * dVY, 0.0) << i;
      // Counts only components that were not 0 before, so one that rests at 0 adds nothing.
      // Without a count above 0 the sign checks could pass with no flip ever met.
      nZeroed += (p->m_dShotVX == 0.0 && dVX != 0.0) + (p->m_dShotVY == 0.0 && dVY != 0.0);
      bBackward = bBackward || p->m_dShotVX < 0.0;
    }
    EXPECT_GT(nZeroed, 0);
    EXPECT_EQ(bBackward, c.bBackward);
  }
}

TEST_F(ShotTest, FallStartsAtItsTurningStep) {
  cTestChara* pUser = User(0, 5, 5);
  std::unique_ptr<cShot> p = MovingShot(*pUser, cShot::kMoveFall, 1, 0, 0);
  // 1 half block at 1 dot a step: 16 steps flying.
  for (int i = 0; i < 16; ++i) Step(*p);
  EXPECT_EQ(p->m_bFly, 1);
  EXPECT_EQ(p->m_dY, 600.0);
  // The 17th step is the turning step: it clears m_bFly, and the fall shows in the steps after it.
  Step(*p);
  EXPECT_EQ(p->m_bFly, 0);
  for (int i = 0; i < 10; ++i) Step(*p);
  EXPECT_GT(p->m_dY, 600.0);
  // 16 + 1 + 10 = 27 steps: the fall leaves the speed along x as it was.
  EXPECT_NEAR(p->m_dX, 627.0, 1e-9);
}

// With m_bNoVanishEnd the end of the range stops the shot instead of removing it, so Step goes on
// returning 0 long after the 16 steps of flight.
TEST_F(ShotTest, KeepAtEndStopsAndStaysOrMovesWithTheScroll) {
  cTestChara* pUser = User(0, 5, 5);
  cEdShot param = ShotParam(100);
  param.m_bRange = 1;
  param.m_bNoVanishEnd = 1;
  ShotEmit e = EmitAt(600, 600, 10.0);
  e.nDistance = 2;  // 16 dots
  cShot shot;
  shot.Setup(1, *pUser, cShot::kKindShot, param, e);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(Step(shot), 0);
  EXPECT_NEAR(shot.m_dX, 616.0, 1e-9);
  EXPECT_EQ(shot.m_nMove, 0);

  param.m_bSyncScroll = 1;
  cShot synced;
  synced.Setup(2, *pUser, cShot::kKindShot, param, e);
  // The stage is shared by the whole test, so the rate is set only now, after the shot without
  // scroll sync has been checked.
  stage_.m_ScrollX.m_dRate = 0.5;
  for (int i = 0; i < 16; ++i) Step(synced);
  // Measured rather than assumed to be 616, so that the checks below concern only the movement
  // after the end: 10 steps x 0.5 = 5 dots.
  const double dEnd = synced.m_dX;
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Step(synced), 0);
  EXPECT_NEAR(synced.m_dX, dEnd + 5.0, 1e-9);
  // The rate is still 0.5; the edge flag alone has to hold the shot.
  stage_.m_ScrollX.m_bAtEdge = 1;  // held: it stays
  for (int i = 0; i < 10; ++i) Step(synced);
  EXPECT_NEAR(synced.m_dX, dEnd + 5.0, 1e-9);
}

// The probes lie at most 32 dots apart, the width of a block, so no block can slip between them.
// Block column 7 covers 544 to 575 with the margin. A 96 wide shot at 479 probes 479, 511, 543 and
// 574, and only the last one hits; column 8 starts at 576 and is missed.
TEST_F(ShotTest, HitsBlockTestsCornersOrEvery32DotsOfAWideShot) {
  cTestChara* pUser = User(0, 0, 0);
  const int kM = 10;  // the stage's margin in blocks
  struct Case {
    const char* pWhat;
    int nGiant;
    int nBlockColumn, nBlockRow;  // of the stage proper
    int32_t x, y;
    int nHit;
  } cases[] = {
      {"16 wide: top left corner", 1, 5, 5, (kM + 5) * 32 + 20, (kM + 5) * 32 + 20, 1},
      {"16 wide: bottom right corner", 1, 5, 5, (kM + 5) * 32 - 10, (kM + 5) * 32 - 10, 1},
      {"16 wide: clear", 1, 5, 5, (kM + 5) * 32 - 20, (kM + 5) * 32 - 20, 0},
      // 96 wide from x: columns x, x + 32, x + 64 and the last x + 95.
      {"96 wide: middle column", 6, 7, 5, (kM + 5) * 32, (kM + 5) * 32, 1},
      {"96 wide: last column", 6, 7, 5, (kM + 5) * 32 - 1, (kM + 5) * 32, 1},
      {"96 wide: last row", 6, 5, 7, (kM + 5) * 32, (kM + 5) * 32 - 1, 1},
      {"96 wide: beyond", 6, 8, 5, (kM + 5) * 32 - 1, (kM + 5) * 32, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    // A stage for each case, so the block of one case can't be hit in the next.
    cFakeStage stage(EmptyMap(30, 20));
    stage.SetCell(c.nBlockColumn, c.nBlockRow, '#');
    cEdShot param = ShotParam();
    param.m_cGiant = static_cast<int8_t>(c.nGiant);
    cShot shot;
    shot.Setup(1, *pUser, cShot::kKindShot, param, EmitAt(c.x, c.y));
    EXPECT_EQ(shot.HitsBlock(), c.nHit);
    // The same place again with piercing on: the cases that hit a block must then give 0 too.
    param.m_bPierceBlock = 1;
    cShot pierce;
    pierce.Setup(1, *pUser, cShot::kKindShot, param, EmitAt(c.x, c.y));
    EXPECT_EQ(pierce.HitsBlock(), 0);
  }
  // The stages of the cases have taken the place of the fixture's as the current one and are gone
  // by now, so stage_ has to be made current again before the tear-down.
  stage_.MakeCurrent();
}

TEST_F(ShotTest, CellsOutsideTheMapAreNotSolid) {
  {
    // Every cell of this map is solid, so an index that wrapped round or was clamped into the map
    // would report a hit.
    cFakeStage stage({"#####", "#####"});
    cTestChara* pUser = stage.AddChara(FakeEntry(0, 0, cObj::kMoveFlyPass), 0, 0);
    // The sizes 1 and 6 take the two ways of testing, by the corners and by every 32 dots.
    for (int nGiant : {1, 6}) {
      cEdShot param = ShotParam();
      param.m_cGiant = static_cast<int8_t>(nGiant);
      cShot shot;
      shot.Setup(1, *pUser, cShot::kKindShot, param, EmitAt(100, 100));
      // Above and left of the map, as a runaway shot could stand.
      shot.m_dX = -500.0;
      shot.m_dY = -500.0;
      // Position and cells are set by hand together, as no step is run to bring them in line: -500
      // / 32 is -15.6, rounded down to -16.
      shot.m_nCellLeft = shot.m_nCellTop = -16;
      shot.m_nCellRight = shot.m_nCellBottom = -15;
      EXPECT_EQ(shot.HitsBlock(), 0) << nGiant;
    }
  }
  stage_.MakeCurrent();
}

TEST_F(ShotTest, SwingPlacementsAroundTheUser) {
  // The user's cell is screen (160, 160) to (191, 191) under a scroll of
  // (320, 320): L 160, R 191, T 160, B 191, centre 176.
  const double S = 320.0;
  // The swing touches the user's rectangle without overlapping it: in front to the right it starts
  // at 191 + 1 = 192, to the left at 160 - 40 = 120. Behind turns the swing's facing round, above
  // and below keep the user's. Offsets are meant for a user facing left; facing right, each is
  // negated only if its flip flag is set, so 5 gives 192 - 5 = 187 or 192 + 5 = 197.
  struct Case {
    const char* pWhat;
    uint32_t nPlace;
    int nUserDir;
    int32_t nOfsX, nOfsY;
    uint32_t bFlipX, bFlipY;
    double x, y;
    int nDir;
  } cases[] = {
      {"in front, right", 0, 1, 0, 0, 1, 0, S + 192, S + 176 - 8, 1},
      {"in front, left", 0, 0, 0, 0, 1, 0, S + 160 - 40, S + 176 - 8, 0},
      {"behind, right", 1, 1, 0, 0, 1, 0, S + 160 - 40, S + 176 - 8, 0},
      {"behind, left", 1, 0, 0, 0, 1, 0, S + 192, S + 176 - 8, 1},
      {"above", 2, 1, 0, 0, 1, 0, S + 176 - 20, S + 160 - 16, 1},
      {"below", 3, 0, 0, 0, 1, 0, S + 176 - 20, S + 192, 0},
      {"offsets facing left", 0, 0, 5, 6, 1, 1, S + 160 - 40 + 5, S + 168 + 6, 0},
      {"mirrored offsets facing right", 0, 1, 5, 6, 1, 1, S + 192 - 5, S + 168 - 6, 1},
      {"unmirrored offsets facing right", 0, 1, 5, 6, 0, 0, S + 192 + 5, S + 168 + 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    SetSword({SwordPos(c.nPlace, c.nOfsX, c.nOfsY, 40, 16, 1, c.bFlipX, c.bFlipY)});
    cTestChara* pUser = User(0, 5, 5, c.nUserDir);
    cShot swing;
    swing.Setup(1, *pUser, cShot::kKindSword, ShotParam(), ShotEmit());
    // Update places the swing around the user it finds through this link, so the link comes before
    // the first update.
    swing.m_Link.SetOwner(pUser);
    EXPECT_EQ(swing.Update(), 0);
    EXPECT_EQ(swing.m_dX, c.x);
    EXPECT_EQ(swing.m_dY, c.y);
    EXPECT_EQ(swing.m_nDir, c.nDir);
  }
}

// The time of a position is counted in units of 6 frames, plus one step, so even a time of 0 shows
// the position for a step. The end is reported by the last step of the last position, not by one
// after it.
TEST_F(ShotTest, SwingDurationsAndTheEnd) {
  // Position 0 lasts 0 x 6m + 1 = 1 step, position 1 1 x 6 x 10 + 1 = 61.
  SetSword({SwordPos(0, 0, 0, 40, 16, 0), SwordPos(2, 0, 0, 24, 8, 1)});
  cTestChara* pUser = User(0, 5, 5);
  cEdShot param = ShotParam();
  param.m_cGiant = 2;
  cShot swing;
  swing.Setup(1, *pUser, cShot::kKindSword, param, ShotEmit());
  swing.m_Link.SetOwner(pUser);
  EXPECT_EQ(Step(swing), 0);
  EXPECT_EQ(swing.m_nSwordPos, 1);
  for (int i = 0; i < 60; ++i) ASSERT_EQ(Step(swing), 0) << i;
  // The second position's 24 x 8 at scale 2: size, cell and hit rectangle all follow the change of
  // position, not just the first set-up.
  EXPECT_EQ(swing.m_nWidth, 48);
  EXPECT_EQ(swing.m_nCellH, 16);
  EXPECT_EQ(swing.m_Hit.nWidth, 48);
  EXPECT_EQ(Step(swing), 1);
}

TEST_F(ShotTest, ASwingWithoutItsUserOrPositionsEnds) {
  // A time of 5 lasts 301 steps, so the end seen after the second update can only come from the
  // missing user.
  SetSword({SwordPos(0, 0, 0, 40, 16, 5)});
  cTestChara* pUser = User(0, 5, 5);
  cShot swing;
  swing.Setup(1, *pUser, cShot::kKindSword, ShotParam(), ShotEmit());
  swing.m_Link.SetOwner(pUser);
  EXPECT_EQ(swing.Update(), 0);
  // Destroying the character clears the swing's link to it, which is what lets the swing notice
  // instead of following a dangling pointer.
  stage_.Destroy(pUser);
  EXPECT_EQ(swing.User(), nullptr);
  EXPECT_EQ(swing.Update(), 1);

  // Here the user is present and the list of positions empty: Setup leaves the width at 0 and the
  // first update ends the swing.
  SetSword({});
  cTestChara* pOther = User(0, 6, 5);
  cShot none;
  none.Setup(2, *pOther, cShot::kKindSword, ShotParam(), ShotEmit());
  none.m_Link.SetOwner(pOther);
  EXPECT_EQ(none.m_nWidth, 0);
  EXPECT_EQ(none.Update(), 1);
}

TEST_F(ShotTest, ASwordTypeOutsideTheDatabaseIsReportedAndTheFirstServes) {
  TempDir dir;
  ReportCreate("report.txt");
  SetSword({SwordPos(0, 0, 0, 40, 16, 1)});
  cTestChara* pUser = User(0, 5, 5);
  cEdShot param = ShotParam();
  // For a swing m_byMove is the index of the sword type, not a movement; only type 0 exists here.
  param.m_byMove = 3;
  cShot swing;
  swing.Setup(1, *pUser, cShot::kKindSword, param, ShotEmit());
  swing.m_Link.SetOwner(pUser);
  EXPECT_EQ(swing.m_nWidth, 40);
  EXPECT_EQ(swing.Update(), 0);
  // The report names the index asked for and then the size of the list, 1; the search stops at the
  // comma, so the rest of the line is left open.
  EXPECT_NE(ReadFileBytes("report.txt").find("err V[3] ( 1 ,"), std::string::npos);
  // A position past its type's: the first serves for its time, then the
  // swing ends.
  swing.m_nSwordPos = 4;
  // The step count is cleared as well, since the update above has already used a step of this
  // position. A time of 1 then gives 61 steps: 60 that go on and one that ends.
  swing.m_nSwordStep = 0;
  for (int i = 0; i < 60; ++i) ASSERT_EQ(swing.Update(), 0);
  EXPECT_NE(ReadFileBytes("report.txt").find("err V[4] ( 1 ,"), std::string::npos);
  EXPECT_EQ(swing.Update(), 1);
}

TEST_F(ShotTest, DrawingAShotAndASwing) {
  cRecordingDrawSink sink;
  // One picture for each facing: 20 is drawn for shots to the left, 21 for shots to the right. At
  // 128 x 480 a column holds 30 rows of 16 dots, so graphic 31 is row 1 of the second pair of
  // columns, at (32, 16).
  sink.SetSurface(OffScreenSurface(20), 128, 480);
  sink.SetSurface(OffScreenSurface(21), 128, 480);
  cTestChara* pUser = User(0, 5, 5);
  cEdShot param = ShotParam();
  param.m_sGraphic = 31;  // column pair 1, row 1
  cShot shot;
  shot.Setup(1, *pUser, cShot::kKindShot, param, EmitAt(400, 380, 1.0));
  // Draw uses the screen place, so it's brought up to date first: (400, 380) less the scroll of
  // 320 is (80, 60).
  shot.UpdateScreenRect();
  for (int i = 0; i < 9; ++i) shot.Draw(BackBufferSurface(), 0);
  shot.Draw(BackBufferSurface(), 1);
  ASSERT_EQ(sink.m_vCall.size(), 10u);
  EXPECT_EQ(sink.m_vCall[0], "blt back 80 60 16 16 off21 32 16 t1");
  // By the ninth drawing the animation has gone to the second cell of the pair, from 32 to 48.
  EXPECT_EQ(sink.m_vCall[8], "blt back 80 60 16 16 off21 48 16 t1");
  EXPECT_EQ(sink.m_vCall[9], "blt back 80 60 16 16 off21 48 16 t1");

  sink.m_vCall.clear();
  param.m_cGiant = 2;
  cShot big;
  big.Setup(2, *pUser, cShot::kKindShot, param, EmitAt(400, 380, -1.0));
  big.UpdateScreenRect();
  big.Draw(BackBufferSurface(), 1);
  ASSERT_EQ(sink.m_vCall.size(), 1u);
  // A scaled shot is stretched from the same 16 x 16 source cell to 32 x 32; the leftward velocity
  // picks surface 20.
  EXPECT_EQ(sink.m_vCall[0], "stretch back 80 60 32 32 off20 32 16 16 16 t1");

  param.m_bTransparent = 1;
  cShot hidden;
  hidden.Setup(3, *pUser, cShot::kKindShot, param, EmitAt(400, 380));
  sink.m_vCall.clear();
  hidden.Draw(BackBufferSurface(), 0);
  EXPECT_TRUE(sink.m_vCall.empty());

  // A swing draws its position's area from its type's picture of its
  // facing; a picture outside the scene's list draws nothing.
  cSwordPos pos = SwordPos(0, 0, 0, 40, 16, 1);
  pos.m_nSrcX = 8;
  pos.m_nSrcY = 24;
  SetSword({pos});
  // Four different surfaces, so the recorded name shows which entry was picked: 91, index 1, for
  // type 0 facing right.
  stage_.m_vSwordSurface = {CharaExcSurface(90), CharaExcSurface(91), CharaExcSurface(92),
                            CharaExcSurface(93)};
  for (int i = 90; i < 94; ++i) sink.SetSurface(CharaExcSurface(i), 64, 64);
  cShot swing;
  swing.Setup(4, *pUser, cShot::kKindSword, ShotParam(), ShotEmit());
  swing.m_Link.SetOwner(pUser);
  swing.Update();
  swing.UpdateScreenRect();
  sink.m_vCall.clear();
  swing.Draw(BackBufferSurface(), 0);
  ASSERT_EQ(sink.m_vCall.size(), 1u);
  EXPECT_EQ(sink.m_vCall[0], "blt back 192 168 40 16 exc91 8 24 t1");
  // Index 1 now lies past the end of the list; the drawing must be skipped, not read beyond it.
  stage_.m_vSwordSurface.resize(1);
  sink.m_vCall.clear();
  swing.Draw(BackBufferSurface(), 0);
  EXPECT_TRUE(sink.m_vCall.empty());
}

// A link has two ends: the shot points to its characters, and each character lists the shot as a
// referrer together with the kind of link. Adding and removing must keep both ends, the stage's
// list and the list of the group in step.
TEST_F(ShotTest, TheListsAndTheLinksToTheCharacters) {
  cTestChara* pUser = User(1, 5, 5);
  cTestChara* pTarget = User(0, 9, 5);
  cEdShot param = ShotParam();
  param.m_byForce = 3;
  cShot* pShot = new cShot;
  pShot->Setup(1, *pUser, cShot::kKindShot, param, EmitAt(600, 600, 1.0));
  pShot->m_Link.SetTarget(pTarget);
  pShot->m_Link.SetOwner(pUser);
  ShotListAdd(stage_.m_Shots, pShot);
  // Filed under the group of its parameters, 3, and not under the side of its user, 1.
  EXPECT_EQ(stage_.m_FactionShots[3].size(), 1u);
  ASSERT_EQ(pTarget->m_vShotReferrer.size(), 1u);
  EXPECT_EQ(pTarget->m_vShotReferrer[0].nKind, kShotTarget);
  ASSERT_EQ(pUser->m_vShotReferrer.size(), 1u);
  EXPECT_EQ(pUser->m_vShotReferrer[0].nKind, kShotOwner);
  EXPECT_TRUE(stage_.LinkFaults({&pShot->m_Link}).empty());

  const cShotHit hit = pShot->HitRecord();
  EXPECT_EQ(hit.pOwner, pUser);
  EXPECT_EQ(hit.bShot, 1);
  // Velocities are held per step: 1 dot per frame over 10 steps is 0.1.
  EXPECT_EQ(hit.dVX, 0.1);

  cPlayDigest before;
  DigestWorld(stage_, before);
  StepShots(stage_.m_Shots, 0);
  cPlayDigest after;
  DigestWorld(stage_, after);
  // The shot has moved by only 0.1 dots, and the digest must already differ.
  EXPECT_NE(before.Value(), after.Value());

  ShotListRemove(stage_.m_Shots, stage_.m_Shots.begin());
  EXPECT_TRUE(stage_.m_Shots.empty());
  // The removal also takes the shot out of its group's list and out of both characters; an entry
  // left behind would point to a shot no longer in play.
  EXPECT_TRUE(stage_.m_FactionShots[3].empty());
  EXPECT_TRUE(pTarget->m_vShotReferrer.empty());
  EXPECT_TRUE(pUser->m_vShotReferrer.empty());
}

// Both shots start 32 dots left of the block, with their right edge at 687. The marked one goes
// with the first step, the other only when its edge reaches the block at 704, 17 steps of 1 dot
// on.
TEST_F(ShotTest, AMarkedOrBlockedShotIsRemovedByTheStep) {
  cTestChara* pUser = User(0, 5, 5);
  stage_.SetCell(12, 5, '#');
  for (int i = 0; i < 2; ++i) {
    cShot* p = new cShot;
    p->Setup(i, *pUser, cShot::kKindShot, ShotParam(), EmitAt((10 + 11) * 32, (10 + 5) * 32 + 8, 10.0));
    ShotListAdd(stage_.m_Shots, p);
  }
  stage_.m_Shots.front()->m_bRemove = 1;
  StepShots(stage_.m_Shots, 1);
  // Only the marked shot is gone, so removing an entry in the middle of the pass leaves the one
  // behind it in the list.
  ASSERT_EQ(stage_.m_Shots.size(), 1u);
  // The bound of 40 is well above the steps needed, and it ends the loop should the shot pass
  // through the block.
  for (int i = 0; i < 40 && !stage_.m_Shots.empty(); ++i) StepShots(stage_.m_Shots, 1);
  EXPECT_TRUE(stage_.m_Shots.empty());
}

}  // namespace
}  // namespace qvtest
