#include "framework/platform.h"

#include <windows.h>

#include "framework/main_window_win.h"

int PlatformMsgBox(const char* pText, const char* pCaption, unsigned nType) {
  return MessageBoxA(GetActiveWindow(), pText, pCaption, nType);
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
