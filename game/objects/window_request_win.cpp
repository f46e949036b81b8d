// The program's main window: requests are sent to g_hMainWnd, which its
// thread serves while the sender waits.
#include <windows.h>

#include "framework/main_window_win.h"
#include "game/objects/window_request.h"

namespace {

class cMainWindowWin : public IMainWindow {
 public:
  bool Send(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) override {
    // A closing window waits for the game thread without serving messages:
    // a request sent now would never return.
    HWND hWnd = g_hMainWnd;
    if (g_bQuit || hWnd == nullptr || !IsWindow(hWnd)) return false;
    SendMessageA(hWnd, nMsg, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
    return true;
  }
};

}  // namespace

IMainWindow& PlatformMainWindow() {
  static cMainWindowWin s_Window;
  return s_Window;
}
