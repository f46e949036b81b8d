/*
 * Waits for a process on a second thread and reports its exit code by a posted message. Watch
 * fills the fields and then starts Run, which only reads them; Stop signals the event and joins
 * the thread before anything is changed or closed.
 */
#include "framework/program/process_waiter_win.h"

cProcessWaiter::~cProcessWaiter() {
  Stop();
  if (m_hStop != nullptr) CloseHandle(m_hStop);
}

bool cProcessWaiter::Watch(HANDLE hProcess, HWND hWnd, UINT uMsg, WPARAM wParam) {
  // The old thread must be gone before the event is reset, or it could miss its stop request and
  // wait on.
  Stop();
  if (m_hStop == nullptr) m_hStop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (m_hStop == nullptr || !ResetEvent(m_hStop)) {
    CloseHandle(hProcess);
    return false;
  }
  m_hProcess = hProcess;
  m_hWnd = hWnd;
  m_uMsg = uMsg;
  m_wParam = wParam;
  if (m_Thread.Start(Run, this) == 0) {
    CloseHandle(m_hProcess);
    m_hProcess = nullptr;
    return false;
  }
  return true;
}

// A message posted before the stop request may still be in the window's queue afterwards.
void cProcessWaiter::Stop() {
  if (!m_Thread.IsEmpty()) {
    SetEvent(m_hStop);
    m_Thread.Wait();
  }
  if (m_hProcess != nullptr) CloseHandle(m_hProcess);
  m_hProcess = nullptr;
}

unsigned __stdcall cProcessWaiter::Run(void* pArg) {
  // The members the thread reads stay unchanged until Stop has joined it.
  const cProcessWaiter* p = static_cast<const cProcessWaiter*>(pArg);
  const HANDLE h[2] = {p->m_hStop, p->m_hProcess};
  // The stop request first: a stopped waiter posts nothing.
  if (WaitForMultipleObjects(2, h, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
    DWORD dwExit = 0;
    GetExitCodeProcess(p->m_hProcess, &dwExit);
    PostMessageA(p->m_hWnd, p->m_uMsg, p->m_wParam, static_cast<LPARAM>(dwExit));
  }
  return 0;
}
