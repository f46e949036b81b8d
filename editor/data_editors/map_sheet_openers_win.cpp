#include "editor/data_editors/map_sheet_openers_win.h"

#include <new>

#include "editor/data_editors/block_sheet_win.h"
#include "editor/data_editors/chara_sheet_win.h"
#include "editor/shell/stage_map_sheets_win.h"
#include "framework/report.h"
#include "framework/safe_delete.h"
#include "framework/wnd_list_win.h"

namespace {

// The block editor the map opened; the window list clears it once the
// sheet is closed.
cBlockDataSheet* g_pMapBlockSheet = nullptr;

int OpenBlockSheet(cWnd* pParent) {
  SafeDelete(g_pMapBlockSheet);
  g_pMapBlockSheet = new (std::nothrow) cBlockDataSheet(1, pParent, &g_WndList, &g_pMapBlockSheet);
  if (g_pMapBlockSheet == nullptr) return NoMemoryExit();
  return g_pMapBlockSheet->Open();
}

// The character sheet the map opened; the window list clears it once the
// sheet is closed.
cCharaDataSheet* g_pMapCharaSheet = nullptr;

int OpenCharaSheet(cWnd* pParent) {
  SafeDelete(g_pMapCharaSheet);
  g_pMapCharaSheet = new (std::nothrow) cCharaDataSheet(1, pParent, &g_WndList, &g_pMapCharaSheet);
  if (g_pMapCharaSheet == nullptr) return NoMemoryExit();
  return g_pMapCharaSheet->Open();
}

}  // namespace

void InstallMapSheetOpeners() {
  SetMapSheetOpener(0, &OpenBlockSheet);
  SetMapSheetOpener(1, &OpenCharaSheet);
}
