// The millisecond clock on Windows: the multimedia timer, whose resolution
// each program sets to 1 ms at start-up.
#include <windows.h>

#include "framework/platform.h"

uint32_t PlatformMilliseconds() {
  return timeGetTime();
}

void PlatformSleep(uint32_t nMilliseconds) {
  Sleep(nMilliseconds);
}
