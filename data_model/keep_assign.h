// Copying an array of records into one that already holds records, as the
// stage editor's fills do to every placed object they cover.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// to becomes an element-by-element copy of from. The elements to already
// has are assigned, so that they keep the storage they hold; only those
// beyond are made, and when to must grow, its elements move into the larger
// storage (a record's move takes what it holds along) instead of being
// dropped and made again. from may not live inside an element of to.
template <class T>
void AssignKeeping(std::vector<T>& to, const std::vector<T>& from) {
  if (&to == &from) return;
  if (from.size() > to.capacity()) to.reserve(from.size());
  const size_t nKept = std::min(to.size(), from.size());
  std::copy(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(nKept), to.begin());
  if (from.size() < to.size()) {
    to.erase(to.begin() + static_cast<std::ptrdiff_t>(from.size()), to.end());
  } else {
    to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(nKept), from.end());
  }
}
