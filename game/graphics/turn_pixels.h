// The software forms of the geometric blits over locked pixels: a
// rectangle turned by whole degrees about a pivot (nearest pixel, 10-bit
// fixed-point sine and cosine) and the lens that magnifies a disc toward
// its centre. Only pixels inside both views are read and written.
#pragma once

#include <cstdint>

#include "game/graphics/surface_view.h"

struct TURNPIXELS {
  bool bTrans = false;  // skip source pixels equal to dwTransPixel
  uint32_t dwTransPixel = 0;
};

// The source rectangle (sx, sy, w, h) turned by nAngle degrees clockwise
// about (nPivotX, nPivotY) of it, the pivot landing on (x, y). At 8, 16 and
// 32 bpp (both views one depth); other depths draw nothing.
void TurnPixels(const SurfaceView& dest, int x, int y, int w, int h, int nPivotX, int nPivotY, int nAngle,
                const SurfaceView& src, int sx, int sy, const TURNPIXELS& t);

// The fixed-point sine and cosine of the software turn (x 1024, truncated).
void FixedSinCos(int nAngle, int32_t& s, int32_t& c);

struct LENSPIXELS {
  bool bDirect3D = true;
  // Direct3D 16 bpp: skip texels with bits 15 and 13 clear. (32 bpp skips
  // alpha 0 always; DirectDraw skips dwTransPixel always.)
  bool bTrans = false;
  uint32_t dwTransPixel = 0;
  // Direct3D 16 bpp: the destination is the full-screen back buffer.
  bool bToBack = false;
  // Direct3D 32 bpp: clear what the lens leaves uncovered in its square.
  bool bClearOutside = false;
  // Direct3D: 0x00RRGGBB added with saturation.
  bool bAdd = false;
  uint32_t dwAdd = 0;
};

// The lens's size N = trunc (sqrt (depth^2 + radius^2)); false when the
// lens is refused (negative radius or depth, or depth >= N: radius 0).
bool LensSize(int nRadius, int nDepth, int64_t& nN);
// The disc of nRadius about (cx, cy) showing the source about (scx, scy),
// magnified N / nDepth at the centre and unmoved at the rim. False when
// refused (nothing drawn).
bool LensPixels(const SurfaceView& dest, int cx, int cy, int nRadius, int nDepth, const SurfaceView& src,
                int scx, int scy, const LENSPIXELS& l);
