/*
 * Ties the parameters of an effect or picture command to dialog controls. Each constructor first
 * gives a new command its default parameters, then passes the addresses of single vector elements
 * to the base's Add calls. The vector must therefore have its final size before the first of them
 * and keep it while the dialog runs. UpdateEnable greys out what the chosen entry and position
 * leave without meaning, and OnOkWritten derives the parallel flag from the pause parameter.
 */
#include "editor/flow_editors/cmd_effect_pic_dlg_win.h"

#include <cstdint>

#include "data_model/cmd_param_labels.h"
#include "data_model/database.h"
#include "framework/windows/db_pickers.h"

namespace {

const int kDigits = 3;
const int32_t kScaleMax = 1000;
const int32_t kTimeMax = 9999;
const int32_t kIdMax = 999;
// Positions from 3 on are given by coordinates.
const int kPosByCoords = 3;
// By index: entry 1, scale 100 at 6, pause off at 7. The ninth value exists because the display
// place also binds index 8.
const int32_t kNewEffect[] = {1, 0, 0, 0, 0, 0, 100, 0, 0};
const int32_t kNewPicture[] = {1, 0, 0, 0, 0, 0, 1, 100, 0, 10, 0, 0, 0, 0, 0, 0};
const int kEffectPause = 7;
const int kPicturePause = 10;

// Replaces the whole parameter vector, size included, so it suits a new command only; an existing
// one returns untouched. N comes from the array, so the count follows the table.
template <size_t N>
void NewDefaults(cCmdParamDlg& dlg, const int32_t (&params)[N]) {
  if (!dlg.IsNew()) return;
  cEdCmd& cmd = dlg.Cmd();
  cmd.m_wTime = 0;
  cmd.m_bParallel = 1;
  cmd.m_nnParam.assign(params, params + N);
}

}  // namespace

cCmdParamDlg_Effect::cCmdParamDlg_Effect(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                         cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  NewDefaults(*this, kNewEffect);
  std::vector<int32_t>& p = Cmd().m_nnParam;
  MakeDbNumNameList(m_vNames, g_Database.m_vEffect, "エフェクトの消去", 0, kDigits, 0);
  AddDbList(1230, &p[0], &m_vNames, 0);
  AddDisplayPlace(g_strEffectPos, &p[1], &p[8]);
  AddEdit(1208, &p[6], 1, kScaleMax, 1209);
  AddCheck(1231, &p[kEffectPause]);
}

void cCmdParamDlg_Effect::UpdateEnable() {
  if (SelOf(1230) == 0) {
    // Erasing shows nothing.
    EnableIds({1232, 1499, 1206, 1210, 1040, 1048, 1208, 1231}, 0);
    return;
  }
  EnableIds({1232, 1040, 1048, 1208, 1231}, 1);
  // Position 2 leaves the coordinate controls off, position 3 switches them on.
  EnableIds({1499, 1206, 1210}, SelOf(1232) >= kPosByCoords);
}

void cCmdParamDlg_Effect::OnOkWritten() {
  Cmd().m_bParallel = Cmd().m_nnParam[kEffectPause] == 1 ? 0 : 1;
}

cCmdParamDlg_Picture::cCmdParamDlg_Picture(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                           cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  // Must come before the addresses below are taken: assign can move the vector's storage.
  NewDefaults(*this, kNewPicture);
  std::vector<int32_t>& p = Cmd().m_nnParam;
  MakeDbNumNameList(m_vNames, g_Database.m_vPicture, "ピクチャーの消去(ID非設定なら全消去)", 0, kDigits, 0);
  AddDbList(1234, &p[0], &m_vNames, 0);
  AddDisplayPlace(g_strEffectPos, &p[1], &p[15]);
  AddCheck(1181, &p[6]);
  AddEdit(1208, &p[7], 1, kScaleMax, 1209);
  AddCombo(1233, &p[8], g_strPicTime);
  AddEdit(1113, &p[9], 1, kTimeMax, 1114);
  AddCheck(1231, &p[kPicturePause]);
  AddCheck(1456, &p[11]);
  AddCheck(1460, &p[12]);
  AddEdit(1461, &p[13], 0, kIdMax, 1462);
  AddCheck(1239, &p[14]);
}

void cCmdParamDlg_Picture::UpdateEnable() {
  if (SelOf(1234) == 0) {
    // Erasing needs only the ID.
    EnableIds({1232, 1499, 1206, 1210, 1040, 1048, 1181, 1456, 1208, 1233, 1113, 1239, 1231}, 0);
  } else {
    EnableIds({1232, 1040, 1048, 1181, 1208, 1233}, 1);
    EnableIds({1499, 1206, 1210}, SelOf(1232) >= kPosByCoords);
    UpdateDisplayTime();
  }
  // Stands outside the branch because erasing uses the ID too: without one, every picture is
  // erased.
  EnableIds({1461}, CheckOf(1460));
}

void cCmdParamDlg_Picture::OnOkWritten() {
  // The flag is the inverse of the pause: 1 gives parallel 0, anything else gives 1.
  Cmd().m_bParallel = Cmd().m_nnParam[kPicturePause] == 1 ? 0 : 1;
}
