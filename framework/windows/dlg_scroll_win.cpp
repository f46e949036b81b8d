// The dialog's own scroll bars: creation and placement beside the view,
// scrolling by their messages and by the keyboard, and edge auto-scrolling
// while a mouse button is held beyond the view.
#include "framework/windows/dlg_win.h"

namespace {

// An id of 0 means the program has no bar in that direction, and CreateOwnScrollBars then skips
// it. Every dialog of the program shares the two ids, as well as the counters below.
WORD s_wScrollIdH = 0, s_wScrollIdV = 0;
// Calls of AutoScroll since the last step, per direction.
int s_nAutoLeft = 0, s_nAutoRight = 0, s_nAutoUp = 0, s_nAutoDown = 0;

// Beyond this many pixels the view scrolls on every call, nearer on every
// kAutoEvery-th.
const int kAutoFar = 32;
// At 10 pixels beyond an edge, seven calls only count and the eighth scrolls one step.
const int kAutoEvery = 8;

}  // namespace

void SetDlgScrollIds(WORD wHorz, WORD wVert) {
  s_wScrollIdH = wHorz;
  s_wScrollIdV = wVert;
}

// Bit 0 of m_nOwnScroll asks for the horizontal bar and bit 1 for the vertical one. A bar joins
// m_vCtrl only when its window exists, so this must run after OnInitDialog has emptied that list.
void cDlg::CreateOwnScrollBars() {
  const WORD wIds[2] = {s_wScrollIdH, s_wScrollIdV};
  cCtrlScroll* pBars[2] = {&m_ScrollH, &m_ScrollV};
  cCtrlScroll::Desc* pDescs[2] = {&m_ScrollHDesc, &m_ScrollVDesc};
  for (int i = 0; i < 2; ++i) {
    if (!(m_nOwnScroll & (1 << i)) || wIds[i] == 0) continue;
    *pDescs[i] = cCtrlScroll::Desc();
    pDescs[i]->wId = wIds[i];
    pDescs[i]->nBar = i;
    pBars[i]->Create(this, *pDescs[i]);
    if (pBars[i]->m_hWnd == nullptr) continue;
    m_vCtrl.push_back(pBars[i]);
    PlaceScrollBars();
    pBars[i]->SetPos(0);
  }
}

// The bars lie outside the view, along its bottom and right edges. WM_SIZE may come here while a
// bar has no window, hence the test of each handle.
void cDlg::PlaceScrollBars() {
  const UINT uFlags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (m_ScrollH.m_hWnd != nullptr)
    SetWindowPos(m_ScrollH.m_hWnd, nullptr, m_nViewX, m_nViewY + m_nViewH, m_nViewW,
                 GetSystemMetrics(SM_CYHSCROLL), uFlags);
  if (m_ScrollV.m_hWnd != nullptr)
    SetWindowPos(m_ScrollV.m_hWnd, nullptr, m_nViewX + m_nViewW, m_nViewY, GetSystemMetrics(SM_CXVSCROLL),
                 m_nViewH, uFlags);
}

void cDlg::OnScrollMsg(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  cCtrlScroll& bar = uMsg == WM_HSCROLL ? m_ScrollH : m_ScrollV;
  SCROLLINFO si;
  // WM_HSCROLL and WM_VSCROLL also come from track bars, so the handle in lParam decides whether
  // the message belongs to the own bar. The controls are asked below in either case, until one
  // takes it.
  if (bar.m_hWnd != nullptr && reinterpret_cast<HWND>(lParam) == bar.m_hWnd && bar.GetInfo(si)) {
    int nPos = si.nPos;
    switch (LOWORD(wParam)) {
      case SB_LINEUP:
        nPos -= 1;
        break;
      case SB_LINEDOWN:
        nPos += 1;
        break;
      case SB_PAGEUP:
        nPos -= static_cast<int>(si.nPage);
        break;
      case SB_PAGEDOWN:
        nPos += static_cast<int>(si.nPage);
        break;
      // The track position comes from the SCROLLINFO because wParam carries just 16 bits of it.
      case SB_THUMBTRACK:
        nPos = si.nTrackPos;
        break;
      case SB_TOP:
        nPos = si.nMin;
        break;
      case SB_BOTTOM:
        nPos = si.nMax;
        break;
    }
    // Codes without a case, such as SB_ENDSCROLL, leave nPos as it was. Painting depends on the
    // position SetPos returns, not on the one asked for.
    if (bar.SetPos(nPos) != si.nPos) OnPaint();
  }
  for (size_t i = 0; i < m_vCtrl.size(); ++i) {
    if (m_vCtrl[i]->OnScroll(wParam, lParam)) break;
  }
}

// A scrolling key becomes a posted scroll message with the bar's handle in lParam, as OnScrollMsg
// requires. Home and End page sideways. The controls get the key only in a modal dialog.
void cDlg::OnKeyDownMsg(WPARAM wParam, LPARAM lParam) {
  struct KeyScroll {
    WPARAM wKey;
    UINT uMsg;
    WORD wCode;
  };
  static const KeyScroll kKeys[] = {
      {VK_PRIOR, WM_VSCROLL, SB_PAGEUP},   {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN},
      {VK_END, WM_HSCROLL, SB_PAGEDOWN},   {VK_HOME, WM_HSCROLL, SB_PAGEUP},
      {VK_LEFT, WM_HSCROLL, SB_LINEUP},    {VK_UP, WM_VSCROLL, SB_LINEUP},
      {VK_RIGHT, WM_HSCROLL, SB_LINEDOWN}, {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
  };
  for (const KeyScroll& k : kKeys) {
    if (k.wKey != wParam) continue;
    HWND hBar = k.uMsg == WM_HSCROLL ? m_ScrollH.m_hWnd : m_ScrollV.m_hWnd;
    if (hBar != nullptr) PostMessageA(m_hWnd, k.uMsg, MAKEWPARAM(k.wCode, 0), reinterpret_cast<LPARAM>(hBar));
    break;
  }
  if (m_bModeless) return;
  const int bCtrl = cHook::IsCtrlDown();
  for (size_t i = 0; i < m_vCtrl.size(); ++i) m_vCtrl[i]->OnKeyDown(wParam, lParam, bCtrl);
}

namespace {

// One direction of AutoScroll: nBeyond pixels past the edge (0 when not).
bool AutoStep(int nBeyond, bool bFar, int& nCount) {
  if (nBeyond <= 0) return false;
  ++nCount;
  if (!bFar && nCount < kAutoEvery) return false;
  nCount = 0;
  return true;
}

}  // namespace

// No button is tested here, so the caller must call this only while one is held. nX and nY are
// written only when a step is made on an existing bar; otherwise they keep the caller's values.
int cDlg::AutoScroll(int& nX, int& nY) {
  if (m_hWnd == nullptr) return 0;
  // Where the cursor is now, also outside the view.
  POINT pt;
  if (!::GetCursorPos(&pt)) return 0;
  ScreenToClient(m_hWnd, &pt);
  const int x = pt.x - m_nViewX, y = pt.y - m_nViewY;
  m_Mouse.nX = x;
  m_Mouse.nY = y;
  int bMoved = 0;
  auto step = [&bMoved](cCtrlScroll& bar, int nDelta, int& nOut) {
    if (!bar.Exists()) return;
    const int nOld = bar.GetPos();
    nOut = bar.ScrollBy(nDelta);
    if (nOut != nOld) bMoved = 1;
  };
  if (AutoStep(-x, -x > kAutoFar, s_nAutoLeft)) step(m_ScrollH, -1, nX);
  // With a view 200 wide, x = 200 is the first pixel beyond and counts as 1, while x = 233 is the
  // first that scrolls on every call. On the left the same limits are x = -1 and x = -33.
  if (AutoStep(x >= m_nViewW ? x - m_nViewW + 1 : 0, x - m_nViewW > kAutoFar, s_nAutoRight))
    step(m_ScrollH, 1, nX);
  if (AutoStep(-y, -y > kAutoFar, s_nAutoUp)) step(m_ScrollV, -1, nY);
  if (AutoStep(y >= m_nViewH ? y - m_nViewH + 1 : 0, y - m_nViewH > kAutoFar, s_nAutoDown))
    step(m_ScrollV, 1, nY);
  return bMoved;
}
