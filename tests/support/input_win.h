// Real input for window tests under Wine: keys and clicks sent with
// SendInput to a window brought to the front, and waiting on messages until
// a condition holds.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/hang_time.h"

namespace qvtest {

// The FocusWatch objects in force, and the losses they saw.
inline int g_nFocusWatches = 0;
inline int g_nFocusLosses = 0;

// Dispatches messages (through pRoute first when given, which takes a
// message by returning true) until done() holds or nMs pass: done()'s last
// answer. Under a FocusWatch it also gives up once the activation or the
// focus was lost: the keys and clicks went elsewhere, and the watched
// attempt runs again.
inline bool PumpUntil(const std::function<bool()>& done, DWORD nMs = kHangMs,
                      const std::function<bool(MSG&)>& pRoute = nullptr) {
  const DWORD dwStart = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (pRoute && pRoute(msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (done()) return true;
    if (g_nFocusWatches > 0 && g_nFocusLosses > 0) return false;
    const DWORD dwSpent = GetTickCount() - dwStart;
    if (dwSpent >= nMs) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, nMs - dwSpent, QS_ALLINPUT);
  }
}

// True while the keyboard focus is on hFocus or one of its children: a
// dialog or sheet given the focus hands it on to one of its controls.
inline bool FocusIn(HWND hFocus) {
  const HWND hNow = GetFocus();
  return hNow != nullptr && (hNow == hFocus || IsChild(hFocus, hNow));
}

// Makes hWnd the foreground window with the keyboard focus in hFocus.
inline bool BringToFront(HWND hWnd, HWND hFocus) {
  ShowWindow(hWnd, SW_SHOW);
  const DWORD dwStart = GetTickCount();
  while (GetTickCount() - dwStart < kHangMs) {
    SetForegroundWindow(hWnd);
    SetActiveWindow(hWnd);
    SetFocus(hFocus);
    PumpUntil([] { return false; }, 10);
    if (GetForegroundWindow() == hWnd && FocusIn(hFocus)) return true;
  }
  return false;
}

// Watches the thread's windows for losing the activation or the focus:
// other programs on the same display may take them at any time.
class FocusWatch {
 public:
  FocusWatch() {
    g_nFocusLosses = 0;
    ++g_nFocusWatches;
    m_hHook = SetWindowsHookExA(WH_CALLWNDPROC, Proc, nullptr, GetCurrentThreadId());
  }
  ~FocusWatch() {
    UnhookWindowsHookEx(m_hHook);
    --g_nFocusWatches;
  }
  bool Disturbed() const { return g_nFocusLosses != 0; }

 private:
  static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HC_ACTION) {
      const CWPSTRUCT* p = reinterpret_cast<const CWPSTRUCT*>(lParam);
      if (p->message == WM_KILLFOCUS || (p->message == WM_ACTIVATE && LOWORD(p->wParam) == WA_INACTIVE) ||
          (p->message == WM_ACTIVATEAPP && !p->wParam)) {
        ++g_nFocusLosses;
      }
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
  }
  HHOOK m_hHook;
};

// Runs attempt() with hWnd in front and the focus in hFocus, again while
// another window took the activation or the focus meanwhile (until a
// program starting beside the test has settled): true when a run went
// undisturbed. attempt() starts from scratch each time.
inline bool WithFocus(HWND hWnd, HWND hFocus, const std::function<void()>& attempt) {
  const DWORD dwStart = GetTickCount();
  while (GetTickCount() - dwStart < kHangMs) {
    if (!BringToFront(hWnd, hFocus)) continue;
    FocusWatch watch;
    attempt();
    if (!watch.Disturbed() && GetForegroundWindow() == hWnd && FocusIn(hFocus)) return true;
  }
  return false;
}

// Key presses: a positive key goes down, a negative one (-vk) goes up.
inline void SendKeys(std::initializer_list<int> keys) {
  std::vector<INPUT> v;
  for (int k : keys) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = static_cast<WORD>(k < 0 ? -k : k);
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(in.ki.wVk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = k < 0 ? KEYEVENTF_KEYUP : 0;
    v.push_back(in);
  }
  SendInput(static_cast<UINT>(v.size()), v.data(), sizeof(INPUT));
}

// The text of an edit control, at most 1023 bytes.
inline std::string FieldText(HWND hWnd) {
  char szText[1024] = {};
  GetWindowTextA(hWnd, szText, sizeof(szText));
  return szText;
}

// One key pressed and released with the focus in an edit control, as a
// user types it; returns once the edit's text changed (a key that changes
// nothing waits nMs).
inline void TypeKeyInto(HWND hEdit, int vk, DWORD nMs = 2000) {
  const std::string strBefore = FieldText(hEdit);
  SendKeys({vk, -vk});
  PumpUntil([&] { return FieldText(hEdit) != strBefore; }, nMs);
}

// The caret of an edit control: its place when nothing is selected, else
// -1.
inline int EditCaret(HWND hEdit) {
  DWORD dwStart = 0, dwEnd = 0;
  SendMessageA(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
  return dwStart == dwEnd ? static_cast<int>(dwEnd) : -1;
}

// Moves the cursor to a screen point; then the left (or, with bRight, the
// right) button down and/or up.
inline void SendMouse(int x, int y, bool bDown, bool bUp, bool bRight = false) {
  SetCursorPos(x, y);
  std::vector<INPUT> v;
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  v.push_back(in);
  if (bDown) {
    in.mi.dwFlags = (bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN) | MOUSEEVENTF_ABSOLUTE;
    v.push_back(in);
  }
  if (bUp) {
    in.mi.dwFlags = (bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP) | MOUSEEVENTF_ABSOLUTE;
    v.push_back(in);
  }
  SendInput(static_cast<UINT>(v.size()), v.data(), sizeof(INPUT));
}

// A drag as one batch of input with no pause in it, as a fast hand makes
// it: the pointer to the first screen point, the left (or, with bRight,
// the right) button down, the pointer through the other points, the button
// up unless bKeepDown. The program reads every step after the last one
// happened.
inline void SendDrag(const std::vector<POINT>& points, bool bRight = false, bool bKeepDown = false) {
  if (points.empty()) return;
  std::vector<INPUT> v;
  auto add = [&](POINT pt, DWORD dwFlags) {
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = pt.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = pt.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    in.mi.dwFlags = dwFlags | MOUSEEVENTF_ABSOLUTE;
    v.push_back(in);
  };
  add(points.front(), MOUSEEVENTF_MOVE);
  add(points.front(), bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
  for (size_t i = 1; i < points.size(); ++i) add(points[i], MOUSEEVENTF_MOVE);
  if (!bKeepDown) add(points.back(), bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
  SendInput(static_cast<UINT>(v.size()), v.data(), sizeof(INPUT));
}

// Notes when this thread takes a message of one kind from its queue (a
// click's release, say); a pump has dispatched it once it sees that.
class TakenWatch {
 public:
  explicit TakenWatch(UINT uMsg) {
    s_uMsg = uMsg;
    s_bTaken = false;
    m_hHook = SetWindowsHookExA(WH_GETMESSAGE, Proc, nullptr, GetCurrentThreadId());
  }
  ~TakenWatch() { UnhookWindowsHookEx(m_hHook); }
  TakenWatch(const TakenWatch&) = delete;
  TakenWatch& operator=(const TakenWatch&) = delete;
  bool Taken() const { return s_bTaken; }

 private:
  static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HC_ACTION && wParam == PM_REMOVE && reinterpret_cast<const MSG*>(lParam)->message == s_uMsg)
      s_bTaken = true;
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
  }
  static inline UINT s_uMsg = 0;
  static inline bool s_bTaken = false;
  HHOOK m_hHook;
};

// A whole right click at a screen point, the button's release seen after
// its press, as a user's would be.
inline void SendRightClick(int x, int y) {
  SendMouse(x, y, true, false, true);
  PumpUntil([] { return (GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0; });
  PumpUntil([] { return false; }, 30);
  SendMouse(x, y, false, true, true);
}

}  // namespace qvtest
