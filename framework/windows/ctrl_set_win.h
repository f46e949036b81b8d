// Control sets: for each control class a page uses, one array of entries,
// each a control object and its description side by side. The page sizes
// a set in its constructor, fills every description with SetCtrlDesc, and
// creates the controls in its dialog initialisation with CreateCtrls, which
// also appends them to the dialog's control list.
//
//   m_vEdit.Resize(2);
//   SetCtrlDesc(m_vEdit.Desc(0), 1130, &m_Work.m_nActionX, -999, 999, 1087, 1);
//   ...
//   CreateCtrls(this, m_vEdit);            // in OnInitDialog
//   FindCtrl(m_vEdit, 1130)->SetRange(0, 99);
//
// Entries never move: the dialog's list points at them, so a set keeps its
// size once its controls were created (Resize is refused from then on).
#pragma once

#include <windows.h>

#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/guarded_access.h"
#include "base/report.h"
#include "data_model/label_table.h"
#include "framework/windows/ctrl_combo_win.h"
#include "framework/windows/ctrl_edit_val_win.h"
#include "framework/windows/ctrl_list_win.h"
#include "framework/windows/ctrl_text_edit_win.h"
#include "framework/windows/ctrl_track_bar_win.h"
#include "framework/windows/ctrl_win.h"
#include "framework/windows/dlg_win.h"

template <class C>
struct CtrlEntry {
  C ctrl;
  typename C::Desc desc;
};

template <class C>
class cCtrlSet {
 public:
  // Sizes the set with default entries: false once its controls exist.
  bool Resize(int nCount) {
    if (m_bCreated) {
      ErrLog("cCtrlSet::Resize after CreateCtrls refused");
      return false;
    }
    m_v.resize(nCount > 0 ? static_cast<size_t>(nCount) : 0);
    for (auto& p : m_v) {
      if (!p) p.reset(new CtrlEntry<C>());
    }
    return true;
  }
  int Size() const { return static_cast<int>(m_v.size()); }
  // Entry i (guarded: a bad index is reported and closes the program).
  CtrlEntry<C>& Entry(int i) {
    std::unique_ptr<CtrlEntry<C>>& p = VecAt(m_v, i);
    return p ? *p : GuardedDummy<CtrlEntry<C>>();
  }
  C& At(int i) { return Entry(i).ctrl; }
  typename C::Desc& Desc(int i) { return Entry(i).desc; }

  bool m_bCreated = false;
  std::vector<std::unique_ptr<CtrlEntry<C>>> m_v;
};

// Descriptions, one filler per control class, the fields in their order.
inline void SetCtrlDesc(cCtrlStatic::Desc& d, WORD wId) {
  d.wId = wId;
}
inline void SetCtrlDesc(cCtrlCheck::Desc& d, WORD wId) {
  d.wId = wId;
}
// A check box bound to an integer field of any width.
template <class T>
void SetCtrlDesc(cCtrlCheckVal::Desc& d, WORD wId, T* pVal) {
  d.wId = wId;
  d.val = cBoundInt::Of(pVal);
}
template <class T>
void SetCtrlDesc(cCtrlRadio::Desc& d, WORD wId, T* pVal, int32_t nOwn) {
  d.wId = wId;
  d.val = cBoundInt::Of(pVal);
  d.nOwn = nOwn;
}
inline void SetCtrlDesc(cCtrlCanvas::Desc& d, WORD wId, int nWidth, int nHeight, int nLeft, int nTop) {
  d.wId = wId;
  d.nWidth = nWidth;
  d.nHeight = nHeight;
  d.nLeft = nLeft;
  d.nTop = nTop;
}
inline void SetCtrlDesc(cCtrlTrackBar::Desc& d, WORD wId, int32_t* pVal, int32_t nMin, int32_t nMax,
                        int32_t nPage, int32_t nLine, WORD wBuddyId) {
  d.wId = wId;
  d.pVal = pVal;
  d.nMin = nMin;
  d.nMax = nMax;
  d.nPage = nPage;
  d.nLine = nLine;
  d.wBuddyId = wBuddyId;
}
// The limits and step take the bound field's type.
template <class T>
void SetCtrlDesc(typename cCtrlEditVal<T>::Desc& d, WORD wId, T* pVal, std::common_type_t<T> min,
                 std::common_type_t<T> max, WORD wSpinId, std::common_type_t<T> step) {
  d.wId = wId;
  d.pVal = pVal;
  d.min = min;
  d.max = max;
  d.wSpinId = wSpinId;
  d.step = step;
}
// A combo box over a label table, position p standing for p + offset.
template <class T>
void SetCtrlDesc(typename cCtrlCombo<T>::Desc& d, WORD wId, T* pVal, const char* const* pLabels,
                 int nOffset) {
  d = typename cCtrlCombo<T>::Desc();
  d.wId = wId;
  d.pVal = pVal;
  d.pLabels = pLabels;
  d.nOffset = nOffset;
}
template <class T>
void SetCtrlDesc(typename cCtrlCombo<T>::Desc& d, WORD wId, T* pVal, const cLabelTable& labels, int nOffset) {
  SetCtrlDesc<T>(d, wId, pVal, labels.Data(), nOffset);
}
// A combo box over strings the page builds.
template <class T>
void SetCtrlDesc(typename cCtrlCombo<T>::Desc& d, WORD wId, T* pVal, const std::vector<std::string>* pStrings,
                 int nOffset) {
  d = typename cCtrlCombo<T>::Desc();
  d.wId = wId;
  d.pVal = pVal;
  d.pStrings = pStrings;
  d.nOffset = nOffset;
}
// Every field: labels or strings (the other null), offset, value table.
template <class T>
void SetCtrlDesc(typename cCtrlCombo<T>::Desc& d, WORD wId, T* pVal, const char* const* pLabels,
                 const std::vector<std::string>* pStrings, int nOffset, const std::vector<T>* pTable) {
  d.wId = wId;
  d.pVal = pVal;
  d.pLabels = pLabels;
  d.pStrings = pStrings;
  d.nOffset = nOffset;
  d.pTable = pTable;
}

// A text field: the bound string, the read limit (bytes with the
// terminating zero; characters + 1 in double-byte mode), the characters per
// line, the lines (0 in a limit: its default) and the double-byte mode.
inline void SetCtrlDesc(cCtrlTextEdit::Desc& d, WORD wId, std::string* pStr, int nReadLimit, int nMaxPerLine,
                        int nMaxLines, int bMbMode) {
  d.wId = wId;
  d.pStr = pStr;
  d.nReadLimit = nReadLimit;
  d.nMaxPerLine = nMaxPerLine;
  d.nMaxLines = nMaxLines;
  d.bMbMode = bMbMode;
}

// Arguments that take the type of the others.
template <class T>
struct cNoDeduce {
  using type = T;
};

// A record list over a growable array: the project's array (or null), the
// page's working copy, its edit record (or null), multiple selection, the
// row name callback, row numbers, the minimum and maximum record count,
// the records hidden in front of row 0, the trailing row, and whether the
// list may have no current row.
template <class T>
void SetCtrlDesc(typename cCtrlList<T>::Desc& d, WORD wId, typename cNoDeduce<std::vector<T>>::type* pSource,
                 std::vector<T>* pWork, typename cNoDeduce<T>::type* pEdit, int bMulti,
                 typename cRecordList<T>::NameFn pfnName, int bNumbers, int nMin, int nMax, int nFirst,
                 int bTrailing, int bAllowNone) {
  SetListDesc<T>(d, wId, pEdit, bMulti, pfnName, bNumbers, nMin, nMax, nFirst, bTrailing, bAllowNone);
  d.nMode = 1;
  d.pSource = pSource;
  d.pWork = pWork;
}
// The same over a doubly linked list.
template <class T>
void SetCtrlDesc(typename cCtrlList<T>::Desc& d, WORD wId, typename cNoDeduce<std::list<T>>::type* pSource,
                 std::list<T>* pWork, typename cNoDeduce<T>::type* pEdit, int bMulti,
                 typename cRecordList<T>::NameFn pfnName, int bNumbers, int nMin, int nMax, int nFirst,
                 int bTrailing, int bAllowNone) {
  SetListDesc<T>(d, wId, pEdit, bMulti, pfnName, bNumbers, nMin, nMax, nFirst, bTrailing, bAllowNone);
  d.nMode = 0;
  d.pLinkedSource = pSource;
  d.pLinkedWork = pWork;
}

// Attaches every control of the set to its item, in order, and appends it
// to the owner's control list: the number of entries.
template <class C>
int CreateCtrls(cDlg* pOwner, cCtrlSet<C>& set) {
  set.m_bCreated = true;
  for (auto& p : set.m_v) {
    p->ctrl.Attach(pOwner, p->desc);
    pOwner->AddCtrl(&p->ctrl);
  }
  return set.Size();
}

// Attaches every control of the set again (after the page changed the
// descriptions for another record); the owner's list already holds them.
template <class C>
int ReattachCtrls(cDlg* pOwner, cCtrlSet<C>& set) {
  for (auto& p : set.m_v) p->ctrl.Attach(pOwner, p->desc);
  return set.Size();
}

// Shows the debug box for an id no entry has and closes the program.
void CtrlNotFound(WORD wId);

// The first control of the set with the id, or null (see CtrlNotFound).
template <class C>
C* FindCtrl(cCtrlSet<C>& set, WORD wId) {
  for (auto& p : set.m_v) {
    if (p->desc.wId == wId) return &p->ctrl;
  }
  CtrlNotFound(wId);
  return nullptr;
}

// Enables or disables a control (an edit-value control with its up-down).
template <class C>
void EnableCtrl(cCtrlSet<C>& set, WORD wId, int bOn) {
  if (C* p = FindCtrl(set, wId)) p->Enable(bOn);
}

// 1 when a WM_COMMAND reports a change of the control (nKind, wId): a click
// of a button or bound check box, EN_CHANGE of an edit, a selection change
// of a combo box or list.
int IsCtrlChange(int nKind, WORD wId, WPARAM wParam);
