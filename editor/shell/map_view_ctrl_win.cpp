/*
 * Routes a map view's mouse input and painting to the window that owns it, and keeps that window's
 * back buffer and scroll ranges in step with the view's size. PrepareMapView hooks the control and
 * readies the buffer, the window draws into it, and PresentMapView copies the result to the
 * screen, so drawing belongs between those two calls. ViewProc finds the control's former
 * procedure in a window property, which is also the mark that the control is hooked. LayoutMapView
 * relies on the view rectangle already being set in the window.
 */
#include "editor/shell/map_view_ctrl_win.h"

#include <algorithm>
#include <limits>

#include "framework/windows/wnd_prop_win.h"

namespace {

const char kViewProcProp[] = "QV_MAP_VIEW_PROC";

// A drag that starts in the view is followed past its edge: the view keeps
// the mouse until the buttons are up, so that the map hears where the drag
// went and where it ended. Not when the press opened another window, nor
// when the button is up again already (its release was read with it).
void FollowDrag(HWND hView, HWND hOwner, UINT uMsg, WPARAM wParam) {
  if (GetCapture() == hView) {
    // The button bits are those left after this message: letting go of the left button while the
    // right is held keeps the capture.
    if ((wParam & (MK_LBUTTON | MK_RBUTTON)) == 0) ReleaseCapture();
    return;
  }
  int vk = 0;
  if (uMsg == WM_LBUTTONDOWN || uMsg == WM_LBUTTONDBLCLK) vk = VK_LBUTTON;
  if (uMsg == WM_RBUTTONDOWN || uMsg == WM_RBUTTONDBLCLK) vk = VK_RBUTTON;
  if (vk != 0 && GetActiveWindow() == hOwner && (GetAsyncKeyState(vk) & 0x8000) != 0) SetCapture(hView);
}

LRESULT CALLBACK ViewProc(HWND hView, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const WNDPROC pfnOld = reinterpret_cast<WNDPROC>(GetWndProp(hView, kViewProcProp));
  HWND hOwner = GetParent(hView);
  // WM_MOUSEMOVE to WM_RBUTTONDBLCLK.
  if (uMsg >= WM_MOUSEMOVE && uMsg <= WM_RBUTTONDBLCLK) {
    // Both halves are sign-extended because a captured drag can go left of or above the view:
    // 0xFFFB has to read as -5, not 65531.
    POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    MapWindowPoints(hView, hOwner, &pt, 1);
    const LRESULT r = SendMessageA(hOwner, uMsg, wParam, MAKELPARAM(pt.x, pt.y));
    // The owner's handler may have destroyed the view, so the handle is tested before the capture
    // is touched.
    if (IsWindow(hView)) FollowDrag(hView, hOwner, uMsg, wParam);
    return r;
  }
  switch (uMsg) {
    case WM_ERASEBKGND:
      // Reporting the background as erased stops Windows from wiping the map before it is redrawn,
      // which would flicker.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // This pair validates the update region; without it WM_PAINT would keep coming back.
      BeginPaint(hView, &ps);
      EndPaint(hView, &ps);
      if (cWnd* pOwner = cWnd::FromHandle(hOwner)) pOwner->OnPaint();
      return 0;
    }
    case WM_NCDESTROY:
      RemoveWndProp(hView, kViewProcProp);
      SetWindowLongPtrA(hView, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnOld));
      break;
  }
  return pfnOld != nullptr ? CallWindowProcA(pfnOld, hView, uMsg, wParam, lParam)
                           : DefWindowProcA(hView, uMsg, wParam, lParam);
}

void SetCellRange(HWND hBar, int64_t nCount, int nPage) {
  if (hBar == nullptr) return;
  SCROLLINFO si = {};
  si.cbSize = sizeof(si);
  si.fMask = SIF_RANGE | SIF_PAGE;
  // The range includes its last value: 100 cells give 0 to 99, and with a page of 20 the thumb
  // stops at 80. The count is clamped before the cast so that a huge map cannot wrap.
  si.nMax = static_cast<int>(std::min<int64_t>(nCount, std::numeric_limits<int>::max())) - 1;
  si.nPage = static_cast<UINT>(std::max(0, nPage));
  SetScrollInfo(hBar, SB_CTL, &si, TRUE);
}

}  // namespace

void AttachMapView(HWND hView) {
  // Hooking twice would store ViewProc as its own former procedure and make it call itself without
  // end.
  if (hView == nullptr || GetWndProp(hView, kViewProcProp) != nullptr) return;
  const LONG_PTR pfnOld = GetWindowLongPtrA(hView, GWLP_WNDPROC);
  SetWndProp(hView, kViewProcProp, reinterpret_cast<void*>(pfnOld));
  SetWindowLongPtrA(hView, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ViewProc));
}

bool PrepareMapView(cWnd& wnd, WORD wViewId, HWND& hView) {
  hView = wnd.m_hWnd != nullptr ? GetDlgItem(wnd.m_hWnd, wViewId) : nullptr;
  AttachMapView(hView);
  if (!wnd.m_bInit || hView == nullptr || wnd.m_nViewW <= 0 || wnd.m_nViewH <= 0) return false;
  cMemDC& dc = wnd.m_BackDC;
  if (dc.m_hDC != nullptr && dc.m_nWidth >= wnd.m_nViewW && dc.m_nHeight >= wnd.m_nViewH) return true;
  dc.Release();
  // Taking the larger of view and maximum client size spares a new surface each time the window
  // grows.
  return dc.CreateDib(std::max(wnd.m_nViewW, wnd.GetMaxClientWidth()),
                      std::max(wnd.m_nViewH, wnd.GetMaxClientHeight()), 32, 0) != 0;
}

void PresentMapView(cWnd& wnd, HWND hView, const std::string& strStatus) {
  if (HDC hDC = GetDC(hView)) {
    BitBlt(hDC, 0, 0, wnd.m_nViewW, wnd.m_nViewH, wnd.m_BackDC.m_hDC, 0, 0, SRCCOPY);
    ReleaseDC(hView, hDC);
  }
  if (!strStatus.empty() && wnd.m_hStatusBar != nullptr)
    SendMessageA(wnd.m_hStatusBar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(strStatus.c_str()));
}

void LayoutMapView(cWnd& wnd, WORD wViewId, HWND hScrollH, HWND hScrollV, int64_t nCellsX, int64_t nCellsY,
                   int nCellSize) {
  if (HWND hView = GetDlgItem(wnd.m_hWnd, wViewId))
    SetWindowPos(hView, nullptr, wnd.m_nViewX, wnd.m_nViewY, wnd.m_nViewW, wnd.m_nViewH,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  // The division drops partly visible cells: a view 650 wide with cells of 32 has a page of 20.
  // nCellSize must not be 0.
  SetCellRange(hScrollH, nCellsX, wnd.m_nViewW / nCellSize);
  SetCellRange(hScrollV, nCellsY, wnd.m_nViewH / nCellSize);
}

cToolButton MakeToolButton(int nImage, int nId, const char* pTip, BYTE bStyle) {
  cToolButton b = {};
  b.tb.iBitmap = nImage;
  b.tb.idCommand = nId;
  b.tb.fsState = TBSTATE_ENABLED;
  b.tb.fsStyle = bStyle;
  b.pTip = pTip;
  return b;
}

cToolButton MakeToolSeparator() {
  cToolButton b = {};
  b.tb.fsStyle = TBSTYLE_SEP;
  return b;
}
