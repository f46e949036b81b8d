// Box outlines and framed blits, drawn the same on both back ends through
// the fills and blits (in Direct3D the four fills of an outline are one
// batched draw).
#pragma once

#include "game/graphics/dd_surface.h"

// The outline of the rectangle, nThick pixels wide, in palette colour nPalNum.
void DDBox(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, int nThick, int nPalNum);
// The source's (0, 0, w, h) to (x, y) with its transparent colour, then an
// outline of nThick pixels around it.
void DDBltFrame(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                int nThick, int nPalNum);
