// The palette arithmetic of the drawing layer, shared by both back ends:
// blending and rotating palette ranges, turning an entry into a 16-bit
// pixel, reading the palette from the colour block of a palette picture,
// the fade of a screen without a palette, the transparent colour in each
// form its users need, and the half-blend table of 8-bit displays.
#pragma once

#include <cstdint>

#include "game/graphics/pixel_layout.h"
#include "game/graphics/surface_view.h"

// One palette entry in the Windows palette-entry layout. At 16 bpp in
// DirectDraw the colour bytes hold the pixel's raw field values, elsewhere
// components of 0-255.
struct PALENTRY {
  uint8_t peRed, peGreen, peBlue, peFlags;
};
static_assert(sizeof(PALENTRY) == 4, "a palette entry is four bytes");

const int kPalEntries = 256;

// The display a palette operation works for.
struct PALMODE {
  bool bD3D = false;
  int32_t nBpp = 32;
  DDPIXELLAYOUT layout = {};  // 16 and 32 bpp: where the pixel's fields lie
};

// Entries first..last of out := the same entries of src mixed toward
// (r, g, b): factor 256 keeps src, 0 gives the colour; flags 1. The range
// is held to 0-255 and the factor to 0-256; first > last changes nothing.
// out and src may be the same array.
void PalBlend(PALENTRY* out, int first, int last, int factor, uint8_t r, uint8_t g, uint8_t b,
              const PALENTRY* src);

// out := src; then within first..last every entry moves count places up
// (direction 0; the top count wrap to the bottom) or down (direction 1).
// Only at 8, 16 and 32 bpp (24: nothing at all). The range is held to
// 0-255 and count to 0..last - first + 1. out and src may be the same.
void PalRotate(PALENTRY* out, int first, int last, int count, int direction, const PALENTRY* src, int nBpp);

// The entry's colour bytes masked into the layout's fields.
uint16_t PalToRGB16(const PALENTRY& e, const DDPIXELLAYOUT& layout);

// The colour block of a palette picture: 16 x 16 pixels from row 8 and
// column 0, entry k at row 8 + k / 16, column k % 16.
const int kPalBlockTop = 8;
const int kPalBlockSide = 16;
// Reads the block of the locked picture into the palette as the mode
// keeps it (Direct3D: a pixel of alpha 0 leaves its entry; 16 bpp
// Direct3D scales the fields to 0-255, DirectDraw keeps them raw; 32 bpp
// takes bytes 2, 1, 0 and the alpha as flags). Other depths: nothing.
// False, with nothing changed, for a picture smaller than 16 x 24.
bool ReadPalBlock(PALENTRY* pal, const SurfaceView& v, bool bD3D);

// dest := the colour (r, g, b) mixed with src by nFade (256 shows src, 0
// the colour; held to 0-256), over the area both views cover, at 16 and 32
// bpp (32: alpha kept; 16: the other bits 0). Other depths: nothing.
void FadeUnPal(const SurfaceView& dest, const SurfaceView& src, int nFade, uint8_t r, uint8_t g, uint8_t b);

// A field of a pixel and its value scaled to 0-255.
inline uint32_t FieldOf(uint32_t dwPixel, int32_t nShift, int32_t nMax) {
  return (dwPixel >> nShift) & static_cast<uint32_t>(nMax);
}
inline uint32_t FieldTo255(uint32_t dwField, int32_t nMax) {
  return nMax > 0 ? dwField * 255 / static_cast<uint32_t>(nMax) : 0;
}

// --- The transparent colour -----------------------------------------------

// What setting the transparent colour writes, per form; the b* flags say
// which forms the mode writes at all.
struct TRANSMIT {
  bool bD3DForms = false;  // rgbTransmit and the four Direct3D values
  uint8_t r = 0, g = 0, b = 0;
  uint32_t dwTransTex = 0, dwTransBack = 0;
  uint16_t wTransmit_16 = 0, wTransBack_16 = 0;
  bool bPixel = false;  // g_dwTransPixel
  uint32_t dwTransPixel = 0;
  bool bBytes32 = false;  // the DirectDraw context's 32-bit bytes := b, g, r
};

// The colour given as red, green and blue.
TRANSMIT TransmitFromRGB(const PALMODE& m, uint8_t r, uint8_t g, uint8_t b);
// The colour of a pixel of the display's depth (at 8 bpp a palette index).
// In Direct3D at 16 bpp the fields are scaled to 0-255 for the ARGB forms
// and wTransBack_16 is the pixel itself with the alpha bit.
TRANSMIT TransmitFromPixel(const PALMODE& m, uint32_t dwPixel);
// The top-left pixel of a locked picture (0 when it is empty).
uint32_t TopLeftPixel(const SurfaceView& v);

// --- The half-blend table ----------------------------------------------------

const int kHalfBlendSize = 65536;
// Entry [i * 256 + j]: the palette number of an equal mix of i and j (8-bit
// DirectDraw only).
extern uint8_t g_HalfBlendTable[kHalfBlendSize];

// Reads a raw table file of exactly 65536 bytes into pTable (a buffer of
// that size): false when it cannot be opened or has another size, and then
// the table is left as it was.
bool ReadHalfBlendFile(uint8_t* pTable, const char* pFileName);
