// The written-down steps of a recording canvas: each drawing call adds one
// line of text.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace qvtest {

class cStepRecorder {
 public:
  using Steps = std::vector<std::string>;
  // The steps whose text starts with strKind.
  Steps Of(const std::string& strKind) const {
    Steps v;
    for (const std::string& s : m_vSteps) {
      if (s.compare(0, strKind.size(), strKind) == 0) v.push_back(s);
    }
    return v;
  }
  Steps m_vSteps;

 protected:
  template <class... A>
  void Add(const char* pFormat, A... args) {
    char sz[128];
    std::snprintf(sz, sizeof(sz), pFormat, args...);
    m_vSteps.push_back(sz);
  }
};

}  // namespace qvtest
