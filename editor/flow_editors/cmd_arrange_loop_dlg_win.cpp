/*
 * Edits the parameters of two flow commands, with controls bound straight to the command's
 * parameter list. In the arrange dialog the boxes depend on each other: the kind decides the
 * settings on offer, and the scope decides which variable names are listed. UpdateEnable therefore
 * rebuilds the setting list first and then adjusts the variable controls. The loop dialog has just
 * two number edits.
 */
#include "editor/flow_editors/cmd_arrange_loop_dlg_win.h"

#include "data_model/arrange_param.h"
#include "data_model/cmd_kind.h"
#include "data_model/cmd_param_labels.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/flow_editors/cond_var_dlg_win.h"
#include "framework/windows/db_pickers.h"

namespace {

const size_t kArrangeParams = 5;
const int kNewArrangeKind = 2;  // "直線移動"
const char* const kNoSettings = "×　非対応";
enum { kScopeCommon = 0, kScopeStage = 1, kScopeChara = 2 };

const size_t kLoopParams = 2;
const int32_t kRepeatMax = 99;
const int32_t kFollowingMax = 999;

}  // namespace

cCmdParamDlg_Arrange::cCmdParamDlg_Arrange(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                           cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  // The controls take addresses of these elements, so the list must have its final size before the
  // first one is added.
  std::vector<int32_t>& p = SizedParams(kArrangeParams);
  if (NewInParallel()) {
    // Defaults go in before the boxes are bound, so the dialog opens showing them.
    p[0] = kNewArrangeKind;
    p[4] = 1;
  }
  MakeNumNameList(m_vCommonNames, g_vGValInfo);
  MakeNumNameList(m_vStageNames, g_Stage.m_vValInfo);
  // Starts at 1 to leave out kind 0; the box is given base 1 to match, so parameter value 2 is the
  // second entry.
  for (int k = 1; k < kCmdKindCharaNum; ++k) m_vKindNames.push_back(g_CmdKindChara[k].m_strName);
  AddCombo(1473, &p[0], &m_vKindNames, 1);
  // Runs before box 1470 is added so that its list already has entries.
  RebuildSettingList();
  AddCombo(1470, &p[1], &m_vSettingNames, 0);
  AddCombo(1174, &p[2], g_strCalc);
  AddCombo(1471, &p[3], g_strVarScope3);
  if (p[3] == kScopeChara) {
    AddCombo(1472, &p[4], g_strCharaVar, 1);
  } else {
    AddCombo(1472, &p[4], p[3] == kScopeStage ? &m_vStageNames : &m_vCommonNames, 1);
  }
  AddButton(1050);
}

// Before m_bInit the box cannot be asked yet, so the stored parameter stands in for it.
int cCmdParamDlg_Arrange::ShownKind() {
  // A kind the list lacks shows nothing and has no settings.
  return m_bInit ? SelOf(1473) : Cmd().m_nnParam[0];
}

void cCmdParamDlg_Arrange::RebuildSettingList() {
  const int nKind = ShownKind();
  // The enable logic runs often; the list is refilled only when the kind really changed.
  if (nKind == m_nSettingKind) return;
  m_nSettingKind = nKind;
  m_vSettingNames.clear();
  for (const cArrangeParam& e : ArrangeParamList(nKind)) m_vSettingNames.push_back(e.m_strName);
  // A kind without settings still gets one line, which tells the user so.
  if (m_vSettingNames.empty()) m_vSettingNames.push_back(kNoSettings);
  if (m_bInit) RefillList(1470, &m_vSettingNames);
}

void cCmdParamDlg_Arrange::UpdateArrangeCtrls() {
  if (ArrangeParamList(ShownKind()).empty()) {
    EnableIds({1471, 1472, 1174, 1050}, 0);
    return;
  }
  EnableIds({1471, 1472, 1174}, 1);
  const int nScope = SelOf(1471);
  // Variables of the character scope come from a fixed label table, so there is no name to change.
  EnableIds({1050}, nScope != kScopeChara);
  auto* pVar = static_cast<cCtrlCombo<int>*>(CtrlById(1472));
  if (pVar == nullptr) return;
  if (nScope == kScopeChara) {
    // Comparing the list pointers avoids filling the box again when the scope is unchanged.
    if (pVar->m_pLabels != g_strCharaVar.Data()) pVar->SetLabels(g_strCharaVar);
    return;
  }
  const std::vector<std::string>* pNames = nScope == kScopeStage ? &m_vStageNames : &m_vCommonNames;
  // Common and stage names are separate vectors, so a change of scope shows up as a different
  // address.
  if (pVar->m_pStrings != pNames) pVar->SetStrList(pNames);
}

void cCmdParamDlg_Arrange::UpdateEnable() {
  RebuildSettingList();
  UpdateArrangeCtrls();
}

void cCmdParamDlg_Arrange::Rename() {
  const int nScope = SelOf(1471);
  const int nVar = SelOf(1472);
  // Variables count from 1, so 0 or less means none is chosen; the beep tells the user.
  if (nVar <= 0) {
    MessageBeep(0);
    return;
  }
  if (nScope != kScopeCommon && nScope != kScopeStage) return;
  // The names stay in memory; the project saves them.
  RenameScopeVar(this, m_pWndList, nVar, CtrlById(1050), nScope,
                 nScope == kScopeStage ? &m_vStageNames : &m_vCommonNames, m_vComboInt);
}

void cCmdParamDlg_Arrange::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The rename button is taken here and skips cCmdCtrlDlg::OnCommand, going to cDlg directly
  // before the rename starts.
  if (m_bInit && GetChangedCtrlId(wParam) == 1050) {
    cDlg::OnCommand(wParam, lParam);
    Rename();
    return;
  }
  cCmdCtrlDlg::OnCommand(wParam, lParam);
}

cCmdParamDlg_Loop::cCmdParamDlg_Loop(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                     cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  std::vector<int32_t>& p = SizedParams(kLoopParams);
  if (NewInParallel()) {
    // A new loop plays the one command after it twice.
    p[0] = 2;
    p[1] = 1;
  }
  // Parameter 0 repeats, parameter 1 counts the commands, as the game
  // plays them.
  AddEdit(1183, &p[0], 1, kRepeatMax, 1184);
  // The lower limit of 1 means a loop covers at least one command.
  AddEdit(1261, &p[1], 1, kFollowingMax, 1262);
}
