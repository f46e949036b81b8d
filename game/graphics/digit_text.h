// The digit text: a plain string drawn cell by cell from a font picture of
// 16 cells per row, one cell per character code, without a Windows font.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

// The cell of a character code: its low four bits give the column, its
// high four bits the row, except that 0xA6-0xBF come from rows 0-1 and
// 0xC0-0xDD from rows 8-9 (the half-width katakana beside the ASCII rows
// 2-7).
void DigitCell(uint8_t c, int32_t& nCol, int32_t& nRow);

// One cell drawn: at (x, y) from the picture's (sx, sy).
struct DIGITCELL {
  int32_t x, y, sx, sy;
};
// The cells of a text whose first character's top left is (x, y): a line
// feed starts the next line at x; a line that reaches nLineWidth pixels
// from x goes on at x one line down.
std::vector<DIGITCELL> DigitTextCells(const char* pText, int32_t x, int32_t y, int32_t nCellW, int32_t nCellH,
                                      int32_t nLineWidth);

// The printf result as the 256-byte buffer of DDBltTextF holds it: cut
// before its 256th byte, never inside a double-byte character.
std::string FormatDigitText(const char* pFormat, va_list args);
