// The half blend and the tint per back end and depth over exact-size pixel
// buffers (ASan catches a read or write past a surface).
#include "game/graphics/alpha_pixels.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/graphics/pixel_buffer.h"

namespace {

using namespace qvtest;

// The fields go in unmasked, so r, g and b must be 0 to 31. The alpha bit is set unless the caller
// passes a = 0: Rgb1555(16, 4, 2) is 0xC082.
uint32_t Rgb1555(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 1) {
  return a << 15 | r << 10 | g << 5 | b;
}
// Green has six bits here and runs to 63, so a 5-bit green doubles on its way over: 20 in 1555 is
// 40 here.
uint32_t Rgb565(uint32_t r, uint32_t g, uint32_t b) {
  return r << 11 | g << 5 | b;
}

// Relies on bDirect3D being true by default. Transparency is off unless asked for, the reverse of
// DD().
ALPHAPIXELS D3D(bool bTrans = false) {
  ALPHAPIXELS a;
  a.bTrans = bTrans;
  return a;
}
// dwTrans is a whole pixel value in the surface's own format. The 16-bit cases below compare it
// with the source, to skip a pixel, and with the destination, to copy instead of blend.
ALPHAPIXELS DD(uint32_t dwTrans, bool bTrans = true) {
  ALPHAPIXELS a;
  a.bDirect3D = false;
  a.bTrans = bTrans;
  a.dwTransPixel = dwTrans;
  return a;
}

// One pixel of src blended onto one pixel of dest.
uint32_t Half1(int nBpp, uint32_t s, uint32_t d, const ALPHAPIXELS& a, DDPIXELLAYOUT ls = k1555,
               DDPIXELLAYOUT ld = k1555) {
  // Each surface holds a single pixel in a buffer of exact size, so a blend that touches a
  // neighbour leaves the buffer.
  Pixels src(1, 1, nBpp, s, ls), dest(1, 1, nBpp, d, ld);
  HalfBlendPixels(dest.View(), 0, 0, 1, 1, src.View(), 0, 0, a);
  return dest.Get(0, 0);
}

TEST(HalfBlend, EachBackEndAndDepth) {
  ALPHAPIXELS back = D3D(true);
  // Source and destination differ in layout here: a 1555 texel goes onto a 565 back buffer. Green
  // 20 becomes 40 before it is averaged with the 40 already there.
  back.bToBack = true;
  const ALPHAPIXELS dd565 = DD(0);
  struct Case {
    const char* pWhat;
    int nBpp;
    uint32_t s, d;
    ALPHAPIXELS a;
    DDPIXELLAYOUT ld;
    // The whole destination pixel after the blend, byte 3 included: Direct3D sets it to 0xFF,
    // while DirectDraw keeps what the destination had. In the first case 0x10 and 0x30 give 0x20,
    // 0x20 and 0x50 give 0x38, 0x30 and 0x70 give 0x50.
    uint32_t want;
  } cases[] = {
      {"D3D 32 halves and makes opaque", 32, 0x00102030, 0x80305070, D3D(), k8888, 0xFF203850},
      {"D3D 32 alpha 0 skipped", 32, 0x00102030, 0x80305070, D3D(true), k8888, 0x80305070},
      {"D3D 16 texel 0x2000 opaque", 16, 0x2000, Rgb1555(16, 4, 2), D3D(true), k1555, Rgb1555(12, 2, 1)},
      {"D3D 16 texel 0 skipped", 16, 0x0000, Rgb1555(16, 4, 2), D3D(true), k1555, Rgb1555(16, 4, 2)},
      {"D3D 16 onto the back buffer", 16, Rgb1555(10, 20, 30), Rgb565(20, 40, 10), back, k565,
       Rgb565(15, 40, 20)},
      {"DD 16 onto transparent copies", 16, Rgb565(31, 0, 0), 0, dd565, k565, Rgb565(31, 0, 0)},
      {"DD 16 through 0-255", 16, Rgb565(31, 0, 0), Rgb565(0, 63, 31), dd565, k565, Rgb565(15, 31, 15)},
      {"DD 16 transparent source skipped", 16, 0, Rgb565(1, 2, 3), dd565, k565, Rgb565(1, 2, 3)},
      {"DD 32 onto transparent keeps byte 3", 32, 0x11203040, 0x7F000000, DD(0x7F000000), k8888, 0x7F203040},
      {"DD 32 halves, keeps byte 3", 32, 0x11203040, 0x22406080, DD(0), k8888, 0x22304860},
  };
  for (const Case& c : cases) {
    // A 16-bit Direct3D source is 1555 even when the destination is the 565 back buffer;
    // DirectDraw uses 565 on both sides.
    const DDPIXELLAYOUT ls = c.nBpp == 32 ? k8888 : (c.a.bDirect3D ? k1555 : k565);
    EXPECT_EQ(Half1(c.nBpp, c.s, c.d, c.a, ls, c.ld), c.want) << c.pWhat;
  }
}

TEST(HalfBlend, DirectDraw8UsesTheTableExceptOntoIndexZero) {
  std::vector<uint8_t> table(65536);
  // The entries run from 1 to 251 and repeat out of step with the rows of 256, so swapped operands
  // show: source 7 on destination 9 is entry 2311, value 53, while 9 on 7 is entry 1801, value 45.
  for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>(i % 251 + 1);
  ALPHAPIXELS a = DD(0, false);
  a.pBlendTable = table.data();
  // Destination index 0 takes the source index as it is. The table would have given 8, so 7 shows
  // that it was passed by.
  EXPECT_EQ(Half1(8, 7, 0, a), 7u);
  EXPECT_EQ(Half1(8, 7, 9, a), table[7 + 256 * 9]);
  EXPECT_EQ(Half1(8, 0, 9, a), table[256 * 9]) << "index 0 blends unless transparent";
  a.bTrans = true;
  EXPECT_EQ(Half1(8, 0, 9, a), 9u);
}

TEST(HalfBlend, OnlyPixelsInsideBothSurfacesChange) {
  Pixels src(4, 4, 32, 0xFF000000), dest(4, 4, 32, 0xFF0000FE);
  // Destination from (-1, 2), source from (1, 0): area columns 1-2 lie in
  // both (dest x 0-1), area rows 0-1 (dest rows 2-3).
  HalfBlendPixels(dest.View(), -1, 2, 4, 4, src.View(), 1, 0, D3D());
  // The loop checks the pixels that changed; the count after it catches those that should have
  // changed and did not.
  int nChanged = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      if (dest.Get(x, y) != 0xFF0000FEu) {
        // Black over blue 0xFE halves to 0x7F, which differs from the fill, so a blended pixel can
        // be told from an untouched one.
        ++nChanged;
        EXPECT_EQ(dest.Get(x, y), 0xFF00007Fu);
        EXPECT_TRUE(y >= 2 && x <= 1) << x << "," << y;
      }
  EXPECT_EQ(nChanged, 2 * 2);
}

TEST(HalfBlend, MirroredSourceReadsBackwards) {
  Pixels src(3, 1, 32), dest(3, 1, 32, 0xFF000000);
  for (int x = 0; x < 3; ++x) src.Set(x, 0, 0xFF000000u | static_cast<uint32_t>(x * 100));
  ALPHAPIXELS a = D3D();
  a.bMirrorX = true;
  // A mirrored source x is one past the right end: destination column x reads source column 3 - 1
  // - x. Column 0 gets the 200 from source column 2, halved over black to 100.
  HalfBlendPixels(dest.View(), 0, 0, 3, 1, src.View(), 3, 0, a);
  EXPECT_EQ(dest.Get(0, 0) & 0xFF, 100u);
  EXPECT_EQ(dest.Get(2, 0) & 0xFF, 0u);
}

// The colour's scale depends on the case: 0 to 255 for Direct3D and 32-bit DirectDraw, field
// values for 16-bit DirectDraw, and no use at all at 8 bits, where nColorNo is set instead.
TINTPIXELS Tint(bool bDirect3D, int nLevel, uint8_t r, uint8_t g, uint8_t b) {
  TINTPIXELS t;
  t.bDirect3D = bDirect3D;
  t.nLevel = nLevel;
  t.color = {r, g, b, 0};
  return t;
}

// Unlike the half blend, the tint mixes the source with a colour and writes the result over the
// destination. The old destination shows through where a pixel is skipped and, under DirectDraw at
// 32 bits, in byte 3.
uint32_t Tint1(int nBpp, uint32_t s, uint32_t d, const TINTPIXELS& t, DDPIXELLAYOUT l = k1555,
               DDPIXELLAYOUT ld = k1555) {
  Pixels src(1, 1, nBpp, s, l), dest(1, 1, nBpp, d, ld);
  TintPixels(dest.View(), 0, 0, 1, 1, src.View(), 0, 0, t);
  return dest.Get(0, 0);
}

TEST(Tint, Direct3DLevels) {
  const uint32_t s = 0x10C8C8C8;  // 200 in every byte
  struct Case {
    int nLevel;
    uint32_t want;
  } cases[] = {
      {1, 0xFF969696},  // (200 + 100) >> 1
      {2, 0xFF7D7D7D},  // 64/255 of the way: 125.098
      {3, 0xFF707070},  // 32/255: 112.549
      {4, 0xFF6A6A6A},  // 16/255: 106.27
      {5, 0xFF646464},  // the plain colour
      {0, 0x12345678}, {-3, 0x12345678},
  };
  // Levels 0 and below leave the destination as it was. The drawn levels come out with byte 3 at
  // 0xFF although the source has 0x10 there.
  for (const Case& c : cases)
    EXPECT_EQ(Tint1(32, s, 0x12345678, Tint(true, c.nLevel, 100, 100, 100)), c.want) << "level " << c.nLevel;
}

TEST(Tint, Direct3DAddsTheColourFirstOnlyForOperation7) {
  TINTPIXELS t = Tint(true, 1, 0, 0, 0);
  t.bAdd = true;
  t.dwAdd = 0x00FFFFFF;
  // The addition saturates each byte to 255 before the level halves it toward black, hence 127
  // throughout.
  EXPECT_EQ(Tint1(32, 0xFF0A141E, 0, t), 0xFF7F7F7Fu);
  // dwAdd stays set, so this also shows that it has no effect without bAdd: 0x0A, 0x14 and 0x1E
  // are simply halved.
  t.bAdd = false;
  EXPECT_EQ(Tint1(32, 0xFF0A141E, 0, t), 0xFF050A0Fu);
}

TEST(Tint, Direct3D16BitForms) {
  // 165 in 0-255 is 20 in a 5-bit field.
  TINTPIXELS t = Tint(true, 1, 165, 165, 165);
  t.bTrans = true;
  EXPECT_EQ(Tint1(16, Rgb1555(10, 10, 10), 0, t), Rgb1555(15, 15, 15)) << "alpha bit set";
  EXPECT_EQ(Tint1(16, 0x0000, 0x1234, t), 0x1234u) << "see-through texel skipped";
  // On the back buffer the two 5-bit greens are summed, 10 + 20 = 30, and that sum is already the
  // halved value on the six-bit scale. Red and blue are halved to 15.
  t.bToBack = true;
  EXPECT_EQ(Tint1(16, Rgb1555(10, 10, 10), 0, t, k1555, k565), Rgb565(15, 30, 15))
      << "green doubled unhalved";
  // At level 5 the source no longer counts: the colour's 20 is written, with green doubled to 40.
  t.nLevel = 5;
  EXPECT_EQ(Tint1(16, Rgb1555(10, 10, 10), 0, t, k1555, k565), Rgb565(20, 40, 20));
}

// DirectDraw repeats the halving once per level, where Direct3D picks a fixed weight. From 0
// toward 255 the rounds give 127, 191, 223, 239 and 247.
TEST(Tint, DirectDrawHalvesLevelTimes) {
  // 32 bpp: 0 toward 255 five times is 247 (31/32 of the way); byte 3 of
  // the destination stays.
  EXPECT_EQ(Tint1(32, 0x00000000, 0x5A000000, Tint(false, 5, 255, 255, 255)), 0x5AF7F7F7u);
  EXPECT_EQ(Tint1(32, 0x00000000, 0x5A000000, Tint(false, 0, 255, 255, 255)), 0x5A000000u);
  // Deep levels end where level 16 does.
  EXPECT_EQ(Tint1(32, 0x00102030, 0, Tint(false, 1000000, 200, 100, 50)),
            Tint1(32, 0x00102030, 0, Tint(false, kMaxTintLevel, 200, 100, 50)));
  // 16 bpp: a negative level only passes through 0-255 (red 17 -> 139 -> 16);
  // the palette holds field values (red 31 is 255).
  EXPECT_EQ(Tint1(16, Rgb565(17, 0, 0), 0, Tint(false, -1, 0, 0, 0), k565, k565), Rgb565(16, 0, 0));
  // Red 31 widens to 255, halves with 0 to 127 and narrows to 15, rounding down on the way back.
  EXPECT_EQ(Tint1(16, Rgb565(0, 0, 0), 0, Tint(false, 1, 31, 0, 0), k565, k565), Rgb565(15, 0, 0));
  // The transparent value is skipped.
  TINTPIXELS t = Tint(false, 1, 31, 0, 0);
  t.bTrans = true;
  t.dwTransPixel = Rgb565(1, 1, 1);
  EXPECT_EQ(Tint1(16, Rgb565(1, 1, 1), 0x4321, t, k565, k565), 0x4321u);
}

TEST(Tint, DirectDraw8WalksTheTableTowardTheColourIndex) {
  std::vector<uint8_t> table(65536);
  // The table holds the plain average of its two indexes, so that the walk can be worked out by
  // hand.
  for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>((i / 256 + i % 256) / 2);
  TINTPIXELS t = Tint(false, 2, 0, 0, 0);
  // At 8 bits the target is this palette index, and the r, g and b given to Tint() play no part.
  t.nColorNo = 200;
  t.pBlendTable = table.data();
  EXPECT_EQ(Tint1(8, 40, 0, t), 160u);  // 40 -> 120 -> 160
  t.bTrans = true;
  t.dwTransPixel = 40;
  EXPECT_EQ(Tint1(8, 40, 3, t), 3u);
}

TEST(AlphaPixels, MismatchedOrUnknownDepthsDrawNothing) {
  Pixels src(2, 2, 16, 0xFFFF), dest(2, 2, 32, 0x11111111), dest24(2, 2, 24, 0x111111);
  // A 16-bit source on a 32-bit destination must be refused before any row is read, as the two
  // pixel sizes differ.
  HalfBlendPixels(dest.View(), 0, 0, 2, 2, src.View(), 0, 0, D3D());
  TintPixels(dest.View(), 0, 0, 2, 2, src.View(), 0, 0, Tint(true, 1, 0, 0, 0));
  EXPECT_EQ(dest.Get(1, 1), 0x11111111u);
  Pixels src24(2, 2, 24, 0xFFFFFF);
  // Here the depths agree, but 24 bits is not a depth the blend handles.
  HalfBlendPixels(dest24.View(), 0, 0, 2, 2, src24.View(), 0, 0, DD(0));
  EXPECT_EQ(dest24.Get(1, 1), 0x111111u);
  Pixels src8(2, 2, 8, 5), dest8(2, 2, 8, 6);
  HalfBlendPixels(dest8.View(), 0, 0, 2, 2, src8.View(), 0, 0, D3D());
  EXPECT_EQ(dest8.Get(0, 0), 6u) << "no 8-bit Direct3D";
}

}  // namespace
