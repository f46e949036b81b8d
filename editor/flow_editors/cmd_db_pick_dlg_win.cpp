/*
 * Sets up the dialogs for commands that mostly pick one numbered entry: graphics, animations,
 * effects, backgrounds, sounds and music. Each constructor first writes the defaults of a new
 * command, then builds its name list, then binds the controls to the command's parameters. The
 * graphic, sound and music dialogs also take clicks before the base does, to open a picker or
 * start a preview. The graphic dialog redraws its picture from the values the controls show, and
 * its limits follow the chosen sheet.
 */
#include "editor/flow_editors/cmd_db_pick_dlg_win.h"

#include <cstdint>

#include "base/report.h"
#include "data_model/cmd_param_labels.h"
#include "data_model/database.h"
#include "data_model/ed_chara.h"
#include "data_model/palette_labels.h"
#include "editor/data_editors/chip_pick_dlg_win.h"
#include "editor/data_editors/graphic_numbers.h"
#include "editor/shell/data_graphic_win.h"
#include "framework/sound/sound_preview.h"
#include "framework/windows/db_pickers.h"
#include "framework/windows/db_pickers_win.h"

namespace {

const int kDigits = 3;
// Graphic sheets: the character sheet and the "専用bmp" list have offsets.
const int kSheetChara = 1;
const int kSheetOwnBmp = 4;
const int32_t kGraphicNoMax = 999;
const int32_t kOffsetMax = 999;
const int32_t kCharaOffsetMax = 19;
const int32_t kOwnBmpOffsetMax = 239;
const int32_t kBackMax = 8;
enum : WORD { kIdSheet = 1254, kIdNo = 1036, kIdOffset = 1038, kIdPick = 1446, kIdPreview = 1070 };
enum : WORD { kIdSound = 1131, kIdBgm = 11222, kIdBgmPlay = 1309 };

// What every member writes into a new command: time 0, parallel, and its
// parameters.
void NewDefaults(cCmdParamDlg& dlg, std::initializer_list<int32_t> params) {
  // A stored command is left as it is, since the defaults would overwrite what the user saved.
  if (!dlg.IsNew()) return;
  cEdCmd& cmd = dlg.Cmd();
  cmd.m_wTime = 0;
  cmd.m_bParallel = 1;
  size_t i = 0;
  // Writes into existing elements and doesn't grow the vector: at() throws if the blank command
  // has fewer parameters than the list. Parameters beyond the list keep the blank command's
  // values.
  for (int32_t n : params) cmd.m_nnParam.at(i++) = n;
}

}  // namespace

cCmdParamDlg_Graphic::cCmdParamDlg_Graphic(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                           cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  NewDefaults(*this, {1, 1, 0});
  std::vector<int32_t>& p = Cmd().m_nnParam;
  AddCombo(kIdSheet, &p[0], g_strGraphicKind);
  // These are wide starting limits. The sheet isn't known to the controls until they are filled,
  // so UpdateEnable narrows both ranges afterwards.
  AddEdit(kIdNo, &p[1], 1, kGraphicNoMax, 1037);
  AddEdit(kIdOffset, &p[2], -kOffsetMax, kOffsetMax, 1039);
  AddButton(kIdPick);
  AddCanvas(kIdPreview, kChipSize, kChipSize);
}

void cCmdParamDlg_Graphic::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdPick && HIWORD(wParam) == BN_CLICKED && m_bInit) {
    // The click is handled completely here and doesn't go on to the base's routing, which is why
    // this branch redraws the preview itself. When the picker gives no choice, the number stays as
    // it was.
    if (!CommandFilter(wParam)) return;
    cDlg::OnCommand(wParam, lParam);
    uint16_t wNo = 0;
    if (!OpenChipPickerForKind(wNo, SelOf(kIdSheet), this, CtrlById(kIdPick))) return;
    // The chip numbers start at 0, the graphic numbers at 1.
    cCtrlEditVal<int>* pNo = FindCtrl(m_vEditInt, kIdNo);
    // The picked number is clamped and not shifted: chip 0 becomes 1, the lowest graphic number,
    // while chip 5 stays 5.
    pNo->SetValueText(wNo < pNo->m_Min ? pNo->m_Min : wNo > pNo->m_Max ? pNo->m_Max : wNo);
    DrawGraphicPreview();
    return;
  }
  cCmdCtrlDlg::OnCommand(wParam, lParam);
}

void cCmdParamDlg_Graphic::UpdateEnable() {
  const int nSheet = SelOf(kIdSheet);
  cCtrlEditVal<int>* pNo = FindCtrl(m_vEditInt, kIdNo);
  cCtrlEditVal<int>* pOffset = FindCtrl(m_vEditInt, kIdOffset);
  // Only these two sheets use the offset, -19..19 for the character sheet and -239..239 for the
  // other. After a change from the second to the first, an offset of 200 lies outside the range,
  // so OnChange is run by hand right after SetRange.
  if (nSheet == kSheetChara || nSheet == kSheetOwnBmp) {
    const int32_t nOffsetMax = nSheet == kSheetChara ? kCharaOffsetMax : kOwnBmpOffsetMax;
    pOffset->Enable(1);
    pOffset->SetRange(-nOffsetMax, nOffsetMax);
    pOffset->OnChange();
  } else {
    pOffset->Enable(0);
  }
  // The highest number also depends on the sheet: it follows the number of list entries for
  // kSheetOwnBmp and the chip count for the rest. The picker button is off for kSheetOwnBmp, where
  // the number has to be typed.
  const int32_t nNoMax =
      nSheet == kSheetOwnBmp ? CharaExcNoMax(g_Database.m_vBmp_CharaExc.size()) : kChipCount - 1;
  pNo->SetRange(1, nNoMax);
  pNo->OnChange();
  EnableIds({kIdPick}, nSheet != kSheetOwnBmp);
  DrawGraphicPreview();
}

void cCmdParamDlg_Graphic::OnPaint() {
  if (m_bInit) DrawGraphicPreview();
}

void cCmdParamDlg_Graphic::DrawGraphicPreview() {
  cCtrlCanvas* pCanvas = FindCtrl(m_vCanvas, kIdPreview);
  if (pCanvas == nullptr || pCanvas->m_hWnd == nullptr) return;
  pCanvas->m_BackDC.Fill(RGB(0, 0, 0));
  // A temporary character carries the shown values, so the preview uses the same drawing routine
  // as real characters and the command isn't read. The casts lose nothing, as numbers reach at
  // most 999 and offsets lie within -999..999.
  cEdChara chara;
  chara.m_byGraphicKind = static_cast<uint8_t>(SelOf(kIdSheet));
  chara.m_wGraphicNo = static_cast<uint16_t>(ValueOf(kIdNo));
  chara.m_sGraphicShift = static_cast<int16_t>(ValueOf(kIdOffset));
  chara.m_byMarkShow = 0;
  DrawCharaGraphic(pCanvas->m_BackDC, 0, 0, chara, 0);
  pCanvas->Flip();
}

cCmdParamDlg_AnimeSet::cCmdParamDlg_AnimeSet(WORD wTemplateId, cWnd* pParent, int nKind,
                                             const CmdEditCtx* pCtx, cWndList* pWndList, const cCtrl* pAnchor,
                                             int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  NewDefaults(*this, {0});
  // m_vNames is a member because the combo box keeps a pointer to it and reads it only when the
  // dialog is created, after this constructor has ended.
  MakeDbNumNameList(m_vNames, g_Database.m_vAnimeSet, nullptr, 0, kDigits, 1);
  AddDbList(1223, &Cmd().m_nnParam[0], &m_vNames, 0);
}

cCmdParamDlg_Anime::cCmdParamDlg_Anime(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                       cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  NewDefaults(*this, {1});
  std::vector<int32_t>& p = Cmd().m_nnParam;
  MakeDbNumNameList(m_vNames, g_Database.m_vAnime, nullptr, 1, kDigits, 0);
  // There is no "none" entry, so the offset is 1 and the first label stores 1. The effect lists
  // start with "なし" and use offset 0, which makes 0 mean no effect.
  AddDbList(1263, &p[0], &m_vNames, 1);
  AddCheck(1496, &p[1]);
}

cCmdParamDlg_CharaEffect::cCmdParamDlg_CharaEffect(WORD wTemplateId, cWnd* pParent, int nKind,
                                                   const CmdEditCtx* pCtx, cWndList* pWndList,
                                                   const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  NewDefaults(*this, {1});
  std::vector<int32_t>& p = Cmd().m_nnParam;
  MakeDbNumNameList(m_vNames, g_Database.m_vCharaEffect, "なし", 0, kDigits, 0);
  AddDbList(1264, &p[0], &m_vNames, 0);
  AddCombo(1178, &p[1], g_strEffectRun);
  AddCheck(1168, &p[2]);
}

cCmdParamDlg_ScrEffect::cCmdParamDlg_ScrEffect(WORD wTemplateId, cWnd* pParent, int nKind,
                                               const CmdEditCtx* pCtx, cWndList* pWndList,
                                               const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  NewDefaults(*this, {1});
  std::vector<int32_t>& p = Cmd().m_nnParam;
  MakeDbNumNameList(m_vNames, g_Database.m_vScrEffect, "なし", 0, kDigits, 0);
  AddDbList(1235, &p[0], &m_vNames, 0);
  AddCombo(1178, &p[1], g_strEffectRun);
  AddCheck(1168, &p[2]);
}

cCmdParamDlg_Back::cCmdParamDlg_Back(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                     cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  NewDefaults(*this, {1});
  std::vector<int32_t>& p = Cmd().m_nnParam;
  AddEdit(1259, &p[0], 1, kBackMax, 1260);
  AddCombo(1261, &p[1], g_strBackShow);
}

cCmdParamDlg_Sound::cCmdParamDlg_Sound(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                       cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  NewDefaults(*this, {1});
  MakeDbNumNameList(m_vNames, g_Database.m_vSound, nullptr, 1, kDigits, 0);
  AddDbList(kIdSound, &Cmd().m_nnParam[0], &m_vNames, 1);
  AddCheck(1435, &Cmd().m_bSoundInScreen);
}

void cCmdParamDlg_Sound::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The list is bound to a 32-bit parameter and so sits in m_vComboInt, whereas the base's preview
  // looks in m_vDbList. As AddSoundList isn't used here, m_wSoundId stays 0 and the sound is
  // played once.
  if (m_bInit && LOWORD(wParam) == kIdSound && HIWORD(wParam) == CBN_SELCHANGE)
    PlayPickedSound(m_hWnd, m_vComboInt, kIdSound);
  cCmdCtrlDlg::OnCommand(wParam, lParam);
}

cCmdParamDlg_Bgm::cCmdParamDlg_Bgm(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                                   cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  NewDefaults(*this, {1});
  std::vector<int32_t>& p = Cmd().m_nnParam;
  MakeDbNumNameList(m_vNames, g_Database.m_vBgm, "BGMの停止", 0, kDigits, 0);
  AddDbList(kIdBgm, &p[0], &m_vNames, 0);
  AddCheck(1168, &p[1]);
  AddButton(kIdBgmPlay);
}

void cCmdParamDlg_Bgm::OnCommand(WPARAM wParam, LPARAM lParam) {
  const WORD wId = LOWORD(wParam);
  if (wId == kIdBgmPlay && HIWORD(wParam) == BN_CLICKED) {
    if (!CommandFilter(wParam)) return;
    cDlg::OnCommand(wParam, lParam);
    const int v = SelOf(kIdBgm);
    const std::vector<cBgm>& vBgm = g_Database.m_vBgm;
    // Entry 0 is "BGMの停止" and has no music to play. The upper bound protects the lookup below from
    // an index past the end of the table.
    if (v <= 0 || static_cast<size_t>(v) >= vBgm.size()) return;
    const cBgm& bgm = vBgm[static_cast<size_t>(v)];
    iSoundPreview& preview = SoundPreview();
    // Playing is tried only after the slot was loaded, because || stops at the first failure.
    // Either failure shows the same error box, and the dialog stays open.
    if (!preview.SetMusicSlot(0, bgm.m_strPath.c_str(), bgm.m_nVolume) || !preview.PlayMusic(0, 0, 1, 1))
      ErrBox("読み込み失敗！");
    return;
  }
  // The preview ends with the dialog (the close box: the base).
  if ((wId == 1000 || wId == 1001) && HIWORD(wParam) == BN_CLICKED) SoundPreview().StopMusic();
  cCmdCtrlDlg::OnCommand(wParam, lParam);
}
