// The drawing calls of both back ends that the surfaces need: the lock of
// a DirectDraw surface, the palette fill and the palette index map.
#pragma once

#include <ddraw.h>

#include <cstdint>

#include "game/graphics/dd_surface.h"

// DirectDraw: locks the whole surface (waiting for it); pBits is its first
// pixel at depths 8, 16, 24 and 32. False when it cannot be locked or has
// another depth (then it is unlocked again), and in Direct3D mode (an
// error-log line). The caller unlocks.
bool DDLock(DDSURFACEDATA* lpSD, DDSURFACEDESC2& desc, uint8_t*& pBits, int nBpp);

// Fills the rectangle with palette colour nPalNum (DirectDraw so far).
bool DDFillRect(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, int nPalNum);

// Builds (or rebuilds) the surface's per-pixel palette index map.
bool DDBuildPalIndexMap(DDSURFACEDATA* lpSD);

// Copies the rectangle (nSrcX, nSrcY, nWidth, nHeight) of lpSrc to (x, y)
// of lpDest, with the transparent colour see-through when bTrans is 1.
// The results: true when something was drawn.
bool DDBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
           int nSrcY, int bTrans);
// The same, stretched onto the destination rectangle.
bool DDBltStretch(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                  int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight, int bTrans);
// A fill with a pixel value of the surface; the whole surface.
bool DDFillRectRGB(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, uint32_t dwColor);
bool DDClear(DDSURFACEDATA* lpSD, int nPalNum);
bool DDClearRGB(DDSURFACEDATA* lpSD, uint32_t dwColor);
// One pixel and a circle outline; points outside the surface are skipped.
bool DDPset(DDSURFACEDATA* lpSD, int x, int y, int nPalNum);
bool DDCircle(DDSURFACEDATA* lpSD, int nCenterX, int nCenterY, int nRadius, int nPalNum);
// The pixel value of palette entry n for the running back end and depth.
uint32_t PalNumToRGB(uint32_t dwPalNum);
