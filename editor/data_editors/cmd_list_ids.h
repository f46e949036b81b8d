// The command list of the flow page and of the item sheet's second page:
// one set of control ids in both templates, and the test of a command id
// against the key and menu ids a list answers to.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

enum : uint16_t {
  kIdCmdInsert = 1068,
  kIdCmdDelete = 1069,
  kIdCmdEdit = 1070,
  kIdCmdList = 1095,
};

template <size_t N>
bool IsOneOf(uint16_t wId, const uint16_t (&ids)[N]) {
  return std::find(std::begin(ids), std::end(ids), wId) != std::end(ids);
}
