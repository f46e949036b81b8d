// Frame pacing and frame counting, on explicit clock readings.
#include "framework/program/frame_timer.h"

#include <gtest/gtest.h>

#include "base/platform.h"

namespace {

// Calls FrameDue(nFps) once every millisecond from dwStart for nMs
// milliseconds; returns the times at which it reported a frame.
std::vector<uint32_t> DueTimes(cFramePacer& pacer, uint32_t nFps, uint32_t dwStart, uint32_t nMs) {
  std::vector<uint32_t> v;
  for (uint32_t t = 0; t < nMs; ++t) {
    if (pacer.FrameDue(nFps, dwStart + t)) v.push_back(dwStart + t);
  }
  return v;
}

TEST(FramePacerTest, FrameDueEvery16MsAt60) {
  for (uint32_t dwStart : {1000u, 0xFFFFFF00u}) {  // the second crosses the clock's wrap
    SCOPED_TRACE(dwStart);
    cFramePacer pacer;
    std::vector<uint32_t> v = DueTimes(pacer, 60, dwStart, 1000);
    ASSERT_EQ(v.size(), 63u);  // 0, 16, ..., 992
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i], static_cast<uint32_t>(dwStart + 16 * i));
  }
}

TEST(FramePacerTest, FrameDueZeroNeverPaces) {
  cFramePacer pacer;
  EXPECT_EQ(DueTimes(pacer, 0, 5, 50).size(), 50u);
}

TEST(FramePacerTest, NextFrameCountsFromTheSuccessfulTest) {
  cFramePacer pacer;
  EXPECT_TRUE(pacer.FrameDue(60, 100));
  EXPECT_FALSE(pacer.FrameDue(60, 115));
  EXPECT_TRUE(pacer.FrameDue(60, 130));  // late by 14 ms
  EXPECT_FALSE(pacer.FrameDue(60, 145));
  EXPECT_TRUE(pacer.FrameDue(60, 146));
}

TEST(FramePacerTest, FrameDueAfterALongPause) {
  // A preview left alone for longer than half the clock's range is still
  // due at once when it comes back.
  cFramePacer pacer;
  EXPECT_TRUE(pacer.FrameDue(60, 10));
  EXPECT_TRUE(pacer.FrameDue(60, 10 + 0x90000000u));
  EXPECT_FALSE(pacer.FrameDue(60, 11 + 0x90000000u));
}

TEST(FramePacerTest, CountFps) {
  for (uint32_t dwStart : {0u, 0xFFFFFE00u}) {
    SCOPED_TRACE(dwStart);
    cFramePacer pacer;
    EXPECT_EQ(pacer.CountFps(0, dwStart), 0u);  // no window completed yet
    std::vector<uint32_t> vRates;
    // 60 counting calls spread evenly over each of three seconds.
    for (int i = 1; i <= 180; ++i) {
      uint32_t dwNow = dwStart + static_cast<uint32_t>(i * 1000 / 60);
      vRates.push_back(pacer.CountFps(1, dwNow));
    }
    EXPECT_EQ(vRates[58], 0u);
    // The call that closes a window is not counted.
    EXPECT_EQ(vRates[59], 59u);
    EXPECT_EQ(vRates[119], 59u);
    EXPECT_EQ(vRates[179], 59u);
    EXPECT_EQ(pacer.CountFps(0, dwStart + 3500), 59u);
  }
}

TEST(FrameTimerTest, RunsOnTheSystemClock) {
  uint32_t dwBefore = PlatformMilliseconds();
  uint32_t dwStamp = FrameTimer::Start();
  uint32_t dwAfter = PlatformMilliseconds();
  // Taken between the two readings, however long the start took.
  EXPECT_LE(dwStamp - dwBefore, dwAfter - dwBefore);
  EXPECT_EQ(FrameTimer::Stamp(), dwStamp);
  EXPECT_TRUE(FrameTimer::FrameDue(0));
  // Two frames at 60 per second take at least 16 ms.
  while (!FrameTimer::FrameDue(60)) PlatformSleep(1);
  uint32_t dwFirst = PlatformMilliseconds();
  while (!FrameTimer::FrameDue(60)) PlatformSleep(1);
  EXPECT_GE(PlatformMilliseconds() - dwFirst, 15u);
}

}  // namespace
