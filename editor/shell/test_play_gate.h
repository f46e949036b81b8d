// The second test-play request while the game still runs: within 3000 ms of
// the last launch it is dropped silently (the first click's game may still
// be starting), later it gets the double-start box. Differences of the
// millisecond clock are unsigned, so the rule holds across its wrap.
#pragma once

#include <cstdint>

const uint32_t kTestPlayRepeatMs = 3000;

// True when the double-start box is due.
inline bool TestPlayRepeatRefused(uint32_t dwNow, uint32_t dwLastLaunch) {
  return dwNow - dwLastLaunch >= kTestPlayRepeatMs;
}
