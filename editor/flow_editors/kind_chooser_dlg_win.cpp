#include "editor/flow_editors/kind_chooser_dlg_win.h"

#include "editor/flow_editors/kind_dlg_launch_win.h"
#include "framework/report.h"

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
