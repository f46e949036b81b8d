/*
 * Keeps the state that blits read from lpDTCon and closes each frame. The mapping functions
 * redirect a surface pointer before a draw, so that drawing meant for the back buffer reaches the
 * virtual one while it is on. D3DPresent then copies the virtual buffer across, waits for the
 * frame's time, ends the scene and shows the result. The blend and operation setters store values
 * that stay in force for later blits until set again.
 */
#include "game/graphics/d3d_frame_win.h"

#include "base/platform.h"
#include "base/report.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/frame_fps_win.h"
#include "game/graphics/game_fonts_win.h"
#include "game/graphics/tex_size.h"

void D3DTexSize(int32_t& nWidth, int32_t& nHeight) {
  if (lpDTCon == nullptr) return;
  AdjustTexSize(lpDTCon->bPow2Tex != 0, lpDTCon->bSquareTex != 0, nWidth, nHeight);
}

int D3DCheckTexSize(int32_t nWidth, int32_t nHeight) {
  if (lpDTCon == nullptr) return 1;
  const D3DCAPS9& caps = lpDTCon->Caps;
  const TexSizeFit fit = FitTexSize(nWidth, nHeight, caps.MaxTextureWidth, caps.MaxTextureHeight);
  if (!fit.bWidth)
    ReportErr("このビデオカードでは横幅%luを超える画像はサポートされていません！",
              static_cast<unsigned long>(caps.MaxTextureWidth));
  if (!fit.bHeight)
    ReportErr("このビデオカードでは縦幅%luを超える画像はサポートされていません！",
              static_cast<unsigned long>(caps.MaxTextureHeight));
  return fit.bWidth && fit.bHeight ? 1 : 0;
}

void D3DSetVirBack(int bOn) {
  if (lpDTCon == nullptr) return;
  // Copies on the change from on to off alone; a second call with 0 has no new picture to bring
  // over.
  if (lpDTCon->bVirBack && !bOn && g_VirBackBuffer.lpDT != nullptr &&
      g_VirBackBuffer.lpDT->lpSurface != nullptr)
    D3DFlushVirBack(&g_BackBuffer, &g_VirBackBuffer);
  lpDTCon->bVirBack = bOn;
  lpDTCon->lpHomeTarget = bOn ? &g_BackBuffer : &g_VirBackBuffer;
  const DDSURFACEDATA* lpHome = lpDTCon->lpHomeTarget;
  // Before the surface exists just the fields are set, and there is nothing to bind yet.
  if (lpHome->lpDT != nullptr && lpHome->lpDT->lpSurface != nullptr)
    D3DSetRenderTarget(0, lpDTCon->lpHomeTarget);
}

int D3DVirBackSD(DDSURFACEDATA*& lpSD) {
  if (lpDTCon == nullptr || !lpDTCon->bVirBack || lpSD != &g_BackBuffer) return 0;
  lpSD = &g_VirBackBuffer;
  return 1;
}

void D3DMirrorSD(DDSURFACEDATA*& lpSD) {
  // Follows one link: the mirror source's own lpMirrorSD is not looked at.
  if (lpDTCon != nullptr && lpSD != nullptr && lpSD->lpMirrorSD != nullptr) lpSD = lpSD->lpMirrorSD;
}

void D3DMapSD(DDSURFACEDATA*& lpSD) {
  // The order matters: a surface mirroring the back buffer first becomes g_BackBuffer, which the
  // second step can turn into g_VirBackBuffer. The other way round it would stop at g_BackBuffer.
  D3DMirrorSD(lpSD);
  D3DVirBackSD(lpSD);
}

void D3DMapPair(DDSURFACEDATA*& lpDest, DDSURFACEDATA*& lpSrc) {
  D3DMapSD(lpDest);
  D3DMapSD(lpSrc);
}

bool D3DHasSurface(const DDSURFACEDATA* lpSD) {
  return lpSD != nullptr && lpSD->lpDT != nullptr && lpSD->lpDT->lpSurface != nullptr;
}

void D3DFlushVirBack(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc) {
  if (lpDTCon == nullptr || lpDest == nullptr || lpSrc == nullptr) return;
  // While this is set D3DBltStretch uses the back buffer and the virtual one, whatever surfaces it
  // is given.
  lpDTCon->bFlushVirBack = 1;
  D3DSetFilter(D3DTOP_DISABLE);
  DDBlt(lpDest, 0, 0, lpSrc->nWidth, lpSrc->nHeight, lpSrc, 0, 0, 0);
  // Sets the default operation and does not bring back one chosen before the flush.
  D3DResetFilter();
  lpDTCon->bFlushVirBack = 0;
}

int D3DPresent(int nRate, int bShowFps, int nFont) {
  if (lpDTCon == nullptr) return 1;
  if (lpDTCon->bVirBack) D3DFlushVirBack(&g_BackBuffer, &g_VirBackBuffer);
  if (!g_bDDVSync) {
    // The debug figures draw from the font's single-byte glyph cache, whose
    // cells hold the ASCII codes where the digit text looks for them.
    const Font* pFont = bShowFps ? GameFont(nFont) : nullptr;
    cFastFont* pCells = pFont != nullptr ? pFont->m_lpFastFont_Half : nullptr;
    DDSURFACEDATA* lpCells = pCells != nullptr ? &pCells->m_SD : nullptr;
    // Without a glyph cache the figures get a null surface and a cell size of 8 x 16.
    const int nCellW = pCells != nullptr ? pCells->m_nCellWidth : 8;
    const int nCellH = pCells != nullptr ? pCells->m_nCellHeight : 16;
    while (!FrameFpsDebug(nRate, bShowFps, lpCells, nCellW, nCellH)) PlatformSleep(1);
  }
  // Direct3D 9 wants Present outside a scene, and the flush and the figures above still draw, so
  // the scene ends here.
  D3DEndScene();
  // A failed reset leaves no device to present with; the next restore asks again.
  if (lpDevice == nullptr) return 1;
  // Errors other than a lost device also return 1.
  if (lpDevice->Present(nullptr, nullptr, nullptr, nullptr) != D3DERR_DEVICELOST) return 1;
  if (g_nDDWindowMode == 0 && g_hDDWnd != nullptr) ShowWindow(g_hDDWnd, SW_SHOWMINNOACTIVE);
  return 0;
}

void D3DSetBlendMode(DWORD dwColor) {
  if (lpDTCon != nullptr) lpDTCon->dwBlendColor = dwColor;
}
void D3DResetBlendMode() {
  // White leaves the texture's colours unchanged under MODULATE, which multiplies by 1.
  D3DSetBlendMode(0xFFFFFFFF);
}
void D3DSetColorOp(int nOp) {
  if (lpDTCon != nullptr) lpDTCon->nColorOp = nOp;
}
void D3DResetColorOp() {
  D3DSetColorOp(D3DTOP_MODULATE);
}
void D3DSetFilter(int nOp) {
  // What is stored is the alpha operation handed to D3DSetQuadStates, not a texture sampling mode.
  if (lpDTCon != nullptr) lpDTCon->nAlphaOp = nOp;
}
void D3DResetFilter() {
  D3DSetFilter(D3DTOP_SELECTARG1);
}
