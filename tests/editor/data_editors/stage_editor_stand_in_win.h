// A stand-in stage editor window at (300, 400) for the windows beside it:
// it notes the commands ("command <id>") and keys ("key <vk>") it gets.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/windows/wnd_win.h"

namespace qvtest {

class StageEditorStandIn {
 public:
  StageEditorStandIn() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecorderProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QvTestStageEditorStandIn";
    RegisterClassA(&wc);
    m_Wnd.m_hWnd = CreateWindowA(wc.lpszClassName, "", WS_POPUP | WS_CAPTION, 300, 400, 400, 300, nullptr,
                                 nullptr, wc.hInstance, nullptr);
    Got().clear();
  }
  ~StageEditorStandIn() {
    DestroyWindow(m_Wnd.m_hWnd);
    m_Wnd.m_hWnd = nullptr;
    Got().clear();
  }
  // What the window got so far.
  static std::vector<std::string>& Got() {
    static std::vector<std::string> v;
    return v;
  }
  cWnd m_Wnd;

 private:
  static LRESULT CALLBACK RecorderProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_COMMAND) Got().push_back("command " + std::to_string(LOWORD(wParam)));
    if (uMsg == WM_KEYDOWN) Got().push_back("key " + std::to_string(wParam));
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
  }
};

}  // namespace qvtest
