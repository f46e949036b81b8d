// The palette's outside inputs over any bytes: the first byte picks the
// half-blend table file (read whole or refused, nothing in between) or a
// palette picture's pixels of any size, depth and layout (the colour block,
// the top-left pixel and the fade read and write only inside them).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/graphics/palette_ops.h"
#include "tests/fuzz/fuzz_file.h"

namespace {

void Check(bool b) {
  if (!b) __builtin_trap();
}

void HalfBlendFile(const uint8_t* pData, size_t nSize) {
  const std::string strPath = qvfuzz::TempPath("hbt.dat");
  qvfuzz::WriteFile(strPath, pData, nSize);
  std::vector<uint8_t> table(kHalfBlendSize, 0xA5);
  const bool bRead = ReadHalfBlendFile(table.data(), strPath.c_str());
  Check(bRead == (nSize == static_cast<size_t>(kHalfBlendSize)));
  if (bRead) Check(std::memcmp(table.data(), pData, nSize) == 0);
  for (size_t i = 0; !bRead && i < table.size(); ++i) Check(table[i] == 0xA5);
}

DDPIXELLAYOUT LayoutFrom(const uint8_t* p) {
  DDPIXELLAYOUT l = {};
  l.nShiftR = p[0] % 32, l.nShiftG = p[1] % 32, l.nShiftB = p[2] % 32, l.nShiftA = p[3] % 32;
  l.nMaxR = p[4], l.nMaxG = p[5], l.nMaxB = p[6], l.nMaxA = p[7] % 2;
  return l;
}

void Picture(const uint8_t* pData, size_t nSize) {
  if (nSize < 12) return;
  static const int kDepths[] = {8, 16, 24, 32};
  SurfaceView v;
  v.nBpp = kDepths[pData[0] % 4];
  const bool bD3D = (pData[0] & 4) != 0;
  v.nWidth = pData[1] % 40;
  v.layout = LayoutFrom(pData + 2);
  const int nFade = pData[10] * 2 - 128;
  std::vector<uint8_t> pixels(pData + 11, pData + nSize);
  const size_t nRow = static_cast<size_t>(v.nWidth) * v.BytesPerPixel();
  v.nHeight = nRow > 0 ? static_cast<int32_t>(pixels.size() / nRow) : 0;
  v.nPitch = static_cast<ptrdiff_t>(nRow);
  v.pBits = pixels.data();

  PALENTRY pal[kPalEntries] = {};
  const bool bBlock = ReadPalBlock(pal, v, bD3D);
  Check(bBlock == (v.nWidth >= kPalBlockSide && v.nHeight >= kPalBlockTop + kPalBlockSide));
  PALMODE m;
  m.bD3D = bD3D, m.nBpp = v.nBpp, m.layout = v.layout;
  TransmitFromPixel(m, TopLeftPixel(v));
  std::vector<uint8_t> copy = pixels;
  SurfaceView dest = v;
  dest.pBits = copy.data();
  dest.nHeight = v.nHeight / 2;
  FadeUnPal(dest, v, nFade, pData[1], pData[2], pData[3]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize < 1) return 0;
  if (pData[0] % 2 == 0)
    HalfBlendFile(pData + 1, nSize - 1);
  else
    Picture(pData + 1, nSize - 1);
  return 0;
}
