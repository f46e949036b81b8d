/*
 * Implements the platform calls for message boxes, screen size and closing the main window
 * directly on the Windows interface.
 */
#include "framework/platform.h"

#include <windows.h>

#include "framework/main_window_win.h"

int PlatformMsgBox(const char* pText, const char* pCaption, unsigned nType) {
  return MessageBoxA(GetActiveWindow(), pText, pCaption, nType);
}

int PlatformMsgBoxOwned(void* hOwner, const char* pText, const char* pCaption, unsigned nType) {
  return MessageBoxA(static_cast<HWND>(hOwner), pText, pCaption, nType);
}

void PlatformFullScreenSize(int& nWidth, int& nHeight) {
  // These metrics give the client area of a maximised window on the primary monitor, which is
  // smaller than the screen where a caption or taskbar takes room.
  nWidth = GetSystemMetrics(SM_CXFULLSCREEN);
  nHeight = GetSystemMetrics(SM_CYFULLSCREEN);
}

void PlatformCloseMainWindow(bool bPost) {
  HWND hWnd = g_hMainWnd;
  if (hWnd == nullptr) return;
  // DestroyWindow works only on the window's own thread.
  if (!bPost && GetWindowThreadProcessId(hWnd, nullptr) == GetCurrentThreadId())
    DestroyWindow(hWnd);
  else
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
}
