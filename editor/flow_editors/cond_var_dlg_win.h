// The dialogs of the three variable conditions: "コモン変数条件" (template
// 196), "ステージ変数条件" (197) and "キャラ変数条件" (218). Each compares
// one variable with a number: the variable combo box (1045, 1049 or 1429;
// position p is variable p + 1), the value 1046 with its up-down 1047
// (-999999..999999) and the comparison 1048. A new condition starts on
// variable 1.
//
// The common and stage dialogs rename the selected variable with their "_"
// button (1050) at once, whatever the dialog's end: the name goes into the
// project's common names (saved to "data\\GValInfo.dat" right away) or the
// open stage's names (saved with the stage).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/val_info.h"
#include "editor/flow_editors/cond_dlg_win.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/db_pickers.h"

// Asks for a new name of the variable selected in the combo box (position
// p is variable p + 1) and writes it into the table: 1 when renamed; a
// beep and 0 when nothing is selected, 0 when the input was cancelled.
// The same for variable nVar (0: nothing selected), the input placed at
// pAnchor.
int RenameVarNo(cDlg* pOwner, cWndList* pWndList, int nVar, const cCtrl* pAnchor,
                std::vector<cValInfo>* pNames);
// Renames variable nVar of a scope (0 common, 1 stage), rebuilds the
// scope's numbered names and refills every combo of the set showing them:
// 1 when renamed.
template <class T>
int RenameScopeVar(cDlg* pOwner, cWndList* pWndList, int nVar, const cCtrl* pAnchor, int nScope,
                   std::vector<std::string>* pNames, cCtrlSet<cCtrlCombo<T>>& combos) {
  std::vector<cValInfo>* pTable = nScope == 1 ? &g_Stage.m_vValInfo : &g_vGValInfo;
  if (!RenameVarNo(pOwner, pWndList, nVar, pAnchor, pTable)) return 0;
  MakeNumNameList(*pNames, *pTable);
  for (auto& e : combos.m_v) {
    if (e->ctrl.m_pStrings == pNames) e->ctrl.SetStrList(pNames);
  }
  return 1;
}
int RenameSelectedVar(cDlg* pOwner, cWndList* pWndList, cCtrlCombo<int16_t>* pCombo,
                      std::vector<cValInfo>* pNames);

// Writes the common variable names to "data\\GValInfo.dat" at once; a
// failure is shown and the names stay in memory for the next save.
void SaveCommonVarNames();

class cCondDlg_VarBase : public cCondDlg {
 public:
  // The variable combo's id and its names: a name table (common or stage
  // variables, renamed by 1050) or, without one, the character variables.
  cCondDlg_VarBase(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx, cWndList* pWndList,
                   const cCtrl* pAnchor, int nAnchorMode, WORD wVarId, std::vector<cValInfo>* pNames);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  // Renames the selected variable (1050).
  void RenameVar();
  // After a renaming: the names written where they are kept; the base
  // keeps them in memory only.
  virtual void SaveNames() {}

 protected:
  cCtrlSet<cCtrlEditVal<int32_t>> m_vEdit;
  cCtrlSet<cCtrlCombo<int16_t>> m_vCombo16;
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo8;
  cCtrlSet<cCtrlCheck> m_vButton;
  std::vector<std::string> m_vVarNames;

 private:
  WORD m_wVarId;
  std::vector<cValInfo>* m_pNames;
};

class cCondDlg_CommonVar : public cCondDlg_VarBase {
 public:
  cCondDlg_CommonVar(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx, cWndList* pWndList,
                     const cCtrl* pAnchor, int nAnchorMode);
  void SaveNames() override { SaveCommonVarNames(); }
};

class cCondDlg_StageVar : public cCondDlg_VarBase {
 public:
  cCondDlg_StageVar(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx, cWndList* pWndList,
                    const cCtrl* pAnchor, int nAnchorMode);
};

class cCondDlg_CharaVar : public cCondDlg_VarBase {
 public:
  cCondDlg_CharaVar(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx, cWndList* pWndList,
                    const cCtrl* pAnchor, int nAnchorMode);
};
