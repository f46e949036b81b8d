/*
 * Converts between points of a chip sheet and chip numbers counted down the columns, and bounds
 * the record number.
 */
#include "editor/data_editors/graphic_numbers.h"

int ChipAt(int x, int y) {
  if (x < 0 || y < 0 || x >= kChipCols * kChipSize || y >= kChipRows * kChipSize) return -1;
  // Point (40, 70) is column 1, row 2: 1 * 15 + 2 = chip 17, whose cell starts at (32, 64).
  return x / kChipSize * kChipRows + y / kChipSize;
}

int ChipLeft(int nChip) {
  return nChip / kChipRows * kChipSize;
}

int ChipTop(int nChip) {
  return nChip % kChipRows * kChipSize;
}

int CharaExcNoMax(size_t nRecords) {
  return nRecords > 2 ? static_cast<int>(nRecords - 1) : 1;
}
