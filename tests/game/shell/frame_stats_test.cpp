// The frame step's counting on a simulated clock: the FPS ring, the
// frame-due test of the Direct3D present, the ping-pong levels, the flash
// colours and the shared frame counter.
#include "game/shell/frame_stats.h"

#include <gtest/gtest.h>

#include "game/shell/flash_colors.h"

namespace qvtest {
namespace {

TEST(FrameStatsTest, TheRingAveragesOnceEverySixteenValues) {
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

TEST(FrameStatsTest, FpsText) {
  EXPECT_EQ(FpsText(60, 3), "FPS60( 3)");
  EXPECT_EQ(FpsText(5, 120), "FPS 5(120)");
}

// Frames the test lets through when polled every millisecond from dwStart.
int DueFrames(cFpsDebug& fps, uint32_t nRate, uint32_t dwStart, uint32_t dwMs) {
  int nFrames = 0;
  for (uint32_t t = 0; t < dwMs; ++t) nFrames += fps.Due(nRate, false, 0, 0, dwStart + t) ? 1 : 0;
  return nFrames;
}

TEST(FrameStatsTest, FrameDueKeepsItsRateAcrossTheClocksWrap) {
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

TEST(FrameStatsTest, AStallRestartsTheSecondInsteadOfABurst) {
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

TEST(FrameStatsTest, TheDebugFiguresFollowTheFramesThatShowThem) {
  cFpsDebug fps;
  uint32_t t = 0;
  for (int i = 0; i < 17; ++i) {
    while (!fps.Due(60, true, 5, 58, t)) ++t;
  }
  // The first due frame had drawn nothing yet: 16 values from the second on.
  EXPECT_EQ(fps.DebugText(), "FPS-Ave 58(5)\ndwTime_OneSec 0\nnFrameCt_OneSec 17");
}

TEST(FrameStatsTest, StepPingPongBouncesAndReportsTheCycleEndOnce) {
  int32_t nValue = 0, bFalling = 0;
  std::vector<int32_t> vValues;
  int nCycles = 0, nCycleAt = -1;
  for (int i = 0; i < 33; ++i) {
    if (StepPingPong(nValue, bFalling, 16, 0, 255)) {
      ++nCycles;
      nCycleAt = i;
    }
    vValues.push_back(nValue);
  }
  std::vector<int32_t> vWant;
  for (int32_t v = 16; v <= 240; v += 16) vWant.push_back(v);
  vWant.push_back(240);
  for (int32_t v = 224; v >= 16; v -= 16) vWant.push_back(v);
  vWant.push_back(16);
  vWant.push_back(32);
  vWant.push_back(48);
  EXPECT_EQ(vValues, vWant);
  EXPECT_EQ(nCycles, 1);
  EXPECT_EQ(nCycleAt, 30);
}

TEST(FrameStatsTest, FlashEntriesAndEntryNinesColourPhase) {
  cFlashColors flash;
  DTCOLOROP colors[cFlashColors::kEntries];
  flash.m_nLevel[2] = flash.m_nLevel[3] = flash.m_nLevel[7] = flash.m_nLevel[8] = 0x80;
  flash.Step(colors, 16);
  EXPECT_EQ(colors[0].dwColor, 0u);
  EXPECT_EQ(colors[2].dwColor, 0xFF808080u);
  EXPECT_EQ(colors[2].nColorOp, 10);
  EXPECT_EQ(colors[3].dwColor, 0xFF800000u);
  EXPECT_EQ(colors[3].nColorOp, 7);
  EXPECT_EQ(colors[7].dwColor, 0xFF800020u);
  EXPECT_EQ(colors[8].dwColor, 0xFF200080u);
  EXPECT_EQ(flash.m_nLevel[3], 0x90);

  std::vector<int32_t> vPhases;
  for (int i = 0; i < 31 * 4; ++i) {
    flash.Step(colors, 16);
    if (vPhases.empty() || vPhases.back() != flash.m_nPhase9) vPhases.push_back(flash.m_nPhase9);
  }
  EXPECT_EQ(vPhases, (std::vector<int32_t>{0, 1, 2, 3, 0}));
  // Phase 0 of entry 9 is red, phase 2 blue.
  flash.m_nLevel[9] = 0x40;
  flash.m_nPhase9 = 2;
  flash.Step(colors, 16);
  EXPECT_EQ(colors[9].dwColor, 0xFF000040u);
}

TEST(FrameStatsTest, EveryNFramesModes) {
  EXPECT_EQ(EveryNFrames(0, 3), 0);
  EXPECT_EQ(EveryNFrames(2, 3), 1);
  std::vector<int> vGot;
  for (int i = 0; i < 6; ++i) vGot.push_back(EveryNFrames(1, 3));
  EXPECT_EQ(vGot, (std::vector<int>{0, 0, 1, 0, 0, 1}));
  EXPECT_EQ(EveryNFrames(2, 3), 1);
  EXPECT_EQ(EveryNFrames(1, 3), 0);
  EXPECT_EQ(EveryNFrames(2, 3), 0);
  EXPECT_EQ(EveryNFrames(0, 3), 0);
  EXPECT_EQ(EveryNFrames(2, 3), 1);
}

}  // namespace
}  // namespace qvtest
