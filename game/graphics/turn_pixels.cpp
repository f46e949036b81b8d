/*
 * Draws a turned rectangle and a magnifying lens by mapping backwards: each destination pixel
 * within reach is traced to the source pixel it shows, so the result has no gaps. TurnPixels turns
 * the corners forward to bound its scan, then maps back with the opposite angle. LensPixels gets
 * its size from LensSize and treats pixels as the LENSPIXELS flags say. Both clip the scan to the
 * destination and check each source position before reading it.
 */
#include "game/graphics/turn_pixels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double kDegToRad = 0.017453292519943278;

bool SameDepth(const SurfaceView& a, const SurfaceView& b) {
  return a.pBits != nullptr && b.pBits != nullptr && a.nBpp == b.nBpp &&
         (a.nBpp == 8 || a.nBpp == 16 || a.nBpp == 32);
}

// x * y >> 10, rounding toward minus infinity.
int64_t Fix(int64_t v) {
  // Negative values are negated so that the shift works on a positive number, and 1023 rounds it
  // up: -1 gives -(1024 >> 10) = -1, while 1 gives 0.
  return v >= 0 ? v >> 10 : -((-v + 1023) >> 10);
}

int SaturateInt(long double v) {
  // Only NaN differs from itself. The limits are tested before the cast, which is undefined for
  // values out of range.
  if (!(v == v)) return 0;
  if (v >= static_cast<long double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<long double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

void FixedSinCos(int nAngle, int32_t& s, int32_t& c) {
  const double a = nAngle * kDegToRad;
  // The cast cuts toward zero: at 45 degrees both values are 724, from about 724.08.
  s = static_cast<int32_t>(std::sin(a) * 1024);
  c = static_cast<int32_t>(std::cos(a) * 1024);
}

void TurnPixels(const SurfaceView& dest, int x, int y, int w, int h, int nPivotX, int nPivotY, int nAngle,
                const SurfaceView& src, int sx, int sy, const TURNPIXELS& t) {
  if (!SameDepth(dest, src) || w <= 0 || h <= 0) return;
  int32_t s, c, rs, rc;
  FixedSinCos(nAngle, s, c);
  FixedSinCos(-nAngle, rs, rc);
  int64_t nMinX = INT64_MAX, nMaxX = INT64_MIN, nMinY = INT64_MAX, nMaxY = INT64_MIN;
  for (int64_t cx : {int64_t{0}, int64_t{w} - 1})
    for (int64_t cy : {int64_t{0}, int64_t{h} - 1}) {
      const int64_t px = cx - nPivotX, py = cy - nPivotY;
      // With y growing downward a positive angle turns clockwise: at 90 degrees the offset (1, 0)
      // becomes (0, 1).
      const int64_t tx = nPivotX + Fix(px * c - py * s), ty = nPivotY + Fix(px * s + py * c);
      nMinX = std::min(nMinX, tx);
      nMaxX = std::max(nMaxX, tx);
      nMinY = std::min(nMinY, ty);
      nMaxY = std::max(nMaxY, ty);
    }
  // Only the rows and columns that land inside the destination.
  const int64_t nRowFrom = std::max(nMinY - 2, int64_t{nPivotY} - y);
  // The margin of 2 absorbs the rounding; surplus pixels fail the u, v test. Row r lands on y + r
  // - nPivotY, so r = nPivotY - y is the destination's top row.
  const int64_t nRowTo = std::min(nMaxY + 2, int64_t{nPivotY} - y + dest.nHeight);
  const int64_t nColFrom = std::max(nMinX - 2, int64_t{nPivotX} - x);
  const int64_t nColTo = std::min(nMaxX + 2, int64_t{nPivotX} - x + dest.nWidth);
  for (int64_t r = nRowFrom; r < nRowTo; ++r) {
    const int64_t dy = r - nPivotY;
    for (int64_t col = nColFrom; col < nColTo; ++col) {
      const int64_t dx = col - nPivotX;
      // The turn undone: at 90 degrees rs is -1024 and rc 0, so the offset (0, 1) comes from (1,
      // 0).
      const int64_t u = nPivotX + Fix(rc * dx - rs * dy), v = nPivotY + Fix(rs * dx + rc * dy);
      if (u < 0 || u >= w || v < 0 || v >= h) continue;
      const int64_t tu = sx + u, tv = sy + v;
      if (!src.Contains(tu, tv)) continue;
      const uint32_t p = src.Get(static_cast<int32_t>(tu), static_cast<int32_t>(tv));
      if (t.bTrans && p == t.dwTransPixel) continue;
      dest.Put(static_cast<int32_t>(x + dx), static_cast<int32_t>(y + dy), p);
    }
  }
}

bool LensSize(int nRadius, int nDepth, int64_t& nN) {
  if (nDepth < 0 || nRadius < 0) return false;
  const int64_t nSum = int64_t{nDepth} * nDepth + int64_t{nRadius} * nRadius;
  nN = static_cast<int64_t>(std::sqrt(static_cast<double>(nSum)));
  // The root is already truncated here: radius 3 with depth 4 gives 5 and passes, but radius 1
  // with depth 1 gives 1 and is refused.
  return nDepth < nN;
}

namespace {

uint32_t AddD3D16(uint32_t p, const LENSPIXELS& l, const DDPIXELLAYOUT& t) {
  // Scales the 8-bit addend to the field's width (128 in a 5-bit field is 128 * 31 / 255 = 15) and
  // caps the sum before shifting, so no carry reaches the next field.
  auto ch = [&](int32_t nShift, int32_t nMax, uint32_t c255) {
    const uint32_t v = (p >> nShift) & static_cast<uint32_t>(nMax);
    const uint32_t a = nMax > 0 ? c255 * static_cast<uint32_t>(nMax) / 255 : 0;
    return std::min(v + a, static_cast<uint32_t>(nMax)) << nShift;
  };
  return ch(t.nShiftR, t.nMaxR, l.dwAdd >> 16 & 0xFF) | ch(t.nShiftG, t.nMaxG, l.dwAdd >> 8 & 0xFF) |
         ch(t.nShiftB, t.nMaxB, l.dwAdd & 0xFF) | static_cast<uint32_t>(t.nMaxA & 1) << t.nShiftA;
}

uint32_t ToBack16(uint32_t p, const DDPIXELLAYOUT& t, const DDPIXELLAYOUT& b) {
  const uint32_t r = (p >> t.nShiftR) & static_cast<uint32_t>(t.nMaxR);
  const uint32_t g = (p >> t.nShiftG) & static_cast<uint32_t>(t.nMaxG);
  const uint32_t bl = (p >> t.nShiftB) & static_cast<uint32_t>(t.nMaxB);
  // Doubling widens green by one bit, as from 5-5-5 to 5-6-5: 31 becomes 62.
  return r << b.nShiftR | (2 * g) << b.nShiftG | bl << b.nShiftB;
}

uint32_t AddBytes(uint32_t d, uint32_t p, uint32_t dwAdd) {
  // The top byte stays the destination's; only the colour bytes come from p.
  uint32_t out = d & 0xFF000000u;
  for (int nShift : {16, 8, 0})
    out |= std::min((p >> nShift & 0xFF) + (dwAdd >> nShift & 0xFF), 0xFFu) << nShift;
  return out;
}

}  // namespace

bool LensPixels(const SurfaceView& dest, int cx, int cy, int nRadius, int nDepth, const SurfaceView& src,
                int scx, int scy, const LENSPIXELS& l) {
  int64_t nN = 0;
  if (!LensSize(nRadius, nDepth, nN)) return false;
  // True here means that the lens size was accepted, not that anything was drawn.
  if (!SameDepth(dest, src) || (l.bDirect3D && dest.nBpp == 8)) return true;
  const int64_t r = nRadius, r2 = r * r, n2 = nN * nN;
  const int64_t nRowFrom = std::max(-r, -int64_t{cy}), nRowTo = std::min(r, int64_t{dest.nHeight} - 1 - cy);
  const int64_t nColFrom = std::max(-r, -int64_t{cx}), nColTo = std::min(r, int64_t{dest.nWidth} - 1 - cx);
  // Clearing covers three cases below: pixels outside the disc, positions outside the source, and
  // texels with alpha 0.
  const bool bClear = l.bDirect3D && dest.nBpp == 32 && l.bClearOutside;
  for (int64_t i = nRowFrom; i <= nRowTo; ++i) {
    const int32_t dy = static_cast<int32_t>(cy + i);
    for (int64_t j = nColFrom; j <= nColTo; ++j) {
      const int32_t dx = static_cast<int32_t>(cx + j);
      const int64_t d2 = i * i + j * j;
      if (d2 > r2) {
        if (bClear) dest.Put(dx, dy, 0);
        continue;
      }
      // N is at least nRadius, so the operand is not negative inside the disc. It is 0 on the rim
      // when N equals nRadius, as with depth 0; the offset then stays as it is, avoiding a
      // division by zero.
      const long double q = std::sqrt(static_cast<long double>(n2 - d2));
      int64_t row = i, col = j;
      if (q != 0) {
        // With radius 40 and depth 30, N is 50: offset 10 reads from 300 / 48.99 + 0.5, cut to 6,
        // while offset 40 on the rim reads from 40.
        row = SaturateInt(static_cast<long double>(i) * nDepth / q + 0.5L);
        col = SaturateInt(static_cast<long double>(j) * nDepth / q + 0.5L);
      }
      const int64_t tx = scx + col, ty = scy + row;
      if (!src.Contains(tx, ty)) {
        if (bClear) dest.Put(dx, dy, 0);
        continue;
      }
      const uint32_t p = src.Get(static_cast<int32_t>(tx), static_cast<int32_t>(ty));
      if (!l.bDirect3D) {
        if (p != l.dwTransPixel) dest.Put(dx, dy, p);
        continue;
      }
      if (dest.nBpp == 16) {
        if (l.bTrans && (p & 0xA000) == 0) continue;
        const uint32_t t = l.bAdd ? AddD3D16(p, l, src.layout) : p;
        dest.Put(dx, dy, l.bToBack ? ToBack16(t, src.layout, dest.layout) : t);
        continue;
      }
      if ((p >> 24) == 0) {
        if (bClear) dest.Put(dx, dy, 0);
        continue;
      }
      // With bAdd the destination keeps its alpha; a plain copy brings the texel's.
      dest.Put(dx, dy, l.bAdd ? AddBytes(dest.Get(dx, dy), p, l.dwAdd) : p);
    }
  }
  return true;
}
