// Entry point of the editor, Quorvane.exe.
#include <windows.h>

#include "editor/data_editors/chara_group_wnd_win.h"
#include "editor/data_editors/chara_pages_win.h"
#include "editor/data_editors/database_dlg_win.h"
#include "editor/data_editors/item_effect_page_win.h"
#include "editor/data_editors/map_sheet_openers_win.h"
#include "editor/data_editors/plt_wnd_win.h"
#include "editor/data_editors/prj_option_sheet_win.h"
#include "editor/data_editors/system_sheet_win.h"
#include "editor/shell/editor_entry_win.h"
#include "editor/shell/world_map_wnd_win.h"

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR, int) {
  // The parts built apart from the shell put their windows in place.
  InstallMapSheetOpeners();
  InstallCharaPages();
  InstallItemPages();
  InstallCharaGroupWnd();
  InstallPltWnds();
  InstallWorldMapEditor();
  InstallSystemSheet();
  InstallPrjOptionSheet();
  InstallDatabaseDlg();
  return EditorMain(hInst);
}
