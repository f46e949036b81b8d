// The drawing calls of both back ends. DirectDraw draws with Blt and
// BltFast on the surfaces, clipped first so that it never refuses a
// rectangle; Direct3D goes through d3d_blit_win.cpp.
#include "base/report.h"
#include "game/graphics/blit_clip.h"
#include "game/graphics/d3d_blit_win.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"

namespace {

// Null in Direct3D mode as well as for a missing surface, so one test in the callers covers both.
IDirectDrawSurface7* DDSurfaceOf(DDSURFACEDATA* lpSD) {
  if (lpDTCon != nullptr || lpSD == nullptr || lpSD->lpDDS == nullptr) return nullptr;
  return lpSD->lpDDS->lpSurface;
}

// A colour fill of the rectangle cut to the surface on both edges of each
// axis (a fill from x < 0 wider than the surface stays visible).
bool DDColorFill(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, uint32_t dwValue) {
  IDirectDrawSurface7* lpSurface = DDSurfaceOf(lpSD);
  if (lpSurface == nullptr) return false;
  // The right and bottom edges come from the uncut x and y: a fill from x = -10, 100 wide, covers
  // 0 to 90. Moving x to 0 first would reach 100.
  RECT rc = {x < 0 ? 0 : x, y < 0 ? 0 : y, x + nWidth, y + nHeight};
  if (rc.right > lpSD->nWidth) rc.right = lpSD->nWidth;
  if (rc.bottom > lpSD->nHeight) rc.bottom = lpSD->nHeight;
  // A rectangle wholly outside ends up empty: on a surface 64 wide, x = 70 leaves left 70 and
  // right 64. That returns false, as a failed fill does.
  if (rc.left >= rc.right || rc.top >= rc.bottom) return false;
  DDBLTFX fx = {};
  // DirectDraw refuses the structure without its size.
  fx.dwSize = sizeof(fx);
  fx.dwFillColor = dwValue;
  return lpSurface->Blt(&rc, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx) == DD_OK;
}

}  // namespace

// Cuts both rectangles in place, so the caller must build its RECTs from the changed values. False
// means there is nothing to draw.
bool DDClipBlt(const DDSURFACEDATA* lpDest, int& x, int& y, int& nWidth, int& nHeight,
               const DDSURFACEDATA* lpSrc, int& nSrcX, int& nSrcY, int& nSrcWidth, int& nSrcHeight) {
  if (lpDest == nullptr || lpSrc == nullptr) return false;
  const BLITBOUNDS b = {lpDest->nWidth, lpDest->nHeight, lpSrc->nWidth, lpSrc->nHeight, lpDTCon != nullptr};
  return ClipBltRects(b, x, y, nWidth, nHeight, nSrcX, nSrcY, nSrcWidth, nSrcHeight);
}

void D3DMirrorClip(const DDSURFACEDATA* lpSrc, int& nSrcX, int& nSrcY, int& nSrcWidth, int& nSrcHeight) {
  // A source without a mirror surface keeps its rectangle unchanged.
  if (lpDTCon == nullptr || lpSrc == nullptr || lpSrc->lpMirrorSD == nullptr) return;
  MirrorClipRect(lpSrc->nMirrorWidth, lpSrc->nMirrorHeight, nSrcX, nSrcY, nSrcWidth, nSrcHeight);
}

int DDIsFullScreenBack(const DDSURFACEDATA* lpSD) {
  // Compares the address, so any other surface gives 0 whatever its contents. Mode 0 is full
  // screen.
  return lpSD == &g_BackBuffer && g_nDDWindowMode == 0 ? 1 : 0;
}

uint32_t PalNumToRGB(uint32_t dwPalNum) {
  if (dwPalNum > 255) {  // never a read past the palette, on either back end
    ErrLogF("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %d", static_cast<int>(dwPalNum));
    return 0;
  }
  PALTARGET t;
  t.bD3D = lpDTCon != nullptr;
  t.nBpp = g_nDDBpp;
  // DirectDraw has no context to read the transparent colour from, so 0 is passed.
  t.dwTransTex = lpDTCon != nullptr ? lpDTCon->dwTransTex : 0;
  t.layout = g_PixelLayout;
  const PALETTEENTRY& e = g_Palette[dwPalNum];
  return PalValue(t, dwPalNum, e.peRed, e.peGreen, e.peBlue);
}

bool DDBltStretch(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                  int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight, int bTrans) {
  if (lpDTCon != nullptr)
    return D3DBltStretch(lpDest, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nSrcWidth, nSrcHeight, bTrans);
  IDirectDrawSurface7* lpDestSurface = DDSurfaceOf(lpDest);
  IDirectDrawSurface7* lpSrcSurface = DDSurfaceOf(lpSrc);
  if (lpDestSurface == nullptr || lpSrcSurface == nullptr) return false;
  if (!DDClipBlt(lpDest, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nSrcWidth, nSrcHeight)) return false;
  RECT rcDest = {x, y, x + nWidth, y + nHeight};
  // Built after the clip, which may have moved the source's corner and size too.
  RECT rcSrc = {nSrcX, nSrcY, nSrcX + nSrcWidth, nSrcY + nSrcHeight};
  // DDBLT_KEYSRC skips the pixels that match the source surface's own colour key, so that key must
  // have been set on it.
  const DWORD dwFlags = DDBLT_WAIT | (bTrans == 1 ? DDBLT_KEYSRC : 0);
  return lpDestSurface->Blt(&rcDest, lpSrcSurface, &rcSrc, dwFlags, nullptr) == DD_OK;
}

bool DDBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
           int nSrcY, int bTrans) {
  if (lpDTCon != nullptr)
    return D3DBltStretch(lpDest, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nWidth, nHeight, bTrans);
  IDirectDrawSurface7* lpDestSurface = DDSurfaceOf(lpDest);
  IDirectDrawSurface7* lpSrcSurface = DDSurfaceOf(lpSrc);
  if (lpDestSurface == nullptr || lpSrcSurface == nullptr) return false;
  // DDClipBlt wants a source size of its own; an unscaled blit starts with both sizes equal.
  int nSrcWidth = nWidth, nSrcHeight = nHeight;
  if (!DDClipBlt(lpDest, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nSrcWidth, nSrcHeight)) return false;
  // BltFast cannot scale and takes only a destination point, so this rectangle also sets the size
  // drawn. It therefore uses the clipped destination size.
  RECT rcSrc = {nSrcX, nSrcY, nSrcX + nWidth, nSrcY + nHeight};
  const DWORD dwFlags = DDBLTFAST_WAIT | (bTrans == 1 ? DDBLTFAST_SRCCOLORKEY : 0);
  return lpDestSurface->BltFast(x, y, lpSrcSurface, &rcSrc, dwFlags) == DD_OK;
}

bool DDBltStretchBlend(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                       int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight, int bTrans,
                       const DDBLEND* lpBlend) {
  // The blend colour and operation are device-wide state, set for this one draw. Without lpBlend,
  // or in DirectDraw, the call is a plain DDBltStretch.
  if (lpDTCon != nullptr && lpBlend != nullptr) {
    D3DSetBlendMode(lpBlend->dwColor);
    D3DSetColorOp(lpBlend->nColorOp);
  }
  const bool bDrawn =
      DDBltStretch(lpDest, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nSrcWidth, nSrcHeight, bTrans);
  // Must test the same condition as above, and runs even after a failed draw, so that the blend
  // does not leak into the next one.
  if (lpDTCon != nullptr && lpBlend != nullptr) {
    D3DResetBlendMode();
    D3DResetColorOp();
  }
  return bDrawn;
}

bool DDBltBlend(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
                int nSrcY, int bTrans, const DDBLEND* lpBlend) {
  // DirectDraw ignores lpBlend and takes the unscaled BltFast path.
  if (lpDTCon == nullptr) return DDBlt(lpDest, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, bTrans);
  return DDBltStretchBlend(lpDest, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nWidth, nHeight, bTrans,
                           lpBlend);
}

bool DDFillRect(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, int nPalNum) {
  // A negative number becomes a huge unsigned one: -1 fails the palette check in PalNumToRGB, is
  // logged, and the fill goes on with value 0.
  const uint32_t dwValue = PalNumToRGB(static_cast<uint32_t>(nPalNum));
  if (lpDTCon != nullptr) return D3DFillRectRGB(lpSD, x, y, nWidth, nHeight, dwValue);
  return DDColorFill(lpSD, x, y, nWidth, nHeight, dwValue);
}

bool DDFillRectRGB(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, uint32_t dwColor) {
  if (lpDTCon != nullptr) return D3DFillRectRGB(lpSD, x, y, nWidth, nHeight, dwColor);
  // The colour goes to DirectDraw unconverted, so it must already be a pixel value in the
  // surface's format.
  return DDColorFill(lpSD, x, y, nWidth, nHeight, dwColor);
}

bool DDClear(DDSURFACEDATA* lpSD, int nPalNum) {
  // The null test comes first because the size is read from the surface.
  return lpSD != nullptr && DDFillRect(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, nPalNum);
}

bool DDClearRGB(DDSURFACEDATA* lpSD, uint32_t dwColor) {
  return lpSD != nullptr && DDFillRectRGB(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, dwColor);
}

bool DDPset(DDSURFACEDATA* lpSD, int x, int y, int nPalNum) {
  // On a surface 640 wide the last column is 639; x = 640 is turned away.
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
