// The record of the record list tests: a number and a name, reset by Init.
#pragma once

#include <string>
#include <vector>

namespace qvtest {

struct ListRec {
  int n = 0;
  std::string name;
  void Init() {
    n = 0;
    name.clear();
  }
};

inline bool operator==(const ListRec& a, const ListRec& b) {
  return a.n == b.n && a.name == b.name;
}

// Records 1 "r0", 2 "r1", ...
inline std::vector<ListRec> ListRecs(int nCount) {
  std::vector<ListRec> v;
  for (int i = 0; i < nCount; ++i) v.push_back(ListRec{i + 1, "r" + std::to_string(i)});
  return v;
}

// The row name of a record.
inline void ListRecName(std::string& out, int, const ListRec& r) {
  out = r.name;
}

}  // namespace qvtest
