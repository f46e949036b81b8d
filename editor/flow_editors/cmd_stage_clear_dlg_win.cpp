/*
 * Edits two commands whose settings live in a plain list of integers, binding number, choice and
 * check controls straight to slots of that list. The constructors first bring the list to its full
 * length, then fill in a new command and describe the controls. OnInitDialog creates them, loads
 * the values and only then sets m_bInit. In the stage clear dialog the choice of destination and
 * two checks decide which edits are offered.
 */
#include "editor/flow_editors/cmd_stage_clear_dlg_win.h"

#include "data_model/cmd_param_labels.h"
#include "framework/windows/file_dialog_win.h"

namespace {

const WORD kIdGoTo = 1313, kIdNumber = 1314, kIdPath = 1247, kIdBrowse = 1248;
const WORD kIdForceStart = 1438, kIdStartX = 1320, kIdStartY = 1322, kIdFacing = 1324;
const WORD kIdMoveOnMap = 1437, kIdMapX = 1316, kIdMapY = 1318;
const WORD kIdWaitTime = 1113, kIdWaitTimeSpin = 1114;
// Where play goes (parameter 0).
const int kGoToNumber = 1, kGoToPath = 2;
const int kStageClearParams = 9;
const int kPathChars = 260;

// Growth can move a vector's storage, so every call in a dialog must give the same nCount: the
// first call may grow the list, the later ones leave it and the pointers already handed out stay
// valid. Slots added to a short list start at 0.
int32_t* ParamAt(cEdCmd& cmd, int nIndex, int nCount) {
  if (cmd.m_nnParam.size() < static_cast<size_t>(nCount)) cmd.m_nnParam.resize(static_cast<size_t>(nCount));
  return &cmd.m_nnParam[static_cast<size_t>(nIndex)];
}

}  // namespace

cCmdParamDlg_StageClear::cCmdParamDlg_StageClear(WORD wTemplateId, cWnd* pParent, int nKind,
                                                 const CmdEditCtx* pCtx, cWndList* pWndList,
                                                 const cCtrl* pAnchor, int nAnchorMode)
    : cCmdParamDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  auto param = [&cmd](int i) { return ParamAt(cmd, i, kStageClearParams); };
  // Slot 1 is the stage number, whose edit takes 1..99, so it may not start at 0.
  if (IsNew()) {
    cmd.m_wTime = 0;
    cmd.m_bParallel = 0;
    *param(1) = 1;
    *param(8) = 1;
  }
  m_vText.Resize(1);
  SetCtrlDesc(m_vText.Desc(0), kIdPath, &cmd.m_strText, kPathChars + 1, kPathChars, 1, 0);
  struct Edit {
    WORD wId;
    int nParam, nMin, nMax;
  };
  // The second number is the slot: {kIdStartX, 6, 0, 999} ties edit 1320 with up-down 1321 to
  // param(6).
  const Edit edits[] = {{kIdNumber, 1, 1, 99},
                        {kIdStartX, 6, 0, 999},
                        {kIdStartY, 7, 0, 999},
                        {kIdMapX, 3, 0, 999},
                        {kIdMapY, 4, 0, 999}};
  m_vEdit.Resize(static_cast<int>(sizeof(edits) / sizeof(edits[0])));
  for (int i = 0; i < m_vEdit.Size(); ++i) {
    const Edit& e = edits[i];
    // Each edit's up-down has the next id.
    SetCtrlDesc<int32_t>(m_vEdit.Desc(i), e.wId, param(e.nParam), e.nMin, e.nMax,
                         static_cast<WORD>(e.wId + 1), 1);
  }
  m_vCombo.Resize(2);
  SetCtrlDesc<int32_t>(m_vCombo.Desc(0), kIdGoTo, param(0), g_strStageClear, 0);
  SetCtrlDesc<int32_t>(m_vCombo.Desc(1), kIdFacing, param(8), g_strClearDir, 0);
  m_vCheck.Resize(2);
  SetCtrlDesc(m_vCheck.Desc(0), kIdForceStart, param(5));
  SetCtrlDesc(m_vCheck.Desc(1), kIdMoveOnMap, param(2));
}

LRESULT cCmdParamDlg_StageClear::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCmdParamDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vText);
  CreateCtrls(this, m_vEdit);
  CreateCtrls(this, m_vCombo);
  CreateCtrls(this, m_vCheck);
  DataToCtrls();
  // Reads the selections and checks that DataToCtrls has just loaded, so it cannot come earlier.
  UpdateEnable();
  m_bInit = 1;
  return 0;
}

void cCmdParamDlg_StageClear::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  // Handled here alone; the base does not see this click.
  if (LOWORD(wParam) == kIdBrowse && HIWORD(wParam) == BN_CLICKED) {
    ChooseStageFile();
    return;
  }
  cCmdParamDlg::OnCommand(wParam, lParam);
}

void cCmdParamDlg_StageClear::UpdateEnable() {
  cCtrlCombo<int32_t>* pGoTo = FindCtrl(m_vCombo, kIdGoTo);
  // -1 matches neither choice, so without the combo the number, path and browse controls are all
  // greyed.
  const int nGoTo = pGoTo != nullptr ? pGoTo->GetSel() : -1;
  EnableItem(kIdNumber, nGoTo == kGoToNumber);
  EnableItem(kIdPath, nGoTo == kGoToPath);
  EnableItem(kIdBrowse, nGoTo == kGoToPath);
  auto checked = [this](WORD wId) {
    cCtrlCheckVal* p = FindCtrl(m_vCheck, wId);
    return p != nullptr && p->GetCheck() == BST_CHECKED ? 1 : 0;
  };
  const int bForce = checked(kIdForceStart);
  for (WORD wId : {kIdStartX, kIdStartY, kIdFacing}) EnableItem(wId, bForce);
  const int bMove = checked(kIdMoveOnMap);
  for (WORD wId : {kIdMapX, kIdMapY}) EnableItem(wId, bMove);
}

void cCmdParamDlg_StageClear::ChooseStageFile() {
  std::string strPath;
  if (!OpenProjectStageDlg(m_hWnd, strPath)) return;
  // Only the edit changes; m_strText is not written here. A file dialog left without a choice
  // keeps the old path.
  if (cCtrlTextEdit* pPath = FindCtrl(m_vText, kIdPath)) pPath->SetText(strPath.c_str());
}

cCmdParamDlg_GameWait::cCmdParamDlg_GameWait(WORD wTemplateId, cWnd* pParent, int nKind,
                                             const CmdEditCtx* pCtx, cWndList* pWndList, const cCtrl* pAnchor,
                                             int nAnchorMode)
    : cCmdParamDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  int32_t* pTime = ParamAt(cmd, 0, 1);
  // The wait's time is its parameter; the command's own time stays 0.
  if (IsNew()) {
    cmd.m_wTime = 0;
    cmd.m_bParallel = 0;
    *pTime = 20;
  }
  m_vEdit.Resize(1);
  // Tenths of a second, so 999 is 99.9 seconds. pTime stays valid because the list is not resized
  // after ParamAt.
  SetCtrlDesc<int32_t>(m_vEdit.Desc(0), kIdWaitTime, pTime, 0, 999, kIdWaitTimeSpin, 1);
}

LRESULT cCmdParamDlg_GameWait::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCmdParamDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vEdit);
  DataToCtrls();
  UpdateEnable();
  m_bInit = 1;
  return 0;
}
