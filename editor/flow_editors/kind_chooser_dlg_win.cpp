/*
 * Gives the kind choosers their common message handling: WndProc passes through KindDlgWndProc,
 * which calls OnPaint after a handled message to refresh the parent's lists.
 */
#include "editor/flow_editors/kind_chooser_dlg_win.h"

#include "base/report.h"
#include "editor/flow_editors/kind_dlg_launch_win.h"
#include "resources/editor_ids.h"

LRESULT cKindChooserDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return KindDlgWndProc(*this, hWnd, uMsg, wParam, lParam);
}

void cKindChooserDlg::OnPaint() {
  if (m_lpParentClass == nullptr) {
    DebugBox("m_lpParentClass->RedrawList()できない！ m_lpParentClass->RedrawList() = %u", 0u);
    return;
  }
  m_lpParentClass->RefreshLists();
}

void cKindChooserDlg::CreateKindButtons() {
  if (HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER)) ShowWindow(hHolder, SW_HIDE);
  CreateCtrls(this, m_vButton);
}

void cKindChooserDlg::ClickKindButton(WORD wButtonId) {
  // SendMessageA returns only after the click was handled, so a dialog opened modally by it has
  // ended by then.
  SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(wButtonId, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(m_hWnd, wButtonId)));
}
