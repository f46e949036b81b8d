// A user's input to the editor's sheets and pages: real clicks on their
// items, tabs and buttons and keys typed one at a time, sent through the
// input queue with the sheet in front. Each step then serves messages as
// the editor's loop does (the window list's routing first) until what it
// was for has happened; the time-out only catches a hang.
#pragma once

#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "framework/windows/wnd_list_win.h"
#include "tests/support/input_win.h"

namespace qvtest {

inline const DWORD kInputWaitMs = kHangMs;

// Ends the test program with a line naming what hung when it is not gone
// within nMs: a thread stuck in a loop would leave the test waiting forever.
class HangWatch {
 public:
  explicit HangWatch(const char* pWhat, DWORD nMs = 4 * kHangMs) : m_pWhat(pWhat), m_nMs(nMs) {
    m_hGone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    m_hThread = CreateThread(nullptr, 0, Proc, this, 0, nullptr);
  }
  ~HangWatch() {
    SetEvent(m_hGone);
    WaitForSingleObject(m_hThread, INFINITE);
    CloseHandle(m_hThread);
    CloseHandle(m_hGone);
  }
  HangWatch(const HangWatch&) = delete;
  HangWatch& operator=(const HangWatch&) = delete;

 private:
  static DWORD WINAPI Proc(void* pSelf) {
    const HangWatch* p = static_cast<const HangWatch*>(pSelf);
    if (WaitForSingleObject(p->m_hGone, p->m_nMs) == WAIT_TIMEOUT) {
      fprintf(stderr, "hung: %s\n", p->m_pWhat);
      fflush(stderr);
      ExitProcess(3);
    }
    return 0;
  }
  const char* m_pWhat;
  DWORD m_nMs;
  HANDLE m_hGone = nullptr;
  HANDLE m_hThread = nullptr;
};

// Serves messages, the list's routing first, until done() holds.
inline bool RouteUntil(cWndList& list, const std::function<bool()>& done) {
  return PumpUntil(done, kInputWaitMs, [&list](MSG& msg) { return RouteDlgMsg(list, &msg) != 0; });
}

// The top-level window of hWnd (a page's sheet, a dialog itself).
inline HWND TopOf(HWND hWnd) {
  return GetAncestor(hWnd, GA_ROOT);
}

// Brings the window's top-level window (or hFront, when given) to the
// front and clicks the middle of the window's rectangle (or of rc, in
// screen coordinates, when given). A combo box's dropped list is a
// top-level window of its own that never becomes the foreground: a click
// on it takes the combo box's window as hFront.
inline void ClickWindow(HWND hWnd, const RECT* pRect = nullptr, HWND hFront = nullptr) {
  RECT rc = {};
  if (pRect != nullptr) {
    rc = *pRect;
  } else {
    GetWindowRect(hWnd, &rc);
  }
  HWND hTop = hFront != nullptr ? hFront : TopOf(hWnd);
  if (GetForegroundWindow() != hTop) BringToFront(hTop, GetFocus() != nullptr ? GetFocus() : hTop);
  SendMouse((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2, true, true);
}

// Moves the pointer onto the middle of a window (its top-level window in
// front) and serves messages until the move has been handled.
inline bool PointAt(cWndList& list, HWND hWnd) {
  RECT rc = {};
  GetWindowRect(hWnd, &rc);
  HWND hTop = TopOf(hWnd);
  if (GetForegroundWindow() != hTop) BringToFront(hTop, GetFocus() != nullptr ? GetFocus() : hTop);
  const POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  SendMouse(pt.x, pt.y, false, false);
  return RouteUntil(list, [&] {
    POINT now = {};
    GetCursorPos(&now);
    return now.x == pt.x && now.y == pt.y && GetQueueStatus(QS_MOUSEMOVE) == 0;
  });
}

// The left button pressed and released where the pointer is, without a move.
inline void PressLeftButton() {
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_MOUSE;
  in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, in, sizeof(INPUT));
}

// Clicks the tab of page nPage of a sheet and waits until it is in front.
inline bool ClickSheetTab(cWndList& list, HWND hSheet, int nPage) {
  HWND hTab = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETTABCONTROL, 0, 0));
  if (hTab == nullptr) return false;
  RECT rc = {};
  if (!SendMessageA(hTab, TCM_GETITEMRECT, static_cast<WPARAM>(nPage), reinterpret_cast<LPARAM>(&rc)))
    return false;
  MapWindowPoints(hTab, nullptr, reinterpret_cast<POINT*>(&rc), 2);
  ClickWindow(hTab, &rc);
  return RouteUntil(list, [&] { return SendMessageA(hTab, TCM_GETCURSEL, 0, 0) == nPage; });
}

// True once a sheet took its OK or Cancel (it shows no page; the window
// list deletes it at the next message it routes) or is gone.
inline bool SheetClosed(HWND hSheet) {
  return SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0) == 0;
}

// Clicks a button of a sheet (IDOK, IDCANCEL, the apply button 0x3021) and
// serves messages until done() holds.
inline bool ClickSheetButton(cWndList& list, HWND hSheet, int nId, const std::function<bool()>& done) {
  HWND hButton = GetDlgItem(hSheet, nId);
  if (hButton == nullptr) return false;
  ClickWindow(hButton);
  return RouteUntil(list, done);
}

// Drops a drop-down combo box by a click and clicks its row nRow: true once
// the list is closed again with the row chosen.
inline bool PickComboRow(cWndList& list, HWND hCombo, int nRow) {
  ClickWindow(hCombo);
  if (!RouteUntil(list, [&] { return SendMessageA(hCombo, CB_GETDROPPEDSTATE, 0, 0) != 0; })) return false;
  RECT rc = {};
  SendMessageA(hCombo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rc));
  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  if (GetComboBoxInfo(hCombo, &info) && info.hwndList != nullptr) GetWindowRect(info.hwndList, &rc);
  const int nTop = static_cast<int>(SendMessageA(hCombo, CB_GETTOPINDEX, 0, 0));
  const int nHeight = static_cast<int>(SendMessageA(hCombo, CB_GETITEMHEIGHT, 0, 0));
  RECT rcRow = rc;
  rcRow.top = rc.top + 1 + (nRow - nTop) * nHeight;
  rcRow.bottom = rcRow.top + nHeight;
  ClickWindow(info.hwndList, &rcRow, TopOf(hCombo));
  return RouteUntil(list, [&] {
    return SendMessageA(hCombo, CB_GETDROPPEDSTATE, 0, 0) == 0 &&
           SendMessageA(hCombo, CB_GETCURSEL, 0, 0) == nRow;
  });
}

// Types a key (down and up) into whatever has the focus, then serves
// messages until done() holds.
inline bool TypeKey(cWndList& list, int nKey, const std::function<bool()>& done) {
  SendKeys({nKey, -nKey});
  return RouteUntil(list, done);
}

// Types text into whatever has the focus as an input method hands it on,
// each character a key of its own (the ANSI window gets a double-byte
// character as two WM_CHAR messages), then serves messages until done()
// holds.
inline bool TypeText(cWndList& list, const std::wstring& strText, const std::function<bool()>& done) {
  std::vector<INPUT> v;
  for (wchar_t c : strText) {
    for (DWORD dwUp : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
      INPUT in = {};
      in.type = INPUT_KEYBOARD;
      in.ki.wScan = static_cast<WORD>(c);
      in.ki.dwFlags = KEYEVENTF_UNICODE | dwUp;
      v.push_back(in);
    }
  }
  SendInput(static_cast<UINT>(v.size()), v.data(), sizeof(INPUT));
  return RouteUntil(list, done);
}

}  // namespace qvtest
