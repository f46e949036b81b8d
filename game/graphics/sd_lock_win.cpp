/*
 * Locks a surface through Direct3D when lpDTCon is set and through DirectDraw otherwise, and
 * exposes its pixels in one common form. The constructor fills the pointer, pitch and depth, View
 * turns them into a SurfaceView, and Back releases the lock by the same route it was taken.
 * Direct3D render-target textures take a detour: their pixels are copied to a system-memory
 * surface, edited there and copied back by Back. A view must not be used after Back, since its
 * pixel pointer is then stale.
 */
#include "game/graphics/sd_lock_win.h"

#include "base/report.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"

namespace {

int BitsOf(D3DFORMAT fmt) {
  // Every format other than the two 32-bit ones counts as 16 bits.
  return fmt == D3DFMT_A8R8G8B8 || fmt == D3DFMT_X8R8G8B8 ? 32 : 16;
}

bool IsRenderTargetTexture(const DDSURFACEDATA* lpSD) {
  // Reads lpDT unchecked, so the caller must have ruled out null. The back buffer is excluded and
  // is locked directly, whatever its flag says.
  return lpSD != &g_BackBuffer && lpSD->lpDT->bRenderTarget != 0;
}

}  // namespace

cSDLock::cSDLock(DDSURFACEDATA* lpSD) {
  if (lpSD == nullptr) return;
  const bool bOk = lpDTCon != nullptr ? LockD3D(lpSD) : LockDD(lpSD);
  if (!bOk) {
    m_pBits = nullptr;
    return;
  }
  // Set only after a successful lock. Back and View test this pointer, so a failed lock is never
  // unlocked by the destructor.
  m_lpSD = lpSD;
}

bool cSDLock::LockD3D(DDSURFACEDATA* lpSD) {
  DTDATA* pDT = lpSD->lpDT;
  if (pDT == nullptr || pDT->lpSurface == nullptr || lpDevice == nullptr) return false;
  D3DLOCKED_RECT lock{};
  if (IsRenderTargetTexture(lpSD)) {
    if (pDT->lpSystemSurface == nullptr) return false;
    // The copy must precede the lock: the effects read existing pixels as well as write new ones,
    // and the system surface may hold an older picture.
    if (FAILED(lpDevice->GetRenderTargetData(pDT->lpSurface, pDT->lpSystemSurface))) {
      ErrLog("FAILED( lpDevice->GetRenderTargetData(lpSD->lpDT->lpSurface,lpSD->lpDT->lpSystemSurface) )");
      return false;
    }
    if (FAILED(pDT->lpSystemSurface->LockRect(&lock, nullptr, 0))) {
      ErrLog("FAILED( lpSD->lpDT->lpSystemSurface->LockRect(&lock, NULL, 0) )");
      return false;
    }
  } else if (FAILED(pDT->lpSurface->LockRect(&lock, nullptr, 0))) {
    DebugBox("FAILED( lpSD->lpDT->lpSurface->LockRect(&(lock), NULL, 0) )");
    return false;
  }
  D3DSURFACE_DESC desc{};
  pDT->lpSurface->GetDesc(&desc);
  m_nBpp = BitsOf(desc.Format);
  m_nBytesPerPixel = m_nBpp / 8;
  m_pBits = static_cast<uint8_t*>(lock.pBits);
  // Direct3D gives the pitch in bytes, but the member counts pixels: 2560 bytes at 32 bpp become
  // 640. View multiplies it back.
  m_nPitch = lock.Pitch / m_nBytesPerPixel;
  return true;
}

bool cSDLock::LockDD(DDSURFACEDATA* lpSD) {
  DDSURFACEDESC2 desc{};
  if (!DDLock(lpSD, desc, m_pBits, g_nDDBpp)) return false;
  m_nBpp = g_nDDBpp;
  m_nBytesPerPixel = g_nDDBytesPerPixel;
  m_nPitch = static_cast<int32_t>(desc.lPitch) / m_nBytesPerPixel;
  return true;
}

HRESULT cSDLock::Back() {
  if (m_lpSD == nullptr) return 0;
  HRESULT hr = 0;
  if (lpDTCon != nullptr && m_lpSD->lpDT != nullptr) {
    DTDATA& dt = *m_lpSD->lpDT;
    if (m_lpSD == &g_BackBuffer) {
      if (dt.lpSurface != nullptr && (hr = dt.lpSurface->UnlockRect()) != D3D_OK)
        ErrLog("Back :: D3D_OK != m_lpSD->lpDT->lpSurface->UnlockRect();");
    } else if (dt.bRenderTarget != 0) {
      if (dt.lpSystemSurface != nullptr && (hr = dt.lpSystemSurface->UnlockRect()) != D3D_OK)
        ErrLog("D3D_OK != m_lpSD->lpDT->lpSystemSurface->UnlockRect();");
      // Runs after the unlock, because Direct3D cannot copy from a surface that is still locked.
      // Its result replaces the unlock's in hr.
      if (dt.lpSystemSurface != nullptr && dt.lpSurface != nullptr && lpDevice != nullptr &&
          FAILED(hr = lpDevice->UpdateSurface(dt.lpSystemSurface, nullptr, dt.lpSurface, nullptr)))
        DebugBox(
            "FAILED( lpDevice->UpdateSurface(m_lpSD->lpDT->lpSystemSurface, NULL, m_lpSD->lpDT->lpSurface, "
            "NULL)");
    } else if (dt.lpSurface != nullptr && (hr = dt.lpSurface->UnlockRect()) != D3D_OK) {
      ErrLog("D3D_OK != m_lpSD->lpDT->lpSurface->UnlockRect();");
    }
  } else if (m_lpSD->lpDDS != nullptr && m_lpSD->lpDDS->lpSurface != nullptr) {
    hr = m_lpSD->lpDDS->lpSurface->Unlock(nullptr);
  }
  // Clearing the pointer makes a second call do nothing, so calling Back early and letting the
  // destructor call it again is harmless.
  m_lpSD = nullptr;
  m_pBits = nullptr;
  return hr;
}

SurfaceView cSDLock::View() const {
  SurfaceView v;
  if (m_lpSD == nullptr) return v;
  v.pBits = m_pBits;
  v.nWidth = m_lpSD->nWidth;
  v.nHeight = m_lpSD->nHeight;
  v.nPitch = static_cast<ptrdiff_t>(m_nPitch) * m_nBytesPerPixel;
  v.nBpp = m_nBpp;
  // The full-screen Direct3D back buffer can be 5-6-5 while textures are 1-5-5-5, so the layout is
  // chosen per surface.
  v.layout = lpDTCon != nullptr && DDIsFullScreenBack(m_lpSD) ? g_BackPixelLayout : g_PixelLayout;
  return v;
}
