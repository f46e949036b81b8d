// A view of pixel rows in memory: the common ground of the BMP decoder, the
// editor's GDI surfaces and the game's drawing layer, so that pixel loops
// are written once and tested natively.
#pragma once

#include <cstddef>
#include <cstdint>

enum class ePixelFormat {
  Index8,  // one palette index per pixel
  Bgr24,   // blue, green, red
  Bgrx32,  // blue, green, red, a fourth byte (reserved or alpha)
};

inline int BytesPerPixel(ePixelFormat format) {
  switch (format) {
    case ePixelFormat::Index8:
      return 1;
    case ePixelFormat::Bgr24:
      return 3;
    default:
      return 4;
  }
}

// One colour as BMP colour tables and DIB palettes hold it.
struct BmpColor {
  uint8_t b = 0, g = 0, r = 0, a = 0;  // a: the reserved byte
  bool SameRgb(const BmpColor& o) const { return b == o.b && g == o.g && r == o.r; }
};

// Rows top-down, nPitch bytes apart (at least nWidth pixels each).
struct PixelView {
  uint8_t* pBits = nullptr;
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  ptrdiff_t nPitch = 0;
  ePixelFormat format = ePixelFormat::Bgrx32;

  uint8_t* Row(int32_t y) const { return pBits + static_cast<ptrdiff_t>(y) * nPitch; }
  uint8_t* At(int32_t x, int32_t y) const {
    return Row(y) + static_cast<ptrdiff_t>(x) * BytesPerPixel(format);
  }
};
