// The clocks on Windows: the multimedia timer, whose resolution each program
// sets to 1 ms at start-up, and the local time.
#include <windows.h>

#include "base/platform.h"

uint32_t PlatformMilliseconds() {
  return timeGetTime();
}

void PlatformSleep(uint32_t nMilliseconds) {
  Sleep(nMilliseconds);
}

void PlatformLocalTime(cSysTime& time) {
  SYSTEMTIME st;
  GetLocalTime(&st);
  time.wYear = st.wYear;
  time.wMonth = st.wMonth;
  time.wDayOfWeek = st.wDayOfWeek;
  time.wDay = st.wDay;
  time.wHour = st.wHour;
  time.wMinute = st.wMinute;
  time.wSecond = st.wSecond;
  time.wMilliseconds = st.wMilliseconds;
}
