// Calls of the drawing layer that the frame step needs before the drawing
// layer supplies them. Each stands here, doing the least the frame needs,
// until its own file defines it; then its entry here goes.
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/shell/scene_present_win.h"

// --- Blits --------------------------------------------------------------------

bool DrawLoadingD3D(const DDSURFACEDATA&) {
  return false;
}

// --- Device loss and restore --------------------------------------------------

bool DDRestore() {
  if (lpDTCon != nullptr) return true;
  IDirectDrawSurface7* pPrimary = g_Primary.lpDDS != nullptr ? g_Primary.lpDDS->lpSurface : nullptr;
  if (pPrimary != nullptr) pPrimary->Restore();
  IDirectDrawSurface7* pBack = g_BackBuffer.lpDDS != nullptr ? g_BackBuffer.lpDDS->lpSurface : nullptr;
  if (pBack != nullptr && pBack->IsLost() == DDERR_SURFACELOST) pBack->Restore();
  for (int i = 0; g_lpOffScreen != nullptr && i < g_nOffScreenCount; ++i) RestoreSurface(&g_lpOffScreen[i]);
  return true;
}
