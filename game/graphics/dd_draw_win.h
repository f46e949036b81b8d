// The drawing calls of both back ends: blits plain, stretched, mirrored and
// blended, fills, pixels and circles, palette values, the lock of a
// DirectDraw surface and the palette index map. In Direct3D every call
// first maps its surfaces (mirror source, virtual back buffer), then draws
// a quad on the device, hands it to the collecting sprite or fill batch, or
// copies pixels in software where the device cannot draw the case.
#pragma once

#include <ddraw.h>

#include <cstdint>

#include "game/graphics/dd_surface.h"

// DirectDraw: locks the whole surface (waiting for it); pBits is its first
// pixel at depths 8, 16, 24 and 32. False when it cannot be locked or has
// another depth (then it is unlocked again), and in Direct3D mode (an
// error-log line). The caller unlocks.
bool DDLock(DDSURFACEDATA* lpSD, DDSURFACEDESC2& desc, uint8_t*& pBits, int nBpp);

// Fills the rectangle with palette colour nPalNum.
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
// The pixel value of palette entry n for the running back end and depth;
// above 255 an error-log line and 0.
uint32_t PalNumToRGB(uint32_t dwPalNum);

// A quad colour and texture colour operation for one blit (Direct3D; the
// DirectDraw back end ignores them).
struct DDBLEND {
  uint32_t dwColor;  // ARGB, in place of dwBlendColor
  int32_t nColorOp;  // in place of nColorOp
};
bool DDBltBlend(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
                int nSrcY, int bTrans, const DDBLEND* lpBlend);
bool DDBltStretchBlend(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                       int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight, int bTrans,
                       const DDBLEND* lpBlend);

// Clips both rectangles of a blit in place by the running back end's
// rules (Direct3D: mirrored sources, the device clips the destination);
// false when nothing remains to be drawn.
bool DDClipBlt(const DDSURFACEDATA* lpDest, int& x, int& y, int& nWidth, int& nHeight,
               const DDSURFACEDATA* lpSrc, int& nSrcX, int& nSrcY, int& nSrcWidth, int& nSrcHeight);
// Direct3D: a source rectangle of a surface drawn from a mirror source,
// mapped onto that source (mirrored in its cell, read backwards).
void D3DMirrorClip(const DDSURFACEDATA* lpSrc, int& nSrcX, int& nSrcY, int& nSrcWidth, int& nSrcHeight);
// 1 when the surface is the back buffer of a full-screen display: in
// Direct3D at 16 bpp its layout (g_BackPixelLayout) differs from the
// textures' and software loops convert to it.
int DDIsFullScreenBack(const DDSURFACEDATA* lpSD);
