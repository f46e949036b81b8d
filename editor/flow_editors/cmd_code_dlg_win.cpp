/*
 * Edits the one line of code a command holds, with two lists of variable names beside it for
 * looking up numbers. The constructor binds the controls, a click is offered to the rename buttons
 * before the base, and OK runs the text through the expression check.
 */
#include "editor/flow_editors/cmd_code_dlg_win.h"

#include <string>

#include "base/report.h"
#include "data_model/system_data.h"
#include "editor/flow_editors/expr_check.h"

namespace {

const WORD kCodeId = 1377;
const int kCodeBytes = 100;

}  // namespace

cCmdParamDlg_Code::cCmdParamDlg_Code(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                     cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  if (IsNew()) {
    cmd.m_wTime = 0;
    cmd.m_bParallel = 1;
  }
  // Read by bytes: the edit gives at most 100, cut before a double-byte
  // character that would not fit whole.
  m_vTextEdit.Resize(m_vTextEdit.Size() + 1);
  SetCtrlDesc(m_vTextEdit.Desc(m_vTextEdit.Size() - 1), kCodeId, &cmd.m_strText, kCodeBytes + 1, 0, 1, 0);
  AddVarRefLists(1045, 1049);
}

void cCmdParamDlg_Code::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!OnVarRefRename(wParam, lParam)) cCmdCtrlDlg::OnCommand(wParam, lParam);
}

// Reads the edit itself rather than m_strText, so the check sees what is typed now and not what
// the command already holds.
int cCmdParamDlg_Code::CheckOk() {
  cCtrlTextEdit* pEdit = FindCtrl(m_vTextEdit, kCodeId);
  std::string strCode;
  if (pEdit != nullptr) pEdit->GetText(strCode);
  return CheckExpr(strCode, g_SystemData.m_bOld751 != 0, [](const std::string& s) { ErrBoxText(s.c_str()); });
}
