/*
 * Implements the parts of the record list that do not depend on the record type: hit testing,
 * reading the selection, loading accelerators and menus, running edit dialogs and subclassing the
 * list box. The subclass procedure reports the top row through RecordTop, which the derived
 * template stores. The template's EditCurrent calls RunEditDlg and rebuilds the rows when the
 * result is not 0.
 */
#include "framework/windows/ctrl_list_win.h"

#include <algorithm>

#include "base/report.h"
#include "framework/windows/wnd_list_win.h"
#include "framework/windows/wnd_prop_win.h"

namespace {

const char kListProp[] = "CTRL_LIST_CLASS";

}  // namespace

cCtrlListBase::~cCtrlListBase() {
  Unsubclass(kListProp, SubclassProc);
  // Destroying the loaded menu also destroys its pop-up, so m_hPopup needs no call of its own.
  if (m_hMenuRes != nullptr) DestroyMenu(m_hMenuRes);
}

void cCtrlListBase::AttachList(cDlg* pOwner, WORD wId) {
  cCtrl::Attach(pOwner, wId);
  RemoveStyle(LBS_SORT);
  Subclass(kListProp, SubclassProc);
}

int cCtrlListBase::RowAtPoint(POINT pt) const {
  if (m_hWnd == nullptr || !HitTest(pt)) return -1;
  POINT ptClient = pt;
  ScreenToClient(m_hWnd, &ptClient);
  RECT rc;
  GetClientRect(m_hWnd, &rc);
  if (!PtInRect(&rc, ptClient)) return -1;  // the border
  const LRESULT r = Lb(LB_ITEMFROMPOINT, 0, MAKELPARAM(ptClient.x, ptClient.y));
  // The high word is set for a point below the last row.
  if (r == LB_ERR || HIWORD(r) != 0) return -1;
  return LOWORD(r);
}

// The caller sizes vFlags to the row count. With five flags and rows 1 and 3 selected, the result
// is 0,1,0,1,0. A single-selection list box answers LB_ERR to the count, which leaves all flags 0.
void cCtrlListBase::GetSelFlags(std::vector<int32_t>& vFlags) const {
  std::fill(vFlags.begin(), vFlags.end(), 0);
  const LRESULT n = Lb(LB_GETSELCOUNT);
  if (n <= 0) return;
  std::vector<int> vRows(static_cast<size_t>(n));
  const LRESULT nGot = Lb(LB_GETSELITEMS, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(vRows.data()));
  for (LRESULT i = 0; i < nGot && i < n; ++i) {
    const int nRow = vRows[static_cast<size_t>(i)];
    if (nRow >= 0 && static_cast<size_t>(nRow) < vFlags.size()) vFlags[static_cast<size_t>(nRow)] = 1;
  }
}

int cCtrlListBase::RegisterAccel(WORD wTable) {
  if (m_pOwner == nullptr || m_hWnd == nullptr) return 0;
  return m_pOwner->SetAccel(m_hWnd, wTable);
}

int cCtrlListBase::LoadPopup(WORD wMenu) {
  if (m_pOwner == nullptr) return 0;
  HMENU hMenu = LoadMenuA(m_pOwner->m_hInst, MAKEINTRESOURCEA(wMenu));
  if (hMenu == nullptr) return 0;
  // The old menu goes only after the new one has loaded, so a failed load leaves the previous
  // pop-up usable.
  if (m_hMenuRes != nullptr) DestroyMenu(m_hMenuRes);
  m_hMenuRes = hMenu;
  m_hPopup = GetSubMenu(hMenu, 0);
  return m_hPopup != nullptr ? 1 : 0;
}

// The window list is restored only after the dialog object is deleted. Modes other than 1 and 2
// leave it alone.
INT_PTR cCtrlListBase::RunEditDlg(const std::function<cDlg*(cWndList*)>& make, int nListMode) {
  cWndList* pList = m_pOwner != nullptr ? m_pOwner->m_pWndList : nullptr;
  if (pList != nullptr) {
    if (nListMode == 1) ShowWndList(*pList, 0);
    if (nListMode == 2) EnableWndList(*pList, 0);
  }
  INT_PTR nResult = 0;
  cDlg* pDlg = make(pList);
  if (pDlg == nullptr) {
    NoMemoryExit();
  } else {
    nResult = pDlg->DoModal(0);
    delete pDlg;
  }
  if (pList != nullptr) {
    if (nListMode == 1) ShowWndList(*pList, 1);
    if (nListMode == 2) EnableWndList(*pList, 1);
  }
  return nResult;
}

LRESULT CALLBACK cCtrlListBase::SubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  cCtrlListBase* p = static_cast<cCtrlListBase*>(static_cast<cCtrl*>(GetWndProp(hWnd, kListProp)));
  if (p == nullptr) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
  // Kept locally so that WM_DESTROY can still be forwarded after Unsubclass.
  const WNDPROC pfnOld = p->m_pfnOldProc;
  switch (uMsg) {
    case WM_DESTROY:
      p->Unsubclass(kListProp, SubclassProc);
      break;
    case WM_VSCROLL:
      // Read before the scroll bar message: the end of a scroll reports
      // where the list came to rest.
      p->RecordTop(static_cast<int>(CallWindowProcA(pfnOld, hWnd, LB_GETTOPINDEX, 0, 0)));
      break;
    case WM_DROPFILES:
      // A list box that takes dropped files leaves them to its dialog.
      if (p->m_hOwnerWnd != nullptr) return SendMessageA(p->m_hOwnerWnd, uMsg, wParam, lParam);
      break;
    case WM_MOUSEWHEEL: {
      // Unlike WM_VSCROLL, the wheel message is handled first, so the top row read next is already
      // the new one.
      const LRESULT r = CallWindowProcA(pfnOld, hWnd, uMsg, wParam, lParam);
      p->RecordTop(static_cast<int>(CallWindowProcA(pfnOld, hWnd, LB_GETTOPINDEX, 0, 0)));
      return r;
    }
  }
  return CallWindowProcA(pfnOld, hWnd, uMsg, wParam, lParam);
}
