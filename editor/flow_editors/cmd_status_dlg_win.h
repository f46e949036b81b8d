// The parameter dialogs of "ステータスの操作" (template 215) and
// "ステータスの操作2" (266); the item commands of the same names open them
// too.
//
// Status: "[left] を [operation] [right]". The left side is a status of an
// object (1400, 1401) or a common or stage variable (11176, 1402, renamed
// by 1405); the right side a constant 1403, a random number 1048 ~ 1054, a
// status (11178, 1176) or a variable (11179, 1051, renamed by 1052). The
// number edits take the operand range of the left status, "％で指定" 1175
// where it allows a percentage; HP and SP instead offer their way of
// computing 11180 and the bar 1398. X and Y offer a coordinate type, Y in
// absolute or screen coordinates the reference point of a large character.
// Renaming changes the names in memory only.
//
// Status 2: "[object] の [state] を [value] にする"; the flying state
// offers remembering the position and avoiding being crushed.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "data_model/status_desc.h"
#include "editor/flow_editors/cmd_param_dlg_win.h"
#include "editor/flow_editors/status_operands_win.h"
#include "framework/windows/ctrl_set_win.h"

class cCmdParamDlg_Status : public cCmdParamDlg {
 public:
  cCmdParamDlg_Status(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                      const cCtrl* pAnchor, int nAnchorMode);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void UpdateEnable() override;

  // The rules that follow the status shown in 1401 (left) or 1176 (right).
  void UpdateStatusCtrls(WORD wId);
  void UpdateLeftVarCombo();
  void UpdateRightVarCombo();

  // The left status picked last in any status dialog of this run; -1
  // before the first.
  static int s_nLastLeftStatus;

 private:
  int Shown(WORD wId);
  void VarCombo(const StatusSide& side);
  void FillStatusList(const StatusSide& side);
  void Rename(const StatusSide& side);

  cCtrlSet<cCtrlEditVal<int32_t>> m_vEdit;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlCombo<int32_t>> m_vCombo;
  cCtrlSet<cCtrlCheck> m_vButton;
  std::vector<std::string> m_vCharaStatus, m_vSystemStatus;
  ScopeNameLists m_Scopes;
};

class cCmdParamDlg_Status2 : public cCmdParamDlg {
 public:
  cCmdParamDlg_Status2(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                       const cCtrl* pAnchor, int nAnchorMode);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void UpdateEnable() override;

  // The values of the state shown in 1173, and the flying controls.
  void ValueList();

 private:
  int Shown(WORD wId);

  cCtrlSet<cCtrlCombo<int32_t>> m_vCombo;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  std::vector<std::string> m_vCharaStates, m_vSystemStates, m_vValues;
  // The state whose values 1397 lists.
  const cStatusFlagDesc* m_pValueRow = nullptr;
};
