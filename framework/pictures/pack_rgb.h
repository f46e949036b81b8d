// A colour as the Windows interface packs it (0x00bbggrr), for portable
// code that hands colours to a window's drawing.
#pragma once

#include <cstdint>

constexpr uint32_t PackRgb(int r, int g, int b) {
  return static_cast<uint32_t>(r & 255) | static_cast<uint32_t>(g & 255) << 8 |
         static_cast<uint32_t>(b & 255) << 16;
}
