// Page 2 of the character data sheet (template 200, "2"): how the
// character looks (graphic and its offset, anime set, Z order,
// transparency, the first and the death character effects, the mark) and
// its states (fixed facing, flying, invincibility, block, size, sync with
// the auto-scroll, sight), with the inheritance checks of groups 9 to 22.
// The graphic and mark numbers can be picked from the chip sheets; two
// pictures show the character as the controls stand, before OK.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "editor/data_editors/chara_page_win.h"

enum : WORD {
  kIdViewGraphicKind = 1254,
  kIdViewGraphicNo = 1036,
  kIdViewGraphicPick = 1446,
  kIdViewGraphicShift = 1038,
  kIdViewPicture = 1060,
  kIdViewPicture2 = 1070,
  kIdViewAnimeSet = 1263,
  kIdViewZ = 1256,
  kIdViewTransparent = 1258,
  kIdViewInitEffect = 1270,
  kIdViewInitEffectRun = 1452,
  kIdViewInitEffectLoop = 1186,
  kIdViewDeadEffect = 1264,
  kIdViewDeadEffectRun = 1179,
  kIdViewMarkShow = 1260,
  kIdViewMark = 11040,
  kIdViewMarkPick = 1445,
  kIdViewFixDir = 1059,
  kIdViewFly = 1265,
  kIdViewInvincible = 1261,
  kIdViewInvincibleColor = 1271,
  kIdViewBlock = 1262,
  kIdViewGiant = 1266,
  kIdViewScrollSync = 1061,
  kIdViewVision = 1267,
  kIdViewVisionRange = 1268,
};

class cCharaViewPage : public cCharaPage {
 public:
  cCharaViewPage(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList);

  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  void Rebind() override;
  int GroupCtrlsAllowed(int nGroup) override;

 private:
  // Combo 1254: the number's range, the offset and the picker by kind.
  void OnGraphicKind();
  void OnGraphicPick();
  // Combo 1260: the mark's number and picker only while it is shown.
  void OnMarkShow();
  void OnMarkPick();
  // Combo 1267: the sight of player characters only, its range unless
  // it is the whole screen.
  void OnVision();
  // The copy with the values the controls show, for the pictures.
  cEdChara ShownRecord();
  void DrawPictures();

  std::vector<std::string> m_vAnimeSetNames;
  std::vector<std::string> m_vCharaEffectNames;
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo8;
  cCtrlSet<cCtrlCombo<uint16_t>> m_vCombo16;
  cCtrlSet<cCtrlEditVal<uint16_t>> m_vEditU16;
  cCtrlSet<cCtrlEditVal<int16_t>> m_vEdit16;
  cCtrlSet<cCtrlEditVal<uint8_t>> m_vEdit8;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlCanvas> m_vCanvas;
};

// The maker RegisterCharaPage takes for page 2.
cCharaPage* MakeCharaViewPage(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList);
