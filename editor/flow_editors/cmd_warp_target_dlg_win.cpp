/*
 * Edits the warp command through its movement part and the target command through sixteen
 * parameters. Both constructors write the defaults of a new command first and then bind controls
 * to the storage, so neither the movement part nor the parameter list may be replaced while the
 * dialog is open. UpdateEnable in each class starts from one leading choice, switches off whatever
 * that choice does not use, and only then looks at the individual check boxes.
 */
#include "editor/flow_editors/cmd_warp_target_dlg_win.h"

#include "data_model/cmd_param_labels.h"
#include "data_model/ed_move.h"

namespace {

const int16_t kDistMax = 64;
const int16_t kDistCloneMax = 40;
const int kWarpByCoords = 5;
const int kCoordRelative = 0;
// "歩行なら中央下、飛行なら中心"
const uint8_t kNewAnchor = 2;
const int16_t kNewDist = 2;

const int32_t kForceMax = 7;
const int32_t kCharaIdMax = 99;
const int32_t kValueMax = 999999;
// Indexed by parameter number. Only 5, 7 and 12 start at 1: the checks 1392 and 1396 are ticked
// and the variable combo 1429 holds 1.
const int32_t kNewTarget[] = {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0};
const size_t kTargetParams = sizeof(kNewTarget) / sizeof(kNewTarget[0]);
enum { kNearest = 2, kByCharaId = 3, kChildByCond = 6 };

}  // namespace

cCmdParamDlg_Warp::cCmdParamDlg_Warp(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                     cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  if (IsNew()) {
    cmd.m_wTime = 0;
    cmd.m_bParallel = 1;
    // The movement part has to exist before the fields below are written through m_spMove.
    cmd.NewEdMove();
    cmd.m_spMove->m_sDist = kNewDist;
    cmd.m_spMove->m_bMirrorX = 0;
    cmd.m_spMove->m_byGiantAnchor = kNewAnchor;
  }
  cEdMove& move = MovePart();
  AddCombo(1127, &move.m_bySetType, g_strWarpSet);
  AddCombo(1128, &move.m_byDir, g_strMoveDir);
  AddEdit(1122, &move.m_sDist, 0, kDistMax, 1123);
  // Unlike the distance above, this one may be negative: -40 to 40.
  AddEdit(11240, &move.m_sDistClone, -kDistCloneMax, kDistCloneMax, 11270);
  AddCombo(1129, &move.m_byTargetType, g_strWarpCoord);
  AddCombo(1151, &move.m_byTargetUnit, g_strPosUnit);
  AddCombo(1130, &move.m_byGiantAnchor, g_strGiantAnchor);
  AddMoveTarget(move);
}

void cCmdParamDlg_Warp::UpdateEnable() {
  // Every choice but coordinates uses the direction and distances alone. The early return leaves
  // the mirror ticks as they are.
  if (SelOf(1127) != kWarpByCoords) {
    EnableIds({1128, 1122, 11240}, 1);
    EnableIds({1397, 1135, 1137, 1144, 1149, 1388, 1390, 1145, 1129, 1151, 1130}, 0);
    return;
  }
  EnableIds({1128, 1122, 11240}, 0);
  EnableIds({1397, 1149, 1129, 1151}, 1);
  const int bRelative = SelOf(1129) == kCoordRelative;
  // Mirroring serves relative coordinates only; the anchor only absolute
  // and screen ones.
  const auto axis = [this, bRelative](WORD wCheck, WORD wValue, WORD wDots, WORD wMirror) {
    const int bOn = CheckOf(wCheck);
    EnableIds({wValue, wDots}, bOn);
    EnableIds({wMirror}, bOn && bRelative);
    // Cleared as well as disabled, so that a tick made under relative coordinates does not linger
    // where it has no use.
    if (!bOn || !bRelative) UncheckId(wMirror);
    return bOn;
  };
  axis(1397, 1135, 1137, 1144);
  // Only the Y result is kept, because the anchor depends on it. With Y ticked and coordinate type
  // 1, 1388, 1390 and 1130 are enabled and 1145 is cleared; with type 0, 1145 is enabled and 1130
  // is not.
  const int bY = axis(1149, 1388, 1390, 1145);
  EnableIds({1130}, bY && !bRelative);
}

cCmdParamDlg_Target::cCmdParamDlg_Target(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                         cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  // Makes elements 0 to 15 valid for the bindings below, adding zeros to a shorter list.
  if (cmd.m_nnParam.size() < kTargetParams) cmd.m_nnParam.resize(kTargetParams);
  if (IsNew()) {
    cmd.m_wTime = 0;
    cmd.m_bParallel = 1;
    cmd.m_nnParam.assign(kNewTarget, kNewTarget + kTargetParams);
  }
  std::vector<int32_t>& p = cmd.m_nnParam;
  AddCombo(1483, &p[0], g_strTargetNo);
  AddCombo(1390, &p[1], g_strTargetSet);
  AddEdit(1261, &p[2], 0, kForceMax, 1262);
  AddCheck(1397, &p[3]);
  AddCombo(1391, &p[4], g_strTargetRange);
  AddCheck(1392, &p[5]);
  AddCheck(1393, &p[6]);
  AddCheck(1396, &p[7]);
  AddCheck(1394, &p[8]);
  AddCheck(1395, &p[9]);
  AddEdit(1263, &p[10], 0, kCharaIdMax, 1264);
  AddCheck(1398, &p[11]);
  AddCombo(1429, &p[12], g_strCharaVar, 1);
  AddEdit(1477, &p[13], -kValueMax, kValueMax, 1478);
  AddCombo(1479, &p[14], g_strCompare);
  AddCombo(1399, &p[15], g_strTargetNone);
}

void cCmdParamDlg_Target::UpdateEnable() {
  const int nWhom = SelOf(1390);
  // The three choices that search for a character; any other, including no selection, turns every
  // filter off.
  if (nWhom != kNearest && nWhom != kByCharaId && nWhom != kChildByCond) {
    EnableIds({1391, 1261, 1397, 1395, 1263, 1398, 1429, 1477, 1479, 1392, 1393, 1396, 1394}, 0);
    return;
  }
  EnableIds({1397, 1395, 1398, 1392, 1393, 1396, 1394}, 1);
  EnableIds({1391}, nWhom == kNearest);
  // Ticking 1397 disables the faction number, while 1395 and 1398 enable the boxes they govern.
  // With choice 3, 1397 clear and 1395 ticked, 1261 and 1263 are enabled and 1391 is not.
  EnableIds({1261}, !CheckOf(1397));
  EnableIds({1263}, CheckOf(1395));
  EnableIds({1429, 1477, 1479}, CheckOf(1398));
}
