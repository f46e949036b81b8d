// A page's controls as they stand: one by id only when it has its window (a
// control the page's template lacks, or one not created yet, is none), and
// a combo box's position.
#pragma once

#include <windows.h>

#include "framework/windows/ctrl_set_win.h"

template <class C>
C* Live(cCtrlSet<C>& set, WORD wId) {
  C* p = FindCtrl(set, wId);
  return p != nullptr && p->m_hWnd != nullptr ? p : nullptr;
}

// -1 with none.
inline int ComboPos(const cCtrl& combo) {
  return static_cast<int>(SendMessageA(combo.m_hWnd, CB_GETCURSEL, 0, 0));
}
