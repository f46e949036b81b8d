#include "editor/data_editors/map_sheet_openers_win.h"

#include "editor/data_editors/block_sheet_win.h"
#include "editor/data_editors/chara_sheet_win.h"
#include "editor/data_editors/item_sheet_win.h"
#include "editor/shell/stage_map_sheets_win.h"

namespace {

// The sheets the map opened.
cBlockDataSheet* g_pMapBlockSheet = nullptr;
cCharaDataSheet* g_pMapCharaSheet = nullptr;
cItemDataSheet* g_pMapItemSheet = nullptr;

int OpenBlockSheet(cWnd* pParent) {
  return ReopenDataSheet(&g_pMapBlockSheet, pParent);
}

int OpenCharaSheet(cWnd* pParent) {
  return ReopenDataSheet(&g_pMapCharaSheet, pParent);
}

int OpenItemSheet(cWnd* pParent) {
  return ReopenDataSheet(&g_pMapItemSheet, pParent);
}

}  // namespace

void InstallMapSheetOpeners() {
  SetMapSheetOpener(0, &OpenBlockSheet);
  SetMapSheetOpener(1, &OpenCharaSheet);
  SetMapSheetOpener(2, &OpenItemSheet);
}
