// The blits and fills of the DirectDraw back end: Blt and BltFast on the
// surfaces, clipped first so that DirectDraw never refuses a rectangle.
// The Direct3D back end draws nothing here yet.
#include "game/graphics/blit_clip.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"

namespace {

IDirectDrawSurface7* DDSurfaceOf(DDSURFACEDATA* lpSD) {
  if (lpDTCon != nullptr || lpSD == nullptr || lpSD->lpDDS == nullptr) return nullptr;
  return lpSD->lpDDS->lpSurface;
}

BLITBOUNDS DDBounds(const DDSURFACEDATA* lpDest, const DDSURFACEDATA* lpSrc) {
  return {lpDest->nWidth, lpDest->nHeight, lpSrc->nWidth, lpSrc->nHeight, false};
}

// A colour fill of the rectangle cut to the surface on both edges of each
// axis (a fill from x < 0 wider than the surface stays visible).
bool DDColorFill(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, uint32_t dwValue) {
  IDirectDrawSurface7* lpSurface = DDSurfaceOf(lpSD);
  if (lpSurface == nullptr) return false;
  RECT rc = {x < 0 ? 0 : x, y < 0 ? 0 : y, x + nWidth, y + nHeight};
  if (rc.right > lpSD->nWidth) rc.right = lpSD->nWidth;
  if (rc.bottom > lpSD->nHeight) rc.bottom = lpSD->nHeight;
  if (rc.left >= rc.right || rc.top >= rc.bottom) return false;
  DDBLTFX fx = {};
  fx.dwSize = sizeof(fx);
  fx.dwFillColor = dwValue;
  return lpSurface->Blt(&rc, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx) == DD_OK;
}

}  // namespace

uint32_t PalNumToRGB(uint32_t dwPalNum) {
  PALTARGET t;
  t.bD3D = lpDTCon != nullptr;
  t.nBpp = g_nDDBpp;
  t.dwTransTex = lpDTCon != nullptr ? lpDTCon->dwTransTex : 0;
  t.layout = g_PixelLayout;
  if (dwPalNum > 255) return 0;  // never a read past the palette
  const PALETTEENTRY& e = g_Palette[dwPalNum];
  return PalValue(t, dwPalNum, e.peRed, e.peGreen, e.peBlue);
}

bool DDBltStretch(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                  int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight, int bTrans) {
  IDirectDrawSurface7* lpDestSurface = DDSurfaceOf(lpDest);
  IDirectDrawSurface7* lpSrcSurface = DDSurfaceOf(lpSrc);
  if (lpDestSurface == nullptr || lpSrcSurface == nullptr) return false;
  if (!ClipBltRects(DDBounds(lpDest, lpSrc), x, y, nWidth, nHeight, nSrcX, nSrcY, nSrcWidth, nSrcHeight))
    return false;
  RECT rcDest = {x, y, x + nWidth, y + nHeight};
  RECT rcSrc = {nSrcX, nSrcY, nSrcX + nSrcWidth, nSrcY + nSrcHeight};
  const DWORD dwFlags = DDBLT_WAIT | (bTrans == 1 ? DDBLT_KEYSRC : 0);
  return lpDestSurface->Blt(&rcDest, lpSrcSurface, &rcSrc, dwFlags, nullptr) == DD_OK;
}

bool DDBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
           int nSrcY, int bTrans) {
  IDirectDrawSurface7* lpDestSurface = DDSurfaceOf(lpDest);
  IDirectDrawSurface7* lpSrcSurface = DDSurfaceOf(lpSrc);
  if (lpDestSurface == nullptr || lpSrcSurface == nullptr) return false;
  int nSrcWidth = nWidth, nSrcHeight = nHeight;
  if (!ClipBltRects(DDBounds(lpDest, lpSrc), x, y, nWidth, nHeight, nSrcX, nSrcY, nSrcWidth, nSrcHeight))
    return false;
  RECT rcSrc = {nSrcX, nSrcY, nSrcX + nWidth, nSrcY + nHeight};
  const DWORD dwFlags = DDBLTFAST_WAIT | (bTrans == 1 ? DDBLTFAST_SRCCOLORKEY : 0);
  return lpDestSurface->BltFast(x, y, lpSrcSurface, &rcSrc, dwFlags) == DD_OK;
}

bool DDFillRect(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, int nPalNum) {
  return DDColorFill(lpSD, x, y, nWidth, nHeight, PalNumToRGB(static_cast<uint32_t>(nPalNum)));
}

bool DDFillRectRGB(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, uint32_t dwColor) {
  return DDColorFill(lpSD, x, y, nWidth, nHeight, dwColor);
}

bool DDClear(DDSURFACEDATA* lpSD, int nPalNum) {
  return lpSD != nullptr && DDFillRect(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, nPalNum);
}

bool DDClearRGB(DDSURFACEDATA* lpSD, uint32_t dwColor) {
  return lpSD != nullptr && DDFillRectRGB(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, dwColor);
}

bool DDPset(DDSURFACEDATA* lpSD, int x, int y, int nPalNum) {
  if (lpSD == nullptr || x < 0 || y < 0 || x >= lpSD->nWidth || y >= lpSD->nHeight) return false;
  return DDFillRect(lpSD, x, y, 1, 1, nPalNum);
}

bool DDCircle(DDSURFACEDATA* lpSD, int nCenterX, int nCenterY, int nRadius, int nPalNum) {
  if (lpSD == nullptr) return false;
  bool bDrawn = false;
  for (const CIRCLEPOINT& p : CirclePoints(nCenterX, nCenterY, nRadius))
    bDrawn = DDPset(lpSD, p.x, p.y, nPalNum) || bDrawn;
  return bDrawn;
}
