/*
 * Locks a whole DirectDraw surface for pixel access. After true the surface stays locked and the
 * caller has to unlock it; after false nothing is locked and pBits is null.
 */
#include "base/report.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"

bool DDLock(DDSURFACEDATA* lpSD, DDSURFACEDESC2& desc, uint8_t*& pBits, int nBpp) {
  pBits = nullptr;
  if (lpDTCon != nullptr) {
    ErrLog("D3DではDDLockは未対応");
    return false;
  }
  if (lpSD == nullptr || lpSD->lpDDS == nullptr || lpSD->lpDDS->lpSurface == nullptr) return false;
  IDirectDrawSurface7* pSurface = lpSD->lpDDS->lpSurface;
  desc = DDSURFACEDESC2{};
  desc.dwSize = sizeof(desc);
  if (pSurface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr) != DD_OK) return false;
  // The depth is tested after locking, so a refusal must unlock first.
  if (nBpp != 8 && nBpp != 16 && nBpp != 24 && nBpp != 32) {
    pSurface->Unlock(nullptr);
    return false;
  }
  pBits = static_cast<uint8_t*>(desc.lpSurface);
  return true;
}
