/*
 * Decides for each blit or fill whether the device or the processor does it. Both entry points
 * first replace the surfaces by the ones really drawn on, then look at the destination's kind.
 * Device draws are clipped, offered to the current batch, and otherwise drawn at once from a
 * surface's own quad, after which the home target is bound again. Software draws lock the surfaces
 * and use blit_soft. False means that nothing was drawn by this call.
 */
#include "game/graphics/d3d_blit_win.h"

#include <algorithm>

#include "game/graphics/blit_soft.h"
#include "game/graphics/d3d_batch_win.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/d3d_quad_win.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/sd_lock_win.h"

namespace {

// The device draws the source's texture onto the render target.
bool DeviceBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
               int sw, int sh, int bTrans) {
  DTDATA& src = *lpSrc->lpDT;
  // Clipping comes before the hand-off, since the batch expects clipped rectangles and the clear
  // below uses the same ones.
  if (src.lpTexture == nullptr || !DDClipBlt(lpDest, x, y, w, h, lpSrc, sx, sy, sw, sh)) return false;
  // Comes before the quad is written: a batched sprite gets its vertices at the flush and does not
  // need the source's own quad.
  if (D3DBatchAddSprite(lpDest, lpSrc, x, y, w, h, sx, sy, sw, sh, bTrans)) return true;
  if (!D3DWriteOwnQuad(src, x, y, w, h, sx, sy, sw, sh, lpSrc->nTexWidth, lpSrc->nTexHeight,
                       lpDTCon->dwBlendColor))
    return false;
  if (!D3DBeginScene() || !D3DSetRenderTarget(0, lpDest)) return false;
  // An opaque copy must not let old destination pixels show where the source is see-through, so
  // the rectangle is first cleared to the transparent colour.
  if (bTrans == 0 && src.bColorKey) {
    const D3DRECT rc = {x, y, x + w, y + h};
    D3DClearToTrans(lpDest, &rc, 1);
  }
  D3DSetQuadStates(lpDTCon->nColorOp, lpDTCon->nAlphaOp, src.lpTexture);
  D3DDrawOwnQuad(src);
  D3DSetRenderTarget(0, lpDTCon->lpHomeTarget);
  return true;
}

// The copy the device cannot draw: into a surface that is no render
// target, or from a system-memory texture.
bool SoftwareBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                 int sw, int sh, int bTrans) {
  cSDLock dest(lpDest);
  if (!dest.IsLocked()) return false;
  cSDLock src(lpSrc);
  if (!src.IsLocked()) return false;
  const SurfaceView vDest = dest.View(), vSrc = src.View();
  if (vDest.nBpp != 16 && vDest.nBpp != 32) return false;
  SOFTBLIT b = {x, y, w, h, sx, sy, sw, sh};
  // Just the value 1 skips see-through pixels here; a bTrans of 2 copies them too.
  b.bTrans = bTrans == 1;
  b.bToBack = vDest.nBpp == 16 && DDIsFullScreenBack(lpDest);
  b.backLayout = g_BackPixelLayout;
  SoftBlt(vDest, vSrc, b);
  src.Back();
  return true;
}

}  // namespace

bool D3DBltStretch(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                   int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight, int bTrans) {
  if (lpDTCon == nullptr || lpDevice == nullptr || lpDest == nullptr || lpSrc == nullptr) return false;
  // Has to come before the mirror mapping, which replaces lpSrc and so loses the surface the
  // rectangle was given for.
  D3DMirrorClip(lpSrc, nSrcX, nSrcY, nSrcWidth, nSrcHeight);
  D3DMirrorSD(lpDest);
  D3DMirrorSD(lpSrc);
  // During the flush the usual mapping would turn the back buffer into the virtual one and copy
  // that onto itself, so the pair is set outright.
  if (lpDTCon->bFlushVirBack) {
    lpDest = &g_BackBuffer;
    lpSrc = &g_VirBackBuffer;
  } else {
    D3DVirBackSD(lpDest);
    D3DVirBackSD(lpSrc);
  }
  if (!D3DHasSurface(lpDest) || !D3DHasSurface(lpSrc)) return false;
  if (lpDest->lpDT->bRenderTarget && lpSrc->lpDT->nMemType != DTMEMORYTYPE_SYSTEM) {
    // The device path draws with the source's own vertex buffer, so a source without one cannot
    // take it.
    if (lpSrc->lpDT->lpVB == nullptr) return false;
    return DeviceBlt(lpDest, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nSrcWidth, nSrcHeight, bTrans);
  }
  return SoftwareBlt(lpDest, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nSrcWidth, nSrcHeight, bTrans);
}

bool D3DFillRectRGB(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, uint32_t dwColor) {
  if (lpDTCon == nullptr || lpDevice == nullptr || lpSD == nullptr) return false;
  D3DMapSD(lpSD);
  if (!D3DHasSurface(lpSD)) return false;
  DTDATA& dt = *lpSD->lpDT;
  if (!dt.bRenderTarget) {
    // Filled in software, the transparent colour with it.
    cSDLock lock(lpSD);
    if (!lock.IsLocked()) return false;
    const SurfaceView v = lock.View();
    if (v.nBpp != 16 && v.nBpp != 32) return false;
    const uint32_t dwValue =
        v.nBpp == 16 ? Argb16(dwColor, g_PixelLayout, DDIsFullScreenBack(lpSD) != 0, g_BackPixelLayout)
                     : dwColor;
    // The rectangle goes in unclipped because SoftFill tests each row and column. The result is
    // true even if no pixel lay inside.
    SoftFill(v, x, y, nWidth, nHeight, dwValue);
    return true;
  }
  // The device paths need a clipped rectangle: x = -5 with a width of 20 becomes 0 to 15. One that
  // ends up empty gives false.
  const int nLeft = std::max(x, 0), nTop = std::max(y, 0);
  const int nRight = std::min(x + nWidth, lpSD->nWidth), nBottom = std::min(y + nHeight, lpSD->nHeight);
  if (nLeft >= nRight || nTop >= nBottom) return false;
  if (dt.bColorKey && (g_nDDBpp == 16 || g_nDDBpp == 32) && dwColor == D3DTransColorOf(lpSD)) {
    // Only a clear writes the transparent colour with its alpha of 0.
    if (!D3DBeginScene() || !D3DSetRenderTarget(0, lpSD)) return false;
    const D3DRECT rc = {nLeft, nTop, nRight, nBottom};
    D3DClearToTrans(lpSD, &rc, 1);
    D3DSetRenderTarget(0, lpDTCon->lpHomeTarget);
    return true;
  }
  if (D3DBatchAddFill(lpSD, nLeft, nTop, nRight - nLeft, nBottom - nTop, dwColor)) return true;
  // The fill samples no texture, so the source rectangle and texture size are passed as 0.
  if (!D3DWriteOwnQuad(dt, nLeft, nTop, nRight - nLeft, nBottom - nTop, 0, 0, 0, 0, 0, 0, dwColor))
    return false;
  if (!D3DBeginScene() || !D3DSetRenderTarget(0, lpSD)) return false;
  // Colour and alpha both come from the texture factor, one value for the whole draw. Batched
  // fills carry their colour in the vertices instead, as one group can hold several colours.
  lpDevice->SetRenderState(D3DRS_TEXTUREFACTOR, dwColor);
  lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
  lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
  lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
  lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TFACTOR);
  lpDevice->SetTexture(0, nullptr);
  D3DDrawOwnQuad(dt);
  D3DSetRenderTarget(0, lpDTCon->lpHomeTarget);
  return true;
}
