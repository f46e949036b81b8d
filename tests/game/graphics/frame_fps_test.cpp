// The frame timer's counting on a simulated clock: the FPS ring and the
// frame-due test of the Direct3D present.
#include "game/graphics/frame_fps.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

TEST(FrameFpsTest, TheRingAveragesOnceEverySixteenValues) {
  cFpsRing ring;
  for (uint32_t i = 1; i <= 15; ++i) {
    ring.Put(i);
    EXPECT_EQ(ring.Average(), 0u);
  }
  ring.Put(16);
  EXPECT_EQ(ring.Average(), (136u >> 4));
  for (int i = 0; i < 15; ++i) {
    ring.Put(100);
    EXPECT_EQ(ring.Average(), 8u);
  }
  ring.Put(100);
  EXPECT_EQ(ring.Average(), 100u);
}

// Frames the test lets through when polled every millisecond from dwStart.
int DueFrames(cFpsDebug& fps, uint32_t nRate, uint32_t dwStart, uint32_t dwMs) {
  int nFrames = 0;
  for (uint32_t t = 0; t < dwMs; ++t) nFrames += fps.Due(nRate, false, 0, 0, dwStart + t) ? 1 : 0;
  return nFrames;
}

TEST(FrameFpsTest, FrameDueKeepsItsRateAcrossTheClocksWrap) {
  for (uint32_t nRate : {60u, 75u}) {
    cFpsDebug fps;
    const uint32_t dwStart = 0xFFFFFFFFu - 1500;  // wraps halfway
    // Each second's window restarts on its last frame, which lets one
    // frame more through per second at most.
    const int nFrames = DueFrames(fps, nRate, dwStart, 3000);
    EXPECT_GE(nFrames, static_cast<int>(3 * nRate)) << nRate;
    EXPECT_LE(nFrames, static_cast<int>(3 * nRate + 3)) << nRate;
  }
  cFpsDebug fps;
  EXPECT_EQ(DueFrames(fps, 0, 0xFFFFFFF0u, 100), 100);
}

TEST(FrameFpsTest, AStallRestartsTheSecondInsteadOfABurst) {
  cFpsDebug fps;
  EXPECT_EQ(DueFrames(fps, 60, 1000, 500), 30);
  // Three seconds late: one frame, then the pace of a new second.
  EXPECT_TRUE(fps.Due(60, false, 0, 0, 4500));
  EXPECT_EQ(fps.m_dwTime_OneSec, 4500u);
  EXPECT_EQ(DueFrames(fps, 60, 4501, 16), 0);
  const int nNext = DueFrames(fps, 60, 4517, 983);
  EXPECT_GE(nNext, 59);
  EXPECT_LE(nNext, 60);
}

TEST(FrameFpsTest, TheDebugFiguresFollowTheFramesThatShowThem) {
  cFpsDebug fps;
  uint32_t t = 0;
  for (int i = 0; i < 17; ++i) {
    while (!fps.Due(60, true, 5, 58, t)) ++t;
  }
  // The first due frame had drawn nothing yet: 16 values from the second on.
  EXPECT_EQ(fps.DebugText(), "FPS-Ave 58(5)\ndwTime_OneSec 0\nnFrameCt_OneSec 17");
}

}  // namespace
}  // namespace qvtest
