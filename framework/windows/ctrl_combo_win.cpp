/*
 * Fills a drop-down list from labels or strings and carries one value between the bound variable
 * and the selection. Attach sets the source, offset and table; DataToCtrl and CtrlToData then move
 * the value in and out through the base class's map. Each change of source goes through Fill,
 * which remembers the selected value, not its position. The source is kept by pointer, so it must
 * live as long as the control may refill from it.
 */
#include "framework/windows/ctrl_combo_win.h"

#include "base/report.h"
#include "framework/windows/dlg_win.h"

template <class T>
void cCtrlCombo<T>::Attach(cDlg* pOwner, const Desc& desc) {
  cCtrl::Attach(pOwner, desc.wId);
  m_pVal = desc.pVal;
  // Labels win when desc names both sources; with neither, only the pointers are cleared.
  if (desc.pLabels != nullptr) {
    SetLabels(desc.pLabels);
  } else if (desc.pStrings != nullptr) {
    SetStrList(desc.pStrings);
  } else {
    m_pLabels = nullptr;
    m_pStrings = nullptr;
  }
  this->m_nOffset = desc.nOffset;
  this->m_pTable = desc.pTable;
}

template <class T>
int cCtrlCombo<T>::CurSel() const {
  // CB_GETCURSEL itself gives -1 for no selection, so a missing window reads the same.
  return m_hWnd != nullptr ? static_cast<int>(SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0)) : -1;
}

template <class T>
int cCtrlCombo<T>::ItemCount() const {
  if (m_pLabels != nullptr) {
    int n = 0;
    while (m_pLabels[n][0] != '\0') ++n;
    return n;
  }
  return m_pStrings != nullptr ? static_cast<int>(m_pStrings->size()) : 0;
}

template <class T>
void cCtrlCombo<T>::Fill(const char* const* pLabels, const std::vector<std::string>* pStrings) {
  // What was selected, by value, before the items change.
  T remembered = T();
  const bool bHad = this->ValueAt(CurSel(), remembered);
  m_pLabels = pLabels;
  m_pStrings = pStrings;
  if (m_hWnd != nullptr) {
    SendMessageA(m_hWnd, CB_RESETCONTENT, 0, 0);
    if (pLabels != nullptr) {
      for (int i = 0; pLabels[i][0] != '\0'; ++i)
        SendMessageA(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pLabels[i]));
    } else if (pStrings != nullptr) {
      for (const std::string& str : *pStrings)
        SendMessageA(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(str.c_str()));
    }
  }
  // With offset 5 and position 2 selected, the value 7 is remembered. If the new source has only
  // two items, SelectValue clears the selection and Adjust then picks the first item, not the
  // last.
  if (bHad) {
    SelectValue(remembered);
  } else if (this->m_pTable != nullptr && m_pVal != nullptr) {
    SelectValue(*m_pVal);
  }
  // Adjust refuses a value table with a debug box, so with a table the selection may stay empty.
  if (this->m_pTable == nullptr) Adjust();
}

template <class T>
void cCtrlCombo<T>::SetLabels(const char* const* pLabels) {
  Fill(pLabels, nullptr);
}

template <class T>
void cCtrlCombo<T>::SetStrList(const std::vector<std::string>* pStrings) {
  Fill(nullptr, pStrings);
}

template <class T>
void cCtrlCombo<T>::Refill() {
  if (m_pLabels != nullptr) {
    SetLabels(m_pLabels);
  } else if (m_pStrings != nullptr) {
    SetStrList(m_pStrings);
  }
}

template <class T>
T cCtrlCombo<T>::GetSel() const {
  return this->PosToData(CurSel());
}

template <class T>
void cCtrlCombo<T>::SelectValue(T value) {
  if (m_hWnd == nullptr) return;
  // A position beyond the items: no selection.
  int nPos = this->DataToPos(value);
  if (nPos >= static_cast<int>(SendMessageA(m_hWnd, CB_GETCOUNT, 0, 0))) nPos = -1;
  // Position -1 makes CB_SETCURSEL clear the selection.
  SendMessageA(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(nPos), 0);
}

template <class T>
void cCtrlCombo<T>::Adjust() {
  if (this->m_pTable != nullptr) {
    DebugBox("Adjust Err 変換テーブルポインタには未対応です");
    return;
  }
  const int nPos = CurSel();
  const int nTo = this->AdjustPos(nPos, ItemCount());
  if (nTo != nPos && m_hWnd != nullptr) SendMessageA(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(nTo), 0);
}

template <class T>
void cCtrlCombo<T>::SetMin(int nMin) {
  if (this->m_pTable != nullptr) {
    DebugBox("SetMin Err 変換テーブルポインタには未対応です");
    return;
  }
  this->m_nOffset = nMin;
  if (m_pVal != nullptr && static_cast<int64_t>(*m_pVal) < nMin) *m_pVal = static_cast<T>(nMin);
  Fill(m_pLabels, m_pStrings);
  // Fill read the old position through the new offset: when the offset goes from 0 to 1, position
  // 2 stood for 2 but is taken for 3. The bound value settles it, so 2 selects position 1.
  if (m_pVal != nullptr) SelectValue(*m_pVal);
  Adjust();
}

template <class T>
void cCtrlCombo<T>::DataToCtrl() {
  if (m_pVal != nullptr) SelectValue(*m_pVal);
}

template <class T>
void cCtrlCombo<T>::CtrlToData() {
  if (OwnerUpdating() || m_pVal == nullptr || m_hWnd == nullptr) return;
  T value;
  if (this->ValueAt(CurSel(), value)) *m_pVal = value;
}

// The template bodies are in this source file, so a further type needs an instance here and its
// extern line in the header, or it will not link.
template class cCtrlCombo<char>;
template class cCtrlCombo<signed char>;
template class cCtrlCombo<unsigned char>;
template class cCtrlCombo<short>;
template class cCtrlCombo<unsigned short>;
template class cCtrlCombo<int>;
template class cCtrlCombo<unsigned int>;
