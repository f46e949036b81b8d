// What the command and condition kind choosers share: the close box gives
// 0, and after every handled message the opener's lists are refreshed, so
// a list shows an edited row as soon as a kind dialog has closed; one
// button per kind, and an existing record's kind opened as its button's
// click opens it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

class cKindChooserDlg : public cDlg {
 public:
  using cDlg::cDlg;

  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  // The opener's lists redrawn.
  void OnPaint() override;

  cCtrlSet<cCtrlCheck> m_vButton;  // kinds 1 on, in id order

 protected:
  // The buttons of kinds 1 to nButtons, by the ids of the kind table.
  template <class TKind>
  void DescribeKindButtons(const std::vector<TKind>& vKind, int nButtons) {
    SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    m_vButton.Resize(nButtons);
    for (int i = 0; i < nButtons; ++i)
      SetCtrlDesc(m_vButton.Desc(i), vKind[static_cast<size_t>(i + 1)].m_wButtonId);
  }
  // On initialisation: the focus holder hidden, the buttons created.
  void CreateKindButtons();
  // The kind's dialog opened as a click on its button opens it.
  void ClickKindButton(WORD wButtonId);
};
