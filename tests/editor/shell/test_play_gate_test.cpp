// The test-play repeat rule around the millisecond clock's wrap.
#include "editor/shell/test_play_gate.h"

#include <gtest/gtest.h>

namespace {

TEST(TestPlayGate, ThreeSecondsAfterTheLaunchAcrossTheWrap) {
  struct Case {
    uint32_t dwLast;
    uint32_t dwAfter;
    // True from 3000 ms on, when the double-start box is due; false means the repeat is dropped
    // silently, not allowed.
    bool bRefused;
  };
  const Case cases[] = {
      {1000, 0, false},           {1000, 2999, false},       {1000, 3000, true},
      {0xFFFFF000u, 2999, false}, {0xFFFFF000u, 3000, true}, {0xFFFFFFFFu, 3000, true},
      {0xFFFFFFFFu, 1, false},
  };
  for (const Case& c : cases) {
    // The unsigned sum wraps as the clock does: 0xFFFFFFFF + 3000 gives 2999, below dwLast, yet
    // counts as 3000 ms elapsed.
    EXPECT_EQ(TestPlayRepeatRefused(c.dwLast + c.dwAfter, c.dwLast), c.bRefused)
        << c.dwLast << " + " << c.dwAfter;
  }
}

}  // namespace
