// Flag arrays: arrays of bytes stored as a u32 count and the bytes, and the
// helpers that fill them, read and write them and open a gap in an array
// when a newer version adds an element in the middle.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data_model/inherit_flags.h"
#include "data_model/serial_file.h"

// Sets every element to byValue.
void FillVector(std::vector<uint8_t>& v, uint8_t byValue);
// Reads u32 n; n of 1 or more resizes the array to n (new elements 0) and
// reads the n bytes, a stored count of 0 or less leaves the array as it was.
void ReadFlagVector(std::vector<uint8_t>& v, cSerialFile* fp);
// Writes u32 size, then the bytes.
void WriteFlagVector(const std::vector<uint8_t>& v, cSerialFile* fp);

// The same for an entry's inherit flags.
template <size_t N>
void ReadFlagVector(cInheritFlags<N>& v, cSerialFile* fp) {
  int32_t nCount = 0;
  if (!fp->ReadI32(nCount) || nCount <= 0) return;
  if (!fp->CheckCount(static_cast<uint32_t>(nCount), 1, "number array") ||
      !fp->Spend(static_cast<uint64_t>(nCount)))
    return;
  v.resize(static_cast<size_t>(nCount));
  fp->ReadBytes(v.data(), v.size());
}
template <size_t N>
void WriteFlagVector(const cInheritFlags<N>& v, cSerialFile* fp) {
  fp->WriteU32(static_cast<uint32_t>(v.size()));
  if (!v.empty()) fp->WriteBytes(v.data(), v.size());
}

// Moves elements k to size-2 one place up, losing the last one, so that
// element k is free for the caller to set; the size does not change.
// Returns true when element k exists; a position at or past the end moves
// nothing and gives false, so the caller must not set it.
template <class A>
bool InsertAt(A& v, size_t k) {
  if (k >= v.size()) return false;
  std::copy_backward(v.begin() + static_cast<std::ptrdiff_t>(k), v.end() - 1, v.end());
  return true;
}
