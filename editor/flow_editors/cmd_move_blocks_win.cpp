// The wait dialog and the blocks the movement dialogs share.
#include "base/report.h"
#include "base/str_append.h"
#include "data_model/cmd_param_labels.h"
#include "data_model/ed_move.h"
#include "editor/flow_editors/cmd_move_dlg_win.h"
#include "editor/flow_editors/move_ratio.h"

namespace {

const int16_t kSpeedMax = 200;
const int16_t kDistMax = 64;
const int16_t kDistCloneMax = 40;
const int16_t kOffsetMax = 640;
const int16_t kNewMaxSpeed = 200;
const double kTurnRateMax = 9.9;
const double kTurnRateStep = 0.1;

}  // namespace

cCmdParamDlg_Wait::cCmdParamDlg_Wait(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                     cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  // An existing wait keeps its stored time; only a freshly inserted one starts at 1.
  if (IsNew()) Cmd().m_wTime = 1;
  AddParallelTime();
}

cCmdParamDlg_MoveBase::cCmdParamDlg_MoveBase(WORD wTemplateId, cWnd* pParent, int nKind,
                                             const CmdEditCtx* pCtx, cWndList* pWndList, const cCtrl* pAnchor,
                                             int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {}

// Must run before AddBlocks: the blocks bind to addresses inside the movement part, and a part
// created later would leave the controls writing into the old one.
void cCmdParamDlg_MoveBase::WriteNewMoveDefaults() {
  // An existing command keeps its stored movement, which a fresh part would discard.
  if (!IsNew()) return;
  cEdCmd& cmd = Cmd();
  // Comes before the speed default, which dereferences m_spMove.
  cmd.NewEdMove();
  cmd.m_wTime = 1;
  cmd.m_spMove->m_sMaxSpeed = kNewMaxSpeed;
}

void cCmdParamDlg_MoveBase::AddBlocks() {
  // Tells UpdateEnable and CheckOk that the block controls exist. A dialog that never calls
  // AddBlocks leaves it false, and both skip their block rules.
  m_bBlocks = true;
  cEdCmd& cmd = Cmd();
  cEdMove& move = MovePart();
  AddParallelTime();
  AddCombo(1126, &move.m_bySpeedMode, g_strTimeSpeed);
  AddEdit(1118, &move.m_sSpeed, -kSpeedMax, kSpeedMax, 1119);
  AddEdit(1120, &move.m_sSpeedClone, -kSpeedMax, kSpeedMax, 1121);
  AddEdit(1122, &move.m_sDist, 1, kDistMax, 1123);
  AddEdit(11240, &move.m_sDistClone, -kDistCloneMax, kDistCloneMax, 11270);
  AddCombo(1131, &move.m_byDistUnit, g_strDistUnit);
  AddText(1440);
  AddText(1441);
  AddCheck(1143, &move.m_bInertia);
  AddEdit(1139, &move.m_sMaxSpeed, 0, kSpeedMax, 1140);
  AddEdit(1141, &move.m_dTurnRate, 0.0, kTurnRateMax, 1142, kTurnRateStep);
  AddCombo(1264, &move.m_byAnimeType, g_strMoveAnime);
  // The animation number is stored in the command itself, while its kind (1264) is in the movement
  // part.
  AddAnimeList(1263, &cmd.m_wAnime);
}

void cCmdParamDlg_MoveBase::AddAimedTarget() {
  cEdMove& move = MovePart();
  AddCombo(1483, &move.m_byTarget, g_strTargetNo);
  AddEdit(1135, &move.m_sTargetX, -kOffsetMax, kOffsetMax, 1136);
  AddEdit(1137, &move.m_sTargetDotX, -kOffsetMax, kOffsetMax, 1138);
  AddCheck(1144, &move.m_bMirrorX);
  AddEdit(1388, &move.m_sTargetY, -kOffsetMax, kOffsetMax, 1389);
  AddEdit(1390, &move.m_sTargetDotY, -kOffsetMax, kOffsetMax, 1391);
  AddCheck(1145, &move.m_bMirrorY);
}

void cCmdParamDlg_MoveBase::AddNoMoveKeepFacing() {
  cEdMove& move = MovePart();
  AddCheck(1146, &move.m_bNoMoveX);
  AddCheck(1148, &move.m_bNoMoveY);
  AddCheck(1399, &move.m_bKeepFacing);
}

void cCmdParamDlg_MoveBase::UpdateEnable() {
  UpdateDirection();
  if (!m_bBlocks) return;
  // Time, speed and distance: the setting type names the two given.
  const int nType = SelOf(1126);
  // Read from the controls, since the movement part still holds the old values until OK.
  const int32_t nDist = ValueOf(1122);
  const int nUnit = SelOf(1131);
  // Each type disables the one quantity that follows from the other two: type 0 the distance, type
  // 1 the speed, type 2 the time. With type 1, for example, 1113 and 1122 stay open while 1118 is
  // disabled.
  EnableIds({1113, 1115}, nType != 2);
  EnableIds({1118, 1120}, nType != 1);
  EnableIds({1122, 11240, 1131, 1440, 1441}, nType != 0);
  if (nType == 1) {
    std::string str;
    // Type 1 divides the distance by the time, and type 2 below divides it by the speed. Type 0
    // sets no text, so the disabled lines keep what they last showed.
    StrFormatAppend(str, "距離(dot)÷時間　＝　%0.1f (※分身は無視)", MoveRatio(nDist, nUnit, ValueOf(1113)));
    SetTextOf(1440, str);
    SetTextOf(1441, "※距離(dot)÷時間を-600～600にすること");
  } else if (nType == 2) {
    std::string str;
    StrFormatAppend(str, "距離(dot)÷速度　＝　%0.2f (※分身は無視)", MoveRatio(nDist, nUnit, ValueOf(1118)));
    SetTextOf(1440, str);
    SetTextOf(1441, "※距離(dot)÷速度を0.10以上(-0.10以下)にすること");
  }
  // Maximum speed and turn rate apply only with inertia ticked.
  EnableIds({1139, 1141}, CheckOf(1143));
  EnableIds({1263}, SelOf(1264) == kMoveAnimeOther);
}

int cCmdParamDlg_MoveBase::CheckOk() {
  if (!m_bBlocks) return 1;
  // Uses the same typed values as the ratio texts, so the verdict matches the figure on screen.
  switch (CheckMoveRatio(SelOf(1126), ValueOf(1122), SelOf(1131), ValueOf(1113), ValueOf(1118))) {
    case kRatioRefuse:
      ErrBoxText("「距離÷速度」を0.10以上、または-0.10以下にして下さい！");
      return 0;
    case kRatioAsk:
      // Answering No returns 0, which keeps the dialog open with nothing written.
      return MsgBox(
                 "なるべく「距離÷時間」を-600～600にして下さい！\n"
                 "そうしないと速度制限がかかって、移動距離も指定した「距離」より短くなります。\n"
                 "それでもこの設定でよろしいですか？",
                 "警告", MB_YESNO) == IDYES
                 ? 1
                 : 0;
    case kRatioPass:
      break;
  }
  return 1;
}
