// The parameter dialogs of "アレンジ" (character kind 38, item kind 23,
// template 279) and "ループ" (kind 39, item kind 24, template 280).
//
// Arrange: one setting 1470 of the next command of kind 1473 becomes
// itself [operation 1174] a variable (1471 common, stage or character;
// 1472 the variable, renamed by 1050 in memory). A kind without settings
// offers the single "×　非対応" and nothing else to choose.
//
// Loop: the number of repetitions 1183 (parameter 0, 1..99) of the
// following commands 1261 (parameter 1, 1..999), as the game expands them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "editor/flow_editors/cmd_ctrl_dlg_win.h"

class cCmdParamDlg_Arrange : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Arrange(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                       const cCtrl* pAnchor, int nAnchorMode);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  void UpdateEnable() override;

  // The setting names of the kind chosen (the stored one before the dialog
  // shows), into 1470 when that kind changed.
  void RebuildSettingList();
  // The operation and the variable by whether the kind has settings, the
  // variable list and the rename button by the variable kind.
  void UpdateArrangeCtrls();

 private:
  int ShownKind();
  void Rename();

  std::vector<std::string> m_vCommonNames, m_vStageNames, m_vKindNames, m_vSettingNames;
  // The kind whose settings m_vSettingNames holds.
  int m_nSettingKind = -1;
};

class cCmdParamDlg_Loop : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Loop(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                    const cCtrl* pAnchor, int nAnchorMode);
};
