// The entries of a string-table block of a program's resources: sixteen
// entries, each a 16-bit length and that many UTF-16 units (an empty entry is
// one zero). The editor reads string 1 of a program to know the game by it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Entry nIndex (0 to 15) of a block of nSize bytes: true with its units in
// strOut when it lies wholly inside the block and is not empty; false for an
// empty entry, an index past 15, or an entry (or one before it) that runs
// past the block's end.
bool StringTableEntry(const uint8_t* pBlock, size_t nSize, unsigned nIndex, std::u16string& strOut);
