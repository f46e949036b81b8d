// The visible window the Windows benches open their display in: room for a
// 640 x 480 client area. Null when it cannot be made.
#pragma once

#include <windows.h>

#include <algorithm>

#include "tools/bench_util.h"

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

// The best milliseconds of nRuns paints of a w x h view into hSurface, each
// copied to the window's DC at once.
template <class TPaint>
double BestPaintMs(HDC hWndDC, HDC hSurface, int w, int h, int nRuns, TPaint paint) {
  double dBest = 1e9;
  for (int i = 0; i < nRuns; ++i) {
    const Clock::time_point t = Clock::now();
    paint();
    BitBlt(hWndDC, 0, 0, w, h, hSurface, 0, 0, SRCCOPY);
    GdiFlush();
    dBest = std::min(dBest, Seconds(t) * 1000.0);
  }
  return dBest;
}

}  // namespace bench
