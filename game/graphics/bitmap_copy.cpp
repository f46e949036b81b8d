/*
 * Copies pixel rows between views and works out where mirrored cells land. CopyMirrored walks the
 * area both views hold, sends each source position through MirrorInCell and leaves the write to
 * the functor of CopyBitmapIndex8 or CopyBitmapTo16, which converts through ColorTo16.
 * MirrorCellBlits touches no pixels and only lists rectangles for a caller that can stretch. No
 * state is kept between calls.
 */
#include "game/graphics/bitmap_copy.h"

#include <algorithm>
#include <cstring>

namespace {

// The mirrored copy shared by both depths: pfnPixel writes one source
// pixel (column x of a source row) to one destination pixel.
template <class WritePixel>
void CopyMirrored(const BitmapView& src, const SurfaceView& dst, int32_t nCellW, int32_t nCellH,
                  WritePixel pfnPixel) {
  const int32_t nWidth = std::min(src.nWidth, dst.nWidth);
  const int32_t nHeight = std::min(src.nHeight, dst.nHeight);
  for (int32_t y = 0; y < nHeight; ++y) {
    const int32_t nToY = MirrorInCell(y, nCellH);
    // The first row of a partial last cell maps to that cell's far edge, outside the area, so the
    // partial cell is dropped whole: with 11 rows and cells of 4, row 8 maps to 11 and ends the
    // copy, though row 9 would map to 10.
    if (nToY < 0 || nToY >= nHeight) return;
    const uint8_t* pSrc = src.Row(y);
    uint8_t* pDst = dst.Row(nToY);
    for (int32_t x = 0; x < nWidth; ++x) {
      const int32_t nToX = MirrorInCell(x, nCellW);
      if (nToX < 0 || nToX >= nWidth) break;
      pfnPixel(pSrc, x, pDst, nToX);
    }
  }
}

}  // namespace

// Position 5 in cells of 4 gives 4 * 2 - 1 - 1 = 6, and 6 gives 5 again.
int32_t MirrorInCell(int32_t nPos, int32_t nCell) {
  if (nCell <= 0) return nPos;
  return nCell * (nPos / nCell + 1) - nPos % nCell - 1;
}

void CopyBitmapIndex8(const BitmapView& src, const SurfaceView& dst, int32_t nCellW, int32_t nCellH) {
  if (src.nBpp != 8 || dst.nBpp != 8) return;
  CopyMirrored(src, dst, nCellW, nCellH,
               [](const uint8_t* pSrc, int32_t x, uint8_t* pDst, int32_t nToX) { pDst[nToX] = pSrc[x]; });
}

uint32_t ColorTo16(uint8_t b, uint8_t g, uint8_t r, const DDPIXELLAYOUT& layout, const BitmapColorKey& key) {
  if (b == key.b && g == key.g && r == key.r) return key.dwPixel;
  const uint32_t dwMaxB = static_cast<uint32_t>(layout.nMaxB);
  uint32_t v = (b * dwMaxB / 255) << layout.nShiftB |
               (g * static_cast<uint32_t>(layout.nMaxG) / 255) << layout.nShiftG |
               (r * static_cast<uint32_t>(layout.nMaxR) / 255) << layout.nShiftR;
  if (v == key.dwPixel) {
    const uint32_t dwBlue = v >> layout.nShiftB & dwMaxB;
    const uint32_t dwStep = 1u << layout.nShiftB;
    // At blue's maximum a step up would carry out of the blue field, so a five-bit 31 becomes 30.
    v = dwBlue == dwMaxB ? v - dwStep : v + dwStep;
  }
  return v;
}

void CopyBitmapTo16(const BitmapView& src, const SurfaceView& dst, int32_t nCellW, int32_t nCellH,
                    const BitmapColorKey& key) {
  if ((src.nBpp != 24 && src.nBpp != 32) || dst.nBpp != 16) return;
  const int32_t nSrcBytes = src.nBpp / 8;
  const DDPIXELLAYOUT layout = dst.layout;
  CopyMirrored(src, dst, nCellW, nCellH, [&](const uint8_t* pSrc, int32_t x, uint8_t* pDst, int32_t nToX) {
    const uint8_t* p = pSrc + static_cast<ptrdiff_t>(x) * nSrcBytes;
    const uint16_t w = static_cast<uint16_t>(ColorTo16(p[0], p[1], p[2], layout, key));
    std::memcpy(pDst + static_cast<ptrdiff_t>(nToX) * 2, &w, 2);
  });
}

std::vector<CellBlit> MirrorCellBlits(int32_t nWidth, int32_t nHeight, int32_t nCellW, int32_t nCellH) {
  std::vector<CellBlit> v;
  const bool bX = nCellW > 0;
  const bool bY = nCellH > 0;
  if (!bX && !bY) {
    v.push_back(CellBlit{0, 0, nWidth, nHeight, 0, 0, nWidth, nHeight});
    return v;
  }
  const int32_t nW = bX ? nCellW : nWidth;
  const int32_t nH = bY ? nCellH : nHeight;
  // A picture side of 0 without cells in that direction would give a loop step of 0 that never
  // ends.
  if (nW <= 0 || nH <= 0) return v;
  for (int32_t y = 0; y + nH <= nHeight; y += nH) {
    for (int32_t x = 0; x + nW <= nWidth; x += nW) {
      CellBlit b = {x, y, nW, nH, x, y, nW, nH};
      if (bX) {
        // The copy starts at the cell's last column and runs left: a cell 32 wide at 0 gets start
        // 31 and width -32.
        b.nDstX = x + nW - 1;
        b.nDstW = -nW;
      }
      if (bY) {
        b.nDstY = y + nH - 1;
        b.nDstH = -nH;
      }
      v.push_back(b);
    }
  }
  return v;
}

void CopyCellsMirroredX(const SurfaceView& dst, const SurfaceView& src, int32_t nCellW) {
  if (nCellW <= 0 || dst.nBpp != src.nBpp || dst.nBpp % 8 != 0 || dst.nBpp <= 0) return;
  const size_t nBytes = static_cast<size_t>(dst.BytesPerPixel());
  const int32_t nHeight = std::min(dst.nHeight, src.nHeight);
  const int32_t nCells = src.nWidth / nCellW;
  for (int32_t y = 0; y < nHeight; ++y) {
    const uint8_t* pSrc = src.Row(y);
    uint8_t* pDst = dst.Row(y);
    for (int32_t k = 0; k < nCells; ++k) {
      const int32_t x0 = k * nCellW;
      // A cell cut off by the destination still reads from the far end of the full source cell:
      // with cells of 4 and 6 destination columns, the second cell takes source columns 7 and 6.
      for (int32_t i = 0; i < nCellW && x0 + i < dst.nWidth; ++i) {
        std::memcpy(pDst + (x0 + i) * nBytes, pSrc + (x0 + nCellW - 1 - i) * nBytes, nBytes);
      }
    }
  }
}
