// bench_batch: how long a frame of many small Direct3D draws takes with the
// sprite and fill batches and without them. Each frame draws 10,000 sprites
// of 16 x 16 from 20 textures (in a merging batch: sprites of one texture
// become one group) and 2,000 fills of 8 x 8 onto the back buffer in a
// window, then presents. Prints milliseconds per flush and per frame.
//
//   wine bench_batch.exe [frames]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "game/graphics/d3d_batch_win.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface_win.h"
#include "tools/bench_util.h"
#include "tools/bench_window_win.h"

namespace {

const int kTextures = 20;
const int kSprites = 10000;
const int kFills = 2000;

DDSURFACEDATA g_Tex[kTextures];

struct Times {
  double dFlush = 0, dFrame = 0;
};

// One frame; the flush time is that of the batch flushes alone.
void Frame(bool bBatch, Times& t) {
  const bench::Clock::time_point frame = bench::Clock::now();
  if (bBatch) D3DBatchBegin(1);
  for (int i = 0; i < kSprites; ++i)
    DDBlt(&g_BackBuffer, (i * 37) % 624, (i * 53) % 464, 16, 16, &g_Tex[i % kTextures], (i % 4) * 16, 0, 1);
  if (bBatch) D3DBatchRelease();
  for (int i = 0; i < kFills; ++i)
    DDFillRectRGB(&g_BackBuffer, (i * 29) % 632, (i * 31) % 472, 8, 8,
                  0xFF000000u | static_cast<uint32_t>(i * 977));
  if (bBatch) {
    const bench::Clock::time_point flush = bench::Clock::now();
    D3DBatchCreate();
    D3DBatchFlush();
    t.dFlush += bench::Seconds(flush);
  }
  D3DPresent(0, 0, 0);
  t.dFrame += bench::Seconds(frame);
}

}  // namespace

int main(int argc, char** argv) {
  const int nFrames = argc > 1 ? std::atoi(argv[1]) : 30;
  HWND hWnd = bench::MakeBenchWindow("bench_batch");
  if (hWnd == nullptr || !DDInit(1, hWnd, 640, 480, 32, 0, 1, 1, 60, 0, nullptr, nullptr, 0, 0)) {
    std::printf("no Direct3D display\n");
    return 1;
  }
  for (int k = 0; k < kTextures; ++k) {
    DDCreateSurface(&g_Tex[k], 64, 16, 1, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 0);
    DDClearRGB(&g_Tex[k], 0xFF000000u | static_cast<uint32_t>(k * 0x0C0A08));
  }
  for (bool bBatch : {true, false}) {
    Times t;
    Frame(bBatch, t);  // the first frame makes what the device keeps
    t = Times();
    for (int n = 0; n < nFrames; ++n) Frame(bBatch, t);
    if (bBatch)
      std::printf("batched:     %.2f ms per flush, %.2f ms per frame\n", t.dFlush * 1000 / nFrames,
                  t.dFrame * 1000 / nFrames);
    else
      std::printf("single draws: %.2f ms per frame\n", t.dFrame * 1000 / nFrames);
  }
  for (DDSURFACEDATA& sd : g_Tex) DDReleaseSurface(&sd);
  DDRelease();
  DestroyWindow(hWnd);
  return 0;
}
