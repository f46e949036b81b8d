/*
 * Builds the sheet's pages from a table of makers and carries the edited record from one page to
 * the others. Makers must be registered before Open, which leaves out a slot without one. Each
 * page edits its own copy, and SyncPages overwrites the other copies when a page is left. The
 * sheet deletes its pages when it is destroyed.
 */
#include "editor/data_editors/chara_sheet_win.h"

#include <new>

#include "base/report.h"
#include "data_model/globals.h"
#include "editor/data_editors/chara_base_page_win.h"
#include "editor/shell/stage_edit.h"
#include "resources/editor_ids.h"

namespace {

// Slot 0 stays null: RegisterCharaPage refuses index 0, and Open makes page 1 directly.
CharaPageMaker g_pfnPageMaker[kCharaPages] = {};
const WORD kPageTemplate[kCharaPages] = {IDD_CHARA_PAGE1, IDD_CHARA_PAGE2, IDD_CHARA_PAGE3, IDD_CHARA_PAGE4};

}  // namespace

CharaPageMaker RegisterCharaPage(int nIndex, CharaPageMaker pfnMake) {
  if (nIndex < 1 || nIndex >= kCharaPages) return nullptr;
  CharaPageMaker pfnOld = g_pfnPageMaker[nIndex];
  g_pfnPageMaker[nIndex] = pfnMake;
  return pfnOld;
}

cCharaDataSheet::cCharaDataSheet(int nRunKind, cWnd* pParent, cWndList* pWndList, cCharaDataSheet** ppOwner)
    : cPropSheet(nRunKind, pParent, pWndList) {
  g_StageEdit.m_pCharaSheet = this;
  g_StageEdit.m_pBlockSheet = nullptr;
  g_StageEdit.m_pItemSheet = nullptr;
  if (ppOwner != nullptr) Register(this, ppOwner);
}

cCharaDataSheet::~cCharaDataSheet() {
  DeletePages(m_pBase, m_pMore[0], m_pMore[1], m_pMore[2]);
  // The condition editors and the object names ask whether a sheet is open.
  if (g_StageEdit.m_pCharaSheet == this) g_StageEdit.m_pCharaSheet = nullptr;
}

int cCharaDataSheet::Open() {
  m_pBase = new (std::nothrow) cCharaBasePage(IDD_CHARA_PAGE1, m_pParent, 0, m_pWndList);
  if (m_pBase == nullptr) return NoMemoryExit();
  // Page 1 stores the record on OK and re-enables the editor when it goes:
  // its window must exist whichever page the sheet opens on.
  AddPage(m_pBase, 1);
  for (int i = 1; i < kCharaPages; ++i) {
    if (g_pfnPageMaker[i] == nullptr) continue;
    // The index is the page's place among those added, not its slot: with slot 2 empty, the page
    // from slot 3 gets index 2, which is what Page and SyncPages count by.
    cCharaPage* pPage =
        g_pfnPageMaker[i](kPageTemplate[i], m_pParent, static_cast<int>(m_vPage.size()), m_pWndList);
    if (pPage == nullptr) return NoMemoryExit();
    m_pMore[i - 1] = pPage;
    AddPage(pPage);
  }
  if (Create() != 1) return 0;
  SetTitle("キャラデータ");
  const int nPage = EditConfig.m_nCharaPage;
  // The stored number may come from a sheet with more pages, so it is used only if that page
  // exists now.
  if (nPage > 0 && nPage < static_cast<int>(m_vPage.size())) SetCurPage(nPage);
  return 1;
}

cCharaPage* cCharaDataSheet::Page(int nIndex) {
  if (nIndex < 0 || nIndex >= static_cast<int>(m_vPage.size())) return nullptr;
  return static_cast<cCharaPage*>(m_vPage[static_cast<size_t>(nIndex)]);
}

void cCharaDataSheet::SyncPages(cEdChara& record, int nSource) {
  // The record is the caller's own copy, so the page being left gains the flow as well.
  if (record.m_vFlow.empty()) record.m_vFlow.emplace_back();
  for (int i = 0; i < static_cast<int>(m_vPage.size()); ++i) {
    cCharaPage* pPage = Page(i);
    if (pPage != nullptr && pPage->m_nIndex != nSource) pPage->m_Copy = record;
  }
}

std::vector<cEdChara>* cCharaDataSheet::PltCopy() {
  return m_pBase != nullptr ? m_pBase->PaletteCopy() : nullptr;
}
