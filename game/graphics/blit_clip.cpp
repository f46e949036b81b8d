/*
 * Works out rectangles, circle points and pixel values purely from its arguments. ClipBltRects
 * trims the source to its picture and carries the loss over to the destination; for DirectDraw
 * stretches ClipDestAxis then trims the destination and carries that loss back. The sign of a
 * source size holds the mirror direction, the same form that MirrorClipRect produces.
 */
#include "game/graphics/blit_clip.h"

#include <algorithm>
#include <utility>

namespace {

// Clips one axis of a DirectDraw stretched destination, the source following
// in proportion; false when nothing of it is left.
bool ClipDestAxis(int32_t nLimit, int32_t& x, int32_t& w, int32_t& sx, int32_t& sw) {
  if (x < 0) {
    if (x + w < 0 || w == 0) {
      w = 0;
      return false;
    }
    // With x -10, w 40, sx 0 and sw 20 a quarter is lost: sx becomes 5, sw 15 and w 30.
    const int32_t nNew = static_cast<int32_t>(static_cast<double>(-x) / w * sw + sx);
    sw -= nNew - sx;
    sx = nNew;
    w += x;
    x = 0;
  }
  if (x + w > nLimit) {
    if (x >= nLimit || w == 0) {
      w = 0;
      return false;
    }
    sw = static_cast<int32_t>(static_cast<double>(nLimit - x) / w * sw);
    w = nLimit - x;
  }
  return true;
}

}  // namespace

bool ClipBltRects(const BLITBOUNDS& b, int32_t& x, int32_t& y, int32_t& w, int32_t& h, int32_t& sx,
                  int32_t& sy, int32_t& sw, int32_t& sh) {
  if (w <= 0 || h <= 0 || sw == 0 || sh == 0) return false;
  const bool bMirrorX = sw < 0, bMirrorY = sh < 0;
  if (sw == w && sh == h) {
    int32_t nRight = std::min(sx + sw, b.nSrcWidth), nBottom = std::min(sy + sh, b.nSrcHeight);
    int32_t nSx = std::max(sx, 0), nSy = std::max(sy, 0);
    // A destination cut at its near edge is also cut at its far edge: a
    // rectangle reaching past it would otherwise be refused whole.
    if (x < 0) {
      // With x -10 and 40 columns from source 0, nSx becomes 10 and 30 columns stay; a destination
      // 20 wide then cuts nRight from 40 to 30.
      nSx -= x;
      x = 0;
    }
    if (nRight - nSx + x > b.nDestWidth) nRight = nSx + b.nDestWidth - x;
    if (y < 0) {
      nSy -= y;
      y = 0;
    }
    if (nBottom - nSy + y > b.nDestHeight) nBottom = nSy + b.nDestHeight - y;
    sx = nSx;
    sy = nSy;
    sw = w = nRight - nSx;
    sh = h = nBottom - nSy;
  } else {
    const double dRatioX = static_cast<double>(sw) / w, dRatioY = static_cast<double>(sh) / h;
    if (dRatioX == 0 || dRatioY == 0) return false;
    int32_t nLeft = sx, nRight = sx + sw, nTop = sy, nBottom = sy + sh;
    const bool bSwapX = b.bD3D && bMirrorX, bSwapY = b.bD3D && bMirrorY;
    // A negative size puts the right edge in nLeft. The swap orders the edges for clamping and is
    // undone below, so that sw comes out negative again: start 40, size -40 and a source 30 wide
    // give start 30, size -30 and a kept share of -0.75.
    if (bSwapX) std::swap(nLeft, nRight);
    if (bSwapY) std::swap(nTop, nBottom);
    nLeft = std::max(nLeft, 0);
    nTop = std::max(nTop, 0);
    nRight = std::min(nRight, b.nSrcWidth);
    nBottom = std::min(nBottom, b.nSrcHeight);
    const double dKeptX = static_cast<double>(nRight - nLeft) / sw;
    const double dKeptY = static_cast<double>(nBottom - nTop) / sh;
    if (bSwapX) std::swap(nLeft, nRight);
    if (bSwapY) std::swap(nTop, nBottom);
    sx = nLeft;
    sy = nTop;
    sw = nRight - nLeft;
    sh = nBottom - nTop;
    if (b.bD3D) {
      // The device clips the quad; a mirrored kept part is negative, so
      // negating it leaves the destination size positive.
      w = static_cast<int32_t>(dKeptX * w);
      h = static_cast<int32_t>(dKeptY * h);
      if (bMirrorX) w = -w;
      if (bMirrorY) h = -h;
    } else {
      w = static_cast<int32_t>(dKeptX * w);
      h = static_cast<int32_t>(dKeptY * h);
      if (!ClipDestAxis(b.nDestWidth, x, w, sx, sw)) return false;
      if (!ClipDestAxis(b.nDestHeight, y, h, sy, sh)) return false;
    }
  }
  // A size whose sign has turned means that nothing is left: a source start of 100 in a picture 64
  // wide gives 64 - 100 = -36, refused here.
  const bool bSwOk = bMirrorX ? sw < 0 : sw > 0;
  const bool bShOk = bMirrorY ? sh < 0 : sh > 0;
  return bSwOk && bShOk && w > 0 && h > 0;
}

// In a cell of 32, columns 40 to 47 mirror onto 55 down to 48, so the start becomes the exclusive
// edge 40 + 32 - 2 * 8 = 56 and the size -8. A span wider than the cell is left unmirrored.
void MirrorClipRect(int32_t nCellW, int32_t nCellH, int32_t& sx, int32_t& sy, int32_t& sw, int32_t& sh) {
  auto axis = [](int32_t e, int32_t& s, int32_t& n) {
    if (e == 0 || n > e) return;
    if (n == e)
      s += n;
    else
      s += e - 2 * (s % e);
    n = -n;
  };
  axis(nCellW, sx, sw);
  axis(nCellH, sy, sh);
}

std::vector<CIRCLEPOINT> CirclePoints(int32_t cx, int32_t cy, int32_t r) {
  std::vector<CIRCLEPOINT> out;
  if (r < 1) return out;
  // Only the eighth from x = 0 to x = y is walked; the other seven points are its reflections. The
  // error term d must be updated with the old y, before y steps down. Radius 1 takes one step,
  // giving 8 entries for 4 distinct points.
  int32_t x = 0, y = r, d = 3 - 2 * r;
  while (x <= y) {
    const CIRCLEPOINT k[8] = {{cx + x, cy + y}, {cx - x, cy + y}, {cx + x, cy - y}, {cx - x, cy - y},
                              {cx + y, cy + x}, {cx - y, cy + x}, {cx + y, cy - x}, {cx - y, cy - x}};
    out.insert(out.end(), k, k + 8);
    if (d < 0) {
      d += 4 * x + 6;
    } else {
      d += 4 * (x - y) + 10;
      --y;
    }
    ++x;
  }
  return out;
}

uint32_t PalValue(const PALTARGET& t, uint32_t n, uint8_t r, uint8_t g, uint8_t b) {
  if (n > 255) return 0;
  if (t.bD3D) {
    switch (t.nBpp) {
      case 16:
      case 32:
        return n == 0 ? t.dwTransTex : 0xFF000000u + r * 65536u + g * 256u + b;
      case 24:
        // Blue is the high byte here, unlike in the DirectDraw value: pure red gives 0x0000FF here
        // and 0xFF0000 there.
        return b * 65536u + g * 256u + r;
      case 8:
        return n;
      default:
        return 0;
    }
  }
  switch (t.nBpp) {
    case 8:
      return n;
    case 16: {
      const DDPIXELLAYOUT& l = t.layout;
      // Channels are masked, not scaled, so they must already lie in the field's range: 128
      // against a maximum of 31 would leave 0.
      return ((b & l.nMaxB) << l.nShiftB) | ((g & l.nMaxG) << l.nShiftG) | ((r & l.nMaxR) << l.nShiftR);
    }
    case 24:
    case 32:
      return r * 65536u + g * 256u + b;
    default:
      return 0;
  }
}
