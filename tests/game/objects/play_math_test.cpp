// The play math gives the same bits in every build: one golden table, checked
// natively and under Wine (and so for the shipped build, which computes with
// SSE2 doubles as well).
#include "game/objects/play_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "game/objects/play_digest.h"

namespace {

// Pins the play's Sin, Cos and Atan2 to exact bit patterns, so that a build which rounds
// differently is noticed. Tables name the angle that went wrong, and one digest over a wide sweep
// covers far more values without storing them. A separate comparison with the standard library
// shows that the pinned results are also accurate. The remaining tests fix the edges: angles that
// give NaN, positions beyond the limit and steps that would pass zero.
const double kDeg = kPlayPi / 180.0;

// Comparing the copied bits as integers tells -0.0 from 0.0, which compare equal as doubles.
// Copying with memcpy reads the representation without breaking the aliasing rules.
uint64_t Bits(double d) {
  uint64_t q;
  std::memcpy(&q, &d, sizeof q);
  return q;
}

// The hexadecimal literals give the inputs exactly. The degree rows go through kDeg and carry its
// rounding: the cosine of 90 degrees is about 6.1e-17 and not 0, because the double nearest to a
// quarter turn is not a quarter turn.
TEST(PlayMath, SinAndCosGiveTheGoldenBits) {
  struct Case {
    double dAngle;
    uint64_t qwSin, qwCos;
  } cases[] = {
      {0x0p+0, 0x0000000000000000ull, 0x3ff0000000000000ull},
      {-0x0p+0, 0x8000000000000000ull, 0x3ff0000000000000ull},
      {0x1.b7cdfd9d7bdbbp-34, 0x3ddb7cdfd9d7bdbbull, 0x3ff0000000000000ull},
      {-0x1.b7cdfd9d7bdbbp-34, 0xbddb7cdfd9d7bdbbull, 0x3ff0000000000000ull},
      {0x1p-1, 0x3fdeaee8744b05f0ull, 0x3fec1528065b7d50ull},
      {-0x1p-1, 0xbfdeaee8744b05f0ull, 0x3fec1528065b7d50ull},
      {0x1p+0, 0x3feaed548f090ceeull, 0x3fe14a280fb5068cull},
      {0x1p+1, 0x3fed18f6ead1b446ull, 0xbfdaa22657537205ull},
      {0x1.8p+1, 0x3fc210386db6d55bull, 0xbfefae04be85e5d2ull},
      {0x1.f44p+9, 0x3fefd948c50a7a0dull, 0x3fb8dbff75eb6650ull},
      {-0x1.f44p+9, 0xbfefd948c50a7a0dull, 0x3fb8dbff75eb6650ull},
      {0x1.e240c9fbe76c9p+16, 0xbfeff50e60ab53f9ull, 0x3faa74d27c41b229ull},
      {-405 * kDeg, 0xbfe6a09e667f3bcaull, 0x3fe6a09e667f3bceull},
      {-270 * kDeg, 0x3ff0000000000000ull, 0xbcaa79394c9e8a0aull},
      {-135 * kDeg, 0xbfe6a09e667f3bcdull, 0xbfe6a09e667f3bccull},
      {-30 * kDeg, 0xbfdfffffffffffffull, 0x3febb67ae8584cabull},
      {15 * kDeg, 0x3fd0907dc1930690ull, 0x3feee8dd4748bf15ull},
      {60 * kDeg, 0x3febb67ae8584caaull, 0x3fe0000000000001ull},
      {90 * kDeg, 0x3ff0000000000000ull, 0x3c91a62633145c07ull},
      {135 * kDeg, 0x3fe6a09e667f3bcdull, 0xbfe6a09e667f3bccull},
      {180 * kDeg, 0x3ca1a62633145c07ull, 0xbff0000000000000ull},
      {225 * kDeg, 0xbfe6a09e667f3bccull, 0xbfe6a09e667f3bceull},
      {300 * kDeg, 0xbfebb67ae8584caaull, 0x3fe0000000000000ull},
      {359 * kDeg, 0xbf91df0b2b89dd2cull, 0x3feffec097f5af8aull},
      {450 * kDeg, 0x3ff0000000000000ull, 0x3cb60fafbfd97309ull},
      {720 * kDeg, 0xbcc1a62633145c07ull, 0x3ff0000000000000ull},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bits(Sin(c.dAngle)), c.qwSin) << c.dAngle;
    EXPECT_EQ(Bits(Cos(c.dAngle)), c.qwCos) << c.dAngle;
  }
}

// The sign of a zero y picks the side of the cut: with x = -1, y = +0 gives pi and y = -0 gives
// -pi. Two infinities give pi/4, and a tiny y over 1 comes back unchanged.
TEST(PlayMath, Atan2GivesTheGoldenBits) {
  const double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double y, x;
    uint64_t qwAngle;
  } cases[] = {
      {0x0p+0, 0x1p+0, 0x0000000000000000ull},     {0x1p+0, 0x0p+0, 0x3ff921fb54442d18ull},
      {0x1p+0, 0x1p+0, 0x3fe921fb54442d18ull},     {-0x1p+0, 0x1p+0, 0xbfe921fb54442d18ull},
      {0x1p+0, -0x1p+0, 0x4002d97c7f3321d2ull},    {-0x1p+0, -0x1p+0, 0xc002d97c7f3321d2ull},
      {0x1p-1, 0x1.8p+1, 0x3fc52397843c9addull},   {0x1.8p+1, 0x1p-1, 0x3ff67d8863bc99bcull},
      {-0x1p+1, -0x1.cp+2, 0xc006e8062854db5eull}, {0x1.56e1fc2f8f359p-997, 0x1p+0, 0x01a56e1fc2f8f359ull},
      {0x0p+0, -0x1p+0, 0x400921fb54442d18ull},    {-0x0p+0, -0x1p+0, 0xc00921fb54442d18ull},
      {-0x0p+0, 0x1p+0, 0x8000000000000000ull},    {0x0p+0, 0x0p+0, 0x0000000000000000ull},
      {-0x0p+0, -0x0p+0, 0xc00921fb54442d18ull},   {kInf, kInf, 0x3fe921fb54442d18ull},
      {-0x1.8p+1, kInf, 0x8000000000000000ull},    {0x1.8p+1, -kInf, 0x400921fb54442d18ull},
  };
  for (const Case& c : cases) EXPECT_EQ(Bits(Atan2(c.y, c.x)), c.qwAngle) << c.y << ", " << c.x;
}

// A hundred thousand angles and ninety thousand points in one digest.
TEST(PlayMath, ASweepGivesTheGoldenDigest) {
  // Two values for each of 100,001 angles and one for each of 301 x 301 points make 290,603
  // doubles behind one number. A mismatch does not tell which of them changed; the tables above
  // do.
  cPlayDigest d;
  for (int i = -50000; i <= 50000; ++i) {
    const double a = i * 0.001237;
    d.AddF64(Sin(a));
    d.AddF64(Cos(a));
  }
  for (int i = -150; i <= 150; ++i) {
    for (int j = -150; j <= 150; ++j) d.AddF64(Atan2(i * 0.37, j * 0.53));
  }
  EXPECT_EQ(d.Value(), 0xb6013348cd6f0644ull);
}

TEST(PlayMath, StaysWithinTwoUnitsOfTheLibrary) {
  for (int i = -20000; i <= 20000; ++i) {
    const double a = i * 0.0173;
    // The bound is absolute: 4.5e-16 lies just above two steps of 2.22e-16, the spacing of doubles
    // from 1 to 2.
    EXPECT_NEAR(Sin(a), std::sin(a), 4.5e-16) << a;
    EXPECT_NEAR(Cos(a), std::cos(a), 4.5e-16) << a;
    const double y = i * 0.011 - 3.0;
    // The remainder takes the sign of i, so x runs from -41.84 to 13.84. Together with y from -223
    // to 217 this reaches all four quadrants.
    const double x = (i % 97) * 0.29 - 14.0;
    // Angles go up to pi, where doubles lie 4.44e-16 apart, so two units need twice the room that
    // sine and cosine have.
    EXPECT_NEAR(Atan2(y, x), std::atan2(y, x), 9e-16) << y << ", " << x;
  }
}

TEST(PlayMath, NoAngleLeftGivesNaN) {
  const double kInf = std::numeric_limits<double>::infinity();
  // 1e13 is finite but must give NaN as well; neighbouring doubles there are already about 0.002
  // apart.
  for (double a : {kInf, -kInf, std::numeric_limits<double>::quiet_NaN(), 1e13}) {
    EXPECT_TRUE(std::isnan(Sin(a))) << a;
    EXPECT_TRUE(std::isnan(Cos(a))) << a;
  }
  EXPECT_TRUE(std::isnan(Atan2(std::numeric_limits<double>::quiet_NaN(), 1.0)));
}

// Fractions are cut towards zero, so -3.7 gives -3 and not -4. Values out of range stop at plus or
// minus 2^30, and NaN lands on the lower limit; a plain cast to int would be undefined for these.
TEST(PlayMath, TruncPosLimitsRunawayValues) {
  EXPECT_EQ(TruncPos(351.9), 351);
  EXPECT_EQ(TruncPos(-3.7), -3);
  EXPECT_EQ(TruncPos(1e300), 1 << 30);
  EXPECT_EQ(TruncPos(-1e300), -(1 << 30));
  EXPECT_EQ(TruncPos(std::numeric_limits<double>::infinity()), 1 << 30);
  EXPECT_EQ(TruncPos(std::numeric_limits<double>::quiet_NaN()), -(1 << 30));
}

TEST(PlayMath, MoveToZeroStopsAtZero) {
  struct Case {
    double dFrom, dStep, dTo;
  } cases[] = {{0.5, 0.2, 0.3}, {0.1, 0.2, 0.0}, {-0.5, 0.2, -0.3}, {-0.1, 0.2, 0.0}, {0.0, 0.2, 0.0}};
  for (const Case& c : cases) {
    // MoveToZero changes its argument in place, so it gets a copy and the case stays as written. A
    // step of 0.2 from 0.1 must end at 0.0 and not at -0.1.
    double d = c.dFrom;
    MoveToZero(d, c.dStep);
    EXPECT_DOUBLE_EQ(d, c.dTo) << c.dFrom;
  }
}

}  // namespace
