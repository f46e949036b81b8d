/*
 * Builds the item sheet from page 1 and, if a maker is registered, page 2, and carries the record
 * between them. The sheet keeps a pointer to page 2's copy beside the page itself, so
 * SyncItemPages can write to it without knowing the page's class. The constructor makes the sheet
 * the current one in g_StageEdit, and the destructor withdraws it unless another has taken its
 * place.
 */
#include "editor/data_editors/item_sheet_win.h"

#include <new>

#include "base/report.h"
#include "data_model/globals.h"
#include "editor/data_editors/chara_store.h"
#include "editor/data_editors/item_base_page_win.h"
#include "editor/shell/stage_edit.h"
#include "resources/editor_ids.h"

namespace {

ItemPageMaker g_pfnPage2Maker = nullptr;

}  // namespace

ItemPageMaker RegisterItemPage2(ItemPageMaker pfnMake) {
  ItemPageMaker pfnOld = g_pfnPage2Maker;
  g_pfnPage2Maker = pfnMake;
  return pfnOld;
}

cItemDataSheet::cItemDataSheet(int nRunKind, cWnd* pParent, cWndList* pWndList, cItemDataSheet** ppOwner)
    : cPropSheet(nRunKind, pParent, pWndList) {
  g_StageEdit.m_pItemSheet = this;
  g_StageEdit.m_pBlockSheet = nullptr;
  g_StageEdit.m_pCharaSheet = nullptr;
  if (ppOwner != nullptr) Register(this, ppOwner);
}

cItemDataSheet::~cItemDataSheet() {
  // Dropped before the pages go, so that a late SyncItemPages finds null instead of a deleted
  // copy.
  m_pMoreCopy = nullptr;
  DeletePages(m_pBase, m_pMore);
  // The condition editors and the object names ask whether a sheet is open.
  if (g_StageEdit.m_pItemSheet == this) g_StageEdit.m_pItemSheet = nullptr;
}

int cItemDataSheet::Open() {
  m_pBase = new (std::nothrow) cItemBasePage(IDD_ITEM_PAGE1, m_pParent, m_pWndList);
  if (m_pBase == nullptr) return NoMemoryExit();
  // Page 1 stores the record on OK and re-enables the editor when it goes:
  // its window must exist whichever page the sheet opens on.
  AddPage(m_pBase, 1);
  if (g_pfnPage2Maker != nullptr) {
    const ItemPage page = g_pfnPage2Maker(IDD_ITEM_PAGE2, m_pParent, m_pWndList);
    if (page.pPage == nullptr) return NoMemoryExit();
    m_pMore = page.pPage;
    m_pMoreCopy = page.pCopy;
    AddPage(m_pMore);
  }
  if (Create() != 1) return 0;
  SetTitle("アイテムデータ");
  const int nPage = EditConfig.m_nItemPage;
  // Page numbers start at 0, where the sheet opens anyway. A remembered 1 is ignored when only
  // page 1 was added.
  if (nPage > 0 && nPage < static_cast<int>(m_vPage.size())) SetCurPage(nPage);
  return 1;
}

std::vector<cEdItem>* cItemDataSheet::PltCopy() {
  if (m_pBase == nullptr || !IsPltOrigin(g_StageEdit.g_nEditFrom)) return nullptr;
  // Points into page 1, so it must not be kept beyond that page's life.
  return &m_pBase->m_vPlt;
}

void SyncItemPages(cItemDataSheet* pSheet, const cEdItem& record, int nDirection) {
  if (pSheet == nullptr) return;
  cEdItem* pCopy = nDirection == kItemToPage1
                       ? (pSheet->m_pBase != nullptr ? &pSheet->m_pBase->m_Copy : nullptr)
                       : pSheet->m_pMoreCopy;
  // The whole record is replaced; the receiving page has to bind and refresh its controls
  // afterwards.
  if (pCopy != nullptr) *pCopy = record;
}
