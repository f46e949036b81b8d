/*
 * Lays out, creates and centres the main window, and routes its messages. SetLayout must come
 * before Create, which uses the stored style, position and outer size; CenterOnDesktop does
 * nothing until a handle exists.
 */
#include "game/shell/plain_wnd_win.h"

cPlainWnd g_GameWnd;

LRESULT CALLBACK cPlainWnd::ClassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // Messages sent during CreateWindowExA arrive before m_hWnd is set, so the handle passed in is
  // used.
  if (g_GameWnd.m_pfnProc != nullptr) return g_GameWnd.m_pfnProc(hWnd, uMsg, wParam, lParam);
  return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

void cPlainWnd::SetLayout(int nClientW, int nClientH, int x, int y, DWORD dwStyle) {
  RECT rc = {0, 0, nClientW, nClientH};
  AdjustWindowRect(&rc, dwStyle, FALSE);
  m_dwStyle = dwStyle;
  m_nX = x;
  m_nY = y;
  // AdjustWindowRect can move the left and top edges below zero, so the size is the difference of
  // the edges.
  m_nOuterW = rc.right - rc.left;
  m_nOuterH = rc.bottom - rc.top;
}

bool cPlainWnd::Create(HINSTANCE hInst, const char* pClass, const char* pTitle) {
  m_hWnd = CreateWindowExA(0, pClass, pTitle, m_dwStyle, m_nX, m_nY, m_nOuterW, m_nOuterH, nullptr, nullptr,
                           hInst, nullptr);
  return m_hWnd != nullptr;
}

void cPlainWnd::CenterOnDesktop() {
  if (m_hWnd == nullptr) return;
  RECT rcDesk, rcWnd;
  GetWindowRect(GetDesktopWindow(), &rcDesk);
  GetWindowRect(m_hWnd, &rcWnd);
  const int nW = rcWnd.right - rcWnd.left;
  const int nH = rcWnd.bottom - rcWnd.top;
  m_nX = rcDesk.left + (rcDesk.right - rcDesk.left - nW) / 2;
  m_nY = rcDesk.top + (rcDesk.bottom - rcDesk.top - nH) / 2;
  SetWindowPos(m_hWnd, nullptr, m_nX, m_nY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void cPlainWnd::Bind(WNDPROC pfnProc) {
  m_pfnProc = pfnProc;
}
