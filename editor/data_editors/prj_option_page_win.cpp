#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <prsht.h>

#include "editor/data_editors/prj_option_pages_win.h"
#include "editor/data_editors/prj_option_sheet_win.h"

cPrjPage::cPrjPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cDlg(wTemplateId, pParent, kWndPage, pWndList) {}

LRESULT cPrjPage::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vText);
  CreateCtrls(this, m_vCombo);
  CreateCtrls(this, m_vButton);
  DataToCtrls();
  UpdateEnables();
  m_bInit = 1;
  return 0;
}

void cPrjPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  if (m_bInit && !m_bUpdating) {
    if (HIWORD(wParam) == BN_CLICKED) OnClick(LOWORD(wParam));
    if (GetChangedCtrlId(wParam) != 0) UpdateEnables();
  }
  if (m_hSheet != nullptr) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

LRESULT cPrjPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_CLOSE:
      Close(0);
      break;
    case WM_DESTROY:
      return 1;
    case WM_NOTIFY: {
      const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
      if (pHdr == nullptr) break;
      if (pHdr->code == static_cast<UINT>(PSN_SETACTIVE) && m_bInit) UpdateEnables();
      if (pHdr->code == static_cast<UINT>(PSN_APPLY)) {
        // A failed save keeps the sheet open with the values shown.
        cPrjOptionSheet* pSheet = static_cast<cPrjOptionSheet*>(m_pSheet);
        const int bSaved = pSheet != nullptr ? pSheet->Apply(this) : 0;
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, bSaved ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
      }
      break;
    }
    default:
      if (r == 0) return 0;
      break;
  }
  OnPaint();
  return 1;
}
