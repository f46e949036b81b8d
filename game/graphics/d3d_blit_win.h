// The Direct3D back end of DDBltStretch and DDFillRectRGB (dd_draw_win.h
// holds the calls every caller uses).
#pragma once

#include <cstdint>

#include "game/graphics/dd_surface.h"

bool D3DBltStretch(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                   int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight, int bTrans);
bool D3DFillRectRGB(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, uint32_t dwColor);
