/*
 * Applies distortions and pixel filters to surfaces, in two ways. The distortions wrap destination
 * and source in a cSurfaceBlitSink and let an Effect function work out the pieces to draw through
 * it. Blur and mosaic touch the pixels themselves: RunFilter maps and checks the surfaces, gathers
 * the pixel rules in a PIXELFILTER and runs the caller's lambda on the locked views. The filters
 * report failure to the caller, the distortions return nothing.
 */
#include "game/graphics/dd_effect_win.h"

#include "game/graphics/blit_effects.h"
#include "game/graphics/d3d_batch_win.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/pixel_filters.h"
#include "game/graphics/sd_lock_win.h"
#include "game/graphics/surface_blit_sink_win.h"

namespace {

// A record may exist without data of either back end; such a surface has no pixels to lock.
bool Usable(const DDSURFACEDATA* lpSD) {
  return lpSD != nullptr && (lpSD->lpDT != nullptr || lpSD->lpDDS != nullptr);
}

// Runs a filter over the locked surfaces (one lock when they are one).
template <class Filter>
bool RunFilter(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int nTransMode, const DDTINT* lpTint,
               Filter filter) {
  // Mapping comes first, because the surfaces checked, queried and locked below must be the ones
  // really worked on.
  if (lpDTCon != nullptr) D3DMapPair(lpDest, lpSrc);
  if (!Usable(lpDest) || !Usable(lpSrc)) return false;
  PIXELFILTER f;
  f.bDirect3D = lpDTCon != nullptr;
  // Only the value 1 skips transparent pixels; 0, 2 and the rest copy them.
  f.bTransMode = nTransMode == 1;
  f.dwTransPixel = g_dwTransPixel;
  // The null test stands before the read of nKind, and the colour is read only once bTint holds,
  // so a null lpTint is allowed. DirectDraw ignores the tint.
  f.bTint = f.bDirect3D && lpTint != nullptr && lpTint->nKind == kTintAdd;
  f.dwTint = f.bTint ? lpTint->dwColor : 0;
  // At 16 bpp a full-screen back buffer is R5G6B5 while textures are A1R5G5B5, so the filter must
  // know when to convert.
  f.bToBack = f.bDirect3D && DDIsFullScreenBack(lpDest) != 0;
  return WithLockedPair(lpDest, lpSrc, [&](const SurfaceView& d, const SurfaceView& s) { filter(d, s, f); });
}

}  // namespace

void DDBltNum(DDSURFACEDATA* lpDest, int x, int y, int nDigitW, int nDigitH, DDSURFACEDATA* lpStrip,
              int nStripX, int nStripY, int bTrans, int nValue, int nColumns, int bCenter, int) {
  cSurfaceBlitSink sink(lpDest, lpStrip, bTrans);
  EffectNum(sink, x, y, nDigitW, nDigitH, nStripX, nStripY, nValue, nColumns, bCenter);
}

void DDBltWave(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nWaves, double dAmplitude,
               int nPhase, int nStep, DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int bTrans, int bVertical) {
  cSurfaceBlitSink sink(lpDest, lpSrc, bTrans);
  EffectWave(sink, x, y, nWidth, nHeight, nWaves, dAmplitude, nPhase, nStep, nSrcX, nSrcY, bVertical);
}

void DDBltInterlace(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nStripe, int nOffset,
                    DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int bTrans, int bVertical) {
  cSurfaceBlitSink sink(lpDest, lpSrc, bTrans);
  EffectInterlace(sink, x, y, nWidth, nHeight, nStripe, nOffset, nSrcX, nSrcY, bVertical);
}

void DDBltFold(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpFront,
               int nFrontX, int nFrontY, DDSURFACEDATA* lpBack, int nBackX, int nBackY, int nSrcWidth,
               int nSrcHeight, int bTrans, int nTime, int nDirection) {
  // The back picture enters as the sink's second source. One source size serves both pictures, so
  // they must be equally large.
  cSurfaceBlitSink sink(lpDest, lpFront, bTrans, lpBack);
  EffectFold(sink, x, y, nWidth, nHeight, nFrontX, nFrontY, nBackX, nBackY, nSrcWidth, nSrcHeight, nTime,
             nDirection);
}

void DDBltSplit(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
                int nSrcY, int nDistance, int bTrans) {
  cSurfaceBlitSink sink(lpDest, lpSrc, bTrans);
  EffectSplit(sink, x, y, nWidth, nHeight, nSrcX, nSrcY, nDistance);
}

bool DDBltBlock(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nRadiusX, int nRadiusY,
                DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int nTransMode, const DDTINT* lpTint) {
  // True here means no failure, not that something was drawn: radii of 4 and 0 leave lpDest as it
  // was.
  if (nRadiusX <= 0 || nRadiusY <= 0) return true;
  return RunFilter(lpDest, lpSrc, nTransMode, lpTint,
                   [&](const SurfaceView& d, const SurfaceView& s, const PIXELFILTER& f) {
                     BlurPixels(d, x, y, nWidth, nHeight, nRadiusX, nRadiusY, s, nSrcX, nSrcY, f);
                   });
}

bool DDBltBlockAlpha(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nCell,
                     DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int nTransMode, const DDTINT* lpTint) {
  // Answered before the surfaces are looked at, so a cell of 0 gives true even with a null
  // surface.
  if (nCell <= 0) return true;
  return RunFilter(lpDest, lpSrc, nTransMode, lpTint,
                   [&](const SurfaceView& d, const SurfaceView& s, const PIXELFILTER& f) {
                     MosaicPixels(d, x, y, nWidth, nHeight, nCell, s, nSrcX, nSrcY, f);
                   });
}
