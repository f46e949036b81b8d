// The bitmap copy over any picture: the first eight bytes choose the
// surface (size, depth, layout, filler at the end of each row) and the mirror
// cells, the rest is a BMP file. The decoded rows are handed to the copy as
// a DIB section holds them (bottom-up or top-down, rows padded to four
// bytes, 24 bits as well as 32), and every copy stays inside the bitmap and
// the surface, whatever their sizes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/pictures/bmp_decode.h"
#include "game/graphics/bitmap_copy.h"

namespace {

const DDPIXELLAYOUT k565 = {11, 5, 0, 0, 31, 63, 31, 0};
const DDPIXELLAYOUT k555 = {10, 5, 0, 0, 31, 31, 31, 0};

// The decoded rows stored as a DIB section would: nBpp 8, 24 or 32.
std::vector<uint8_t> DibRows(const BmpImage& img, int32_t nBpp, bool bBottomUp, BitmapView& v) {
  const int32_t nFrom = BytesPerPixel(img.format);
  const int32_t nTo = nBpp / 8;
  v.nWidth = img.nWidth;
  v.nHeight = img.nHeight;
  v.nBpp = nBpp;
  v.bBottomUp = bBottomUp;
  v.nStride = (static_cast<ptrdiff_t>(img.nWidth) * nTo + 3) & ~ptrdiff_t{3};
  std::vector<uint8_t> rows(static_cast<size_t>(v.nStride) * static_cast<size_t>(img.nHeight));
  for (int32_t y = 0; y < img.nHeight; ++y) {
    const int32_t nStored = bBottomUp ? img.nHeight - 1 - y : y;
    const uint8_t* pSrc = img.vPixels.data() + static_cast<size_t>(y) * img.nWidth * nFrom;
    uint8_t* pDst = rows.data() + static_cast<size_t>(nStored) * v.nStride;
    for (int32_t x = 0; x < img.nWidth; ++x) {
      for (int32_t i = 0; i < nTo; ++i) pDst[x * nTo + i] = pSrc[x * nFrom + (i < nFrom ? i : 0)];
    }
  }
  v.pBits = rows.data();
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize < 8) return 0;
  const uint8_t* p = pData;
  pData += 8;
  nSize -= 8;
  BmpImage img;
  if (DecodeBmp(pData, nSize, img, (p[5] & 1) != 0) != eBmpError::None) return 0;
  // Pictures the size of the game's sheets at most: the copy is the same
  // over larger ones.
  if (static_cast<uint64_t>(img.nWidth) * static_cast<uint64_t>(img.nHeight) > 1024 * 1024) return 0;

  SurfaceView dst;
  dst.nWidth = 1 + p[0] % 96;
  dst.nHeight = 1 + p[1] % 96;
  dst.nBpp = p[2] & 1 ? 16 : 8;
  dst.layout = p[2] & 2 ? k555 : k565;
  dst.nPitch = static_cast<ptrdiff_t>(dst.nWidth) * dst.BytesPerPixel() + (p[3] & 7);
  // Exactly the rows the surface holds, so that ASan sees any step past it.
  std::vector<uint8_t> surface(static_cast<size_t>(dst.nPitch) * static_cast<size_t>(dst.nHeight));
  dst.pBits = surface.data();
  const int32_t nCellW = p[4] % 40;
  const int32_t nCellH = (p[4] & 0x80) ? p[5] >> 1 : 0;
  const bool bBottomUp = (p[6] & 1) != 0;

  if (img.format == ePixelFormat::Index8) {
    BitmapView v;
    const std::vector<uint8_t> rows = DibRows(img, 8, bBottomUp, v);
    CopyBitmapIndex8(v, dst, nCellW, nCellH);
  } else {
    BitmapView v;
    const std::vector<uint8_t> rows = DibRows(img, p[6] & 2 ? 24 : 32, bBottomUp, v);
    const BitmapColorKey key = {p[7], 0, p[7], static_cast<uint32_t>(p[7]) * 0x101u & 0xFFFF};
    CopyBitmapTo16(v, dst, nCellW, nCellH, key);
  }

  // The cell flip into a second surface of another width.
  SurfaceView twin = dst;
  twin.nWidth = 1 + p[7] % 96;
  twin.nPitch = static_cast<ptrdiff_t>(twin.nWidth) * twin.BytesPerPixel();
  std::vector<uint8_t> other(static_cast<size_t>(twin.nPitch) * static_cast<size_t>(twin.nHeight));
  twin.pBits = other.data();
  CopyCellsMirroredX(twin, dst, 1 + nCellW);
  for (const CellBlit& b : MirrorCellBlits(img.nWidth, img.nHeight, nCellW, nCellH)) {
    if (b.nSrcX < 0 || b.nSrcY < 0 || b.nSrcX + b.nSrcW > img.nWidth || b.nSrcY + b.nSrcH > img.nHeight)
      __builtin_trap();
  }
  return 0;
}
