// What the command and condition kind choosers share: the close box gives
// 0, and after every handled message the opener's lists are refreshed, so
// a list shows an edited row as soon as a kind dialog has closed.
#pragma once

#include <windows.h>

#include "framework/dlg_win.h"

class cKindChooserDlg : public cDlg {
 public:
  using cDlg::cDlg;

  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  // The opener's lists redrawn.
  void OnPaint() override;
};
