/*
 * Paces frames and averages their debug figures. Due compares the time elapsed in a one-second
 * window with the moment the next frame falls due, counts the frame once that has come, and feeds
 * two rings whose averages DebugText prints. ProcTime keeps its last measurement in a global, so
 * later calls can read it without measuring again.
 */
#include "game/graphics/frame_fps.h"

#include "base/platform.h"
#include "base/report.h"
#include "framework/program/frame_timer.h"

namespace {
uint32_t g_dwProcTime = 0;
cFpsDebug g_FpsDebug;
}  // namespace

namespace FrameTimer {

uint32_t Lap(int bRestart) {
  const uint32_t dwNow = PlatformMilliseconds();
  const uint32_t dwElapsed = dwNow - Stamp();
  if (bRestart == 1) Start();
  return dwElapsed;
}

uint32_t ProcTime(int bMeasure) {
  if (bMeasure == 1) g_dwProcTime = PlatformMilliseconds() - Stamp();
  return g_dwProcTime;
}

}  // namespace FrameTimer

void cFpsRing::Put(uint32_t dwValue) {
  m_dwValue[m_nPos] = dwValue;
  if (++m_nPos < kSize) return;
  m_nPos = 0;
  uint32_t dwSum = 0;
  for (uint32_t v : m_dwValue) dwSum += v;
  // The shift by 4 divides by kSize, 16, so the two must change together. The average stays 0
  // until 16 values are in.
  m_dwAverage = dwSum >> 4;
}

bool cFpsDebug::Due(uint32_t nRate, bool bShow, uint32_t dwProcTime, uint32_t dwFps, uint32_t dwNow) {
  if (nRate == 0) return true;
  if (!m_bStarted) {
    m_bStarted = true;
    m_dwTime_OneSec = dwNow;
    m_nFrameCt_OneSec = 0;
  }
  // This runs before the due test, so calls that return false feed the rings too.
  if (bShow && m_bDrawn) {
    m_ProcRing.Put(dwProcTime);
    m_FpsRing.Put(dwFps);
  }
  const uint32_t dwElapsed = dwNow - m_dwTime_OneSec;
  // At rate 60 with 30 frames counted, the next is due 500 ms into the window.
  const double dDue = 1000.0 / nRate * m_nFrameCt_OneSec;
  if (static_cast<double>(dwElapsed) < dDue) return false;
  if (static_cast<double>(dwElapsed) - dDue > 1000.0) {
    // A stall: the frames it missed are not drawn after it.
    m_dwTime_OneSec = dwNow;
    m_nFrameCt_OneSec = 0;
  }
  if (++m_nFrameCt_OneSec >= nRate) {
    m_nFrameCt_OneSec = 0;
    m_dwTime_OneSec = dwNow;
  }
  m_bDrawn = bShow;
  return true;
}

std::string cFpsDebug::DebugText() const {
  std::string str;
  return StrFormat(str, "FPS-Ave %u(%u)\ndwTime_OneSec %u\nnFrameCt_OneSec %u", m_FpsRing.Average(),
                   m_ProcRing.Average(), m_dwTime_OneSec, m_nFrameCt_OneSec);
}

cFpsDebug& FrameFpsState() {
  return g_FpsDebug;
}
