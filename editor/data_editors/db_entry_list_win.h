// A database page's second list: the entries of one vector of the page's
// current record (an effect's frames, a sword type's positions), edited in
// place with a modal entry dialog. "挿入" inserts a default entry at the
// selected row and edits it (a cancelled edit takes it out again), "編集"
// and a double click edit the selected entry, "削除" deletes the selected
// ones; the list keeps 1 up to its most entries, and its keys and pop-up
// menu cut, copy, paste, insert and delete.
#pragma once

#include <windows.h>

#include <new>
#include <vector>

#include "base/report.h"
#include "base/safe_delete.h"
#include "framework/windows/ctrl_set_win.h"

// TDlg is made with (parent, window list, the entry, anchor control).
template <class T, class TDlg>
class cDbEntryList {
 public:
  // What a command of the list asks of the page.
  enum : int { kNotMine = 0, kDone = 1, kStore = 2 };

  void Describe(WORD wListId, std::vector<T>* pEntries, typename cRecordList<T>::NameFn pfnName, int nMost,
                WORD wInsert, WORD wEdit, WORD wDelete) {
    m_pEntries = pEntries;
    m_wInsert = wInsert;
    m_wEdit = wEdit;
    m_wDelete = wDelete;
    m_vList.Resize(1);
    SetCtrlDesc<T>(m_vList.Desc(0), wListId, nullptr, pEntries, nullptr, 1, pfnName, 0, 1, nMost, 0, 1, 0);
  }
  void Create(cDlg* pPage) {
    CreateCtrls(pPage, m_vList);
    List().SetCmdSet(108, 115, 1, 1);
  }
  cCtrlList<T>& List() { return m_vList.At(0); }
  cListRows* Rows() { return m_vList.m_bCreated ? &List() : nullptr; }
  int RightClick(POINT pt) { return m_vList.m_bCreated ? List().OnClick(pt) : 0; }
  HMENU Menu() { return m_vList.m_bCreated ? List().m_hPopup : nullptr; }

  // The list's notifications, keys and menu and its three buttons.
  int OnCommand(cDlg* pPage, WORD wId, WORD wCode) {
    if (!m_vList.m_bCreated) return kNotMine;
    cCtrlList<T>& list = List();
    if (list.OnCommandKey(wId) || list.OnCommandMenu(wId)) {
      list.GetItemText();
      return kStore;
    }
    if (wId == list.m_wId) {
      if (wCode == LBN_SELCHANGE) list.OnSelChange();
      if (wCode == LBN_DBLCLK) return Edit(pPage) ? kStore : kDone;
      return kDone;
    }
    if (wCode != BN_CLICKED) return kNotMine;
    if (wId == m_wEdit) return Edit(pPage) ? kStore : kDone;
    if (wId == m_wInsert) {
      if (list.GetCurRow() == -1) list.SelectOnly(0, 0);
      list.InsertWithEditRun([&] { return Edit(pPage) != 0; });
      return kStore;
    }
    if (wId == m_wDelete) {
      list.DeleteRows(-1, 0);
      return kStore;
    }
    return kNotMine;
  }

 private:
  // The dialog on the selected entry: 1 after OK, the rows rebuilt.
  int Edit(cDlg* pPage) {
    cCtrlList<T>& list = List();
    const int nPos = list.GetCurPos();
    if (nPos < 0 || static_cast<size_t>(nPos) >= m_pEntries->size()) return 0;
    list.m_nLastOp = kListOpEdit;
    m_pDlg =
        new (std::nothrow) TDlg(pPage, pPage->m_pWndList, &(*m_pEntries)[static_cast<size_t>(nPos)], &list);
    if (m_pDlg == nullptr) return NoMemoryExit();
    const INT_PTR nResult = m_pDlg->DoModal(0);
    SafeDelete(m_pDlg);
    if (nResult != 1) return 0;
    list.GetItemText();
    list.RefreshRows();
    return 1;
  }

  std::vector<T>* m_pEntries = nullptr;
  WORD m_wInsert = 0;
  WORD m_wEdit = 0;
  WORD m_wDelete = 0;
  TDlg* m_pDlg = nullptr;  // while it runs
  cCtrlSet<cCtrlList<T>> m_vList;
};
