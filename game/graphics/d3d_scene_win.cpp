#include "game/graphics/d3d_scene_win.h"

#include "framework/report.h"
#include "game/graphics/dd_display_win.h"

int D3DBeginScene() {
  if (lpDevice == nullptr || lpDTCon == nullptr) return 0;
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
