/*
 * Passes each message to the system page first, then answers the property sheet's PSN_APPLY by
 * having the sheet store and save its pages.
 */
#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <prsht.h>

#include "editor/data_editors/prj_option_pages_win.h"
#include "editor/data_editors/prj_option_sheet_win.h"

cPrjPage::cPrjPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 0) {}

LRESULT cPrjPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = cSysPage::WndProc(hWnd, uMsg, wParam, lParam);
  const NMHDR* pHdr = uMsg == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam) : nullptr;
  if (pHdr != nullptr && pHdr->code == static_cast<UINT>(PSN_APPLY)) {
    // A failed save keeps the sheet open with the values shown.
    cPrjOptionSheet* pSheet = static_cast<cPrjOptionSheet*>(m_pSheet);
    const int bSaved = pSheet != nullptr ? pSheet->Apply(this) : 0;
    // Set after the base call, so that the base cannot overwrite the answer. A page without a
    // sheet counts as a failed save.
    SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, bSaved ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
  }
  return r;
}
