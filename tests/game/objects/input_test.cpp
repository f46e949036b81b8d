// The input record: the direction code, the value rings and their past
// values, the condition histories, key repeat and one-shot buttons.
#include "game/objects/input.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// One frame of stage play with these words.
void Frame(cInput& in, uint16_t wDir, uint16_t wButton = 0) {
  in.m_wDir = wDir;
  in.m_wButton = wButton;
  in.PushRings();
  in.UpdateKeyHistories();
}

// The direction conditions whose newest run is set.
std::vector<int> DirsSet(const cInput& in) {
  std::vector<int> v;
  for (int i = 0; i < cInput::kDirConds; ++i) {
    if (in.m_DirHist[i].Run(0).nState) v.push_back(i);
  }
  return v;
}

TEST(InputTest, NewRecordAndResets) {
  cInput in;
  EXPECT_EQ(in.m_wDir, 0);
  EXPECT_EQ(in.m_nDirCode, 5);
  EXPECT_EQ(in.m_bConnected[0], 0);
  EXPECT_EQ(in.m_nRetry[0], 0);
  for (int r = 0; r < cKeyHistory::kRuns; ++r) {
    EXPECT_EQ(in.m_DirHist[9].Run(r).nFrames, 0);
    EXPECT_EQ(in.m_ButtonHist[8].Run(r).nState, 0);
  }

  Frame(in, kDirBitLeft, 3);
  in.m_nDirCode = 4;
  in.Reset();
  in.ClearButtons();
  EXPECT_EQ(in.m_wDir, 0);
  EXPECT_EQ(in.m_wButton, 0);
  EXPECT_EQ(in.m_nDirCode, 5);
  in.ClearRings();
  in.ResetKeyHistories();
  EXPECT_EQ(in.m_nRingPos[0], 0);
  EXPECT_EQ(in.m_Ring[0][1].nFrames, 0);
  EXPECT_EQ(in.m_DirHist[1].Run(0).nFrames, 0);
  EXPECT_EQ(in.m_ButtonHist[1].Run(0).nState, 0);

  in.InitPadBits();
  for (int i = 0; i < cInput::kButtons; ++i) EXPECT_EQ(in.m_wPadBit[i], 1 << i);
}

TEST(InputTest, DirectionCodeOfBits) {
  const struct {
    uint16_t wDir;
    int32_t nCode;
  } kCases[] = {{0, 5}, {1, 4}, {2, 6},  {3, 4},  {4, 2},  {8, 8}, {5, 1},
                {6, 3}, {9, 7}, {10, 9}, {12, 2}, {15, 1}, {16, 5}};
  for (const auto& c : kCases) EXPECT_EQ(DirectionCode(c.wDir), c.nCode) << c.wDir;
}

TEST(InputTest, ConditionHistoriesAreEqualities) {
  cInput in;
  Frame(in, kDirBitLeft);
  EXPECT_EQ(DirsSet(in), (std::vector<int>{1, 9}));
  Frame(in, kDirBitLeft | kDirBitUp);
  EXPECT_EQ(DirsSet(in), (std::vector<int>{5, 9}));
  EXPECT_EQ(in.m_DirHist[1].Run(0).nState, 0);
  EXPECT_EQ(in.m_DirHist[1].Run(1).nState, 1);
  EXPECT_EQ(in.m_DirHist[3].Run(0).nState, 0);
  EXPECT_EQ(in.m_DirHist[5].Run(0).nFrames, 1);
  EXPECT_EQ(in.m_DirHist[9].Run(0).nFrames, 2);
  // Each diagonal and left with right together.
  const struct {
    uint16_t wDir;
    std::vector<int> vSet;
  } kCases[] = {{0, {0}},
                {kDirBitRight, {2, 9}},
                {kDirBitDown, {4, 9}},
                {kDirBitLeft | kDirBitDown, {6, 9}},
                {kDirBitRight | kDirBitUp, {7, 9}},
                {kDirBitRight | kDirBitDown, {8, 9}},
                {kDirBitLeft | kDirBitRight, {9}}};
  for (const auto& c : kCases) {
    Frame(in, c.wDir);
    EXPECT_EQ(DirsSet(in), c.vSet) << c.wDir;
  }

  // Button 0 is "no button", 1 to 8 the button bits.
  Frame(in, 0, 0);
  EXPECT_EQ(in.m_ButtonHist[0].Run(0).nState, 1);
  Frame(in, 0, 0x81);
  EXPECT_EQ(in.m_ButtonHist[0].Run(0).nState, 0);
  EXPECT_EQ(in.m_ButtonHist[1].Run(0).nState, 1);
  EXPECT_EQ(in.m_ButtonHist[2].Run(0).nState, 0);
  EXPECT_EQ(in.m_ButtonHist[8].Run(0).nState, 1);
}

TEST(InputTest, HistoryRunsGrowSaturateAndDropTheOldest) {
  cInput in;
  for (int i = 0; i < 3; ++i) Frame(in, kDirBitUp);
  EXPECT_EQ(in.m_DirHist[3].Run(0).nFrames, 3);
  in.m_DirHist[3].Run(0).nFrames = INT_MAX - 1;
  Frame(in, kDirBitUp);
  Frame(in, kDirBitUp);
  EXPECT_EQ(in.m_DirHist[3].Run(0).nFrames, INT_MAX);

  // 40 changes keep the newest 32 runs.
  cInput t;
  for (int i = 1; i <= 40; ++i) {
    for (int f = 0; f < i; ++f) Frame(t, 0, (i & 1) ? 1 : 0);
  }
  const cKeyHistory& h = t.m_ButtonHist[1];
  for (int r = 0; r < cKeyHistory::kRuns; ++r) {
    EXPECT_EQ(h.Run(r).nFrames, 40 - r) << r;
    EXPECT_EQ(h.Run(r).nState, (40 - r) & 1) << r;
  }
}

TEST(InputTest, PastValueOverWrappedRings) {
  // Runs of lengths 1, 2, 3, ... of changing words; the ring wraps.
  cInput in;
  std::vector<uint16_t> vFrames;  // every frame's word, oldest first
  for (int i = 1; i <= 45; ++i) {
    for (int f = 0; f < i % 4 + 1; ++f) {
      vFrames.push_back(static_cast<uint16_t>(i));
      Frame(in, static_cast<uint16_t>(i), static_cast<uint16_t>(100 + i));
    }
  }
  EXPECT_EQ(in.m_nRingPos[0], 45 % 32);
  // As far back as the 32 runs reach.
  int nCovered = 0;
  for (int i = 45; i > 45 - 32; --i) nCovered += i % 4 + 1;
  for (int f = 0; f < nCovered; ++f) {
    const uint16_t wThen = vFrames[vFrames.size() - 1 - f];
    ASSERT_EQ(in.PastValue(0, f), wThen) << f;
    ASSERT_EQ(in.PastValue(1, f), wThen + 100) << f;
  }
  EXPECT_EQ(in.PastValue(0, -3), 45);
  EXPECT_EQ(in.PastValue(2, 0), 0);
  // The count is held at its top.
  in.m_Ring[0][in.m_nRingPos[0]].nFrames = INT_MAX;
  Frame(in, 45);
  EXPECT_EQ(in.m_Ring[0][in.m_nRingPos[0]].nFrames, INT_MAX);
  EXPECT_EQ(in.PastValue(0, INT_MAX - 1), 45);
  EXPECT_EQ(in.PastValue(0, INT_MAX), 44);
}

TEST(InputTest, KeyRepeatReportsAHeldDirectionOnFrames1_19_25_31) {
  cInput in;
  in.SetRepeat(18, 6);
  std::vector<int> vLeft, vDown;
  for (int f = 1; f <= 40; ++f) {
    // Down joins on frame 10; both pairs repeat on their own.
    in.m_wDir = f >= 10 ? (kDirBitLeft | kDirBitDown) : kDirBitLeft;
    in.ApplyKeyRepeat();
    if (in.m_wDir & kDirBitLeft) vLeft.push_back(f);
    if (in.m_wDir & kDirBitDown) vDown.push_back(f);
  }
  EXPECT_EQ(vLeft, (std::vector<int>{1, 19, 25, 31, 37}));
  EXPECT_EQ(vDown, (std::vector<int>{10, 28, 34, 40}));
  EXPECT_EQ(in.m_wHistory, (kDirBitLeft | kDirBitDown) * 0x1111);

  // Left to right counts as a change at once; a release starts afresh.
  in.m_wDir = kDirBitRight;
  in.ApplyKeyRepeat();
  EXPECT_EQ(in.m_wDir, kDirBitRight);
  in.m_wDir = 0;
  in.ApplyKeyRepeat();
  in.m_wDir = kDirBitRight;
  in.ApplyKeyRepeat();
  EXPECT_EQ(in.m_wDir, kDirBitRight);
  EXPECT_EQ(in.m_nHoldH, 0);
  EXPECT_EQ(in.m_nDirCode, 5);  // untouched

  // Without an interval a held pair passes every frame after the delay.
  cInput t;
  t.SetRepeat(2, 0);
  std::vector<int> v;
  for (int f = 1; f <= 5; ++f) {
    t.m_wDir = kDirBitUp;
    t.ApplyKeyRepeat();
    if (t.m_wDir) v.push_back(f);
  }
  EXPECT_EQ(v, (std::vector<int>{1, 3, 4, 5}));
}

TEST(InputTest, LatchedButtonsAreReportedOncePerPress) {
  cInput in;
  auto Latch = [&](uint16_t wButtons, uint16_t wMask) {
    in.m_wButton = wButtons;
    in.LatchButtons(wMask);
    return in.m_wButton;
  };
  // Two buttons on one frame after a full release are both reported once.
  EXPECT_EQ(Latch(0x03, 0), 0x03);
  EXPECT_EQ(Latch(0x03, 0), 0);
  // A third button while the others are held is not reported, nor is one
  // of them pressed again before all were released.
  EXPECT_EQ(Latch(0x07, 0), 0);
  EXPECT_EQ(Latch(0x04, 0), 0);
  EXPECT_EQ(Latch(0x00, 0), 0);
  EXPECT_EQ(in.m_bLatch, 0);
  EXPECT_EQ(Latch(0x04, 0), 0x04);

  // Buttons outside the mask pass untouched and do not hold the latch.
  cInput t;
  in = t;
  EXPECT_EQ(Latch(0x01, 0x03), 0x01);
  EXPECT_EQ(Latch(0x11, 0x03), 0x10);
  EXPECT_EQ(Latch(0x10, 0x03), 0x10);
  EXPECT_EQ(Latch(0x12, 0x03), 0x12);
}

}  // namespace
