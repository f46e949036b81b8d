// The BMP decoder over any bytes: whatever they hold, decoding stays inside
// them and inside the picture it allocates, refuses what it cannot decode
// without leaving a picture behind, and a decoded picture has the size its
// header gives. The colour-table reader and the pixel work that follows a
// load run on the same bytes.
#include <cstddef>
#include <cstdint>

#include "framework/pictures/bmp_decode.h"
#include "framework/pictures/bmp_palette.h"
#include "framework/pictures/pixel_ops.h"

namespace {

void Check(bool b) {
  if (!b) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  BmpColor table[256];
  BmpPaletteFromBytes(table, pData, nSize);

  for (bool bKeepIndex : {true, false}) {
    BmpImage img;
    const eBmpError e = DecodeBmp(pData, nSize, img, bKeepIndex);
    if (e != eBmpError::None) {
      Check(img.vPixels.empty());
      continue;
    }
    Check(img.nWidth > 0 && img.nHeight > 0 && img.nWidth <= kBmpMaxSide && img.nHeight <= kBmpMaxSide);
    Check(img.vPixels.size() ==
          static_cast<size_t>(img.nWidth) * static_cast<size_t>(img.nHeight) * BytesPerPixel(img.format));
    Check(img.vTable.size() <= 256);
    // What a load does next: cells from the file's last byte, mask and
    // transparent colour.
    const PixelView v = img.View();
    const int32_t nCell = 1 + pData[nSize - 1] % 40;
    MirrorCells(v, nCell, pData[nSize - 1] & 1 ? nCell : 0);
    std::vector<uint8_t> mask(img.vPixels.size());
    PixelView m = v;
    m.pBits = mask.data();
    BuildMask(v, m, 0, 15, BmpColor{255, 0, 255, 0});
    BlackenTransparent(v, BmpColor{255, 0, 255, 0});
  }
  return 0;
}
