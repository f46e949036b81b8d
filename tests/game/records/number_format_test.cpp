// Number and time texts.
#include "game/records/number_format.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The width counts digits alone, so a sign comes on top of it and stands before the fill: -7 at
// width 3 gives four characters, a minus, two blanks and the 7. INT_MIN is among the cases because
// its magnitude does not fit in int32_t, so it cannot simply be negated.
TEST(FormatNumber, WidthsFillsAndSigns) {
  struct Case {
    int32_t nValue;
    int nWidth;
    int bZeroFill;
    int bPlus;
    const char* pText;
  } const kCases[] = {
      {7, 3, 0, 0, "  7"},
      {7, 3, 1, 0, "007"},
      {0, 3, 0, 0, "  0"},  // the last place stays a digit
      {0, 0, 0, 0, "0"},
      {1234, 2, 1, 0, "1234"},  // never cut
      {7, 0, 0, 1, "+7"},
      {0, 2, 1, 1, "+00"},
      {-7, 3, 0, 1, "-  7"},
      {-45, 3, 1, 0, "-045"},
      {INT_MIN, 0, 0, 0, "-2147483648"},
      {INT_MAX, 12, 1, 0, "002147483647"},
      {5, -3, 1, 0, "5"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(FormatNumber(c.nValue, c.nWidth, c.bZeroFill, c.bPlus), c.pText)
        << c.nValue << " width " << c.nWidth << " zero " << c.bZeroFill << " plus " << c.bPlus;
  }
  // A width beyond 32 places is taken as 32.
  EXPECT_EQ(FormatNumber(1, 1000, 1, 0), std::string(31, '0') + "1");
}

// The value counts hundredths of a second: 6543 is 65.43 seconds, or 1 minute and 5.43. Minutes
// are not held to two places.
TEST(FormatTime, MinutesSecondsHundredths) {
  EXPECT_EQ(FormatTime(6543), "01:05.43");
  EXPECT_EQ(FormatTime(0), "00:00.00");
  EXPECT_EQ(FormatTime(599999), "99:59.99");
  EXPECT_EQ(FormatTime(600000), "100:00.00");
  EXPECT_EQ(FormatTime(-6543), "-01:05.43");
  EXPECT_EQ(FormatTime(-5), "-00:00.05");
  EXPECT_EQ(FormatTime(INT_MIN), "-357913:56.48");
}

// The sign is not a digit, and zero still has one.
TEST(CountDigits, OneToTen) {
  EXPECT_EQ(CountDigits(0), 1);
  EXPECT_EQ(CountDigits(9), 1);
  EXPECT_EQ(CountDigits(10), 2);
  EXPECT_EQ(CountDigits(999999), 6);
  EXPECT_EQ(CountDigits(-1000), 4);
  EXPECT_EQ(CountDigits(INT_MAX), 10);
  EXPECT_EQ(CountDigits(INT_MIN), 10);
}

}  // namespace
