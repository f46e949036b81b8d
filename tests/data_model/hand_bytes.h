// Building file bytes by hand for the record layout tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace qvtest {

inline std::string U32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}

// A string of the record format: u32 length + 1, then the bytes and a zero.
inline std::string Str(const std::string& text) {
  if (text.empty()) return U32(1);
  return U32(static_cast<uint32_t>(text.size() + 1)) + text + std::string(1, '\0');
}

// A record's base part from its numbers (u32 each) and strings.
inline std::string Base(std::initializer_list<uint32_t> nums, std::initializer_list<std::string> strs) {
  std::string s = U32(static_cast<uint32_t>(nums.size()));
  for (uint32_t n : nums) s += U32(n);
  s += U32(static_cast<uint32_t>(strs.size()));
  for (const std::string& t : strs) s += Str(t);
  return s;
}

}  // namespace qvtest
