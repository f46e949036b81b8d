// The rectangle arithmetic of the blits, without surfaces, so that both back
// ends share it and it is tested natively: clipping of a blit, the mapping
// of a mirrored cell onto its mirror source, the points of a circle and the
// pixel value of a palette entry.
#pragma once

#include <cstdint>
#include <vector>

#include "game/graphics/pixel_layout.h"

// The sizes a blit is clipped against; bD3D selects the Direct3D rules
// (mirroring by a negative source size, destination left to the device).
struct BLITBOUNDS {
  int32_t nDestWidth = 0, nDestHeight = 0;
  int32_t nSrcWidth = 0, nSrcHeight = 0;
  bool bD3D = true;
};

// Clips both rectangles in place; false when nothing remains to be drawn.
// Same size (sw = w, sh = h) or stretched with the source in proportion.
bool ClipBltRects(const BLITBOUNDS& b, int32_t& x, int32_t& y, int32_t& w, int32_t& h, int32_t& sx,
                  int32_t& sy, int32_t& sw, int32_t& sh);

// Maps a source rectangle of a mirrored sheet to the rectangle on its mirror
// source: mirrored inside its cell (nCellW x nCellH) and read backwards. A
// zero cell size leaves that axis as it is.
void MirrorClipRect(int32_t nCellW, int32_t nCellH, int32_t& sx, int32_t& sy, int32_t& sw, int32_t& sh);

struct CIRCLEPOINT {
  int32_t x, y;
};
// The outline points of a circle by Bresenham (8 per step, repeats kept);
// none for r < 1.
std::vector<CIRCLEPOINT> CirclePoints(int32_t cx, int32_t cy, int32_t r);

// The back end and depth a palette number is turned into a pixel value for.
struct PALTARGET {
  bool bD3D = true;
  int32_t nBpp = 32;
  uint32_t dwTransTex = 0;    // Direct3D: the value of entry 0
  DDPIXELLAYOUT layout = {};  // DirectDraw 16 bpp: the surface's fields
};
// The pixel value of palette entry n with colour (r, g, b); n above 255 is
// refused by the caller (0).
uint32_t PalValue(const PALTARGET& t, uint32_t n, uint8_t r, uint8_t g, uint8_t b);
