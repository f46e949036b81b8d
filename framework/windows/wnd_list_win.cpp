#include "framework/windows/wnd_list_win.h"

#include <commctrl.h>
#include <prsht.h>

#include <algorithm>

cWndList g_WndList;

void cWndList::AddWnd(cWnd* pWnd) {
  m_vWnd.push_back(pWnd);
}

bool cWndList::RemoveWnd(cWnd* pWnd) {
  auto it = std::find(m_vWnd.begin(), m_vWnd.end(), pWnd);
  if (it == m_vWnd.end()) return false;
  m_vWnd.erase(it);
  return true;
}

bool cWndList::RemoveSheet(void* pSheet) {
  auto it =
      std::find_if(m_vSheet.begin(), m_vSheet.end(), [pSheet](const Sheet& s) { return s.pSheet == pSheet; });
  if (it == m_vSheet.end()) return false;
  m_vSheet.erase(it);
  return true;
}

void ShowWndList(cWndList& list, int bShow) {
  const int nCmd = bShow ? SW_SHOW : SW_HIDE;
  for (cWnd* pWnd : list.m_vWnd) {
    if (pWnd->m_hWnd != nullptr) ShowWindow(pWnd->m_hWnd, nCmd);
  }
  for (const cWndList::Sheet& s : list.m_vSheet) {
    if (*s.phSheetWnd != nullptr) ShowWindow(*s.phSheetWnd, nCmd);
  }
}

void EnableWndList(cWndList& list, int bEnable) {
  for (cWnd* pWnd : list.m_vWnd) {
    if (pWnd->m_hWnd != nullptr) pWnd->Enable(bEnable);
  }
  for (const cWndList::Sheet& s : list.m_vSheet) {
    HWND hSheet = *s.phSheetWnd;
    if (hSheet == nullptr) continue;
    const LONG nStyle = GetWindowLongA(hSheet, GWL_STYLE);
    SetWindowLongA(hSheet, GWL_STYLE, bEnable ? (nStyle & ~WS_DISABLED) : (nStyle | WS_DISABLED));
  }
}

namespace {

HWND CurrentPage(HWND hSheet) {
  return reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

// The window's accelerators apply while it is the active window, or for a
// property page while its sheet is active and shows this page.
bool AcceleratorsApply(const cWnd& wnd) {
  HWND hActive = GetActiveWindow();
  if (wnd.m_nKind == kWndPage)
    return wnd.m_hSheet != nullptr && hActive == wnd.m_hSheet && CurrentPage(wnd.m_hSheet) == wnd.m_hWnd;
  return hActive == wnd.m_hWnd;
}

// A double-byte character comes to an ANSI message loop as two WM_CHAR
// messages, its lead byte first. Under Windows the control joins them;
// Wine's controls take each byte for a character of its own (and the
// dialog routing would hand each byte on alone too), so a field showed two
// wrong characters for each one typed. The lead byte waits here, and the
// two bytes go to their window as the one character they make.
int JoinDoubleByte(const MSG& msg) {
  thread_local char s_cLead = 0;
  const char cLead = s_cLead;
  s_cLead = 0;
  if (msg.message != WM_CHAR || HIBYTE(LOWORD(msg.wParam)) != 0) return 0;
  const char c = static_cast<char>(LOBYTE(msg.wParam));
  if (cLead == 0) {
    if (!IsDBCSLeadByte(static_cast<BYTE>(c))) return 0;
    s_cLead = c;
    return 1;
  }
  const char sz[2] = {cLead, c};
  wchar_t wc = 0;
  if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, sz, 2, &wc, 1) == 1) {
    MSG joined = msg;
    joined.wParam = wc;
    DispatchMessageW(&joined);
  }
  return 1;
}

}  // namespace

// Every step returns as soon as it consumed the message: what the message
// did may have changed the list.
int RouteDlgMsg(cWndList& list, MSG* pMsg) {
  if (JoinDoubleByte(*pMsg)) return 1;
  for (cWnd* pWnd : list.m_vWnd) {
    if (pWnd->m_hWnd == nullptr || !AcceleratorsApply(*pWnd)) continue;
    for (const cWnd::Accel& a : pWnd->m_vAccel) {
      if (a.hAccel == nullptr) continue;
      if (a.hTarget != pWnd->m_hWnd && GetFocus() != a.hTarget) continue;
      if (TranslateAcceleratorA(pWnd->m_hWnd, a.hAccel, pMsg)) return 1;
    }
  }
  // The message itself is routed on: dropping it would lose whatever it
  // carried, a posted command of the editor too.
  DeleteClosedSheets(list);
  for (cWnd* pWnd : list.m_vWnd) {
    if (pWnd->m_hWnd != nullptr && IsDialogMessageA(pWnd->m_hWnd, pMsg)) return 1;
  }
  for (const cWndList::Sheet& s : list.m_vSheet) {
    HWND hSheet = *s.phSheetWnd;
    if (hSheet != nullptr && SendMessageA(hSheet, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg)))
      return 1;
  }
  return 0;
}

int DeleteClosedSheets(cWndList& list) {
  // One at a time: each destructor takes its sheet off the list.
  int nDeleted = 0;
  bool bClosed = true;
  while (bClosed) {
    bClosed = false;
    for (const cWndList::Sheet& s : list.m_vSheet) {
      HWND hSheet = *s.phSheetWnd;
      if (hSheet == nullptr || CurrentPage(hSheet) != nullptr) continue;
      const cWndList::Sheet closed = s;
      DestroyWindow(hSheet);
      closed.pfnDelete(closed.pOwnerSlot);
      bClosed = true;
      ++nDeleted;
      break;
    }
  }
  return nDeleted;
}

bool DeleteListedSheet(cWndList& list, void* pOwnerSlot) {
  for (const cWndList::Sheet& s : list.m_vSheet) {
    if (s.pOwnerSlot != pOwnerSlot) continue;
    // The sheet's destructor takes it off the list.
    const cWndList::Sheet listed = s;
    if (*listed.phSheetWnd != nullptr && IsWindow(*listed.phSheetWnd)) DestroyWindow(*listed.phSheetWnd);
    listed.pfnDelete(listed.pOwnerSlot);
    return true;
  }
  return false;
}
