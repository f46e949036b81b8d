#include "game/shell/game_window_win.h"

#include "framework/main_window_win.h"
#include "framework/report.h"
#include "game/shell/game_init.h"

cGameWnd g_GameWnd;
std::atomic<int> g_bActive{0};
cThread thGame;

const char kEditorClass[] = "Quorvane_Editor";
const char kEditorTitle[] = "クォルヴェイン";

namespace {

enum : ULONG_PTR { kTestPlayEnd = 0, kTestPlayStart = 1 };

void SendToEditor(ULONG_PTR dwData, int32_t nValue) {
  HWND hEditor = FindWindowA(kEditorClass, kEditorTitle);
  if (hEditor == nullptr) return;
  COPYDATASTRUCT cds = {};
  cds.dwData = dwData;
  cds.cbData = sizeof(nValue);
  cds.lpData = &nValue;
  SendMessageA(hEditor, WM_COPYDATA, reinterpret_cast<WPARAM>(g_GameWnd.m_hWnd),
               reinterpret_cast<LPARAM>(&cds));
}

}  // namespace

void SendEditorStarted() {
  SendToEditor(kTestPlayStart, 1);
}

void SendEditorEnded(int32_t nCode) {
  SendToEditor(kTestPlayEnd, nCode);
}

unsigned __stdcall GameLoop(void*) {
  for (;;) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        ErrLog("GameLoop WM_QUIT!");
        return 1;
      }
      continue;
    }
    Sleep(1);
  }
}

LRESULT cGameWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return GameWndProc(hWnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK GameWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The last message of a window must not bring back the handle WM_DESTROY cleared.
  if (uMsg != WM_NCDESTROY) g_GameWnd.m_hWnd = hWnd;
  g_GameWnd.GetCursorPos(0, kMouseAll);
  switch (uMsg) {
    case WM_SIZE:
      g_GameWnd.UpdateLayout();
      return 0;
    case WM_ACTIVATEAPP:
      g_bActive = wParam ? 1 : 0;
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_CLOSE:
      ErrLog("WM_CLOSE 成功！");
      thGame.Exit();
      ErrLog("thGame.Exit()");
      DestroyWindow(hWnd);
      return 0;
    case WM_DESTROY:
      ErrLog("WM_DESTROY");
      // The editor is told while the window it is given still exists.
      if (g_bFromEditor) SendEditorEnded(1);
      g_GameWnd.m_hWnd = nullptr;
      g_hMainWnd = nullptr;
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}
