#include "framework/windows/hook_win.h"

#include <imm.h>

#include "base/report.h"

namespace {

const char kHookProp[] = "cHook";

HHOOK s_hHook = nullptr;
int s_bCtrl = 0;

// Whether the window's input method has a composition open: 1 or 0, or -1
// when its input context cannot be opened (reported to the error log; a box
// would take the focus from inside the hook).
int CompositionOpen(HWND hWnd) {
  HIMC hImc = ImmGetContext(hWnd);
  if (hImc == nullptr) {
    ErrLog("Err ImmGetContext");
    return -1;
  }
  const LONG nBytes = ImmGetCompositionStringA(hImc, GCS_COMPSTR, nullptr, 0);
  ImmReleaseContext(hWnd, hImc);
  return nBytes > 0 ? 1 : 0;
}

bool IsNavigationKey(WPARAM wKey) {
  switch (wKey) {
    case VK_SPACE:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_DELETE:
      return true;
  }
  return wKey >= VK_F1 && wKey <= VK_F8;
}

// While a menu is open the keys are its own: a copy reaching its loop would
// count as a second press and choose an item the user never chose.
bool InMenu() {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  return GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE) != 0;
}

// Whether the focused control is a combo box with its list dropped (for an
// editable one the focus is its edit field): Escape is then the list's own,
// closing it without closing anything else.
bool DroppedListHasFocus() {
  HWND hFocus = GetFocus();
  for (int i = 0; i < 2 && hFocus != nullptr; ++i, hFocus = GetParent(hFocus)) {
    char szClass[16] = {};
    GetClassNameA(hFocus, szClass, sizeof(szClass));
    if (lstrcmpiA(szClass, "ComboBox") == 0) return SendMessageA(hFocus, CB_GETDROPPEDSTATE, 0, 0) != 0;
  }
  return false;
}

LRESULT PassOn(int nCode, WPARAM wKey, LPARAM lFlags) {
  return CallNextHookEx(s_hHook, nCode, wKey, lFlags);
}

}  // namespace

int cHook::Install(HWND hDlg, int nMode) {
  m_hWnd = hDlg;
  m_nMode = nMode;
  SetPropA(hDlg, kHookProp, static_cast<HANDLE>(this));
  if (s_hHook == nullptr)
    s_hHook = SetWindowsHookExA(WH_KEYBOARD, KeyboardHookProc, nullptr, GetCurrentThreadId());
  return s_hHook != nullptr ? 1 : 0;
}

void cHook::Remove() {
  if (s_hHook == nullptr) return;
  UnhookWindowsHookEx(s_hHook);
  s_hHook = nullptr;
}

bool cHook::IsInstalled() {
  return s_hHook != nullptr;
}

int cHook::IsCtrlDown() {
  return s_bCtrl;
}

LRESULT CALLBACK KeyboardHookProc(int nCode, WPARAM wKey, LPARAM lFlags) {
  if (nCode < 0 || nCode == HC_NOREMOVE) return PassOn(nCode, wKey, lFlags);
  // Ctrl let go wherever it is: let go in a box or a file dialog, it would
  // otherwise keep the modeless dialogs from their copies until pressed
  // again.
  if (wKey == VK_CONTROL && (lFlags & 0x80000000)) s_bCtrl = 0;
  HWND hActive = GetActiveWindow();
  cHook* pHook = static_cast<cHook*>(GetPropA(hActive, kHookProp));
  if (pHook == nullptr) {
    if (wKey == VK_ESCAPE && !DroppedListHasFocus() && CompositionOpen(hActive) == 0)
      return 1;  // swallowed, down and up alike
    return PassOn(nCode, wKey, lFlags);
  }
  if (pHook->m_hWnd != hActive) return PassOn(nCode, wKey, lFlags);
  if (lFlags & 0x80000000) {
    if (!(pHook->m_nMode == 1 && s_bCtrl) && !InMenu()) PostMessageA(pHook->m_hWnd, WM_KEYUP, wKey, lFlags);
    return PassOn(nCode, wKey, lFlags);
  }
  if (InMenu()) {
    if (wKey == VK_CONTROL) s_bCtrl = 1;
    return PassOn(nCode, wKey, lFlags);
  }
  // A key pressed with Alt is a menu's or a mnemonic's, and is not copied:
  // as a navigation key the dialog would take Alt+Space for Space and
  // Alt+F7 for F7; as any other key its copy, translated by the loop, would
  // come back as a typed character, a second press of the menu key that
  // runs the menu's first item.
  const bool bAlt = (lFlags & (KF_ALTDOWN << 16)) != 0;
  if (wKey == VK_RETURN) {
    if (CompositionOpen(hActive) == 1) return PassOn(nCode, wKey, lFlags);  // the input method's
  } else if (wKey == VK_TAB) {
    return PassOn(nCode, wKey, lFlags);
  } else {
    if (!bAlt && IsNavigationKey(wKey) && CompositionOpen(hActive) == 0) {
      PostMessageA(pHook->m_hWnd, UM_HOOKKEY, wKey, lFlags);
      return PassOn(nCode, wKey, lFlags);
    }
    if (wKey == VK_CONTROL) s_bCtrl = 1;
  }
  if (!(pHook->m_nMode == 1 && s_bCtrl) && !bAlt) PostMessageA(pHook->m_hWnd, WM_KEYDOWN, wKey, lFlags);
  return PassOn(nCode, wKey, lFlags);
}
