// What the status command and the status condition share: both templates
// carry the same controls for a left operand (a status of an object or a
// variable) and a right one (a constant, a random number, a status or a
// variable), and both enable and fill them by the same rules.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/cmd_param_labels.h"
#include "data_model/status_desc.h"
#include "framework/windows/ctrl_combo_win.h"
#include "framework/windows/ctrl_edit_val_win.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

// The ids of one side's controls and the values of its source combo that
// mean a status and a variable.
struct StatusSide {
  WORD wSource, wObj, wStat, wScope, wVar, wRename, wCoord, wAnchor;
  int nStatusSource, nVarSource;
};
extern const StatusSide kStatusLeft, kStatusRight;

// The right operand's number edits: a constant and the random bounds.
const WORD kIdOperandValue = 1403, kIdOperandRandMin = 1048, kIdOperandRandMax = 1054;
// Right sources.
const int kRightConst = 0, kRightRand = 1, kRightStatus = 2;
// What an operand may be where no status bounds it.
const int32_t kAnyValue = 999999;

// The number edits over the given values, any number for a start.
void BindOperandEdits(cCtrlSet<cCtrlEditVal<int32_t>>& set, int32_t* pValue, int32_t* pRandMin,
                      int32_t* pRandMax);
// The range of the number edits the right source uses.
void SetOperandRange(cCtrlSet<cCtrlEditVal<int32_t>>& set, int nRightSource, int32_t nMin, int32_t nMax);
// Clamps what every number edit shows into its range.
void RefreshOperandEdits(cCtrlSet<cCtrlEditVal<int32_t>>& set);

// The controls the source shown on each side uses are on, the others off.
void EnableLeftOperand(cDlg& dlg, int nSource);
void EnableRightOperand(cDlg& dlg, int nSource);
// X and Y of a character offer a coordinate type, Y in absolute or screen
// coordinates the reference point of a large character.
void EnableCoordCtrls(cDlg& dlg, const StatusSide& side, bool bChara, int nStat, int nCoord);

// The names of a common (0) or stage (1) variable scope.
struct ScopeNameLists {
  std::vector<std::string> vCommon, vStage;
  std::vector<std::string>* Of(int nScope) { return nScope == 1 ? &vStage : &vCommon; }
};

// A side's variable combo: a character's variables where its status
// variable is shown, the scope's names where the side is a variable, else
// off. shown(wId) is what a combo shows, -1 for nothing.
template <class T, class FShown>
void UpdateSideVar(cDlg& dlg, const StatusSide& side, cCtrlCombo<T>* pVar, FShown shown, ScopeNameLists& names) {
  if (pVar == nullptr) return;
  const int nSource = shown(side.wSource);
  if (nSource == side.nStatusSource && shown(side.wObj) != kSubjectSystem && shown(side.wStat) == kCharaStatusVar) {
    dlg.EnableItem(side.wRename, 0);
    dlg.EnableItem(side.wVar, 1);
    if (pVar->m_pLabels != g_strCharaVar.Data()) pVar->SetLabels(g_strCharaVar);
  } else if (nSource == side.nVarSource) {
    dlg.EnableItem(side.wVar, 1);
    dlg.EnableItem(side.wRename, 1);
    const std::vector<std::string>* pNames = names.Of(shown(side.wScope));
    if (pVar->m_pStrings != pNames) pVar->SetStrList(pNames);
  } else {
    dlg.EnableItem(side.wVar, 0);
    dlg.EnableItem(side.wRename, 0);
  }
}
