/*
 * Implements the base that dialog controls share and the small controls built on it. Attach looks
 * the item up in the owner's window and stores the handle the other operations depend on, so it
 * has to come before them; a derived Attach calls the base one first and then records its own
 * binding. Check boxes and radio buttons share two button helpers: DataToCtrl turns the bound
 * field into a button state, and CtrlToData stores the state back unless the owner is loading.
 */
#include "framework/windows/ctrl_win.h"

#include <commctrl.h>

#include <cstdarg>

#include "framework/windows/dlg_text_win.h"
#include "framework/windows/dlg_win.h"
#include "framework/windows/wnd_prop_win.h"

void cCtrl::Attach(cDlg* pOwner, WORD wId) {
  m_pOwner = pOwner;
  m_hOwnerWnd = pOwner != nullptr ? pOwner->m_hWnd : nullptr;
  m_wId = wId;
  m_strText.clear();
  m_hWnd = m_hOwnerWnd != nullptr ? GetDlgItem(m_hOwnerWnd, wId) : nullptr;
  UpdateRect();
}

void cCtrl::UpdateRect() {
  if (m_hWnd == nullptr) return;
  RECT rc;
  GetWindowRect(m_hWnd, &rc);
  m_nScreenX = rc.left;
  m_nScreenY = rc.top;
  POINT pt = {rc.left, rc.top};
  // With the owner's client area starting at screen point (280, 150), a control at (300, 200) gets
  // the relative position (20, 50).
  if (m_hOwnerWnd != nullptr) ScreenToClient(m_hOwnerWnd, &pt);
  m_nRelX = pt.x;
  m_nRelY = pt.y;
}

void cCtrl::SetSize(int nWidth, int nHeight) {
  if (m_hWnd == nullptr) return;
  // SetWindowPos takes a position as well as a size, so the current one is read afresh; an old one
  // would move the control back.
  UpdateRect();
  SetWindowPos(m_hWnd, nullptr, m_nRelX, m_nRelY, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

int cCtrl::HitTest(POINT pt) const {
  if (m_hWnd == nullptr) return 0;
  RECT rc;
  GetWindowRect(m_hWnd, &rc);
  return pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.top && pt.y <= rc.bottom ? 1 : 0;
}

void cCtrl::Show(int bOn) {
  if (m_hWnd != nullptr) ShowWindow(m_hWnd, bOn ? SW_SHOW : SW_HIDE);
}

void cCtrl::Enable(int bOn) {
  // Read from the process; the change itself is a round trip to the window
  // system, which pages that set their enabling after every command pay.
  if (m_hWnd != nullptr && (IsWindowEnabled(m_hWnd) != FALSE) != (bOn != 0))
    EnableWindow(m_hWnd, bOn ? TRUE : FALSE);
}

void cCtrl::RemoveStyle(DWORD dwBits) {
  if (m_hWnd == nullptr) return;
  SetWindowLongA(m_hWnd, GWL_STYLE,
                 static_cast<LONG>(static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE)) & ~dwBits));
}

int cCtrl::HasStyle(DWORD dwBits) const {
  if (m_hWnd == nullptr) return 0;
  // All the given bits must be set: WS_CHILD | WS_VISIBLE on a hidden child gives 0.
  return (static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE)) & dwBits) == dwBits ? 1 : 0;
}

int cCtrl::IsEnabled() const {
  // A control without a window has no style bits, so it counts as enabled.
  return HasStyle(WS_DISABLED) ? 0 : 1;
}

void cCtrl::SetText(const char* pText) {
  if (m_hWnd != nullptr) SetWindowTextA(m_hWnd, pText);
}

void cCtrl::SetItemString(const std::string& str) {
  SetDlgItemString(m_hOwnerWnd, m_wId, str);
}

void cCtrl::GetText(std::string& out) const {
  out = GetWndString(m_hWnd);
}

void cCtrl::AppendText(const char* pText) {
  if (m_hWnd == nullptr) return;
  SetWindowTextA(m_hWnd, (GetWndString(m_hWnd) + pText).c_str());
}

void cCtrl::AppendTextF(const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  const std::string str = StrFormatV(pFormat, args);
  va_end(args);
  AppendText(str.c_str());
}

bool cCtrl::OwnerUpdating() const {
  return m_pOwner != nullptr && m_pOwner->m_bUpdating;
}

void cCtrl::Subclass(const char* pProp, WNDPROC pfnProc) {
  // A second pass would save our own procedure as the old one, and passing messages on would then
  // never end.
  if (m_hWnd == nullptr || GetWndProp(m_hWnd, pProp) == this) return;
  // The property goes in before the procedure, which looks the object up through it from its first
  // message on.
  SetWndProp(m_hWnd, pProp, this);
  m_pfnOldProc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnProc)));
}

void cCtrl::Unsubclass(const char* pProp, WNDPROC pfnProc) {
  if (m_hWnd == nullptr || !IsWindow(m_hWnd) || GetWndProp(m_hWnd, pProp) != this) return;
  // If another procedure was installed over ours, putting the old one back would cut that one out
  // of the chain.
  if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC)) == pfnProc)
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOldProc));
  RemoveWndProp(m_hWnd, pProp);
}

namespace {

void SetButtonCheck(HWND hWnd, int nState) {
  if (hWnd != nullptr) SendMessageA(hWnd, BM_SETCHECK, static_cast<WPARAM>(nState), 0);
}

int GetButtonCheck(HWND hWnd) {
  return hWnd != nullptr ? static_cast<int>(SendMessageA(hWnd, BM_GETCHECK, 0, 0)) : 0;
}

}  // namespace

void cCtrlCheck::SetCheck(int nState) {
  SetButtonCheck(m_hWnd, nState);
}

int cCtrlCheck::GetCheck() const {
  return GetButtonCheck(m_hWnd);
}

void cCtrlCheckVal::Attach(cDlg* pOwner, const Desc& desc) {
  cCtrl::Attach(pOwner, desc.wId);
  m_Val = desc.val;
}

void cCtrlCheckVal::DataToCtrl() {
  SetButtonCheck(m_hWnd, static_cast<int>(m_Val.Get()));
}

void cCtrlCheckVal::CtrlToData() {
  // During loading the button may still show its earlier state, which would overwrite the data
  // about to be shown.
  if (OwnerUpdating() || m_hWnd == nullptr) return;
  m_Val.Set(GetButtonCheck(m_hWnd));
}

void cCtrlCheckVal::SetCheck(int nState) {
  SetButtonCheck(m_hWnd, nState);
}

int cCtrlCheckVal::GetCheck() const {
  return GetButtonCheck(m_hWnd);
}

void cCtrlRadio::Attach(cDlg* pOwner, const Desc& desc) {
  cCtrl::Attach(pOwner, desc.wId);
  m_Val = desc.val;
  m_nOwn = desc.nOwn;
}

void cCtrlRadio::DataToCtrl() {
  SetButtonCheck(m_hWnd, m_Val.IsSet() && m_Val.Get() == m_nOwn ? BST_CHECKED : BST_UNCHECKED);
}

void cCtrlRadio::CtrlToData() {
  if (OwnerUpdating() || m_hWnd == nullptr) return;
  // An unchecked button leaves the field alone: with buttons of values 0, 1 and 2 on one field and
  // the second checked, only 1 is written, whatever their order.
  if (GetButtonCheck(m_hWnd) == BST_CHECKED) m_Val.Set(m_nOwn);
}

void cCtrlSpin::Attach(cDlg* pOwner, const Desc& desc) {
  cCtrl::Attach(pOwner, desc.wId);
  m_hBuddy = desc.hBuddy;
  SetRange(desc.nMin, desc.nMax);
}

void cCtrlSpin::SetRange(int32_t nMin, int32_t nMax) {
  m_nMin = nMin;
  m_nMax = nMax;
  // Follows the lower end alone: -5 to 10 gives 1, 0 to 10 gives 0.
  m_bNegative = nMin < 0 ? 1 : 0;
  if (m_hWnd != nullptr)
    SendMessageA(m_hWnd, UDM_SETRANGE32, static_cast<WPARAM>(nMin), static_cast<LPARAM>(nMax));
}
