// Building file bytes by hand for the record layout tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "tests/data_model/record_bytes.h"

namespace qvtest {

// A record's base part from its numbers (u32 each) and strings.
inline std::string Base(std::initializer_list<uint32_t> nums, std::initializer_list<std::string> strs) {
  std::string s = U32(static_cast<uint32_t>(nums.size()));
  for (uint32_t n : nums) s += U32(n);
  s += U32(static_cast<uint32_t>(strs.size()));
  for (const std::string& t : strs) s += Str(t);
  return s;
}

}  // namespace qvtest
