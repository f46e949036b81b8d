/*
 * Cuts a picture into pieces and sends each to a cEffectBlitSink with its own displacement or
 * size. The wave, the stripes and the split enclose their pieces in BatchBegin and BatchFlush,
 * with early returns placed before the batch opens; EffectNum, EffectFold and EffectCircle leave
 * any batch to the caller. State lives only in the sink, so the order of the calls is the drawing
 * order.
 */
#include "game/graphics/blit_effects.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

// a + b held in the int range.
int ClampInt(int64_t n) {
  return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : static_cast<int>(n);
}

int AddSat(int a, int b) {
  return ClampInt(static_cast<int64_t>(a) + b);
}

}  // namespace

void EffectNum(cEffectBlitSink& sink, int x, int y, int nDigitW, int nDigitH, int nStripX, int nStripY,
               int64_t nValue, int nColumns, int bCenter) {
  if (nValue < 0) nValue = 0;
  // The largest int64_t has 19 digits, so 20 slots are enough. Digits are stored lowest first and
  // drawn in reverse, and the loop runs at least once so that 0 shows a digit.
  int aDigit[20];
  int nDigits = 0;
  do {
    aDigit[nDigits++] = static_cast<int>(nValue % 10);
    nValue /= 10;
  } while (nValue > 0);
  // The number 42 in 5 columns of width 8 shifts by 24, or by 12 when centred. A number with more
  // digits than columns starts at x and runs on to the right.
  if (nDigits < nColumns) {
    const int64_t nShift = static_cast<int64_t>(nDigitW) * (nColumns - nDigits);
    x += static_cast<int>(bCenter ? nShift / 2 : nShift);
  }
  for (int i = nDigits - 1; i >= 0; --i) {
    sink.Blt(x, y, nDigitW, nDigitH, 0, nStripX + aDigit[i] * nDigitW, nStripY);
    x += nDigitW;
  }
}

int WaveOffset(double dAmplitude, int nWaves, int nPhase, double dAngle) {
  const double d = dAmplitude * std::sin(nWaves * (nPhase + dAngle) * kPi / 180.0);
  if (!(d == d)) return 0;  // NaN from an infinite amplitude
  if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(d);
}

void EffectWave(cEffectBlitSink& sink, int x, int y, int w, int h, int nWaves, double dAmplitude, int nPhase,
                int nStep, int sx, int sy, int bVertical) {
  const int nLength = bVertical ? w : h;
  if (nStep <= 0 || nLength <= 0) return;
  const double dIncrement = nStep * 360.0 / nLength;
  double dAngle = 0.0;
  sink.BatchBegin();
  for (int i = 0; i < nLength; i += nStep) {
    // The angle grows before its first use: a length of 100 with a step of 2 adds 7.2 degrees per
    // strip, and the first strip already stands at 7.2.
    dAngle += dIncrement;
    const int nOffset = WaveOffset(dAmplitude, nWaves, nPhase, dAngle);
    const int nSize = nLength - i < nStep ? nLength - i : nStep;
    if (bVertical)
      sink.Blt(x + i, AddSat(y, nOffset), nSize, h, 0, sx + i, sy);
    else
      sink.Blt(AddSat(x, nOffset), y + i, w, nSize, 0, sx, sy + i);
  }
  sink.BatchFlush();
}

void EffectInterlace(cEffectBlitSink& sink, int x, int y, int w, int h, int nStripe, int nOffset, int sx,
                     int sy, int bVertical) {
  if (nStripe <= 0) {
    sink.Blt(x, y, w, h, 0, sx, sy);
    return;
  }
  const int nCount = (bVertical ? w : h) / nStripe;
  sink.BatchBegin();
  for (int k = 0; k < nCount; ++k) {
    const int nAt = k * nStripe;
    // The negative of INT_MIN does not fit an int, so INT_MAX takes its place.
    const int nMove = k % 2 == 0 ? nOffset : (nOffset == INT_MIN ? INT_MAX : -nOffset);
    if (bVertical)
      sink.Blt(x + nAt, AddSat(y, nMove), nStripe, h, 0, sx + nAt, sy);
    else
      sink.Blt(AddSat(x, nMove), y + nAt, w, nStripe, 0, sx, sy + nAt);
  }
  sink.BatchFlush();
}

void EffectFold(cEffectBlitSink& sink, int x, int y, int w, int h, int fx, int fy, int bx, int by, int nSrcW,
                int nSrcH, int nTime, int nDirection) {
  if (nDirection != 0 && nDirection != 1) return;
  const int nSide = nDirection == 0 ? w : h;
  const int nHalf = nSide / 2;
  if (nHalf <= 0) return;
  // For a side of 100 the inset runs from 0 to 49 over times 0 to 49, then from 49 back to 0 over
  // times 50 to 99.
  const int nInset = (nTime / nHalf) % 2 == 0 ? nTime % nHalf : nHalf - nTime % nHalf - 1;
  // The added half puts the change of picture at the narrowest moment: with a side of 100 the back
  // shows from time 50 to 149, then the front returns.
  const bool bBack = ((static_cast<int64_t>(nTime) + nHalf) / nSide) % 2 != 0;
  const int nSize = nSide - 2 * nInset;
  if (nSize <= 0) return;  // a negative time past the middle
  const int nSrc = bBack ? 1 : 0;
  const int nSx = bBack ? bx : fx;
  const int nSy = bBack ? by : fy;
  if (nDirection == 0)
    sink.BltStretch(x + nInset, y, nSize, h, nSrc, nSx, nSy, nSrcW, nSrcH);
  else
    sink.BltStretch(x, y + nInset, w, nSize, nSrc, nSx, nSy, nSrcW, nSrcH);
}

void EffectSplit(cEffectBlitSink& sink, int x, int y, int w, int h, int sx, int sy, int nDistance) {
  // Halves round down, so an odd last column or row is left out: a width of 101 copies 100.
  const int hw = w / 2;
  const int hh = h / 2;
  sink.BatchBegin();
  sink.Blt(x - nDistance, y - nDistance, hw, hh, 0, sx, sy);
  sink.Blt(x + hw + nDistance, y - nDistance, hw, hh, 0, sx + hw, sy);
  sink.Blt(x - nDistance, y + hh + nDistance, hw, hh, 0, sx, sy + hh);
  sink.Blt(x + hw + nDistance, y + hh + nDistance, hw, hh, 0, sx + hw, sy + hh);
  sink.BatchFlush();
}

namespace {

// The half-width of the circle at row offset m, below the radius.
int64_t CircleHalfWidth(int64_t nRadius, int64_t m) {
  const int64_t d = nRadius * nRadius - m * m;
  const int64_t w = d > 0 ? static_cast<int64_t>(std::sqrt(static_cast<double>(d))) : 0;
  // The middle row would reach the full radius and is held one short of it: radius 5 gives 4 at
  // row 0, the same as at row 3.
  return w >= nRadius ? nRadius - 1 : w;
}

}  // namespace

bool EffectCircle(cEffectBlitSink& sink, bool bStretch, int cx, int cy, int nHalfW, int nHalfH, int nRadius,
                  int nLineH, int scx, int scy, int nSrcW) {
  if (nRadius <= 0 || nLineH <= 0) return false;
  const int64_t nLeft = std::max<int64_t>(int64_t{scx} - nHalfW, 0);
  const int64_t nRight = std::min<int64_t>(int64_t{scx} + nHalfW, nSrcW);
  // Here t is the strip's top relative to the centre and m the row whose width the whole strip
  // takes. A cut on the left moves source and destination together, so the remaining pixels keep
  // their place.
  auto strip = [&](int64_t t, int64_t h, int64_t m) {
    const int64_t w = CircleHalfWidth(nRadius, m);
    int64_t sx = scx - w, dx = cx - w, nWidth = 2 * w;
    if (sx < nLeft) {
      nWidth -= nLeft - sx;
      dx += nLeft - sx;
      sx = nLeft;
    }
    if (sx + nWidth >= nRight) nWidth = nRight - sx;
    const int x = ClampInt(dx), y = ClampInt(cy + t), wi = ClampInt(nWidth), hi = ClampInt(h);
    const int sxi = ClampInt(sx), syi = ClampInt(scy + t);
    if (bStretch)
      sink.BltStretch(x, y, wi, hi, 0, sxi, syi, wi, hi);
    else
      sink.Blt(x, y, wi, hi, 0, sxi, syi);
  };
  const int64_t h = nLineH;
  if (h == 1) {
    // Rows run from the bottom up, so those below the rectangle are skipped and the first one
    // above it ends the loop.
    for (int64_t i = int64_t{nRadius} - 1; i >= -int64_t{nRadius}; --i) {
      if (i >= nHalfH) continue;
      if (i < -int64_t{nHalfH}) break;
      strip(i, 1, i);
    }
    return true;
  }
  for (int64_t t = int64_t{nRadius} - h; t >= -int64_t{nRadius}; t -= h) {
    if (t >= nHalfH) continue;
    if (t + h <= -int64_t{nHalfH}) break;
    // A strip crossing the rectangle's edge is moved inside at full height, not shortened. With
    // radius 10, strips of 4 and nHalfH 5, the tops drawn are 1, -3 and -5, the last overlapping
    // the one before.
    if (t + h > nHalfH) t = nHalfH - h;
    if (t < -int64_t{nHalfH}) t = -int64_t{nHalfH};
    strip(t, h, t + (h >> 1));
  }
  return true;
}
