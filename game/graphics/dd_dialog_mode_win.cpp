/*
 * Brackets a message box with a switch of the full-screen display: Direct3D goes through the
 * device's dialog mode, DirectDraw flips to the GDI surface, and each successful entry needs a
 * leaving call, which hides the cursor again.
 */
#include "game/graphics/dd_dialog_mode_win.h"

#include "base/report.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"

namespace {

void HideCursor() {
  // ShowCursor returns a running count and the cursor hides only below zero: from a count of 1 the
  // calls give 0, then -1, and the loop ends.
  while (ShowCursor(FALSE) >= 0) {
  }
}

}  // namespace

int DDSetDialogBoxMode(int bOn) {
  if (g_nDDWindowMode == 1) return 1;
  if (lpDTCon != nullptr && lpDevice != nullptr) {
    if (bOn) {
      // The dialog mode cannot start inside a scene.
      D3DEndScene();
      if (lpDevice->SetDialogBoxMode(TRUE) != D3D_OK) {
        ErrLog("D3D_OK != lpDevice->SetDialogBoxMode(TRUE)");
        return 0;
      }
      ShowCursor(TRUE);
      return 1;
    }
    HideCursor();
    return lpDevice->SetDialogBoxMode(FALSE) == D3D_OK ? 1 : 0;
  }
  if (lpDDCon != nullptr && g_lpDD != nullptr) {
    if (bOn) {
      if (g_lpDD->FlipToGDISurface() != DD_OK) return 0;
      ShowCursor(TRUE);
      return 1;
    }
    HideCursor();
    return 1;
  }
  // No display: the system's boxes show as they are.
  return 1;
}

int DDMesBox(const char* pText, const char* pCaption, UINT uType) {
  if (!DDSetDialogBoxMode(1)) {
    ErrLogF("DDMesBox 失敗! %s, %s", pText, pCaption);
    return 0;
  }
  const int nResult = MessageBoxA(g_hDDWnd, pText, pCaption, uType);
  DDSetDialogBoxMode(0);
  return nResult;
}
