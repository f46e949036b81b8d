/*
 * Edits the ability fields of a character record through the page's m_Copy. The constructor
 * registers the inheritance groups, sizes the control sets and calls Rebind, which points the
 * descriptors at the fields; OnInitDialog then creates the controls. When Rebind runs again, it
 * also reattaches the existing controls to the copy. GroupCtrlsAllowed and OnGroup decide which
 * controls may be used beyond what inheritance locks.
 */
#include "editor/data_editors/chara_ability_page_win.h"

#include <new>

#include "data_model/database.h"
#include "data_model/globals.h"
#include "data_model/palette_labels.h"
#include "framework/windows/db_pickers.h"

namespace {

// Upper limit of the five 32-bit fields, and negated the lower limit of ramming power and score.
const int32_t kBigLimit = 999999;

}  // namespace

// Returns null when memory runs out, as the allocation does not throw.
cCharaPage* MakeCharaAbilityPage(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList) {
  return new (std::nothrow) cCharaAbilityPage(wTemplateId, pParent, nIndex, pWndList);
}

cCharaAbilityPage::cCharaAbilityPage(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList)
    : cCharaPage(wTemplateId, pParent, nIndex, pWndList) {
  MakeDbNumNameList(m_vEffectNames, g_Database.m_vEffect, "なし", 0, 2, 0);

  AddGroup(1024, 23, {kIdAbilityHP});
  AddGroup(1025, 24, {kIdAbilitySP});
  AddGroup(1026, 25, {kIdAbilityBodyHitRange});
  AddGroup(1027, 26, {kIdAbilityBodyPower});
  AddGroup(1028, 27, {kIdAbilityBodyImpact});
  AddGroup(1029, 28, {kIdAbilityBodyEffect});
  AddGroup(1030, 29, {kIdAbilityDefense});
  AddGroup(1031, 30, {kIdAbilityImpactResist});
  AddGroup(1032, 31, {kIdAbilityStopEase});
  AddGroup(1033, 32, {kIdAbilityActRange, kIdAbilityActJudge});
  AddGroup(1034, 33, {kIdAbilityGroup, kIdAbilityGroupNo});
  AddGroup(1035, 34, {kIdAbilityScore});
  // The check IDs run from 1024 to 1035 and then jump to 11036, while the group numbers go on
  // without a gap.
  AddGroup(11036, 35, {kIdAbilityHoldItem});

  DescribeStepCtrls({});
  AddBinding(kCtrlCombo, kIdAbilityActRange, nullptr);
  AddBinding(kCtrlCheckVal, kIdAbilityGroup, [this] { OnGroup(); });
  AddBinding(kCtrlCheckVal, kIdAbilityHoldItem, nullptr);

  // Rebind addresses the descriptors by fixed index, so the sets get their sizes first. A control
  // added there needs a larger count here.
  m_vEdit32.Resize(5);
  m_vEditU16.Resize(2);
  m_vEdit8.Resize(1);
  m_vEditS8.Resize(1);
  m_vCheck.Resize(2);
  m_vCombo8.Resize(3);
  m_vCombo16.Resize(1);
  m_vCanvas.Resize(1);
  SetCtrlDesc(m_vCanvas.Desc(0), kIdAbilityPicture, kCharaPictureSize, kCharaPictureSize, -1, -1);
  Rebind();
}

// Safe to repeat: every descriptor is written anew from m_Copy, and controls are touched only once
// they exist.
void cCharaAbilityPage::Rebind() {
  cEdChara& c = m_Copy;
  // The lower limits differ by field: HP starts at 1, SP and defence at 0, while power and score
  // go down to -999999.
  const struct {
    WORD wId;
    int32_t* pVal;
    int32_t nMin;
  } aEdit32[] = {{kIdAbilityHP, &c.m_nHP, 1},
                 {kIdAbilitySP, &c.m_nSP, 0},
                 {kIdAbilityBodyPower, &c.m_nBodyPower, -kBigLimit},
                 {kIdAbilityDefense, &c.m_nDefense, 0},
                 {kIdAbilityScore, &c.m_nScore, -kBigLimit}};
  // The count has to match the rows of the table and the size given to m_vEdit32.
  for (int i = 0; i < 5; ++i)
    SetCtrlDesc<int32_t>(m_vEdit32.Desc(i), aEdit32[i].wId, aEdit32[i].pVal, aEdit32[i].nMin, kBigLimit,
                         CharaSpinOf(aEdit32[i].wId), 1);
  SetCtrlDesc<uint16_t>(m_vEditU16.Desc(0), kIdAbilityStopEase, &c.m_wStopEase, 0, 200,
                        CharaSpinOf(kIdAbilityStopEase), 1);
  SetCtrlDesc<uint16_t>(m_vEditU16.Desc(1), kIdAbilityGroupNo, &c.m_wGroupNo, 0, 59,
                        CharaSpinOf(kIdAbilityGroupNo), 1);
  SetCtrlDesc<uint8_t>(m_vEdit8.Desc(0), kIdAbilityImpactResist, &c.m_byImpactResist, 0, 20,
                       CharaSpinOf(kIdAbilityImpactResist), 1);
  // This value runs from -20 to 20, so it needs the signed set; the impact resistance, 0 to 20,
  // sits in the unsigned one.
  SetCtrlDesc<int8_t>(m_vEditS8.Desc(0), kIdAbilityBodyImpact, &c.m_cBodyImpact, -20, 20,
                      CharaSpinOf(kIdAbilityBodyImpact), 1);
  SetCtrlDesc(m_vCheck.Desc(0), kIdAbilityGroup, &c.m_bGroup);
  SetCtrlDesc(m_vCheck.Desc(1), kIdAbilityHoldItem, &c.m_bHoldItem);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(0), kIdAbilityBodyHitRange, &c.m_byBodyHitRange, g_strBodyHitRange, 0);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(1), kIdAbilityActRange, &c.m_byActRange, g_strActRange, 0);
  SetCtrlDesc<uint8_t>(m_vCombo8.Desc(2), kIdAbilityActJudge, &c.m_byActJudge, g_strActJudge, 0);
  SetCtrlDesc<uint16_t>(m_vCombo16.Desc(0), kIdAbilityBodyEffect, &c.m_wBodyEffect, &m_vEffectNames, 0);
  BindInheritChecks();
  // The first call comes from the constructor, before any window exists, and ends here.
  if (!m_vEdit32.m_bCreated) return;
  ReattachCtrls(this, m_vEdit32);
  ReattachCtrls(this, m_vEditU16);
  ReattachCtrls(this, m_vEdit8);
  ReattachCtrls(this, m_vEditS8);
  ReattachCtrls(this, m_vCheck);
  ReattachCtrls(this, m_vCombo8);
  ReattachCtrls(this, m_vCombo16);
  ReattachCtrls(this, m_vInherit);
}

// The sets Rebind reattaches are created here too, so a new set of bound controls needs a line in
// both methods.
LRESULT cCharaAbilityPage::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  BeginInitDialog(wParam, lParam);
  CreateCtrls(this, m_vEdit32);
  CreateCtrls(this, m_vEditU16);
  CreateCtrls(this, m_vEdit8);
  CreateCtrls(this, m_vEditS8);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vCombo8);
  CreateCtrls(this, m_vCombo16);
  CreateCtrls(this, m_vInherit);
  CreateCtrls(this, m_vButton);
  CreateCtrls(this, m_vStatic);
  CreateCtrls(this, m_vCanvas);
  EndInitDialog();
  return 0;
}

// The control kind comes from m_Copy, as its combo is on another page. With a kind other than 1,
// groups 32 to 35 give 0, whereas group 31 still gives 1.
int cCharaAbilityPage::GroupCtrlsAllowed(int nGroup) {
  // The action condition, the group and the reward concern computer
  // characters only.
  return nGroup >= 32 && nGroup <= 35 ? m_Copy.m_byControl == 1 : 1;
}

// Does nothing while group 33 is inherited or its check disabled; otherwise it could unlock a
// group number that inheritance keeps locked.
void cCharaAbilityPage::OnGroup() {
  cCtrlCheckVal* pGroup = FindCtrl(m_vCheck, kIdAbilityGroup);
  if (pGroup == nullptr || pGroup->m_hWnd == nullptr || !pGroup->IsEnabled() || IsGroupChecked(33)) return;
  EnablePageCtrl(kIdAbilityGroupNo, pGroup->GetCheck());
}

// Draws from the copy, so a value changed in a control shows only once it has reached m_Copy.
void cCharaAbilityPage::OnPaint() {
  DrawRecord(FindCtrl(m_vCanvas, kIdAbilityPicture), m_Copy);
}
