/*
 * Lists this process's threads and picks out those missing from an earlier set; a failed snapshot
 * counts as no threads.
 */
#include "tests/support/threads_win.h"

// windows.h first
#include <tlhelp32.h>

namespace qvtest {

std::set<DWORD> ProcessThreads() {
  std::set<DWORD> ids;
  HANDLE h = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (h == INVALID_HANDLE_VALUE) return ids;
  THREADENTRY32 te;
  te.dwSize = sizeof(te);
  for (BOOL b = Thread32First(h, &te); b; b = Thread32Next(h, &te)) {
    // The snapshot covers the threads of the whole system, so the owner has to be compared.
    if (te.th32OwnerProcessID == GetCurrentProcessId()) ids.insert(te.th32ThreadID);
  }
  CloseHandle(h);
  return ids;
}

std::vector<DWORD> NewThreads(const std::set<DWORD>& before) {
  std::vector<DWORD> v;
  for (DWORD id : ProcessThreads()) {
    if (!before.count(id)) v.push_back(id);
  }
  return v;
}

}  // namespace qvtest
