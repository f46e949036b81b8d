// Views of pixels for the drawing layer's software loops, so that the same
// loop serves both back ends and is tested natively at every depth: a
// locked surface (pointer, pitch, depth, layout) and the pixel rows of a
// loaded bitmap (bits, stride, depth, row order).
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/graphics/pixel_layout.h"

// A locked surface: rows top-down, nPitch bytes apart.
struct SurfaceView {
  uint8_t* pBits = nullptr;
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  ptrdiff_t nPitch = 0;
  int32_t nBpp = 0;           // 8, 16, 24 or 32
  DDPIXELLAYOUT layout = {};  // where the fields of a 16- or 32-bit pixel lie

  int32_t BytesPerPixel() const { return nBpp / 8; }
  uint8_t* Row(int32_t y) const { return pBits + static_cast<ptrdiff_t>(y) * nPitch; }
};

// The pixel rows of a bitmap as a DIB section holds them.
struct BitmapView {
  const uint8_t* pBits = nullptr;
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  ptrdiff_t nStride = 0;  // bytes from one stored row to the next
  int32_t nBpp = 0;       // 1, 4, 8, 16, 24 or 32
  bool bBottomUp = true;  // the first stored row is the picture's bottom row

  // Picture row y (0 the top row).
  const uint8_t* Row(int32_t y) const {
    const int32_t nStored = bBottomUp ? nHeight - 1 - y : y;
    return pBits + static_cast<ptrdiff_t>(nStored) * nStride;
  }
};
