#include "framework/program/frame_timer.h"

#include "base/platform.h"

uint32_t cFramePacer::CountFps(uint32_t bCount, uint32_t dwNow) {
  if (!m_bCounting) {
    m_bCounting = true;
    m_dwWindowStart = dwNow;
  }
  if (!bCount) return m_dwLastRate;
  if (dwNow - m_dwWindowStart >= 1000) {
    // The call that closes a window is not counted.
    m_dwWindowStart = dwNow;
    m_dwLastRate = m_dwFrameCount;
    m_dwFrameCount = 0;
    return m_dwLastRate;
  }
  ++m_dwFrameCount;
  return m_dwLastRate;
}

bool cFramePacer::FrameDue(uint32_t nFps, uint32_t dwNow) {
  if (!m_bPacing) {
    m_bPacing = true;
    m_dwLastFrame = dwNow;
    m_dwInterval = 0;
  }
  if (nFps == 0) return true;
  if (dwNow - m_dwLastFrame < m_dwInterval) return false;
  // The next frame counts from this test, not from when this one was due.
  m_dwLastFrame = dwNow;
  m_dwInterval = 1000 / nFps;
  return true;
}

namespace {
cFramePacer g_FramePacer;
uint32_t g_dwStamp = 0;
}  // namespace

namespace FrameTimer {

uint32_t Start() {
  g_dwStamp = PlatformMilliseconds();
  return g_dwStamp;
}

uint32_t Stamp() {
  return g_dwStamp;
}

uint32_t CountFps(uint32_t bCount) {
  return g_FramePacer.CountFps(bCount, PlatformMilliseconds());
}

bool FrameDue(uint32_t nFps) {
  return g_FramePacer.FrameDue(nFps, PlatformMilliseconds());
}

}  // namespace FrameTimer
