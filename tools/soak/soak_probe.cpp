/*
 * Reads the process's memory use and the thread's processor time from the C library, the sanitizer
 * runtime and /proc. The functions keep no state between calls.
 */
#include "tools/soak/soak_probe.h"

#include <malloc.h>
#include <time.h>

#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count (its headers are not installed everywhere).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace soak {

uint64_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  // Large blocks are mapped on their own and counted only in hblkhd, so both are added.
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

uint64_t PeakResident() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return 0;
  char line[256];
  uint64_t nKb = 0;
  while (std::fgets(line, sizeof(line), f) != nullptr) {
    // The value is in kB: 20480 gives 20971520 bytes. A missing line gives 0.
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      unsigned long long n = 0;
      if (std::sscanf(line + 6, "%llu", &n) == 1) nKb = n;
      break;
    }
  }
  std::fclose(f);
  return nKb * 1024;
}

double ThreadMs() {
  // Only differences between readings on the same thread mean anything.
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool Sanitized() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#else
  return false;
#endif
}

}  // namespace soak
