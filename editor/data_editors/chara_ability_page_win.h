// Page 3 of the character data sheet (template 143, "3"): the character's
// abilities (HP, SP, ramming range, power, impact and effect, defence,
// impact resistance, stopping under inertia), when a computer character
// acts (range and group) and what defeating it gives (score, the item at
// its place), with the inheritance checks of groups 23 to 35.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "editor/data_editors/chara_page_win.h"

enum : WORD {
  kIdAbilityHP = 1061,
  kIdAbilitySP = 1063,
  kIdAbilityBodyHitRange = 1231,
  kIdAbilityBodyPower = 1065,
  kIdAbilityBodyImpact = 1067,
  kIdAbilityBodyEffect = 1230,
  kIdAbilityDefense = 1081,
  kIdAbilityImpactResist = 1069,
  kIdAbilityStopEase = 1259,
  kIdAbilityActRange = 1257,
  kIdAbilityActJudge = 1078,
  kIdAbilityGroup = 1180,
  kIdAbilityGroupNo = 1079,
  kIdAbilityScore = 1071,
  kIdAbilityHoldItem = 1077,
  kIdAbilityPicture = 1060,
};

class cCharaAbilityPage : public cCharaPage {
 public:
  cCharaAbilityPage(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList);

  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  void Rebind() override;
  int GroupCtrlsAllowed(int nGroup) override;

 private:
  // Check 1180: the group number only while there is a group.
  void OnGroup();

  std::vector<std::string> m_vEffectNames;
  cCtrlSet<cCtrlEditVal<int32_t>> m_vEdit32;
  cCtrlSet<cCtrlEditVal<uint16_t>> m_vEditU16;
  cCtrlSet<cCtrlEditVal<uint8_t>> m_vEdit8;
  cCtrlSet<cCtrlEditVal<int8_t>> m_vEditS8;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo8;
  cCtrlSet<cCtrlCombo<uint16_t>> m_vCombo16;
  cCtrlSet<cCtrlCanvas> m_vCanvas;
};

// The maker RegisterCharaPage takes for page 3.
cCharaPage* MakeCharaAbilityPage(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList);
