/*
 * Edits one message command by binding its controls directly to the command's text and to its 19
 * integer parameters. The constructor gives a new command its starting values and then makes the
 * bindings. While the dialog is open, UpdateEnable works from the controls alone, because the
 * bound values change only on OK. After the base has written them, OnOkWritten derives the
 * parallel flag from the pause parameter.
 */
#include "editor/flow_editors/cmd_message_dlg_win.h"

#include "data_model/cmd_param_labels.h"

namespace {

const int kTextPerLine = 39;
const int kTextLines = 29;
const int32_t kTimeMax = 9999;
const int32_t kIdMax = 999;
const int32_t kNewMessage[] = {0, 0, 0, 0, 0, 1, 0, 30, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0};
const size_t kParams = sizeof(kNewMessage) / sizeof(kNewMessage[0]);
const int kPauseParam = 8;
// Positions from 7 on are given by coordinates.
const int kPosByCoords = 7;

}  // namespace

cCmdParamDlg_Message::cCmdParamDlg_Message(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                           cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  // The bindings below hold addresses of elements, so the vector must reach its full length first
  // and must not be resized afterwards.
  if (cmd.m_nnParam.size() < kParams) cmd.m_nnParam.resize(kParams);
  if (IsNew()) {
    cmd.m_wTime = 0;
    cmd.m_bParallel = 0;
    cmd.m_strText.clear();
    cmd.m_nnParam.assign(kNewMessage, kNewMessage + kParams);
  }
  std::vector<int32_t>& p = cmd.m_nnParam;
  AddTextEdit(1002, &cmd.m_strText, kTextPerLine, kTextLines);
  AddDisplayPlace(g_strMesPos, &p[0], &p[18]);
  AddCheck(1234, &p[5]);
  AddCombo(1233, &p[6], g_strMesTime);
  AddEdit(1113, &p[7], 1, kTimeMax, 1114);
  AddCheck(1231, &p[8]);
  AddCheck(1235, &p[9]);
  AddCheck(1456, &p[10]);
  AddCheck(1236, &p[11]);
  AddCheck(1457, &p[12]);
  AddEdit(1458, &p[13], 0, kIdMax, 1459);
  AddCheck(1238, &p[14]);
  AddCheck(1237, &p[15]);
  AddEdit(1115, &p[16], 1, kTimeMax, 1116);
  AddCheck(1239, &p[17]);
  AddVarRefLists(1046, 1050);
}

void cCmdParamDlg_Message::OnCommand(WPARAM wParam, LPARAM lParam) {
  // A handled rename stops here; everything else, OK and Cancel included, goes on to the base.
  if (!OnVarRefRename(wParam, lParam)) cCmdCtrlDlg::OnCommand(wParam, lParam);
}

void cCmdParamDlg_Message::UpdateEnable() {
  static const std::initializer_list<WORD> kDisplay = {1002, 1235, 1236, 1115, 1238, 1232, 1499, 1206, 1210,
                                                       1040, 1048, 1234, 1456, 1233, 1113, 1239, 1231};
  if (CheckOf(1237)) {
    // Erasing shows nothing: only the ID of the message to erase counts.
    EnableIds(kDisplay, 0);
  } else {
    EnableIds({1002, 1235, 1238, 1232, 1040, 1048, 1234, 1233}, 1);
    const int bVars = CheckOf(1235);
    EnableIds({1236}, bVars);
    // Needs both ticks: with 1235 off, a tick left in 1236 does not open 1115.
    EnableIds({1115}, bVars && CheckOf(1236));
    EnableIds({1499, 1206, 1210}, SelOf(1232) >= kPosByCoords);
    UpdateDisplayTime();
  }
  // Outside the branch because the ID serves both modes, showing and erasing.
  EnableIds({1458}, CheckOf(1457));
}

void cCmdParamDlg_Message::OnOkWritten() {
  cEdCmd& cmd = Cmd();
  cmd.m_bParallel = cmd.m_nnParam[kPauseParam] != 0 ? 0 : 1;
}
