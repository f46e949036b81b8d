// The palette and the transparent colour on the running display: loading
// the palette from the palette picture, setting the transparent colour
// from RGB values or from a picture's top-left pixel, the palette range
// work, and the palette-less fade of 16- and 32-bit DirectDraw.
#pragma once

#include <windows.h>

#include <cstdint>

#include "game/graphics/dd_surface.h"
#include "game/graphics/palette_ops.h"

// PALETTEENTRY and the portable entry are one layout.
inline PALENTRY* PalOf(PALETTEENTRY* p) {
  return reinterpret_cast<PALENTRY*>(p);
}
inline const PALENTRY* PalOf(const PALETTEENTRY* p) {
  return reinterpret_cast<const PALENTRY*>(p);
}

// The palette from the picture: its colour table in Direct3D and in 8-bit
// DirectDraw, then (16, 24 and 32 bpp) its colour block. At 8 bpp the
// DirectDraw palette takes the entries. False when the picture cannot be
// loaded or is too small for the colour block (bWindowMode is not used).
bool DDLoadPaletteFromFile(PALETTEENTRY* lpPalette, const char* pFileName, int bWindowMode);

// The transparent colour from red, green and blue (every form the mode
// keeps), and from the top-left pixel of a picture: 1 success, 0 when the
// picture cannot be loaded or locked.
int DDSetTransmit(uint8_t cbRed, uint8_t cbGreen, uint8_t cbBlue);
int DDSetTransmit(const char* pFileName);

// The entry as a 16-bit DirectDraw pixel; 0 in Direct3D (an error-log line).
uint16_t DDPalToRGB16(const PALETTEENTRY& e);
// PalBlend and PalRotate at the display's depth.
void DDPalBlend(PALETTEENTRY* lpOut, int nFirst, int nLast, int nFactor, uint8_t cbRed, uint8_t cbGreen,
                uint8_t cbBlue, const PALETTEENTRY* lpSrc);
void DDPalRotate(PALETTEENTRY* lpOut, int nFirst, int nLast, int nCount, int nDirection,
                 const PALETTEENTRY* lpSrc);

// Reads the colour block of the picture in lpSD into the palette: 1, or 0
// for a picture smaller than 16 x 24. A surface that cannot be locked
// leaves the palette as it was (1).
int DDSetPalette_UnPal(PALETTEENTRY* lpPalette, DDSURFACEDATA* lpSD);
// DirectDraw at 16 and 32 bpp: lpDstSD := the colour mixed with lpSrcSD by
// nFade (0-256) over the area both cover. 1 when done (Direct3D: refused,
// 1), 0 when a surface cannot be locked.
int DDFade_UnPal(DDSURFACEDATA* lpDstSD, int nFade, uint8_t cbRed, uint8_t cbGreen, uint8_t cbBlue,
                 DDSURFACEDATA* lpSrcSD);
// The half-blend table file (8-bit DirectDraw): true in Direct3D without
// reading; false when it cannot be read whole.
bool ReadPalFile(uint8_t* lpTable, const char* lpFileName);
