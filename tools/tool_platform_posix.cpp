// The user-interface side of the platform seam for a native command-line
// tool: a box becomes a line on the error output and is answered with OK.
#include <cstdio>
#include <ctime>

#include "base/platform.h"
#include "base/platform_ui.h"

int PlatformMsgBox(const char* pText, const char* pCaption, unsigned) {
  std::fprintf(stderr, "%s: %s\n", pCaption ? pCaption : "", pText ? pText : "");
  return QV_IDOK;
}

int PlatformMsgBoxOwned(void*, const char* pText, const char* pCaption, unsigned nType) {
  return PlatformMsgBox(pText, pCaption, nType);
}

void PlatformFullScreenSize(int& nWidth, int& nHeight) {
  nWidth = 640;
  nHeight = 480;
}

int PlatformCloseMainWindow(bool) {
  return 0;
}

void PlatformLocalTime(cSysTime& time) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  time.wYear = static_cast<uint16_t>(local.tm_year + 1900);
  time.wMonth = static_cast<uint16_t>(local.tm_mon + 1);
  time.wDayOfWeek = static_cast<uint16_t>(local.tm_wday);
  time.wDay = static_cast<uint16_t>(local.tm_mday);
  time.wHour = static_cast<uint16_t>(local.tm_hour);
  time.wMinute = static_cast<uint16_t>(local.tm_min);
  time.wSecond = static_cast<uint16_t>(local.tm_sec);
  time.wMilliseconds = static_cast<uint16_t>(now.tv_nsec / 1000000);
}
