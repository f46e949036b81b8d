// Pixel layouts from DirectDraw colour masks and the Direct3D formats by depth.
#include "game/graphics/pixel_layout.h"

#include <gtest/gtest.h>

namespace {

// Compares alpha too, which the message in FromMasks doesn't print: a failure whose printed
// numbers all agree lies in the alpha fields.
bool Same(const DDPIXELLAYOUT& a, const DDPIXELLAYOUT& b) {
  return a.nShiftR == b.nShiftR && a.nShiftG == b.nShiftG && a.nShiftB == b.nShiftB &&
         a.nShiftA == b.nShiftA && a.nMaxR == b.nMaxR && a.nMaxG == b.nMaxG && a.nMaxB == b.nMaxB &&
         a.nMaxA == b.nMaxA;
}

// The shift is the position of the mask's lowest bit and the maximum is the mask moved down by it:
// 0x07E0 starts at bit 5 and gives 0x07E0 >> 5 = 63. Masks carry no alpha, so its two values stay
// 0.
TEST(PixelLayout, FromMasks) {
  struct Case {
    const char* pName;
    uint32_t r, g, b;
    int nBits;
    DDPIXELLAYOUT expected;
  };
  const Case kCases[] = {
      {"5-6-5", 0xF800, 0x07E0, 0x001F, 16, {11, 5, 0, 0, 31, 63, 31, 0}},
      {"5-5-5", 0x7C00, 0x03E0, 0x001F, 16, {10, 5, 0, 0, 31, 31, 31, 0}},
      {"8-8-8", 0xFF0000, 0x00FF00, 0x0000FF, 32, {16, 8, 0, 0, 255, 255, 255, 0}},
      {"blue high", 0x0000FF, 0x00FF00, 0xFF0000, 32, {0, 8, 16, 0, 255, 255, 255, 0}},
      // A field without bits (an 8-bit format has no masks) gives 0 and 0.
      {"zero masks", 0, 0, 0, 8, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"zero red", 0, 0x07E0, 0x001F, 16, {0, 5, 0, 0, 0, 63, 31, 0}},
      // Bits beyond the format's bit count are not part of it.
      {"beyond the bit count", 0xF0000, 0x07E0, 0x001F, 16, {0, 5, 0, 0, 0, 63, 31, 0}},
  };
  for (const Case& c : kCases) {
    const DDPIXELLAYOUT got = LayoutFromMasks(c.r, c.g, c.b, c.nBits);
    EXPECT_TRUE(Same(got, c.expected))
        << c.pName << ": " << got.nShiftR << "," << got.nShiftG << "," << got.nShiftB << " / " << got.nMaxR
        << "," << got.nMaxG << "," << got.nMaxB;
  }
}

TEST(PixelLayout, TopBitOfA32BitMask) {
  // Starting from -1 shows that both results are written.
  int32_t nShift = -1, nMax = -1;
  FieldOfMask(0x80000000u, 32, nShift, nMax);
  EXPECT_EQ(nShift, 31);
  EXPECT_EQ(nMax, 1);
}

// The second argument changes the formats at 16 bpp only, and there just the back buffer: 25 or
// 23, while textures stay at 25. The same f is reused, so each successful call must overwrite what
// the last one left.
TEST(PixelLayout, Direct3DFormatsByDepth) {
  D3DMODEFORMATS f;
  ASSERT_TRUE(D3DFormatsFor(32, true, f));
  EXPECT_EQ(f.nBackFormat, 22);
  EXPECT_EQ(f.nTexFormat, 21);
  EXPECT_TRUE(Same(f.texLayout, {16, 8, 0, 24, 255, 255, 255, 255}));
  EXPECT_FALSE(f.bBackLayout);
  ASSERT_TRUE(D3DFormatsFor(32, false, f));
  EXPECT_EQ(f.nBackFormat, 22);
  EXPECT_FALSE(f.bBackLayout);

  ASSERT_TRUE(D3DFormatsFor(16, true, f));
  EXPECT_EQ(f.nBackFormat, 25);
  EXPECT_EQ(f.nTexFormat, 25);
  EXPECT_TRUE(Same(f.texLayout, {10, 5, 0, 15, 31, 31, 31, 1}));
  ASSERT_TRUE(f.bBackLayout);
  EXPECT_TRUE(Same(f.backLayout, {10, 5, 0, 15, 31, 31, 31, 1}));

  ASSERT_TRUE(D3DFormatsFor(16, false, f));
  EXPECT_EQ(f.nBackFormat, 23);
  EXPECT_EQ(f.nTexFormat, 25);
  EXPECT_TRUE(Same(f.texLayout, {10, 5, 0, 15, 31, 31, 31, 1}));
  // An alpha maximum of 0 means the field has no bits; the shift of 16 lies just past the pixel,
  // and Same compares it as well.
  EXPECT_TRUE(Same(f.backLayout, {11, 5, 0, 16, 31, 63, 31, 0}));

  for (int nBpp : {0, 8, 15, 24, 64}) EXPECT_FALSE(D3DFormatsFor(nBpp, true, f)) << nBpp;
}

// A format without a name gives an empty string and not null, which EXPECT_STREQ tells apart.
TEST(PixelLayout, FormatNames) {
  EXPECT_STREQ(D3DFormatName(22), "X8R8G8B8");
  EXPECT_STREQ(D3DFormatName(23), "R5G6B5");
  EXPECT_STREQ(D3DFormatName(25), "A1R5G5B5");
  EXPECT_STREQ(D3DFormatName(21), "");
}

}  // namespace
