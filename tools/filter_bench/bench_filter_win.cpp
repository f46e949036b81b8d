// bench_filter: blur (radius 4) and mosaic (cell 8) of a whole 640 x 480
// render target onto another under Wine, Direct3D and DirectDraw in a
// window at the given depth, each call with its locks, the read-back of the
// render targets and the write-back. Prints milliseconds per frame.
//
//   wine bench_filter.exe [frames] [bpp]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_effect_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/dd_turn_win.h"
#include "tools/bench_util.h"
#include "tools/bench_window_win.h"

int main(int argc, char** argv) {
  const int nFrames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const int nBpp = argc > 2 ? std::atoi(argv[2]) : 32;
  HWND hWnd = bench::MakeBenchWindow("bench_filter");
  for (int bDirect3D : {1, 0}) {
    if (hWnd == nullptr || !DDInit(bDirect3D, hWnd, 640, 480, nBpp, 0, 1, 1, 60, 0, nullptr, nullptr, 0, 0)) {
      std::printf("%s: no display at %d bpp\n", bDirect3D ? "Direct3D" : "DirectDraw", nBpp);
      continue;
    }
    DDSURFACEDATA src = {}, dest = {};
    DDCreateSurface(&src, 640, 480, 1, kDDMemSystem, DTMEMORYTYPE_VIDEO_RT, 0, 0);
    DDCreateSurface(&dest, 640, 480, 1, kDDMemSystem, DTMEMORYTYPE_VIDEO_RT, 0, 0);
    DDClearRGB(&src, 0xFF406080);
    bench::Clock::time_point t = bench::Clock::now();
    for (int i = 0; i < nFrames; ++i) DDBltBlock(&dest, 0, 0, 640, 480, 4, 4, &src, 0, 0, 1, nullptr);
    const double dBlur = bench::Seconds(t) * 1000.0 / nFrames;
    t = bench::Clock::now();
    for (int i = 0; i < nFrames; ++i) DDBltBlockAlpha(&dest, 0, 0, 640, 480, 8, &src, 0, 0, 1, nullptr);
    const double dMosaic = bench::Seconds(t) * 1000.0 / nFrames;
    std::printf("%2d bpp %-10s blur r4 %7.2f ms/frame   mosaic c8 %7.2f ms/frame\n", g_nDDBpp,
                bDirect3D ? "Direct3D" : "DirectDraw", dBlur, dMosaic);
    // The software turn and the lens: from a system-memory source in
    // Direct3D, so the render target is read back and written again.
    DDSURFACEDATA sys = {};
    DDCreateSurface(&sys, 640, 480, 1, kDDMemSystem, DTMEMORYTYPE_SYSTEM, 0, 0);
    DDClearRGB(&sys, 0xFF406080);
    DDSURFACEDATA* lpFrom = bDirect3D ? &sys : &src;
    t = bench::Clock::now();
    for (int i = 0; i < nFrames; ++i) DDBltRotate(&dest, 320, 240, 640, 480, 320, 240, 30, lpFrom, 0, 0, 1);
    const double dTurn = bench::Seconds(t) * 1000.0 / nFrames;
    t = bench::Clock::now();
    for (int i = 0; i < nFrames; ++i) DDBltRadial(&dest, 320, 240, 400, 200, lpFrom, 320, 240, 1, 0, nullptr);
    const double dLens = bench::Seconds(t) * 1000.0 / nFrames;
    std::printf("%2d bpp %-10s turn 30 deg %7.2f ms/frame   lens r400 %7.2f ms/frame\n", g_nDDBpp,
                bDirect3D ? "Direct3D" : "DirectDraw", dTurn, dLens);
    DDReleaseSurface(&sys);
    DDReleaseSurface(&src);
    DDReleaseSurface(&dest);
    DDRelease();
  }
  DestroyWindow(hWnd);
  return 0;
}
