// The movement part: its layout at the version gates, the upgrade steps and
// the time, speed and distance it gives.
#include "data_model/ed_move.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "tests/data_model/record_bytes.h"

namespace qvtest {
// Its samples are the file's own; the other record tests have theirs.
namespace ed_move {
namespace {

using namespace qvtest;

class EdMoveTest : public ::testing::Test {
 protected:
  void SetUp() override { cSerial::SetSerialVersion(896, 0); }
};

// Every member a distinct value, in registration order.
cEdMove Sample() {
  cEdMove m;
  m.m_bySetType = 5;
  m.m_byDir = 12;
  m.m_sAngle = -7200;
  m.m_sAngleClone = 3;
  m.m_bMirrorRotate = 0;
  m.m_bTargetX = 0;
  m.m_bTargetY = 1;
  m.m_sTargetX = -16383;
  m.m_sTargetY = 16383;
  m.m_sTargetDotX = -640;
  m.m_sTargetDotY = 640;
  m.m_byTargetType = 3;
  m.m_byTargetUnit = 1;
  m.m_byGiantAnchor = 2;
  m.m_bUntilTarget = 0;
  m.m_bNoMoveX = 1;
  m.m_bNoMoveY = 1;
  m.m_bMirrorX = 0;
  m.m_bMirrorY = 1;
  m.m_bTurnReverse = 0;
  m.m_bNoShake = 1;
  m.m_bKeepFacing = 1;
  m.m_bySpeedMode = 2;
  m.m_sSpeed = -200;
  m.m_sSpeedClone = 7;
  m.m_sDist = 64;
  m.m_sDistClone = -40;
  m.m_byDistUnit = 1;
  m.m_sHoming = 10;
  m.m_sHomingClone = 2;
  m.m_bInertia = 1;
  m.m_sMaxSpeed = 200;
  m.m_dTurnRate = 0.5;
  m.m_byAnimeType = 2;
  m.m_byTarget = 3;
  return m;
}

// The sample's fields in file order, each only from its gate version on.
std::string SampleFields(uint32_t v) {
  std::string s = B(5) + B(12) + W(-7200) + W(3);
  if (v >= 158) s += B(0);
  s += B(0) + B(1) + W(-16383) + W(16383) + W(-640) + W(640) + B(3);
  if (v >= 891) s += B(1);
  if (v >= 892) s += B(2);
  s += B(0) + B(1) + B(1) + B(0) + B(1) + B(0) + B(1);
  if (v >= 162) s += B(1);
  s += B(2) + W(-200) + W(7) + W(64) + W(-40);
  if (v >= 159) s += B(1);
  s += W(10) + W(2) + B(1) + W(200) + F64(0.5);
  if (v >= 162) s += B(2);
  if (v >= 767) s += B(3);
  return s;
}

TEST_F(EdMoveTest, DefaultsOfANewPart) {
  cEdMove m;
  EXPECT_EQ(m.m_sSpeed, 10);
  EXPECT_EQ(m.m_bTargetX, 1);
  EXPECT_EQ(m.m_bTargetY, 1);
  EXPECT_EQ(m.m_bUntilTarget, 1);
  EXPECT_EQ(m.m_bMirrorRotate, 1);
  EXPECT_EQ(m.m_bMirrorX, 1);
  EXPECT_EQ(m.m_bMirrorY, 0);
  EXPECT_EQ(m.m_dTurnRate, 1.0);
  EXPECT_EQ(m.m_bTurnReverse, 1);
  EXPECT_EQ(m.m_sDist, 0);
}

TEST_F(EdMoveTest, CurrentLayout) {
  cEdMove m = Sample();
  const std::string bytes = D(35) + SampleFields(896) + D(0);
  EXPECT_EQ(WriteBytes(m), bytes);
  cEdMove r;
  ASSERT_TRUE(ReadBytesAs(r, bytes, 896));
  EXPECT_EQ(r, m);
  r.m_dTurnRate = 0.6;
  EXPECT_NE(r, m);
}

TEST_F(EdMoveTest, LayoutAtEachGate) {
  struct Gate {
    uint32_t v;
    int nFields;
  };
  // Each gate version and the one before it.
  const Gate gates[] = {{157, 28}, {158, 29}, {159, 30}, {161, 30}, {162, 32},
                        {766, 32}, {767, 33}, {890, 33}, {891, 34}, {892, 35}};
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.v);
    cEdMove m;
    ASSERT_TRUE(ReadBytesAs(m, D(g.nFields) + SampleFields(g.v) + D(0), g.v));
    cEdMove expected = Sample();
    cEdMove fresh;
    // What the file lacks keeps the defaults, then the upgrade steps run.
    if (g.v < 158) expected.m_bMirrorRotate = 0;
    if (g.v < 159) expected.m_byDistUnit = 0;
    if (g.v < 162) expected.m_bKeepFacing = expected.m_byAnimeType = 0;
    if (g.v < 767) expected.m_byTarget = fresh.m_byTarget;
    if (g.v < 891) expected.m_byTargetUnit = fresh.m_byTargetUnit;
    if (g.v < 892) expected.m_byGiantAnchor = fresh.m_byGiantAnchor;
    EXPECT_EQ(m, expected);
  }
}

TEST_F(EdMoveTest, UpgradeStepsOneVersionBeforeAndAt) {
  cEdMove m;
  m.m_bMirrorRotate = 1;
  m.m_byDistUnit = 1;
  m.m_bKeepFacing = 1;
  m.m_byAnimeType = 1;
  // Read into parts that already hold these values, so that a member the
  // old file lacks shows what the step did to it.
  EXPECT_EQ(ThroughVersion(m, 157).m_bMirrorRotate, 0);
  EXPECT_EQ(ThroughVersion(m, 158).m_bMirrorRotate, 1);
  EXPECT_EQ(ThroughVersion(m, 158).m_byDistUnit, 0);
  EXPECT_EQ(ThroughVersion(m, 159).m_byDistUnit, 1);
  EXPECT_EQ(ThroughVersion(m, 161).m_bKeepFacing, 0);
  EXPECT_EQ(ThroughVersion(m, 161).m_byAnimeType, 0);
  EXPECT_EQ(ThroughVersion(m, 162).m_bKeepFacing, 1);
  // The old two-entry animation list: its second entry was "その他".
  EXPECT_EQ(ThroughVersion(m, 162).m_byAnimeType, 2);
  EXPECT_EQ(ThroughVersion(m, 829).m_byAnimeType, 2);
  EXPECT_EQ(ThroughVersion(m, 830).m_byAnimeType, 1);
  m.m_byAnimeType = 0;
  EXPECT_EQ(ThroughVersion(m, 829).m_byAnimeType, 0);
}

TEST_F(EdMoveTest, DamagedTurnRateBecomesTheDefault) {
  for (double d : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    cEdMove m;
    m.m_dTurnRate = d;
    std::string bytes = WriteBytes(m);
    cEdMove r;
    ASSERT_TRUE(ReadBytesAs(r, bytes, 896));
    EXPECT_EQ(r.m_dTurnRate, 1.0);
  }
}

TEST(EdMoveCalc, DistanceTimeAndSpeed) {
  cEdMove m;
  m.m_sDist = 4;
  m.m_sDistClone = 2;
  EXPECT_EQ(m.DistanceDots(3), 160);
  m.m_byDistUnit = 1;
  EXPECT_EQ(m.DistanceDots(3), 10);
  // Extreme clone values do not overflow.
  m.m_sDistClone = -32768;
  EXPECT_EQ(m.DistanceDots(INT32_MIN), 4 + static_cast<int64_t>(INT32_MIN) * -32768);
  m.m_byDistUnit = 0;
  EXPECT_EQ(m.DistanceDots(INT32_MAX), (4 + static_cast<int64_t>(INT32_MAX) * -32768) * 16);

  m.m_sDist = 10;
  m.m_sDistClone = 0;
  m.m_sSpeed = 4;
  m.m_sSpeedClone = 1;
  m.m_bySpeedMode = kSpeedGiven;
  cMoveTimeSpeed r = CalcMoveTimeSpeed(m, 30, 2);
  EXPECT_EQ(r.dTime, 30.0);
  EXPECT_EQ(r.dSpeed, 6.0);
  m.m_bySpeedMode = kSpeedFromTime;
  EXPECT_EQ(CalcMoveTimeSpeed(m, 40, 0).dSpeed, 4.0);  // 160 dots in 40
  EXPECT_EQ(CalcMoveTimeSpeed(m, 0, 0).dSpeed, 0.0);   // no time: no speed
  EXPECT_EQ(CalcMoveTimeSpeed(m, -40, 0).dSpeed, -4.0);
  m.m_bySpeedMode = kTimeFromSpeed;
  EXPECT_EQ(CalcMoveTimeSpeed(m, 99, 0).dTime, 40.0);  // 160 dots at 4
  EXPECT_EQ(CalcMoveTimeSpeed(m, 99, -4).dTime, 0.0);  // speed 0: no time
  m.m_sSpeedClone = 32767;
  EXPECT_EQ(CalcMoveTimeSpeed(m, 99, INT32_MAX).dSpeed, 4.0 + 32767.0 * INT32_MAX);
}

TEST(EdMoveLabels, TablesEndInTheirEmptyLabel) {
  const cLabelTable* tables[] = {&g_strMoveSet,    &g_strWarpSet, &g_strMoveDir,   &g_strMoveCoord,
                                 &g_strWarpCoord,  &g_strRotate,  &g_strMoveAnime, &g_strTimeSpeed,
                                 &g_strTimeSpeed2, &g_strDistUnit};
  const int sizes[] = {2, 6, 13, 4, 3, 4, 3, 3, 2, 2};
  for (size_t i = 0; i < sizeof(sizes) / sizeof(sizes[0]); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tables[i]->Count(), sizes[i]);
    EXPECT_EQ(tables[i]->Size(), sizes[i] + 1);
  }
  EXPECT_STREQ(g_strMoveDir.At(12), "入力方向");
}

}  // namespace
}  // namespace ed_move
}  // namespace qvtest
