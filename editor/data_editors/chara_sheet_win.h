// The character data sheet "キャラデータ": a modeless property sheet over
// one character record, opened on a placed character, a stage or common
// palette entry, or the project's default character (g_StageEdit's
// origin, m_pEditChara and m_nSelIndex set by the opener, the window list
// disabled). Page 1 is made with the sheet; pages 2 to 4 (templates 200,
// 143, 201) come from the page makers registered for them, so the sheet
// holds the pages that exist.
//
//   g_StageEdit.m_pCharaSheet ... set by the constructor
//   m_pSheet = new cCharaDataSheet(1, pParent, &g_WndList, &m_pSheet);
//   m_pSheet->Open();
//
// The window list deletes the sheet once the user closed it and clears
// the opener's member.
#pragma once

#include <windows.h>

#include <vector>

#include "data_model/ed_chara.h"
#include "framework/windows/prop_sheet_win.h"

class cCharaPage;
class cCharaBasePage;

const int kCharaPages = 4;

// Makes the page at index 1..3 of a sheet (template, parent, index, list).
using CharaPageMaker = cCharaPage* (*)(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList);
// Registers the maker of page nIndex (1..3; null removes it): the one it
// replaces.
CharaPageMaker RegisterCharaPage(int nIndex, CharaPageMaker pfnMake);

class cCharaDataSheet : public cPropSheet {
 public:
  // nRunKind 1: modeless. *ppOwner is the opener's member that holds the
  // sheet; it becomes g_StageEdit.m_pCharaSheet, the other two sheets
  // cleared.
  cCharaDataSheet(int nRunKind, cWnd* pParent, cWndList* pWndList, cCharaDataSheet** ppOwner);
  ~cCharaDataSheet() override;

  // Makes the pages and the window, titled "キャラデータ", on the page last
  // closed on (EditConfig.m_nCharaPage): 1, or 0 when it failed.
  int Open();
  // A page left: the record gets one flow when it has none, then every
  // page but nSource takes a copy of it.
  void SyncPages(cEdChara& record, int nSource);
  // Page 1's copy of the palette being stepped through (origins 1 and 2).
  std::vector<cEdChara>* PltCopy();
  cCharaBasePage* BasePage() { return m_pBase; }
  cCharaPage* Page(int nIndex);

 private:
  cCharaBasePage* m_pBase = nullptr;
  cCharaPage* m_pMore[kCharaPages - 1] = {};
};
