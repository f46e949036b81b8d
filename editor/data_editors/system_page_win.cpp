/*
 * Turns the control descriptions a page's constructor gathered into live controls, loads them from
 * the data and reruns the enable logic as the user works. m_bInit is set last in OnInitDialog and
 * holds the click and enable hooks back until the controls exist and are filled. A page built with
 * bEndsSheet also acts for the whole sheet, on Apply and when its window is destroyed.
 */
#include "editor/data_editors/system_page_win.h"

#include <commctrl.h>
#include <prsht.h>

#include "editor/data_editors/system_sheet_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/sound/sound_preview.h"

cSysPage::cSysPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList, int bEndsSheet)
    : cDlg(wTemplateId, pParent, kWndPage, pWndList), m_bEndsSheet(bEndsSheet) {}

// The order matters: DataToCtrls needs the controls made, and UpdateEnables reads what they show
// after loading.
LRESULT cSysPage::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vEdit32);
  CreateCtrls(this, m_vEditU32);
  CreateCtrls(this, m_vEdit8);
  CreateCtrls(this, m_vText);
  CreateCtrls(this, m_vCombo);
  CreateCtrls(this, m_vComboI);
  CreateCtrls(this, m_vButton);
  CreateCtrls(this, m_vCanvas);
  DataToCtrls();
  UpdateEnables();
  m_bInit = 1;
  return 0;
}

void cSysPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  if (m_bInit && !m_bUpdating) {
    if (HIWORD(wParam) == BN_CLICKED) OnClick(LOWORD(wParam));
    if (GetChangedCtrlId(wParam) != 0) UpdateEnables();
  }
  if (m_hSheet != nullptr) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

LRESULT cSysPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_CLOSE:
      Close(0);
      break;
    case WM_DESTROY:
      if (m_bEndsSheet) {
        // The music page 3 started ends with the sheet.
        SoundPreview().StopMusic();
        if (g_pStageEditWnd != nullptr) g_pStageEditWnd->OnSystemSheetClosed();
      }
      // Returns here so that the paint hook below does not run on a window being destroyed.
      return 1;
    case WM_NOTIFY: {
      const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
      if (pHdr == nullptr) break;
      if (pHdr->code == static_cast<UINT>(PSN_SETACTIVE) && m_bInit) UpdateEnables();
      // One page can answer for all, since cSystemSheet::Apply walks every created page itself.
      if (pHdr->code == static_cast<UINT>(PSN_APPLY) && m_bEndsSheet) {
        // A failed save keeps the sheet open with the values shown.
        cSystemSheet* pSheet = static_cast<cSystemSheet*>(m_pSheet);
        // A missing sheet counts as a failed save.
        const int bSaved = pSheet != nullptr ? pSheet->Apply() : 0;
        // A dialog hands its answer to the sheet through DWLP_MSGRESULT; the return value alone
        // would not carry it.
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

int cSysPage::IsChecked(WORD wId) const {
  return m_hWnd != nullptr && IsDlgButtonChecked(m_hWnd, wId) == BST_CHECKED ? 1 : 0;
}

void cSysPage::SetChecked(WORD wId, int bOn) {
  if (m_hWnd != nullptr) CheckDlgButton(m_hWnd, wId, bOn ? BST_CHECKED : BST_UNCHECKED);
}
