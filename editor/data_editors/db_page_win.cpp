/*
 * Drives a database page from its creation through each command to its activation in the sheet.
 * Commands go to the main list and the base's buttons first, then to the page's own hook, then to
 * the lists' keys and menus. Edits flow from the controls into the current record and from there
 * into its row of the working copy. Selecting, adding or clearing rows goes the other way and
 * shows the current record in the controls again.
 */
#include "editor/data_editors/db_page_win.h"

#include <commctrl.h>
#include <prsht.h>

#include "editor/data_editors/chara_page_win.h"
#include "framework/windows/prop_sheet_win.h"
#include "framework/windows/value_dlg_win.h"
#include "resources/editor_ids.h"

cDbPage::cDbPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList, WORD wListId)
    : cDlg(wTemplateId, pParent, kWndPage, pWndList), m_wListId(wListId) {
  for (WORD wId : {kIdDbNew, kIdDbClear, kIdDbCount}) SetCtrlDesc(Add(m_vButton), wId);
}

LRESULT cDbPage::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER)) ShowWindow(hHolder, SW_HIDE);
  CreateMainList();
  CreatePageCtrls();
  CreateCtrls(this, m_vText);
  CreateCtrls(this, m_vEditU32);
  CreateCtrls(this, m_vEditU16);
  CreateCtrls(this, m_vCombo8);
  CreateCtrls(this, m_vButton);
  CreateCtrls(this, m_vCanvas);
  // With no row selected, LoadCurrent takes the first shown entry, which matches the first row
  // selected next.
  LoadCurrent();
  MainRows().SelectOnly(0, 1);
  OnCurrentLoaded();
  if (cListRows* p = SecondRows()) p->SelectOnly(0, 0);
  // The main list built its rows from the copy when it was made.
  UpdateCtrlsExcept(&MainCtrl());
  OnPageInit();
  m_bInit = 1;
  m_bShownByInit = InitShowIsFinal();
  return 0;
}

void cDbPage::PlainCtrlsToData() {
  for (cCtrl* p : m_vCtrl) {
    if (p->m_nKind != kCtrlList) p->CtrlToData();
  }
  // Called after the controls have written their values, so a page's own adjustments to the record
  // are not overwritten by them.
  OnCurrentStored();
}

void cDbPage::OnCount() {
  // This counts shown entries only: 10 stored records with 1 hidden in front give 9.
  int32_t n = ShownEntries();
  cCtrl* pAnchor = FindListedCtrl(m_vCtrl, kIdDbCount);
  if (!RunValueDlg(this, m_pWndList, &n, 1, MostEntries(), "データ数", pAnchor, 0)) return;
  SetShownEntries(n);
  ShowCurrent();
}

void cDbPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  // Any command that passes the filter may change what is shown, so the next activation has to
  // load and show the record again.
  m_bShownByInit = 0;
  cDlg::OnCommand(wParam, lParam);
  const WORD wId = LOWORD(wParam);
  const WORD wCode = HIWORD(wParam);
  if (wId == m_wListId && wCode == LBN_SELCHANGE) {
    MainRows().OnSelChange();
    ShowCurrent();
  } else if (wId == kIdDbNew) {
    MainRows().AppendRow();
    ShowCurrent();
  } else if (wId == kIdDbClear) {
    MainRows().ClearRows();
    ShowCurrent();
  } else if (wId == kIdDbCount) {
    OnCount();
  } else if (const int nOwn = OnPageCommand(wId, wCode, lParam); nOwn == kPageCommandEnds) {
    // Leaving here skips the storing, the list refresh and the change notice to the sheet.
    return;
  } else if (nOwn == 0) {
    if (MainRows().OnCommandKey(wId) || MainRows().OnCommandMenu(wId)) {
      ShowCurrent();
    } else if (cListRows* p = SecondRows()) {
      if (p->OnCommandKey(wId) || p->OnCommandMenu(wId)) p->GetItemText();
    }
  }
  if (m_bInit && !m_bUpdating) {
    // The rules run before the storing, so a name that follows a newly entered path is stored
    // together with that path.
    OnRefreshRules();
    // The main list is left out because its changes choose a record rather than edit one.
    if (GetChangedCtrlId(wParam) != 0 && wId != m_wListId) {
      PlainCtrlsToData();
      StoreCurrent();
    }
  }
  OnAfterCommand();
  RefreshLists();
  // PSM_CHANGED makes the sheet enable its Apply button.
  if (m_hSheet != nullptr) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

LRESULT cDbPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  if (m_bInit && IsRightClickDone()) {
    const POINT pt = {m_Mouse.nScreenX, m_Mouse.nScreenY};
    // The second list is asked only when the main list does not take the click.
    if (MainRightClick(pt)) {
      TrackPopup(static_cast<cCtrlListBase&>(MainCtrl()).m_hPopup);
    } else if (SecondRightClick(pt)) {
      TrackPopup(SecondMenu());
    }
  }
  if (uMsg == WM_NOTIFY && lParam != 0 && m_bInit &&
      reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_SETACTIVE)) {
    // Only an activation that follows initialisation with no command in between may skip the
    // reload; clearing the flag below makes later activations load the record again.
    if (!m_bShownByInit) {
      LoadCurrent();
      ShowCurrent();
    }
    m_bShownByInit = 0;
  }
  // The page's hook runs before Close, so it sees WM_CLOSE too.
  const int bOwn = OnPageMessage(uMsg, wParam, lParam);
  if (uMsg == WM_CLOSE) Close(0);
  return bOwn ? 1 : r;
}
