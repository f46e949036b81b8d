// What the stage background layer dialog and the world map settings share:
// a palette colour number shown in a swatch beside its field, a picture path
// field that "参照" fills from a folder of the project, and a close box that
// cancels.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

class cBackDlg : public cDlg {
 public:
  using cDlg::cDlg;

  // The close box closes with 0; every message handled repaints the swatch,
  // which the controls' own painting may have covered.
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The path field over pPath and the swatch; created after the dialog's
  // other controls.
  void BindPathAndSwatch(WORD wPath, std::string* pPath, WORD wSwatch);
  void CreatePathAndSwatch();
  // The swatch in the colour number a field shows, while typing too.
  template <class T>
  void PaintSwatch(cCtrlSet<cCtrlEditVal<T>>& set, WORD wColor) {
    if (cCtrlEditVal<T>* pColor = FindCtrl(set, wColor)) ShowSwatch(pColor->ParseText());
  }
  // "参照": a bitmap below the project folder pszFolder into the path field.
  void ChoosePicture(const char* pszFolder, const char* pszTitle);

 private:
  void ShowSwatch(int64_t nColor);

  WORD m_wPath = 0;
  cCtrlSet<cCtrlTextEdit> m_vText;
  cCtrlSet<cCtrlCanvas> m_vSwatch;
};
