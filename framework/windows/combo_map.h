// How a combo box's positions stand for the values of its bound field:
// position p is the value p + offset, or the entry p of a value table.
// A position that stands for no value (no selection, or beyond the table)
// never reaches the bound data.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "base/report.h"

template <class T>
class cComboMap {
 public:
  // The position of a value, or -1 when no item has it.
  int DataToPos(T value) const {
    if (m_pTable == nullptr) {
      const int64_t nPos = static_cast<int64_t>(value) - m_nOffset;
      return nPos < 0 || nPos > std::numeric_limits<int>::max() ? -1 : static_cast<int>(nPos);
    }
    for (size_t i = 0; i < m_pTable->size(); ++i) {
      if ((*m_pTable)[i] == value) return static_cast<int>(i);
    }
    return -1;
  }

  // The value a position reads as: offset + position (so no selection
  // reads as offset - 1), or the table's entry; -1 with a debug box for a
  // position beyond the table.
  T PosToData(int nPos) const {
    if (m_pTable == nullptr || nPos == -1) return static_cast<T>(static_cast<int64_t>(m_nOffset) + nPos);
    if (nPos >= 0 && static_cast<size_t>(nPos) < m_pTable->size())
      return (*m_pTable)[static_cast<size_t>(nPos)];
    DebugBox("コンボボックスのPosToDataに失敗！");
    return static_cast<T>(-1);
  }

  // What confirming a position writes: false when it stands for no value.
  bool ValueAt(int nPos, T& out) const {
    if (nPos < 0) return false;
    if (m_pTable != nullptr && static_cast<size_t>(nPos) >= m_pTable->size()) return false;
    out = PosToData(nPos);
    return true;
  }

  // The position that keeps a selection within nCount items: the first
  // item below them (and for no selection), the last above them.
  static int AdjustPos(int nPos, int nCount) {
    if (nPos < 0) return 0;
    if (nPos >= nCount) return nCount - 1;
    return nPos;
  }

  int m_nOffset = 0;
  const std::vector<T>* m_pTable = nullptr;
};
