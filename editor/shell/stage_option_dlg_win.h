// The stage options dialog "ステージオプション" (template 195): the number of
// undo steps of the open stage (0..9, kept in its file) and the direction
// the mouse wheel scrolls the map (kept for the editor run only). A higher
// undo count is taken only when the free memory holds two snapshots per
// added step; a lower one empties the history. OK marks the stage
// modified; Cancel and the close box store nothing.
#pragma once

#include <windows.h>

#include <cstdint>

#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

class cStageEditWnd;

class cStageOptionDlg : public cDlg {
 public:
  cStageOptionDlg(cWnd* pParent, cWndList* pWndList);
  ~cStageOptionDlg() override;

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

 private:
  void Apply();

  cCtrlSet<cCtrlEditVal<int32_t>> m_vEdit;
  cCtrlSet<cCtrlCombo<int32_t>> m_vCombo;
};

// The stage editor window's opener: made into its member, run modally with
// the window list disabled, deleted. 1.
int RunStageOptionDlg(cStageEditWnd& owner);
