/*
 * Finds the size fields in the head of a dialog template and rewrites them in place.
 * ReadDlgTemplateHead tells the two forms apart and records where cx and cy lie, and
 * ScaleDlgTemplate writes through those offsets. DlgTemplateTrace needs no valid head and dumps
 * words as they come.
 */
#include "framework/windows/dlg_template.h"

#include <cmath>
#include <cstdio>

namespace {

const size_t kStdHead = 18;  // DLGTEMPLATE
const size_t kExHead = 26;   // DLGTEMPLATEEX up to cy

// Joins two bytes, low byte first, so the address need not be aligned. It checks no length: the
// caller must know that nAt + 1 lies within the bytes.
uint16_t Word(const uint8_t* p, size_t nAt) {
  return static_cast<uint16_t>(p[nAt] | (p[nAt + 1] << 8));
}

void PutWord(uint8_t* p, size_t nAt, uint16_t w) {
  p[nAt] = static_cast<uint8_t>(w & 0xFF);
  p[nAt + 1] = static_cast<uint8_t>(w >> 8);
}

// 201 by 1.5 is 301.5 and gives 301. The upper bound keeps the result positive when read as a
// signed 16-bit value.
uint16_t Scaled(uint16_t w, double dFactor) {
  const double d = std::trunc(static_cast<double>(w) * dFactor);
  if (!(d > 0)) return 0;  // also NaN
  return d >= 32767.0 ? 32767 : static_cast<uint16_t>(d);
}

}  // namespace

bool ReadDlgTemplateHead(const uint8_t* p, size_t nBytes, cDlgTemplateHead& head) {
  if (p == nullptr || nBytes < 4) return false;
  head = cDlgTemplateHead();
  head.bEx = Word(p, 0) == 1 && Word(p, 2) == 0xFFFF;
  // Four words follow the item count, so cx lies at byte 22 or 14, and cy ends exactly at the 26
  // or 18 bytes required.
  const size_t nItemsAt = head.bEx ? 16 : 8;
  if (nBytes < (head.bEx ? kExHead : kStdHead)) return false;
  head.nItems = Word(p, nItemsAt);
  head.x = static_cast<int16_t>(Word(p, nItemsAt + 2));
  head.y = static_cast<int16_t>(Word(p, nItemsAt + 4));
  head.nCxAt = nItemsAt + 6;
  head.nCyAt = nItemsAt + 8;
  head.cx = Word(p, head.nCxAt);
  head.cy = Word(p, head.nCyAt);
  return true;
}

bool ScaleDlgTemplate(uint8_t* p, size_t nBytes, double dX, double dY) {
  cDlgTemplateHead head;
  if (!ReadDlgTemplateHead(p, nBytes, head)) return false;
  if (dX != 1.0) PutWord(p, head.nCxAt, Scaled(head.cx, dX));
  if (dY != 1.0) PutWord(p, head.nCyAt, Scaled(head.cy, dY));
  return true;
}

std::vector<std::string> DlgTemplateTrace(const uint8_t* p, size_t nBytes) {
  std::vector<std::string> v;
  for (size_t i = 0; i < 20 && p != nullptr && 2 * i + 2 <= nBytes; ++i) {
    std::string strText;
    for (size_t j = 2 * i; j < nBytes && p[j] != 0; ++j) strText.push_back(static_cast<char>(p[j]));
    const uint16_t w = Word(p, 2 * i);
    char szLine[64];
    std::snprintf(szLine, sizeof(szLine), ", (short)%d, (WORD)%u", static_cast<int16_t>(w),
                  static_cast<unsigned>(w));
    v.push_back("pNext_t[" + std::to_string(i) + "] = " + strText + szLine);
  }
  return v;
}
