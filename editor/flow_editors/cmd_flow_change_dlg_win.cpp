/*
 * Edits what a flow change command does, to which flows, and with which flow data. The operation
 * and the ID are bound to the command's two parameters through combos, while the flow data goes
 * through the shared g_StageEdit, which EditFlows points at the command's own flow vector for as
 * long as the modal flow page runs. The operation decides which of the other two controls can be
 * used.
 */
#include "editor/flow_editors/cmd_flow_change_dlg_win.h"

#include <new>

#include "base/report.h"
#include "base/safe_delete.h"
#include "data_model/cmd_kind.h"
#include "data_model/cmd_param_labels.h"
#include "editor/data_editors/flow_page_win.h"
#include "editor/shell/stage_edit.h"
#include "resources/editor_ids.h"

namespace {

const WORD kIdOperation = 1178, kIdFlowId = 1096, kIdFlows = 1179;
const int kParams = 2;
enum : int { kOpAdd = 0, kOpChange = 1, kOpDelete = 2 };

}  // namespace

cCmdParamDlg_FlowChange::cCmdParamDlg_FlowChange(WORD wTemplateId, cWnd* pParent, int nKind,
                                                 const CmdEditCtx* pCtx, cWndList* pWndList,
                                                 const cCtrl* pAnchor, int nAnchorMode)
    : cCmdParamDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  // Only grows a short vector; surplus parameters stay. It has to precede the descriptors, which
  // keep pointers to the elements.
  if (cmd.m_nnParam.size() < static_cast<size_t>(kParams)) cmd.m_nnParam.resize(kParams);
  m_vCombo.Resize(kParams);
  SetCtrlDesc<int32_t>(m_vCombo.Desc(0), kIdOperation, &cmd.m_nnParam[0], g_strFlowChange, 0);
  SetCtrlDesc<int32_t>(m_vCombo.Desc(1), kIdFlowId, &cmd.m_nnParam[1], g_strFlowChangeId, 0);
  m_vButton.Resize(1);
  SetCtrlDesc(m_vButton.Desc(0), kIdFlows);
}

cCmdParamDlg_FlowChange::~cCmdParamDlg_FlowChange() = default;

LRESULT cCmdParamDlg_FlowChange::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCmdParamDlg::OnInitDialog(wParam, lParam);
  SetWindowTextA(m_hWnd, CmdKindAt(kCmdSetItem, kItemCmdFlowChange)->m_strName);
  CreateCtrls(this, m_vCombo);
  CreateCtrls(this, m_vButton);
  DataToCtrls();
  UpdateEnable();
  m_bInit = 1;
  return 0;
}

// Adding needs no target ID and deleting needs no flow data: operation 0 disables the ID, 1 leaves
// both controls on, 2 disables the flow button.
void cCmdParamDlg_FlowChange::UpdateEnable() {
  cCtrlCombo<int32_t>* pOp = FindCtrl(m_vCombo, kIdOperation);
  if (pOp == nullptr) return;
  const int nOp = pOp->GetSel();
  EnableItem(kIdFlowId, nOp != kOpAdd);
  EnableItem(kIdFlows, nOp != kOpDelete);
}

void cCmdParamDlg_FlowChange::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  // Handled apart from the other commands and returned from, so the click does not also reach the
  // parameter dialog's own handler.
  if (LOWORD(wParam) == kIdFlows && HIWORD(wParam) == BN_CLICKED) {
    cDlg::OnCommand(wParam, lParam);
    EditFlows();
    return;
  }
  // OK, Cancel and the enables.
  cCmdParamDlg::OnCommand(wParam, lParam);
}

void cCmdParamDlg_FlowChange::EditFlows() {
  cStageEdit& edit = g_StageEdit;
  cEdCmd& cmd = Cmd();
  // The flow page writes what it confirms straight into the command, with
  // the operation and ID shown here.
  edit.m_pEditFlows = &cmd.m_vFlow;
  cCtrlCombo<int32_t>* pOp = FindCtrl(m_vCombo, kIdOperation);
  cCtrlCombo<int32_t>* pId = FindCtrl(m_vCombo, kIdFlowId);
  // Taken from the combos, not from the command, whose parameters still hold the old values until
  // OK.
  edit.m_nFlowChangeOp = pOp != nullptr ? pOp->GetSel() : 0;
  edit.m_nFlowChangeId = pId != nullptr ? pId->GetSel() : 0;
  // Gives the page at least one flow to work on. Nothing here takes the added flow out again when
  // the page ends.
  if (cmd.m_vFlow.empty()) cmd.m_vFlow.emplace_back();
  m_pFlowPage = new (std::nothrow) cFlowDataPage(IDD_CHARA_PAGE4, this, kWndDialog, 0, m_pWndList);
  if (m_pFlowPage == nullptr) {
    edit.m_pEditFlows = nullptr;
    NoMemoryExit();
    return;
  }
  Enable(0);
  m_pFlowPage->DoModal(0);
  SafeDelete(m_pFlowPage);
  // The pointer leads into this dialog's command, so it is cleared as soon as the page is gone;
  // the failure path above does the same.
  edit.m_pEditFlows = nullptr;
  Enable(1);
}
