// Compound copies built from the draw sink's plain copy: a number from a
// strip of digit cells (DDBltNum) and a picture cut into shifted stripes
// (DDBltInterlace).
#pragma once

#include <cstdint>

#include "game/graphics/draw_sink.h"

// The strip holds the digits 0 to 9 side by side from (sx, sy), each w
// wide and h high. The value's digits go most significant first from
// (x, y); with fewer digits than nColumns the number is right-aligned in
// them (centred with bCentre). A negative value draws as 0.
void BltNumber(const cSurfaceRef& dst, int x, int y, int w, int h, const cSurfaceRef& strip, int sx, int sy,
               int bTransparent, int32_t nValue, int nColumns, int bCentre);

// The w x h picture at (sx, sy) in whole stripes of nStripe rows (columns
// with bVertical): the even stripes moved right (down) by nShift, the odd
// ones left (up). A remainder narrower than a stripe is not drawn; stripe 0
// draws the picture plainly.
void BltInterlace(const cSurfaceRef& dst, int x, int y, int w, int h, int nStripe, int nShift,
                  const cSurfaceRef& src, int sx, int sy, int bTransparent, int bVertical);
