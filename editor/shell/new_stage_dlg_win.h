// The new-stage dialog "ステージの新規作成" (template 247): replaces the open
// stage by a new one made from a template stage file (the newest version
// of its name) or from nothing, with its stage palette taken from the
// template, left with one default record per list, copied from the common
// palette or read from a stage palette file. Its three inputs live in
// EditConfig and are saved with it when a stage is made. The stage editor
// window runs it modally with its other windows disabled:
//
//   cNewStageDlg dlg(this, &g_WndList);
//   if (dlg.DoModal(kRunDisableList) == 1) ... a new stage is open
//
// The new stage is built aside and takes the open stage's place only when
// every step succeeded; on a failure the open stage, its path and open
// flag stay and its history is made anew.
#pragma once

#include <windows.h>

#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

class cNewStageDlg : public cDlg {
 public:
  cNewStageDlg(cWnd* pParent, cWndList* pWndList);
  ~cNewStageDlg() override;

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  // The palette file's edit and button only for choice 3.
  void Refresh();

 private:
  // OK: 1 when the new stage is open.
  int Apply();
  // The file-open dialog for one of the two paths.
  void Browse(WORD wEditId, const char* pFolder, const char* pTitle, const char* pFilter, const char* pExt);

  cWnd* m_pOwnerWnd;
  cCtrlSet<cCtrlTextEdit> m_vText;
  cCtrlSet<cCtrlCombo<int32_t>> m_vCombo;
};
