/*
 * Edits a flow operation command together with its optional condition part. The constructor brings
 * the command into shape, then binds four parameter combos, the judge type, the condition switch
 * and the condition list to it. OnInitDialog creates all the controls before filling them. Later
 * commands go to the base first, then to the condition list, after which the lists are refreshed.
 */
#include "editor/flow_editors/cmd_flow_op_dlg_win.h"

#include "data_model/cmd_param_labels.h"
#include "data_model/ed_flow.h"

namespace {

const WORD kIdCondOn = 1482, kIdJudge = 1255;
const WORD kIdOperation = 1178, kIdWhich = 11175, kIdFlowId = 1096, kIdWhose = 11174;
const int kParams = 4;
// Which flows: those with the ID of parameter 2.
const int kFlowsById = 2;

}  // namespace

cCmdParamDlg_FlowOp::cCmdParamDlg_FlowOp(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                         cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdParamDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  // A new command gets its condition list here, before CondPart is asked for the part that the
  // controls are bound to.
  if (IsNew()) {
    cmd.m_wTime = 0;
    cmd.m_bParallel = 1;
    cmd.NewCondList();
  }
  // Any growth must happen before the combos take the addresses of the elements.
  if (cmd.m_nnParam.size() < static_cast<size_t>(kParams)) cmd.m_nnParam.resize(kParams);
  cCondList& part = CondPart();
  m_Conds.Bind(&part.m_vCond, kCondForFlowOp, 0, 1);

  struct Combo {
    WORD wId;
    int nParam;
    const cLabelTable* pLabels;
  };
  // Pairs each control with a parameter index: 1096, for example, edits m_nnParam[2].
  const Combo combos[] = {{kIdOperation, 0, &g_strFlowOp},
                          {kIdWhich, 1, &g_strFlowOpTarget},
                          {kIdFlowId, 2, &g_strFlowId},
                          {kIdWhose, 3, &g_strFlowOpSubject}};
  m_vCombo.Resize(kParams);
  for (int i = 0; i < kParams; ++i)
    SetCtrlDesc<int32_t>(m_vCombo.Desc(i), combos[i].wId,
                         &cmd.m_nnParam[static_cast<size_t>(combos[i].nParam)], *combos[i].pLabels, 0);
  // The judge type is a single byte in the condition part, so it needs a combo set of its own;
  // writing it as an int32_t would overwrite the bytes beside it.
  m_vCombo8.Resize(1);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(0), kIdJudge, &part.m_byMode, g_strCondMode, 0);
  m_vCheck.Resize(1);
  SetCtrlDesc(m_vCheck.Desc(0), kIdCondOn, &part.m_bUse);
}

LRESULT cCmdParamDlg_FlowOp::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCmdParamDlg::OnInitDialog(wParam, lParam);
  m_Conds.Create(this);
  CreateCtrls(this, m_vCombo);
  CreateCtrls(this, m_vCombo8);
  CreateCtrls(this, m_vCheck);
  DataToCtrls();
  UpdateEnable();
  m_bInit = 1;
  return 0;
}

void cCmdParamDlg_FlowOp::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  const WORD wId = LOWORD(wParam);
  // OK, Cancel and the enables.
  cCmdParamDlg::OnCommand(wParam, lParam);
  // OK and Cancel are finished once the base has handled them; neither the condition list nor the
  // refresh may follow.
  if (wId == 1000 || wId == 1001) return;
  m_Conds.OnCommand(wParam);
  RefreshLists();
}

LRESULT cCmdParamDlg_FlowOp::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The first callback passes the message to the condition list for its pop-up menu; the second is
  // empty because closing this dialog has nothing extra to do.
  return KindDlgWndProc(
      *this, hWnd, uMsg, wParam, lParam, [&] { m_Conds.OnMessage(uMsg, wParam, lParam); }, [] {});
}

void cCmdParamDlg_FlowOp::UpdateEnable() {
  cCtrlCheckVal* pCondOn = FindCtrl(m_vCheck, kIdCondOn);
  const int bCondOn = pCondOn != nullptr && pCondOn->GetCheck() == BST_CHECKED;
  const WORD condCtrls[] = {kIdCondList, kIdJudge, kIdCondInsert, kIdCondEdit, kIdCondDelete};
  for (WORD wId : condCtrls) EnableItem(wId, bCondOn);

  cCtrlCombo<int32_t>* pWhose = FindCtrl(m_vCombo, kIdWhose);
  cCtrlCombo<int32_t>* pWhich = FindCtrl(m_vCombo, kIdWhich);
  if (pWhose == nullptr || pWhich == nullptr) return;
  // Another character's flows are addressed by ID only.
  if (pWhose->GetSel() != 0) pWhich->SelectValue(kFlowsById);
  EnableItem(kIdWhich, pWhose->GetSel() == 0);
  EnableItem(kIdFlowId, pWhich->GetSel() == kFlowsById);
}
