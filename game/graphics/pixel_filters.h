// The two per-pixel filters of the screen effects over locked pixels: a
// box blur and a mosaic, at 16 and 32 bpp by the rules of either back end.
// Only source pixels inside the source view are read and only destination
// pixels inside the destination view are written.
#pragma once

#include <cstdint>

#include "game/graphics/surface_view.h"

struct PIXELFILTER {
  bool bDirect3D = true;
  // Transparent source pixels are skipped (Direct3D: alpha clear, at 16 bpp
  // (p >> 8) & 0xA0 clear; DirectDraw: equal to dwTransPixel).
  bool bTransMode = false;
  uint32_t dwTransPixel = 0;
  // Direct3D: the tint colour 0x00RRGGBB added to each result.
  bool bTint = false;
  uint32_t dwTint = 0;
  // Direct3D 16 bpp: the destination is the full-screen back buffer, whose
  // view has its own layout; the fields go there with green doubled.
  bool bToBack = false;
};

// Averages per colour field the source pixels (sx + l, sy + m) of the
// window l in [i - nRadiusX, i + nRadiusX - 1], m likewise, inside the
// w x h area, for every area pixel (i, j), written to (x + i, y + j).
// Both views must have one depth (16 or 32); other depths draw nothing.
void BlurPixels(const SurfaceView& dest, int x, int y, int w, int h, int nRadiusX, int nRadiusY,
                const SurfaceView& src, int sx, int sy, const PIXELFILTER& f);

// Fills each nCell x nCell cell of the area (cut at its edges) with one
// colour: Direct3D the cell's top-left source pixel, DirectDraw the average
// of the cell's source pixels.
void MosaicPixels(const SurfaceView& dest, int x, int y, int w, int h, int nCell, const SurfaceView& src,
                  int sx, int sy, const PIXELFILTER& f);
