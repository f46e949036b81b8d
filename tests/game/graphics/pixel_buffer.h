// Exact-size pixel buffers for the software loops' native tests (ASan
// catches a read or write past a surface), with the layouts they meet.
#pragma once

#include <cstring>
#include <vector>

#include "game/graphics/surface_view.h"

namespace qvtest {

constexpr DDPIXELLAYOUT k1555 = {10, 5, 0, 15, 31, 31, 31, 1};
constexpr DDPIXELLAYOUT k565 = {11, 5, 0, 0, 31, 63, 31, 0};
constexpr DDPIXELLAYOUT k8888 = {16, 8, 0, 24, 255, 255, 255, 255};

struct Pixels {
  int32_t nW, nH, nBpp;
  DDPIXELLAYOUT layout;
  std::vector<uint8_t> bytes;
  Pixels(int32_t w, int32_t h, int32_t bpp, uint32_t dwFill = 0, DDPIXELLAYOUT l = k1555)
      : nW(w), nH(h), nBpp(bpp), layout(bpp == 32 ? k8888 : l), bytes(static_cast<size_t>(w * h * bpp / 8)) {
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) Set(x, y, dwFill);
  }
  SurfaceView View() { return {bytes.data(), nW, nH, static_cast<ptrdiff_t>(nW * nBpp / 8), nBpp, layout}; }
  uint32_t Get(int32_t x, int32_t y) const {
    uint32_t d = 0;
    std::memcpy(&d, bytes.data() + (y * nW + x) * nBpp / 8, nBpp / 8);
    return d;
  }
  void Set(int32_t x, int32_t y, uint32_t d) {
    std::memcpy(bytes.data() + (y * nW + x) * nBpp / 8, &d, nBpp / 8);
  }
};

}  // namespace qvtest
