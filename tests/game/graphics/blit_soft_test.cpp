// The software copy, stretch and fill loops and the quad writer.
#include "game/graphics/blit_soft.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/game/graphics/pixel_buffer.h"

namespace {

using qvtest::k1555;
using qvtest::k565;

// A surface with a one-pixel margin of canaries on every side.
struct Canvas {
  int32_t nW, nH, nBpp;
  std::vector<uint8_t> bytes;
  static constexpr uint8_t kCanary = 0xCD;
  // The interior starts as canaries too, so a test that must see no write at all can compare an
  // unfilled pixel with kCanary.
  Canvas(int32_t w, int32_t h, int32_t bpp)
      : nW(w), nH(h), nBpp(bpp), bytes((w + 2) * (h + 2) * bpp / 8, kCanary) {}
  // The row step spans both side margins: a 4-pixel row at 16 bpp steps (4 + 2) * 16 / 8 = 12
  // bytes.
  ptrdiff_t Pitch() const { return (nW + 2) * nBpp / 8; }
  // The view points into bytes without owning it, so it must not outlive the Canvas. Its origin
  // skips the top margin row and one left margin pixel, which makes (0, 0) the first interior
  // pixel.
  SurfaceView View(const DDPIXELLAYOUT& l = k1555) {
    SurfaceView v;
    v.pBits = bytes.data() + Pitch() + nBpp / 8;
    v.nWidth = nW;
    v.nHeight = nH;
    v.nPitch = Pitch();
    v.nBpp = nBpp;
    v.layout = l;
    return v;
  }
  uint32_t Get(int32_t x, int32_t y) {
    // Zeroed first because fewer than four bytes are copied below 32 bpp; the upper bits then
    // compare as 0.
    uint32_t d = 0;
    std::memcpy(&d, View().Row(y) + x * nBpp / 8, nBpp / 8);
    return d;
  }
  void Set(int32_t x, int32_t y, uint32_t d) { std::memcpy(View().Row(y) + x * nBpp / 8, &d, nBpp / 8); }
  void Fill(uint32_t d) {
    for (int32_t y = 0; y < nH; ++y)
      for (int32_t x = 0; x < nW; ++x) Set(x, y, d);
  }
  // Coordinates here include the margin, so the interior is 1 to nW and 1 to nH. A stray write of
  // the byte 0xCD itself would go unnoticed.
  bool MarginsIntact() const {
    const int32_t nBytes = nBpp / 8;
    for (int32_t y = 0; y < nH + 2; ++y)
      for (int32_t x = 0; x < nW + 2; ++x) {
        if (y > 0 && y <= nH && x > 0 && x <= nW) continue;
        for (int32_t i = 0; i < nBytes; ++i)
          if (bytes[y * Pitch() + x * nBytes + i] != kCanary) return false;
      }
    return true;
  }
};

TEST(SoftBlt, SixteenBitTransparencyUsesBits15And13) {
  Canvas src(4, 1, 16), dest(4, 1, 16);
  dest.Fill(0x1111);
  // Bit 13 alone makes a pixel opaque, and so does bit 15 alone (0x8000). 0x1FFF sets every bit
  // below 13 and is still see-through.
  src.Set(0, 0, 0x2000);
  src.Set(1, 0, 0x0001);
  src.Set(2, 0, 0x8000);
  src.Set(3, 0, 0x1FFF);
  SOFTBLIT b;
  b.w = b.sw = 4;
  b.h = b.sh = 1;
  b.bTrans = true;
  SoftBlt(dest.View(), src.View(), b);
  EXPECT_EQ(dest.Get(0, 0), 0x2000u);
  EXPECT_EQ(dest.Get(1, 0), 0x1111u);
  EXPECT_EQ(dest.Get(2, 0), 0x8000u);
  EXPECT_EQ(dest.Get(3, 0), 0x1111u);
  b.bTrans = false;  // an opaque copy takes every pixel
  SoftBlt(dest.View(), src.View(), b);
  EXPECT_EQ(dest.Get(1, 0), 0x0001u);
}

TEST(SoftBlt, ThirtyTwoBitAlphaZeroIsSkipped) {
  Canvas src(2, 1, 32), dest(2, 1, 32);
  dest.Fill(0xFF010203);
  src.Set(0, 0, 0x00FF00FF);
  // A partial alpha is copied whole, not blended: the destination ends up with 0x80ABCDEF.
  src.Set(1, 0, 0x80ABCDEF);
  SOFTBLIT b;
  b.w = b.sw = 2;
  b.h = b.sh = 1;
  b.bTrans = true;
  SoftBlt(dest.View(), src.View(), b);
  EXPECT_EQ(dest.Get(0, 0), 0xFF010203u);
  EXPECT_EQ(dest.Get(1, 0), 0x80ABCDEFu);
}

TEST(SoftBlt, FullScreenBackConversionDoublesGreen) {
  Canvas src(1, 1, 16), dest(1, 1, 16);
  src.Set(0, 0, (1u << 15) | (21u << 10) | (17u << 5) | 9u);  // 1-5-5-5
  SOFTBLIT b;
  b.w = b.sw = b.h = b.sh = 1;
  b.bToBack = true;
  b.backLayout = k565;
  SoftBlt(dest.View(k565), src.View(k1555), b);
  // Green goes from 17 in five bits to 34 in six, while red 21 and blue 9 keep their values and
  // only red moves, to bit 11.
  EXPECT_EQ(dest.Get(0, 0), (21u << 11) | (34u << 5) | 9u);
}

TEST(SoftBlt, MirroredStretchReadsColumnsBackwardsAndKeepsMargins) {
  Canvas src(8, 2, 32), dest(6, 3, 32);
  for (int32_t x = 0; x < 8; ++x) {
    src.Set(x, 0, 0xFF000000u + x);
    src.Set(x, 1, 0xFF000100u + x);
  }
  dest.Fill(0);
  SOFTBLIT b;
  b.x = -1;  // the first column falls outside
  b.y = 0;
  b.w = 8;
  b.h = 4;  // rows stretched twice, the last one outside
  b.sx = 8;
  b.sw = -8;
  b.sh = 2;
  SoftBlt(dest.View(), src.View(), b);
  // Step k of the stretch lands on column k - 1 and reads source column 7 - k, so columns 0 to 5
  // show 6 down to 1. Steps 0 and 7 fall on columns -1 and 6 and are cut.
  for (int32_t k = 1; k < 7; ++k) EXPECT_EQ(dest.Get(k - 1, 0), 0xFF000000u + (7 - k)) << k;
  EXPECT_EQ(dest.Get(0, 1), 0xFF000006u);
  EXPECT_EQ(dest.Get(0, 2), 0xFF000106u);
  EXPECT_TRUE(dest.MarginsIntact());
  EXPECT_TRUE(src.MarginsIntact());
}

TEST(SoftBlt, SameSizeCopyOutsideBothSurfacesIsCut) {
  Canvas src(3, 3, 16), dest(3, 3, 16);
  src.Fill(0xA5A5);
  dest.Fill(0);
  SOFTBLIT b;
  // Destination column x reads source column x - 2 and row y reads row y + 1, so only columns from
  // 2 and rows up to 1 have a source.
  b.x = 1;
  b.y = -1;
  b.w = b.sw = 4;
  b.h = b.sh = 4;
  b.sx = -1;
  SoftBlt(dest.View(), src.View(), b);
  EXPECT_EQ(dest.Get(0, 0), 0u);
  EXPECT_EQ(dest.Get(1, 0), 0u);  // its source column -1 is outside
  EXPECT_EQ(dest.Get(2, 0), 0xA5A5u);
  EXPECT_EQ(dest.Get(2, 1), 0xA5A5u);
  EXPECT_EQ(dest.Get(2, 2), 0u);  // its source row 3 is outside
  EXPECT_TRUE(dest.MarginsIntact());
}

TEST(SoftFill, ClippedPerRowAndColumn) {
  for (int32_t nBpp : {16, 32}) {
    Canvas c(20, 4, nBpp);
    c.Fill(0);
    // Columns -10 to 9 and rows -1 to 1 are asked for, which leaves columns 0 to 9 of rows 0 and
    // 1. At 16 bpp the low half of the value is stored.
    SoftFill(c.View(), -10, -1, 20, 3, 0x12345678);
    const uint32_t kValue = nBpp == 16 ? 0x5678u : 0x12345678u;
    for (int32_t x = 0; x < 20; ++x) {
      EXPECT_EQ(c.Get(x, 0), x < 10 ? kValue : 0u) << nBpp << " x " << x;
      EXPECT_EQ(c.Get(x, 1), x < 10 ? kValue : 0u) << nBpp << " x " << x;
      EXPECT_EQ(c.Get(x, 2), 0u);
    }
    EXPECT_TRUE(c.MarginsIntact()) << nBpp;
  }
  Canvas c8(2, 2, 8);
  SoftFill(c8.View(), 0, 0, 2, 2, 7);  // no software fill at 8 bpp
  EXPECT_EQ(c8.Get(0, 0), Canvas::kCanary);
}

TEST(ClearSeeThroughTexels, OnlyTexelsWithoutAlphaBecomeZero) {
  Canvas c16(3, 1, 16);
  // Bit 15 is clear but bit 13 is set, so a transparent SoftBlt would draw this texel as opaque
  // unless it were zeroed first.
  c16.Set(0, 0, 0x7C1F);  // keyed magenta that kept its colour
  c16.Set(1, 0, 0xFC1F);
  c16.Set(2, 0, 0x2000);
  ClearSeeThroughTexels(c16.View());
  EXPECT_EQ(c16.Get(0, 0), 0u);
  EXPECT_EQ(c16.Get(1, 0), 0xFC1Fu);
  EXPECT_EQ(c16.Get(2, 0), 0u);
  Canvas c32(2, 1, 32);
  c32.Set(0, 0, 0x00FF00FF);
  // Any nonzero alpha keeps the texel, even 1.
  c32.Set(1, 0, 0x01FF00FF);
  ClearSeeThroughTexels(c32.View());
  EXPECT_EQ(c32.Get(0, 0), 0u);
  EXPECT_EQ(c32.Get(1, 0), 0x01FF00FFu);
  EXPECT_TRUE(c16.MarginsIntact());
  EXPECT_TRUE(c32.MarginsIntact());
}

TEST(Argb16, ScalesChannelsToTheLayout) {
  // Without the back buffer flag the texture layout decides everything: alpha in bit 15 and red 31
  // at bit 10, with the 5-6-5 layout ignored.
  EXPECT_EQ(Argb16(0xFFFF0000, k1555, false, k565), 0xFC00u);
  EXPECT_EQ(Argb16(0x00FF00FF, k1555, false, k565), 0x7C1Fu);
  // The full-screen back buffer: fields from the texture layout, green
  // doubled; its layout has no alpha field, so none is placed.
  EXPECT_EQ(Argb16(0xFF00FF00, k1555, true, k565), 62u << 5);
  EXPECT_EQ(Argb16(0xFF0000FF, k1555, true, k565), 31u);
}

TEST(WriteQuad, CornersAndMirroredTextureCoordinates) {
  QUADVERTEX q[4];
  // The vertices run top left, bottom left, top right, bottom right. Positions are shifted by half
  // a pixel, which in Direct3D 9 lines texel centres up with pixel centres: 10 + 32 - 0.5 = 41.5.
  WriteQuad(q, 10, 20, 32, 16, 64, 0, -32, 16, 128, 64, 0xFFFFFFFF);
  EXPECT_FLOAT_EQ(q[0].x, 9.5f);
  EXPECT_FLOAT_EQ(q[0].y, 19.5f);
  EXPECT_FLOAT_EQ(q[1].y, 35.5f);
  EXPECT_FLOAT_EQ(q[2].x, 41.5f);
  EXPECT_FLOAT_EQ(q[3].x, 41.5f);
  EXPECT_FLOAT_EQ(q[3].y, 35.5f);
  EXPECT_FLOAT_EQ(q[0].u, 0.5f);  // mirrored: u runs from 64 down to 32
  // (64 - 32) / 128, the right edge of the mirrored source; v below is 16 / 64.
  EXPECT_FLOAT_EQ(q[2].u, 0.25f);
  EXPECT_FLOAT_EQ(q[1].v, 0.25f);
  EXPECT_FLOAT_EQ(q[0].rhw, 1.0f);
  EXPECT_EQ(q[3].dwColor, 0xFFFFFFFFu);
  // The texture size is 0 here, so the coordinates must come out as 0 and not as the NaN of 0 / 0,
  // which would fail the comparison.
  WriteQuad(q, 0, 0, 4, 4, 0, 0, 0, 0, 0, 0, 0x80FF0000);  // a fill quad
  EXPECT_FLOAT_EQ(q[3].u, 0.0f);
  EXPECT_EQ(q[0].dwColor, 0x80FF0000u);
}

}  // namespace
