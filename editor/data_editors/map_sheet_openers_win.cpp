#include "editor/data_editors/map_sheet_openers_win.h"

#include "data_model/edit_config.h"
#include "editor/data_editors/block_sheet_win.h"
#include "editor/data_editors/chara_sheet_win.h"
#include "editor/data_editors/item_sheet_win.h"
#include "editor/data_editors/plt_wnd_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/stage_map_sheets_win.h"

namespace {

// The sheets the map opened while no stage palette window of their kind
// exists.
cBlockDataSheet* g_pMapBlockSheet = nullptr;
cCharaDataSheet* g_pMapCharaSheet = nullptr;
cItemDataSheet* g_pMapItemSheet = nullptr;

// The stage palette window of the kind holds the sheet the map opens, as
// it holds the ones it opens itself: one data editor of a kind at a time,
// refreshed by the idle step.
template <class TSheet>
TSheet** HeldBy(cWnd* pParent, int nWnd, TSheet* cPltWnd::*pMember, TSheet** ppOwn) {
  cStageEditWnd* pEditor = dynamic_cast<cStageEditWnd*>(pParent);
  cPltWnd* pPlt = pEditor != nullptr ? dynamic_cast<cPltWnd*>(pEditor->SideWnd(nWnd)) : nullptr;
  return pPlt != nullptr ? &(pPlt->*pMember) : ppOwn;
}

int OpenBlockSheet(cWnd* pParent) {
  return ReopenDataSheet(HeldBy(pParent, kWndStageBlock, &cPltWnd::m_pBlockSheet, &g_pMapBlockSheet),
                         pParent);
}

int OpenCharaSheet(cWnd* pParent) {
  return ReopenDataSheet(HeldBy(pParent, kWndStageChara, &cPltWnd::m_pCharaSheet, &g_pMapCharaSheet),
                         pParent);
}

int OpenItemSheet(cWnd* pParent) {
  return ReopenDataSheet(HeldBy(pParent, kWndStageItem, &cPltWnd::m_pItemSheet, &g_pMapItemSheet), pParent);
}

}  // namespace

void InstallMapSheetOpeners() {
  SetMapSheetOpener(0, &OpenBlockSheet);
  SetMapSheetOpener(1, &OpenCharaSheet);
  SetMapSheetOpener(2, &OpenItemSheet);
}
