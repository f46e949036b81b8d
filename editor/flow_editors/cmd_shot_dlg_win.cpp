/*
 * Builds the dialogs that edit a command's shot part by handing each control the address of a
 * field in the part or the command. The shared base adds groups of controls and holds the updates
 * that let one choice govern others; the derived constructors put defaults into a new command
 * before they bind anything. Once the base's OnInitDialog has run, the derived dialogs adjust what
 * depends on the stored choices. From then on OnCommand follows changes of formation, movement
 * type or sword type, and UpdateEnable decides which controls are offered.
 */
#include "editor/flow_editors/cmd_shot_dlg_win.h"

#include <algorithm>

#include "data_model/cmd_param_labels.h"
#include "data_model/database.h"
#include "data_model/ed_flow.h"
#include "data_model/ed_move.h"
#include "data_model/palette_labels.h"
#include "editor/data_editors/chara_store.h"
#include "editor/data_editors/chip_pick_dlg_win.h"
#include "editor/shell/edit_sheets_win.h"
#include "editor/shell/stage_edit.h"
#include "framework/windows/db_pickers.h"

namespace {

const uint16_t kParamMax = 999;
const int16_t kDotMax = 640;
const uint8_t kCountMax = 127;
const int kDbDigits = 2;

// The index runs alike through labels, edits and the stored parameters: entry 1 ties label 1152
// and edit 1042 to m_wFormParam[1].
const WORD kFormText[3] = {1151, 1152, 1153};
const WORD kFormEdit[3] = {1041, 1042, 1043};
const WORD kMoveText[3] = {1154, 1155, 1156};
const WORD kMoveEdit[3] = {1044, 1058, 1060};

// Formations.
enum { kFormSpread = 2, kFormThunder = 3, kFormBurst = 4, kFormSurround = 5 };
// Whom the thunder and surround formations refer to.
const int kOriginTarget = 0;
// Movement types that name a target slot.
const int kMoveAimTarget = 3;
const int kMoveHomeTarget = 6;

// The shot sheet: 16 x 16 cells, 30 to a column of 32 dots.
const int kShotCell = 16;
const int kShotColumn = 32;
const int kShotRows = 30;
const int16_t kGraphicMax = 120;
const int kShotChips = 3;
// The preview shows the cell twice its size.
const int kPreviewSize = 2 * kShotCell;

bool FormRefersToWhom(int nForm) {
  return nForm == kFormThunder || nForm == kFormSurround;
}

// Copies the sheet's cell at (sx, sy) to (0, 0) through its mask, only
// what lies inside the sheet.
void CopyCell(cMemDC& to, const cMemDC& sheet, int sx, int sy) {
  // A cell partly off the sheet keeps its place: sx = -4 gives x0 = 0 and x1 = 12, so 12 dots land
  // at x = 4 of the target.
  const int x0 = std::max(sx, 0), y0 = std::max(sy, 0);
  const int x1 = std::min(sx + kShotCell, sheet.m_nWidth), y1 = std::min(sy + kShotCell, sheet.m_nHeight);
  if (sheet.m_hDC == nullptr || x1 <= x0 || y1 <= y0) return;
  to.Blt(x0 - sx, y0 - sy, x1 - x0, y1 - y0, sheet, x0, y0, 0);
}

}  // namespace

cCmdShotPartDlg::cCmdShotPartDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                 cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {}

void cCmdShotPartDlg::AddFiring(cEdShot& shot) {
  AddCombo(12641, &shot.m_byForm, g_strShotForm);
  for (int i = 0; i < 3; ++i) {
    static const WORD kSpin[3] = {1051, 1052, 1056};
    AddEdit(kFormEdit[i], &shot.m_wFormParam[i], 0, kParamMax, kSpin[i]);
    AddText(kFormText[i]);
  }
  AddEdit(1069, &shot.m_byNum, 1, kCountMax, 1071);
  AddCombo(1128, &shot.m_byDir, g_strMoveDir);
  AddCombo(1136, &shot.m_byOrigin, g_strShotOrigin);
  AddCombo(1484, &shot.m_byAimTargetNo, g_strTargetNo);
  AddEdit(1040, &shot.m_sPosX, -kDotMax, kDotMax, 1045);
  AddCheck(1053, &shot.m_bMirrorX);
  AddEdit(1048, &shot.m_sPosY, -kDotMax, kDotMax, 1049);
  AddCheck(1055, &shot.m_bMirrorY);
}

// Position 0 of 1270 asks ShowPltEntries for palette -1 and position 1 for palette 0;
// UpdateHitItem applies the same shift once the user picks another palette.
void cCmdShotPartDlg::AddHitItem(cEdShot& shot) {
  const bool bCommon = g_StageEdit.g_nEditFrom == kEditFromCommonPlt;
  AddCombo(1270, &shot.m_byItemPalette, bCommon ? g_strItemPltCommon : g_strItemPlt);
  // 1270 counts "なし" first.
  ShowPltEntries(12640, shot.m_byItemPalette - 1, kEntryItem);
  AddCombo(12640, &shot.m_wItem, &m_vEntryNames, 1);
}

// The part belongs to the command, which is why a reference is enough. Shot and sword come here
// only when IsNew(), before any control is given an address inside the part.
cEdShot& cCmdShotPartDlg::NewShotPart() {
  cEdCmd& cmd = Cmd();
  cmd.NewEdShot();
  cmd.m_wAnime = 1;
  cmd.m_wSound = 1;
  return *cmd.m_spShot;
}

cEdShot& cCmdShotPartDlg::NewHitPart() {
  cEdShot& s = NewShotPart();
  s.m_bPierceBlock = 1;
  s.m_byZ = 3;
  s.m_wEffect = 1;
  return s;
}

void cCmdShotPartDlg::AddHitCtrls(cEdShot& s) {
  AddEdit(1261, &s.m_byForce, 0, 7, 1262);
  AddCheck(1148, &s.m_bSameForce);
  AddCombo(1266, &s.m_cGiant, g_strGiant, 1);
  AddEdit(1065, &s.m_nPower, -999999, 999999, 1066);
  AddEdit(1067, &s.m_cImpact, -20, 20, 1068);
  AddEffectList(1230, &s.m_wEffect);
  AddCheck(1160, &s.m_bAttack);
  AddCombo(1231, &s.m_byFlowId, g_strFlowIdAll);
  AddHitItem(s);
  AddCheck(1147, &s.m_bTransparent);
  AddEdit(1256, &s.m_byZ, 0, 7, 1257);
}

void cCmdShotPartDlg::AddAnimeSound() {
  cEdCmd& cmd = Cmd();
  AddAnimeList(1263, &cmd.m_wAnime);
  AddSoundList(1131, &cmd.m_wSound);
  AddCheck(1435, &cmd.m_bSoundInScreen);
}

void cCmdShotPartDlg::UpdateHitCtrls() {
  EnableIds({1261}, !CheckOf(1148));
  EnableIds({1231}, CheckOf(1160));
  UpdateHitItem();
}

// The names are kept in a member because the combo is given the address of the list; a local one
// would be gone before the box is used.
void cCmdShotPartDlg::AddEffectList(WORD wId, uint16_t* pVal) {
  MakeDbNumNameList(m_vEffectNames, g_Database.m_vEffect, "なし", 0, kDbDigits, 0);
  AddCombo(wId, pVal, &m_vEffectNames, 0);
}

void cCmdShotPartDlg::UpdateHitItem() {
  const int nPlt = SelOf(1270);
  EnableIds({12640}, nPlt >= 1);
  ShowPltEntries(12640, nPlt - 1, kEntryItem);
}

// Each group of three edits has its own nRemembered, so a new formation does not reset the
// movement parameters, and the reverse.
void cCmdShotPartDlg::UpdateParamEdits(ParamAt pfnAt, int nChoice, const WORD (&awText)[3],
                                       const WORD (&awEdit)[3], int& nRemembered) {
  // Opening with formation 2 finds kNoneYet, so the stored values stay. Choosing 3 then differs
  // from 2 and loads the defaults of 3; choosing 3 again keeps what was typed.
  const bool bChanged = nRemembered != kNoneYet && nRemembered != nChoice;
  for (int i = 0; i < 3; ++i) {
    const cEffectParam& e = pfnAt(nChoice, i);
    const bool bUsed = e.m_strLabel[0] != '\0';
    SetTextOf(awText[i], e.m_strLabel);
    EnableIds({awEdit[i]}, bUsed);
    // An unused parameter is saved as 0.
    SetRangeOf(awEdit[i], bUsed ? e.m_sMin : 0, bUsed ? e.m_sMax : 0);
    // Comes after the new range, so the default is not held to the limits of the previous choice.
    if (bChanged) SetValueOf(awEdit[i], e.m_sDefault);
  }
  nRemembered = nChoice;
}

void cCmdShotPartDlg::UpdateFormParamEdits() {
  UpdateParamEdits(&FormParamAt, SelOf(12641), kFormText, kFormEdit, m_nLastForm);
}

cCmdParamDlg_Shot::cCmdParamDlg_Shot(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                     cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdShotPartDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  // The defaults go in before the controls are added, because ShotPart() below must find a part
  // and the controls take their first values from it.
  if (IsNew()) {
    cEdShot& s = NewHitPart();
    s.m_sGraphic = 1;
    cmd.m_wTime = 1;
    s.m_sSpeed = 20;
    s.m_nPower = 1;
  }
  cEdShot& s = ShotPart();
  AddParallelTime();
  // Display.
  AddEdit(1036, &s.m_sGraphic, 1, kGraphicMax, 1037);
  AddButton(1446);
  AddCanvas(1070, kPreviewSize, kPreviewSize);
  // Firing.
  AddFiring(s);
  AddEdit(1259, &s.m_byClone, 0, 20, 1260);
  AddCheck(1063, &s.m_bAimTarget);
  AddEdit(1130, &s.m_sAngle, -7200, 7200, 1132);
  AddEdit(1133, &s.m_sAngleClone, -7200, 7200, 1134);
  AddCheck(1158, &s.m_bMirrorRotate);
  AddEdit(11135, &s.m_sSpread, 0, 180, 11136);
  AddCheck(1062, &s.m_bPosByAngle);
  AddEdit(1046, &s.m_sPosXClone, -kDotMax, kDotMax, 1047);
  AddEdit(1050, &s.m_sPosYClone, -kDotMax, kDotMax, 1054);
  // Performance.
  AddCombo(1265, &s.m_byMove, g_strShotMove);
  for (int i = 0; i < 3; ++i) {
    static const WORD kSpin[3] = {1057, 1059, 1061};
    AddEdit(kMoveEdit[i], &s.m_wMoveParam[i], 0, kParamMax, kSpin[i]);
    AddText(kMoveText[i]);
  }
  AddCombo(1483, &s.m_byMoveTarget, g_strTargetNo);
  AddCheck(1064, &s.m_bSyncScroll);
  AddEdit(1118, &s.m_sSpeed, -200, 200, 1119);
  AddEdit(1120, &s.m_sSpeedClone, -200, 200, 1121);
  AddCheck(1177, &s.m_bAccel);
  AddEdit(1126, &s.m_sAccel, -200, 200, 1127);
  AddEdit(1129, &s.m_sAccelClone, -200, 200, 1135);
  AddCheck(1176, &s.m_bRange);
  AddEdit(1122, &s.m_sRange, 0, 64, 1123);
  AddEdit(11240, &s.m_sRangeClone, -40, 40, 11270);
  AddCheck(1157, &s.m_bNoVanishEnd);
  AddCheck(1393, &s.m_bLife);
  AddEdit(1394, &s.m_sLife, 1, 999, 1395);
  AddEdit(11241, &s.m_sLifeClone, -99, 99, 11271);
  AddCheck(1146, &s.m_bVanishByShot);
  AddEdit(1124, &s.m_byVanishValue, 1, 9, 1125);
  AddCheck(1149, &s.m_bPierceBlock);
  AddCheck(1150, &s.m_bPierceChara);
  AddCheck(1159, &s.m_bPierceBlockChara);
  AddHitCtrls(s);
  AddAnimeSound();
}

// The controls must exist before their selections can be read. These first calls find nothing
// remembered, so they set labels and ranges without loading defaults over the stored parameters.
LRESULT cCmdParamDlg_Shot::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCmdShotPartDlg::OnInitDialog(wParam, lParam);
  UpdateFormParams();
  UpdateMoveParams();
  return 0;
}

// Formations 0 to 2 need a target only while the aim check 1063 is ticked, 3 and 5 only while 1136
// stands at the target. The burst, or no selection at all, leaves bOn at 0.
void cCmdParamDlg_Shot::EnableTargetNo() {
  const int nForm = SelOf(12641);
  int bOn = 0;
  if (nForm >= 0 && nForm <= kFormSpread) {
    bOn = CheckOf(1063);
  } else if (FormRefersToWhom(nForm)) {
    bOn = SelOf(1136) == kOriginTarget;
  }
  EnableIds({1484}, bOn);
}

void cCmdParamDlg_Shot::UpdateEnable() {
  // 1063 and 1136 have no case of their own in OnCommand, so 1484 is brought up to date here as
  // well as on a change of formation.
  EnableTargetNo();
  EnableIds({1126, 1129}, CheckOf(1177));
  EnableIds({1122, 11240, 1157}, CheckOf(1176));
  EnableIds({1394, 11241}, CheckOf(1393));
  EnableIds({1124}, CheckOf(1146));
  UpdateHitCtrls();
}

void cCmdParamDlg_Shot::UpdateFormParams() {
  const int nForm = SelOf(12641);
  const bool bStraight = nForm >= 0 && nForm <= kFormSpread;
  EnableIds({1063}, bStraight);
  // The thunder and surround formations always aim, the burst never; a
  // formation the table lacks leaves the check as stored.
  if (FormRefersToWhom(nForm)) SetCheckOf(1063, 1);
  // The check survives the next change: going from thunder to formation 1 leaves 1063 ticked and
  // 1484 offered, going from burst to 1 leaves it clear and 1484 greyed.
  if (nForm == kFormBurst) UncheckId(1063);
  EnableTargetNo();
  EnableIds({1062}, nForm == 0 || nForm == kFormSpread);
  EnableIds({1136}, FormRefersToWhom(nForm));
  UpdateFormParamEdits();
}

void cCmdParamDlg_Shot::UpdateMoveParams() {
  const int nMove = SelOf(1265);
  EnableIds({1483}, nMove == kMoveAimTarget || nMove == kMoveHomeTarget);
  UpdateParamEdits(&MoveParamAt, nMove, kMoveText, kMoveEdit, m_nLastMove);
}

void cCmdParamDlg_Shot::OnCommand(WPARAM wParam, LPARAM lParam) {
  cCmdShotPartDlg::OnCommand(wParam, lParam);
  // While the controls are still being created, their notifications must not start updates that
  // read controls not yet there.
  if (!m_bInit) return;
  switch (GetChangedCtrlId(wParam)) {
    case 12641:
      UpdateFormParams();
      break;
    case 1265:
      UpdateMoveParams();
      break;
    case 1446: {
      uint16_t wChip = 0;
      // A picker that returns false leaves 1036 alone. A picked chip is brought into 1..120, so
      // chip 0 becomes 1 and chip 130 becomes 120.
      if (OpenChipPicker(wChip, kShotChips, this, CtrlById(1446)))
        SetValueOf(1036, std::clamp<int>(wChip, 1, kGraphicMax));
      break;
    }
  }
}

void cCmdParamDlg_Shot::OnPaint() {
  DrawGraphicPreview(1070);
}

void cCmdParamDlg_Shot::DrawGraphicPreview(WORD wId) {
  cCtrlCanvas* pCanvas = CanvasById(wId);
  if (!m_bInit || pCanvas == nullptr || pCanvas->m_BackDC.m_hDC == nullptr) return;
  if (m_Cell.m_hDC == nullptr && !m_Cell.CreateDib(kShotCell, kShotCell, 32, 0)) return;
  // Wipes the last graphic, which would otherwise show wherever the masked copy draws nothing.
  m_Cell.Fill(RGB(0, 0, 0));
  const int nGraphic = ValueOf(1036);
  // Graphic 45 lies in column 45 / 30 = 1 and row 45 % 30 = 15, so at x = 32, y = 240.
  CopyCell(m_Cell, g_EditBmp[kEditSheetShot], nGraphic / kShotRows * kShotColumn,
           nGraphic % kShotRows * kShotCell);
  pCanvas->m_BackDC.StretchBlt(0, 0, pCanvas->m_nWidth, pCanvas->m_nHeight, m_Cell, 0, 0, kShotCell,
                               kShotCell, 1);
  pCanvas->Flip();
}

cCmdParamDlg_Sword::cCmdParamDlg_Sword(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                       cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdShotPartDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  if (IsNew()) {
    cEdShot& s = NewHitPart();
    s.m_bPierceChara = 1;
    s.m_bVanishByShot = 0;
    s.m_nPower = 10;
  }
  cEdShot& s = ShotPart();
  AddParallelTime();
  // Numbered from 01, the first record stored as 0.
  MakeDbNumNameList(m_vSwordNames, g_Database.m_vSwordType, nullptr, 0, kDbDigits, 1);
  // A sword keeps its type in m_byMove, the field in which a shot keeps its movement type.
  AddCombo(1221, &s.m_byMove, &m_vSwordNames, 0);
  AddHitCtrls(s);
  AddAnimeSound();
}

LRESULT cCmdParamDlg_Sword::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cCmdShotPartDlg::OnInitDialog(wParam, lParam);
  // Done at every opening, so a time stored earlier gives way to the sword type's present total.
  SetTimeFromSwordType();
  return 0;
}

void cCmdParamDlg_Sword::UpdateEnable() {
  UpdateHitCtrls();
}

void cCmdParamDlg_Sword::SetTimeFromSwordType() {
  // No sword type gives 0, which the edit shows and saves as its minimum.
  SetValueOf(1113, SwordTime(SelOf(1221)));
}

void cCmdParamDlg_Sword::OnCommand(WPARAM wParam, LPARAM lParam) {
  cCmdShotPartDlg::OnCommand(wParam, lParam);
  // Any notification from 1221 counts, not only a change; that does no harm, as the time depends
  // on nothing but the selection.
  if (m_bInit && LOWORD(wParam) == 1221) SetTimeFromSwordType();
}
