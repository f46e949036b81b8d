// The darkness mask that limits the hero's sight: a surface of colour 16
// (1280 + 2r) x (960 + 2r) with a window of colour 0 (transparent) at its
// centre, a 2r square or a disc of radius r, r being the sight range in
// dots. The hero draws the part of it around itself over the screen.
#pragma once

#include <cstdint>

#include "game/graphics/draw_sink.h"

// The off-screen entry that holds the mask.
const int kOffScreenSightMask = 66;
// A window of this radius already uncovers the whole screen from any
// position of the hero; larger ranges are built at it.
const int32_t kMaxSightRange = 800;
const int kSightMaskColor = 16;

// The range the mask is built for: 0 to kMaxSightRange.
int32_t SightMaskRange(int32_t nRange);

// One row of the disc of radius r in a 2r x 2r square: the first column
// inside it and the number of columns (pixel centres within the circle).
struct cDiscRow {
  int32_t nLeft = 0;
  int32_t nWidth = 0;
};
cDiscRow DiscRow(int32_t nRadius, int32_t nRow);

// Makes the mask for a range and sight shape (1 and 2 a disc, every other
// shape a square) in system memory: 1, or 0 when the surface could not be
// made.
int BuildSightMask(const cSurfaceRef& mask, int32_t nRange, int nShape);
