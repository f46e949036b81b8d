// The character group window "キャラのグループ情報" (template 271): 60
// push-like buttons, one per character group 0..59, of which those the
// open stage's placed characters use show pressed at every repaint. The
// stage editor window makes it at start-up as the side window of
// placement record 7 and shows it with the character palettes.
//
// The stage editor's accelerators work here: their commands and Space go
// on to the stage editor window. The close box does nothing (the view
// menu shows and hides the window). When the window is destroyed its
// placement is stored and "e_data\\EditConfig.dat" saved.
#pragma once

#include <windows.h>

#include <cstdint>

#include "editor/data_editors/data_move.h"
#include "editor/shell/side_wnd_win.h"
#include "framework/windows/ctrl_set_win.h"

class cCharaGroupWnd : public cSideWnd {
 public:
  // Opens at the stored placement, else 8 pixels right of and 80 above
  // the stage editor window's corner (pParent's).
  cCharaGroupWnd(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList);
  ~cCharaGroupWnd() override;

  void OnIdle() override {}
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  // The button of a group 0..59.
  static WORD ButtonId(int nGroup);

 private:
  void StorePlacement();

  int32_t m_bUsed[kCharaGroupCount] = {};
  cCtrlSet<cCtrlCheckVal> m_vButton;
};

// Puts the group window's maker in place for the stage editor window.
void InstallCharaGroupWnd();
