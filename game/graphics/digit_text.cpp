/*
 * Lays a text out as cells of a font picture and formats printf texts to a fixed length.
 */
#include "game/graphics/digit_text.h"

#include "base/report.h"

namespace {

const size_t kDigitTextSize = 256;

}  // namespace

void DigitCell(uint8_t c, int32_t& nCol, int32_t& nRow) {
  nCol = c & 15;
  nRow = c >> 4;
  // 0xB1 has column 1 and row 11, which becomes row 1.
  if (c >= 0xA6 && c <= 0xBF) nRow -= 10;
  if (c >= 0xC0 && c <= 0xDD) nRow -= 4;
}

std::vector<DIGITCELL> DigitTextCells(const char* pText, int32_t x, int32_t y, int32_t nCellW, int32_t nCellH,
                                      int32_t nLineWidth) {
  std::vector<DIGITCELL> v;
  if (pText == nullptr) return v;
  int32_t c = 0, t = y;
  for (const char* p = pText; *p != '\0'; ++p) {
    if (*p == '\n') {
      t += nCellH;
      c = 0;
      continue;
    }
    int32_t nCol = 0, nRow = 0;
    DigitCell(static_cast<uint8_t>(*p), nCol, nRow);
    v.push_back({x + c, t, nCol * nCellW, nRow * nCellH});
    c += nCellW;
    // Tested after the cell is stored, so one may overhang: 10-pixel cells at width 25 put the
    // third at 20 to 29, then wrap.
    if (c >= nLineWidth) {
      t += nCellH;
      c = 0;
    }
  }
  return v;
}

std::string FormatDigitText(const char* pFormat, va_list args) {
  return CutToFit(StrFormatV(pFormat, args), kDigitTextSize);
}
