// The palette index map: the first entry of a pixel's colour, per depth
// and back end.
#include "game/graphics/pal_index_map.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/game/graphics/pixel_buffer.h"

namespace qvtest {
// Its table rows are the file's own; the offscreen tests have theirs.
namespace pal_index_map {
namespace {

using qvtest::k1555;
using qvtest::k565;

// A palette of greys (entry n = n, n, n) with a few set entries.
std::vector<PALRGB> Palette() {
  std::vector<PALRGB> p(256);
  for (int n = 0; n < 256; ++n)
    p[n] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n), static_cast<uint8_t>(n)};
  p[0] = {255, 0, 255};  // the transparent colour
  p[3] = {255, 0, 0};
  p[7] = {255, 0, 0};  // a second red: the first one wins
  return p;
}

// One row of pixels, four to a row of a pitch of six, so that the map's
// bytes beyond the width stay as they were.
struct Row {
  std::vector<uint8_t> bytes;
  SurfaceView view;
  Row(int nBpp, const std::vector<uint32_t>& pixels) : bytes(6 * nBpp / 8) {
    for (size_t i = 0; i < pixels.size(); ++i) std::memcpy(&bytes[i * nBpp / 8], &pixels[i], nBpp / 8);
    view.pBits = bytes.data();
    view.nWidth = static_cast<int32_t>(pixels.size());
    view.nHeight = 1;
    view.nPitch = static_cast<ptrdiff_t>(bytes.size());
    view.nBpp = nBpp;
  }
};

std::vector<uint8_t> Map(const Row& row, const PALMAPMODE& mode) {
  std::vector<uint8_t> out(6, 0xEE);
  const std::vector<PALRGB> pal = Palette();
  BuildPalIndexMap(row.view, 6, pal.data(), mode, out.data());
  return out;
}

TEST(BuildPalIndexMap, ThirtyTwoBitsTakeTheFirstEntryOfAColour) {
  // Red, grey 0x40, a colour of no entry, magenta (entry 0); alpha ignored.
  const Row row(32, {0xFFFF0000u, 0x00404040u, 0xFF123456u, 0xFFFF00FFu});
  EXPECT_EQ(Map(row, PALMAPMODE{}), (std::vector<uint8_t>{3, 0x40, 0, 0, 0xEE, 0xEE}));
  // 24 bits read the same three bytes.
  const Row row24(24, {0x00FF0000u, 0x00404040u});
  EXPECT_EQ(Map(row24, PALMAPMODE{}), (std::vector<uint8_t>{3, 0x40, 0xEE, 0xEE, 0xEE, 0xEE}));
}

TEST(BuildPalIndexMap, Direct3DSixteenBitsScaleEachField) {
  PALMAPMODE mode;
  mode.layout = k1555;
  // Red 31 -> 255 (entry 3), white (entry 255), black (no entry holds it:
  // 0), fields of 1 -> 8 (grey 8).
  const Row row(16, {0xFC00u, 0xFFFFu, 0x0000u, 0x8421u});
  const std::vector<uint8_t> plain = Map(row, mode);
  EXPECT_EQ(plain[0], 3);
  EXPECT_EQ(plain[1], 255);
  EXPECT_EQ(plain[2], 0);
  EXPECT_EQ(plain[3], 8);
  // A colour-keyed picture's pixel 0 is the transparent colour, entry 0,
  // without a search; the others as before.
  mode.bColorKey = true;
  const Row keyed(16, {0x0000u, 0x8421u});
  EXPECT_EQ(Map(keyed, mode), (std::vector<uint8_t>{0, 8, 0xEE, 0xEE, 0xEE, 0xEE}));
}

TEST(BuildPalIndexMap, DirectDrawSixteenBitsCompareFieldValues) {
  // In a 16-bit DirectDraw display the palette holds field values: entry n
  // of grey n is (n & 31, n & 63, n & 31) in 5-6-5.
  PALMAPMODE mode;
  mode.bD3D = false;
  mode.layout = k565;
  const uint32_t dwGrey5 = 5u << 11 | 5u << 5 | 5u;
  const uint32_t dwRed = 31u << 11;  // entry 3 (255 & 31 = 31), before entry 7
  const Row row(16, {dwGrey5, dwRed, 0x0001u});
  EXPECT_EQ(Map(row, mode), (std::vector<uint8_t>{5, 3, 0, 0xEE, 0xEE, 0xEE}));
}

TEST(BuildPalIndexMap, EightBitsStoreNothing) {
  const Row row(8, {1, 2, 3});
  EXPECT_EQ(Map(row, PALMAPMODE{}), std::vector<uint8_t>(6, 0xEE));
}

}  // namespace
}  // namespace pal_index_map
}  // namespace qvtest
