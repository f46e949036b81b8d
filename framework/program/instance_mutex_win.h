// The named mutex that marks a program's running instance: the second start
// of a program finds it taken and asks the user what to do.
#pragma once

#include <windows.h>

class cInstanceMutex {
 public:
  explicit cInstanceMutex(const char* pName) : m_pName(pName) {}
  ~cInstanceMutex() { Close(); }
  cInstanceMutex(const cInstanceMutex&) = delete;
  cInstanceMutex& operator=(const cInstanceMutex&) = delete;

  // False when another instance holds it.
  bool Create() {
    m_hMutex = CreateMutexA(nullptr, FALSE, m_pName);
    return !(m_hMutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS);
  }
  void Close() {
    if (m_hMutex == nullptr) return;
    ReleaseMutex(m_hMutex);
    CloseHandle(m_hMutex);
    m_hMutex = nullptr;
  }

 private:
  const char* m_pName;
  HANDLE m_hMutex = nullptr;
};
