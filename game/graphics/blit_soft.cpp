/*
 * Works on locked pixels in plain memory, without the device. SoftBlt finds a source position for
 * each destination pixel and leaves the transparency test and format change to CopyPixel, while
 * SoftFill writes a value that Argb16 can prepare for 16 bpp. WriteQuad touches no pixels: it
 * computes the vertices for the same kind of rectangle when the device draws it.
 */
#include "game/graphics/blit_soft.h"

#include <cstring>

namespace {

uint16_t Get16(const SurfaceView& v, int32_t x, int32_t y) {
  uint16_t w;
  // memcpy reads the pixel without asking for an aligned address. There is no bounds check in
  // these four helpers, so callers test the position first.
  std::memcpy(&w, v.Row(y) + x * 2, 2);
  return w;
}
uint32_t Get32(const SurfaceView& v, int32_t x, int32_t y) {
  uint32_t d;
  std::memcpy(&d, v.Row(y) + x * 4, 4);
  return d;
}
void Put16(const SurfaceView& v, int32_t x, int32_t y, uint16_t w) {
  std::memcpy(v.Row(y) + x * 2, &w, 2);
}
void Put32(const SurfaceView& v, int32_t x, int32_t y, uint32_t d) {
  std::memcpy(v.Row(y) + x * 4, &d, 4);
}

bool Inside(const SurfaceView& v, int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x < v.nWidth && y < v.nHeight;
}

// Green is doubled to move a 5-bit value into a field one bit wider: 31 becomes 62. The source's
// alpha is not carried over.
uint16_t ToBack16(uint16_t w, const DDPIXELLAYOUT& from, const DDPIXELLAYOUT& to) {
  const uint32_t r = (w >> from.nShiftR) & from.nMaxR;
  const uint32_t g = ((w >> from.nShiftG) & from.nMaxG) * 2;
  const uint32_t b = (w >> from.nShiftB) & from.nMaxB;
  return static_cast<uint16_t>((r << to.nShiftR) | (g << to.nShiftG) | (b << to.nShiftB));
}

// Copies one pixel by the blit's rules; both positions are inside.
void CopyPixel(const SurfaceView& dest, const SurfaceView& src, const SOFTBLIT& b, int32_t dx, int32_t dy,
               int32_t sx, int32_t sy) {
  if (dest.nBpp == 32) {
    const uint32_t d = Get32(src, sx, sy);
    if (b.bTrans && (d >> 24) == 0) return;
    Put32(dest, dx, dy, d);
  } else {
    uint16_t w = Get16(src, sx, sy);
    // Tested before the conversion, which drops the alpha bit. 0x5FFF has bits 15 and 13 clear and
    // is skipped; 0x2000 is copied.
    if (b.bTrans && (w & 0xA000) == 0) return;
    if (b.bToBack) w = ToBack16(w, src.layout, b.backLayout);
    Put16(dest, dx, dy, w);
  }
}

}  // namespace

void SoftBlt(const SurfaceView& dest, const SurfaceView& src, const SOFTBLIT& b) {
  // The size test also keeps the divisions by b.w and b.h below from meeting a zero.
  if ((dest.nBpp != 16 && dest.nBpp != 32) || src.nBpp != dest.nBpp || b.w <= 0 || b.h <= 0) return;
  if (b.sw == b.w && b.sh == b.h) {
    for (int32_t j = 0; j < b.h; ++j)
      for (int32_t k = 0; k < b.w; ++k)
        if (Inside(dest, b.x + k, b.y + j) && Inside(src, b.sx + k, b.sy + j))
          CopyPixel(dest, src, b, b.x + k, b.y + j, b.sx + k, b.sy + j);
    return;
  }
  const float fRowStep = static_cast<float>(b.sh) / static_cast<float>(b.h);
  const double dColStep = static_cast<double>(b.sw) / b.w;
  for (int32_t j = 0; j < b.h; ++j) {
    // Truncation repeats or skips rows: 3 source rows over 6 give a step of 0.5 and read rows 0,
    // 0, 1, 1, 2, 2.
    const int32_t r = static_cast<int32_t>(static_cast<float>(j) * fRowStep);
    const int32_t ny = b.y + j, nsy = b.sy + r;
    if (ny < 0 || ny >= dest.nHeight || nsy < 0 || nsy >= src.nHeight) continue;
    for (int32_t k = 0; k < b.w; ++k) {
      int32_t c = static_cast<int32_t>(k * dColStep);
      if (b.sw >= 0) {
        if (c < 0 || c >= b.sw) continue;
      } else {
        if (!(b.sw < c && c <= 0)) continue;
        // A backwards read starts one column left of sx. With sw = -4 and w = 4, c runs 0, -1, -2,
        // -3 and becomes -1 to -4, so sx itself is not read.
        c -= 1;
      }
      if (Inside(dest, b.x + k, ny) && Inside(src, b.sx + c, nsy))
        CopyPixel(dest, src, b, b.x + k, ny, b.sx + c, nsy);
    }
  }
}

void ClearSeeThroughTexels(const SurfaceView& v) {
  if (v.nBpp != 16 && v.nBpp != 32) return;
  for (int32_t y = 0; y < v.nHeight; ++y)
    for (int32_t x = 0; x < v.nWidth; ++x) {
      if (v.nBpp == 32 && Get32(v, x, y) >> 24 == 0) Put32(v, x, y, 0);
      // 0x7FFF has bit 15 clear but bit 13 set, so CopyPixel would draw it; stored as 0 it is
      // skipped.
      if (v.nBpp == 16 && (Get16(v, x, y) & 0x8000) == 0) Put16(v, x, y, 0);
    }
}

uint16_t Argb16(uint32_t dwColor, const DDPIXELLAYOUT& l, bool bToBack, const DDPIXELLAYOUT& back) {
  // Scales 0..255 to the field's maximum, rounding down: 0x80 with a maximum of 31 gives 128 * 31
  // / 255 = 15.
  const uint32_t a = (dwColor >> 24) * l.nMaxA / 255, r = ((dwColor >> 16) & 0xFF) * l.nMaxR / 255;
  const uint32_t g = ((dwColor >> 8) & 0xFF) * l.nMaxG / 255, b = (dwColor & 0xFF) * l.nMaxB / 255;
  if (bToBack)  // a back buffer without an alpha field gets none
    return static_cast<uint16_t>((back.nMaxA ? a << back.nShiftA : 0) | (r << back.nShiftR) |
                                 (g * 2 << back.nShiftG) | (b << back.nShiftB));
  return static_cast<uint16_t>((a << l.nShiftA) | (r << l.nShiftR) | (g << l.nShiftG) | (b << l.nShiftB));
}

void SoftFill(const SurfaceView& dest, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t dwValue) {
  if (dest.nBpp != 16 && dest.nBpp != 32) return;
  for (int32_t j = 0; j < h; ++j) {
    const int32_t ny = y + j;
    if (ny < 0 || ny >= dest.nHeight) continue;
    for (int32_t k = 0; k < w; ++k) {
      const int32_t nx = x + k;
      if (nx < 0 || nx >= dest.nWidth) continue;
      if (dest.nBpp == 32)
        Put32(dest, nx, ny, dwValue);
      else
        Put16(dest, nx, ny, static_cast<uint16_t>(dwValue));
    }
  }
}

void WriteQuad(QUADVERTEX* p, int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy, int32_t sw,
               int32_t sh, int32_t nTexW, int32_t nTexH, uint32_t dwColor) {
  // Direct3D 9 puts pixel centres on whole coordinates, so the edges move back by half a pixel to
  // line texels up with pixels. With x = 10 and w = 4 they lie at 9.5 and 13.5, around pixels 10
  // to 13.
  const float fL = x - 0.5f, fT = y - 0.5f, fR = x + w - 0.5f, fB = y + h - 0.5f;
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  if (nTexW > 0 && nTexH > 0) {
    u0 = static_cast<float>(sx) / nTexW;
    u1 = static_cast<float>(sx + sw) / nTexW;
    v0 = static_cast<float>(sy) / nTexH;
    v1 = static_cast<float>(sy + sh) / nTexH;
  }
  p[0] = {fL, fT, 0, 1, dwColor, u0, v0};
  p[1] = {fL, fB, 0, 1, dwColor, u0, v1};
  p[2] = {fR, fT, 0, 1, dwColor, u1, v0};
  p[3] = {fR, fB, 0, 1, dwColor, u1, v1};
}
