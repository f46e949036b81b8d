/*
 * Answers PlatformLocalTime from one stored time that stands still until SetLocalTime replaces it;
 * the shared lock keeps a reader from copying a half-written value.
 */
#include <mutex>

#include "tests/support/fixed_clock.h"

namespace {
std::mutex g_lock;
cSysTime g_time = qvtest::FixedLocalTime();
}  // namespace

void PlatformLocalTime(cSysTime& time) {
  std::lock_guard<std::mutex> hold(g_lock);
  time = g_time;
}

namespace qvtest {

void SetLocalTime(const cSysTime& time) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_time = time;
}

cSysTime FixedLocalTime() {
  cSysTime t;
  t.wYear = 2026;
  t.wMonth = 12;
  // Nothing derives this from the date: Sunday counts as 0, so 1 is Monday; change it together
  // with the day.
  t.wDayOfWeek = 1;
  t.wDay = 14;
  t.wHour = 9;
  t.wMinute = 5;
  t.wSecond = 7;
  t.wMilliseconds = 250;
  return t;
}

}  // namespace qvtest
