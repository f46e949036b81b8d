/*
 * Opens and closes the device's scene and directs draws to a surface. bSceneOpen in the shared
 * context pairs each successful BeginScene with one EndScene, so every draw may ask for a scene.
 */
#include "game/graphics/d3d_scene_win.h"

#include "base/report.h"
#include "game/graphics/dd_display_win.h"

int D3DBeginScene() {
  if (lpDevice == nullptr || lpDTCon == nullptr) return 0;
  // Direct3D refuses a nested BeginScene, so an open scene counts as success.
  if (lpDTCon->bSceneOpen) return 1;
  const HRESULT hr = lpDevice->BeginScene();
  if (hr != D3D_OK) {
    ReportErr("BeginScene Err %lx", static_cast<unsigned long>(hr));
    return 0;
  }
  lpDTCon->bSceneOpen = 1;
  return 1;
}

void D3DEndScene() {
  if (lpDevice == nullptr || lpDTCon == nullptr || !lpDTCon->bSceneOpen) return;
  lpDevice->EndScene();
  lpDTCon->bSceneOpen = 0;
}

int D3DSetRenderTarget(int, DDSURFACEDATA* lpSD) {
  if (lpDevice == nullptr || lpSD == nullptr || lpSD->lpDT == nullptr) return 0;
  const DTDATA& dt = *lpSD->lpDT;
  if (!dt.bRenderTarget || dt.lpSurface == nullptr) return 0;
  const HRESULT hr = lpDevice->SetRenderTarget(0, dt.lpSurface);
  if (hr != D3D_OK) {
    ReportErr("SetRenderTarget Err %lx (%s)", static_cast<unsigned long>(hr), lpSD->szFileName);
    return 0;
  }
  return 1;
}
