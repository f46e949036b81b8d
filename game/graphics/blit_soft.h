// The drawing layer's software copy, stretch and fill over locked pixels,
// and the quad the device draws a blit or fill with.
#pragma once

#include <cstdint>

#include "game/graphics/pixel_layout.h"
#include "game/graphics/surface_view.h"

// One software blit of src (sx, sy, sw, sh) onto dest (x, y, w, h); sw or
// sh negative read the source backwards.
struct SOFTBLIT {
  int32_t x = 0, y = 0, w = 0, h = 0;
  int32_t sx = 0, sy = 0, sw = 0, sh = 0;
  bool bTrans = false;   // skip see-through source pixels
  bool bToBack = false;  // 16 bpp: convert to backLayout (full-screen back buffer)
  DDPIXELLAYOUT backLayout = {};
};

// Copies at 16 and 32 bpp (other depths: nothing); only pixels inside both
// surfaces are read and written. Same size when sw = w and sh = h.
// See-through: 32-bit alpha 0; 16-bit with bits 15 and 13 clear.
void SoftBlt(const SurfaceView& dest, const SurfaceView& src, const SOFTBLIT& b);

// Makes every see-through texel (alpha 0; 16 bpp: the alpha bit clear)
// transparent black, as the device's colour-keyed loads give it on
// Windows: the software copies skip 16-bit texels by bits 15 and 13.
void ClearSeeThroughTexels(const SurfaceView& v);

// The 16-bit value of an ARGB colour at the surface's layout, or at
// backLayout with green doubled when bToBack.
uint16_t Argb16(uint32_t dwColor, const DDPIXELLAYOUT& layout, bool bToBack, const DDPIXELLAYOUT& backLayout);

// Fills the part of the rectangle inside the surface with the value
// (16 bpp: its low 16 bits; 32 bpp: whole; other depths nothing).
void SoftFill(const SurfaceView& dest, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t dwValue);

// A device vertex: XYZRHW, DIFFUSE, TEX1.
struct QUADVERTEX {
  float x, y, z, rhw;
  uint32_t dwColor;
  float u, v;
};
static_assert(sizeof(QUADVERTEX) == 28, "a quad vertex is 28 bytes (FVF 0x144, kQuadFVF)");

// The 4 vertices (top-left, bottom-left, top-right, bottom-right) of the
// quad of (x, y, w, h) showing the source (sx, sy, sw, sh) of a texture of
// nTexW x nTexH; a zero texture size gives u = v = 0.
void WriteQuad(QUADVERTEX* pOut, int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy,
               int32_t sw, int32_t sh, int32_t nTexW, int32_t nTexH, uint32_t dwColor);
