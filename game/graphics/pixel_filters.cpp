/*
 * Blurs or pixelates a rectangle of one surface into another of the same depth, 16 or 32 bpp. Both
 * filters work in area coordinates, counted from the rectangle's top-left corner, and clip the
 * destination and the source separately, so a filter can still use source pixels whose own
 * destination lies outside the surface. The blur builds a table of running sums once and then
 * averages any window from four reads. The mosaic works cell by cell, taking the corner pixel in
 * Direct3D and the cell's average in DirectDraw. Results are put together by one composer for each
 * back end.
 */
#include "game/graphics/pixel_filters.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A range [nBegin, nEnd) of area coordinates.
struct SPAN {
  int64_t nBegin, nEnd;
  // Inside gives a begin past the end when the area misses the surface, so that counts as empty
  // too.
  bool Empty() const { return nBegin >= nEnd; }
};

// The area coordinates t in [0, nLength) whose surface coordinate nAt + t
// lies in [0, nSize).
SPAN Inside(int64_t nAt, int64_t nLength, int64_t nSize) {
  // An area of length 20 placed at -5 on a surface of 10 gives [5, 15), which is surface 0 to 9.
  // The 64-bit type keeps the negation and the subtraction from overflowing.
  return {std::max<int64_t>(0, -nAt), std::min<int64_t>(nLength, nSize - nAt)};
}

// Does no bounds check and takes any depth other than 32 as 16; the callers see to both through
// Depths and the clipped spans.
uint32_t Get(const SurfaceView& v, int64_t x, int64_t y) {
  const uint8_t* p = v.Row(static_cast<int32_t>(y)) + x * v.BytesPerPixel();
  if (v.nBpp == 32) {
    uint32_t d;
    std::memcpy(&d, p, 4);
    return d;
  }
  uint16_t w;
  std::memcpy(&w, p, 2);
  return w;
}

void Put(const SurfaceView& v, int64_t x, int64_t y, uint32_t d) {
  uint8_t* p = v.Row(static_cast<int32_t>(y)) + x * v.BytesPerPixel();
  if (v.nBpp == 32) {
    std::memcpy(p, &d, 4);
  } else {
    const uint16_t w = static_cast<uint16_t>(d);
    std::memcpy(p, &w, 2);
  }
}

// The colour fields of a pixel: raw fields of the layout at 16 bpp, the
// bytes 2, 1, 0 at 32 bpp.
struct FIELDS {
  int32_t r, g, b;
};

FIELDS FieldsOf(uint32_t p, const SurfaceView& v) {
  if (v.nBpp == 32)
    return {static_cast<int32_t>((p >> 16) & 0xFF), static_cast<int32_t>((p >> 8) & 0xFF),
            static_cast<int32_t>(p & 0xFF)};
  const DDPIXELLAYOUT& l = v.layout;
  return {static_cast<int32_t>((p >> l.nShiftR) & l.nMaxR), static_cast<int32_t>((p >> l.nShiftG) & l.nMaxG),
          static_cast<int32_t>((p >> l.nShiftB) & l.nMaxB)};
}

// DirectDraw compares the whole pixel value, at 32 bpp including its fourth byte. Direct3D ignores
// the colour: at 32 bpp alpha must be 0, at 16 bpp bits 15 and 13 must both be clear.
bool Transparent(uint32_t p, int nBpp, const PIXELFILTER& f) {
  if (!f.bDirect3D) return p == f.dwTransPixel;
  return nBpp == 32 ? (p >> 24) == 0 : ((p >> 8) & 0xA0) == 0;
}

// Scales a tint component of 0-255 to the field before adding: 128 at maximum 31 adds 15, so a
// field of 20 reaches 35 and is held at 31.
int32_t AddClamped(int32_t nField, uint32_t nComponent, int32_t nMax) {
  return std::min(nMax, nField + static_cast<int32_t>(nComponent) * nMax / 255);
}

// A Direct3D result from fields of the source's layout, tinted.
uint32_t ComposeD3D(FIELDS c, const SurfaceView& dest, const SurfaceView& src, const PIXELFILTER& f) {
  if (dest.nBpp == 32) {
    if (f.bTint) {
      c.r = std::min(255, c.r + static_cast<int32_t>((f.dwTint >> 16) & 0xFF));
      c.g = std::min(255, c.g + static_cast<int32_t>((f.dwTint >> 8) & 0xFF));
      c.b = std::min(255, c.b + static_cast<int32_t>(f.dwTint & 0xFF));
    }
    return 0xFF000000u | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 |
           static_cast<uint32_t>(c.b);
  }
  const DDPIXELLAYOUT& s = src.layout;
  if (f.bTint) {
    c.r = AddClamped(c.r, (f.dwTint >> 16) & 0xFF, s.nMaxR);
    c.g = AddClamped(c.g, (f.dwTint >> 8) & 0xFF, s.nMaxG);
    c.b = AddClamped(c.b, f.dwTint & 0xFF, s.nMaxB);
  }
  const DDPIXELLAYOUT& d = dest.layout;
  // Green is doubled to fill a field one bit wider than the source's, 31 becoming 62, and no alpha
  // is written. Red and blue are shifted as they are, so their widths must agree in both layouts.
  if (f.bToBack)
    return static_cast<uint32_t>(c.r) << d.nShiftR | static_cast<uint32_t>(c.g * 2) << d.nShiftG |
           static_cast<uint32_t>(c.b) << d.nShiftB;
  return static_cast<uint32_t>(c.r) << d.nShiftR | static_cast<uint32_t>(c.g) << d.nShiftG |
         static_cast<uint32_t>(c.b) << d.nShiftB | static_cast<uint32_t>(d.nMaxA) << d.nShiftA;
}

// A DirectDraw result from averaged fields; 32 bpp keeps the fourth byte
// of nOld.
uint32_t ComposeDD(FIELDS c, const SurfaceView& dest, uint32_t nOld) {
  // Without the old fourth byte the blur would clear it in every pixel it writes.
  if (dest.nBpp == 32)
    return (nOld & 0xFF000000u) | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 |
           static_cast<uint32_t>(c.b);
  const DDPIXELLAYOUT& d = dest.layout;
  return static_cast<uint32_t>(c.r) << d.nShiftR | static_cast<uint32_t>(c.g) << d.nShiftG |
         static_cast<uint32_t>(c.b) << d.nShiftB;
}

bool Depths(const SurfaceView& dest, const SurfaceView& src) {
  return dest.pBits != nullptr && src.pBits != nullptr && (dest.nBpp == 16 || dest.nBpp == 32) &&
         src.nBpp == dest.nBpp;
}

// Summed-area sums of the fields and the count of the counted source
// pixels over the part of the area that lies in the source.
class cAreaSums {
 public:
  // Fills a table in which entry (l, m) holds the sums over all area pixels left of l and above m,
  // relative to the spans' begins. Both spans must not be empty, since their lengths set the
  // table's size.
  void Build(const SurfaceView& src, int64_t sx, int64_t sy, SPAN l, SPAN m, const PIXELFILTER& f) {
    m_l = l;
    m_m = m;
    // The extra column, and the extra row below, stay zero and stand for an empty sum, so windows
    // touching the left or top edge need no special case.
    m_nW = static_cast<size_t>(l.nEnd - l.nBegin) + 1;
    const size_t nH = static_cast<size_t>(m.nEnd - m.nBegin) + 1;
    // Clears what an earlier call left behind, while the vector can keep its memory.
    m_v.assign(m_nW * nH, {0, 0, 0, 0});
    for (int64_t j = m.nBegin; j < m.nEnd; ++j) {
      const size_t nRow = static_cast<size_t>(j - m.nBegin + 1) * m_nW;
      SUM line = {0, 0, 0, 0};
      for (int64_t i = l.nBegin; i < l.nEnd; ++i) {
        const uint32_t p = Get(src, sx + i, sy + j);
        // A transparent pixel adds neither colour nor count, so it does not pull the average
        // toward the key colour.
        if (!(f.bTransMode && Transparent(p, src.nBpp, f))) {
          const FIELDS c = FieldsOf(p, src);
          line.r += c.r;
          line.g += c.g;
          line.b += c.b;
          line.n += 1;
        }
        const size_t k = nRow + static_cast<size_t>(i - l.nBegin + 1);
        const SUM& up = m_v[k - m_nW];
        // The running sum of this row plus the entry above gives the whole rectangle up to this
        // pixel.
        m_v[k] = {up.r + line.r, up.g + line.g, up.b + line.b, up.n + line.n};
      }
    }
  }
  // The average over the window [l0, l1) x [m0, m1); false when it counts
  // no pixel.
  bool Average(int64_t l0, int64_t l1, int64_t m0, int64_t m1, FIELDS& out) const {
    // The window is cut to the summed part and moved to table coordinates; pixels beyond the edge
    // are left out and not counted as black.
    l0 = std::max(l0, m_l.nBegin) - m_l.nBegin;
    l1 = std::min(l1, m_l.nEnd) - m_l.nBegin;
    m0 = std::max(m0, m_m.nBegin) - m_m.nBegin;
    m1 = std::min(m1, m_m.nEnd) - m_m.nBegin;
    if (l0 >= l1 || m0 >= m1) return false;
    const SUM& a = At(l1, m1);
    const SUM& b = At(l0, m1);
    const SUM& c = At(l1, m0);
    const SUM& d = At(l0, m0);
    // The rectangle to the corner (l1, m1), less the parts to the left and above, plus their
    // overlap, which was taken away twice. With every pixel counted, the window [2, 5) x [1, 3)
    // gives 15 - 6 - 5 + 2 = 6.
    const int64_t n = a.n - b.n - c.n + d.n;
    // A window of transparent pixels only would otherwise divide by zero.
    if (n == 0) return false;
    out.r = static_cast<int32_t>((a.r - b.r - c.r + d.r) / n);
    out.g = static_cast<int32_t>((a.g - b.g - c.g + d.g) / n);
    out.b = static_cast<int32_t>((a.b - b.b - c.b + d.b) / n);
    return true;
  }

 private:
  struct SUM {
    int64_t r, g, b, n;
  };
  const SUM& At(int64_t l, int64_t m) const {
    return m_v[static_cast<size_t>(m) * m_nW + static_cast<size_t>(l)];
  }
  SPAN m_l = {0, 0}, m_m = {0, 0};
  size_t m_nW = 0;
  std::vector<SUM> m_v;
};

}  // namespace

void BlurPixels(const SurfaceView& dest, int x, int y, int w, int h, int nRadiusX, int nRadiusY,
                const SurfaceView& src, int sx, int sy, const PIXELFILTER& f) {
  if (!Depths(dest, src) || nRadiusX <= 0 || nRadiusY <= 0 || w <= 0 || h <= 0) return;
  const SPAN di = Inside(x, w, dest.nWidth), dj = Inside(y, h, dest.nHeight);
  const SPAN si = Inside(sx, w, src.nWidth), sj = Inside(sy, h, src.nHeight);
  if (di.Empty() || dj.Empty() || si.Empty() || sj.Empty()) return;
  // The window reaches the area pixels the destination needs, radius wide.
  const SPAN l = {std::max(si.nBegin, di.nBegin - nRadiusX), std::min(si.nEnd, di.nEnd + nRadiusX)};
  const SPAN m = {std::max(sj.nBegin, dj.nBegin - nRadiusY), std::min(sj.nEnd, dj.nEnd + nRadiusY)};
  // Source and destination parts can each exist and still lie further apart than the radius: [0,
  // 10) and [50, 100) with radius 5 give the span [50, 15). Build cannot take such a span.
  if (l.Empty() || m.Empty()) return;
  // Keeps the table's memory from call to call, with a separate one for each thread.
  thread_local cAreaSums sums;
  // The sums are complete before the first pixel is written, so written pixels do not feed into
  // later averages.
  sums.Build(src, sx, sy, l, m, f);
  for (int64_t j = dj.nBegin; j < dj.nEnd; ++j) {
    for (int64_t i = di.nBegin; i < di.nEnd; ++i) {
      if (f.bTransMode) {
        // With transparency on, a pixel is written only where its own source pixel exists and is
        // visible. With it off, the blur also spreads past the source's edge, as far as the radius
        // reaches.
        const bool bIn = i >= si.nBegin && i < si.nEnd && j >= sj.nBegin && j < sj.nEnd;
        if (!bIn || Transparent(Get(src, sx + i, sy + j), src.nBpp, f)) continue;
      }
      FIELDS c;
      // The end is exclusive, so the window is 2 * radius wide: radius 3 at i = 10 averages 7 to
      // 12.
      if (!sums.Average(i - nRadiusX, i + nRadiusX, j - nRadiusY, j + nRadiusY, c)) continue;
      const uint32_t p =
          f.bDirect3D ? ComposeD3D(c, dest, src, f) : ComposeDD(c, dest, Get(dest, x + i, y + j));
      Put(dest, x + i, y + j, p);
    }
  }
}

namespace {

// Direct3D: the cell's colour from its corner pixel.
uint32_t CornerColour(uint32_t p, const SurfaceView& dest, const SurfaceView& src, const PIXELFILTER& f) {
  // The pixel is copied bit for bit and keeps its own alpha bits, which ComposeD3D would replace.
  if (dest.nBpp == 16 && !f.bTint && !f.bToBack) return p;
  if (dest.nBpp == 32 && !f.bTint) return p | 0xFF000000u;
  return ComposeD3D(FieldsOf(p, src), dest, src, f);
}

// DirectDraw: the average of the cell's counted pixels; false for none.
bool CellAverage(const SurfaceView& src, int64_t sx, int64_t sy, SPAN l, SPAN m, const PIXELFILTER& f,
                 uint32_t& nOut) {
  int64_t a[4] = {0, 0, 0, 0};
  int64_t n = 0;
  const DDPIXELLAYOUT& s = src.layout;
  for (int64_t j = m.nBegin; j < m.nEnd; ++j)
    for (int64_t i = l.nBegin; i < l.nEnd; ++i) {
      const uint32_t p = Get(src, sx + i, sy + j);
      if (f.bTransMode && Transparent(p, src.nBpp, f)) continue;
      if (src.nBpp == 32) {
        // The fourth byte is averaged like the colours.
        for (int k = 0; k < 4; ++k) a[k] += (p >> (8 * k)) & 0xFF;
      } else {
        const FIELDS c = FieldsOf(p, src);
        // Fields are widened to 0-255 before summing and scaled back after the division: 31 and 0
        // give 255 and 0, an average of 127 and a field of 15.
        a[0] += s.nMaxR > 0 ? c.r * 255 / s.nMaxR : 0;
        a[1] += s.nMaxG > 0 ? c.g * 255 / s.nMaxG : 0;
        a[2] += s.nMaxB > 0 ? c.b * 255 / s.nMaxB : 0;
      }
      ++n;
    }
  if (n == 0) return false;
  if (src.nBpp == 32) {
    nOut = 0;
    for (int k = 0; k < 4; ++k) nOut |= static_cast<uint32_t>(a[k] / n) << (8 * k);
    return true;
  }
  const FIELDS c = {static_cast<int32_t>(a[0] / n * s.nMaxR / 255),
                    static_cast<int32_t>(a[1] / n * s.nMaxG / 255),
                    static_cast<int32_t>(a[2] / n * s.nMaxB / 255)};
  // The result is packed in the source's layout, and MosaicPixels writes it to the destination
  // unconverted.
  nOut = ComposeDD(c, src, 0);
  return true;
}

}  // namespace

void MosaicPixels(const SurfaceView& dest, int x, int y, int w, int h, int nCell, const SurfaceView& src,
                  int sx, int sy, const PIXELFILTER& f) {
  if (!Depths(dest, src) || nCell <= 0 || w <= 0 || h <= 0) return;
  const SPAN di = Inside(x, w, dest.nWidth), dj = Inside(y, h, dest.nHeight);
  const SPAN si = Inside(sx, w, src.nWidth), sj = Inside(sy, h, src.nHeight);
  if (di.Empty() || dj.Empty()) return;
  // Only the cells that reach into the destination.
  for (int64_t cy = dj.nBegin / nCell * nCell; cy < dj.nEnd; cy += nCell) {
    const SPAN cellM = {cy, std::min<int64_t>(cy + nCell, h)};
    // Rounding the start down to a multiple of nCell keeps the grid tied to the area's corner:
    // with cells of 8 and a first visible column of 13, the first cell starts at 8. A grid tied to
    // the clipped edge would shift as the area moves off the surface.
    for (int64_t cx = di.nBegin / nCell * nCell; cx < di.nEnd; cx += nCell) {
      // The last cell is cut at the area's edge: a width of 20 with cells of 8 ends in [16, 20).
      const SPAN cellL = {cx, std::min<int64_t>(cx + nCell, w)};
      uint32_t p = 0;
      if (f.bDirect3D) {
        // The corner pixel alone decides in Direct3D, so a cell whose corner lies outside the
        // source is skipped even if the rest of it lies inside.
        if (cx < si.nBegin || cx >= si.nEnd || cy < sj.nBegin || cy >= sj.nEnd) continue;
        p = Get(src, sx + cx, sy + cy);
        if (f.bTransMode && Transparent(p, src.nBpp, f)) continue;
        p = CornerColour(p, dest, src, f);
      } else {
        const SPAN l = {std::max(cellL.nBegin, si.nBegin), std::min(cellL.nEnd, si.nEnd)};
        const SPAN m = {std::max(cellM.nBegin, sj.nBegin), std::min(cellM.nEnd, sj.nEnd)};
        if (l.Empty() || m.Empty() || !CellAverage(src, sx, sy, l, m, f, p)) continue;
        // An average of visible pixels can come out equal to the transparent value; such a cell is
        // treated as transparent and leaves the destination alone.
        if (f.bTransMode && p == f.dwTransPixel) continue;
      }
      // Clipped to the destination only, so a cell that the source covers in part is still filled
      // whole.
      const int64_t j1 = std::min(cellM.nEnd, dj.nEnd), i1 = std::min(cellL.nEnd, di.nEnd);
      for (int64_t j = std::max(cellM.nBegin, dj.nBegin); j < j1; ++j)
        for (int64_t i = std::max(cellL.nBegin, di.nBegin); i < i1; ++i) Put(dest, x + i, y + j, p);
    }
  }
}
