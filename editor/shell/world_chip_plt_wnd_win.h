// "マップチップパレット" (template 154): the world map's chips five to a row,
// beside the world map editor while it paints map chips. A click on a chip
// makes it the 1 x 1 brush; the status bar names the selected chip. The
// window goes with the editor or a palette switch, never by its close box.
#pragma once

#include <windows.h>

#include "framework/windows/dlg_win.h"

class cWorldChipPltWnd : public cDlg {
 public:
  // pEditor: the world map editor window, which owns it.
  explicit cWorldChipPltWnd(cWnd* pEditor);
  ~cWorldChipPltWnd() override;

  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  // The chip rows: at least one, also without chips.
  static int Rows();
  // The chip under a point of the view: five 32 x 32 cells a row from the
  // top row on.
  int ChipAt(int x, int y) const;

  int m_nTopRow = 0;

 private:
  void OnSize();
  void SavePlacement();
  int m_nMaxViewH = 32;
};
