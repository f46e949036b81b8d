// Saving stamps the slot with the local time: natively the test's clock.
#include <gtest/gtest.h>

#include "game/records/save_slot.h"
#include "tests/game/records/records_fixture.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/recording_draw_sink.h"

namespace {

using SaveSlotClockTest = qvtest::RecordsTest;

TEST_F(SaveSlotClockTest, SaveTimeComesFromTheClock) {
  cSysTime t = qvtest::FixedLocalTime();
  // The changed minute and milliseconds tell this time from the fixture's usual one.
  t.wMinute = 59;
  t.wMilliseconds = 999;
  qvtest::SetLocalTime(t);
  ASSERT_EQ(SaveSlot(3), 1);
  // With the clock put back, the 09:59 drawn below can only come from the saved file.
  qvtest::SetLocalTime(qvtest::FixedLocalTime());
  // The 16 bytes follow the base part: version, 35 numbers, 3 strings.
  const std::string bytes = qvtest::ReadFileBytes("user_data/story/Story04.dat");
  // Version 4, number count 4, numbers 140, string count 4, two empty strings of 4 each and a
  // third of 8 (length and four bytes) make 168.
  const size_t nTime = 4 + 4 + 35 * 4 + 4 + 4 + 4 + 8;
  ASSERT_GT(bytes.size(), nTime + 16);
  EXPECT_EQ(bytes.substr(nTime, 16), std::string(reinterpret_cast<const char*>(&t), 16));

  ReadSlotList(g_vSlotList);
  qvtest::cRecordingDrawSink sink;
  DrawSlotList(BackBufferSurface(), 0, 0, g_vSlotList, 3, 1);
  EXPECT_EQ(sink.m_vCall, (std::vector<std::string>{"frame back f1 0 0 320 16", "text back f1 16 0 4",
                                                    "text back f1 64 0 2026/12/14 09:59\n"}));
}

}  // namespace
