/*
 * Three shaped blits: turned, lens and circle. In Direct3D a turned picture is one textured quad
 * when the destination is a render target and the source is not in system memory. In other cases
 * it is computed pixel by pixel with both surfaces locked, as the lens is on either back end. The
 * circle is passed as blits to a sink that works for both back ends.
 */
#include "game/graphics/dd_turn_win.h"

#include <cmath>

#include "game/graphics/blit_effects.h"
#include "game/graphics/d3d_batch_win.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/d3d_quad_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/sd_lock_win.h"
#include "game/graphics/surface_blit_sink_win.h"
#include "game/graphics/turn_pixels.h"

namespace {

const double kDegToRad = 0.017453292519943278;

// The four corners turned about the pivot, in strip order, with the
// source's texture coordinates.
void WriteTurnedQuad(QUADVERTEX* pOut, int x, int y, int w, int h, int nPivotX, int nPivotY, int nAngle,
                     int sx, int sy, int sw, int sh, const DDSURFACEDATA& src) {
  // Screen y grows downward, so a positive angle turns clockwise: at 90 degrees a corner 10 to the
  // right of the pivot ends up 10 below it.
  const double a = nAngle * kDegToRad;
  const float fSin = static_cast<float>(std::sin(a)), fCos = static_cast<float>(std::cos(a));
  // The pivot's place on screen, with (x, y) as the centre of the unturned picture. For x 100,
  // width 64 and pivot 32 it is 99.5; at angle 0 the left edge is 67.5 whatever the pivot. The
  // half pixel lines texels up with pixels in Direct3D 9.
  const float fOx = static_cast<float>(x) - 0.5f + static_cast<float>(nPivotX - (w >> 1));
  const float fOy = static_cast<float>(y) - 0.5f + static_cast<float>(nPivotY - (h >> 1));
  // A surface without a texture size divides by 1 instead of 0.
  const float fTw = src.nTexWidth > 0 ? static_cast<float>(src.nTexWidth) : 1.0f;
  const float fTh = src.nTexHeight > 0 ? static_cast<float>(src.nTexHeight) : 1.0f;
  // Top left, bottom left, top right, bottom right: the order in which a triangle strip covers the
  // rectangle.
  const int kCorner[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (int i = 0; i < 4; ++i) {
    const float px = static_cast<float>(kCorner[i][0] * w - nPivotX);
    const float py = static_cast<float>(kCorner[i][1] * h - nPivotY);
    QUADVERTEX& v = pOut[i];
    v.x = fOx + px * fCos - py * fSin;
    v.y = fOy + px * fSin + py * fCos;
    v.z = 0.0f;
    v.rhw = 1.0f;
    v.dwColor = lpDTCon->dwBlendColor;
    v.u = static_cast<float>(sx + kCorner[i][0] * sw) / fTw;
    v.v = static_cast<float>(sy + kCorner[i][1] * sh) / fTh;
  }
}

}  // namespace

bool DDBltRotate(DDSURFACEDATA* lpDstSD, int x, int y, int nWidth, int nHeight, int nPivotX, int nPivotY,
                 int nAngle, DDSURFACEDATA* lpSrcSD, int nSrcX, int nSrcY, int bTrans) {
  // A missing surface counts as done in Direct3D and as a failure in DirectDraw.
  if (lpDstSD == nullptr || lpSrcSD == nullptr) return lpDTCon != nullptr;
  TURNPIXELS t;
  t.bTrans = bTrans == 1;
  t.dwTransPixel = g_dwTransPixel;
  if (lpDTCon != nullptr) {
    // The clipping works on copies: w2 and h2 size the part of the texture that is read, while the
    // quad keeps nWidth and nHeight on screen.
    int w2 = nWidth, h2 = nHeight;
    D3DMirrorClip(lpSrcSD, nSrcX, nSrcY, w2, h2);
    D3DMapPair(lpDstSD, lpSrcSD);
    if (!D3DHasSurface(lpDstSD) || !D3DHasSurface(lpSrcSD)) return true;
    // The device cannot sample a texture in the system-memory pool, so such a source takes the
    // locked path below.
    if (lpDstSD->lpDT->bRenderTarget && lpSrcSD->lpDT->nMemType != DTMEMORYTYPE_SYSTEM) {
      D3DDrawSourceQuad(
          lpDstSD, lpSrcSD,
          [&](QUADVERTEX* p) {
            WriteTurnedQuad(p, x, y, nWidth, nHeight, nPivotX, nPivotY, nAngle, nSrcX, nSrcY, w2, h2,
                            *lpSrcSD);
          },
          [] { D3DSetQuadStates(lpDTCon->nColorOp, lpDTCon->nAlphaOp, nullptr); });
      return true;
    }
  }
  return WithLockedPair(lpDstSD, lpSrcSD, [&](const SurfaceView& d, const SurfaceView& s) {
    TurnPixels(d, x, y, nWidth, nHeight, nPivotX, nPivotY, nAngle, s, nSrcX, nSrcY, t);
  });
}

bool DDBltRadial(DDSURFACEDATA* lpDstSD, int nCenterX, int nCenterY, int nRadius, int nDepth,
                 DDSURFACEDATA* lpSrcSD, int nSrcCX, int nSrcCY, int bTrans, int bClearOutside,
                 const DTCOLOROP* lpColorOp) {
  int64_t nN = 0;
  // A radius and depth that LensSize refuses end the call before any surface is locked.
  if (!LensSize(nRadius, nDepth, nN)) return false;
  LENSPIXELS l;
  l.bDirect3D = lpDTCon != nullptr;
  if (l.bDirect3D) {
    D3DMapPair(lpDstSD, lpSrcSD);
  }
  if (lpDstSD == nullptr || lpSrcSD == nullptr) return false;
  l.bTrans = bTrans == 1;
  l.dwTransPixel = g_dwTransPixel;
  l.bToBack = l.bDirect3D && DDIsFullScreenBack(lpDstSD) != 0;
  l.bClearOutside = bClearOutside != 0;
  l.bAdd = l.bDirect3D && lpColorOp != nullptr && lpColorOp->nColorOp == 7;
  // The mask drops the top byte, so 0xFF204060 becomes 0x204060; without the add mode the value is
  // 0.
  l.dwAdd = l.bAdd ? lpColorOp->dwColor & 0xFFFFFF : 0;
  return WithLockedPair(lpDstSD, lpSrcSD, [&](const SurfaceView& d, const SurfaceView& s) {
    LensPixels(d, nCenterX, nCenterY, nRadius, nDepth, s, nSrcCX, nSrcCY, l);
  });
}

int DDBltCircle(DDSURFACEDATA* lpDstSD, int nCenterX, int nCenterY, int nHalfW, int nHalfH, int nRadius,
                int nLineH, DDSURFACEDATA* lpSrcSD, int nSrcCX, int nSrcCY, int bTrans) {
  // A radius or line height of zero or less draws nothing and returns 0; 1 says that the effect
  // was run, not that pixels changed.
  if (nRadius <= 0 || nLineH <= 0) return 0;
  if (lpDTCon != nullptr) {
    D3DMirrorSD(lpDstSD);
    D3DMirrorSD(lpSrcSD);
  }
  // A null source gives width 0, and the call still goes on to the sink.
  const int nSrcW = lpSrcSD != nullptr ? lpSrcSD->nWidth : 0;
  cSurfaceBlitSink sink(lpDstSD, lpSrcSD, bTrans);
  // EffectCircle must stay between BatchBegin and BatchFlush on the same sink.
  sink.BatchBegin();
  EffectCircle(sink, lpDTCon != nullptr, nCenterX, nCenterY, nHalfW, nHalfH, nRadius, nLineH, nSrcCX, nSrcCY,
               nSrcW);
  sink.BatchFlush();
  return 1;
}
