/*
 * Opens the block sheet and keeps g_StageEdit informed of it: the constructor enters the sheet
 * there, Open builds the page and then the window, and the destructor takes the entry back.
 */
#include "editor/data_editors/block_sheet_win.h"

#include <new>

#include "base/report.h"
#include "data_model/globals.h"
#include "editor/data_editors/block_page_win.h"
#include "editor/shell/stage_edit.h"
#include "resources/editor_ids.h"

cBlockDataSheet::cBlockDataSheet(int nRunKind, cWnd* pParent, cWndList* pWndList, cBlockDataSheet** ppOwner)
    : cPropSheet(nRunKind, pParent, pWndList) {
  g_StageEdit.m_pBlockSheet = this;
  g_StageEdit.m_pCharaSheet = nullptr;
  g_StageEdit.m_pItemSheet = nullptr;
  if (ppOwner != nullptr) Register(this, ppOwner);
}

// The entry is cleared only while it still names this sheet, so that of another sheet survives.
cBlockDataSheet::~cBlockDataSheet() {
  DeletePages(m_pPage);
  // The condition editors and the object names ask whether a sheet is open.
  if (g_StageEdit.m_pBlockSheet == this) g_StageEdit.m_pBlockSheet = nullptr;
}

int cBlockDataSheet::Open() {
  m_pPage = new (std::nothrow) cBlockDataPage(IDD_BLOCK_PAGE, m_pParent, m_pWndList);
  if (m_pPage == nullptr) return NoMemoryExit();
  AddPage(m_pPage, 1);
  if (Create() != 1) return 0;
  SetTitle("ブロックデータ");
  // A stored page outside the pages present is ignored.
  const int nPage = EditConfig.m_nBlockPage;
  if (nPage > 0 && nPage < static_cast<int>(m_vPage.size())) SetCurPage(nPage);
  return 1;
}
