// The distortions and per-pixel filters on the display's surfaces, in
// either back end (the layout of the work: blit_effects.h and
// pixel_filters.h). The distortions draw with DDBlt and DDBltStretch; in
// Direct3D the wave, stripes and split go through one sprite batch.
#pragma once

#include <cstdint>

#include "game/graphics/dd_surface.h"

// The digits of nValue (negative: 0) from the strip of digits 0-9 at
// (nStripX, nStripY), right-aligned in nColumns (shift halved when
// bCenter). The last argument is not used.
void DDBltNum(DDSURFACEDATA* lpDest, int x, int y, int nDigitW, int nDigitH, DDSURFACEDATA* lpStrip,
              int nStripX, int nStripY, int bTrans, int nValue, int nColumns, int bCenter, int nUnused = 0);
// Lines (bVertical 0) or columns shifted along a sine; nStep lines a blit.
void DDBltWave(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nWaves, double dAmplitude,
               int nPhase, int nStep, DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int bTrans, int bVertical);
// Whole stripes moved by +nOffset (even) and -nOffset (odd).
void DDBltInterlace(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nStripe, int nOffset,
                    DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int bTrans, int bVertical);
// A card turning at nTime, front and back picture (nDirection 0 about the
// vertical axis, 1 about the horizontal one).
void DDBltFold(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpFront,
               int nFrontX, int nFrontY, DDSURFACEDATA* lpBack, int nBackX, int nBackY, int nSrcWidth,
               int nSrcHeight, int bTrans, int nTime, int nDirection);
// The four quarters moved apart by nDistance.
void DDBltSplit(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
                int nSrcY, int nDistance, int bTrans);

// The tint of the filters: kind 7 adds the colour (Direct3D only).
struct DDTINT {
  uint32_t dwColor;  // 0x00RRGGBB
  int32_t nKind;
};
const int32_t kTintAdd = 7;

// Box blur of the area (window radius x radius wide, l from i - radius to
// i + radius - 1); nTransMode 1 skips transparent pixels. True at once
// for a radius of 0 or less; false when a surface cannot be locked.
bool DDBltBlock(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nRadiusX, int nRadiusY,
                DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int nTransMode, const DDTINT* lpTint);
// Mosaic of nCell x nCell cells; true at once for a cell of 0 or less.
bool DDBltBlockAlpha(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nCell,
                     DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int nTransMode, const DDTINT* lpTint);
