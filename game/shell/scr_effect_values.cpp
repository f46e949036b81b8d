/*
 * Turns the stored state of a screen effect into the numbers one frame is drawn with, and moves
 * its per-frame counters. Parameters and the current value are read through ScrParam and ScrValue,
 * which apply the kind's table, and doubles become ints through SatInt, so a huge or NaN result
 * still gives a defined int. The step functions change the state; the others only read it.
 */
#include "game/shell/scr_effect_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data_model/effect_kind.h"

namespace {

const uint32_t kKindMove = 1;

int64_t Ceil(int64_t a, int64_t b) {
  return (a + b - 1) / b;
}

}  // namespace

int32_t SatInt(double d) {
  if (std::isnan(d)) return 0;
  // The bounds are tested before the cast, since converting an out-of-range double to int is
  // undefined in C++.
  if (d >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (d <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(d);
}

int32_t ScrParam(const cScrEffectState& s, int i) {
  if (i < 0 || i >= kEffectParamCount) return 0;
  const cEffectParam& p = ScrEffectParam(s.m_nKind, i);
  const int32_t n = s.m_nParam[i];
  // The time is a divisor in MoveOffset and ShakeStep, so it is held at 1 or more before the label
  // is looked at.
  if (i == 0) return std::max(n, 1);
  if (p.m_strLabel[0] == '\0') return n;
  return std::clamp<int32_t>(n, p.m_sMin, p.m_sMax);
}

double ScrValue(const cScrEffectState& s) {
  const cEffectParam& p = ScrEffectParam(s.m_nKind, 1);
  // NaN is caught here because std::clamp would hand it back unchanged.
  if (p.m_strLabel[0] == '\0' || std::isnan(s.m_dValue)) return p.m_sMin;
  return std::clamp<double>(s.m_dValue, p.m_sMin, p.m_sMax);
}

void MoveOffset(const cScrEffectState& s, int32_t& x, int32_t& y) {
  const double dTime = ScrParam(s, 0);
  const double dAt = s.m_nKind == static_cast<int32_t>(kKindMove) ? s.m_dElapsed : 0.0;
  const double x0 = ScrParam(s, 1);
  const double y0 = ScrParam(s, 2);
  x = SatInt((ScrParam(s, 3) - x0) / dTime * dAt + x0);
  y = SatInt((ScrParam(s, 4) - y0) / dTime * dAt + y0);
}

void ShakeStep(cScrEffectState& s) {
  const double dAmp = ScrParam(s, 1);
  // Whole swings of a step longer than one are left out; what remains
  // turns back at most twice.
  const double dStep = std::fmod(4.0 * dAmp * ScrParam(s, 2) / (ScrParam(s, 0) * 6.0), 4.0 * dAmp);
  double d = std::clamp(s.m_dValue2, -dAmp, dAmp) + (s.m_nCount == 0 ? dStep : -dStep);
  // With amplitude 10, an offset of 10 and a step of 35 reach 45, which folds to -25 and then to
  // 5, leaving direction 0.
  for (int i = 0; i < 3; ++i) {
    if (d > dAmp) {
      d = 2 * dAmp - d;
      s.m_nCount = 1;
    } else if (d < -dAmp) {
      d = -2 * dAmp - d;
      s.m_nCount = 0;
    }
  }
  s.m_dValue2 = std::clamp(d, -dAmp, dAmp);
}

int32_t ShakeOffset(const cScrEffectState& s) {
  return SatInt(std::round(s.m_dValue2));
}

cScrRect ShakeUncovered(int32_t nOffset) {
  const int32_t n = std::clamp(nOffset, -kScrW, kScrW);
  // The strip is one column wider than the offset: 5 gives columns 0 to 5, and -5 gives 634 to
  // 639.
  if (n > 0) return {0, 0, n + 1, kScrH};
  if (n < 0) return {kScrW + n - 1, 0, 1 - n, kScrH};
  return {};
}

int32_t SplitStripe(const cScrEffectState& s) {
  const int64_t nSide = s.m_nKind == 5 ? kScrW : kScrH;
  return static_cast<int32_t>(Ceil(nSide, ScrParam(s, 3)));
}

void WaveStep(cScrEffectState& s) {
  s.m_nCount = s.m_nCount >= 359 || s.m_nCount < 0 ? 0 : s.m_nCount + 1;
}

void BlinkStep(cScrEffectState& s) {
  // With an interval of 3, two calls only count and the third flips the toggle.
  if (++s.m_nCount < ScrParam(s, 1)) return;
  s.m_nCount = 0;
  s.m_bToggle = !s.m_bToggle;
}

void CircleHalfSizes(int32_t cx, int32_t cy, int32_t& nHalfW, int32_t& nHalfH) {
  nHalfW = SatInt(std::max(static_cast<double>(cx), static_cast<double>(kScrW) - cx));
  nHalfH = SatInt(std::max(static_cast<double>(cy), static_cast<double>(kScrH) - cy));
}

void ZoomRects(double dValue, double cx, double cy, cScrRect& src, cScrRect& dst) {
  const double f = dValue / kScrW;
  if (!(f > 0.0)) {
    src = {0, 0, kScrW, kScrH};
    dst = {};
    return;
  }
  if (f >= 1.0) {
    const double w = kScrW / f;
    const double h = kScrH / f;
    src.w = std::max(SatInt(w), 1);
    src.h = std::max(SatInt(h), 1);
    // Value 1280 gives factor 2 and a 320 x 240 source; a centre at x 100 asks for -60, which is
    // held at 0.
    src.x = std::clamp(SatInt(cx - w / 2), 0, kScrW - src.w);
    src.y = std::clamp(SatInt(cy - h / 2), 0, kScrH - src.h);
    dst = {0, 0, kScrW, kScrH};
    return;
  }
  src = {0, 0, kScrW, kScrH};
  dst.w = SatInt(kScrW * f);
  dst.h = SatInt(kScrH * f);
  dst.x = (kScrW - dst.w) / 2;
  dst.y = (kScrH - dst.h) / 2;
}

int32_t LensRadius(double cx, double cy) {
  // No screen corner is farther away than sqrt 2 times this largest edge distance.
  const double d = std::max({std::fabs(cx), std::fabs(kScrW - cx), std::fabs(cy), std::fabs(kScrH - cy)});
  return SatInt(std::sqrt(2.0) * d);
}

int32_t LensClearSide(int32_t nRadius, int nBpp) {
  return SatInt(static_cast<double>(nRadius) * (nBpp == 16 ? 4 : 2));
}
