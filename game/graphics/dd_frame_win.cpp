/*
 * Outlines are built from four fills, and a framed blit is a plain blit followed by such an
 * outline.
 */
#include "game/graphics/dd_frame_win.h"

#include "game/graphics/d3d_batch_win.h"
#include "game/graphics/dd_draw_win.h"

void DDBox(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, int nThick, int nPalNum) {
  D3DBatchRelease();
  DDFillRect(lpSD, x, y, nWidth, nThick, nPalNum);
  DDFillRect(lpSD, x, y + nHeight - nThick, nWidth, nThick, nPalNum);
  DDFillRect(lpSD, x, y, nThick, nHeight, nPalNum);
  DDFillRect(lpSD, x + nWidth - nThick, y, nThick, nHeight, nPalNum);
  D3DBatchCreate();
}

void DDBltFrame(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                int nThick, int nPalNum) {
  DDBlt(lpDest, x, y, nWidth, nHeight, lpSrc, 0, 0, 1);
  // The outline grows outward: a 100-wide picture with nThick 3 gets a box 106 wide that starts 3
  // pixels further left.
  DDBox(lpDest, x - nThick, y - nThick, nWidth + 2 * nThick, nHeight + 2 * nThick, nThick, nPalNum);
}
