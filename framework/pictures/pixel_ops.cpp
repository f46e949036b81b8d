/*
 * Pixel loops that work in place on rows reached through a PixelView, so one set of code serves
 * pixels of 1, 3 and 4 bytes and any pitch. Mirroring only moves whole pixels, while the mask and
 * the blackening compare colour bytes. The functions share no state, but their order matters:
 * BuildMask looks for the transparent colour in the picture, so it has to run before
 * BlackenTransparent turns that colour into black.
 */
#include "framework/pictures/pixel_ops.h"

#include <algorithm>

namespace {

void SwapPixels(uint8_t* a, uint8_t* b, int nBpp) {
  for (int i = 0; i < nBpp; ++i) std::swap(a[i], b[i]);
}

// Mirrors columns [x0, x0 + w) left to right in rows [y0, y0 + h).
void MirrorX(const PixelView& v, int32_t x0, int32_t w, int32_t y0, int32_t h) {
  const int nBpp = BytesPerPixel(v.format);
  for (int32_t y = y0; y < y0 + h; ++y) {
    // Swaps inward from both ends. With w = 5 the pairs are 0 and 4, then 1 and 3; column 2 stays.
    for (int32_t i = 0; i < w / 2; ++i) SwapPixels(v.At(x0 + i, y), v.At(x0 + w - 1 - i, y), nBpp);
  }
}

// Mirrors rows [y0, y0 + h) top to bottom in columns [x0, x0 + w).
void MirrorY(const PixelView& v, int32_t x0, int32_t w, int32_t y0, int32_t h) {
  const size_t nBytes = static_cast<size_t>(w) * static_cast<size_t>(BytesPerPixel(v.format));
  for (int32_t i = 0; i < h / 2; ++i) {
    uint8_t* a = v.At(x0, y0 + i);
    uint8_t* b = v.At(x0, y0 + h - 1 - i);
    std::swap_ranges(a, a + nBytes, b);
  }
}

}  // namespace

void MirrorCells(const PixelView& v, int32_t nCellW, int32_t nCellH) {
  const bool bX = nCellW > 0;
  const bool bY = nCellH > 0;
  if (!bX && !bY) return;
  // A direction that is switched off takes the whole picture as its cell, so the loops below pass
  // over it once.
  const int32_t cw = bX ? nCellW : v.nWidth;
  const int32_t ch = bY ? nCellH : v.nHeight;
  if (cw <= 0 || ch <= 0) return;
  // A cell that would cross the edge is skipped: with a width of 100 and cells of 32, columns 96
  // to 99 stay as they are.
  for (int32_t y0 = 0; y0 + ch <= v.nHeight; y0 += ch) {
    for (int32_t x0 = 0; x0 + cw <= v.nWidth; x0 += cw) {
      if (bX) MirrorX(v, x0, cw, y0, ch);
      if (bY) MirrorY(v, x0, cw, y0, ch);
    }
  }
}

void BuildMask(const PixelView& pic, const PixelView& mask, uint8_t byTransIndex, uint8_t byMaskIndex,
               const BmpColor& trans) {
  const int nBpp = BytesPerPixel(pic.format);
  for (int32_t y = 0; y < pic.nHeight; ++y) {
    const uint8_t* src = pic.Row(y);
    uint8_t* out = mask.Row(y);
    for (int32_t x = 0; x < pic.nWidth; ++x, src += nBpp, out += nBpp) {
      if (pic.format == ePixelFormat::Index8) {
        *out = *src == byTransIndex ? 255 : byMaskIndex;
        continue;
      }
      const uint8_t v = src[0] == trans.b && src[1] == trans.g && src[2] == trans.r ? 255 : 0;
      out[0] = out[1] = out[2] = v;
      if (nBpp == 4) out[3] = src[3];
    }
  }
}

void BlackenTransparent(const PixelView& pic, const BmpColor& trans) {
  // Index pixels hold palette positions, so there are no colour bytes to compare.
  if (pic.format == ePixelFormat::Index8) return;
  const int nBpp = BytesPerPixel(pic.format);
  for (int32_t y = 0; y < pic.nHeight; ++y) {
    uint8_t* p = pic.Row(y);
    for (int32_t x = 0; x < pic.nWidth; ++x, p += nBpp) {
      if (p[0] == trans.b && p[1] == trans.g && p[2] == trans.r) p[0] = p[1] = p[2] = 0;
    }
  }
}
