/*
 * Registers the makers of pages 2 to 4; it must run before a sheet opens, because Open skips empty
 * slots.
 */
#include "editor/data_editors/chara_pages_win.h"

#include "editor/data_editors/chara_ability_page_win.h"
#include "editor/data_editors/chara_sheet_win.h"
#include "editor/data_editors/chara_view_page_win.h"
#include "editor/data_editors/flow_page_win.h"

void InstallCharaPages() {
  RegisterCharaPage(1, &MakeCharaViewPage);
  RegisterCharaPage(2, &MakeCharaAbilityPage);
  RegisterCharaPage(3, &MakeFlowDataPage);
}
