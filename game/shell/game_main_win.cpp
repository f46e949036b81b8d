// Entry point of the game runtime, Quorvane_Game.exe.
#include <windows.h>

#include "framework/main_window_win.h"

namespace {

const char kGameClass[] = "Quorvane";

LRESULT CALLBACK GameWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    case WM_DESTROY:
      if (hWnd == g_hMainWnd) g_hMainWnd = nullptr;
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR, int nCmdShow) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = GameWndProc;
  wc.hInstance = hInst;
  wc.hIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(32512));
  wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = kGameClass;
  if (!RegisterClassExA(&wc)) return 1;

  // A 640x480 pop-up window at (100,100).
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT rc = {0, 0, 640, 480};
  AdjustWindowRect(&rc, style, FALSE);
  g_hMainWnd = CreateWindowExA(0, kGameClass, kGameClass, style, 100, 100, rc.right - rc.left,
                               rc.bottom - rc.top, nullptr, nullptr, hInst, nullptr);
  if (g_hMainWnd == nullptr) return 1;
  ShowWindow(g_hMainWnd, nCmdShow);
  UpdateWindow(g_hMainWnd);

  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}
