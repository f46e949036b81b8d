// The palette arithmetic: transparent colour forms per mode, blends and
// rotations, the colour block reader, the palette-less fade and the
// half-blend table file.
#include "game/graphics/palette_ops.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/platform.h"
#include "tests/game/graphics/pixel_buffer.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::k1555;
using qvtest::k565;
using qvtest::k8888;

// Every field the conversions read is set here, so a case is one line. The 8-bit cases pass an
// empty layout because they have no colour fields to place.
PALMODE Mode(bool bD3D, int nBpp, const DDPIXELLAYOUT& l) {
  PALMODE m;
  m.bD3D = bD3D;
  m.nBpp = nBpp;
  m.layout = l;
  return m;
}

// A picture of w x h pixels at nBpp, rows packed.
struct Picture {
  // bytes holds exactly w * h * bpp / 8 bytes with no padding, so a 3 x 2 picture at 32 bpp has 24
  // and an access past the last row leaves the vector.
  int32_t nW, nH, nBpp;
  std::vector<uint8_t> bytes;
  DDPIXELLAYOUT layout;
  Picture(int32_t w, int32_t h, int32_t bpp, const DDPIXELLAYOUT& l)
      : nW(w), nH(h), nBpp(bpp), bytes(static_cast<size_t>(w * h * bpp / 8)), layout(l) {}
  // The view points into bytes and owns nothing, so it is good only while the Picture lives and
  // its vector keeps its storage. A temporary Picture lasts to the end of the full expression,
  // long enough for one call.
  SurfaceView View() {
    SurfaceView v;
    v.pBits = bytes.data();
    v.nWidth = nW;
    v.nHeight = nH;
    v.nPitch = nW * nBpp / 8;
    v.nBpp = nBpp;
    v.layout = layout;
    return v;
  }
  // Copies the low nBpp / 8 bytes of d, which on a little-endian machine are the pixel's value;
  // the higher bytes are dropped.
  void Set(int32_t x, int32_t y, uint32_t d) { std::memcpy(View().Row(y) + x * nBpp / 8, &d, nBpp / 8); }
  uint32_t Get(int32_t x, int32_t y) {
    // Starts at zero because a copy of fewer than four bytes leaves the upper ones as they were.
    uint32_t d = 0;
    std::memcpy(&d, View().Row(y) + x * nBpp / 8, nBpp / 8);
    return d;
  }
  void Fill(uint32_t d) {
    for (int32_t y = 0; y < nH; ++y)
      for (int32_t x = 0; x < nW; ++x) Set(x, y, d);
  }
};

// Red and green equal the entry's own index, so after a rotation peRed tells which source entry
// landed in a slot.
void Numbered(PALENTRY* pal) {
  for (int i = 0; i < kPalEntries; ++i)
    pal[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 0};
}

// Direct3D fills the back buffer colour, with the 16-bit form only at 16 bpp, while DirectDraw
// fills dwTransPixel. In 1555 the key 255, 0, 255 becomes 1 << 15 | 31 << 10 | 31 = 0xFC1F.
TEST(Transmit, RgbFormsPerMode) {
  const TRANSMIT d16 = TransmitFromRGB(Mode(true, 16, k1555), 255, 0, 255);
  EXPECT_TRUE(d16.bD3DForms);
  EXPECT_EQ(d16.dwTransBack, 0xFFFF00FFu);
  EXPECT_EQ(d16.wTransBack_16, 0xFC1F);  // 8-bit values masked into 5-bit fields
  EXPECT_EQ(d16.dwTransTex, 0u);
  EXPECT_EQ(d16.wTransmit_16, 0);
  EXPECT_FALSE(d16.bPixel);

  // At 32 bpp the texture's transparent pixel is 0 whatever colour was asked for; the colour
  // itself goes to dwTransBack with full alpha.
  const TRANSMIT d32 = TransmitFromRGB(Mode(true, 32, k8888), 1, 2, 3);
  EXPECT_EQ(d32.dwTransBack, 0xFF010203u);
  EXPECT_EQ(d32.wTransBack_16, 0);
  EXPECT_TRUE(d32.bPixel);
  EXPECT_EQ(d32.dwTransPixel, 0u);

  const TRANSMIT dd32 = TransmitFromRGB(Mode(false, 32, k8888), 255, 0, 128);
  EXPECT_FALSE(dd32.bD3DForms);
  EXPECT_EQ(dd32.dwTransPixel, 0x00FF0080u);
  EXPECT_TRUE(dd32.bBytes32);

  // Masking gives 255 & 31 = 31 and 255 & 63 = 63, so white fills all 16 bits.
  EXPECT_EQ(TransmitFromRGB(Mode(false, 16, k565), 255, 255, 255).dwTransPixel, 0xFFFFu);
  EXPECT_EQ(TransmitFromRGB(Mode(false, 16, k565), 255, 0, 0).dwTransPixel, 0xF800u);

  // An 8-bit pixel is a palette index, so a colour given as RGB yields none of the three forms.
  const TRANSMIT dd8 = TransmitFromRGB(Mode(false, 8, {}), 9, 9, 9);
  EXPECT_FALSE(dd8.bPixel || dd8.bD3DForms || dd8.bBytes32);
}

// Here the pixel is known and the colour is derived from it, the reverse of the RGB test. Fields
// scale by 255 / max, rounded down: 16 of 31 gives 16 * 255 / 31 = 131, or 0x83.
TEST(Transmit, PixelFormsPerMode) {
  // A 5-5-5 texel (31, 0, 31) without its alpha bit.
  const TRANSMIT d16 = TransmitFromPixel(Mode(true, 16, k1555), 0x7C1F);
  EXPECT_EQ(d16.dwTransBack, 0xFFFF00FFu);
  EXPECT_EQ(d16.wTransBack_16, 0xFC1F);
  EXPECT_EQ(d16.r, 255);
  EXPECT_EQ(d16.b, 255);
  EXPECT_TRUE(d16.bPixel);
  EXPECT_EQ(d16.dwTransPixel, 0x7C1Fu);
  // A mid field scales, it is not passed raw.
  EXPECT_EQ(TransmitFromPixel(Mode(true, 16, k1555), 16 << 10).dwTransBack, 0xFF830000u);

  const TRANSMIT d32 = TransmitFromPixel(Mode(true, 32, k8888), 0xFF123456);
  EXPECT_EQ(d32.dwTransBack, 0xFF123456u);
  EXPECT_EQ(d32.r, 0x12);

  const TRANSMIT dd32 = TransmitFromPixel(Mode(false, 32, k8888), 0x00ABCDEF);
  EXPECT_EQ(dd32.dwTransPixel, 0x00ABCDEFu);
  EXPECT_TRUE(dd32.bBytes32);
  EXPECT_EQ(dd32.r, 0xAB);
  EXPECT_EQ(dd32.g, 0xCD);
  EXPECT_EQ(dd32.b, 0xEF);
  // The pixel is cut to the depth: 0x12345 keeps its low 16 bits, 0x2345, and 0x1FE its low 8,
  // 0xFE.
  EXPECT_EQ(TransmitFromPixel(Mode(false, 16, k565), 0x12345).dwTransPixel, 0x2345u);
  EXPECT_EQ(TransmitFromPixel(Mode(false, 8, {}), 0x1FE).dwTransPixel, 0xFEu);
}

TEST(Transmit, TopLeftPixelPerDepth) {
  Picture p16(2, 2, 16, k565), p32(2, 2, 32, k8888), p8(2, 2, 8, {});
  p16.Set(0, 0, 0xBEEF);
  p32.Set(0, 0, 0x01020304);
  p8.Set(0, 0, 7);
  EXPECT_EQ(TopLeftPixel(p16.View()), 0xBEEFu);
  EXPECT_EQ(TopLeftPixel(p32.View()), 0x01020304u);
  EXPECT_EQ(TopLeftPixel(p8.View()), 7u);
  // A picture without pixels has no storage to read, so the answer must be 0 before any access.
  EXPECT_EQ(TopLeftPixel(Picture(0, 0, 32, k8888).View()), 0u);
}

// The factor weighs the source against the colour in 256ths, and both ends of the range are
// included. With 128 and black, 255 * 128 / 256 rounds down to 127.
TEST(PalBlend, FactorRangeAndFlags) {
  PALENTRY src[kPalEntries], out[kPalEntries];
  for (PALENTRY& e : src) e = {255, 255, 255, 0};
  std::memset(out, 0xEE, sizeof(out));
  PalBlend(out, 10, 12, 128, 0, 0, 0, src);
  EXPECT_EQ(out[10].peRed, 127);
  EXPECT_EQ(out[12].peBlue, 127);
  // The flags are set to 1, not copied: the source entries have 0.
  EXPECT_EQ(out[10].peFlags, 1);
  EXPECT_EQ(out[9].peRed, 0xEE);
  EXPECT_EQ(out[13].peRed, 0xEE);

  PalBlend(out, 0, 0, 256, 10, 20, 30, src);
  EXPECT_EQ(out[0].peGreen, 255);
  PalBlend(out, 0, 0, 0, 10, 20, 30, src);
  EXPECT_EQ(out[0].peGreen, 20);
  PalBlend(out, 0, 0, 999, 10, 20, 30, src);  // held to 256
  EXPECT_EQ(out[0].peGreen, 255);
  PalBlend(out, 0, 0, -5, 10, 20, 30, src);  // held to 0
  EXPECT_EQ(out[0].peGreen, 20);

  // A first entry above the last is an empty range and writes nothing.
  std::memset(out, 0xEE, sizeof(out));
  PalBlend(out, 5, 4, 0, 0, 0, 0, src);
  for (const PALENTRY& e : out) ASSERT_EQ(e.peRed, 0xEE);
  PalBlend(out, 250, 400, 0, 1, 2, 3, src);  // held to 255: no write past the end
  EXPECT_EQ(out[255].peRed, 1);
}

// Direction 0 moves entries up and wraps the last to the first; direction 1 moves them down.
// Entries outside the range are copied from the source unchanged.
TEST(PalRotate, DirectionsCountsAndDepths) {
  PALENTRY src[kPalEntries], out[kPalEntries];
  Numbered(src);
  PalRotate(out, 16, 31, 1, 0, src, 16);
  EXPECT_EQ(out[16].peRed, 31);
  EXPECT_EQ(out[17].peRed, 16);
  EXPECT_EQ(out[15].peRed, 15);
  EXPECT_EQ(out[32].peRed, 32);
  PalRotate(out, 16, 31, 1, 1, src, 32);
  EXPECT_EQ(out[31].peRed, 16);
  EXPECT_EQ(out[16].peRed, 17);
  // Other directions leave the copy; in place works.
  PalRotate(out, 16, 31, 3, 2, src, 8);
  EXPECT_EQ(0, std::memcmp(out, src, sizeof(src)));
  // Source and destination are one array here, so the entries that wrap must survive being
  // overwritten: turning 256 entries down by 16 puts old entry 15 in slot 255.
  PALENTRY same[kPalEntries];
  Numbered(same);
  PalRotate(same, 0, 255, 16, 1, same, 8);
  EXPECT_EQ(same[0].peRed, 16);
  EXPECT_EQ(same[255].peRed, 15);
  // The count is held to the range (a full turn), negative to 0.
  PalRotate(out, 16, 31, 99, 0, src, 8);
  EXPECT_EQ(0, std::memcmp(out, src, sizeof(src)));
  PalRotate(out, 16, 31, -1, 0, src, 8);
  EXPECT_EQ(0, std::memcmp(out, src, sizeof(src)));
  // 24 bpp does nothing at all, not even the copy.
  std::memset(out, 0xEE, sizeof(out));
  PalRotate(out, 16, 31, 1, 0, src, 24);
  EXPECT_EQ(out[0].peRed, 0xEE);
}

// The entry is taken as field values already: 255 & 31 = 31 gives 31 << 10 = 0x7C00, and the alpha
// bit stays clear.
TEST(PalToRGB16, MasksIntoFields) {
  EXPECT_EQ(PalToRGB16({31, 63, 31, 0}, k565), 0xFFFF);
  EXPECT_EQ(PalToRGB16({255, 0, 1, 0}, k1555), 0x7C01);  // masked, not scaled
}

// The block is 16 x 16 pixels from row 8 down, read row by row, so pixel (x, y) is entry (y - 8) *
// 16 + x: (15, 23) is entry 255 and (5, 9) is entry 21.
TEST(ReadPalBlock, PerModeAndSize) {
  PALENTRY pal[kPalEntries];
  // Direct3D 16 bpp: opaque pixels scale, alpha 0 keeps the entry.
  Picture t16(16, 24, 16, k1555);
  t16.Set(0, 8, 0x8000 | (31 << 10));
  t16.Set(1, 8, 0x0000 | 31);
  t16.Set(15, 23, 0x8000 | (16 << 5));
  for (PALENTRY& e : pal) e = {1, 2, 3, 4};
  ASSERT_TRUE(ReadPalBlock(pal, t16.View(), true));
  EXPECT_EQ(pal[0].peRed, 255);
  // At 16 bpp the old flags stay, unlike at 32 bpp, where they take the alpha byte.
  EXPECT_EQ(pal[0].peFlags, 4);
  EXPECT_EQ(pal[1].peRed, 1);  // alpha 0: unchanged
  EXPECT_EQ(pal[1].peBlue, 3);
  EXPECT_EQ(pal[255].peGreen, 16 * 255 / 31);

  // Direct3D 32 bpp: alpha 0 keeps; otherwise bytes and alpha as flags.
  Picture t32(20, 30, 32, k8888);
  t32.Set(3, 8, 0x80112233);
  t32.Set(4, 8, 0x00445566);
  for (PALENTRY& e : pal) e = {1, 2, 3, 4};
  ASSERT_TRUE(ReadPalBlock(pal, t32.View(), true));
  EXPECT_EQ(pal[3].peRed, 0x11);
  EXPECT_EQ(pal[3].peBlue, 0x33);
  EXPECT_EQ(pal[3].peFlags, 0x80);
  EXPECT_EQ(pal[4].peRed, 1);
  // DirectDraw replaces every entry, also alpha 0.
  ASSERT_TRUE(ReadPalBlock(pal, t32.View(), false));
  EXPECT_EQ(pal[4].peRed, 0x44);
  EXPECT_EQ(pal[4].peFlags, 0);

  // DirectDraw 5-6-5: raw fields.
  Picture s16(16, 24, 16, k565);
  s16.Set(5, 9, 0xFFFF);
  ASSERT_TRUE(ReadPalBlock(pal, s16.View(), false));
  EXPECT_EQ(pal[21].peRed, 31);
  EXPECT_EQ(pal[21].peGreen, 63);
  EXPECT_EQ(pal[21].peBlue, 31);

  // Too small in either direction: refused, nothing changed.
  for (PALENTRY& e : pal) e = {1, 2, 3, 4};
  EXPECT_FALSE(ReadPalBlock(pal, Picture(16, 23, 16, k565).View(), false));
  EXPECT_FALSE(ReadPalBlock(pal, Picture(15, 24, 32, k8888).View(), false));
  EXPECT_EQ(pal[0].peRed, 1);
  // Other depths: accepted, nothing read.
  EXPECT_TRUE(ReadPalBlock(pal, Picture(16, 24, 24, {}).View(), false));
  EXPECT_EQ(pal[0].peRed, 1);
}

// Level 256 gives the source and 0 the colour, with a mix in between: at 128 towards black 0x10
// becomes 0x08. The alpha bytes differ on purpose, to show which one is kept.
TEST(FadeUnPal, LevelsPerDepth) {
  Picture src32(3, 2, 32, k8888), dst32(3, 2, 32, k8888);
  src32.Fill(0x7F102030);
  dst32.Fill(0x11FFFFFF);
  FadeUnPal(dst32.View(), src32.View(), 256, 200, 100, 50);
  EXPECT_EQ(dst32.Get(2, 1), 0x11102030u);  // alpha kept
  FadeUnPal(dst32.View(), src32.View(), 0, 200, 100, 50);
  EXPECT_EQ(dst32.Get(0, 0), 0x11C86432u);
  FadeUnPal(dst32.View(), src32.View(), 128, 0, 0, 0);
  EXPECT_EQ(dst32.Get(1, 0), 0x11081018u);

  Picture src16(2, 1, 16, k565), dst16(2, 1, 16, k565);
  src16.Set(0, 0, (1 << 11) | (63 << 5) | 31);
  src16.Set(1, 0, (31 << 11));
  FadeUnPal(dst16.View(), src16.View(), 256, 0, 0, 0);
  // 1 of 31 scales to 8 and back to 0; full fields survive.
  EXPECT_EQ(dst16.Get(0, 0), static_cast<uint32_t>((63 << 5) | 31));
  EXPECT_EQ(dst16.Get(1, 0), static_cast<uint32_t>(31 << 11));
  // The colour scales into the fields, rounding down: 128 * 63 / 255 = 31 for green.
  FadeUnPal(dst16.View(), src16.View(), 0, 255, 128, 0);
  EXPECT_EQ(dst16.Get(0, 0), static_cast<uint32_t>((31 << 11) | ((128 * 63 / 255) << 5)));

  // 24 bpp: nothing.
  Picture src24(2, 1, 24, {}), dst24(2, 1, 24, {});
  src24.bytes.assign(src24.bytes.size(), 0x55);
  dst24.bytes.assign(dst24.bytes.size(), 0x66);
  FadeUnPal(dst24.View(), src24.View(), 100, 0, 0, 0);
  EXPECT_EQ(dst24.Get(0, 0), 0x666666u);
}

// The two pictures meet at their top left corners, so only 2 x 2 pixels change; (2, 0) lies past
// the source's width and (0, 2) past its height.
TEST(FadeUnPal, OnlyTheAreaBothCover) {
  Picture src(2, 2, 32, k8888), dst(4, 3, 32, k8888);
  src.Fill(0x00010101);
  dst.Fill(0x00EEEEEE);
  FadeUnPal(dst.View(), src.View(), 256, 0, 0, 0);
  EXPECT_EQ(dst.Get(1, 1), 0x00010101u);
  EXPECT_EQ(dst.Get(2, 0), 0x00EEEEEEu);
  EXPECT_EQ(dst.Get(0, 2), 0x00EEEEEEu);
}

TEST(ReadHalfBlendFile, NeedsExactlyTheTable) {
  qvtest::TempDir dir;
  const std::string strFull = "full.dat", strShort = "short.dat", strLong = "long.dat";
  // One byte more than the table, so that the overlong file can be written from the same buffer.
  // Its start equals the full file, and only the length can tell them apart.
  std::vector<uint8_t> bytes(kHalfBlendSize + 1);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
  // A failed ASSERT inside the lambda leaves the lambda, not the test, though the test is still
  // marked as failed.
  const auto write = [&](const std::string& p, size_t n) {
    FILE* fp = PlatformOpenFile(p.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, n, fp), n);
    std::fclose(fp);
  };
  write(strFull, kHalfBlendSize);
  write(strShort, kHalfBlendSize - 1);
  write(strLong, kHalfBlendSize + 1);
  // The refused reads come first, so the 0xAA at both ends shows that they left the table alone;
  // the good read then overwrites it.
  std::vector<uint8_t> table(kHalfBlendSize, 0xAA);
  EXPECT_FALSE(ReadHalfBlendFile(table.data(), strShort.c_str()));
  EXPECT_FALSE(ReadHalfBlendFile(table.data(), strLong.c_str()));
  EXPECT_FALSE(ReadHalfBlendFile(table.data(), "missing.dat"));
  EXPECT_EQ(table[0], 0xAA);
  EXPECT_EQ(table[kHalfBlendSize - 1], 0xAA);
  ASSERT_TRUE(ReadHalfBlendFile(table.data(), strFull.c_str()));
  EXPECT_EQ(0, std::memcmp(table.data(), bytes.data(), kHalfBlendSize));
}

}  // namespace
