// What the palette-reference checks of commands need to know of a palette:
// how many entries of each kind it holds. The common palette and the stage
// palette implement it; the checks take both.
#pragma once

#include <cstddef>

// Entry kinds of a palette.
enum ePltEntry { kPltBlock = 0, kPltChara = 1, kPltItem = 2 };

class cPltSizes {
 public:
  virtual ~cPltSizes() = default;
  // The number of entries of an entry kind (ePltEntry); 0 for any other kind.
  virtual size_t Size(int nEntryKind) const = 0;
};
