/*
 * Finds one entry of a string-table block by walking the length-prefixed entries from the front,
 * since an entry's position depends on every length before it.
 */
#include "framework/program/string_table.h"

namespace {

const unsigned kEntries = 16;

uint16_t Unit(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

bool StringTableEntry(const uint8_t* pBlock, size_t nSize, unsigned nIndex, std::u16string& strOut) {
  strOut.clear();
  if (pBlock == nullptr || nIndex >= kEntries) return false;
  size_t nPos = 0;
  for (unsigned i = 0;; ++i) {
    // nPos never passes nSize, so this unsigned difference cannot wrap.
    if (nSize - nPos < 2) return false;
    const size_t nUnits = Unit(pBlock + nPos);
    nPos += 2;
    // Every length is bounded by what is left of the block.
    if (nUnits > (nSize - nPos) / 2) return false;
    if (i == nIndex) {
      if (nUnits == 0) return false;
      strOut.reserve(nUnits);
      for (size_t n = 0; n < nUnits; ++n)
        strOut.push_back(static_cast<char16_t>(Unit(pBlock + nPos + 2 * n)));
      return true;
    }
    // Lengths count UTF-16 units, so a length of 3 skips 6 bytes.
    nPos += 2 * nUnits;
  }
}
