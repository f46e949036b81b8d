// The Direct3D sprite and fill batches: blits and fills collected while a
// batch collects and drawn in groups when it is flushed (the ordering and
// grouping: sprite_batch.h). In DirectDraw mode every call returns at once.
#pragma once

#include <cstdint>

#include "game/graphics/dd_surface.h"

// Pushes a sprite batch (at most 100; further begins and their flushes do
// nothing). bMerge: sprites of one source are drawn together at the place
// of the first of them.
void D3DBatchBegin(int bMerge);
// Pauses / resumes the current batch: paused, blits draw at once.
void D3DBatchClearFlag();
void D3DBatchSetFlag();
// Lifts the sprites of the surface (at source position x, y) above the
// others on the current merging batch, in registration order.
void D3DBatchDraw(DDSURFACEDATA* lpSD);
void D3DBatchDrawAt(DDSURFACEDATA* lpSD, int x, int y);
// Draws the current batch and returns to the one before its begin.
void D3DBatchFlush();
// Starts collecting fills / draws them and stops collecting.
void D3DBatchRelease();
void D3DBatchCreate();
// Empties both batches without drawing (the display's release).
void D3DBatchReleaseAll();

// The hand-offs of the blits and fills, with their rectangles clipped and
// their surfaces mapped: true when a batch collects and took the draw.
bool D3DBatchAddSprite(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int x, int y, int nWidth, int nHeight,
                       int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight, int bTrans);
bool D3DBatchAddFill(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, uint32_t dwColor);
