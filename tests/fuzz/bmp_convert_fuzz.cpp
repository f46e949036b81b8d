// The bitmap converter over any bytes: it refuses without output or gives
// a picture the decoder reads back with the input's size, every input
// number turned into one output number, transparent pixels into 0 and no
// other pixel into a number the converter keeps for itself.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/shell/bmp_convert.h"
#include "framework/pictures/bmp_decode.h"

namespace {

void Check(bool b) {
  if (!b) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  static BmpColor conv[256], project[256];
  for (int i = 0; i < 256; ++i) {
    conv[i] =
        BmpColor{static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3), static_cast<uint8_t>(255 - i), 0};
    project[i] = BmpColor{0, static_cast<uint8_t>(i), 0, 1};
  }
  BmpConverter c;
  // The last byte picks the numbers, so that every rule is reached.
  const uint8_t last = nSize > 0 ? pData[nSize - 1] : 0;
  c.settings = BmpConvertSettings{last & 1, last, (last >> 1) & 1, last ^ 0x55, 10 + last % 6};
  c.pConvPalette = conv;
  c.pProjectPalette = project;
  c.nearest = [](const BmpColor& col) { return NearestBySquares(conv, col); };

  std::vector<uint8_t> vOut;
  if (ConvertBmpBytes(pData, nSize, c, vOut) != eBmpConvert::Done) {
    Check(vOut.empty());
    return 0;
  }
  BmpImage in, out;
  Check(DecodeBmp(pData, nSize, in, true) == eBmpError::None);
  Check(DecodeBmp(vOut.data(), vOut.size(), out, true) == eBmpError::None);
  Check(in.nWidth == out.nWidth && in.nHeight == out.nHeight && out.vTable.size() == 256);
  int map[256];
  for (int& n : map) n = -1;
  for (size_t i = 0; i < in.vPixels.size(); ++i) {
    const uint8_t p = in.vPixels[i], q = out.vPixels[i];
    Check(map[p] < 0 || map[p] == q);
    map[p] = q;
    if (c.settings.bTrans && p == c.settings.nTransColor) {
      Check(q == 0);
    } else if (c.settings.bReplaceLine && p == c.settings.nLineIn) {
      Check(q == c.settings.nLineOut);
    } else {
      Check(q >= 16 && q <= 207);
    }
  }
  return 0;
}
