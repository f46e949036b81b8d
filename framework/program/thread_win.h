// A worker thread held by one object, started, suspended, resumed and
// stopped by its owner's thread.
//
// A body that Exit is to stop gracefully runs a message loop and returns on
// WM_QUIT; a body that ends by itself is joined with Wait, or closed with
// Exit once the owner has seen it end.
#pragma once

#include <windows.h>

#include <cstdint>

class cThread {
 public:
  typedef unsigned(__stdcall* Body)(void* pArg);

  cThread() = default;
  ~cThread();
  cThread(const cThread&) = delete;
  cThread& operator=(const cThread&) = delete;

  // Starts pBody(pArg) at once: 1, or 0 with the object left empty. Only
  // for an empty object.
  int Start(Body pBody, void* pArg);
  // 1 when there is no thread or the system call succeeded.
  int Suspend();
  int Resume();
  // Waits until the thread has ended by itself, then empties the object.
  void Wait();
  // Asks the thread to quit and, when it does not within about 200 ms,
  // terminates it; then empties the object.
  void Exit();

  bool IsEmpty() const { return m_hThread == nullptr; }
  // True when the object holds a thread that has ended.
  bool HasEnded() const;
  HANDLE Handle() const { return m_hThread; }
  uint32_t ThreadId() const { return m_dwThreadId; }

 private:
  void Stop(bool bTrace);

  uint32_t m_dwThreadId = 0;
  HANDLE m_hThread = nullptr;
};
