// The portable copy of bitmap rows into surfaces: mirrored cells, 8-bit
// indexes, 24- and 32-bit colours onto 16-bit layouts with the transparent
// colour kept exact, and copies that stay inside both pictures.
#include "game/graphics/bitmap_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace qvtest {
// Its layouts are the file's own; the loop tests share theirs.
namespace bitmap_copy {
namespace {

const DDPIXELLAYOUT k565 = {11, 5, 0, 16, 31, 63, 31, 0};
const DDPIXELLAYOUT k555 = {10, 5, 0, 15, 31, 31, 31, 1};

// A bitmap's stored rows, exactly as large as they must be, so that the
// sanitizer sees any read past them.
struct Bitmap {
  std::vector<uint8_t> bytes;
  BitmapView view;

  // pixel(x, y) gives an index, or 0xRRGGBB at 24 and 32 bits.
  template <class Pixel>
  Bitmap(int32_t w, int32_t h, int32_t nBpp, bool bBottomUp, Pixel pixel) {
    const int32_t nStride = (w * nBpp + 31) / 32 * 4;
    bytes.assign(static_cast<size_t>(nStride) * h, 0xEE);
    for (int32_t y = 0; y < h; ++y) {
      uint8_t* pRow = bytes.data() + static_cast<size_t>(bBottomUp ? h - 1 - y : y) * nStride;
      for (int32_t x = 0; x < w; ++x) {
        const uint32_t v = pixel(x, y);
        if (nBpp == 8) {
          pRow[x] = static_cast<uint8_t>(v);
          continue;
        }
        uint8_t* p = pRow + x * (nBpp / 8);
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
        p[2] = static_cast<uint8_t>(v >> 16);
        if (nBpp == 32) p[3] = 0x77;
      }
    }
    view = BitmapView{bytes.data(), w, h, nStride, nBpp, bBottomUp};
  }
};

// A locked surface of its own size, with a pitch wider than its rows.
struct Surface {
  std::vector<uint8_t> bytes;
  SurfaceView view;

  Surface(int32_t w, int32_t h, int32_t nBpp, const DDPIXELLAYOUT& layout = {}) {
    const ptrdiff_t nPitch = w * (nBpp / 8) + 6;
    bytes.assign(static_cast<size_t>(nPitch) * h, 0);
    view = SurfaceView{bytes.data(), w, h, nPitch, nBpp, layout};
  }
  uint32_t At(int32_t x, int32_t y) const {
    const uint8_t* p = view.Row(y) + x * view.BytesPerPixel();
    if (view.nBpp == 8) return *p;
    uint16_t w;
    std::memcpy(&w, p, 2);
    return w;
  }
};

TEST(BitmapCopy, MirrorMapping) {
  struct Case {
    int32_t nPos, nCell, nTo;
  } const kCases[] = {{0, 32, 31}, {31, 32, 0}, {32, 32, 63}, {63, 32, 32}, {64, 32, 95},
                      {5, 0, 5},   {5, -3, 5},  {0, 1, 0},    {7, 1, 7},    {2, 5, 2}};
  for (const Case& c : kCases) EXPECT_EQ(MirrorInCell(c.nPos, c.nCell), c.nTo) << c.nPos << " " << c.nCell;
}

TEST(BitmapCopy, Index8MirroredInWholeCellsOnly) {
  // 70 columns in cells of 32: columns 0-63 are mirrored in two cells, the
  // last 6 map outside and stay as the surface was filled.
  const Bitmap bmp(70, 3, 8, true, [](int32_t x, int32_t y) { return 1 + x + y; });
  Surface dst(70, 3, 8);
  CopyBitmapIndex8(bmp.view, dst.view, 32, 0);
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 32; ++x) EXPECT_EQ(dst.At(x, y), 1u + (31 - x) + y) << x;
    for (int32_t x = 32; x < 64; ++x) EXPECT_EQ(dst.At(x, y), 1u + (95 - x) + y) << x;
    for (int32_t x = 64; x < 70; ++x) EXPECT_EQ(dst.At(x, y), 0u) << x;
  }
}

TEST(BitmapCopy, Index8MirroredRowsEndTheCopy) {
  // Rows in cells of 4: rows 0-7 flip within their cells; row 8 maps to 11,
  // outside, and ends the copy, so rows 8 and 9 keep their fill.
  const Bitmap bmp(3, 10, 8, false, [](int32_t x, int32_t y) { return 10 * y + x + 1; });
  Surface dst(3, 10, 8);
  CopyBitmapIndex8(bmp.view, dst.view, 0, 4);
  const int32_t kFrom[10] = {3, 2, 1, 0, 7, 6, 5, 4, -1, -1};
  for (int32_t y = 0; y < 10; ++y) {
    for (int32_t x = 0; x < 3; ++x)
      EXPECT_EQ(dst.At(x, y), kFrom[y] < 0 ? 0u : static_cast<uint32_t>(10 * kFrom[y] + x + 1))
          << x << "," << y;
  }
  // Both directions: every 2 x 2 cell turned by half a turn.
  Surface both(4, 2, 8);
  const Bitmap quad(4, 2, 8, true, [](int32_t x, int32_t y) { return 4 * y + x; });
  CopyBitmapIndex8(quad.view, both.view, 2, 2);
  EXPECT_EQ(both.At(0, 0), 5u);
  EXPECT_EQ(both.At(1, 1), 0u);
  EXPECT_EQ(both.At(2, 0), 7u);
  EXPECT_EQ(both.At(3, 1), 2u);
}

TEST(BitmapCopy, RowsBottomUpAndTopDown) {
  for (bool bBottomUp : {true, false}) {
    const Bitmap bmp(2, 3, 8, bBottomUp, [](int32_t x, int32_t y) { return 10 * y + x; });
    Surface dst(2, 3, 8);
    CopyBitmapIndex8(bmp.view, dst.view, 0, 0);
    for (int32_t y = 0; y < 3; ++y) {
      for (int32_t x = 0; x < 2; ++x) EXPECT_EQ(dst.At(x, y), static_cast<uint32_t>(10 * y + x)) << bBottomUp;
    }
  }
}

TEST(BitmapCopy, ColoursOnto16Bits) {
  struct Case {
    DDPIXELLAYOUT layout;
    uint32_t dwRgb;
    uint32_t dwPixel;
  } const kCases[] = {
      {k565, 0xFFFFFF, 0xFFFF}, {k565, 0x000000, 0x0000}, {k565, 0xFF0000, 0xF800}, {k565, 0x00FF00, 0x07E0},
      {k565, 0x0000FF, 0x001F}, {k565, 0x808080, 0x7BEF}, {k555, 0xFFFFFF, 0x7FFF}, {k555, 0xFF0000, 0x7C00},
      {k555, 0x00FF00, 0x03E0}, {k555, 0x0000FF, 0x001F}, {k555, 0x808080, 0x3DEF},
  };
  const BitmapColorKey noKey = {1, 2, 3, 0x1234};
  for (const Case& c : kCases) {
    EXPECT_EQ(ColorTo16(c.dwRgb & 0xFF, c.dwRgb >> 8 & 0xFF, c.dwRgb >> 16, c.layout, noKey), c.dwPixel)
        << std::hex << c.dwRgb;
  }
}

TEST(BitmapCopy, TransparentColourStaysExactAndNothingElseBecomesIt) {
  // Magenta is the transparent colour; its bytes give the key pixel, which
  // need not be what the conversion would give.
  const BitmapColorKey key = {255, 0, 255, 0xF81F};
  EXPECT_EQ(ColorTo16(255, 0, 255, k565, key), 0xF81Fu);
  // Converts onto the key pixel with blue at its maximum: one step down.
  EXPECT_EQ(ColorTo16(255, 3, 255, k565, key), 0xF81Eu);
  // Blue below its maximum: one step up.
  const BitmapColorKey blueKey = {132, 0, 0, 0x0010};
  EXPECT_EQ(ColorTo16(133, 0, 0, k565, blueKey), 0x0011u);
  EXPECT_EQ(ColorTo16(132, 0, 0, k565, blueKey), 0x0010u);
  const BitmapColorKey key555 = {0, 0, 0, 0};
  EXPECT_EQ(ColorTo16(7, 7, 7, k555, key555), 0x0001u);
}

TEST(BitmapCopy, TwentyFourAndThirtyTwoBitRowsMirroredOnto16Bits) {
  const BitmapColorKey key = {255, 0, 255, 0xF81F};
  const auto colour = [](int32_t x, int32_t) -> uint32_t {
    if (x == 0) return 0xFF00FF;  // the transparent colour
    if (x == 1) return 0xFF03FF;  // one that converts onto it
    return 0x00FF00;
  };
  for (int32_t nBpp : {24, 32}) {
    const Bitmap bmp(5, 2, nBpp, true, colour);
    Surface dst(5, 2, 16, k565);
    CopyBitmapTo16(bmp.view, dst.view, 4, 0, key);
    for (int32_t y = 0; y < 2; ++y) {
      EXPECT_EQ(dst.At(3, y), 0xF81Fu) << nBpp;
      EXPECT_EQ(dst.At(2, y), 0xF81Eu) << nBpp;
      EXPECT_EQ(dst.At(0, y), 0x07E0u) << nBpp;
      EXPECT_EQ(dst.At(4, y), 0u) << nBpp;  // beyond the last whole cell
    }
  }
  // Other depths are not this copy's.
  const Bitmap idx(2, 2, 8, true, [](int32_t, int32_t) { return 9u; });
  Surface dst(2, 2, 16, k565);
  CopyBitmapTo16(idx.view, dst.view, 0, 0, key);
  EXPECT_EQ(dst.At(1, 1), 0u);
}

TEST(BitmapCopy, OnlyWhatBothPicturesHoldIsCopied) {
  // A bitmap larger and smaller than the surface, both ways: every access
  // stays inside both (the sanitizer watches the exact buffers).
  const int32_t kSizes[][4] = {{9, 7, 4, 3}, {4, 3, 9, 7}, {9, 3, 4, 7}, {1, 1, 6, 6}};
  for (const auto& s : kSizes) {
    const Bitmap idx(s[0], s[1], 8, true, [](int32_t x, int32_t y) { return 1 + x + 16 * y; });
    Surface d8(s[2], s[3], 8);
    CopyBitmapIndex8(idx.view, d8.view, 2, 0);
    const Bitmap rgb(s[0], s[1], 24, true, [](int32_t, int32_t) { return 0xFFFFFFu; });
    Surface d16(s[2], s[3], 16, k555);
    CopyBitmapTo16(rgb.view, d16.view, 0, 2, BitmapColorKey{});
    const int32_t w = std::min(s[0], s[2]), h = std::min(s[1], s[3]);
    // A single row or column cannot hold a whole cell of 2: nothing moves.
    EXPECT_EQ(d16.At(w - 1, 0), h >= 2 ? 0x7FFFu : 0u);
    EXPECT_EQ(d8.At(0, h - 1), w >= 2 ? 2u + 16 * (h - 1) : 0u);
    if (s[2] > s[0]) {
      EXPECT_EQ(d8.At(s[2] - 1, 0), 0u);
    }
  }
}

TEST(BitmapCopy, CellsForTheSystemsConversion) {
  const std::vector<CellBlit> none = MirrorCellBlits(70, 20, 0, 0);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].nDstW, 70);
  EXPECT_EQ(none[0].nSrcH, 20);
  // Columns of cells: two whole ones, the remaining 6 columns not copied.
  const std::vector<CellBlit> cols = MirrorCellBlits(70, 20, 32, 0);
  ASSERT_EQ(cols.size(), 2u);
  EXPECT_EQ(cols[1].nDstX, 63);
  EXPECT_EQ(cols[1].nDstW, -32);
  EXPECT_EQ(cols[1].nDstY, 0);
  EXPECT_EQ(cols[1].nDstH, 20);
  EXPECT_EQ(cols[1].nSrcX, 32);
  EXPECT_EQ(cols[1].nSrcW, 32);
  // Rows of cells.
  const std::vector<CellBlit> rows = MirrorCellBlits(70, 20, 0, 8);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].nDstY, 15);
  EXPECT_EQ(rows[1].nDstH, -8);
  EXPECT_EQ(rows[1].nDstW, 70);
  // Both: every whole cell turned.
  const std::vector<CellBlit> both = MirrorCellBlits(70, 20, 32, 8);
  ASSERT_EQ(both.size(), 4u);
  EXPECT_EQ(both[3].nDstX, 63);
  EXPECT_EQ(both[3].nDstY, 15);
  EXPECT_EQ(both[3].nSrcX, 32);
  EXPECT_EQ(both[3].nSrcY, 8);
}

TEST(BitmapCopy, CellsFlippedFromOneSurfaceIntoAnother) {
  // A sheet of 3 cells of 4 pixels and 2 left over, at 16 and 32 bits.
  for (int32_t nBpp : {16, 32}) {
    Surface src(14, 2, nBpp), dst(14, 2, nBpp);
    const int nBytes = nBpp / 8;
    for (int32_t y = 0; y < 2; ++y) {
      for (int32_t x = 0; x < 14; ++x) {
        std::memset(src.view.Row(y) + x * nBytes, 10 * y + x, static_cast<size_t>(nBytes));
        std::memset(dst.view.Row(y) + x * nBytes, 0xAA, static_cast<size_t>(nBytes));
      }
    }
    CopyCellsMirroredX(dst.view, src.view, 4);
    for (int32_t y = 0; y < 2; ++y) {
      for (int32_t x = 0; x < 12; ++x) {
        const uint8_t* p = dst.view.Row(y) + x * nBytes;
        const int32_t from = x / 4 * 4 + 3 - x % 4;
        for (int i = 0; i < nBytes; ++i) EXPECT_EQ(p[i], 10 * y + from) << nBpp << " " << x;
      }
      EXPECT_EQ(dst.view.Row(y)[12 * nBytes], 0xAA);  // beyond the last whole cell
    }
    // A narrower destination takes what it holds.
    Surface narrow(6, 2, nBpp);
    CopyCellsMirroredX(narrow.view, src.view, 4);
    EXPECT_EQ(narrow.view.Row(1)[5 * nBytes], 10 + 6);
  }
}

}  // namespace
}  // namespace bitmap_copy
}  // namespace qvtest
