/*
 * Turns a view of packed pixels into a whole BMP file in memory: one zeroed buffer takes the
 * header fields at their byte offsets, then each pixel, split by the view's masks.
 */
#include "game/headless/frame_bmp.h"

#include <cstddef>
#include <cstring>

namespace {

void Put16(std::vector<uint8_t>& v, size_t at, uint16_t n) {
  v[at] = static_cast<uint8_t>(n);
  v[at + 1] = static_cast<uint8_t>(n >> 8);
}

void Put32(std::vector<uint8_t>& v, size_t at, uint32_t n) {
  for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(n >> (8 * i));
}

// One channel of a pixel, widened to 8 bits.
uint8_t Channel(uint32_t dwPixel, uint32_t dwMask) {
  // A zero mask has no set bit, so the shift search below would never end.
  if (dwMask == 0) return 0;
  int nShift = 0;
  while (((dwMask >> nShift) & 1) == 0) ++nShift;
  const uint64_t qwMax = dwMask >> nShift;
  const uint64_t qwValue = (dwPixel & dwMask) >> nShift;
  // Half the maximum is added to round to nearest: 16 in a 5-bit channel gives (4080 + 15) / 31 =
  // 132, and 31 gives 255.
  return static_cast<uint8_t>((qwValue * 255 + qwMax / 2) / qwMax);
}

}  // namespace

std::vector<uint8_t> FrameToBmp(const cPixelView& view) {
  if (view.pPixels == nullptr || view.nWidth <= 0 || view.nHeight <= 0 || view.nWidth > 16384 ||
      view.nHeight > 16384 || view.nBytes < 2 || view.nBytes > 4)
    return {};
  // Rounds up to a multiple of 4: a width of 5 needs 15 bytes and gets 16.
  const size_t nRow = (static_cast<size_t>(view.nWidth) * 3 + 3) & ~size_t(3);
  const size_t nHeader = 54;
  std::vector<uint8_t> v(nHeader + nRow * static_cast<size_t>(view.nHeight), 0);
  v[0] = 'B';
  v[1] = 'M';
  Put32(v, 2, static_cast<uint32_t>(v.size()));
  Put32(v, 10, nHeader);
  Put32(v, 14, 40);
  Put32(v, 18, static_cast<uint32_t>(view.nWidth));
  Put32(v, 22, static_cast<uint32_t>(view.nHeight));
  Put16(v, 26, 1);
  Put16(v, 28, 24);
  Put32(v, 34, static_cast<uint32_t>(nRow * static_cast<size_t>(view.nHeight)));
  for (int32_t y = 0; y < view.nHeight; ++y) {
    const uint8_t* pSrc = view.pPixels + static_cast<ptrdiff_t>(y) * view.nPitch;
    // A positive height in the header means bottom row first, so source row 0 goes to the end.
    uint8_t* pDst = &v[nHeader + nRow * static_cast<size_t>(view.nHeight - 1 - y)];
    for (int32_t x = 0; x < view.nWidth; ++x, pSrc += view.nBytes, pDst += 3) {
      uint32_t dwPixel = 0;
      // Two- and three-byte pixels leave the upper bytes zero.
      std::memcpy(&dwPixel, pSrc, static_cast<size_t>(view.nBytes));
      pDst[0] = Channel(dwPixel, view.dwBlue);
      pDst[1] = Channel(dwPixel, view.dwGreen);
      pDst[2] = Channel(dwPixel, view.dwRed);
    }
  }
  return v;
}
