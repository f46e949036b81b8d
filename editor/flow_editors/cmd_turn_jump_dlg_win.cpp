/*
 * Binds the controls of the turn and jump commands directly to elements of the command's parameter
 * list. Each constructor first makes the list long enough, then writes the defaults of a new
 * command, then hands out element addresses. The list must not be resized while the dialog lives,
 * or those addresses would dangle. Only the jump has controls that depend on another.
 */
#include "editor/flow_editors/cmd_turn_jump_dlg_win.h"

#include "data_model/cmd_param_labels.h"

namespace {

// "最後にブロックが当たった方の逆を向く"
const int32_t kNewFacing = 11;
const int32_t kSpeedMax = 200;
const int32_t kHeightMax = 20;
// In parameter order: the type, then two pairs of speed and height, 100 with 7 and 0 with 4.
const int32_t kNewJump[] = {0, 100, 7, 0, 4};
const int kJumpBySpeed = 2;

}  // namespace

cCmdParamDlg_Direction::cCmdParamDlg_Direction(WORD wTemplateId, cWnd* pParent, int nKind,
                                               const CmdEditCtx* pCtx, cWndList* pWndList,
                                               const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  if (cmd.m_nnParam.empty()) cmd.m_nnParam.resize(1);
  if (IsNew()) {
    cmd.m_wTime = 1;
    cmd.m_nnParam[0] = kNewFacing;
  }
  AddParallelTime();
  AddCombo(1127, &cmd.m_nnParam[0], g_strDirChange);
  AddAnimeList(1263, &cmd.m_wAnime);
  AddSoundList(1131, &cmd.m_wSound);
}

cCmdParamDlg_Jump::cCmdParamDlg_Jump(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                     cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  const size_t nParams = sizeof(kNewJump) / sizeof(kNewJump[0]);
  // A shorter stored list keeps its values and gains zeros, so three values become five; a longer
  // one is left alone.
  if (cmd.m_nnParam.size() < nParams) cmd.m_nnParam.resize(nParams);
  if (IsNew()) {
    cmd.m_wTime = 1;
    cmd.m_bParallel = 1;
    // Starts at 1, so the type in parameter 0 keeps the value it already has.
    for (size_t i = 1; i < nParams; ++i) cmd.m_nnParam[i] = kNewJump[i];
  }
  std::vector<int32_t>& p = cmd.m_nnParam;
  AddCombo(1178, &p[0], g_strJumpType);
  AddEdit(1309, &p[1], 0, kSpeedMax, 1310);
  AddEdit(1305, &p[2], 1, kHeightMax, 1306);
  AddEdit(1311, &p[3], 0, kSpeedMax, 1312);
  AddEdit(1307, &p[4], 1, kHeightMax, 1308);
  AddAnimeList(1263, &cmd.m_wAnime);
  AddSoundList(1131, &cmd.m_wSound);
  AddCheck(1435, &cmd.m_bSoundInScreen);
}

void cCmdParamDlg_Jump::UpdateEnable() {
  const int nType = SelOf(1178);
  // With nothing selected the controls keep their present state.
  if (nType < 0) return;
  EnableIds({1309, 1311, 1307}, nType == kJumpBySpeed);
}
