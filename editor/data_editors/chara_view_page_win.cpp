/*
 * Edits how a character looks and what state it starts in, with two pictures that follow the
 * controls while the user types. The constructor declares groups, bindings and control
 * descriptions; OnInitDialog creates the controls, and Rebind ties them to m_Copy again after a
 * step. The same handlers answer a user's change and serve as refresh handlers, so limits and
 * enabled states are worked out afresh whenever another record is shown. Drawing works on a
 * temporary record read from the controls and leaves m_Copy as it is.
 */
#include "editor/data_editors/chara_view_page_win.h"

#include <new>

#include "data_model/cmd_param_labels.h"
#include "data_model/database.h"
#include "data_model/globals.h"
#include "data_model/palette_labels.h"
#include "editor/data_editors/chip_pick_dlg_win.h"
#include "editor/data_editors/graphic_numbers.h"
#include "editor/data_editors/live_ctrl_win.h"
#include "framework/windows/db_pickers.h"

namespace {

// 1036 + 10000 is an inheritance check on this page.
WORD SpinOf(WORD wEdit) {
  // Edit 1036 thus gets up-down control 21036, while 11036 remains the check of group 21.
  return CharaSpinOf(wEdit, 20000);
}

// Starting limits for the graphic's number and shift; OnGraphicKind narrows them once the kind is
// known.
const uint16_t kGraphicNoLimit = 999;
const int16_t kShiftLimit = 999;
const uint16_t kChipNoMax = 119;
const uint8_t kZMax = 7;
const uint8_t kVisionRangeMax = 40;

// The two kinds that allow a shift; for other kinds OnGraphicKind disables the shift edit.
enum : int { kKindChara = 1, kKindOwnBmp = 4 };
const int16_t kCharaShiftMax = 19;
const int16_t kOwnBmpShiftMax = 239;
const int kMarkSheet = 4;

}  // namespace

// Returns null when memory runs out, which the sheet's Open turns into its no-memory exit.
cCharaPage* MakeCharaViewPage(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList) {
  return new (std::nothrow) cCharaViewPage(wTemplateId, pParent, nIndex, pWndList);
}

cCharaViewPage::cCharaViewPage(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList)
    : cCharaPage(wTemplateId, pParent, nIndex, pWndList) {
  // Both name lists are filled before Rebind hands their addresses to the combo boxes. They are
  // members because the boxes go on using them.
  MakeDbNumNameList(m_vAnimeSetNames, g_Database.m_vAnimeSet, nullptr, 0, 2, 1);
  MakeDbNumNameList(m_vCharaEffectNames, g_Database.m_vCharaEffect, "なし", 0, 3, 0);

  // The second number is the group's index in m_bbInherit, and the list names the controls a tick
  // disables. A new control that belongs to a group must be added here, or it stays editable while
  // its value is inherited.
  AddGroup(1024, 9, {kIdViewGraphicKind, kIdViewGraphicNo, kIdViewGraphicPick, kIdViewGraphicShift});
  AddGroup(1025, 10, {kIdViewAnimeSet});
  AddGroup(1026, 11, {kIdViewZ});
  AddGroup(1027, 12, {kIdViewTransparent});
  AddGroup(1028, 13, {kIdViewInitEffect, kIdViewInitEffectRun, kIdViewInitEffectLoop});
  AddGroup(1029, 14, {kIdViewDeadEffect, kIdViewDeadEffectRun});
  AddGroup(1030, 15, {kIdViewMarkShow, kIdViewMark, kIdViewMarkPick});
  AddGroup(1031, 16, {kIdViewFixDir});
  AddGroup(1032, 17, {kIdViewFly});
  AddGroup(1033, 18, {kIdViewInvincible, kIdViewInvincibleColor});
  AddGroup(1034, 19, {kIdViewBlock});
  AddGroup(1035, 20, {kIdViewGiant});
  AddGroup(11036, 21, {kIdViewScrollSync});
  AddGroup(1041, 22, {kIdViewVision, kIdViewVisionRange});

  DescribeStepCtrls({kIdViewGraphicPick, kIdViewMarkPick});
  // Also runs as a refresh handler, so the limits fit the new record's kind after a step.
  // OnGraphicKind comes first, so the picture is drawn after the number and shift have been
  // adjusted.
  AddBinding(kCtrlCombo, kIdViewGraphicKind, [this] {
    OnGraphicKind();
    DrawPictures();
  });
  AddBinding(kCtrlEditVal, kIdViewGraphicNo, [this] { DrawPictures(); });
  AddBinding(kCtrlEditVal, kIdViewGraphicShift, [this] { DrawPictures(); });
  AddBinding(kCtrlEditVal, kIdViewMark, [this] { DrawPictures(); });
  AddBinding(kCtrlButton, kIdViewGraphicPick, [this] { OnGraphicPick(); });
  AddBinding(kCtrlCombo, kIdViewMarkShow, [this] {
    OnMarkShow();
    DrawPictures();
  });
  AddBinding(kCtrlButton, kIdViewMarkPick, [this] { OnMarkPick(); });
  AddBinding(kCtrlCombo, kIdViewFly, [this] { DrawPictures(); });
  AddBinding(kCtrlCombo, kIdViewInvincible, [this] { DrawPictures(); });
  AddBinding(kCtrlCombo, kIdViewBlock, [this] { DrawPictures(); });
  AddBinding(kCtrlCombo, kIdViewVision, [this] { OnVision(); });

  // These sizes must match the descriptions Rebind fills in by fixed index, such as 0 to 10 for
  // the eleven byte-sized combo boxes.
  m_vCombo8.Resize(11);
  m_vCombo16.Resize(3);
  m_vEditU16.Resize(2);
  m_vEdit16.Resize(1);
  m_vEdit8.Resize(2);
  m_vCheck.Resize(3);
  m_vCanvas.Resize(2);
  // The pictures are tied to no field of the record, so they are described once here and not in
  // Rebind.
  SetCtrlDesc(m_vCanvas.Desc(0), kIdViewPicture, kCharaPictureSize, kCharaPictureSize, -1, -1);
  SetCtrlDesc(m_vCanvas.Desc(1), kIdViewPicture2, kCharaPictureSize, kCharaPictureSize, -1, -1);
  // Comes last because it needs the sized control sets, the name lists and the groups added above.
  Rebind();
}

// Fills the descriptions with addresses inside m_Copy. It runs once from the constructor, before
// there are controls, and again after each step to another entry.
void cCharaViewPage::Rebind() {
  cEdChara& c = m_Copy;
  const struct {
    WORD wId;
    uint8_t* pVal;
    const cLabelTable& labels;
    int nOffset;
  } aCombo8[] = {
      {kIdViewGraphicKind, &c.m_byGraphicKind, g_strGraphicKind, 0},
      {kIdViewTransparent, &c.m_bTransparent, g_strOffOn, 0},
      {kIdViewInitEffectRun, &c.m_byInitEffectRun, g_strEffectRun, 0},
      {kIdViewDeadEffectRun, &c.m_byDeadEffectRun, g_strEffectRun, 0},
      {kIdViewMarkShow, &c.m_byMarkShow, g_strMarkShow, 0},
      {kIdViewFly, &c.m_byFly, g_strFly, 0},
      {kIdViewInvincible, &c.m_byInvincible, g_strInvincible, 0},
      {kIdViewInvincibleColor, &c.m_byInvincibleColor, g_strColorName, 0},
      {kIdViewBlock, &c.m_bBlock, g_strBlockChara, 0},
      // "しない" stands for 1 cell.
      {kIdViewGiant, &c.m_byGiant, g_strGiant, 1},
      {kIdViewVision, &c.m_byVisionShape, g_strVision, 0},
  };
  // The bound must equal the number of rows in aCombo8 and the size given to m_vCombo8; a row
  // added to the table needs all three changed.
  for (int i = 0; i < 11; ++i)
    SetCtrlDesc<uint8_t>(m_vCombo8.Desc(i), aCombo8[i].wId, aCombo8[i].pVal, aCombo8[i].labels,
                         aCombo8[i].nOffset);
  SetCtrlDesc<uint16_t>(m_vCombo16.Desc(0), kIdViewAnimeSet, &c.m_wAnimeSet, &m_vAnimeSetNames, 0);
  SetCtrlDesc<uint16_t>(m_vCombo16.Desc(1), kIdViewInitEffect, &c.m_wInitEffect, &m_vCharaEffectNames, 0);
  SetCtrlDesc<uint16_t>(m_vCombo16.Desc(2), kIdViewDeadEffect, &c.m_wDeadEffect, &m_vCharaEffectNames, 0);
  // The graphic's limits follow its kind (OnGraphicKind).
  SetCtrlDesc<uint16_t>(m_vEditU16.Desc(0), kIdViewGraphicNo, &c.m_wGraphicNo, 1, kGraphicNoLimit,
                        SpinOf(kIdViewGraphicNo), 1);
  SetCtrlDesc<uint16_t>(m_vEditU16.Desc(1), kIdViewMark, &c.m_wMark, 0, kChipNoMax, SpinOf(kIdViewMark), 1);
  SetCtrlDesc<int16_t>(m_vEdit16.Desc(0), kIdViewGraphicShift, &c.m_sGraphicShift, -kShiftLimit, kShiftLimit,
                       SpinOf(kIdViewGraphicShift), 1);
  SetCtrlDesc<uint8_t>(m_vEdit8.Desc(0), kIdViewZ, &c.m_byZ, 0, kZMax, SpinOf(kIdViewZ), 1);
  SetCtrlDesc<uint8_t>(m_vEdit8.Desc(1), kIdViewVisionRange, &c.m_byVisionRange, 0, kVisionRangeMax,
                       SpinOf(kIdViewVisionRange), 1);
  SetCtrlDesc(m_vCheck.Desc(0), kIdViewInitEffectLoop, &c.m_bInitEffectLoop);
  SetCtrlDesc(m_vCheck.Desc(1), kIdViewFixDir, &c.m_bFixDir);
  SetCtrlDesc(m_vCheck.Desc(2), kIdViewScrollSync, &c.m_bAutoScrollSync);
  BindInheritChecks();
  // During construction only the descriptions are needed. Later the existing controls have to take
  // over the new addresses; the buttons, the number and the pictures hold none and are left out.
  if (!m_vCombo8.m_bCreated) return;
  ReattachCtrls(this, m_vCombo8);
  ReattachCtrls(this, m_vCombo16);
  ReattachCtrls(this, m_vEditU16);
  ReattachCtrls(this, m_vEdit16);
  ReattachCtrls(this, m_vEdit8);
  ReattachCtrls(this, m_vCheck);
  ReattachCtrls(this, m_vInherit);
}

LRESULT cCharaViewPage::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  // The controls are attached to the dialog's window, so the base's part runs first. EndInitDialog
  // comes after the last CreateCtrls because it fills and enables the controls.
  BeginInitDialog(wParam, lParam);
  CreateCtrls(this, m_vCombo8);
  CreateCtrls(this, m_vCombo16);
  CreateCtrls(this, m_vEditU16);
  CreateCtrls(this, m_vEdit16);
  CreateCtrls(this, m_vEdit8);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vInherit);
  CreateCtrls(this, m_vButton);
  CreateCtrls(this, m_vStatic);
  CreateCtrls(this, m_vCanvas);
  EndInitDialog();
  return 0;
}

// The control value is not edited on this page: it arrives in m_Copy through SyncPages, and
// OnSetActive then applies the rule through UpdateEnables.
int cCharaViewPage::GroupCtrlsAllowed(int nGroup) {
  // Only a computer character can be a block.
  return nGroup == 19 ? m_Copy.m_byControl == 1 : 1;
}

// Sets the limits by kind: kind 1 gives a shift of -19 to 19 and numbers 1 to 119; kind 4 gives
// -239 to 239 and a highest number that depends on the count of m_vBmp_CharaExc. Other kinds have
// no shift and numbers 1 to 119.
void cCharaViewPage::OnGraphicKind() {
  cCtrlCombo<uint8_t>* pKind = Live(m_vCombo8, kIdViewGraphicKind);
  cCtrlEditVal<uint16_t>* pNo = Live(m_vEditU16, kIdViewGraphicNo);
  cCtrlEditVal<int16_t>* pShift = Live(m_vEdit16, kIdViewGraphicShift);
  if (pKind == nullptr || pNo == nullptr || pShift == nullptr) return;
  // While the group is inherited, UpdateEnables has disabled its controls; going on would enable
  // the shift and the picker again.
  if (!pKind->IsEnabled() || IsGroupChecked(9)) return;
  const int nKind = pKind->GetSel();
  uint16_t wMax = kChipNoMax;
  int16_t nShift = 0;
  if (nKind == kKindChara) nShift = kCharaShiftMax;
  if (nKind == kKindOwnBmp) {
    nShift = kOwnBmpShiftMax;
    wMax = static_cast<uint16_t>(CharaExcNoMax(g_Database.m_vBmp_CharaExc.size()));
  }
  pShift->Enable(nShift != 0);
  if (nShift != 0) {
    pShift->SetRange(static_cast<int16_t>(-nShift), nShift);
    pShift->OnChange();
  }
  pNo->SetRange(1, wMax);
  pNo->OnChange();
  // The chip picker serves the other kinds; for kind 4 the number is typed in.
  EnablePageCtrl(kIdViewGraphicPick, nKind != kKindOwnBmp);
}

void cCharaViewPage::OnGraphicPick() {
  cCtrlCombo<uint8_t>* pKind = Live(m_vCombo8, kIdViewGraphicKind);
  cCtrlEditVal<uint16_t>* pNo = Live(m_vEditU16, kIdViewGraphicNo);
  if (pKind == nullptr || pNo == nullptr) return;
  uint16_t wChip = 0;
  // When the picker gives no chip, the number in the edit stays as it was.
  if (!OpenChipPickerForKind(wChip, pKind->GetSel(), this, PageCtrl(kIdViewGraphicPick))) return;
  pNo->SetValueText(wChip);
  DrawPictures();
}

void cCharaViewPage::OnMarkShow() {
  cCtrlCombo<uint8_t>* pShow = Live(m_vCombo8, kIdViewMarkShow);
  // A disabled combo box means the group is inherited, and its mark controls must then stay
  // disabled too.
  if (pShow == nullptr || !pShow->IsEnabled()) return;
  const int bOn = pShow->GetSel() != 0;
  EnablePageCtrl(kIdViewMark, bOn);
  EnablePageCtrl(kIdViewMarkPick, bOn);
}

void cCharaViewPage::OnMarkPick() {
  cCtrlEditVal<uint16_t>* pMark = Live(m_vEditU16, kIdViewMark);
  if (pMark == nullptr) return;
  uint16_t wChip = 0;
  if (!OpenChipPicker(wChip, kMarkSheet, this, PageCtrl(kIdViewMarkPick))) return;
  pMark->SetValueText(wChip);
  DrawPictures();
}

// Works on the state UpdateEnables leaves. For control value 1 it disables both the shape and the
// range; the shape box stays off, and later calls return early, until UpdateEnables turns it on
// again. For other values the range is enabled only with a shape other than 0.
void cCharaViewPage::OnVision() {
  cCtrlCombo<uint8_t>* pVision = Live(m_vCombo8, kIdViewVision);
  if (pVision == nullptr || !pVision->IsEnabled() || IsGroupChecked(22)) return;
  // The computer's characters see by their flows.
  const int bPlayer = m_Copy.m_byControl != 1;
  pVision->Enable(bPlayer);
  EnablePageCtrl(kIdViewVisionRange, bPlayer && pVision->GetSel() != 0);
}

// Starts from m_Copy and lays the controls' current values over it, so the pictures show unsaved
// input without committing it. A control that is not available leaves the copy's value.
cEdChara cCharaViewPage::ShownRecord() {
  cEdChara shown = m_Copy;
  const struct {
    WORD wId;
    uint8_t* pVal;
  } aCombo8[] = {{kIdViewGraphicKind, &shown.m_byGraphicKind},
                 {kIdViewFly, &shown.m_byFly},
                 {kIdViewInvincible, &shown.m_byInvincible},
                 {kIdViewBlock, &shown.m_bBlock},
                 {kIdViewMarkShow, &shown.m_byMarkShow}};
  for (const auto& e : aCombo8) {
    // A negative position means nothing is selected, so the copy's value is kept.
    if (cCtrlCombo<uint8_t>* p = Live(m_vCombo8, e.wId); p != nullptr && ComboPos(*p) >= 0)
      *e.pVal = p->GetSel();
  }
  if (cCtrlCombo<uint16_t>* p = Live(m_vCombo16, kIdViewAnimeSet); p != nullptr && ComboPos(*p) >= 0)
    shown.m_wAnimeSet = p->GetSel();
  if (cCtrlEditVal<uint16_t>* p = Live(m_vEditU16, kIdViewGraphicNo)) shown.m_wGraphicNo = p->ParseText();
  if (cCtrlEditVal<uint16_t>* p = Live(m_vEditU16, kIdViewMark)) shown.m_wMark = p->ParseText();
  if (cCtrlEditVal<int16_t>* p = Live(m_vEdit16, kIdViewGraphicShift)) shown.m_sGraphicShift = p->ParseText();
  return shown;
}

void cCharaViewPage::DrawPictures() {
  const cEdChara shown = ShownRecord();
  // A picture that is not found, or has no window yet, is skipped inside DrawRecord.
  DrawRecord(FindCtrl(m_vCanvas, kIdViewPicture), shown);
  DrawRecord(FindCtrl(m_vCanvas, kIdViewPicture2), shown);
}

// Reached from WM_DRAWITEM and from Repaint after a step; a request for either picture draws both.
void cCharaViewPage::OnPaint() {
  DrawPictures();
}
