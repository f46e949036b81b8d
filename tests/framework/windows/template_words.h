// A little-endian word of a dialog template's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qvtest {

inline uint16_t WordAt(const std::vector<uint8_t>& v, size_t n) {
  return static_cast<uint16_t>(v[n] | (v[n + 1] << 8));
}

}  // namespace qvtest
