// The visible window the Windows benches open their display in: room for a
// 640 x 480 client area. Null when it cannot be made.
#pragma once

#include <windows.h>

namespace bench {

inline HWND MakeBenchWindow(const char* pName) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = pName;
  RegisterClassA(&wc);
  return CreateWindowA(pName, pName, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 656, 520, nullptr, nullptr,
                       wc.hInstance, nullptr);
}

}  // namespace bench
