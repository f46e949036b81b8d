// The millisecond clock natively: the monotonic clock cut to 32 bits, so it
// wraps like the Windows one.
#include <errno.h>
#include <time.h>

#include "base/platform.h"

uint32_t PlatformMilliseconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  uint64_t nMs = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(nMs);
}

void PlatformSleep(uint32_t nMilliseconds) {
  timespec ts;
  ts.tv_sec = static_cast<time_t>(nMilliseconds / 1000u);
  ts.tv_nsec = static_cast<long>(nMilliseconds % 1000u) * 1000000L;
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}
