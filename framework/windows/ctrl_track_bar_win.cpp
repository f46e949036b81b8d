/*
 * Keeps a slider, its buddy edit box and a bound 32-bit value in step. Loading data moves the
 * slider, writes the buddy's text and sends the owner a WM_COMMAND; scrolling updates the box and
 * the owner in the same way, and typing goes from the box to the slider. CtrlToData stores the
 * slider's position, so a typed number reaches the value only through the slider.
 */
#include "framework/windows/ctrl_track_bar_win.h"

#include <commctrl.h>

#include "framework/windows/dlg_win.h"

void cCtrlTrackBar::Attach(cDlg* pOwner, const Desc& desc) {
  cCtrl::Attach(pOwner, desc.wId);
  m_pVal = desc.pVal;
  m_nMin = desc.nMin;
  m_nMax = desc.nMax;
  m_nPage = desc.nPage;
  m_nLine = desc.nLine;
  if (m_hWnd != nullptr) {
    // The 32-bit range: the packed form would cut it to 16 bits.
    SendMessageA(m_hWnd, TBM_SETRANGEMIN, FALSE, m_nMin);
    // The redraw waits for this second call, when both ends of the range are in place.
    SendMessageA(m_hWnd, TBM_SETRANGEMAX, TRUE, m_nMax);
    SendMessageA(m_hWnd, TBM_SETPAGESIZE, 0, m_nPage);
    SendMessageA(m_hWnd, TBM_SETLINESIZE, 0, m_nLine);
    // The range goes in first because the control clamps a position to the range it has at that
    // moment: under the default 0 to 100, a value of 300 would end at 100.
    if (m_pVal != nullptr) SendMessageA(m_hWnd, TBM_SETPOS, TRUE, *m_pVal);
  }
  if (desc.wBuddyId != 0) {
    cCtrlEditVal<int32_t>::Desc buddy;
    buddy.wId = desc.wBuddyId;
    buddy.pVal = m_pVal;
    buddy.min = m_nMin;
    buddy.max = m_nMax;
    buddy.step = 1;
    m_Buddy.Attach(pOwner, buddy);
  }
  DataToCtrl();
}

int32_t cCtrlTrackBar::GetPos() const {
  return m_hWnd != nullptr ? static_cast<int32_t>(SendMessageA(m_hWnd, TBM_GETPOS, 0, 0)) : 0;
}

void cCtrlTrackBar::Notify() {
  if (m_hOwnerWnd != nullptr) SendMessageA(m_hOwnerWnd, WM_COMMAND, MAKEWPARAM(m_wId, 0), 0);
}

void cCtrlTrackBar::Enable(int bOn) {
  cCtrl::Enable(bOn);
  m_Buddy.Enable(bOn);
}

void cCtrlTrackBar::DataToCtrl() {
  if (m_pVal == nullptr || m_hWnd == nullptr) return;
  SendMessageA(m_hWnd, TBM_SETPOS, TRUE, *m_pVal);
  m_Buddy.SetValueText(*m_pVal);
  Notify();
}

void cCtrlTrackBar::CtrlToData() {
  if (OwnerUpdating() || m_pVal == nullptr || m_hWnd == nullptr) return;
  *m_pVal = GetPos();
}

int cCtrlTrackBar::OnScroll(WPARAM, LPARAM lParam) {
  if (m_hWnd != nullptr && reinterpret_cast<HWND>(lParam) == m_hWnd) {
    m_Buddy.SetValueText(GetPos());
    Notify();
  }
  return 0;
}

int cCtrlTrackBar::OnBuddyCommand(WORD wId, WORD wCode) {
  if (m_Buddy.m_hWnd == nullptr || wId != m_Buddy.m_wId) return 0;
  if (wCode == EN_KILLFOCUS) m_Buddy.OnKillFocus();
  if (wCode != EN_UPDATE) return 1;
  m_Buddy.OnChange();
  // The slider's position is what OK stores and the preview shows: it
  // follows the box as the box follows the slider.
  const int32_t nTyped = m_Buddy.ParseText();
  // When the box and the slider already agree, the owner gets no further message.
  if (m_hWnd != nullptr && nTyped != GetPos()) {
    SendMessageA(m_hWnd, TBM_SETPOS, TRUE, nTyped);
    Notify();
  }
  return 1;
}
