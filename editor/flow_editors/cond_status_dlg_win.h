// The dialog of the status condition "ステータス条件" (template 269): a left
// operand, a status of an object or a variable, compared with a right
// operand, a constant, a random number, a status or a variable.
//
//   left:  11175 source, 1400 object, 1401 status, 11176 scope, 1402
//          variable (1405 renames), 1498 coordinate type, 1500 reference
//          point of a large character;
//   right: 11177 source, 1403 constant, 1048 ~ 1054 random bounds, 11178
//          object, 1176 status, 11179 scope, 1051 variable (1052 renames),
//          1499, 1501; 1175 "％で指定"; 1407 comparison.
//
// Only the controls of the chosen sources are enabled; the number edits
// take the range of the left status (a variable any number), "％で指定" is
// offered where the left status allows it. Renaming changes the names in
// memory only; they are saved with the names' next save.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "data_model/status_desc.h"
#include "data_model/val_info.h"
#include "editor/flow_editors/cond_dlg_win.h"
#include "editor/flow_editors/status_operands_win.h"
#include "framework/windows/ctrl_set_win.h"

// The names of a status list (a subject's, 0..4 the characters', 5 the
// system's); empty for a subject outside 0..5.
void StatusNameList(std::vector<std::string>& out, int nSubject);

class cCondDlg_Status : public cCondDlg {
 public:
  cCondDlg_Status(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx, cWndList* pWndList,
                  const cCtrl* pAnchor, int nAnchorMode);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void OnCtrlChanged() override;

  // The coordinate controls, ranges and variable list that follow the
  // status shown in 1401 (left) or 1176 (right).
  void StatusChanged(WORD wId);
  void LeftVarList();
  void RightVarList();

 private:
  int Shown(WORD wId);
  void VarList(const StatusSide& side);
  // The status list for a subject shown in an object combo.
  const std::vector<std::string>* StatusNames(int nSubject) const;
  void FillStatusList(WORD wStat, WORD wObj);
  void Rename(const StatusSide& side);

  cCtrlSet<cCtrlEditVal<int32_t>> m_vEdit;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlCombo<int16_t>> m_vCombo16;
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo8;
  cCtrlSet<cCtrlCheck> m_vButton;
  std::vector<std::string> m_vCharaStatus, m_vSystemStatus;
  ScopeNameLists m_Scopes;
  // The status row whose range the number edits have.
  const cStatusDesc* m_pRangeRow = nullptr;
};
