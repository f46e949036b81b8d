// The digit text's cells, line feeds and wraps, and its 256-byte format.
#include "game/graphics/digit_text.h"

#include <gtest/gtest.h>

#include <string>

bool operator==(const DIGITCELL& a, const DIGITCELL& b) {
  return a.x == b.x && a.y == b.y && a.sx == b.sx && a.sy == b.sy;
}

namespace {

std::string Format(const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  std::string s = FormatDigitText(pFormat, args);
  va_end(args);
  return s;
}

TEST(DigitText, CellsOfTheCharacterCodes) {
  struct Case {
    uint8_t c;
    int32_t nCol, nRow;
  } const kCases[] = {{0xB1, 1, 1},  {0x41, 1, 4},  {0xD0, 0, 9},  {0xA6, 6, 0},
                      {0xDD, 13, 9}, {0xA5, 5, 10}, {0xDE, 14, 13}};
  for (const Case& k : kCases) {
    int32_t nCol = -1, nRow = -1;
    DigitCell(k.c, nCol, nRow);
    EXPECT_EQ(nCol, k.nCol) << int{k.c};
    EXPECT_EQ(nRow, k.nRow) << int{k.c};
  }
}

TEST(DigitText, LineFeedsAndWraps) {
  const std::vector<DIGITCELL> v = DigitTextCells("AB\nC", 0, 16, 8, 16, 640);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0], (DIGITCELL{0, 16, 8, 64}));
  EXPECT_EQ(v[1], (DIGITCELL{8, 16, 16, 64}));
  EXPECT_EQ(v[2], (DIGITCELL{0, 32, 24, 64}));
  // The 81st character of 8 pixels goes on at x one line down.
  const std::vector<DIGITCELL> w = DigitTextCells(std::string(81, '0').c_str(), 4, 0, 8, 16, 640);
  ASSERT_EQ(w.size(), 81u);
  EXPECT_EQ(w[79].x, 4 + 79 * 8);
  EXPECT_EQ(w[79].y, 0);
  EXPECT_EQ(w[80].x, 4);
  EXPECT_EQ(w[80].y, 16);
  EXPECT_TRUE(DigitTextCells(nullptr, 0, 0, 8, 16, 640).empty());
}

TEST(DigitText, FormatStaysInItsBufferAndKeepsDoubleByteCharacters) {
  EXPECT_EQ(Format("FPS %u", 60u), "FPS 60");
  // 254 single bytes, then a double-byte character on bytes 254 and 255:
  // the cut comes before it.
  const std::string strLong = std::string(254, 'x') + "\x82\xA0" + std::string(44, 'y');
  ASSERT_EQ(strLong.size(), 300u);
  EXPECT_EQ(Format("%s", strLong.c_str()), std::string(254, 'x'));
  EXPECT_EQ(Format("%s", std::string(300, 'z').c_str()), std::string(255, 'z'));
}

}  // namespace
