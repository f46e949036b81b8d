#include "framework/platform.h"

#include <windows.h>

#include "framework/main_window_win.h"

int PlatformMsgBox(const char* text, const char* caption, unsigned type) {
  return MessageBoxA(g_hMainWnd, text, caption, type);
}

void PlatformCloseMainWindow() {
  if (g_hMainWnd == nullptr) return;
  // DestroyWindow only works on the owning thread; a posted WM_CLOSE works anywhere.
  if (GetWindowThreadProcessId(g_hMainWnd, nullptr) == GetCurrentThreadId())
    DestroyWindow(g_hMainWnd);
  else
    PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
}
