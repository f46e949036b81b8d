/*
 * Draws blended and tinted sprites and covers a surface with a colour, by device quad or by
 * software loop. In Direct3D PlanD3D first settles the surfaces and the source rectangle, then the
 * blit either draws through D3DDrawSourceQuad with its own stage states or locks both surfaces and
 * runs the pixel loop. In DirectDraw the blits go straight to the loop. lpDTCon tells the two back
 * ends apart, and the Direct3D branches report success even when nothing was drawn.
 */
#include "game/graphics/dd_alpha_win.h"

#include "base/report.h"
#include "game/graphics/alpha_pixels.h"
#include "game/graphics/blit_soft.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/d3d_quad_win.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/sd_lock_win.h"

namespace {

// A Direct3D draw after the mirror and virtual-back-buffer mapping: the
// surfaces, the source rectangle's working size (negative: read
// mirrored) and whether the device can draw it as a quad.
struct D3DPLAN {
  DDSURFACEDATA* lpDest;
  DDSURFACEDATA* lpSrc;
  // w2 and h2 carry the mirroring in their sign, while the destination size stays with the caller.
  int nSrcX, nSrcY, w2, h2;
  // True only together with bUsable; otherwise the software loop draws.
  bool bQuad;
  // False when either surface is missing; the blits then draw nothing.
  bool bUsable;
};

D3DPLAN PlanD3D(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int nWidth, int nHeight) {
  D3DPLAN p = {lpDest, lpSrc, nSrcX, nSrcY, nWidth, nHeight, false, false};
  // The clip reads the mirror data of the source as passed in, so it must run before D3DMapPair,
  // which may put other surfaces in the plan.
  D3DMirrorClip(p.lpSrc, p.nSrcX, p.nSrcY, p.w2, p.h2);
  D3DMapPair(p.lpDest, p.lpSrc);
  p.bUsable = D3DHasSurface(p.lpDest) && D3DHasSurface(p.lpSrc);
  // bUsable comes first because it guards the reads through lpDT.
  p.bQuad = p.bUsable && p.lpDest->lpDT->bRenderTarget && p.lpSrc->lpDT->nMemType != DTMEMORYTYPE_SYSTEM;
  return p;
}

// The source rectangle's quad, drawn with the caller's stage states.
template <class States>
bool DrawQuad(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int x, int y, int w, int h, int sx, int sy, int sw,
              int sh, uint32_t dwColor, States states) {
  return D3DDrawSourceQuad(
      lpDest, lpSrc,
      [&](QUADVERTEX* p) {
        // Texture coordinates are fractions of the texture's size, which need not be the image's,
        // hence nTexWidth and not nWidth.
        WriteQuad(p, x, y, w, h, sx, sy, sw, sh, lpSrc->nTexWidth, lpSrc->nTexHeight, dwColor);
      },
      states);
}

// Multiplies the texture's colour and alpha by the vertex's, so a texel with alpha 0 stays
// invisible at any vertex alpha.
void SetModulateStates() {
  lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
  lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
  lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
  lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
  lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
}

// Fills the part that the half blend and the tint share. A source width of -32 sets bMirrorX; any
// bTrans other than 1 means no transparent colour.
void FillCommon(ALPHAPIXELS& a, DDSURFACEDATA* lpDest, int bTrans, const uint8_t* lpBlendTable, int w2,
                int h2) {
  a.bDirect3D = lpDTCon != nullptr;
  a.bTrans = bTrans == 1;
  a.dwTransPixel = g_dwTransPixel;
  a.bToBack = a.bDirect3D && DDIsFullScreenBack(lpDest) != 0;
  a.bMirrorX = w2 < 0;
  a.bMirrorY = h2 < 0;
  a.pBlendTable = lpBlendTable;
}

}  // namespace

bool DDBltAlpha(DDSURFACEDATA* lpDstSD, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrcSD,
                int nSrcX, int nSrcY, int bTrans, const uint8_t* lpBlendTable, int nAlpha) {
  ALPHAPIXELS a;
  if (lpDTCon != nullptr) {
    const D3DPLAN p = PlanD3D(lpDstSD, lpSrcSD, nSrcX, nSrcY, nWidth, nHeight);
    // Nothing to draw counts as done here; false is kept for DirectDraw.
    if (!p.bUsable) return true;
    if (p.bQuad) {
      // The vertex alpha is the opposite of nAlpha: 0 gives 255 (opaque) and 128 gives 127, hence
      // 0x7FFFFFFF. Only the low 8 bits count, so 256 is opaque again.
      const uint32_t dwColor = static_cast<uint32_t>(255 - (nAlpha & 0xFF)) << 24 | 0xFFFFFF;
      if (DrawQuad(p.lpDest, p.lpSrc, x, y, nWidth, nHeight, p.nSrcX, p.nSrcY, p.w2, p.h2, dwColor,
                   SetModulateStates)) {
        // Left on MODULATE, the alpha stage would let the vertex alpha fade later draws that do
        // not set it themselves.
        lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
      }
      return true;
    }
    FillCommon(a, p.lpDest, bTrans, lpBlendTable, p.w2, p.h2);
    WithLockedPair(p.lpDest, p.lpSrc, [&](const SurfaceView& d, const SurfaceView& s) {
      HalfBlendPixels(d, x, y, nWidth, nHeight, s, p.nSrcX, p.nSrcY, a);
    });
    return true;
  }
  if (lpDstSD == nullptr || lpSrcSD == nullptr) return false;
  // There is no plan in DirectDraw, so the mirror flags come from the sign of the caller's own
  // size. nAlpha has no effect here.
  FillCommon(a, lpDstSD, bTrans, lpBlendTable, nWidth, nHeight);
  return WithLockedPair(lpDstSD, lpSrcSD, [&](const SurfaceView& d, const SurfaceView& s) {
    HalfBlendPixels(d, x, y, nWidth, nHeight, s, nSrcX, nSrcY, a);
  });
}

bool DDBltHalf(DDSURFACEDATA* lpDstSD, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrcSD,
               int nSrcX, int nSrcY, int bTrans, const uint8_t* lpBlendTable) {
  // As a quad, 128 gives the source 127/255 of the result, just under half.
  return DDBltAlpha(lpDstSD, x, y, nWidth, nHeight, lpSrcSD, nSrcX, nSrcY, bTrans, lpBlendTable, 128);
}

bool DDBltAlphaEx(DDSURFACEDATA* lpDstSD, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrcSD,
                  int nSrcX, int nSrcY, int bTrans, const PALENTRY* lpPalette, const uint8_t* lpBlendTable,
                  int nColorNo, int nLevel, const DTCOLOROP* lpColorOp) {
  // Level 0 draws nothing at all, not an untinted copy; the caller must draw that itself.
  if (nLevel == 0 || lpPalette == nullptr) return true;
  TINTPIXELS t;
  t.color = lpPalette[nColorNo & 0xFF];
  t.nColorNo = static_cast<uint8_t>(nColorNo & 0xFF);
  t.nLevel = nLevel;
  if (lpDTCon != nullptr) {
    // A negative level is dropped in Direct3D but goes on to TintPixels in DirectDraw.
    if (nLevel < 0) return true;
    const D3DPLAN p = PlanD3D(lpDstSD, lpSrcSD, nSrcX, nSrcY, nWidth, nHeight);
    if (!p.bUsable) return true;
    if (p.bQuad) {
      // The texture's share out of 255; the palette colour gets the rest. Level 1 keeps about half
      // of the texture, level 2 keeps 80/255 or 31%, and from level 5 on the palette colour stands
      // alone. Entry 0 is never read, since level 0 has returned above.
      static const uint32_t kWeight[] = {0, 128, 80, 48, 16};
      const uint32_t k = nLevel <= 4 ? kWeight[nLevel] : 0;
      // Level 2 toward (255, 0, 0) gives 0x50FF0000.
      const uint32_t dwFactor =
          k << 24 | uint32_t{t.color.peRed} << 16 | uint32_t{t.color.peGreen} << 8 | t.color.peBlue;
      DrawQuad(p.lpDest, p.lpSrc, x, y, nWidth, nHeight, p.nSrcX, p.nSrcY, p.w2, p.h2, 0xFFFFFFFF, [&] {
        lpDevice->SetRenderState(D3DRS_TEXTUREFACTOR, dwFactor);
        lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_BLENDFACTORALPHA);
        lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
        // The alpha stays the texture's own, so the tint does not fill the see-through parts of
        // the sprite.
        lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
      });
      return true;
    }
    FillCommon(t, p.lpDest, bTrans, lpBlendTable, p.w2, p.h2);
    t.bAdd = lpColorOp != nullptr && lpColorOp->nColorOp == 7;
    // The mask drops the top byte, leaving the three colour channels.
    t.dwAdd = t.bAdd ? lpColorOp->dwColor & 0xFFFFFF : 0;
    WithLockedPair(p.lpDest, p.lpSrc, [&](const SurfaceView& d, const SurfaceView& s) {
      TintPixels(d, x, y, nWidth, nHeight, s, p.nSrcX, p.nSrcY, t);
    });
    return true;
  }
  if (lpDstSD == nullptr || lpSrcSD == nullptr) return false;
  FillCommon(t, lpDstSD, bTrans, lpBlendTable, nWidth, nHeight);
  return WithLockedPair(lpDstSD, lpSrcSD, [&](const SurfaceView& d, const SurfaceView& s) {
    TintPixels(d, x, y, nWidth, nHeight, s, nSrcX, nSrcY, t);
  });
}

int DDChangeColor(DDSURFACEDATA* lpDstSD, int, int, int, int, DDSURFACEDATA* lpSrcSD, int nAlpha,
                  uint8_t bRed, uint8_t bGreen, uint8_t bBlue) {
  if (lpDTCon == nullptr) {
    ErrLogF(
        "DDrawでは DDChangeColor(DDSURFACEDATA *lpDstSD,int x,int y,int nWidth,int nHeight,int nAlpha,BYTE "
        "bRed,BYTE bGreen,BYTE bBlue) は未対応");
    // 1 is returned in every case, so the result does not tell whether anything was drawn.
    return 1;
  }
  D3DMapPair(lpDstSD, lpSrcSD);
  // The source needs its DTDATA but no surface: the quad uses its vertex buffer, and its texture
  // may be null.
  if (!D3DHasSurface(lpDstSD) || lpSrcSD == nullptr || lpSrcSD->lpDT == nullptr) return 1;
  const int w = lpDstSD->nWidth, h = lpDstSD->nHeight;
  const uint32_t dwColor = static_cast<uint32_t>(255 - (nAlpha & 0xFF)) << 24 | uint32_t{bRed} << 16 |
                           uint32_t{bGreen} << 8 | bBlue;
  DrawQuad(lpDstSD, lpSrcSD, 0, 0, w, h, 0, 0, w, h, dwColor, SetModulateStates);
  return 1;
}

int DDChangeColor(DDSURFACEDATA* lpDstSD, int x, int y, int nWidth, int nHeight, int nAlpha, uint8_t bRed,
                  uint8_t bGreen, uint8_t bBlue) {
  // The destination is its own source here, so the quad goes through the destination's own vertex
  // buffer.
  return DDChangeColor(lpDstSD, x, y, nWidth, nHeight, lpDstSD, nAlpha, bRed, bGreen, bBlue);
}
