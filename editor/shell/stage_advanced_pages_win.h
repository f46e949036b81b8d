// The stage settings sheet's pages "高度な設定" (template 241: frame rate,
// hit test level and precision, depth ordering, damage outside the screen,
// the vanish margins of enemies, items and shots) and "高度な設定2"
// (template 242: the hit rectangles of the player, enemies, items and
// shots, and how the player's are shown). Plain pages bound to g_Stage:
// filled when made, read back by the sheet's apply.
#pragma once

#include "editor/shell/stage_setting_page_win.h"

class cStageAdvancedPage : public cStageSettingPage {
 public:
  cStageAdvancedPage(cWnd* pParent, cWndList* pWndList);

 protected:
  // Each vanish margin only while its check is on.
  void UpdateEnables() override;
};

class cStageAdvanced2Page : public cStageSettingPage {
 public:
  cStageAdvanced2Page(cWnd* pParent, cWndList* pWndList);

 protected:
  // Each row's label with a new stage's size (and position) after it.
  void OnCreated() override;
  // Each colour only while its display mode shows the rectangle.
  void UpdateEnables() override;
};
