/*
 * Posts to whichever window g_hMainWnd holds; while null, returns 0.
 */
#include "framework/windows/main_window_win.h"

HWND g_hMainWnd = nullptr;

int PostForcedClose() {
  HWND hWnd = g_hMainWnd;
  return hWnd != nullptr && PostMessageA(hWnd, WM_CLOSE, kForcedClose, 0) ? 1 : 0;
}
