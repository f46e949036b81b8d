// The item data sheet "アイテムデータ": a modeless property sheet over one
// item record, opened on a placed item, a stage or common palette entry,
// or the project's default item (g_StageEdit's origin, m_pEditItem and
// m_nSelIndex set by the opener, the window list disabled). Page 1 is made
// with the sheet; page 2 (template 203) comes from the page maker
// registered for it, so the sheet holds the pages that exist. Each page
// edits a copy of the record and hands it to the other as it is left; OK
// stores page 1's copy.
//
//   m_pSheet = new cItemDataSheet(1, pParent, &g_WndList, &m_pSheet);
//   m_pSheet->Open();
//
// The window list deletes the sheet once the user closed it and clears
// the opener's member.
#pragma once

#include <windows.h>

#include <vector>

#include "data_model/ed_item.h"
#include "framework/windows/prop_sheet_win.h"

class cItemBasePage;

// Page 2 and the copy of the record it edits.
struct ItemPage {
  cDlg* pPage = nullptr;
  cEdItem* pCopy = nullptr;
};
// Makes page 2 (template, parent, list); a null page: out of memory.
using ItemPageMaker = ItemPage (*)(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
// Registers the maker of page 2 (null removes it): the one it replaces.
ItemPageMaker RegisterItemPage2(ItemPageMaker pfnMake);

// Directions of SyncItemPages.
enum : int { kItemToPage2 = 0, kItemToPage1 = 1 };

class cItemDataSheet : public cPropSheet {
 public:
  // nRunKind 1: modeless. *ppOwner is the opener's member that holds the
  // sheet; it becomes g_StageEdit.m_pItemSheet, the other two sheets
  // cleared.
  cItemDataSheet(int nRunKind, cWnd* pParent, cWndList* pWndList, cItemDataSheet** ppOwner);
  ~cItemDataSheet() override;

  // Makes the pages and the window, titled "アイテムデータ", on the page
  // last closed on (EditConfig.m_nItemPage): 1, or 0 when it failed.
  int Open();
  cItemBasePage* BasePage() { return m_pBase; }
  // Page 1's copy of the palette being stepped through (origins 1 and 2).
  std::vector<cEdItem>* PltCopy();

 private:
  friend void SyncItemPages(cItemDataSheet* pSheet, const cEdItem& record, int nDirection);
  cItemBasePage* m_pBase = nullptr;
  cDlg* m_pMore = nullptr;
  cEdItem* m_pMoreCopy = nullptr;
};

// A page left: kItemToPage2 gives page 2's copy the record, kItemToPage1
// page 1's. Nothing without a sheet or without that page.
void SyncItemPages(cItemDataSheet* pSheet, const cEdItem& record, int nDirection);
