/*
 * Gives a control two drawing surfaces: its window's own context and a 32-bit back buffer. Attach
 * sets up both and can be repeated, as it gives up the old context first; Flip then copies the
 * finished picture to the window.
 */
#include "framework/ctrl_win.h"
#include "framework/dlg_win.h"

cCtrlCanvas::~cCtrlCanvas() {
  ReleaseWindowDC();
}

// The window surface borrows the control's context: it goes back with
// ReleaseDC, never DeleteDC.
void cCtrlCanvas::ReleaseWindowDC() {
  if (m_WndDC.m_hDC != nullptr && m_hDCWnd != nullptr && IsWindow(m_hDCWnd))
    ReleaseDC(m_hDCWnd, m_WndDC.m_hDC);
  m_WndDC.Release();
  m_WndDC.m_hDC = nullptr;
  m_hDCWnd = nullptr;
}

void cCtrlCanvas::Attach(cDlg* pOwner, const Desc& desc) {
  cCtrl::Attach(pOwner, desc.wId);
  ReleaseWindowDC();
  int nWidth = desc.nWidth, nHeight = desc.nHeight;
  if (m_hWnd != nullptr) {
    m_WndDC.m_hDC = GetDC(m_hWnd);
    m_hDCWnd = m_hWnd;
    // One zero is enough for both sizes to come from the client area.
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
      // Four by eight dialog units make one base unit: if that is 6 pixels wide, nLeft 10 becomes
      // 10 * 6 / 4 = 15 pixels.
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

void cCtrlCanvas::Flip() {
  if (m_WndDC.m_hDC != nullptr && m_BackDC.m_hDC != nullptr)
    m_WndDC.Blt(0, 0, m_nWidth, m_nHeight, m_BackDC, 0, 0, 1);
}
