/*
 * Creates the controls that a derived dialog described in its constructor, fills them from the
 * bound entry and writes them back on OK alone.
 */
#include "editor/data_editors/db_entry_dlg_win.h"

#include "resources/editor_ids.h"

namespace {

enum : WORD { kIdOk = 1000, kIdCancel = 1001 };

}  // namespace

LRESULT cDbEntryDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER)) ShowWindow(hHolder, SW_HIDE);
  CreateCtrls(this, m_vEditI32);
  CreateCtrls(this, m_vEditU32);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vCombo);
  DataToCtrls();
  m_bInit = 1;
  return 0;
}

void cDbEntryDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  if (LOWORD(wParam) == kIdOk) {
    // The values must be read before Close, while the dialog is still running.
    CtrlsToData();
    Close(1);
  } else if (LOWORD(wParam) == kIdCancel) {
    Close(0);
  }
}

LRESULT cDbEntryDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  // Closing the window gives 0 like Cancel, without writing the controls back.
  if (uMsg == WM_CLOSE) {
    Close(0);
    return 1;
  }
  return r;
}
