// The records of the record-list editor, apart from its window: the
// project's array (the source), the page's working copy that every edit
// changes, the edit record through which the page's other controls edit
// the current row's record, the list's own clipboard of copied records,
// and the seven editing operations with their limits (a minimum number of
// records that deleting leaves, a maximum that inserting, appending and
// pasting may reach). A refused edit beeps and returns 0.
//
// The records are a growable array (mode 1) or, in mode 0, a doubly linked
// list whose rows the list shows and whose editing commands change nothing.
// A list over strings (T = std::string) also offers AddString, AddStrings
// and ResetStrings. Rows, selection and command ids are cListRows's.
#pragma once

#include <algorithm>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

#include "base/guarded_access.h"
#include "framework/windows/list_rows.h"

// A record back to its defaults: its Init when it has one, else a new value.
template <class T>
auto ResetListRecord(T& rec, int) -> decltype(rec.Init(), void()) {
  rec.Init();
}
template <class T>
void ResetListRecord(T& rec, long) {
  rec = T();
}

template <class T>
class cRecordList : public cListRows {
 public:
  // Fills the name text of a row: (out, data index, record).
  using NameFn = void (*)(std::string& out, int nIndex, const T& rec);

  struct Desc {
    uint16_t wId = 0;
    int nMode = 1;
    int bMulti = 0;
    std::vector<T>* pSource = nullptr;
    std::list<T>* pLinkedSource = nullptr;
    std::vector<T>* pWork = nullptr;
    std::list<T>* pLinkedWork = nullptr;
    T* pEdit = nullptr;
    int bNumbers = 0;
    int nMin = 0;
    int nMax = 0;
    int nFirst = 0;
    int bTrailing = 0;
    int bAllowNone = 0;
    NameFn pfnName = nullptr;
  };

  // Takes the description, copies the source into the working copy, makes
  // row 0 current and builds the rows.
  void Bind(const Desc& d) {
    m_nMode = d.nMode;
    if (m_nMode == 1) {
      m_pLinkedSource = nullptr;
      m_pLinkedWork = nullptr;
      m_pSource = d.pSource;
      m_pWork = d.pWork;
      if (m_pSource != nullptr && m_pWork != nullptr) *m_pWork = *m_pSource;
    } else {
      m_pSource = nullptr;
      m_pWork = nullptr;
      m_pLinkedSource = d.pLinkedSource;
      m_pLinkedWork = d.pLinkedWork;
      if (m_pLinkedSource != nullptr && m_pLinkedWork != nullptr) *m_pLinkedWork = *m_pLinkedSource;
    }
    m_pEdit = d.pEdit;
    m_bMulti = d.bMulti;
    m_pfnName = d.pfnName;
    m_bNumbers = d.bNumbers;
    m_nMin = d.nMin;
    m_nMax = d.nMax;
    m_nFirst = d.nFirst;
    m_bTrailing = d.bTrailing;
    // Such a list can be empty and then has no row to select.
    m_bAllowNone = d.bAllowNone || (m_nMin < 1 && !m_bTrailing) ? 1 : 0;
    m_vSel.clear();
    m_vPrevSel.clear();
    if (m_bMulti) FitFlags(Rows());
    m_nCur = m_nPrevCur = m_nAnchor = -1;
    m_nTop = 0;
    if (m_nMode == 1 && Length() > 0) SetCurPos(0, 1);
    GetItemText();
    RefreshRows();
  }

  // The source into the working copy (keeping a current record), then the
  // rows.
  void LoadFromSource() {
    if (m_nMode == 1 && m_pSource != nullptr && m_pWork != nullptr) {
      *m_pWork = *m_pSource;
      if (m_pEdit != nullptr) {
        const int nLen = Length();
        if (static_cast<unsigned>(GetCurPos()) >= static_cast<unsigned>(nLen)) {
          // The last record row.
          const int nRow = nLen - m_nFirst - 1;
          if (m_bMulti) {
            FitFlags(Rows());
            SelectOnly(nRow, 1);
          } else {
            SetCurPos(nRow, 1);
          }
        }
        CopyCurToEdit();
      }
    } else if (m_nMode == 0 && m_pLinkedSource != nullptr && m_pLinkedWork != nullptr) {
      *m_pLinkedWork = *m_pLinkedSource;
    }
    GetItemText();
  }

  // The working copy into the source.
  void StoreToSource() {
    if (m_nMode == 1 && m_pSource != nullptr && m_pWork != nullptr) {
      *m_pSource = *m_pWork;
    } else if (m_nMode == 0 && m_pLinkedSource != nullptr && m_pLinkedWork != nullptr) {
      *m_pLinkedSource = *m_pLinkedWork;
    }
  }

  // The page's controls changed the edit record: back into its row.
  int StoreEditRecord() {
    if (m_nCur == -1 || IsTrailingRow(m_nCur) || !IsRecordRow(m_nCur)) return 0;
    if (m_nMode == 1 && m_pEdit != nullptr) VecAt(*m_pWork, m_nFirst + m_nCur) = *m_pEdit;
    GetItemText();
    RefreshRows();
    return 1;
  }

  int CopyRows() override {
    m_nLastOp = kListOpCopy;
    if (!m_bMulti) {
      m_nCur = GetCurRow();
      if (m_nCur == -1 || IsTrailingRow(m_nCur) || !IsRecordRow(m_nCur)) {
        Beep();
        return 0;
      }
      if (m_nMode == 1) m_vClip.assign(1, VecAt(*m_pWork, m_nFirst + m_nCur));
      return 1;
    }
    if (m_nMode == 1) {
      m_vClip.clear();
      for (size_t i = 0; i < m_vSel.size(); ++i) {
        const int nRow = static_cast<int>(i);
        if (m_vSel[i] && IsRecordRow(nRow)) m_vClip.push_back(VecAt(*m_pWork, m_nFirst + nRow));
      }
    }
    return 1;
  }

  int CutRows() override {
    if (!CopyRows()) return 0;
    // The clipboard keeps the copy even when nothing may be deleted.
    if (!DeleteRows(-1, 0)) return 0;
    m_nLastOp = kListOpCut;
    return 1;
  }

  int PasteRows() override {
    m_nLastOp = kListOpPaste;
    m_nCur = GetCurRow();
    if (m_nCur == -1) {
      Beep();
      return 0;
    }
    if (m_nMode == 1) {
      if (Full()) {
        Beep();
        return 0;
      }
      for (size_t i = 0; i < m_vClip.size(); ++i) {
        const size_t nAt = std::min(static_cast<size_t>(m_nFirst + m_nCur) + i, m_pWork->size());
        m_pWork->insert(m_pWork->begin() + static_cast<std::ptrdiff_t>(nAt), m_vClip[i]);
        if (Full() && i + 1 < m_vClip.size()) {
          Beep();  // the rest would pass the maximum
          break;
        }
      }
      if (m_pEdit != nullptr && IsRecordRow(m_nCur)) *m_pEdit = VecAt(*m_pWork, m_nFirst + m_nCur);
    }
    GetItemText();
    RefreshRows();
    return 1;
  }

  int AppendRow() override {
    m_nLastOp = kListOpAppend;
    if (m_nMode == 1) {
      if (Full()) {
        Beep();
        return 0;
      }
      m_pWork->push_back(T());
      m_nCur = Length() - 1 - m_nFirst;
      if (m_pEdit != nullptr) *m_pEdit = m_pWork->back();
      if (m_bMulti) FitFlags(Rows());
      SelectOnly(m_nCur, 0);
    }
    GetItemText();
    RefreshRows();
    return 1;
  }

  int InsertRow() override {
    m_nLastOp = kListOpInsert;
    m_nCur = GetCurRow();
    if (m_nCur == -1) return 0;
    if (m_nMode == 1) {
      if (Full()) {
        Beep();
        return 0;
      }
      const size_t nAt = std::min(static_cast<size_t>(m_nFirst + m_nCur), m_pWork->size());
      auto it = m_pWork->insert(m_pWork->begin() + static_cast<std::ptrdiff_t>(nAt), T());
      if (m_pEdit != nullptr) *m_pEdit = *it;
      if (m_bMulti) FitFlags(Rows());
    }
    GetItemText();
    RefreshRows();
    return 1;
  }

  int ClearRows() override {
    m_nLastOp = kListOpClear;
    if (m_nMode == 1) {
      if (!m_bMulti) {
        m_nCur = GetCurRow();
        if (!IsTrailingRow(m_nCur) && IsRecordRow(m_nCur)) {
          T& rec = VecAt(*m_pWork, m_nFirst + m_nCur);
          ResetListRecord(rec, 0);
          if (m_pEdit != nullptr) *m_pEdit = rec;
        }
      } else {
        for (size_t i = 0; i < m_vSel.size(); ++i) {
          if (m_vSel[i] && IsRecordRow(static_cast<int>(i)))
            ResetListRecord(VecAt(*m_pWork, m_nFirst + static_cast<int>(i)), 0);
        }
        const int nCur = GetCurRow();
        if (m_pEdit != nullptr && IsRecordRow(nCur)) *m_pEdit = VecAt(*m_pWork, m_nFirst + nCur);
      }
    }
    GetItemText();
    RefreshRows();
    return 1;
  }

  int DeleteRows(int nRow, int bOnly) override {
    m_nLastOp = kListOpDelete;
    if (m_nMode == 1) {
      if (!(m_bMulti ? DeleteSelected(bOnly) : DeleteOne(nRow))) return 0;
    }
    GetItemText();
    RefreshRows();
    return 1;
  }

  // Resizes the shown records to n (new records default, surplus ones
  // dropped from the end): 1, or 0 outside [minimum, maximum].
  int SetCount(int n) {
    if (n < m_nMin || n > m_nMax) {
      Beep();
      return 0;
    }
    if (m_nMode == 1) {
      m_pWork->resize(static_cast<size_t>(m_nFirst + n));
      if (m_nCur < 0 || m_nFirst + m_nCur >= Length()) {
        m_nCur = 0;
        LbSetCurSel(0);
        if (m_pEdit != nullptr) {
          if (Length() > m_nFirst) {
            *m_pEdit = VecAt(*m_pWork, m_nFirst);
          } else {
            ResetListRecord(*m_pEdit, 0);
            m_nCur = -1;
          }
        }
        if (m_bMulti) {
          // The new current row alone is selected, as in a single selection.
          FitFlags(Rows());
          std::fill(m_vSel.begin(), m_vSel.end(), 0);
          if (m_nCur >= 0 && !m_vSel.empty()) m_vSel[0] = 1;
          m_nAnchor = m_nCur;
        }
      } else if (m_pEdit != nullptr) {
        *m_pEdit = VecAt(*m_pWork, m_nFirst + m_nCur);
      }
    }
    GetItemText();
    RefreshRows();
    return 1;
  }

  // Inserts a record and lets the user edit it (runEdit runs the edit
  // dialog: its result). A cancelled edit removes the record again.
  // 1 after an edit confirmed, 0 when the insert was refused or the edit
  // cancelled.
  template <class TRun>
  int InsertWithEditRun(TRun runEdit) {
    if (!InsertRow()) return 0;
    m_nLastOp = kListOpInsert;
    if (!runEdit()) {
      DeleteRows(m_nCur, 1);
      m_nLastOp = kListOpInsert;
      return 0;
    }
    SelectNext(1);
    return 1;
  }

  // --- Lists over strings ---
  // Appends the text (with bUnique only when no equal text is there);
  // refused with a beep at the maximum. Nothing at all without an array.
  void AddString(const std::string& strText, int bUnique) {
    if (m_pWork == nullptr) return;
    AppendString(strText, bUnique);
    AfterStrings();
  }
  void AddStrings(const std::vector<std::string>& vTexts, int bUnique) {
    if (m_pWork == nullptr) return;
    for (const std::string& str : vTexts) {
      if (!AppendString(str, bUnique)) break;
    }
    AfterStrings();
  }
  // Removes every shown entry (those in front of row 0 stay).
  void ResetStrings() {
    if (m_pWork != nullptr && static_cast<int>(m_pWork->size()) > m_nFirst)
      m_pWork->resize(static_cast<size_t>(m_nFirst));
    AfterStrings();
  }

  std::vector<T>* m_pSource = nullptr;
  std::vector<T>* m_pWork = nullptr;
  std::list<T>* m_pLinkedSource = nullptr;
  std::list<T>* m_pLinkedWork = nullptr;
  T* m_pEdit = nullptr;
  std::vector<T> m_vClip;
  T m_Blank{};
  NameFn m_pfnName = nullptr;

 protected:
  int Length() const override {
    if (m_nMode == 1) return m_pWork != nullptr ? static_cast<int>(m_pWork->size()) : 0;
    return m_pLinkedWork != nullptr ? static_cast<int>(m_pLinkedWork->size()) : 0;
  }
  bool HasEdit() const override { return m_pEdit != nullptr; }
  void CopyCurToEdit() override {
    if (m_pEdit == nullptr || m_nCur == -1 || IsTrailingRow(m_nCur) || !IsRecordRow(m_nCur)) return;
    *m_pEdit = Record(m_nFirst + m_nCur);
  }
  void BlankToEdit() override {
    if (m_pEdit != nullptr) *m_pEdit = m_Blank;
  }
  void NameOf(std::string& out, int nIndex) override {
    const T& rec = Record(nIndex);
    if (m_pfnName != nullptr) {
      m_pfnName(out, nIndex, rec);
    } else {
      DefaultName(out, rec);
    }
  }

 private:
  T& Record(int nIndex) {
    if (m_nMode == 1) return VecAt(*m_pWork, nIndex);
    return ListAt(*m_pLinkedWork, nIndex);
  }
  bool Full() const { return Length() >= m_nFirst + m_nMax; }

  static void DefaultName(std::string& out, const std::string& str) { out = str; }
  template <class U>
  static void DefaultName(std::string&, const U&) {}

  int DeleteOne(int nRow) {
    m_nCur = nRow == -1 ? GetCurRow() : nRow;
    if (m_nCur == -1 || IsTrailingRow(m_nCur) || !IsRecordRow(m_nCur)) return 1;
    if (Length() <= m_nFirst + m_nMin) {
      Beep();
      return 0;
    }
    m_pWork->erase(m_pWork->begin() + (m_nFirst + m_nCur));
    if (m_nFirst + m_nCur < Length()) {
      if (m_pEdit != nullptr) *m_pEdit = VecAt(*m_pWork, m_nFirst + m_nCur);
      return 1;
    }
    // The last record went: the row above becomes current.
    --m_nCur;
    LbSetCurSel(m_nCur);
    if (m_pEdit != nullptr) {
      if (Length() > m_nFirst) {
        *m_pEdit = VecAt(*m_pWork, m_nFirst + m_nCur);
      } else {
        ResetListRecord(*m_pEdit, 0);
        m_nCur = -1;
      }
    }
    return 1;
  }

  // Multiple selection: the selected record rows (bOnly: the current row
  // only), as far as the minimum allows.
  int DeleteSelected(int bOnly) {
    if (Length() <= m_nFirst + m_nMin) {
      Beep();
      return 0;
    }
    int nErased = 0;
    for (size_t i = 0; i < m_vSel.size();) {
      const int nRow = static_cast<int>(i);
      if (bOnly && nRow != m_nCur) {
        ++i;
        continue;
      }
      if (Length() <= m_nFirst + m_nMin) break;
      if (!m_vSel[i] || !IsRecordRow(nRow)) {
        ++i;
        continue;
      }
      if (nRow < m_nCur) --m_nCur;
      m_pWork->erase(m_pWork->begin() + (m_nFirst + nRow));
      m_vSel.erase(m_vSel.begin() + nRow);
      ++nErased;
      if (bOnly) break;
    }
    if (nErased == 0) {
      Beep();
      return 0;
    }
    // A current row that no longer exists becomes the last row; with no
    // record left there is none.
    const int nRows = Rows();
    if (m_nCur >= nRows) m_nCur = nRows - 1;
    if (m_pEdit != nullptr && m_nCur != -1) {
      if (IsRecordRow(m_nCur)) {
        *m_pEdit = VecAt(*m_pWork, m_nFirst + m_nCur);
      } else {
        ResetListRecord(*m_pEdit, 0);
      }
    }
    if (Length() <= m_nFirst) m_nCur = -1;
    FitFlags(nRows);
    std::fill(m_vSel.begin(), m_vSel.end(), 0);
    if (m_nCur >= 0) m_vSel[static_cast<size_t>(m_nCur)] = 1;
    m_nAnchor = m_nCur;
    return 1;
  }

  // 1 when the text went in or was already there (unique), 0 at the
  // maximum.
  int AppendString(const std::string& strText, int bUnique) {
    if (bUnique && std::find(m_pWork->begin(), m_pWork->end(), strText) != m_pWork->end()) return 1;
    if (Full()) {
      Beep();
      return 0;
    }
    m_pWork->push_back(strText);
    return 1;
  }
  void AfterStrings() {
    OnSelChange();
    GetItemText();
    RefreshRows();
  }
};

// What both forms of a record list's description hold (ctrl_set_win.h's
// SetCtrlDesc adds the records).
template <class T>
void SetListDesc(typename cRecordList<T>::Desc& d, uint16_t wId, T* pEdit, int bMulti,
                 typename cRecordList<T>::NameFn pfnName, int bNumbers, int nMin, int nMax, int nFirst,
                 int bTrailing, int bAllowNone) {
  d = typename cRecordList<T>::Desc();
  d.wId = wId;
  d.pEdit = pEdit;
  d.bMulti = bMulti;
  d.pfnName = pfnName;
  d.bNumbers = bNumbers;
  d.nMin = nMin;
  d.nMax = nMax;
  d.nFirst = nFirst;
  d.bTrailing = bTrailing;
  d.bAllowNone = bAllowNone;
}

// After a paste into an array list that held nBefore records: fn runs on
// every pasted record (they start at the current row), and the rows are
// rebuilt.
template <class T, class Fn>
void ForEachPasted(cRecordList<T>& list, size_t nBefore, Fn fn) {
  const int nPos = list.GetCurPos();
  if (nPos < 0 || list.m_pWork == nullptr || list.m_pWork->size() < nBefore) return;
  const size_t nAdded = list.m_pWork->size() - nBefore;
  for (size_t i = 0; i < nAdded && static_cast<size_t>(nPos) + i < list.m_pWork->size(); ++i)
    fn((*list.m_pWork)[static_cast<size_t>(nPos) + i]);
  list.GetItemText();
}
