/*
 * Turns a picture's colours back into palette numbers. The palette is first laid out as one lookup
 * from colour key to entry number, then each pixel is read, brought to the same kind of key and
 * looked up. Both sides must build their keys alike: a packed 24-bit colour, or the 16-bit pixel
 * value itself for DirectDraw at 16 bpp.
 */
#include "game/graphics/pal_index_map.h"

#include <cstring>
#include <unordered_map>

#include "game/graphics/blit_clip.h"

namespace {

uint32_t Rgb24(uint32_t r, uint32_t g, uint32_t b) {
  return r << 16 | g << 8 | b;
}

// Widens a field to 0-255, rounding down: 16 of 31 gives 131. A field of width 0 gives 0 and
// avoids a division by zero.
uint32_t Scaled(uint32_t dwPixel, int32_t nShift, int32_t nMax) {
  return nMax > 0 ? ((dwPixel >> nShift) & static_cast<uint32_t>(nMax)) * 255 / static_cast<uint32_t>(nMax)
                  : 0;
}

// The key a pixel is looked up by: its colour as the palette holds it.
uint32_t PixelKey(const uint8_t* p, int32_t nBpp, const PALMAPMODE& m) {
  if (nBpp == 16) {
    uint16_t w;
    std::memcpy(&w, p, 2);
    if (!m.bD3D) return w;
    const DDPIXELLAYOUT& l = m.layout;
    return Rgb24(Scaled(w, l.nShiftR, l.nMaxR), Scaled(w, l.nShiftG, l.nMaxG), Scaled(w, l.nShiftB, l.nMaxB));
  }
  return Rgb24(p[2], p[1], p[0]);
}

uint32_t EntryKey(const PALRGB& e, int32_t nBpp, const PALMAPMODE& m) {
  if (nBpp == 16 && !m.bD3D) {
    PALTARGET t;
    t.bD3D = false;
    t.nBpp = 16;
    t.layout = m.layout;
    return PalValue(t, 1, e.r, e.g, e.b);
  }
  return Rgb24(e.r, e.g, e.b);
}

}  // namespace

void BuildPalIndexMap(const SurfaceView& v, int32_t nPitchPixels, const PALRGB* pPalette,
                      const PALMAPMODE& mode, uint8_t* pOut) {
  if (v.nBpp != 16 && v.nBpp != 24 && v.nBpp != 32) return;
  // The first entry of each colour, looked up per pixel instead of a walk
  // over the 256 entries.
  std::unordered_map<uint32_t, uint8_t> first;
  // Walking down lets the lower number overwrite the higher, so of equal colours at 3 and 9 the
  // lookup keeps 3.
  for (int n = 255; n >= 0; --n) first[EntryKey(pPalette[n], v.nBpp, mode)] = static_cast<uint8_t>(n);
  const int32_t nBytes = v.BytesPerPixel();
  for (int32_t y = 0; y < v.nHeight; ++y) {
    const uint8_t* pRow = v.Row(y);
    uint8_t* pDst = pOut + static_cast<ptrdiff_t>(y) * nPitchPixels;
    for (int32_t x = 0; x < v.nWidth && x < nPitchPixels; ++x) {
      const uint8_t* p = pRow + x * nBytes;
      // Answered before the lookup, which would otherwise give the number of the first black
      // entry.
      if (v.nBpp == 16 && mode.bD3D && mode.bColorKey && p[0] == 0 && p[1] == 0) {
        pDst[x] = 0;
        continue;
      }
      const auto it = first.find(PixelKey(p, v.nBpp, mode));
      pDst[x] = it != first.end() ? it->second : 0;
    }
  }
}
