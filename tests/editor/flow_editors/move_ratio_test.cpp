// The movement dialogs' check of time, speed and distance on OK.
#include "editor/flow_editors/move_ratio.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

// Type 2 divides the distance by the speed and refuses a result smaller than 0.1 in size, whatever
// its sign. Type 1 divides by the time and asks once the size passes 600.
TEST(MoveRatioTest, OkCheckBySettingType) {
  struct Case {
    const char* pName;
    int nSpecType, nDist, nUnit, nTime, nSpeed;
    eMoveRatioCheck expected;
  };
  // Unit 0 counts in steps of 16 dots and unit 1 in single dots, so 1 hbl at speed 161 is 16 /
  // 161, just under 0.1.
  const Case cases[] = {
      {"1 hbl at speed 160 is 0.1", 2, 1, 0, 1, 160, kRatioPass},
      {"1 hbl at speed 161", 2, 1, 0, 1, 161, kRatioRefuse},
      {"4 dots at speed -40 is -0.1", 2, 4, 1, 1, -40, kRatioPass},
      {"4 dots at speed -41", 2, 4, 1, 1, -41, kRatioRefuse},
      {"speed 0 gives 0.0", 2, 64, 0, 1, 0, kRatioRefuse},
      {"64 hbl in time 1 is 1024", 1, 64, 0, 1, 10, kRatioAsk},
      {"64 hbl in time 2 is 512", 1, 64, 0, 2, 10, kRatioPass},
      {"600 dots in time 1", 1, 600, 1, 1, 10, kRatioPass},
      {"-601 dots in time 1", 1, -601, 1, 1, 10, kRatioAsk},
      {"time 0 gives 0.0", 1, 64, 0, 0, 10, kRatioPass},
      {"type 0 with speed 0", 0, 64, 0, 1, 0, kRatioPass},
      {"type 0 with 1024 per tenth", 0, 64, 0, 1, 200, kRatioPass},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckMoveRatio(c.nSpecType, c.nDist, c.nUnit, c.nTime, c.nSpeed), c.expected) << c.pName;
  }
}

// A zero divisor gives 0.0, which is why speed 0 is refused under type 2 while time 0 passes under
// type 1.
TEST(MoveRatioTest, RatioInDotsAndZeroDivisor) {
  EXPECT_DOUBLE_EQ(MoveRatio(1, 0, 160), 0.1);
  EXPECT_DOUBLE_EQ(MoveRatio(3, 1, 2), 1.5);
  EXPECT_DOUBLE_EQ(MoveRatio(64, 0, 0), 0.0);
}

}  // namespace
}  // namespace qvtest
