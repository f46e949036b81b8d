// Running a kind chooser on the current record of a record list: the
// condition lists and the item command list open their choosers so.
#pragma once

#include <windows.h>

#include <new>

#include "base/report.h"
#include "base/safe_delete.h"
#include "framework/windows/ctrl_list_win.h"
#include "framework/windows/dlg_win.h"

// Runs chooser class TDlg (template wDlgId) on the record the context
// names, with the list's owner as parent and its corner on the list's;
// nListMode 1 hides, 2 disables the window list meanwhile. The chooser is
// kept in *ppSlot while it runs. 1 after OK, with the lines rebuilt; 0
// when the list has no current record or nothing was confirmed.
template <class TDlg, class T, class TCtx>
int RunListChooser(cCtrlList<T>& list, TDlg** ppSlot, WORD wDlgId, const TCtx& ctx, const void* pRecord,
                   cWndList* pWndList, int nListMode) {
  if (list.GetCurPos() == -1 || pRecord == nullptr) return 0;
  TDlg* pHeld = nullptr;
  TDlg*& pDlg = ppSlot != nullptr ? *ppSlot : pHeld;
  pDlg = new (std::nothrow) TDlg(wDlgId, list.m_pOwner, kWndDialog, &ctx, pWndList, &list, 0);
  if (pDlg == nullptr) {
    NoMemoryExit();
    return 0;
  }
  const int nFlags = nListMode == 1 ? kRunHideList : nListMode == 2 ? kRunDisableList : 0;
  const INT_PTR nResult = pDlg->DoModal(nFlags);
  SafeDelete(pDlg);
  if (nResult != 1) return 0;
  list.GetItemText();
  list.RefreshRows();
  return 1;
}
