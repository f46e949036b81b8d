// The frame step's small counters: the FPS line, the ping-pong levels,
// the flash colours and the shared frame counter.
#include "game/shell/frame_stats.h"

#include <gtest/gtest.h>

#include "game/shell/flash_colors.h"

namespace qvtest {
namespace {

// Steps each counter through a run of frames and compares the values with a computed or
// written-out list. StepPingPong works on the caller's two variables and cFlashColors on its own
// members, while EveryNFrames keeps one count between calls, so the order of the calls in its test
// matters.
TEST(FrameStatsTest, FpsText) {
  EXPECT_EQ(FpsText(60, 3), "FPS60( 3)");
  EXPECT_EQ(FpsText(5, 120), "FPS 5(120)");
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
  // A step that would leave the range only turns round and repeats the value: 240 + 16 passes 255,
  // so 240 comes twice. At the bottom 16 comes twice and 0 is never given; that repeat is step 30,
  // the cycle's end.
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
  // The colours above show 0x80, so Step fills them first and moves the level on by 16 afterwards.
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
  // Mode 2 asks without counting and mode 0 sets the count back: 1 after six counted frames, 0
  // after the seventh, 1 again after the reset.
  EXPECT_EQ(EveryNFrames(2, 3), 1);
  EXPECT_EQ(EveryNFrames(1, 3), 0);
  EXPECT_EQ(EveryNFrames(2, 3), 0);
  EXPECT_EQ(EveryNFrames(0, 3), 0);
  EXPECT_EQ(EveryNFrames(2, 3), 1);
}

}  // namespace
}  // namespace qvtest
