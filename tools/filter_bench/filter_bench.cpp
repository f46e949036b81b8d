// filter_bench: blur (radius 4) and mosaic (cell 8) over a whole 640 x 480
// picture, at 16 and 32 bpp, by the Direct3D and the DirectDraw rules, in
// transparent mode; the software turn and the lens at 8, 16 and 32 bpp. Prints milliseconds per frame.
//
//   filter_bench [frames]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/graphics/pixel_filters.h"
#include "game/graphics/turn_pixels.h"
#include "tools/bench_util.h"

namespace {

const int kW = 640, kH = 480;

SurfaceView ViewOf(std::vector<uint8_t>& bytes, int nBpp) {
  const DDPIXELLAYOUT l1555 = {10, 5, 0, 15, 31, 31, 31, 1};
  const DDPIXELLAYOUT l8888 = {16, 8, 0, 24, 255, 255, 255, 255};
  if (nBpp == 8) {
    bytes.resize(static_cast<size_t>(kW) * kH);
    return {bytes.data(), kW, kH, kW, 8, {}};
  }
  bytes.resize(static_cast<size_t>(kW) * kH * nBpp / 8);
  return {bytes.data(), kW, kH, static_cast<ptrdiff_t>(kW * nBpp / 8), nBpp, nBpp == 32 ? l8888 : l1555};
}

}  // namespace

int main(int argc, char** argv) {
  const int nFrames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  for (int nBpp : {16, 32}) {
    std::vector<uint8_t> src, dest;
    const SurfaceView s = ViewOf(src, nBpp), d = ViewOf(dest, nBpp);
    uint32_t n = 12345;
    for (uint8_t& b : src) b = static_cast<uint8_t>((n = n * 1103515245u + 12345u) >> 16);
    for (int bDirect3D : {1, 0}) {
      PIXELFILTER f;
      f.bDirect3D = bDirect3D != 0;
      f.bTransMode = true;
      f.dwTransPixel = 0;
      bench::Clock::time_point t = bench::Clock::now();
      for (int i = 0; i < nFrames; ++i) BlurPixels(d, 0, 0, kW, kH, 4, 4, s, 0, 0, f);
      const double dBlur = bench::Seconds(t) * 1000.0 / nFrames;
      t = bench::Clock::now();
      for (int i = 0; i < nFrames; ++i) MosaicPixels(d, 0, 0, kW, kH, 8, s, 0, 0, f);
      const double dMosaic = bench::Seconds(t) * 1000.0 / nFrames;
      std::printf("%2d bpp %-10s blur r4 %7.2f ms/frame   mosaic c8 %7.2f ms/frame\n", nBpp,
                  bDirect3D ? "Direct3D" : "DirectDraw", dBlur, dMosaic);
    }
  }
  // The software turn (30 degrees about the centre) and a lens of radius
  // 400 over the whole picture, at every depth of the loops.
  for (int nBpp : {8, 16, 32}) {
    std::vector<uint8_t> src, dest;
    const SurfaceView s = ViewOf(src, nBpp), d = ViewOf(dest, nBpp);
    uint32_t n = 54321;
    for (uint8_t& b : src) b = static_cast<uint8_t>((n = n * 1103515245u + 12345u) >> 16);
    TURNPIXELS t;
    t.bTrans = true;
    bench::Clock::time_point c = bench::Clock::now();
    for (int i = 0; i < nFrames; ++i) TurnPixels(d, kW / 2, kH / 2, kW, kH, kW / 2, kH / 2, 30, s, 0, 0, t);
    const double dTurn = bench::Seconds(c) * 1000.0 / nFrames;
    LENSPIXELS l;
    l.bDirect3D = nBpp != 8;
    c = bench::Clock::now();
    for (int i = 0; i < nFrames; ++i) LensPixels(d, kW / 2, kH / 2, 400, 200, s, kW / 2, kH / 2, l);
    const double dLens = bench::Seconds(c) * 1000.0 / nFrames;
    std::printf("%2d bpp turn 30 deg %7.2f ms/frame   lens r400 %7.2f ms/frame\n", nBpp, dTurn, dLens);
  }
  return 0;
}
