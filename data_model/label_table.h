// Label tables: the texts that name the values of an enumerated field, in
// value order, ending in an empty label. Tables are constant and built
// before any code runs, so they can be used from static constructors.
//
//   const char* const kSwordDir[] = {"前", "上", ""};
//   const cLabelTable g_strSwordDir(kSwordDir);
#pragma once

#include <cstddef>

class cLabelTable {
 public:
  template <size_t N>
  constexpr cLabelTable(const char* const (&labels)[N]) : m_ppLabel(labels), m_nSize(static_cast<int>(N)) {}

  // The first entry, for users that walk up to the empty end label.
  const char* const* Data() const { return m_ppLabel; }
  // The number of entries, the empty end label included.
  int Size() const { return m_nSize; }
  // The number of labels before the first empty one.
  int Count() const {
    int n = 0;
    while (n < m_nSize && m_ppLabel[n][0] != '\0') ++n;
    return n;
  }
  // The label of a value; the empty label for any index outside the table.
  const char* At(int nIndex) const {
    return nIndex >= 0 && nIndex < m_nSize ? m_ppLabel[nIndex] : "";
  }
  const char* operator[](int nIndex) const { return At(nIndex); }

 private:
  const char* const* m_ppLabel;
  int m_nSize;
};
