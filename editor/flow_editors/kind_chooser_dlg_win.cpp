#include "editor/flow_editors/kind_chooser_dlg_win.h"

#include "framework/report.h"

LRESULT cKindChooserDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  if (uMsg == WM_CLOSE) {
    Close(0);
  } else if (r == 0) {
    return 0;
  }
  OnPaint();
  return 1;
}

void cKindChooserDlg::OnPaint() {
  if (m_lpParentClass == nullptr) {
    DebugBox("m_lpParentClass->RedrawList()できない！ m_lpParentClass->RedrawList() = %u", 0u);
    return;
  }
  m_lpParentClass->RefreshLists();
}
