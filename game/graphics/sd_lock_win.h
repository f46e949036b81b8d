// The scoped pixel lock of one surface, in either back end: the software
// effects read and write pixels through it.
#pragma once

#include <d3d9.h>
#include <ddraw.h>
#include <windows.h>

#include <cstdint>
#include <optional>

#include "game/graphics/dd_surface.h"
#include "game/graphics/surface_view.h"

class cSDLock {
 public:
  // Locks the surface; m_pBits stays null when it cannot be locked (no
  // surface, no back-end data, or the lock failed).
  explicit cSDLock(DDSURFACEDATA* lpSD);
  ~cSDLock() { Back(); }
  cSDLock(const cSDLock&) = delete;
  cSDLock& operator=(const cSDLock&) = delete;

  // Writes the pixels back and unlocks; afterwards nothing is locked.
  // The last result code; 0 when nothing was locked.
  HRESULT Back();

  bool IsLocked() const { return m_pBits != nullptr; }
  // The locked pixels as a view of the surface's picture (its width and
  // height, the textures' layout; the Direct3D full-screen back buffer in
  // its own). Empty while nothing is locked.
  SurfaceView View() const;

  DDSURFACEDATA* m_lpSD = nullptr;  // null while not locked
  uint8_t* m_pBits = nullptr;       // the first pixel
  int32_t m_nPitch = 0;             // in pixels
  int32_t m_nBpp = 0;
  int32_t m_nBytesPerPixel = 0;

 private:
  bool LockD3D(DDSURFACEDATA* lpSD);
  bool LockDD(DDSURFACEDATA* lpSD);
};

// Locks the destination, then the source (once when they are one surface),
// calls fn (dest view, source view) and unlocks in reverse order; false
// when either lock fails, then nothing is drawn.
template <class Fn>
bool WithLockedPair(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, Fn fn) {
  cSDLock dest(lpDest);
  if (!dest.IsLocked()) return false;
  std::optional<cSDLock> src;
  if (lpSrc != lpDest) {
    src.emplace(lpSrc);
    if (!src->IsLocked()) return false;
  }
  const SurfaceView vDest = dest.View();
  fn(vDest, src ? src->View() : vDest);
  if (src) src->Back();
  return true;
}
