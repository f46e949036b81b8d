// bench_font: how long a framed line of text takes with the bitmap fonts.
// Each call draws a 40-character Japanese line with Font::DrawBoxF of a
// 16-dot font onto the back buffer in a window; 1,000 calls per back end,
// with the glyph caches on and off. Prints microseconds per call.
//
//   wine bench_font.exe [calls]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/font_win.h"
#include "tools/bench_util.h"
#include "tools/bench_window_win.h"

namespace {

const char kLine[] = "ゲームの文字をキャッシュから描く速さを測ります。あいうえおかきくけこＡＢＣＤＥ";

double Run(int bDirect3D, HWND hWnd, int nCache, int nCalls) {
  if (!DDInit(bDirect3D, hWnd, 640, 480, 32, 0, 1, 1, 60, 0, nullptr, nullptr, 0, 0)) return -1;
  g_Palette[241] = {255, 255, 255, 0};
  DDSURFACEDATA box = {};
  DDCreateSurface(&box, 640, 480, 1, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 0);
  DDFillRect(&box, 0, 0, 640, 480, 1);
  double dSeconds = 0;
  {
    Font font;
    font.Create("ＭＳ ゴシック", 0, 16, 16, 16, 241, &box, 1, 240, nullptr, nCache);
    font.DrawBoxF(&g_BackBuffer, 0, 0, 0, 0, "%s", kLine);  // glyphs new to the cache
    const bench::Clock::time_point start = bench::Clock::now();
    for (int i = 0; i < nCalls; ++i) {
      font.DrawBoxF(&g_BackBuffer, 0, (i % 28) * 16, 0, 0, "%s", kLine);
      if (i % 50 == 49) D3DPresent(0, 0, 0);
    }
    D3DPresent(0, 0, 0);
    dSeconds = bench::Seconds(start);
  }
  DDReleaseSurface(&box);
  DDRelease();
  return dSeconds * 1e6 / nCalls;
}

}  // namespace

int main(int argc, char** argv) {
  const int nCalls = argc > 1 ? std::atoi(argv[1]) : 1000;
  HWND hWnd = bench::MakeBenchWindow("bench_font");
  if (hWnd == nullptr) return 1;
  for (int bDirect3D : {1, 0})
    for (int nCache : {1, 0}) {
      const double dUs = Run(bDirect3D, hWnd, nCache, nCalls);
      if (dUs < 0)
        std::printf("%s: no display\n", bDirect3D ? "Direct3D" : "DirectDraw");
      else
        std::printf("%-10s caches %-3s: %.1f us per DrawBoxF\n", bDirect3D ? "Direct3D" : "DirectDraw",
                    nCache ? "on" : "off", dUs);
    }
  DestroyWindow(hWnd);
  return 0;
}
