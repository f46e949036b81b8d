// The shot emitter and its formations, the summon emitters and what
// CreateEmitted links.
#include "game/objects/shot_emit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "data_model/ed_palette.h"
#include "game/objects/flow_run.h"
#include "game/objects/play_math.h"
#include "tests/game/objects/diagonal.h"
#include "tests/game/objects/shot_fixture.h"

namespace qvtest {
namespace {

// Emits shots and summoned objects from a cEdShot record and compares where they start, how they
// fly and what they are linked to. Fire runs EmitShot on the fixture's stage and hands back just
// the shots that call added, while the summon tests read the calls that the stage notes as text in
// m_vCall. Expected positions are stage dots: 320 for the screen's origin, plus the user's place
// on the screen, less half the object's size where it is centred. Shots, links and targets stay on
// the stage between calls in a test, so a target has to be set before the Fire that needs it, and
// lists are cleared where a later check counts from nothing.
class ShotEmitTest : public ShotTest {
 protected:
  // Runs the shot emitter of a user; the shots made, in order.
  std::vector<cShot*> Fire(cCharaBase& user, const cEdShot& param, int nKind = kEmitShot) {
    // New shots go to the end of the list, so the old size marks where this call's shots begin.
    const size_t nBefore = stage_.m_Shots.size();
    cCmdRun run;
    run.m_cKind = static_cast<int8_t>(nKind);
    EmitShot(stage_.m_Shots, user, run, param);
    std::vector<cShot*> v(stage_.m_Shots.begin(), stage_.m_Shots.end());
    return std::vector<cShot*>(v.begin() + static_cast<std::ptrdiff_t>(nBefore), v.end());
  }

  // The flying angle of a shot in degrees (0 left, 90 up).
  static double AngleOf(const cShot& shot) {
    // Both components are negated because 0 degrees is left and y grows downward: a velocity of
    // (0, -1) gives atan2(1, 0), which is 90, up.
    double a = std::atan2(-shot.m_dShotVY, -shot.m_dShotVX) * 57.29577951308232;
    // The small tolerance keeps a rounding error just below zero near 0 instead of turning it into
    // almost 360, which would fail the comparisons with 0.
    return a < -1e-9 ? a + 360.0 : a;
  }
};

TEST_F(ShotEmitTest, ClonesAddGroupsWithGrowingSpeedAndOffsets) {
  cTestChara* pUser = User(0, 5, 5, 1);
  cEdShot param = ShotParam(100);
  // The clone count is of extra groups, so 2 makes three groups of one shot.
  param.m_byClone = 2;
  param.m_sSpeedClone = 20;
  param.m_sPosXClone = 8;
  param.m_sPosYClone = -4;
  const std::vector<cShot*> v = Fire(*pUser, param);
  ASSERT_EQ(v.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // "前" of a user facing right: right, from beside its right edge.
    EXPECT_NEAR(v[i]->m_dShotVX, (10.0 + 2.0 * i) / 10, 1e-12);
    EXPECT_EQ(v[i]->m_dShotVY, 0.0);
    // The user's cell covers 160 to 191 on the screen, so the first shot starts at 512 and the
    // next two at 520 and 528.
    EXPECT_EQ(v[i]->m_dX, 320 + 191 + 1 + 8 * i);
    EXPECT_EQ(v[i]->m_dY, 320 + 176 - 8 - 4 * i);
    EXPECT_EQ(v[i]->m_sClone, i);
  }
  // Mirrored offsets for a user facing right.
  param.m_bMirrorX = 1;
  param.m_bMirrorY = 1;
  const std::vector<cShot*> m = Fire(*pUser, param);
  ASSERT_EQ(m.size(), 3u);
  // The third group's offset of 2 * 8 is now taken off, 512 - 16 = 496, and on y its -8 becomes
  // +8, 488 + 8 = 496.
  EXPECT_EQ(m[2]->m_dX, 320 + 191 + 1 - 16);
  EXPECT_EQ(m[2]->m_dY, 320 + 176 - 8 + 8);
}

TEST_F(ShotEmitTest, SpreadFliesAroundTheBaseAngle) {
  cTestChara* pUser = User(0, 5, 5, 0);
  cEdShot param = ShotParam(100);
  param.m_byForm = 2;
  param.m_byNum = 4;
  param.m_wFormParam[0] = 30;
  const std::vector<cShot*> v = Fire(*pUser, param);
  ASSERT_EQ(v.size(), 4u);
  // Shot k is turned by (k - (n - 1) / 2) * 30 from the base angle, here 0 for a user facing left:
  // -45, -15, 15 and 45, with the negative ones read as 315 and 345.
  const double kExpected[4] = {315.0, 345.0, 15.0, 45.0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(AngleOf(*v[i]), kExpected[i], 1e-9) << i;
    EXPECT_EQ(v[i]->m_dX, v[0]->m_dX);
    EXPECT_EQ(v[i]->m_dY, v[0]->m_dY);
  }
  // An odd count has one on the base angle.
  param.m_byNum = 3;
  const std::vector<cShot*> w = Fire(*pUser, param);
  ASSERT_EQ(w.size(), 3u);
  EXPECT_NEAR(AngleOf(*w[1]), 0.0, 1e-9);
  EXPECT_NEAR(AngleOf(*w[2]), 30.0, 1e-9);
}

TEST_F(ShotEmitTest, ThunderColumnsAroundTheOriginsLine) {
  cTestChara* pUser = User(0, 5, 5, 1);
  cEdShot param = ShotParam(100);
  param.m_byForm = 3;
  param.m_byDir = 7;     // down, from the screen's top edge
  param.m_byOrigin = 2;  // the user
  param.m_byNum = 2;
  param.m_wFormParam[0] = 1;            // rows 16 dots apart
  param.m_wFormParam[2] = 2;            // columns 32 dots apart
  // 488, which is also the start of a single column; further columns are placed evenly around it.
  const int32_t nLine = 320 + 176 - 8;  // the user's centre less w / 2
  struct Case {
    const char* pWhat;
    uint16_t nCols;
    uint32_t bOld554;
    std::vector<int32_t> vX;
    // The usual row step of 32 is the object's 16 dots plus the spacing of 16; under m_bOld554 it
    // is 16.
    int32_t nRowStep;
  } cases[] = {
      {"one column", 1, 0, {nLine}, 32},
      {"two columns C/2 either side", 2, 0, {nLine - 16, nLine + 16}, 32},
      {"three at -C, 0, +C", 3, 0, {nLine - 32, nLine, nLine + 32}, 32},
      {"without the spacing (old)", 1, 1, {nLine}, 16},
      {"no column count is one", 0, 0, {nLine}, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    param.m_wFormParam[1] = c.nCols;
    g_SystemData.m_bOld554 = c.bOld554;
    const std::vector<cShot*> v = Fire(*pUser, param);
    // Two rows of the case's columns: a column count of 0 still yields one object a row.
    ASSERT_EQ(v.size(), 2 * c.vX.size());
    for (size_t r = 0; r < 2; ++r) {
      for (size_t j = 0; j < c.vX.size(); ++j) {
        // Objects are made row by row, so the column index runs fastest.
        const cShot& s = *v[r * c.vX.size() + j];
        EXPECT_EQ(s.m_dX, c.vX[j]);
        EXPECT_EQ(s.m_dY, 320 + static_cast<int32_t>(r) * c.nRowStep);
        EXPECT_EQ(s.m_dShotVY, 1.0);
      }
    }
  }
  // The target slot named by "ターゲット" is empty: nothing.
  param.m_byOrigin = 0;
  EXPECT_TRUE(Fire(*pUser, param).empty());
  // The surround formation needs the same target, so it makes nothing either.
  param.m_byForm = 5;
  EXPECT_TRUE(Fire(*pUser, param).empty());
}

TEST_F(ShotEmitTest, ThunderDiagonalsStartOnTheScreenEdge) {
  cTestChara* pUser = User(0, 5, 5, 1);  // screen centre (176, 176)
  cEdShot param = ShotParam(100);
  param.m_byForm = 3;
  param.m_byOrigin = 2;
  param.m_byNum = 2;
  param.m_wFormParam[1] = 1;
  // The start is where the diagonal through the user's centre meets the screen's edge. For 8 the
  // line runs down and right from (176, 176) and reaches the bottom after 304 dots at (480, 480);
  // less the object's size this is (784, 784) in stage dots. For 9 it runs up and right and meets
  // the top after 176 dots, giving (656, 320).
  struct Case {
    uint8_t nDir;
    int32_t x, y;  // stage dots of the first object
    int32_t nStepX, nStepY;
  } cases[] = {
      // 8: g = 464 > e = 304: (Sx + cx + e - w, Sy + 480 - h).
      {8, 320 + 176 + 304 - 16, 320 + 480 - 16, -11, -11},
      // 9: g = 464 > e = 176: (Sx + cx + e - w, Sy).
      {9, 320 + 176 + 176 - 16, 320, -11, 11},
      // 10: g = 176 < e = 304: (Sx, Sy + cy + g - h).
      {10, 320, 320 + 176 + 176 - 16, 11, -11},
      // 11: g = 176 = e: (Sx + g - e, Sy).
      {11, 320, 320, 11, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.nDir));
    param.m_byDir = c.nDir;
    const std::vector<cShot*> v = Fire(*pUser, param);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0]->m_dX, c.x);
    EXPECT_EQ(v[0]->m_dY, c.y);
    // With no spacing asked for, 16 dots along a diagonal are 16 * 0.7071 = 11.31 on an axis, kept
    // as 11 in either direction.
    EXPECT_EQ(v[1]->m_dX - v[0]->m_dX, c.nStepX);
    EXPECT_EQ(v[1]->m_dY - v[0]->m_dY, c.nStepY);
  }
}

TEST_F(ShotEmitTest, ExplodeAndSurround) {
  cTestChara* pUser = User(0, 5, 5, 0);
  cEdShot param = ShotParam(100);
  param.m_byForm = 4;
  param.m_byNum = 8;
  param.m_sAngle = 10;
  const std::vector<cShot*> v = Fire(*pUser, param);
  ASSERT_EQ(v.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    // The full circle is shared out evenly, 360 / 8 = 45 degrees, starting from the record's angle
    // of 10.
    EXPECT_NEAR(AngleOf(*v[k]), 10.0 + 45.0 * k, 1e-9) << k;
    EXPECT_EQ(v[k]->m_dX, 320 + 176 - 8);
    EXPECT_EQ(v[k]->m_dY, 320 + 176 - 8);
  }

  // Around the target at a radius of 3 half blocks, flying at it.
  cTestChara* pTarget = User(1, 10, 5);
  // Surround places its shots around a target, so the slot is filled before the formation is
  // changed.
  SetTarget(*pUser, 0, pTarget, 1);
  param.m_byForm = 5;
  param.m_byNum = 4;
  param.m_sAngle = 0;
  param.m_wFormParam[0] = 3;
  const std::vector<cShot*> s = Fire(*pUser, param);
  ASSERT_EQ(s.size(), 4u);
  // The target's centre is at 10 * 32 + 16 = 336 on x; the 8 centres a 16-dot shot on it.
  const double cx = 320 + 336 - 8;
  const double cy = 320 + 176 - 8;
  // trunc (r cos o + 0.5): -47.5 is truncated toward zero.
  const double kX[4] = {48, 0, -47, 0};
  const double kY[4] = {0, 48, 0, -47};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(s[k]->m_dX, cx + kX[k]);
    EXPECT_EQ(s[k]->m_dY, cy + kY[k]);
    // The flight is opposite to the offset: the shot 48 dots to the right flies left at -1. The
    // dot lost to truncation on the far side does not tilt or slow it.
    EXPECT_NEAR(s[k]->m_dShotVX, kX[k] > 0 ? -1.0 : kX[k] < 0 ? 1.0 : 0.0, 1e-12);
    EXPECT_NEAR(s[k]->m_dShotVY, kY[k] > 0 ? -1.0 : kY[k] < 0 ? 1.0 : 0.0, 1e-12);
  }
}

TEST_F(ShotEmitTest, SidePointsAroundA64Cell) {
  cTestChara* pUser = User(0, 5, 5, 1);
  pUser->m_nCellW = pUser->m_nCellH = 64;
  // The side points are taken from the screen rectangle, so it has to be brought up to date after
  // the cell size changes.
  pUser->UpdateScreenRect();  // L = T = 160, R = B = 223, centre 192
  // The left point overlaps the cell by one dot: a shot at 145 covers 145 to 160, and the cell
  // starts at 160. The other three straight sides do not overlap: the shot above ends at 159, and
  // the right and lower ones start at 224. Diagonal results are truncated after the sum: 504 -
  // 27.58 gives 476, 504 - 28.28 gives 475.
  struct Case {
    int nDir;
    int32_t x, y;
  } cases[] = {
      {2, 320 + 160 - 16 + 1, 320 + 192 - 8},
      {3, 320 + 223 + 1, 320 + 192 - 8},
      {6, 320 + 192 - 8, 320 + 160 - 16},
      {7, 320 + 192 - 8, 320 + 223 + 1},
      // Diagonals: s (1 - 32 - 8) = -27.58 and s (223 + 8 - 192 + 1) =
      // 28.28 on x, -s (32 + 8) and s 40 on y.
      {8, 476, 475},
      {9, 476, 532},
      {10, 532, 475},
      {11, 532, 532},
  };
  for (const Case& c : cases) {
    int32_t x = -1;
    int32_t y = -1;
    EXPECT_EQ(SidePoint(*pUser, c.nDir, 16, 16, x, y), 1);
    EXPECT_EQ(x, c.x) << c.nDir;
    EXPECT_EQ(y, c.y) << c.nDir;
  }
  int32_t x = -1;
  int32_t y = -1;
  EXPECT_EQ(SidePoint(*pUser, 0, 16, 16, x, y), 0);
  // A direction without a side point reports 0 and leaves x as the caller set it.
  EXPECT_EQ(x, -1);
}

TEST_F(ShotEmitTest, DirectionsResolvedByFacingAndInput) {
  cTestChara* pRight = User(0, 5, 5, 1);
  cTestChara* pLeft = User(0, 6, 5, 0);
  // Codes 0 and 1 are the user's front and back, so they swap with the facing: 2 for a left-facing
  // user's front, 3 for a right-facing one's.
  const int kFront[2] = {2, 3};
  for (int i = 0; i < 2; ++i) {
    const cCharaBase& u = i ? *pRight : *pLeft;
    EXPECT_EQ(ResolveShotDir(u, 0), kFront[i]);
    EXPECT_EQ(ResolveShotDir(u, 1), kFront[1 - i]);
    // Codes 4 and 5 also swap with the facing, between 6 and 7, while 9 is already a fixed
    // direction and passes through.
    EXPECT_EQ(ResolveShotDir(u, 4), i ? 7 : 6);
    EXPECT_EQ(ResolveShotDir(u, 5), i ? 6 : 7);
    EXPECT_EQ(ResolveShotDir(u, 9), 9);
  }
  cFlowRun flow;
  // Code 12 takes its direction from the current run's input, so a run has to be in place before
  // it is resolved.
  stage_.m_pCurRun = &flow;
  flow.m_nInput = 5;  // up-left
  EXPECT_EQ(ResolveShotDir(*pRight, 12), 8);
  flow.m_nInput = 9;  // any direction: the facing
  EXPECT_EQ(ResolveShotDir(*pRight, 12), 3);
  // A replay of a version below 778 gives code 0: the objects start at
  // the launch offset, at rest.
  stage_.m_dwReplayVersion = 700;
  EXPECT_EQ(ResolveShotDir(*pRight, 12), 0);
  cEdShot param = ShotParam(100);
  param.m_byDir = 12;
  param.m_sPosX = 40;
  param.m_sPosY = 50;
  const std::vector<cShot*> v = Fire(*pRight, param);
  ASSERT_EQ(v.size(), 1u);
  // The offsets 40 and 50 are the whole position here: neither the user's place nor the screen's
  // origin is added.
  EXPECT_EQ(v[0]->m_dX, 40.0);
  EXPECT_EQ(v[0]->m_dY, 50.0);
  EXPECT_EQ(v[0]->m_dShotVX, 0.0);
  EXPECT_EQ(v[0]->m_dShotVY, 0.0);
  // The run is a local of this test, so the stage must not keep its address.
  stage_.m_pCurRun = nullptr;
}

TEST_F(ShotEmitTest, AimedAndAngledStraightLines) {
  cTestChara* pUser = User(1, 5, 5, 0);
  cTestChara* pTarget = User(0, 5, 10);
  SetTarget(*pUser, 1, pTarget, 1);
  cEdShot param = ShotParam(100);
  param.m_bAimTarget = 1;
  param.m_byAimTargetNo = 1;
  std::vector<cShot*> v = Fire(*pUser, param);
  ASSERT_EQ(v.size(), 1u);
  // From the left side point (320 + 145, 488) + (8, 8) to (496, 656).
  const double dAngle = std::trunc(std::atan2(656.0 - 496.0, 496.0 - 473.0) * 57.29577951308232 + 180.5);
  EXPECT_NEAR(AngleOf(*v[0]), dAngle, 1e-9);

  // With the position following the angle, three objects on a line
  // across the flight.
  param.m_bAimTarget = 0;
  param.m_bPosByAngle = 1;
  param.m_sAngle = 90;  // up, from the top edge
  param.m_byNum = 3;
  v = Fire(*pUser, param);
  ASSERT_EQ(v.size(), 3u);
  for (const cShot* p : v) EXPECT_NEAR(AngleOf(*p), 90.0, 1e-9);
  EXPECT_EQ(v[0]->m_dY, v[2]->m_dY);
  EXPECT_EQ(v[1]->m_dX - v[0]->m_dX, v[2]->m_dX - v[1]->m_dX);
  // The shots lie side by side, one 16-dot width apart; the absolute value leaves open from which
  // end the line is filled.
  EXPECT_EQ(std::abs(v[1]->m_dX - v[0]->m_dX), 16);
  EXPECT_LT(v[0]->m_dY, 320 + 160);
}

TEST_F(ShotEmitTest, TheAimUnderAutoScrollUsesAProbeThatLinksNothing) {
  cTestChara* pUser = User(1, 5, 5, 0);
  cTestChara* pTarget = User(0, 12, 9);
  pTarget->m_bScrollSync = 1;
  SetTarget(*pUser, 0, pTarget, 1);
  cEdShot param = ShotParam(50);
  param.m_bAimTarget = 1;
  // Fired while the scroll rate is still zero, as the plain aim to compare with.
  const std::vector<cShot*> plain = Fire(*pUser, param);
  stage_.m_ScrollX.m_dRate = 0.3;
  const std::vector<cShot*> v = Fire(*pUser, param);
  ASSERT_EQ(plain.size(), 1u);
  ASSERT_EQ(v.size(), 1u);
  // The velocity whose difference from the scroll points at the target
  // turns less downward than the plain aim, at the speed asked for.
  EXPECT_LT(AngleOf(*v[0]), AngleOf(*plain[0]));
  EXPECT_GT(AngleOf(*v[0]), 180.0);
  EXPECT_NEAR(std::hypot(v[0]->m_dShotVX, v[0]->m_dShotVY), 0.5, 1e-9);
  // The aim must leave no trace on the target: a link remaining here would belong to no shot in
  // the list.
  EXPECT_TRUE(pTarget->m_vShotReferrer.empty());
  // The user is linked to both shots, the plain one first.
  ASSERT_EQ(pUser->m_vShotReferrer.size(), 2u);
  EXPECT_EQ(pUser->m_vShotReferrer[1].pShot, &v[0]->m_Link);
  EXPECT_TRUE(stage_.LinkFaults({&plain[0]->m_Link, &v[0]->m_Link}).empty());
}

TEST_F(ShotEmitTest, CreateEmittedLinksTargetsOfTargetMovementsOnly) {
  cTestChara* pUser = User(1, 5, 5, 0);
  cTestChara* pTarget = User(0, 12, 5);
  SetTarget(*pUser, 2, pTarget, 1);
  cEdShot param = ShotParam(100);
  // Movement looks up its target in its own slot number, here slot 2, filled above.
  param.m_byMoveTarget = 2;
  for (int nMove = 0; nMove < kShotMoveNum; ++nMove) {
    SCOPED_TRACE(nMove);
    param.m_byMove = static_cast<uint8_t>(nMove);
    const std::vector<cShot*> v = Fire(*pUser, param);
    ASSERT_EQ(v.size(), 1u);
    // Movements 3 and 6 hold on to the target; the others link the user alone, even though the
    // slot is filled.
    const bool bTarget = nMove == 3 || nMove == 6;
    EXPECT_EQ(v[0]->Target(), bTarget ? pTarget : nullptr);
    EXPECT_EQ(v[0]->User(), pUser);
    EXPECT_EQ(pTarget->m_vShotReferrer.size(), bTarget ? 1u : 0u);
    // Clearing the list must also take the shots out of the referrer lists of both characters. It
    // also lets the next movement's count start from zero.
    ShotListClear(stage_.m_Shots);
    EXPECT_TRUE(pTarget->m_vShotReferrer.empty());
    EXPECT_TRUE(pUser->m_vShotReferrer.empty());
  }
  // Serial numbers run on.
  const int32_t n = stage_.m_nNextShotNo;
  Fire(*pUser, param);
  EXPECT_EQ(stage_.m_nNextShotNo, n + 1);
}

// Fills the palettes that the summon emitters choose from. The common one is a global, so it is
// saved first and put back afterwards; the stage's own belongs to the fixture. They differ in
// group, 4 against 6, and in scale, which lets a result show which palette was used.
class SummonTest : public ShotEmitTest {
 protected:
  void SetUp() override {
    ShotEmitTest::SetUp();
    saved_ = g_CommonPlt;
    g_CommonPlt.m_vChara.assign(2, FakeEntry(1, 4));
    g_CommonPlt.m_vChara[1] = FakeEntry(0, 0);  // the player's side
    g_CommonPlt.m_vItem.assign(1, cEdItem());
    g_CommonPlt.m_vBlock.assign(2, cEdBlock());
    stagePlt_.m_vChara.assign(1, FakeEntry(1, 6));
    stagePlt_.m_vChara[0].m_byGiant = 2;
    stage_.m_pStagePlt = &stagePlt_;
  }
  void TearDown() override {
    g_CommonPlt = saved_;
    ShotEmitTest::TearDown();
  }
  // Runs the emitter that fits the kind; for any other kind nothing is called.
  void Summon(cCharaBase& user, const cEdShot& param, int nKind) {
    cCmdRun run;
    run.m_cKind = static_cast<int8_t>(nKind);
    if (nKind == kEmitSummonChara) EmitSummonChara(user, run, param);
    if (nKind == kEmitSummonItem) EmitSummonItem(user, run, param);
    if (nKind == kEmitSummonBlock) EmitSummonBlock(user, run, param);
  }

  cEdPalette saved_;
  cPltArrays stagePlt_;
};

TEST_F(SummonTest, PaletteChoiceEntriesSidesAndGroups) {
  cTestChara* pUser = User(1, 5, 5, 1);
  // Groups 3, 4, 6 and 7 come from the user, the common entry, the stage entry and the record, so
  // the number in the call tells which source won.
  pUser->m_nForce = 3;
  cEdShot param = ShotParam(0);
  struct Case {
    const char* pWhat;
    uint8_t byPalette;
    uint16_t wEntry;
    uint8_t byForceMode;
    uint8_t bReverse;
    const char* pCall;  // null: nothing
  } cases[] = {
      // One object of 32 x 32 beside the user's right edge, centred.
      {"common palette, the entry's group", 0, 0, 0, 0, "SummonChara 512 480 1 4 0"},
      {"the user's group, reversed", 0, 0, 1, 1, "SummonChara 512 480 0 3 0"},
      {"the record's group", 0, 0, 2, 0, "SummonChara 512 480 1 7 0"},
      {"stage palette, scale 2", 1, 0, 0, 0, "SummonChara 512 464 1 6 0"},
      {"index past the end", 1, 1, 0, 0, nullptr},
      {"an entry of the player's side", 0, 1, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    // The stage adds to its notes, so the last case's call has to go first.
    stage_.m_vCall.clear();
    param.m_byPalette = c.byPalette;
    param.m_wEntry = c.wEntry;
    param.m_byForceMode = c.byForceMode;
    param.m_byForce = 7;
    param.m_bReverse = c.bReverse;
    Summon(*pUser, param, kEmitSummonChara);
    if (c.pCall) {
      EXPECT_EQ(stage_.m_vCall, std::vector<std::string>{c.pCall});
    } else {
      EXPECT_TRUE(stage_.m_vCall.empty());
    }
  }
  EXPECT_TRUE(stage_.m_Shots.empty());
}

TEST_F(SummonTest, ItemsAndBlocksAndTheToggledCells) {
  cTestChara* pUser = User(0, 5, 5, 0);
  cEdShot param = ShotParam(0);
  param.m_byNum = 2;
  Summon(*pUser, param, kEmitSummonItem);
  // On the left side x is 320 + 160 - 32 + 1 = 449. Two items are centred as a pair on 480 and
  // stand one height apart, at 464 and 496.
  EXPECT_EQ(stage_.m_vCall, (std::vector<std::string>{"SummonItem 449 464 0", "SummonItem 449 496 0"}));

  stage_.m_vCall.clear();
  param.m_byNum = 1;
  stage_.m_ToggledCells = {5, 6};
  param.m_bySummonType = 1;
  Summon(*pUser, param, kEmitSummonBlock);
  // Summon type 1 leaves the toggled cells alone; type 2, below, empties the list.
  EXPECT_EQ(stage_.m_ToggledCells.size(), 2u);
  param.m_bySummonType = 2;
  Summon(*pUser, param, kEmitSummonBlock);
  EXPECT_TRUE(stage_.m_ToggledCells.empty());
  EXPECT_EQ(stage_.m_vCall, (std::vector<std::string>{"SummonBlock 449 480 0", "SummonBlock 449 480 0"}));

  stage_.m_vCall.clear();
  stage_.m_ToggledCells = {5};
  param.m_wEntry = 2;  // past the end
  Summon(*pUser, param, kEmitSummonBlock);
  EXPECT_TRUE(stage_.m_vCall.empty());
  // The type is still 2, but a summon that fails on its entry must not clear the cells.
  EXPECT_EQ(stage_.m_ToggledCells.size(), 1u);
}

TEST_F(SummonTest, RandomParametersStayInsideTheirCounts) {
  // A fixed seed makes a failing round repeatable.
  std::mt19937 rng(47);
  cTestChara* pUser = User(1, 5, 5, 1);
  cTestChara* pTarget = User(0, 9, 3);
  SetTarget(*pUser, 0, pTarget, 1);
  stage_.m_pHero = pTarget;
  const auto any = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  for (int i = 0; i < 120; ++i) {
    cEdShot param;
    // Now and then one count beyond the data model's limits.
    param.m_byNum = static_cast<uint8_t>(i % 10 == 1 ? any(0, 255) : any(0, 8));
    param.m_byClone = static_cast<uint8_t>(i % 10 == 2 ? any(0, 255) : any(0, 3));
    param.m_byForm = static_cast<uint8_t>(any(0, 7));
    for (uint16_t& w : param.m_wFormParam) w = static_cast<uint16_t>(i % 10 == 3 ? any(0, 65535) : any(0, 8));
    param.m_byDir = static_cast<uint8_t>(any(0, 14));
    param.m_byOrigin = static_cast<uint8_t>(any(0, 3));
    param.m_bAimTarget = static_cast<uint8_t>(any(0, 1));
    param.m_byAimTargetNo = static_cast<uint8_t>(any(0, 5));
    param.m_bPosByAngle = static_cast<uint8_t>(any(0, 1));
    param.m_sAngle = static_cast<int16_t>(any(-32768, 32767));
    param.m_sAngleClone = static_cast<int16_t>(any(-32768, 32767));
    param.m_sSpread = static_cast<int16_t>(any(-400, 400));
    param.m_sPosX = static_cast<int16_t>(any(-32768, 32767));
    param.m_sPosXClone = static_cast<int16_t>(any(-32768, 32767));
    param.m_sSpeed = static_cast<int16_t>(any(-32768, 32767));
    param.m_cGiant = static_cast<int8_t>(any(-128, 127));
    param.m_byMove = static_cast<uint8_t>(any(0, 12));
    param.m_bRange = static_cast<uint8_t>(any(0, 1));
    param.m_sRange = static_cast<int16_t>(any(-32768, 32767));
    param.m_bAccel = static_cast<uint8_t>(any(0, 1));
    param.m_sAccel = static_cast<int16_t>(any(-32768, 32767));
    param.m_byPalette = static_cast<uint8_t>(any(0, 2));
    param.m_wEntry = static_cast<uint16_t>(any(0, 3));
    param.m_byForceMode = static_cast<uint8_t>(any(0, 3));
    // The counts are held to these ranges: 0 objects count as one and 255 as 127, while clones
    // stop at 20 and columns at 50. Columns multiply the count in the thunder formation alone.
    const int nNum = std::clamp<int>(param.m_byNum, 1, 127);
    const int nClones = std::clamp<int>(param.m_byClone, 0, 20);
    const int nCols = param.m_byForm == 3 ? std::clamp<int>(param.m_wFormParam[1], 1, 50) : 1;
    const std::vector<cShot*> v = Fire(*pUser, param);
    EXPECT_LE(static_cast<int>(v.size()), nNum * (nClones + 1) * nCols);
    for (const cShot* p : v) {
      ASSERT_TRUE(std::isfinite(p->m_dX) && std::isfinite(p->m_dY));
      ASSERT_TRUE(std::isfinite(p->m_dShotVX) && std::isfinite(p->m_dShotVY));
    }
    // Moves the shots a few steps with extreme speeds, ranges and accelerations before they are
    // removed.
    for (int k = 0; k < 3; ++k) StepShots(stage_.m_Shots, 1);
    ShotListClear(stage_.m_Shots);
    stage_.m_vCall.clear();
    // Goes in turn through kEmitSummonChara and the values on either side of it.
    Summon(*pUser, param, kEmitSummonChara + i % 3 - 1);
    // Clones are left out of this bound: a summon makes a single group.
    EXPECT_LE(static_cast<int>(stage_.m_vCall.size()), nNum * nCols);
  }
  // With the shots gone, no link may be left on the user or the target after the 120 rounds.
  EXPECT_TRUE(stage_.LinkFaults().empty());
}

}  // namespace
}  // namespace qvtest
