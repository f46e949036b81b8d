// Learns the end of another process on a thread of its own and tells a
// window by a posted message, so that the window's thread never blocks on
// the process. One process at a time.
#pragma once

#include <windows.h>

#include "framework/program/thread_win.h"

class cProcessWaiter {
 public:
  cProcessWaiter() = default;
  ~cProcessWaiter();
  cProcessWaiter(const cProcessWaiter&) = delete;
  cProcessWaiter& operator=(const cProcessWaiter&) = delete;

  // Takes hProcess over (this object closes it) and, when the process
  // ends, posts uMsg with wParam and the process's exit code as lParam to
  // hWnd. A process watched before is let go first. False when no thread can be started; the
  // handle is closed then.
  bool Watch(HANDLE hProcess, HWND hWnd, UINT uMsg, WPARAM wParam);
  // Ends the waiting thread (at once, the process may run on) and closes
  // the handle. Safe when nothing is watched.
  void Stop();
  bool IsWatching() const { return !m_Thread.IsEmpty(); }

 private:
  static unsigned __stdcall Run(void* pArg);

  cThread m_Thread;
  HANDLE m_hProcess = nullptr;
  // Set by Stop: the thread returns without posting.
  HANDLE m_hStop = nullptr;
  HWND m_hWnd = nullptr;
  UINT m_uMsg = 0;
  WPARAM m_wParam = 0;
};
