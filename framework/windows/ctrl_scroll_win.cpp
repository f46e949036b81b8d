/*
 * Drives a scroll bar that is either a control of its own or the standard horizontal or vertical
 * bar of another window. Target makes that choice for every read and write, so the other methods
 * need not know which kind they have. Positions are read back from Windows, not cached.
 */
#include "framework/windows/ctrl_win.h"
#include "framework/windows/dlg_win.h"
#include "framework/windows/wnd_prop_win.h"

namespace {

const char kScrollProp[] = "CTRL_SCROLL_CLASS";

}  // namespace

cCtrlScroll::~cCtrlScroll() {
  Unsubclass(kScrollProp, SubclassProc);
}

// Keeps the address of the outer window's handle, not the handle, so the variable must outlive
// this object. The position is not set here.
void cCtrlScroll::Create(cDlg* pOwner, const Desc& desc) {
  cCtrl::Attach(pOwner, desc.wId);
  m_phOuter = desc.phOuter;
  m_nBar = desc.nBar;
  m_nMin = desc.nMin;
  m_nMax = desc.nMax;
  m_nPage = desc.nPage;
  m_bRedraw = desc.bRedraw;
  int nBar;
  if (HWND hTarget = Target(nBar)) {
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE, m_nMin, m_nMax, static_cast<UINT>(m_nPage), 0, 0};
    SetScrollInfo(hTarget, nBar, &si, m_bRedraw ? TRUE : FALSE);
  }
  Subclass(kScrollProp, SubclassProc);
}

HWND cCtrlScroll::Target(int& nBar) const {
  if (m_phOuter != nullptr) {
    nBar = m_nBar == 0 ? SB_HORZ : SB_VERT;
    return *m_phOuter;
  }
  nBar = SB_CTL;
  return m_hWnd;
}

bool cCtrlScroll::Exists() const {
  int nBar;
  return Target(nBar) != nullptr;
}

bool cCtrlScroll::GetInfo(SCROLLINFO& si) const {
  int nBar;
  HWND hTarget = Target(nBar);
  si = SCROLLINFO{};
  si.cbSize = sizeof(si);
  si.fMask = SIF_ALL;
  return hTarget != nullptr && GetScrollInfo(hTarget, nBar, &si);
}

int cCtrlScroll::GetPos() const {
  SCROLLINFO si;
  return GetInfo(si) ? si.nPos : 0;
}

// Returns the position Windows accepted, which may differ from nPos. With range 0 to 99 and page
// 10 the highest position is 99 - 10 + 1 = 90, so asking for 95 gives 90.
int cCtrlScroll::SetPos(int nPos) {
  int nBar;
  HWND hTarget = Target(nBar);
  if (hTarget == nullptr) return 0;
  SCROLLINFO si = {sizeof(si), SIF_POS, 0, 0, 0, nPos, 0};
  SetScrollInfo(hTarget, nBar, &si, TRUE);
  return GetPos();
}

// Returns the new position, not the distance moved: in that range, 85 plus 10 ends at 90.
int cCtrlScroll::ScrollBy(int nDelta) {
  return SetPos(GetPos() + nDelta);
}

void cCtrlScroll::SetRange(int nMin, int nMax) {
  m_nMin = nMin;
  m_nMax = nMax;
  int nBar;
  if (HWND hTarget = Target(nBar)) {
    SCROLLINFO si = {sizeof(si), SIF_RANGE, nMin, nMax, 0, 0, 0};
    SetScrollInfo(hTarget, nBar, &si, TRUE);
  }
}

void cCtrlScroll::SetPage(int nPage) {
  m_nPage = nPage;
  int nBar;
  if (HWND hTarget = Target(nBar)) {
    SCROLLINFO si = {sizeof(si), SIF_PAGE, 0, 0, static_cast<UINT>(nPage), 0, 0};
    SetScrollInfo(hTarget, nBar, &si, TRUE);
  }
}

LRESULT CALLBACK cCtrlScroll::SubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  cCtrlScroll* p = static_cast<cCtrlScroll*>(static_cast<cCtrl*>(GetWndProp(hWnd, kScrollProp)));
  if (p == nullptr) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
  const WNDPROC pfnOld = p->m_pfnOldProc;
  if (uMsg == WM_RBUTTONUP) return 0;  // no context menu
  // pfnOld was read beforehand, so the message still reaches the old procedure below.
  if (uMsg == WM_DESTROY) p->Unsubclass(kScrollProp, SubclassProc);
  return CallWindowProcA(pfnOld, hWnd, uMsg, wParam, lParam);
}
