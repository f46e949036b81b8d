// The direction groups of the movement dialogs, and the circle dialog.
#include "data_model/cmd_param_labels.h"
#include "data_model/ed_move.h"
#include "editor/flow_editors/cmd_move_dlg_win.h"
#include "resources/editor_ids.h"

namespace {

const int16_t kAngleMax = 7200;
const int16_t kHomingMax = 10;
const int16_t kCircleSpeedMax = 180;
const int16_t kRadiusMax = 20;
const int kDirByInput = 12;    // "入力方向"
// Compared with <=, so types 0 and 1 pass as relative and type 2 upwards does not.
const int kCoordRelative = 1;  // target types 0 and 1 are relative

}  // namespace

cCmdParamDlg_MoveLine::cCmdParamDlg_MoveLine(WORD wTemplateId, cWnd* pParent, int nKind,
                                             const CmdEditCtx* pCtx, cWndList* pWndList, const cCtrl* pAnchor,
                                             int nAnchorMode)
    : cCmdParamDlg_MoveBase(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  WriteNewMoveDefaults();
  AddBlocks();
  cEdMove& move = MovePart();
  AddCombo(1127, &move.m_bySetType, g_strMoveSet);
  AddCombo(1128, &move.m_byDir, g_strMoveDir);
  AddCheck(1398, &move.m_bTurnReverse);
  AddCombo(1129, &move.m_byTargetType, g_strMoveCoord);
  AddCombo(1151, &move.m_byTargetUnit, g_strPosUnit);
  AddMoveTarget(move);
  // In this template 1146 is the until-target tick and the no-horizontal flag sits on 1396.
  // AddNoMoveKeepFacing binds 1146 to that flag, so it cannot be used here.
  AddCheck(1146, &move.m_bUntilTarget);
  AddCheck(1147, &move.m_bNoShake);
  AddEdit(1130, &move.m_sAngle, -kAngleMax, kAngleMax, 1132);
  AddEdit(1133, &move.m_sAngleClone, -kAngleMax, kAngleMax, 1134);
  AddCheck(1150, &move.m_bMirrorRotate);
  AddCheck(1396, &move.m_bNoMoveX);
  AddCheck(1148, &move.m_bNoMoveY);
  AddCheck(1399, &move.m_bKeepFacing);
}

// Runs at the start of the base's UpdateEnable. The set type in 1127 picks one of two groups,
// direction or target coordinates, and the other is disabled. The angle edits 1130 and 1133 are in
// neither group and are left alone.
void cCmdParamDlg_MoveLine::UpdateDirection() {
  if (SelOf(1127) == 0) {
    EnableIds({1128, 1398}, 1);
    EnableIds({1129, 1151, 1397, 1135, 1137, 1144, 1149, 1388, 1390, 1145, 1146, 1147}, 0);
    // Mirroring the rotation is closed only for direction 12; in target mode it is open for every
    // setting.
    EnableIds({1150}, SelOf(1128) != kDirByInput);
    return;
  }
  EnableIds({1128, 1398}, 0);
  EnableIds({1129, 1151, 1397, 1149, 1146, 1147, 1150}, 1);
  // Absolute and screen targets are not mirrored for a right-facing
  // placement.
  const int bRelative = SelOf(1129) <= kCoordRelative;
  EnableIds({1144, 1145}, bRelative);
  if (!bRelative) {
    // The ticks are cleared as well as disabled, because OK writes disabled controls too. Going
    // back to a relative type enables the boxes again but does not bring the ticks back.
    UncheckId(1144);
    UncheckId(1145);
  }
  const int bX = CheckOf(1397);
  EnableIds({1135, 1137}, bX);
  // Must follow the relative rule above, as it can only narrow it. With type 0 and 1397 unticked,
  // 1144 is first enabled and then disabled here, keeping its tick.
  if (!bX) EnableIds({1144}, 0);
  const int bY = CheckOf(1149);
  EnableIds({1388, 1390}, bY);
  if (!bY) EnableIds({1145}, 0);
}

// Needs no direction group: the blocks are the whole dialog, and the base's empty UpdateDirection
// applies.
cCmdParamDlg_MoveTurn::cCmdParamDlg_MoveTurn(WORD wTemplateId, cWnd* pParent, int nKind,
                                             const CmdEditCtx* pCtx, cWndList* pWndList, const cCtrl* pAnchor,
                                             int nAnchorMode)
    : cCmdParamDlg_MoveBase(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  WriteNewMoveDefaults();
  AddBlocks();
}

cCmdParamDlg_MoveCharge::cCmdParamDlg_MoveCharge(WORD wTemplateId, cWnd* pParent, int nKind,
                                                 const CmdEditCtx* pCtx, cWndList* pWndList,
                                                 const cCtrl* pAnchor, int nAnchorMode)
    : cCmdParamDlg_MoveBase(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  WriteNewMoveDefaults();
  AddBlocks();
  cEdMove& move = MovePart();
  AddAimedTarget();
  AddEdit(1130, &move.m_sAngle, -kAngleMax, kAngleMax, 1132);
  AddEdit(1133, &move.m_sAngleClone, -kAngleMax, kAngleMax, 1134);
  AddCheck(1150, &move.m_bMirrorRotate);
  AddNoMoveKeepFacing();
}

cCmdParamDlg_MoveHoming::cCmdParamDlg_MoveHoming(WORD wTemplateId, cWnd* pParent, int nKind,
                                                 const CmdEditCtx* pCtx, cWndList* pWndList,
                                                 const cCtrl* pAnchor, int nAnchorMode)
    : cCmdParamDlg_MoveBase(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  WriteNewMoveDefaults();
  // The direct access to m_spMove depends on the line above, which has just created the part for a
  // new command. An existing command may lack one, which is why the code below goes through
  // MovePart.
  if (IsNew()) Cmd().m_spMove->m_sHoming = 0;
  AddBlocks();
  cEdMove& move = MovePart();
  AddAimedTarget();
  AddEdit(1169, &move.m_sHoming, 0, kHomingMax, 1170);
  AddEdit(1171, &move.m_sHomingClone, 0, kHomingMax, 1172);
  AddCheck(1147, &move.m_bNoShake);
  AddNoMoveKeepFacing();
}

cCmdParamDlg_MoveAvoid::cCmdParamDlg_MoveAvoid(WORD wTemplateId, cWnd* pParent, int nKind,
                                               const CmdEditCtx* pCtx, cWndList* pWndList,
                                               const cCtrl* pAnchor, int nAnchorMode)
    : cCmdParamDlg_MoveBase(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  WriteNewMoveDefaults();
  // Switching movement off still keeps a movement part, like every
  // movement kind; nothing of it is edited.
  cEdMove& move = MovePart();
  // Returning before AddBlocks leaves m_bBlocks false, so the base applies no block rules and OK
  // passes without a ratio check. The part obtained above still reaches a command that lacked one,
  // through HandOverParts.
  if (wTemplateId == IDD_CMD_MOVE_CANCEL) {
    AddParallelTime();
    return;
  }
  AddBlocks();
  AddCombo(1128, &move.m_byDir, g_strMoveDir);
  AddCheck(1399, &move.m_bKeepFacing);
}

// Reuses the shared movement fields with meanings and limits of its own: m_byDir holds the
// rotation choice, m_sDist takes -7200 to 7200 and m_sHoming takes 0 to 20. Values are therefore
// not interchangeable with the other kinds. The default m_sDist of 360, for instance, is far above
// the 64 that the shared blocks accept.
cCmdParamDlg_MoveCircle::cCmdParamDlg_MoveCircle(WORD wTemplateId, cWnd* pParent, int nKind,
                                                 const CmdEditCtx* pCtx, cWndList* pWndList,
                                                 const cCtrl* pAnchor, int nAnchorMode)
    : cCmdParamDlg_MoveBase(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  if (IsNew()) {
    cmd.NewEdMove();
    cEdMove& fresh = *cmd.m_spMove;
    // Mode 1 means the speed is given, so a new circle opens with speed 20 editable and the time
    // disabled.
    fresh.m_bySpeedMode = 1;
    fresh.m_sSpeed = 20;
    fresh.m_sAngle = 0;
    fresh.m_sDist = 360;
    fresh.m_sHoming = 6;
    cmd.m_wTime = 1;
  }
  cEdMove& move = MovePart();
  AddParallelTime();
  // Here 1264 is the rotation list, whereas in the shared blocks it is the animation kind; that
  // moves to 1265 in this dialog.
  AddCombo(1264, &move.m_byDir, g_strRotate);
  AddCheck(1144, &move.m_bMirrorX);
  AddCheck(1145, &move.m_bMirrorY);
  AddNoMoveKeepFacing();
  AddCombo(1126, &move.m_bySpeedMode, g_strTimeSpeed2);
  AddEdit(1118, &move.m_sSpeed, -kCircleSpeedMax, kCircleSpeedMax, 1119);
  AddEdit(1120, &move.m_sSpeedClone, -kCircleSpeedMax, kCircleSpeedMax, 1121);
  AddEdit(1382, &move.m_sAngle, -kAngleMax, kAngleMax, 1383);
  AddEdit(1384, &move.m_sAngleClone, -kAngleMax, kAngleMax, 1385);
  AddEdit(1124, &move.m_sDist, -kAngleMax, kAngleMax, 1125);
  AddEdit(11241, &move.m_sDistClone, -kAngleMax, kAngleMax, 11271);
  AddEdit(1183, &move.m_sHoming, 0, kRadiusMax, 1184);
  AddEdit(1386, &move.m_sHomingClone, -kRadiusMax, kRadiusMax, 1387);
  AddCombo(1265, &move.m_byAnimeType, g_strMoveAnime);
  AddAnimeList(1263, &cmd.m_wAnime);
}

// Replaces the base version without calling it. Since AddBlocks never ran, the inherited CheckOk
// returns 1 at once.
void cCmdParamDlg_MoveCircle::UpdateEnable() {
  const int bTimeGiven = SelOf(1126) == 0;
  EnableIds({1113, 1115}, bTimeGiven);
  EnableIds({1118, 1120}, !bTimeGiven);
  EnableIds({1263}, SelOf(1265) == kMoveAnimeOther);
}
