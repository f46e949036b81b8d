// The Direct3D sprite and fill batches: blits and fills collected while a
// batch collects and drawn in groups when it is flushed. In DirectDraw
// mode every call returns at once.
#pragma once

#include <cstdint>

#include "game/graphics/dd_surface.h"

// The hand-offs of the blits and fills, with their rectangles clipped and
// their surfaces mapped: true when a batch collects and took the draw.
bool D3DBatchAddSprite(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int x, int y, int nWidth, int nHeight,
                       int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight, int bTrans);
bool D3DBatchAddFill(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, uint32_t dwColor);

// Starts collecting fills / draws them and stops collecting.
void D3DBatchRelease();
void D3DBatchCreate();
