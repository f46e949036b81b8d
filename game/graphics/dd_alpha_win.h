// The alpha and colour blits of the drawing layer: a source laid over the
// destination half (or, as a Direct3D quad, nAlpha) transparent, a sprite
// tinted toward a palette colour, and the whole screen covered with a
// colour. In Direct3D the device draws a quad when the destination is a
// render target and the source no system-memory texture; otherwise, and
// always in DirectDraw, a software loop (alpha_pixels.h) runs over the
// locked pixels.
#pragma once

#include <cstdint>

#include "game/graphics/dd_surface.h"
#include "game/graphics/dt_color_op.h"
#include "game/graphics/palette_ops.h"

// nAlpha 0 opaque .. 255 invisible (the quad only; the software form is
// always the half blend). bTrans 1 skips transparent source pixels;
// lpBlendTable is the half-blend table (8 bpp). False only when a
// DirectDraw lock fails.
bool DDBltAlpha(DDSURFACEDATA* lpDstSD, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrcSD,
                int nSrcX, int nSrcY, int bTrans, const uint8_t* lpBlendTable, int nAlpha);
bool DDBltHalf(DDSURFACEDATA* lpDstSD, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrcSD,
               int nSrcX, int nSrcY, int bTrans, const uint8_t* lpBlendTable);
// The source pulled toward palette entry nColorNo (low 8 bits) by nLevel
// (1 halfway, 2 three quarters, ...); lpColorOp, when its operation is 7,
// adds its colour first (Direct3D software form only).
bool DDBltAlphaEx(DDSURFACEDATA* lpDstSD, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrcSD,
                  int nSrcX, int nSrcY, int bTrans, const PALENTRY* lpPalette, const uint8_t* lpBlendTable,
                  int nColorNo, int nLevel, const DTCOLOROP* lpColorOp);
// The whole destination covered with (bRed, bGreen, bBlue) at transparency
// nAlpha, through the texture of lpSrcSD (the back buffer has none: the
// plain colour). The rectangle is not used. Direct3D only; always 1.
int DDChangeColor(DDSURFACEDATA* lpDstSD, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrcSD,
                  int nAlpha, uint8_t bRed, uint8_t bGreen, uint8_t bBlue);
int DDChangeColor(DDSURFACEDATA* lpDstSD, int x, int y, int nWidth, int nHeight, int nAlpha, uint8_t bRed,
                  uint8_t bGreen, uint8_t bBlue);
