// Views of pixels for the drawing layer's software loops, so that the same
// loop serves both back ends and is tested natively at every depth: a
// locked surface (pointer, pitch, depth, layout) and the pixel rows of a
// loaded bitmap (bits, stride, depth, row order).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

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
  bool Contains(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < nWidth && y < nHeight; }
  // The pixel at (x, y) of an 8-, 16- or 32-bit view, unchecked.
  uint32_t Get(int32_t x, int32_t y) const {
    const uint8_t* p = Row(y) + static_cast<ptrdiff_t>(x) * BytesPerPixel();
    if (nBpp == 8) return *p;
    if (nBpp == 16) {
      uint16_t w;
      std::memcpy(&w, p, 2);
      return w;
    }
    uint32_t d;
    std::memcpy(&d, p, 4);
    return d;
  }
  void Put(int32_t x, int32_t y, uint32_t d) const {
    uint8_t* p = Row(y) + static_cast<ptrdiff_t>(x) * BytesPerPixel();
    if (nBpp == 8) {
      *p = static_cast<uint8_t>(d);
    } else if (nBpp == 16) {
      const uint16_t w = static_cast<uint16_t>(d);
      std::memcpy(p, &w, 2);
    } else {
      std::memcpy(p, &d, 4);
    }
  }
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
