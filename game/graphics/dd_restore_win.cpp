/*
 * Two separate recoveries, chosen by lpDTCon. DDRestoreSurface frees the video-memory objects,
 * resets the Direct3D device, sets the render state, fetches the new back buffer and only then
 * re-makes surfaces and fonts; Reset fails while default-pool objects are still held, so the order
 * is fixed. DDRestore instead restores lost DirectDraw surfaces in place and refills their
 * contents.
 */
#include "game/graphics/dd_restore_win.h"

#include <cstring>

#include "base/report.h"
#include "game/graphics/bitmap_copy_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/font_list.h"

#ifdef QV_TEST_HOOKS
bool g_bRestoreTestResettable = false;
#endif

namespace {

bool ResettableNow() {
  const HRESULT hr = lpDevice->TestCooperativeLevel();
#ifdef QV_TEST_HOOKS
  if (g_bRestoreTestResettable && hr == D3D_OK) return true;
#endif
  // D3DERR_DEVICENOTRESET means the device was lost and can now be reset; while it is still
  // unavailable the result is D3DERR_DEVICELOST, and the answer is false.
  return hr == D3DERR_DEVICENOTRESET;
}

bool HasFile(const DDSURFACEDATA& sd) {
  // Creation marks empty Direct3D surfaces with "E", while DDrawCreateSurface leaves the name
  // alone, so a blank name counts as no file too.
  return sd.szFileName[0] != '\0' && std::strcmp(sd.szFileName, "E") != 0;
}

IDirectDrawSurface7* DDSurfaceOf(const DDSURFACEDATA& sd) {
  return sd.lpDDS != nullptr ? sd.lpDDS->lpSurface : nullptr;
}

bool DDIsLost(IDirectDrawSurface7* pSurface) {
  // A null surface counts as not lost, so callers may use the pointer straight after a true
  // result.
  return pSurface != nullptr && pSurface->IsLost() == DDERR_SURFACELOST;
}

void RestoreFonts() {
  for (cFontDeviceLink* pFont : g_FontList) pFont->Restore();
}

// Everything in video memory goes before the reset; system-memory textures
// and the system copies of render targets survive it.
void ReleaseDeviceObjects() {
  for (DDSURFACEDATA* lpSD : g_RestoreList) {
    if (lpSD == nullptr || lpSD->lpDT == nullptr || lpSD->lpDT->nMemType == DTMEMORYTYPE_SYSTEM) continue;
    // The vertex buffer is in the managed pool and lpSystemSurface in system memory; both outlast
    // the reset and are kept.
    ReleaseCom(lpSD->lpDT->lpSurface);
    ReleaseCom(lpSD->lpDT->lpTexture);
  }
  for (cFontDeviceLink* pFont : g_FontList) {
    const int32_t hrFont = pFont->FontOnLostDevice();
    if (hrFont != 0) ErrLogF("lpFont->OnLostDevice hr = %d", static_cast<int>(hrFont));
    const int32_t hrSprite = pFont->SpriteOnLostDevice();
    if (hrSprite != 0) ErrLogF("lpFont->OnLostDevice hr = %d", static_cast<int>(hrSprite));
  }
  if (g_BackBuffer.lpDT != nullptr) ReleaseCom(g_BackBuffer.lpDT->lpSurface);
}

void RecreateListed() {
  // The list is walked over a copy: re-making a surface may touch its entry.
  const std::list<DDSURFACEDATA*> surfaces = g_RestoreList;
  for (DDSURFACEDATA* lpSD : surfaces) {
    if (lpSD == nullptr || lpSD->lpDT == nullptr) continue;
    const DTDATA& dt = *lpSD->lpDT;
    // A surface with a mirror source is drawn from that one and needs only its sizes.
    const int bNoTexture = lpSD->lpMirrorSD != nullptr ? 1 : 0;
    bool bOk;
    if (HasFile(*lpSD)) {
      // A picture that had a palette index map gets it again: the
      // recolouring reads it.
      const int bIndexMap = dt.lpIndexMap != nullptr ? 1 : 0;
      bOk =
          DDCreateSurfaceFromFile(lpSD, lpSD->szFileName, dt.bColorKey, g_nDDBpp, lpSD->nMemKind, dt.nMemType,
                                  bNoTexture, bIndexMap, lpSD->nMirrorWidth, lpSD->nMirrorHeight, 1) == 0;
    } else {
      bOk = DDCreateSurface(lpSD, lpSD->nWidth, lpSD->nHeight, dt.bColorKey, lpSD->nMemKind, dt.nMemType,
                            bNoTexture, 1);
      // Set even when the system-memory texture was kept or the creation failed, so the owner
      // redraws in every case.
      lpSD->bLost = 1;
    }
    // One failure is logged and the walk goes on, so the remaining surfaces still come back.
    if (!bOk) ErrLog("Err");
  }
}

}  // namespace

int DDRestoreSurface() {
  ErrLog("Restore In");
  if (lpDTCon == nullptr || lpDevice == nullptr) {
    ErrLog("DDではDDRestoreSurfaceは未対応");
    return 1;
  }
  // This runs before the device is tested, so after a result of 0 the video-memory surfaces stay
  // without textures until a later call gets through.
  ReleaseDeviceObjects();
  if (!ResettableNow()) {
    ErrLog("復旧失敗…リセット可能な状態ではありません…");
    return 0;
  }
  // Reset may write to the structure it is given; the copy keeps the parameters in lpDTCon as they
  // were requested.
  D3DPRESENT_PARAMETERS pp = lpDTCon->pp;
  if (FAILED(lpDevice->Reset(&pp))) return 0;
  D3DSetRenderState();
  if (g_BackBuffer.lpDT != nullptr &&
      FAILED(lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &g_BackBuffer.lpDT->lpSurface)))
    g_BackBuffer.lpDT->lpSurface = nullptr;
  RecreateListed();
  RestoreFonts();
  if (g_nDDWindowMode == 0 && g_hDDWnd != nullptr) ShowWindow(g_hDDWnd, SW_SHOWNORMAL);
  ErrLog("Restore Out");
  return 1;
}

bool DDRestore() {
  if (lpDTCon != nullptr) {
    ErrLog("D3DではDDRestoreは未対応");
    return true;
  }
  IDirectDrawSurface7* pPrimary = DDSurfaceOf(g_Primary);
  // The primary stands for the whole display: while it is not lost, no other surface is looked at.
  if (!DDIsLost(pPrimary)) return true;
  pPrimary->Restore();
  IDirectDrawSurface7* pBack = DDSurfaceOf(g_BackBuffer);
  if (DDIsLost(pBack)) pBack->Restore();
  for (int i = 0; g_lpOffScreen != nullptr && i < g_nOffScreenCount; ++i) {
    DDSURFACEDATA& sd = g_lpOffScreen[i];
    IDirectDrawSurface7* pSurface = DDSurfaceOf(sd);
    if (!DDIsLost(pSurface)) continue;
    pSurface->Restore();
    // Restore returns the memory but not the pixels, so video surfaces are refilled. One that fell
    // back to system memory at creation has kDDMemSystem recorded and is skipped.
    if (sd.nMemKind != kDDMemVideo) continue;
    if (HasFile(sd))
      DDReloadSurface(&sd, g_nDDBpp);
    else
      sd.bLost = 1;
  }
  if (g_nDDBpp == 8 && g_lpDDPalette != nullptr) g_lpDDPalette->SetEntries(0, 0, 256, g_PaletteCur);
  RestoreFonts();
  return true;
}
