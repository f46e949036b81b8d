#include "editor/data_editors/graphic_numbers.h"

#include <gtest/gtest.h>

namespace {

// Record 0 is "none": one record or none still leaves the number 1.
TEST(GraphicNumbersTest, CharaExcRangeNeverInverts) {
  const struct {
    size_t nRecords;
    int nMax;
  } aCase[] = {{0, 1}, {1, 1}, {2, 1}, {4, 3}, {10, 9}};
  for (const auto& c : aCase) EXPECT_EQ(CharaExcNoMax(c.nRecords), c.nMax) << c.nRecords;
}

// Chips run down the columns; points off the sheet pick none.
TEST(GraphicNumbersTest, ChipsDownTheColumns) {
  const struct {
    int x, y, nChip;
  } aCase[] = {{5, 5, 0},     {5, 40, 1},    {40, 5, 15}, {250, 470, 119}, {31, 479, 14}, {32, 0, 15},
               {255, 0, 105}, {256, 10, -1}, {-1, 0, -1}, {0, 480, -1},    {300, 10, -1}, {0, -5, -1}};
  for (const auto& c : aCase) {
    EXPECT_EQ(ChipAt(c.x, c.y), c.nChip) << c.x << "," << c.y;
    if (c.nChip < 0) continue;
    EXPECT_LE(ChipLeft(c.nChip), c.x);
    EXPECT_GT(ChipLeft(c.nChip) + kChipSize, c.x);
    EXPECT_LE(ChipTop(c.nChip), c.y);
    EXPECT_GT(ChipTop(c.nChip) + kChipSize, c.y);
  }
}

}  // namespace
