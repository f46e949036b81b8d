/*
 * Blends pixels in software: HalfBlendPixels averages a source area with the destination, and
 * TintPixels draws a source area mixed with one fixed colour. Both first check the colour depths,
 * then let ForEachPixel clip and mirror while a lambda does the arithmetic for one pixel. The
 * Direct3D branch works on the raw colour fields and skips by alpha bits; the other skips by a
 * transparent value, scales 16-bit colours to 0-255 and uses a blend table for 8-bit ones. No
 * state is kept between calls.
 */
#include "game/graphics/alpha_pixels.h"

#include <algorithm>

namespace {

struct RGB3 {
  uint32_t r, g, b;
};

// The maximum doubles as the mask, so it must be all ones, such as 31 or 63. With shift 11 and
// maximum 31, 0xF800 gives red 31.
RGB3 Fields(uint32_t p, const DDPIXELLAYOUT& l) {
  return {(p >> l.nShiftR) & static_cast<uint32_t>(l.nMaxR),
          (p >> l.nShiftG) & static_cast<uint32_t>(l.nMaxG),
          (p >> l.nShiftB) & static_cast<uint32_t>(l.nMaxB)};
}

RGB3 Bytes(uint32_t p) {
  return {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
}

// Does not mask: a value above its field's maximum runs into the neighbouring field, so callers
// must keep each part in range.
uint32_t Pack(const RGB3& c, const DDPIXELLAYOUT& l) {
  return (c.r << l.nShiftR) | (c.g << l.nShiftG) | (c.b << l.nShiftB);
}

// This and ToField both round down, so a round trip can lose one: 16 of 31 becomes 131 and comes
// back as 15. A field with maximum 0 gives 0 instead of a division by zero.
uint32_t To255(uint32_t v, int32_t nMax) {
  return nMax > 0 ? v * 255 / static_cast<uint32_t>(nMax) : 0;
}

uint32_t ToField(uint32_t v, int32_t nMax) {
  return nMax > 0 ? v * static_cast<uint32_t>(nMax) / 255 : 0;
}

RGB3 Scaled255(const RGB3& c, const DDPIXELLAYOUT& l) {
  return {To255(c.r, l.nMaxR), To255(c.g, l.nMaxG), To255(c.b, l.nMaxB)};
}

RGB3 ScaledField(const RGB3& c, const DDPIXELLAYOUT& l) {
  return {ToField(c.r, l.nMaxR), ToField(c.g, l.nMaxG), ToField(c.b, l.nMaxB)};
}

// Visits every area pixel whose destination and source lie inside their
// views, with the destination and source coordinates.
template <class Fn>
void ForEachPixel(const SurfaceView& dest, int x, int y, int w, int h, const SurfaceView& src, int sx, int sy,
                  const ALPHAPIXELS& a, Fn fn) {
  if (dest.pBits == nullptr || src.pBits == nullptr) return;
  for (int64_t i = 0; i < h; ++i) {
    // 64-bit sums cannot overflow near the limits of int. Mirrored, sy is one past the first row
    // read: sy 10 and h 10 read rows 9 down to 0. Only the source runs backwards.
    const int64_t dy = int64_t{y} + i, ty = a.bMirrorY ? int64_t{sy} - 1 - i : int64_t{sy} + i;
    if (dy < 0 || dy >= dest.nHeight || ty < 0 || ty >= src.nHeight) continue;
    for (int64_t j = 0; j < w; ++j) {
      const int64_t dx = int64_t{x} + j, tx = a.bMirrorX ? int64_t{sx} - 1 - j : int64_t{sx} + j;
      if (!dest.Contains(dx, dy) || !src.Contains(tx, ty)) continue;
      fn(static_cast<int32_t>(dx), static_cast<int32_t>(dy),
         src.Get(static_cast<int32_t>(tx), static_cast<int32_t>(ty)));
    }
  }
}

bool SkipD3D(uint32_t s, int nBpp, bool bTrans) {
  if (!bTrans) return false;
  // A 16-bit pixel is skipped only when bits 15 and 13 are both clear, a 32-bit one only when its
  // top byte is 0; any other top byte draws it in full.
  return nBpp == 16 ? (s & 0xA000) == 0 : (s >> 24) == 0;
}

// Only 8, 16 and 32 bits pass, and 8 never with Direct3D. The default cases of the switches below
// therefore mean 32 bits.
bool DepthsMatch(const SurfaceView& dest, const SurfaceView& src, bool bDirect3D) {
  if (dest.nBpp != src.nBpp) return false;
  if (dest.nBpp == 16 || dest.nBpp == 32) return true;
  return dest.nBpp == 8 && !bDirect3D;
}

// Each channel is added in its own integer, so a sum of up to 510 cannot carry into the next. The
// top byte comes out 0 and is left to the caller.
uint32_t HalfBytes(uint32_t s, uint32_t d) {
  const RGB3 a = Bytes(s), b = Bytes(d);
  return ((a.r + b.r) >> 1) << 16 | ((a.g + b.g) >> 1) << 8 | ((a.b + b.b) >> 1);
}

}  // namespace

void HalfBlendPixels(const SurfaceView& dest, int x, int y, int w, int h, const SurfaceView& src, int sx,
                     int sy, const ALPHAPIXELS& a) {
  if (!DepthsMatch(dest, src, a.bDirect3D)) return;
  if (dest.nBpp == 8 && a.pBlendTable == nullptr) return;
  const DDPIXELLAYOUT &ls = src.layout, &ld = dest.layout;
  ForEachPixel(dest, x, y, w, h, src, sx, sy, a, [&](int32_t dx, int32_t dy, uint32_t s) {
    const uint32_t d = dest.Get(dx, dy);
    if (a.bDirect3D) {
      if (SkipD3D(s, dest.nBpp, a.bTrans)) return;
      if (dest.nBpp == 32) {
        dest.Put(dx, dy, 0xFF000000u | HalfBytes(s, d));
        return;
      }
      const RGB3 cs = Fields(s, ls), cd = Fields(d, ld);
      if (a.bToBack) {
        // The source green is doubled to suit a destination green one bit wider: 31 of 31 over 63
        // of 63 gives (63 + 62) >> 1 = 62. Red and blue are averaged as they are.
        dest.Put(dx, dy, Pack({(cs.r + cd.r) >> 1, (cd.g + 2 * cs.g) >> 1, (cs.b + cd.b) >> 1}, ld));
        return;
      }
      // The masks keep each part inside its field, since Pack would let it spill.
      const RGB3 half = {((cs.r + cd.r) >> 1) & static_cast<uint32_t>(ls.nMaxR),
                         ((cs.g + cd.g) >> 1) & static_cast<uint32_t>(ls.nMaxG),
                         ((cs.b + cd.b) >> 1) & static_cast<uint32_t>(ls.nMaxB)};
      dest.Put(dx, dy, Pack(half, ls) | AlphaBit(ls));
      return;
    }
    switch (dest.nBpp) {
      case 8:
        if (a.bTrans && s == 0) return;
        // Index 0 in the destination counts as empty and takes the source unmixed. Otherwise the
        // destination picks the row of 256 and the source the column: 5 over 2 reads entry 517.
        dest.Put(dx, dy, d == 0 ? s : a.pBlendTable[s + 256 * d]);
        return;
      case 16: {
        if (a.bTrans && s == a.dwTransPixel) return;
        // An empty destination pixel takes the source as it is, so the transparent colour never
        // tints the picture.
        if (d == a.dwTransPixel) {
          dest.Put(dx, dy, s);
          return;
        }
        // On the common 0-255 scale, fields of different widths can be averaged.
        const RGB3 cs = Scaled255(Fields(s, ls), ls), cd = Scaled255(Fields(d, ld), ld);
        const RGB3 half = {(cs.r + cd.r) >> 1, (cs.g + cd.g) >> 1, (cs.b + cd.b) >> 1};
        dest.Put(dx, dy, Pack(ScaledField(half, ld), ld));
        return;
      }
      default:
        if (a.bTrans && s == a.dwTransPixel) return;
        // Only the colour changes; the destination keeps its top byte. The comparisons with
        // dwTransPixel cover all 32 bits, top byte included.
        dest.Put(dx, dy, (d & 0xFF000000u) | (d == a.dwTransPixel ? s & 0xFFFFFF : HalfBytes(s, d)));
        return;
    }
  });
}

namespace {

void TintD3D(const SurfaceView& dest, int x, int y, int w, int h, const SurfaceView& src, int sx, int sy,
             const TINTPIXELS& t) {
  static const int32_t kWeight[] = {0, 128, 64, 32, 16};
  // The level indexes the table, so it must not be negative; TintPixels has returned by then.
  // Levels above 4 get weight 0, which leaves the colour alone.
  const int32_t k = t.nLevel <= 4 ? kWeight[t.nLevel] : 0;
  const float f = static_cast<float>(k) * 0.003921569f;
  const bool b32 = dest.nBpp == 32;
  const DDPIXELLAYOUT& l = src.layout;
  const RGB3 maxes = b32 ? RGB3{255, 255, 255}
                         : RGB3{static_cast<uint32_t>(l.nMaxR), static_cast<uint32_t>(l.nMaxG),
                                static_cast<uint32_t>(l.nMaxB)};
  const RGB3 c255 = {t.color.peRed, t.color.peGreen, t.color.peBlue};
  const RGB3 c = b32 ? c255 : ScaledField(c255, l);
  const RGB3 add = b32 ? Bytes(t.dwAdd) : ScaledField(Bytes(t.dwAdd), l);
  const float pre[3] = {(1.0f - f) * static_cast<float>(c.r), (1.0f - f) * static_cast<float>(c.g),
                        (1.0f - f) * static_cast<float>(c.b)};
  // The source has share f and the colour the rest: at level 2, f is 64/255, so 200 toward 100
  // gives 50.2 + 74.9, cut to 125. Level 1 takes the exact integer average, 150.
  auto mix = [&](uint32_t v, uint32_t cv, int n) -> uint32_t {
    if (t.nLevel == 1) return (v + cv) >> 1;
    return static_cast<uint32_t>(f * static_cast<float>(v) + pre[n]);
  };
  ForEachPixel(dest, x, y, w, h, src, sx, sy, t, [&](int32_t dx, int32_t dy, uint32_t s) {
    if (SkipD3D(s, dest.nBpp, t.bTrans)) return;
    RGB3 v = b32 ? Bytes(s) : Fields(s, l);
    // The addition comes before the mixing and stops at the field's maximum: 28 + 10 in a five-bit
    // field gives 31, not a carry into its neighbour.
    if (t.bAdd)
      v = {std::min(v.r + add.r, maxes.r), std::min(v.g + add.g, maxes.g), std::min(v.b + add.b, maxes.b)};
    const RGB3 out = {mix(v.r, c.r, 0), mix(v.g, c.g, 1), mix(v.b, c.b, 2)};
    if (b32) {
      dest.Put(dx, dy, 0xFF000000u | out.r << 16 | out.g << 8 | out.b);
    } else if (t.bToBack) {
      // Level 1 keeps the unhalved sum as the doubled green.
      const uint32_t g = t.nLevel == 1 ? v.g + c.g : 2 * out.g;
      // With greens 15 and 10, level 1 writes 25, where doubling the halved value would give 24.
      dest.Put(dx, dy, Pack({out.r, g, out.b}, dest.layout));
    } else {
      const RGB3 masked = {out.r & maxes.r, out.g & maxes.g, out.b & maxes.b};
      dest.Put(dx, dy, Pack(masked, l) | AlphaBit(l));
    }
  });
}

void TintDD(const SurfaceView& dest, int x, int y, int w, int h, const SurfaceView& src, int sx, int sy,
            const TINTPIXELS& t) {
  // A negative level becomes 0, so the loops below do not run and no tint is applied.
  const int32_t n = std::min(std::max(t.nLevel, 0), kMaxTintLevel);
  const DDPIXELLAYOUT& l = src.layout;
  // Each round halves the distance to the colour: 200 toward 100 goes 150, 125, 112.
  auto halve = [n](uint32_t v, uint32_t c) {
    for (int32_t i = 0; i < n; ++i) v = (v + c) >> 1;
    return v;
  };
  const RGB3 c = dest.nBpp == 16 ? Scaled255({t.color.peRed, t.color.peGreen, t.color.peBlue}, l)
                                 : RGB3{t.color.peRed, t.color.peGreen, t.color.peBlue};
  ForEachPixel(dest, x, y, w, h, src, sx, sy, t, [&](int32_t dx, int32_t dy, uint32_t s) {
    if (t.bTrans && s == t.dwTransPixel) return;
    switch (dest.nBpp) {
      case 8: {
        uint32_t idx = s;
        // Here the running index picks the row and the tint colour the column: index 3 with colour
        // 7 reads entry 775, and the result is the row of the next round. Without a table the
        // source index is written unchanged.
        if (t.pBlendTable != nullptr)
          for (int32_t i = 0; i < n; ++i) idx = t.pBlendTable[idx * 256 + t.nColorNo];
        dest.Put(dx, dy, idx);
        return;
      }
      case 16: {
        const RGB3 v = Scaled255(Fields(s, l), l);
        dest.Put(dx, dy, Pack(ScaledField({halve(v.r, c.r), halve(v.g, c.g), halve(v.b, c.b)}, l), l));
        return;
      }
      default: {
        const RGB3 v = Bytes(s);
        // The destination is read only to keep its top byte; its colour plays no part.
        const uint32_t d = dest.Get(dx, dy);
        dest.Put(dx, dy, (d & 0xFF000000u) | halve(v.r, c.r) << 16 | halve(v.g, c.g) << 8 | halve(v.b, c.b));
        return;
      }
    }
  });
}

}  // namespace

void TintPixels(const SurfaceView& dest, int x, int y, int w, int h, const SurfaceView& src, int sx, int sy,
                const TINTPIXELS& t) {
  // Level 0 draws nothing at all, not a plain copy. Negative levels draw nothing in Direct3D,
  // while TintDD still writes the source.
  if (!DepthsMatch(dest, src, t.bDirect3D) || t.nLevel == 0) return;
  if (t.bDirect3D) {
    if (t.nLevel < 0) return;
    TintD3D(dest, x, y, w, h, src, sx, sy, t);
  } else {
    TintDD(dest, x, y, w, h, src, sx, sy, t);
  }
}
