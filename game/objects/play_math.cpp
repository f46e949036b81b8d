#include "game/objects/play_math.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kHalfPi = 1.5707963267948966;
const double kQuarterPi = 0.7853981633974483;
const double kTwoOverPi = 0.6366197723675814;
// pi/2 in three parts; the first two have 30 significant bits, so that their
// products with a quadrant number below 2^23 are exact.
const double kHalfPi1 = 1.5707963276654482;
const double kHalfPi2 = -8.705515692000731e-10;
const double kHalfPi3 = -3.50343439808993e-19;
const double kMaxAngle = 1099511627776.0;  // 2^40
const double kTanEighthPi = 0.41421356237309503;

// The polynomial with coefficients c (highest power first) at x, by
// Horner's rule.
template <size_t N>
double Poly(const double (&c)[N], double x) {
  double p = c[0];
  for (size_t i = 1; i < N; ++i) p = c[i] + x * p;
  return p;
}

// Taylor series of sin and cos on -pi/4 .. pi/4; the first term left out is
// far below the last place there.
const double kSinTerms[] = {-8.22063524662433e-18,  2.8114572543455206e-15, -7.647163731819816e-13,
                            1.6059043836821613e-10, -2.505210838544172e-08, 2.7557319223985893e-06,
                            -0.0001984126984126984, 0.008333333333333333,   -0.16666666666666666};
const double kCosTerms[] = {-1.5619206968586225e-16, 4.779477332387385e-14,  -1.1470745597729725e-11,
                            2.08767569878681e-09,    -2.755731922398589e-07, 2.48015873015873e-05,
                            -0.001388888888888889,   0.041666666666666664,   -0.5};

double SinKernel(double r) {
  const double r2 = r * r;
  return r + r * (r2 * Poly(kSinTerms, r2));
}

double CosKernel(double r) {
  const double r2 = r * r;
  return 1.0 + r2 * Poly(kCosTerms, r2);
}

// The angle less the nearest multiple of pi/2, and that multiple's quadrant
// (0 to 3). False when there is no meaningful result.
bool Reduce(double dAngle, double& r, int& nQuadrant) {
  if (!(std::fabs(dAngle) <= kMaxAngle)) return false;
  const double t = dAngle * kTwoOverPi;
  const double k = static_cast<double>(static_cast<int64_t>(t + (t >= 0.0 ? 0.5 : -0.5)));
  r = ((dAngle - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
  nQuadrant = static_cast<int>(static_cast<int64_t>(k) & 3);
  return true;
}

// atan on -tan(pi/8) .. tan(pi/8) by its series, summed from the smallest
// term up.
double AtanKernel(double u) {
  const double u2 = u * u;
  double p = 0.0;
  for (int n = 24; n >= 1; --n) {
    const double c = (n % 2 ? -1.0 : 1.0) / (2 * n + 1);
    p = c + u2 * p;
  }
  return u + u * (u2 * p);
}

// atan on 0 .. 1.
double AtanUnit(double t) {
  if (t <= kTanEighthPi) return AtanKernel(t);
  return kQuarterPi + AtanKernel((t - 1.0) / (t + 1.0));
}

}  // namespace

double Sin(double dAngle) {
  if (dAngle == 0.0) return dAngle;  // keeps the sign of a zero
  double r;
  int nQuadrant;
  if (!Reduce(dAngle, r, nQuadrant)) return kNaN;
  switch (nQuadrant) {
    case 0:
      return SinKernel(r);
    case 1:
      return CosKernel(r);
    case 2:
      return -SinKernel(r);
    default:
      return -CosKernel(r);
  }
}

double Cos(double dAngle) {
  double r;
  int nQuadrant;
  if (!Reduce(dAngle, r, nQuadrant)) return kNaN;
  switch (nQuadrant) {
    case 0:
      return CosKernel(r);
    case 1:
      return -SinKernel(r);
    case 2:
      return -CosKernel(r);
    default:
      return SinKernel(r);
  }
}

double Atan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return kNaN;
  const bool bNegY = std::signbit(y);
  const bool bNegX = std::signbit(x);
  double a;
  if (y == 0.0) {
    a = bNegX ? kPlayPi : 0.0;
  } else if (std::isinf(x) && std::isinf(y)) {
    a = bNegX ? 3.0 * kQuarterPi : kQuarterPi;
  } else if (x == 0.0 || std::isinf(y)) {
    a = kHalfPi;
  } else if (std::isinf(x)) {
    a = bNegX ? kPlayPi : 0.0;
  } else {
    const double ay = std::fabs(y);
    const double ax = std::fabs(x);
    a = ay <= ax ? AtanUnit(ay / ax) : kHalfPi - AtanUnit(ax / ay);
    if (bNegX) a = kPlayPi - a;
  }
  return bNegY ? -a : a;
}

int32_t TruncPos(double d) {
  const double kLimit = 1073741824.0;  // 2^30
  if (!(d > -kLimit)) return -1073741824;
  if (!(d < kLimit)) return 1073741824;
  return static_cast<int32_t>(d);
}

int32_t TruncChecked(double d) {
  if (std::isnan(d) || std::isinf(d)) return 0;
  if (d <= -2147483648.0) return INT32_MIN;
  if (d >= 2147483647.0) return INT32_MAX;
  return static_cast<int32_t>(d);
}
