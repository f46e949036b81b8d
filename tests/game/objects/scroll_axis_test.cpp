// The scroll axis: the clamp onto the movable range, the limits from the
// stage's limit blocks, and the automatic scrolling rate.
#include "game/objects/scroll_axis.h"

#include <gtest/gtest.h>

#include "game/objects/block_map.h"

namespace {

// A horizontal axis of a stage nBlocks wide, limits not in use.
cScrollAxis Axis(int nBlocks) {
  cScrollAxis a;
  a.m_nView = 640;
  a.m_nBaseMin = 320;
  a.m_nBaseMax = (nBlocks + 10) * 32;
  a.SetLimits(0, 0, 0, 0);
  return a;
}

TEST(ScrollAxis, ClampHoldsTheScreenInTheRangeAndReportsTheEdge) {
  struct Case {
    double dPos;
    double dWant;
    int bEdge;
  } cases[] = {
      {0.0, 320.0, 1},     // below the minimum
      {320.0, 320.0, 1},   // on the minimum
      {400.0, 400.0, 0},   // inside
      {959.0, 959.0, 0},   // one dot short of the maximum
      {960.0, 960.0, 1},   // screen's right edge on the maximum
      {5000.0, 960.0, 1},  // beyond
  };
  for (const Case& c : cases) {
    cScrollAxis a = Axis(40);  // maximum 1600
    a.m_dPos = c.dPos;
    a.Clamp();
    EXPECT_EQ(a.m_dPos, c.dWant) << c.dPos;
    EXPECT_EQ(a.m_bAtEdge, c.bEdge) << c.dPos;
  }
}

TEST(ScrollAxis, AStageNarrowerThanTheScreenKeepsTheMinimum) {
  cScrollAxis a = Axis(12);  // maximum 704: less than a screen past 320
  for (double d : {0.0, 330.0, 900.0}) {
    a.m_dPos = d;
    a.Clamp();
    EXPECT_EQ(a.m_dPos, 320.0) << d;
    EXPECT_EQ(a.m_bAtEdge, 1);
  }
}

TEST(ScrollAxis, LimitsComeFromTheLimitBlocks) {
  cScrollAxis a = Axis(40);
  a.SetLimits(3, 20, 1, 1);
  EXPECT_EQ(a.m_nMin, 320 + 3 * 32);
  EXPECT_EQ(a.m_nMax, 320 + 20 * 32 + 32);
  a.SetLimits(3, 20, 0, 1);
  EXPECT_EQ(a.m_nMin, 320);
  a.SetLimits(3, 20, 1, 0);
  EXPECT_EQ(a.m_nMax, 1600);
  // A maximum block below the minimum is raised to the minimum.
  a.SetLimits(10, 2, 1, 1);
  EXPECT_EQ(a.m_nMin, 640);
  EXPECT_EQ(a.m_nMax, 640);
}

TEST(ScrollAxis, AutoScrollRateIsSpeedTenthsSpreadOverTheSteps) {
  cScrollAxis a = Axis(40);
  a.SetAutoScroll(1, 10, 10);
  EXPECT_DOUBLE_EQ(a.m_dRate, 0.1);
  EXPECT_EQ(a.m_bAuto, 1);
  a.SetAutoScroll(1, -25, 10);
  EXPECT_DOUBLE_EQ(a.m_dRate, -0.25);
  EXPECT_EQ(a.m_nSpeed, -25);
  a.SetAutoScroll(0, 30, 10);
  EXPECT_EQ(a.m_dRate, 0.0);
  EXPECT_EQ(a.m_bAuto, 0);
  EXPECT_EQ(a.m_nSpeed, 30);  // kept for the status commands

  a.m_dPos = 400.0;
  EXPECT_EQ(a.SetAutoScroll(1, -25, 10), 0);
  a.Step();
  EXPECT_DOUBLE_EQ(a.m_dPos, 399.75);
  EXPECT_EQ(a.m_bAtEdge, 0);
}

TEST(ScrollAxis, AutomaticScrollingStopsOnTheLimitAndReportsTheEdge) {
  cScrollAxis a = Axis(40);  // the screen from 320 to 960
  a.SetAutoScroll(1, 30, 2);  // 1.5 dots a step
  a.m_dPos = 957.0;
  a.Step();
  EXPECT_DOUBLE_EQ(a.m_dPos, 958.5);
  EXPECT_EQ(a.m_bAtEdge, 0);
  a.Step();
  a.Step();
  EXPECT_DOUBLE_EQ(a.m_dPos, 960.0);
  EXPECT_EQ(a.m_bAtEdge, 1);
  a.SetAutoScroll(1, -30, 2);
  a.m_dPos = 321.0;
  a.Step();
  EXPECT_DOUBLE_EQ(a.m_dPos, 320.0);
  EXPECT_EQ(a.m_bAtEdge, 1);
}

TEST(BlockMap, PitchIsThePowerOfTwoAboveTheLastColumn) {
  EXPECT_EQ(MapPitchShift(12), 5);  // 12 + 19 = 31
  EXPECT_EQ(MapPitchShift(13), 6);  // 32 needs 6 bits
  EXPECT_EQ(MapPitchShift(1), 5);
  EXPECT_EQ(MapPitchShift(512), 10);
}

}  // namespace
