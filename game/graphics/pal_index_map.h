// The per-pixel palette index map of a loaded picture: for each pixel the
// number of the first palette entry of its colour, so that palette effects
// can recolour a picture whose pixels no longer carry indexes.
#pragma once

#include <cstdint>

#include "game/graphics/surface_view.h"

struct PALRGB {
  uint8_t r, g, b;
};

// How a pixel is compared with the palette's entries.
struct PALMAPMODE {
  bool bD3D = true;
  bool bColorKey = false;  // Direct3D 16 bpp: a pixel of value 0 is entry 0
  DDPIXELLAYOUT layout = {};
};

// Writes one byte per pixel into pOut, rows of nPitchPixels bytes, nHeight
// rows: the first of the 256 entries whose colour equals the pixel's, 0
// when none does. 16 bpp: Direct3D scales each field to 0-255 and compares
// with the entry; DirectDraw compares the pixel with the entry's value in
// the layout (the palette holds field values there). 24 and 32 bpp: bytes
// 2, 1, 0 against red, green, blue. 8 bpp (and other depths): nothing.
void BuildPalIndexMap(const SurfaceView& v, int32_t nPitchPixels, const PALRGB* pPalette,
                      const PALMAPMODE& mode, uint8_t* pOut);
