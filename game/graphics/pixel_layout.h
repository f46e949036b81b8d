// Pixel layouts: where the red, green, blue and alpha fields of a 16- or
// 32-bit pixel lie. A component c of 0-255 is stored as c * max / 255
// shifted left by its shift, unless a function says otherwise.
#pragma once

#include <cstdint>

struct DDPIXELLAYOUT {
  int32_t nShiftR, nShiftG, nShiftB, nShiftA;
  int32_t nMaxR, nMaxG, nMaxB, nMaxA;  // all-ones value of each field
};
static_assert(sizeof(DDPIXELLAYOUT) == 32, "a pixel layout is eight int32");

// The opaque alpha bit of a 16-bit pixel: the alpha field's lowest bit.
inline uint32_t AlphaBit(const DDPIXELLAYOUT& l) {
  return static_cast<uint32_t>(l.nMaxA & 1) << l.nShiftA;
}

// The lowest set bit of the mask, within its first nBitCount bits, and the
// field's all-ones value; both 0 for a mask with no bit set there.
void FieldOfMask(uint32_t dwMask, int nBitCount, int32_t& nShift, int32_t& nMax);

// The layout of a DirectDraw pixel format from its colour masks; alpha 0.
DDPIXELLAYOUT LayoutFromMasks(uint32_t dwMaskR, uint32_t dwMaskG, uint32_t dwMaskB, int nBitCount);

// Direct3D formats (the D3DFORMAT numbers the display uses).
enum : int32_t {
  kD3DFmtA8R8G8B8 = 21,
  kD3DFmtX8R8G8B8 = 22,
  kD3DFmtR5G6B5 = 23,
  kD3DFmtA1R5G5B5 = 25,
};

// What a Direct3D display of one depth uses: its back-buffer and texture
// formats and their layouts.
struct D3DMODEFORMATS {
  int32_t nBackFormat;
  int32_t nTexFormat;
  DDPIXELLAYOUT texLayout;   // g_PixelLayout
  DDPIXELLAYOUT backLayout;  // g_BackPixelLayout
  bool bBackLayout;          // false: g_BackPixelLayout is left as it is
};

// The formats of a Direct3D display at nBpp (16 or 32) in a window or full
// screen; false for any other depth.
bool D3DFormatsFor(int nBpp, bool bWindowed, D3DMODEFORMATS& out);

// "X8R8G8B8", "R5G6B5", "A1R5G5B5", or an empty text for other formats.
const char* D3DFormatName(int32_t nFormat);
