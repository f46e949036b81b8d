// BMP files of every supported form decode pixel-exact; damaged ones are
// refused before anything is written.
#include "framework/pictures/bmp_decode.h"

#include <gtest/gtest.h>

#include "framework/pictures/pixel_ops.h"
#include "tests/support/bmp_bytes.h"

namespace {

using namespace qvtest;

// Decodes a file that is expected to be good. A failure is recorded but does not stop the test, so
// the caller still gets the image and may then index an empty vPixels. Only pass files whose
// decoding must succeed. bKeepIndex matters for depths up to 8 bits, while pictures stored as
// colours come back as Bgrx32 either way.
BmpImage Decoded(const std::string& file, bool bKeepIndex) {
  BmpImage img;
  EXPECT_EQ(DecodeBmp(Bytes(file), file.size(), img, bKeepIndex), eBmpError::None);
  return img;
}

// Reads a pixel as B | G << 8 | R << 16 | fourth byte << 24. It relies on decoded rows being
// packed with no filler, so the image must be Bgrx32: an Index8 image has one byte a pixel and
// would be read at the wrong place. The fourth byte is widened before the shift because shifting
// it as an int could reach the sign bit.
uint32_t Bgrx(const BmpImage& img, int x, int y) {
  const uint8_t* p = &img.vPixels[(static_cast<size_t>(y) * img.nWidth + x) * 4];
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Leaves out the entry's fourth byte, so comparing the result with Bgrx() also demands that the
// decoded fourth byte is 0.
uint32_t TableBgr(const BmpColor& c) {
  return c.b | (c.g << 8) | (c.r << 16);
}

// Each row starts 40 above the one before but holds only 30 values, so filler taken for pixels
// would show up as wrong indexes. The highest index is 29 + 80 = 109, inside the table of 256.
TEST(BmpDecodeTest, EightBitsOfWidth30SkipTheRowFiller) {
  BmpSpec spec;
  spec.nWidth = 30;  // rows of 30 bytes and 2 filler bytes
  spec.nHeight = 3;
  spec.wBits = 8;
  spec.vTable = DistinctTable(256);
  spec.pixel = [](int32_t x, int32_t y) { return static_cast<uint32_t>(x + 40 * y); };
  const std::string file = MakeBmp(spec);
  BmpImage img = Decoded(file, true);
  ASSERT_EQ(img.format, ePixelFormat::Index8);
  // 30 x 3 bytes: the decoded rows no longer carry the file's filler.
  ASSERT_EQ(img.vPixels.size(), 90u);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 30; ++x) EXPECT_EQ(img.vPixels[y * 30 + x], x + 40 * y) << x << "," << y;
  }
  ASSERT_EQ(img.vTable.size(), 256u);
  // 77 * 7 = 539 wraps to 27 in a byte. The fourth byte of a table entry is kept here, although it
  // does not reach the colours decoded below.
  EXPECT_EQ(img.vTable[77].r, static_cast<uint8_t>(77 * 7));
  EXPECT_EQ(img.vTable[77].a, 77 ^ 0x5A);

  // As colours, through the table; the fourth byte is 0.
  BmpImage rgb = Decoded(file, false);
  ASSERT_EQ(rgb.format, ePixelFormat::Bgrx32);
  EXPECT_EQ(Bgrx(rgb, 29, 2), TableBgr(spec.vTable[29 + 80]));
  EXPECT_EQ(Bgrx(rgb, 0, 0), TableBgr(spec.vTable[0]));
}

// Packed pixels are spread to one index a byte. A row of 13 pixels takes 13 bits, or 2 bytes, at 1
// bit and 52 bits, or 7 bytes, at 4 bits. The unused rest of the last byte and the filler after it
// must not turn into pixels.
TEST(BmpDecodeTest, OneAndFourBitRows) {
  for (uint16_t wBits : {1, 4}) {
    SCOPED_TRACE(wBits);
    BmpSpec spec;
    spec.nWidth = 13;  // an odd width ends inside a byte
    spec.nHeight = 2;
    spec.wBits = wBits;
    const uint32_t nMask = (1u << wBits) - 1;
    spec.vTable = DistinctTable(1 << wBits);
    spec.pixel = [nMask](int32_t x, int32_t y) { return static_cast<uint32_t>(x * 3 + y) & nMask; };
    const std::string file = MakeBmp(spec);
    BmpImage img = Decoded(file, true);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 13; ++x) EXPECT_EQ(img.vPixels[y * 13 + x], (x * 3 + y) & nMask) << x;
    }
    BmpImage rgb = Decoded(file, false);
    // The last pixel of the last row: 12 * 3 + 1 = 37, which the mask reduces to index 1 at 1 bit
    // and 5 at 4 bits.
    EXPECT_EQ(Bgrx(rgb, 12, 1), TableBgr(spec.vTable[(12 * 3 + 1) & nMask]));
  }
}

// The file says it has 2 table entries, yet one pixel holds index 200. Such a pixel becomes 0 and
// the decoding still succeeds. Index 1 gives 0x060504 because BmpColor lists blue first: {4, 5, 6}
// is blue 4, green 5, red 6.
TEST(BmpDecodeTest, IndexesBeyondTheTableAreBlack) {
  BmpSpec spec;
  spec.nWidth = 2;
  spec.wBits = 8;
  spec.dwColorsUsed = 2;
  spec.vTable = {BmpColor{1, 2, 3, 0}, BmpColor{4, 5, 6, 0}};
  spec.pixel = [](int32_t x, int32_t) { return x == 0 ? 1u : 200u; };
  BmpImage img = Decoded(MakeBmp(spec), false);
  EXPECT_EQ(Bgrx(img, 0, 0), 0x060504u);
  EXPECT_EQ(Bgrx(img, 1, 0), 0u);
}

// Goes through the separate steps: the header first, then the pixels into views the caller owns.
// Pixels with an odd x + y hold the transparent colour, so it alternates with ordinary colours in
// both directions.
TEST(BmpDecodeTest, TwentyFourBitsWithTheTransparentColourBecomingTheMask) {
  const uint32_t kTrans = 0xFF00FF;  // magenta
  BmpSpec spec;
  spec.nWidth = 5;  // 15 bytes and one filler byte a row
  spec.nHeight = 3;
  spec.pixel = [](int32_t x, int32_t y) { return (x + y) % 2 ? 0xFF00FFu : 0x102030u + x * 0x010101 + y; };
  const std::string file = MakeBmp(spec);
  BmpHeader h;
  ASSERT_EQ(ReadBmpHeader(Bytes(file), file.size(), h), eBmpError::None);
  std::vector<uint8_t> pic(5 * 3 * 3), mask(pic.size());
  // The stride of 15 is the bare row length, so the decoder has to drop the file's filler byte to
  // fit this view.
  PixelView vPic{pic.data(), 5, 3, 15, ePixelFormat::Bgr24};
  PixelView vMask{mask.data(), 5, 3, 15, ePixelFormat::Bgr24};
  ASSERT_EQ(DecodeBmpPixels(Bytes(file), file.size(), h, nullptr, 0, vPic), eBmpError::None);
  const BmpColor trans{0xFF, 0x00, 0xFF, 0};
  // The mask has to be built first: blackening replaces the transparent colour with 0, after which
  // no pixel would match it any more.
  BuildMask(vPic, vMask, 0, 0, trans);
  BlackenTransparent(vPic, trans);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      const uint8_t* p = vPic.At(x, y);
      const uint8_t* m = vMask.At(x, y);
      const uint32_t stored = spec.pixel(x, y);
      const uint32_t got = p[0] | (p[1] << 8) | (p[2] << 16);
      const uint32_t gotMask = m[0] | (m[1] << 8) | (m[2] << 16);
      EXPECT_EQ(got, stored == kTrans ? 0u : stored) << x << "," << y;
      EXPECT_EQ(gotMask, stored == kTrans ? 0xFFFFFFu : 0u) << x << "," << y;
    }
  }
}

// The masks are given as red, green, blue, alpha. Without compression the stored bytes pass
// through unchanged, including the fourth; with masks, the fourth byte comes from the alpha mask
// and is 0 when there is none.
TEST(BmpDecodeTest, ThirtyTwoBitsUnderEveryHeaderAndMaskForm) {
  struct Case {
    const char* name;
    uint32_t dwInfoSize, dwCompression;
    uint32_t mask[4];
    uint32_t stored;    // the pixel as stored
    uint32_t expected;  // as B | G << 8 | R << 16 | A << 24
  };
  // In the swapped case red is the low byte, so 0x112233 turns into 0x332211. In the ten-bit case
  // each channel is scaled down to a byte: 0x3FF gives 0xFF, 0x200 gives 0x80 and 4 gives 1.
  const Case cases[] = {
      {"plain, fourth byte kept", 40, 0, {}, 0x7F112233u, 0x7F112233u},
      {"fields after a 40-byte header", 40, 3, {0xFF0000, 0xFF00, 0xFF}, 0x7F112233u, 0x00112233u},
      {"V5 header with alpha", 124, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, 0x7F112233u, 0x7F112233u},
      {"V4 header, swapped order", 108, 3, {0xFF, 0xFF00, 0xFF0000, 0}, 0x00112233u, 0x00332211u},
      {"V5 header plain", 124, 0, {}, 0x01020304u, 0x01020304u},
      {"ten-bit channels",
       124,
       3,
       {0x3FF00000, 0xFFC00, 0x3FF, 0},
       (0x3FFu << 20) | (0x200u << 10) | 4u,
       0x00FF8001u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BmpSpec spec;
    spec.nWidth = 3;
    spec.nHeight = 2;
    spec.wBits = 32;
    spec.dwInfoSize = c.dwInfoSize;
    spec.dwCompression = c.dwCompression;
    std::copy(c.mask, c.mask + 4, spec.dwMask);
    // Only the middle column holds the test value. Its zero neighbours must stay 0 in all four
    // bytes, so a decoder that filled in an opaque alpha would fail.
    spec.pixel = [&c](int32_t x, int32_t) { return x == 1 ? c.stored : 0u; };
    BmpImage img = Decoded(MakeBmp(spec), true);
    EXPECT_EQ(img.format, ePixelFormat::Bgrx32);
    EXPECT_EQ(Bgrx(img, 1, 1), c.expected);
    EXPECT_EQ(Bgrx(img, 0, 0), 0u);
  }
}

TEST(BmpDecodeTest, SixteenBits) {
  struct Case {
    const char* name;
    uint32_t dwCompression;
    uint32_t mask[3];
    uint32_t stored, expected;
  };
  // Channels are scaled to the full byte range, not just shifted: 31 of 31 gives 0xFF where a
  // shift by 3 would give 0xF8. Likewise 16 of 31 gives 0x84, 1 of 31 gives 0x08, and 32 of 63
  // gives 0x82. A channel whose mask is 0 reads as 0 even when all pixel bits are set.
  const Case cases[] = {
      {"5-5-5", 0, {}, (31u << 10) | (16u << 5) | 1u, 0xFF8408u},
      {"5-6-5", 3, {0xF800, 0x07E0, 0x001F}, (31u << 11) | (32u << 5) | 0u, 0xFF8200u},
      {"no green mask", 3, {0xF800, 0, 0x001F}, 0xFFFFu, 0xFF00FFu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BmpSpec spec;
    spec.nWidth = 3;  // 6 bytes and 2 filler bytes a row
    spec.nHeight = 2;
    spec.wBits = 16;
    spec.dwCompression = c.dwCompression;
    std::copy(c.mask, c.mask + 3, spec.dwMask);
    // The value sits in the last pixel before the filler of one row only, so misplaced filler or
    // swapped rows would move it.
    spec.pixel = [&c](int32_t x, int32_t y) { return x == 2 && y == 0 ? c.stored : 0u; };
    BmpImage img = Decoded(MakeBmp(spec), false);
    EXPECT_EQ(Bgrx(img, 2, 0), c.expected);
    EXPECT_EQ(Bgrx(img, 2, 1), 0u);
  }
}

// A negative height marks rows stored from the top. The decoder reports the height as positive and
// gives the same row order for both forms.
TEST(BmpDecodeTest, TopDownAndBottomUpGiveTheSamePicture) {
  BmpSpec spec;
  spec.nWidth = 4;
  spec.nHeight = 5;
  spec.pixel = [](int32_t x, int32_t y) { return static_cast<uint32_t>(x * 16 + y); };
  const BmpImage up = Decoded(MakeBmp(spec), false);
  spec.nHeight = -5;
  const BmpImage down = Decoded(MakeBmp(spec), false);
  EXPECT_EQ(down.nHeight, 5);
  EXPECT_EQ(up.vPixels, down.vPixels);
  EXPECT_EQ(Bgrx(up, 3, 4), 3u * 16 + 4);
}

// Table entries after the 12-byte header have no fourth byte. Entry 105 therefore starts 315 bytes
// into the table; steps of 4 bytes would look for it at 420 and give another colour.
TEST(BmpDecodeTest, CoreHeaderWithThreeByteTable) {
  BmpSpec spec;
  spec.dwInfoSize = 12;
  spec.nWidth = 3;
  spec.nHeight = 2;
  spec.wBits = 8;
  spec.vTable = DistinctTable(256);
  spec.pixel = [](int32_t x, int32_t y) { return static_cast<uint32_t>(100 + x + 3 * y); };
  BmpImage img = Decoded(MakeBmp(spec), false);
  EXPECT_EQ(Bgrx(img, 2, 1), TableBgr(spec.vTable[105]));
}

TEST(BmpDecodeTest, ColourTableHoldsNoMoreThanItsDepthAllows) {
  struct Case {
    const char* name;
    uint16_t wBits;
    uint32_t dwInfoSize, dwColorsUsed;
    int nStored, nExpected;
  };
  // A count of 0 means the full table of the depth, and a larger count is cut to it: 1000 becomes
  // 256 at 8 bits, 200 becomes 16 at 4 bits. This limit is what keeps the reader inside the 256
  // entries below. At 24 bits a table is optional, so 0 stays 0.
  const Case cases[] = {
      {"8 bits, 1000 used", 8, 40, 1000, 256, 256}, {"4 bits, 0 used", 4, 40, 0, 16, 16},
      {"4 bits, 200 used", 4, 40, 200, 16, 16},     {"1 bit", 1, 40, 0, 2, 2},
      {"8 bits, 3 used, V5", 8, 124, 3, 3, 3},      {"8 bits, 5 used, V4", 8, 108, 5, 5, 5},
      {"24 bits, none", 24, 40, 0, 0, 0},           {"24 bits, 4 used", 24, 40, 4, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BmpSpec spec;
    spec.wBits = c.wBits;
    spec.dwInfoSize = c.dwInfoSize;
    spec.dwColorsUsed = c.dwColorsUsed;
    spec.vTable = DistinctTable(c.nStored);
    const std::string file = MakeBmp(spec);
    BmpHeader h;
    ASSERT_EQ(ReadBmpHeader(Bytes(file), file.size(), h), eBmpError::None);
    EXPECT_EQ(h.nTableOffset, 14u + c.dwInfoSize);
    BmpColor table[256];
    ASSERT_EQ(ReadBmpColorTable(Bytes(file), file.size(), h, table), c.nExpected);
    if (c.nExpected > 0) {
      // Checks the last entry, which would be wrong if the entries were read from a shifted start.
      // Green falls as the index rises: entry 2 of 3 holds 253.
      EXPECT_EQ(table[c.nExpected - 1].g, 255 - (c.nExpected - 1));
      // Cut inside the table: refused.
      const size_t nCut = static_cast<size_t>(h.nTableOffset) + 4 * c.nExpected - 1;
      // One byte short of the table's end. The result is -1, which stays distinct from 0 for a
      // file without a table.
      EXPECT_EQ(ReadBmpColorTable(Bytes(file), nCut, h, table), -1);
    }
  }
}

TEST(BmpDecodeTest, EveryShorterFileIsRefused) {
  BmpSpec spec;
  spec.nWidth = 4;  // 12 bytes a row: no filler, so every byte counts
  spec.nHeight = 3;
  spec.dwInfoSize = 124;
  spec.pixel = [](int32_t x, int32_t y) { return static_cast<uint32_t>(x + y); };
  const std::string file = MakeBmp(spec);
  BmpImage img;
  // Cuts the file at each length from 0 up to one byte less than complete, through both headers
  // and the pixels. The complete file is decoded only after the loop, since img is shared and must
  // stay empty until then.
  for (size_t n = 0; n < file.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(DecodeBmp(Bytes(file), n, img, true), eBmpError::Truncated);
    EXPECT_TRUE(img.vPixels.empty());
  }
  EXPECT_EQ(DecodeBmp(Bytes(file), file.size(), img, true), eBmpError::None);

  // The same for an 8-bit file whose table is cut.
  spec.wBits = 8;
  spec.vTable = DistinctTable(256);
  const std::string eight = MakeBmp(spec);
  // Leaves 100 of the 1024 table bytes, which is 25 entries.
  EXPECT_EQ(DecodeBmp(Bytes(eight), 14 + 124 + 100, img, true), eBmpError::Truncated);
}

TEST(BmpDecodeTest, DamagedHeadersAreRefused) {
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
    eBmpError expected;
  };
  // Writes little-endian values over header fields. The offsets used below are 10 for the start of
  // the pixels, 14 for the header size, 18 for the width, 22 for the height, 28 for the depth and
  // 30 for the compression.
  auto put32 = [](std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
  };
  auto put16 = [](std::string& s, size_t at, uint16_t v) {
    s[at] = static_cast<char>(v);
    s[at + 1] = static_cast<char>(v >> 8);
  };
  // The expected error also fixes the order of the checks: a width of 40000 is TooLarge although
  // the file is far too short for it as well. The lowest height has no positive counterpart in 32
  // bits, so it must be refused, not negated. With 1000 rows of 4 bytes, 4000 pixel bytes are
  // needed where 8 exist.
  const Case cases[] = {
      {"no signature", [](std::string& s) { s[0] = 'X'; }, eBmpError::NotBmp},
      {"header of 20 bytes", [&](std::string& s) { put32(s, 14, 20); }, eBmpError::BadHeader},
      {"header past the end", [&](std::string& s) { put32(s, 14, 0x7FFFFFF0); }, eBmpError::Truncated},
      {"RLE8", [&](std::string& s) { put32(s, 30, 1); }, eBmpError::Compressed},
      {"RLE4", [&](std::string& s) { put32(s, 30, 2); }, eBmpError::Compressed},
      {"JPEG", [&](std::string& s) { put32(s, 30, 4); }, eBmpError::Compressed},
      {"bit fields at 8 bits", [&](std::string& s) { put32(s, 30, 3); }, eBmpError::Compressed},
      {"2 bits", [&](std::string& s) { put16(s, 28, 2); }, eBmpError::BadDepth},
      {"0 bits", [&](std::string& s) { put16(s, 28, 0); }, eBmpError::BadDepth},
      {"width 0", [&](std::string& s) { put32(s, 18, 0); }, eBmpError::BadSize},
      {"negative width", [&](std::string& s) { put32(s, 18, static_cast<uint32_t>(-4)); },
       eBmpError::BadSize},
      {"height 0", [&](std::string& s) { put32(s, 22, 0); }, eBmpError::BadSize},
      {"lowest height", [&](std::string& s) { put32(s, 22, 0x80000000u); }, eBmpError::BadSize},
      {"width 40000", [&](std::string& s) { put32(s, 18, 40000); }, eBmpError::TooLarge},
      {"20000 x 20000", [&](std::string& s) { put32(s, 18, 20000), put32(s, 22, 20000); },
       eBmpError::TooLarge},
      {"pixels inside the header", [&](std::string& s) { put32(s, 10, 20); }, eBmpError::BadOffset},
      {"pixels past the end", [&](std::string& s) { put32(s, 10, 0xFFFFFFF0u); }, eBmpError::Truncated},
      {"rows past the end", [&](std::string& s) { put32(s, 22, 1000); }, eBmpError::Truncated},
  };
  BmpSpec spec;
  spec.nWidth = 4;
  spec.nHeight = 2;
  spec.wBits = 8;
  spec.vTable = DistinctTable(256);
  const std::string good = MakeBmp(spec);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case damages a fresh copy, so no damage carries over into the next.
    std::string file = good;
    c.damage(file);
    BmpImage img;
    EXPECT_EQ(DecodeBmp(Bytes(file), file.size(), img, true), c.expected);
    EXPECT_TRUE(img.vPixels.empty());
    EXPECT_NE(std::string(BmpErrorText(c.expected)), "");
  }
}

TEST(BmpDecodeTest, TheLastRowMayLackItsFiller) {
  BmpSpec spec;
  spec.nWidth = 3;  // 9 bytes and 3 filler bytes a row
  spec.nHeight = 2;
  spec.pixel = [](int32_t x, int32_t y) { return static_cast<uint32_t>(0x010101 * (x + 3 * y)); };
  std::string file = MakeBmp(spec);
  // Two rows need 12 + 9 = 21 bytes when the filler of the last stored row is missing. The next
  // byte taken off belongs to a pixel, and the file is refused.
  file.resize(file.size() - 3);
  BmpImage img = Decoded(file, false);
  EXPECT_EQ(Bgrx(img, 2, 1), 0x050505u);
  file.pop_back();
  EXPECT_EQ(DecodeBmp(Bytes(file), file.size(), img, false), eBmpError::Truncated);
}

TEST(BmpDecodeTest, AViewOfAnotherSizeOrAnIndexViewOfColoursIsRefused) {
  BmpSpec spec;
  spec.nWidth = 2;
  spec.nHeight = 2;
  const std::string file = MakeBmp(spec);
  BmpHeader h;
  ASSERT_EQ(ReadBmpHeader(Bytes(file), file.size(), h), eBmpError::None);
  // The fill value shows whether a refused call wrote anything; the buffer must still hold it in
  // every byte at the end.
  std::vector<uint8_t> buf(16, 0xAB);
  PixelView small{buf.data(), 1, 2, 4, ePixelFormat::Bgrx32};
  EXPECT_EQ(DecodeBmpPixels(Bytes(file), file.size(), h, nullptr, 0, small), eBmpError::BadSize);
  // Stored colours cannot be turned into table indexes, so this view is refused although its size
  // fits.
  PixelView index{buf.data(), 2, 2, 2, ePixelFormat::Index8};
  EXPECT_EQ(DecodeBmpPixels(Bytes(file), file.size(), h, nullptr, 0, index), eBmpError::BadDepth);
  EXPECT_EQ(buf, std::vector<uint8_t>(16, 0xAB));
}

}  // namespace
