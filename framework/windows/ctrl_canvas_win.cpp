#include "framework/windows/ctrl_win.h"
#include "framework/windows/dlg_win.h"

void cCtrlCanvas::Attach(cDlg* pOwner, const Desc& desc) {
  cCtrl::Attach(pOwner, desc.wId);
  int nWidth = desc.nWidth, nHeight = desc.nHeight;
  if (m_hWnd != nullptr) {
    if (nWidth == 0 || nHeight == 0) {
      RECT rc;
      GetClientRect(m_hWnd, &rc);
      nWidth = rc.right;
      nHeight = rc.bottom;
    } else {
      SetSize(nWidth, nHeight);
    }
    if (desc.nLeft != -1 && desc.nTop != -1) {
      // Dialog units: the base units of the owner's font.
      RECT rcUnits = {0, 0, 4, 8};
      if (MapDialogRect(m_hOwnerWnd, &rcUnits)) {
        SetWindowPos(m_hWnd, nullptr, desc.nLeft * rcUnits.right / 4, desc.nTop * rcUnits.bottom / 8, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateRect();
      }
    }
  }
  m_nWidth = nWidth;
  m_nHeight = nHeight;
  m_BackDC.Release();
  m_BackDC.CreateDib(nWidth, nHeight, 32, 0);
}

// The window's context is borrowed for the copy alone: one kept for the
// window's life outlives it, goes to the next window that asks for one,
// and a later copy would paint into that window.
void cCtrlCanvas::Flip() {
  if (m_hWnd == nullptr || m_BackDC.m_hDC == nullptr || !IsWindow(m_hWnd)) return;
  HDC hDC = GetDC(m_hWnd);
  if (hDC == nullptr) return;
  BitBlt(hDC, 0, 0, m_nWidth, m_nHeight, m_BackDC.m_hDC, 0, 0, SRCCOPY);
  ReleaseDC(m_hWnd, hDC);
}
