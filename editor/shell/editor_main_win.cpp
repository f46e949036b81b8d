// Entry point of the editor, Quorvane.exe.
#include <windows.h>

#include "framework/hook_win.h"
#include "framework/main_window_win.h"
#include "framework/wnd_list_win.h"

namespace {

const char kEditorClass[] = "Quorvane_Editor";
const char kEditorTitle[] = "クォルヴェイン";

LRESULT CALLBACK EditorWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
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
  wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = EditorWndProc;
  wc.hInstance = hInst;
  wc.hIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(32512));
  wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  wc.lpszClassName = kEditorClass;
  if (!RegisterClassExA(&wc)) return 1;

  // A 640x480 client area at (100,100).
  const DWORD style = WS_OVERLAPPEDWINDOW;
  RECT rc = {0, 0, 640, 480};
  AdjustWindowRect(&rc, style, FALSE);
  g_hMainWnd = CreateWindowExA(0, kEditorClass, kEditorTitle, style, 100, 100, rc.right - rc.left,
                               rc.bottom - rc.top, nullptr, nullptr, hInst, nullptr);
  if (g_hMainWnd == nullptr) return 1;
  ShowWindow(g_hMainWnd, nCmdShow);
  UpdateWindow(g_hMainWnd);

  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    // The modeless windows' accelerators and dialog keys come first.
    if (RouteDlgMsg(g_WndList, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  cHook::Remove();
  return static_cast<int>(msg.wParam);
}
