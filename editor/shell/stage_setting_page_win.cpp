/*
 * Runs the life of a settings page: the control sets are made, the derived page adds its own in
 * OnCreated, all are filled, and UpdateEnables then works from what the controls show. Later
 * commands and the page's activation run UpdateEnables again.
 */
#include "editor/shell/stage_setting_page_win.h"

#include <commctrl.h>
#include <prsht.h>

cStageSettingPage::cStageSettingPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cDlg(wTemplateId, pParent, kWndPage, pWndList) {}

LRESULT cStageSettingPage::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vEdit);
  CreateCtrls(this, m_vCombo);
  CreateCtrls(this, m_vEditD);
  CreateCtrls(this, m_vText);
  OnCreated();
  DataToCtrls();
  UpdateEnables();
  // Set last, so that commands raised while the controls are filled do not run UpdateEnables
  // early; cStageBasicPage also knows its first UpdateEnables by the 0.
  m_bInit = 1;
  return 0;
}

void cStageSettingPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  if (m_bInit && GetChangedCtrlId(wParam) != 0) UpdateEnables();
  if (m_hSheet != nullptr) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

LRESULT cStageSettingPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
  if (uMsg == WM_NOTIFY && m_bInit) {
    const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    if (pHdr != nullptr && pHdr->code == static_cast<UINT>(PSN_SETACTIVE)) UpdateEnables();
  }
  return r;
}

int cStageSettingPage::IsChecked(WORD wId) const {
  return m_hWnd != nullptr && IsDlgButtonChecked(m_hWnd, wId) == BST_CHECKED ? 1 : 0;
}

int cStageSettingPage::ComboPos(WORD wId) const {
  return m_hWnd != nullptr ? static_cast<int>(SendDlgItemMessageA(m_hWnd, wId, CB_GETCURSEL, 0, 0)) : -1;
}
