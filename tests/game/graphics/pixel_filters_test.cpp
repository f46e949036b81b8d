// Blur and mosaic per back end and depth over exact-size pixel buffers
// (ASan catches a read or write past a surface).
#include "game/graphics/pixel_filters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/game/graphics/pixel_buffer.h"

namespace qvtest {
// Its filter makers are the file's own; the alpha tests make theirs alike.
namespace pixel_filters {
namespace {

using namespace qvtest;

uint16_t Rgb1555(int r, int g, int b, int a = 1) {
  return static_cast<uint16_t>(a << 15 | r << 10 | g << 5 | b);
}

PIXELFILTER D3D(bool bTrans = false) {
  PIXELFILTER f;
  f.bTransMode = bTrans;
  return f;
}
PIXELFILTER DD(uint32_t dwTrans, bool bTrans = true) {
  PIXELFILTER f;
  f.bDirect3D = false;
  f.bTransMode = bTrans;
  f.dwTransPixel = dwTrans;
  return f;
}

TEST(Blur, RadiusOneAveragesTheTwoByTwoWindowBehind) {
  // A row of blue values 0, 40, 80, 120 (32 bpp), two rows alike.
  Pixels src(4, 2, 32), dest(4, 2, 32, 0x11223344);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) src.Set(x, y, 0xFF000000u | static_cast<uint32_t>(x * 40));
  BlurPixels(dest.View(), 0, 0, 4, 2, 1, 1, src.View(), 0, 0, D3D());
  // Pixel 0: only itself (l = -1 outside); pixel 2: (40 + 80) / 2.
  EXPECT_EQ(dest.Get(0, 0), 0xFF000000u);
  EXPECT_EQ(dest.Get(2, 0), 0xFF00003Cu);
  EXPECT_EQ(dest.Get(3, 1), 0xFF000064u);
}

TEST(Blur, TransparencyPerBackEndAndDepth) {
  // Centre (1, 0) opaque grey 20, its left neighbour transparent.
  {
    Pixels src(2, 1, 16), dest(2, 1, 16, 0x1234);
    src.Set(0, 0, Rgb1555(23, 31, 31, 0));  // bits 15 and 13 clear
    src.Set(1, 0, Rgb1555(20, 20, 20));
    BlurPixels(dest.View(), 0, 0, 2, 1, 1, 1, src.View(), 0, 0, D3D(true));
    EXPECT_EQ(dest.Get(0, 0), 0x1234u);  // transparent: left alone
    EXPECT_EQ(dest.Get(1, 0), Rgb1555(20, 20, 20));
    BlurPixels(dest.View(), 0, 0, 2, 1, 1, 1, src.View(), 0, 0, D3D(false));
    EXPECT_EQ(dest.Get(1, 0), Rgb1555((23 + 20) / 2, (31 + 20) / 2, (31 + 20) / 2));
  }
  {
    Pixels src(2, 1, 32), dest(2, 1, 32, 7);
    src.Set(0, 0, 0x00FFFFFF);
    src.Set(1, 0, 0x80141414);
    BlurPixels(dest.View(), 0, 0, 2, 1, 1, 1, src.View(), 0, 0, D3D(true));
    EXPECT_EQ(dest.Get(0, 0), 7u);
    EXPECT_EQ(dest.Get(1, 0), 0xFF141414u);
  }
  {
    Pixels src(2, 1, 32), dest(2, 1, 32, 0xAB000000);
    src.Set(0, 0, 0x00FF00FF);
    src.Set(1, 0, 0x00202020);
    BlurPixels(dest.View(), 0, 0, 2, 1, 1, 1, src.View(), 0, 0, DD(0x00FF00FF));
    EXPECT_EQ(dest.Get(0, 0), 0xAB000000u);
    EXPECT_EQ(dest.Get(1, 0), 0xAB202020u);  // the fourth byte kept
  }
  {
    Pixels src(2, 1, 16, 0, k565), dest(2, 1, 16, 0, k565);
    src.Set(0, 0, 0xF81F);
    src.Set(1, 0, 2u << 11 | 10u << 5 | 4u);
    BlurPixels(dest.View(), 0, 0, 2, 1, 1, 1, src.View(), 0, 0, DD(0xF81F, false));
    EXPECT_EQ(dest.Get(1, 0), (31u + 2) / 2 << 11 | 10u / 2 << 5 | (31u + 4) / 2);
  }
}

TEST(Blur, TintAddsClampedAndFullScreenBackDoublesGreen) {
  Pixels src(1, 1, 16), dest(1, 1, 16);
  src.Set(0, 0, Rgb1555(30, 10, 0));
  PIXELFILTER f = D3D();
  f.bTint = true;
  f.dwTint = 0x00FF8000;  // red +31, green +128 * 31 / 255 = 15
  BlurPixels(dest.View(), 0, 0, 1, 1, 1, 1, src.View(), 0, 0, f);
  EXPECT_EQ(dest.Get(0, 0), Rgb1555(31, 25, 0));
  Pixels back(1, 1, 16, 0, k565);
  f.bToBack = true;
  BlurPixels(back.View(), 0, 0, 1, 1, 1, 1, src.View(), 0, 0, f);
  EXPECT_EQ(back.Get(0, 0), 31u << 11 | 50u << 5);
  Pixels src32(1, 1, 32, 0xFFF01020), dest32(1, 1, 32);
  BlurPixels(dest32.View(), 0, 0, 1, 1, 1, 1, src32.View(), 0, 0, f);
  EXPECT_EQ(dest32.Get(0, 0), 0xFFFF9020u);
}

TEST(Blur, StaysInsideBothSurfaces) {
  // The area reaches past the 3 x 3 source and the 4 x 4 destination on
  // every side; ASan reports any stray access.
  Pixels src(3, 3, 32, 0xFF646464), dest(4, 4, 32, 1);
  BlurPixels(dest.View(), -2, -2, 9, 9, 3, 3, src.View(), -1, -1, D3D());
  // Destination (0, 0) is area pixel (2, 2), source (1, 1).
  EXPECT_EQ(dest.Get(0, 0), 0xFF646464u);
  EXPECT_EQ(dest.Get(3, 3), 0xFF646464u);
  // No source pixel in reach: unwritten.
  Pixels remote(4, 4, 32, 1);
  BlurPixels(remote.View(), 0, 0, 4, 4, 1, 1, src.View(), 100, 100, D3D());
  EXPECT_EQ(remote.Get(2, 2), 1u);
}

TEST(Mosaic, Direct3DCornerColourPerCell) {
  Pixels src(5, 3, 32), dest(5, 3, 32, 9);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) src.Set(x, y, static_cast<uint32_t>(0x01000000 | (y * 16 + x)));
  src.Set(2, 2, 0);  // alpha 0: the cell at (2, 2) stays alone in transparent mode
  MosaicPixels(dest.View(), 0, 0, 5, 3, 2, src.View(), 0, 0, D3D(true));
  EXPECT_EQ(dest.Get(1, 1), 0xFF000000u);
  EXPECT_EQ(dest.Get(3, 0), 0xFF000002u);
  EXPECT_EQ(dest.Get(4, 1), 0xFF000004u);  // the cut column
  EXPECT_EQ(dest.Get(3, 2), 9u);
  EXPECT_EQ(dest.Get(4, 2), 0xFF000024u);
}

TEST(Mosaic, CellLargerThanTheAreaGivesOneColour) {
  Pixels src(6, 4, 16), dest(6, 4, 16);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) src.Set(x, y, Rgb1555(x, y, 3));
  MosaicPixels(dest.View(), 0, 0, 6, 4, 100, src.View(), 0, 0, D3D());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(dest.Get(x, y), Rgb1555(0, 0, 3));
  Pixels back(6, 4, 16, 0, k565);
  PIXELFILTER f = D3D();
  f.bToBack = true;
  MosaicPixels(back.View(), 0, 0, 6, 4, 100, src.View(), 1, 1, f);
  EXPECT_EQ(back.Get(5, 3), 1u << 11 | 2u << 5 | 3u);
}

TEST(Mosaic, DirectDrawAveragesWithoutTransparentPixels) {
  const uint16_t kTrans = 0xF81F;
  Pixels src(2, 2, 16, 0, k565), dest(2, 2, 16, 0x5555, k565);
  src.Set(0, 0, kTrans);
  src.Set(1, 0, 31u << 11);  // red 255
  src.Set(0, 1, 0);
  src.Set(1, 1, 63u << 5);  // green 255
  MosaicPixels(dest.View(), 0, 0, 2, 2, 2, src.View(), 0, 0, DD(kTrans));
  // Red 255 / 3 = 85 -> 85 * 31 / 255 = 10; green 85 * 63 / 255 = 21.
  EXPECT_EQ(dest.Get(0, 0), 10u << 11 | 21u << 5);
  // A cell of transparent pixels only, and a result equal to the
  // transparent colour, are not written.
  Pixels lone(1, 1, 16, kTrans, k565), out(1, 1, 16, 0x5555, k565);
  MosaicPixels(out.View(), 0, 0, 1, 1, 4, lone.View(), 0, 0, DD(kTrans));
  EXPECT_EQ(out.Get(0, 0), 0x5555u);
  MosaicPixels(out.View(), 0, 0, 1, 1, 4, lone.View(), 0, 0, DD(kTrans, false));
  EXPECT_EQ(out.Get(0, 0), kTrans);  // with transparent mode off it is written
}

TEST(Mosaic, StaysInsideAndIgnoresEmptyCells) {
  Pixels src(3, 3, 32, 0x00808080), dest(4, 4, 32, 1);
  MosaicPixels(dest.View(), -3, -3, 12, 12, 4, src.View(), -2, -2, DD(0, false));
  EXPECT_EQ(dest.Get(0, 0), 0x00808080u);  // cell (0..3) from source (1..1)
  for (int nCell : {0, -4}) {
    Pixels d(2, 2, 32, 1);
    MosaicPixels(d.View(), 0, 0, 2, 2, nCell, src.View(), 0, 0, D3D());
    EXPECT_EQ(d.Get(1, 1), 1u);
  }
}

}  // namespace
}  // namespace pixel_filters
}  // namespace qvtest
