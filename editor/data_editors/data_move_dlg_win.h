// The data move dialog "データの移動" (template 138): moves, copies or
// deletes a run of entries of one array of the common or the stage
// palette. A palette window runs it modally and deletes it afterwards:
//
//   cDataMoveDlg dlg(IDD_DATA_MOVE, this, kWndDialog, &g_WndList, &g_Stage, 1, 1, x, y);
//   if (dlg.DoModal(kRunDisableList) == 1) ... the palette changed
//
// OK performs the operation, keeps the selected entry within the palette,
// lets the stage's records inherit again from the renumbered palette,
// empties the palette clipboard and marks the palette modified; a copy
// that would take the palette past kPltEntryLimit beeps and changes
// nothing. Cancel and the close box change nothing.
#pragma once

#include <windows.h>

#include <cstdint>

#include "data_model/ed_palette.h"
#include "editor/data_editors/data_move.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

class cDataMoveDlg : public cDlg {
 public:
  // pPlt: the palette; bStagePlt: 1 the stage palette, 0 the common one;
  // nType: 0 blocks, 1 characters, 2 items; (x, y): the screen corner.
  cDataMoveDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList, cPltArrays* pPlt,
               int bStagePlt, int nType, int x, int y);
  ~cDataMoveDlg() override;

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  // The position is offered for a move and a copy, not for a delete.
  void UpdateEnable();

 private:
  // OK: 1 when the operation was done, 0 when it was refused.
  int Apply();
  size_t Count() const;

  cPltArrays* m_pPlt;
  int m_bStagePlt;
  int m_nType;
  int32_t m_nCount;
  DataMoveArgs m_Args;
  cCtrlSet<cCtrlEditVal<int32_t>> m_vEdit;
  cCtrlSet<cCtrlCombo<int32_t>> m_vCombo;
};
