/*
 * Shows message boxes under the modal guard, reports a screen size and closes the main window,
 * either directly or by a posted message.
 */
#include <windows.h>

#include "base/platform_ui.h"
#include "framework/windows/display_hook_win.h"
#include "framework/windows/main_window_win.h"
#include "framework/windows/modal_guard_win.h"

int PlatformMsgBox(const char* pText, const char* pCaption, unsigned nType) {
  return PlatformMsgBoxOwned(GetActiveWindow(), pText, pCaption, nType);
}

int PlatformMsgBoxOwned(void* hOwner, const char* pText, const char* pCaption, unsigned nType) {
  // Stays entered until the box returns, whichever of the two below shows it.
  cModalScope modal;
  // Over the game's full-screen display a system box would stay hidden.
  const cDisplayHook* pDisplay = FullScreenDisplay();
  if (pDisplay != nullptr && pDisplay->pfnMesBox != nullptr)
    return pDisplay->pfnMesBox(pText, pCaption, nType);
  return MessageBoxA(static_cast<HWND>(hOwner), pText, pCaption, nType);
}

void PlatformFullScreenSize(int& nWidth, int& nHeight) {
  // The client area of a maximized window on the primary monitor, not the whole screen.
  nWidth = GetSystemMetrics(SM_CXFULLSCREEN);
  nHeight = GetSystemMetrics(SM_CYFULLSCREEN);
}

int PlatformCloseMainWindow(bool bPost) {
  HWND hWnd = g_hMainWnd;
  if (hWnd == nullptr) return 0;
  // DestroyWindow works only on the window's own thread.
  if (!bPost && GetWindowThreadProcessId(hWnd, nullptr) == GetCurrentThreadId())
    return DestroyWindow(hWnd) ? 1 : 0;
  // Also reached with bPost false from another thread; 1 then means posted, not yet closed.
  return PostForcedClose();
}
