// The block data editor "ブロックデータ": a modeless property sheet with
// one page over one block record, opened on a placed block, a stage or
// common palette entry, or the project's default block (g_StageEdit's
// origin, m_pEditBlock and m_nSelIndex set by the opener, the window list
// disabled).
//
//   m_pSheet = new cBlockDataSheet(1, pParent, &g_WndList, &m_pSheet);
//   m_pSheet->Open();
//
// The window list deletes the sheet once the user closed it and clears
// the opener's member.
#pragma once

#include <windows.h>

#include "framework/windows/prop_sheet_win.h"

class cBlockDataPage;

class cBlockDataSheet : public cPropSheet {
 public:
  // nRunKind 1: modeless. *ppOwner becomes g_StageEdit.m_pBlockSheet's
  // registered holder; the other two sheets are cleared.
  cBlockDataSheet(int nRunKind, cWnd* pParent, cWndList* pWndList, cBlockDataSheet** ppOwner);
  ~cBlockDataSheet() override;

  // The page and the window, on the page last closed on: 1, or 0 when it
  // failed.
  int Open();
  cBlockDataPage* Page() { return m_pPage; }

 private:
  cBlockDataPage* m_pPage = nullptr;
};
