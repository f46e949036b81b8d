// The numbers with which the editors pick a graphic: the chips of the chip
// picker's sheets and the records of the "専用bmp" list.
#pragma once

#include <cstddef>

// A chip sheet: 8 columns of 15 chips of 32 x 32, numbered down the
// columns, 0..119.
const int kChipSize = 32;
const int kChipRows = 15;
const int kChipCols = 8;
const int kChipCount = kChipRows * kChipCols;

// The chip at a point of a sheet, or -1 outside it.
int ChipAt(int x, int y);
// The top-left corner of a chip's cell.
int ChipLeft(int nChip);
int ChipTop(int nChip);

// The highest "専用bmp" number for a list of nRecords Bmp_CharaExc records:
// record 0 stands for none, so count - 1, but never below 1, so that the
// range 1..max never inverts while the list holds only record 0.
int CharaExcNoMax(size_t nRecords);
