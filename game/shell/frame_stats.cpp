/*
 * Keeps levels bouncing between two bounds, counts frames in one counter shared by the callers of
 * EveryNFrames, and formats the FPS line.
 */
#include "game/shell/frame_stats.h"

#include "base/report.h"

namespace {
int g_nEveryCount = 0;
}  // namespace

int StepPingPong(int32_t& nValue, int32_t& bFalling, int32_t nStep, int32_t nLow, int32_t nHigh) {
  if (!bFalling) {
    const int32_t nNext = nValue + nStep;
    // The level stops short of the bound: from 250 with a step of 10 and a high of 255, it stays
    // at 250 and falls next time.
    if (nNext >= nHigh)
      bFalling = 1;
    else
      nValue = nNext;
    return 0;
  }
  const int32_t nNext = nValue - nStep;
  if (nNext > nLow) {
    nValue = nNext;
    return 0;
  }
  bFalling = 0;
  return 1;
}

int EveryNFrames(int nMode, int nFrames) {
  if (nMode == 0) {
    g_nEveryCount = 0;
    return 0;
  }
  if (nMode == 2) return g_nEveryCount == 0 ? 1 : 0;
  if (++g_nEveryCount >= nFrames) {
    g_nEveryCount = 0;
    return 1;
  }
  return 0;
}

std::string FpsText(uint32_t dwFps, uint32_t dwAverage) {
  std::string str;
  return StrFormat(str, "FPS%2d(%2d)", static_cast<int>(dwFps), static_cast<int>(dwAverage));
}
