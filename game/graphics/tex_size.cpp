#include "game/graphics/tex_size.h"

namespace {

int32_t NextPow2(int32_t n) {
  // Beyond 2^30 there is no power of two to go to; the size check refuses it.
  if (n <= 0 || (n & (n - 1)) == 0 || n > (1 << 30)) return n;
  uint32_t v = 1;
  while (v < static_cast<uint32_t>(n)) v <<= 1;
  return static_cast<int32_t>(v);
}

}  // namespace

void AdjustTexSize(bool bPow2, bool bSquare, int32_t& nWidth, int32_t& nHeight) {
  if (bPow2) {
    nWidth = NextPow2(nWidth);
    nHeight = NextPow2(nHeight);
  }
  if (bSquare) {
    const int32_t n = nWidth > nHeight ? nWidth : nHeight;
    nWidth = nHeight = n;
  }
}

TexSizeFit FitTexSize(int32_t nWidth, int32_t nHeight, uint32_t dwMaxWidth, uint32_t dwMaxHeight) {
  return TexSizeFit{static_cast<uint32_t>(nWidth) <= dwMaxWidth,
                    static_cast<uint32_t>(nHeight) <= dwMaxHeight};
}
