// The local time of native test programs: a clock that stands where the test
// sets it (2026-12-14 09:05:07.250, a Monday, until then). Under Wine the
// programs' real clock runs instead.
#pragma once

#include "base/platform.h"

namespace qvtest {

void SetLocalTime(const cSysTime& time);
// The time the clock starts at.
cSysTime FixedLocalTime();

}  // namespace qvtest
