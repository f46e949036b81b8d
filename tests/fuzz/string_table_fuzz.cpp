// String-table blocks: whatever the bytes, every entry read lies inside the
// block, is not empty, and the walk agrees with a plain one.
#include <cstdint>
#include <string>

#include "framework/program/string_table.h"
#include "tests/fuzz/fuzz_file.h"

using qvfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  size_t nPos = 0;
  bool bInside = true;
  for (unsigned i = 0; i < 17; ++i) {
    std::u16string text;
    const bool bFound = StringTableEntry(pData, nSize, i, text);
    if (i == 16) {
      Check(!bFound);
      break;
    }
    // The plain walk: a length, then its units, while they fit.
    size_t nUnits = 0;
    if (bInside && nSize - nPos >= 2) {
      nUnits = pData[nPos] | (pData[nPos + 1] << 8);
      bInside = nUnits * 2 <= nSize - nPos - 2;
    } else {
      bInside = false;
    }
    Check(bFound == (bInside && nUnits > 0));
    Check(text.size() == (bFound ? nUnits : 0));
    for (size_t n = 0; n < text.size(); ++n)
      Check(text[n] == static_cast<char16_t>(pData[nPos + 2 + 2 * n] | (pData[nPos + 3 + 2 * n] << 8)));
    if (bInside) nPos += 2 + 2 * nUnits;
  }
  return 0;
}
