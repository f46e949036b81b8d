// Natively the kernel's counters: VmRSS and VmHWM of /proc/self/status, the
// peak reset through /proc/self/clear_refs; getrusage where /proc is not.
#include <sys/resource.h>

#include <cstdio>
#include <cstring>

#include "base/process_memory.h"

namespace {

// A "Name:  N kB" line of /proc/self/status, in bytes; 0 when missing.
uint64_t StatusBytes(const char* pName) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return 0;
  char szLine[256];
  uint64_t nBytes = 0;
  const size_t nName = std::strlen(pName);
  while (std::fgets(szLine, sizeof szLine, f) != nullptr) {
    if (std::strncmp(szLine, pName, nName) != 0 || szLine[nName] != ':') continue;
    unsigned long long nKb = 0;
    if (std::sscanf(szLine + nName + 1, "%llu", &nKb) == 1) nBytes = nKb * 1024u;
    break;
  }
  std::fclose(f);
  return nBytes;
}

}  // namespace

uint64_t ProcessMemoryNow() {
  return StatusBytes("VmRSS");
}

uint64_t ProcessMemoryPeak() {
  uint64_t nPeak = StatusBytes("VmHWM");
  if (nPeak != 0) return nPeak;
  rusage ru;
  if (getrusage(RUSAGE_SELF, &ru) != 0) return 0;
  return static_cast<uint64_t>(ru.ru_maxrss) * 1024u;
}

bool ResetProcessMemoryPeak() {
  FILE* f = std::fopen("/proc/self/clear_refs", "w");
  if (f == nullptr) return false;
  // 5: reset the peak resident set size to the current one.
  bool bOk = std::fputs("5", f) >= 0;
  if (std::fclose(f) != 0) bOk = false;
  return bOk;
}
