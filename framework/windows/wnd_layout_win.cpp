// The layout of a cWnd: frame metrics from its style, the space its bars
// take inside the client area, and the view area that remains.
#include "framework/windows/wnd_win.h"

int cWnd::GetToolBarHeight() const {
  if (m_hToolBar == nullptr) return 0;
  RECT rc;
  ::GetWindowRect(m_hToolBar, &rc);
  return rc.bottom - rc.top;
}

int cWnd::GetStatusBarHeight() const {
  if (m_hStatusBar == nullptr) return 0;
  RECT rc;
  ::GetWindowRect(m_hStatusBar, &rc);
  return rc.bottom - rc.top;
}

// Adds up what the window's own bars take from the client area. Bit 1 of m_nOwnScroll is a
// horizontal scroll bar along the bottom, bit 2 a vertical one at the right, so 3 means both. The
// status bar counts only when m_nStatusBar is exactly 1.
void cWnd::CalcInside() {
  m_nInL = m_nInR = m_nInT = m_nInB = 0;
  if (m_nOwnScroll & 1) m_nInB += GetSystemMetrics(SM_CYHSCROLL);
  if (m_nOwnScroll & 2) m_nInR += GetSystemMetrics(SM_CXVSCROLL);
  if (m_nStatusBar == 1) m_nInB += GetStatusBarHeight();
  if (m_bToolBar) m_nInT += GetToolBarHeight();
  m_nInX = m_nInL + m_nInR;
  m_nInY = m_nInT + m_nInB;
}

// Works from m_dwStyle and m_rcClient, which must be current: the frame is added outward to give
// m_rcOuter, the bars are subtracted inward to give the view. A client of 640x480 with frame sums
// 8 and 27 and bar sums 16 and 22 gives an outer size of 648x507 and a view of 624x458.
void cWnd::CalcLayout() {
  m_rcOuter = m_rcClient;
  m_nFrameL = m_nFrameR = m_nFrameT = m_nFrameB = 0;
  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits are compared; a plain bit test
  // would also be true for a window with only a border.
  if ((m_dwStyle & WS_CAPTION) == WS_CAPTION) m_nFrameT += GetSystemMetrics(SM_CYCAPTION);
  int nFrameW = 0;
  if (m_dwStyle & WS_THICKFRAME) {
    nFrameW = GetSystemMetrics(SM_CXFRAME);
    m_nFrameL += nFrameW;
    m_nFrameR += nFrameW;
    m_nFrameT += GetSystemMetrics(SM_CYFRAME);
    m_nFrameB += GetSystemMetrics(SM_CYFRAME);
  } else if (m_dwStyle & WS_DLGFRAME) {
    nFrameW = GetSystemMetrics(SM_CXDLGFRAME);
    m_nFrameL += nFrameW;
    m_nFrameR += nFrameW;
    m_nFrameT += GetSystemMetrics(SM_CYDLGFRAME);
    m_nFrameB += GetSystemMetrics(SM_CYDLGFRAME);
  }
  // Scroll bars from the window style lie outside the client area and so belong to the frame,
  // unlike those of m_nOwnScroll.
  if (m_dwStyle & WS_HSCROLL) m_nFrameB += GetSystemMetrics(SM_CYHSCROLL);
  if (m_dwStyle & WS_VSCROLL) m_nFrameR += GetSystemMetrics(SM_CXVSCROLL);
  CalcInside();
  if (m_bMenu) {
    if (m_nKind != kWndPlain && m_hWnd != nullptr) {
      // A dialog's menu bar is measured on its real window.
      RECT rcWnd, rcClient;
      ::GetWindowRect(m_hWnd, &rcWnd);
      ::GetClientRect(m_hWnd, &rcClient);
      // The menu takes what is left of the height: a window 300 high with a client of 254, a
      // caption of 20 and a frame of 3 leaves 300 - 254 - 20 - 6 = 20. Before the window exists
      // nothing is added.
      m_nFrameT +=
          (rcWnd.bottom - rcWnd.top) - rcClient.bottom - GetSystemMetrics(SM_CYCAPTION) - 2 * nFrameW;
    } else if (m_nKind == kWndPlain) {
      m_nFrameT += GetSystemMetrics(SM_CYMENU);
    }
  }
  m_nFrameX = m_nFrameL + m_nFrameR;
  m_nFrameY = m_nFrameT + m_nFrameB;
  m_rcOuter = RECT{0, 0, m_nFrameX + m_rcClient.right, m_nFrameY + m_rcClient.bottom};
  m_nViewX = 0;
  m_nViewY = GetToolBarHeight();
  m_nViewW = m_rcClient.right - m_nInX;
  m_nViewH = m_rcClient.bottom - m_nInY;
}

void cWnd::SetLayout(int nViewW, int nViewH, int nMinW, int nMinH, int nMaxW, int nMaxH, DWORD dwStyle,
                     int bMenu, int bToolBar, int nStatusBar, DWORD dwExStyle, int nOwnScroll) {
  m_dwStyle = dwStyle;
  m_bMenu = bMenu;
  m_bToolBar = bToolBar;
  m_nStatusBar = nStatusBar;
  m_dwExStyle = dwExStyle;
  m_nOwnScroll = nOwnScroll;
  CalcInside();
  m_rcClient = RECT{0, 0, nViewW, nViewH};
  m_rcInitView = m_rcClient;
  m_nViewX = 0;
  m_nViewY = GetToolBarHeight();
  m_rcMinView = RECT{0, 0, nMinW, nMinH};
  m_rcMaxView = RECT{0, 0, nMaxW, nMaxH};
  // A plain window gets its frame sums and outer size already here, before it is created; for
  // other kinds they wait for a later CalcLayout.
  if (m_nKind == kWndPlain) CalcLayout();
}

// Rereads style and client size from the real window, since the system or the user may have
// changed them; without a window the stored values are used.
void cWnd::UpdateLayout() {
  if (m_hWnd != nullptr) {
    m_dwStyle = static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE));
    ::GetClientRect(m_hWnd, &m_rcClient);
  }
  CalcLayout();
}

void cWnd::Move(int x, int y) {
  m_ptWnd = POINT{x, y};
  if (m_hWnd != nullptr)
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  UpdateLayout();
}

// Goes the opposite way to CalcLayout, from view to client to outer size, using the sums of the
// last layout. UpdateLayout then reads back the size the system really granted.
void cWnd::SetViewRect(int x, int y, int nViewW, int nViewH) {
  m_rcClient = RECT{0, 0, nViewW + m_nInX, nViewH + m_nInY};
  m_rcOuter = RECT{0, 0, m_rcClient.right + m_nFrameX, m_rcClient.bottom + m_nFrameY};
  m_ptWnd = POINT{x, y};
  if (m_hWnd != nullptr) {
    SetWindowPos(m_hWnd, nullptr, x, y, m_rcOuter.right, m_rcOuter.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  UpdateLayout();
}

void cWnd::SetViewSize(int nViewW, int nViewH) {
  POINT pt = m_ptWnd;
  // The user may have moved the window since m_ptWnd was set, so the real position is taken to
  // resize it in place.
  if (m_hWnd != nullptr) GetWndRect(pt);
  SetViewRect(pt.x, pt.y, nViewW, nViewH);
}

void cWnd::CenterOnDesktop() {
  RECT rcDesk;
  ::GetWindowRect(GetDesktopWindow(), &rcDesk);
  int nW = m_rcOuter.right, nH = m_rcOuter.bottom;
  if (m_hWnd != nullptr) {
    RECT rc;
    ::GetWindowRect(m_hWnd, &rc);
    nW = rc.right - rc.left;
    nH = rc.bottom - rc.top;
  }
  // A window 400 wide on a desktop of 1920 goes to x = 760; one wider than the desktop gets a
  // negative offset.
  Move(rcDesk.left + (rcDesk.right - rcDesk.left - nW) / 2,
       rcDesk.top + (rcDesk.bottom - rcDesk.top - nH) / 2);
}

void cWnd::GetWndRect(POINT& pt) const {
  RECT rc = {};
  if (m_hWnd != nullptr) ::GetWindowRect(m_hWnd, &rc);
  pt = POINT{rc.left, rc.top};
}

// Without a window rc is left untouched, so the caller must give it a value first.
void cWnd::GetClientRect(RECT& rc) const {
  if (m_hWnd != nullptr) ::GetClientRect(m_hWnd, &rc);
}

void cWnd::OnGetMinMaxInfo(MINMAXINFO* pInfo) const {
  // Track sizes are for the whole window, while the limits are for the view: a least view width of
  // 200 with frame 8 and bars 16 gives 224.
  pInfo->ptMinTrackSize.x = m_rcMinView.right + m_nFrameX + m_nInX;
  pInfo->ptMinTrackSize.y = m_rcMinView.bottom + m_nFrameY + m_nInY;
  // No maximum given: the system's stays.
  if (m_rcMaxView.right > 0) pInfo->ptMaxTrackSize.x = m_rcMaxView.right + m_nFrameX + m_nInX;
  if (m_rcMaxView.bottom > 0) pInfo->ptMaxTrackSize.y = m_rcMaxView.bottom + m_nFrameY + m_nInY;
}

// Before creation the bits gather in m_dwStyle; afterwards the real window holds the style and
// UpdateLayout copies it back, as a changed style can change the frame.
void cWnd::AddStyle(DWORD dwBits) {
  if (m_hWnd == nullptr) {
    m_dwStyle |= dwBits;
    return;
  }
  SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(GetWindowLongA(m_hWnd, GWL_STYLE) | dwBits));
  UpdateLayout();
}

void cWnd::RemoveStyle(DWORD dwBits) {
  if (m_hWnd == nullptr) {
    m_dwStyle &= ~dwBits;
    return;
  }
  SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(GetWindowLongA(m_hWnd, GWL_STYLE) & ~dwBits));
  UpdateLayout();
}
