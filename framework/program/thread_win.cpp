#include "framework/program/thread_win.h"

#include <process.h>

#include "base/report.h"

namespace {

// Exit's 1 ms passes after which a thread that ignores WM_QUIT is killed.
const int kPassesBeforeTerminate = 200;
// A handle that refuses to resume this often will not resume at all.
const int kMaxResumeTries = 200;

}  // namespace

cThread::~cThread() {
  // At program end the error log may already be gone: stop without tracing.
  Stop(false);
}

int cThread::Start(Body pBody, void* pArg) {
  unsigned nId = 0;
  uintptr_t h = _beginthreadex(nullptr, 0, pBody, pArg, 0, &nId);
  if (h == 0) {
    m_hThread = nullptr;
    return 0;
  }
  m_hThread = reinterpret_cast<HANDLE>(h);
  m_dwThreadId = nId;
  return 1;
}

int cThread::Suspend() {
  if (m_hThread == nullptr) return 1;
  return SuspendThread(m_hThread) != static_cast<DWORD>(-1) ? 1 : 0;
}

int cThread::Resume() {
  if (m_hThread == nullptr) return 1;
  return ResumeThread(m_hThread) != static_cast<DWORD>(-1) ? 1 : 0;
}

bool cThread::HasEnded() const {
  return m_hThread != nullptr && WaitForSingleObject(m_hThread, 0) != WAIT_TIMEOUT;
}

void cThread::Wait() {
  if (m_hThread == nullptr) return;
  WaitForSingleObject(m_hThread, INFINITE);
  CloseHandle(m_hThread);
  m_hThread = nullptr;
}

void cThread::Exit() {
  Stop(true);
}

void cThread::Stop(bool bTrace) {
  if (m_hThread == nullptr) return;
  // A suspended thread must run to read the quit message; one resume lowers
  // the suspend count by one only.
  for (int i = 0; i < kMaxResumeTries && ResumeThread(m_hThread) == static_cast<DWORD>(-1); ++i) {
  }
  if (bTrace) ErrLogF("Exit A");
  PostThreadMessageA(m_dwThreadId, WM_QUIT, 0, 0);
  if (bTrace) {
    ErrLogF("Exit B");
    ErrLogF("Exit C");
  }
  // A thread gets its message queue only with its first message call, so
  // the quit message is posted again on every pass.
  int nPass = 0;
  while (WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT) {
    Sleep(1);
    PostThreadMessageA(m_dwThreadId, WM_QUIT, 0, 0);
    ++nPass;
    if (nPass >= kPassesBeforeTerminate) TerminateThread(m_hThread, 0);
  }
  if (bTrace) ErrLogF("Exit D");
  CloseHandle(m_hThread);
  m_hThread = nullptr;
  if (bTrace) ErrLogF("Exit E");
}
