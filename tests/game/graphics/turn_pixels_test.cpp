// The software turn and lens over exact-size pixel buffers (ASan catches a
// read or write past a surface).
#include "game/graphics/turn_pixels.h"

#include <gtest/gtest.h>

#include "tests/game/graphics/pixel_buffer.h"

namespace {

using namespace qvtest;

const uint32_t kMark = 0xEE;

// A w x h source whose pixel (c, r) is 1 + c + w * r (plus nHigh).
Pixels Numbered(int w, int h, int nBpp, uint32_t nHigh = 0) {
  Pixels p(w, h, nBpp);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) p.Set(c, r, nHigh | static_cast<uint32_t>(1 + c + w * r));
  return p;
}

int CountChanged(const Pixels& p, uint32_t dwFill) {
  int n = 0;
  for (int y = 0; y < p.nH; ++y)
    for (int x = 0; x < p.nW; ++x) n += p.Get(x, y) != dwFill;
  return n;
}

TEST(Turn, AngleZeroReproducesTheRectangleAboutThePivot) {
  for (int nBpp : {8, 16, 32}) {
    Pixels src = Numbered(4, 3, nBpp), dest(12, 12, nBpp, kMark);
    TurnPixels(dest.View(), 5, 5, 4, 3, 2, 1, 0, src.View(), 0, 0, TURNPIXELS{});
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) EXPECT_EQ(dest.Get(3 + c, 4 + r), src.Get(c, r)) << nBpp;
    EXPECT_EQ(CountChanged(dest, kMark), 12) << nBpp;
  }
}

TEST(Turn, NinetyDegreesTurnsClockwise) {
  // 1 2 3      4 1
  // 4 5 6  ->  5 2
  //            6 3   (pivot (1, 1) onto (10, 10))
  Pixels src = Numbered(3, 2, 32), dest(20, 20, 32, kMark);
  TurnPixels(dest.View(), 10, 10, 3, 2, 1, 1, 90, src.View(), 0, 0, TURNPIXELS{});
  const uint32_t want[3][2] = {{4, 1}, {5, 2}, {6, 3}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(dest.Get(10 + c, 9 + r), want[r][c]) << c << "," << r;
  EXPECT_EQ(CountChanged(dest, kMark), 6);
}

TEST(Turn, TransparentPixelsPerDepth) {
  for (int nBpp : {8, 16, 32}) {
    Pixels src = Numbered(2, 1, nBpp), dest(4, 4, nBpp, kMark);
    TURNPIXELS t;
    t.bTrans = true;
    t.dwTransPixel = 2;
    TurnPixels(dest.View(), 1, 1, 2, 1, 1, 0, 0, src.View(), 0, 0, t);
    EXPECT_EQ(dest.Get(0, 1), 1u);
    EXPECT_EQ(dest.Get(1, 1), kMark) << "skipped at " << nBpp;
    t.bTrans = false;  // copied as it is
    TurnPixels(dest.View(), 1, 1, 2, 1, 1, 0, 0, src.View(), 0, 0, t);
    EXPECT_EQ(dest.Get(1, 1), 2u) << nBpp;
  }
}

TEST(Turn, NeverReadsOutsideThePicture) {
  Pixels src = Numbered(4, 4, 32), dest(8, 8, 32, kMark);
  TurnPixels(dest.View(), 4, 4, 4, 4, 2, 2, 30, src.View(), -5, 0, TURNPIXELS{});
  EXPECT_EQ(CountChanged(dest, kMark), 0);
  // Partly outside: only the columns that exist.
  TurnPixels(dest.View(), 4, 4, 4, 4, 2, 2, 0, src.View(), -2, 0, TURNPIXELS{});
  EXPECT_EQ(CountChanged(dest, kMark), 8);
  EXPECT_EQ(dest.Get(4, 2), 1u);
}

TEST(Lens, RefusedSizes) {
  int64_t n = 0;
  EXPECT_FALSE(LensSize(0, 5, n));
  EXPECT_FALSE(LensSize(-1, 5, n));
  EXPECT_FALSE(LensSize(5, -1, n));
  EXPECT_TRUE(LensSize(3, 4, n));
  EXPECT_EQ(n, 5);
  Pixels src = Numbered(4, 4, 32), dest(4, 4, 32, kMark);
  EXPECT_FALSE(LensPixels(dest.View(), 2, 2, 0, 3, src.View(), 2, 2, LENSPIXELS{}));
  EXPECT_EQ(CountChanged(dest, kMark), 0);
}

TEST(Lens, DepthZeroIsAFlatDiscWithAnUnmovedRim) {
  Pixels src = Numbered(11, 11, 32, 0xFF000000), dest(11, 11, 32, kMark);
  ASSERT_TRUE(LensPixels(dest.View(), 5, 5, 3, 0, src.View(), 5, 5, LENSPIXELS{}));
  for (int i = -3; i <= 3; ++i)
    for (int j = -3; j <= 3; ++j) {
      const int d2 = i * i + j * j;
      const uint32_t got = dest.Get(5 + j, 5 + i);
      if (d2 > 9)
        EXPECT_EQ(got, kMark);
      else if (d2 == 9)
        EXPECT_EQ(got, src.Get(5 + j, 5 + i)) << "rim " << j << "," << i;
      else
        EXPECT_EQ(got, src.Get(5, 5)) << j << "," << i;
    }
}

TEST(Lens, RimKeepsItsOffset) {
  Pixels src = Numbered(11, 11, 32, 0xFF000000), dest(11, 11, 32, kMark);
  ASSERT_TRUE(LensPixels(dest.View(), 5, 5, 3, 4, src.View(), 5, 5, LENSPIXELS{}));
  EXPECT_EQ(dest.Get(8, 5), src.Get(8, 5));
  // Negative offsets get their + 0.5 before truncating toward zero too:
  // -3 reads -2.
  EXPECT_EQ(dest.Get(5, 2), src.Get(5, 3));
  EXPECT_EQ(dest.Get(5, 5), src.Get(5, 5));
  // Inside, a pixel reads nearer the centre: offset 2 -> trunc(2*4/sqrt(21)+.5) = 2, 1 -> 1.
  EXPECT_EQ(dest.Get(7, 5), src.Get(7, 5));
}

TEST(Lens, SkipsAndColoursPerBackEnd) {
  // Direct3D 16 bpp: texels with bits 15 and 13 clear are skipped with bTrans.
  Pixels s16(3, 3, 16, 0x1F), d16(3, 3, 16, kMark);
  LENSPIXELS l;
  l.bTrans = true;
  LensPixels(d16.View(), 1, 1, 1, 0, s16.View(), 1, 1, l);
  EXPECT_EQ(CountChanged(d16, kMark), 0);
  l.bTrans = false;
  LensPixels(d16.View(), 1, 1, 1, 0, s16.View(), 1, 1, l);
  EXPECT_EQ(d16.Get(1, 1), 0x1Fu);
  // Adding a colour saturates and sets the alpha bit.
  l.bAdd = true;
  l.dwAdd = 0x00FF0008;
  LensPixels(d16.View(), 1, 1, 1, 0, s16.View(), 1, 1, l);
  EXPECT_EQ(d16.Get(1, 1), 0x8000u | 31u << 10 | 31u);
  // 32 bpp: alpha 0 is never drawn; clearing empties the square around the
  // disc and the holes.
  Pixels s32(5, 5, 32, 0x00123456), d32(5, 5, 32, kMark);
  s32.Set(2, 2, 0xFF000010);
  LENSPIXELS c;
  c.bTrans = false;
  LensPixels(d32.View(), 2, 2, 1, 0, s32.View(), 2, 2, c);
  EXPECT_EQ(d32.Get(2, 1), kMark) << "alpha 0 skipped";
  EXPECT_EQ(d32.Get(2, 2), 0xFF000010u);
  c.bClearOutside = true;
  c.bAdd = true;
  c.dwAdd = 0x000000F8;
  d32.Set(2, 2, 0x7F000000);
  LensPixels(d32.View(), 2, 2, 1, 0, s32.View(), 2, 2, c);
  EXPECT_EQ(d32.Get(1, 1), 0u) << "outside the disc";
  EXPECT_EQ(d32.Get(2, 1), 0u) << "alpha 0 hole";
  EXPECT_EQ(d32.Get(2, 2), 0x7F0000FFu) << "added with saturation, alpha kept";
  EXPECT_EQ(d32.Get(0, 0), kMark) << "outside the square";
  // DirectDraw skips the transparent value whatever bTrans says.
  Pixels s8(3, 3, 8, 7), d8(3, 3, 8, 1);
  LENSPIXELS dd;
  dd.bDirect3D = false;
  dd.dwTransPixel = 7;
  LensPixels(d8.View(), 1, 1, 1, 0, s8.View(), 1, 1, dd);
  EXPECT_EQ(CountChanged(d8, 1), 0);
}

TEST(Lens, HugeRadiusWithoutOverflow) {
  Pixels src = Numbered(8, 8, 32, 0xFF000000), dest(8, 8, 32, kMark);
  EXPECT_TRUE(LensPixels(dest.View(), 4, 4, 100000, 3, src.View(), 4, 4, LENSPIXELS{}));
  EXPECT_EQ(dest.Get(4, 4), src.Get(4, 4));
}

}  // namespace
