// The frame timer's game-side members and the frame-due test of the
// Direct3D present with its debug figures. The rules take the time as an
// argument, so they run on any clock; the FrameTimer members and the
// program's test (frame_fps_win.h) read the system's.
#pragma once

#include <cstdint>
#include <string>

// Game-side members of the frame timer, on its stamp (framework/program/frame_timer.h).
namespace FrameTimer {
// Milliseconds since the stamp; with bRestart 1 the stamp becomes now.
uint32_t Lap(int bRestart);
// With bMeasure 1 the milliseconds since the stamp, remembered; with 0 the
// value remembered last.
uint32_t ProcTime(int bMeasure);
}  // namespace FrameTimer

// 16 values whose average is taken each time the ring fills.
class cFpsRing {
 public:
  static constexpr int kSize = 16;
  void Put(uint32_t dwValue);
  uint32_t Average() const { return m_dwAverage; }

 private:
  uint32_t m_dwValue[kSize] = {};
  int m_nPos = 0;
  uint32_t m_dwAverage = 0;
};

// The frame-due test of the Direct3D present, with its debug figures.
// Times are compared as elapsed times, so the clock's wrap changes
// nothing; a frame more than a second late starts a new second instead of
// letting a burst of frames catch up.
class cFpsDebug {
 public:
  // True when the frame is due at dwNow (always at rate 0); then counted.
  // bShow asks for the debug figures: DebugText is then valid.
  bool Due(uint32_t nRate, bool bShow, uint32_t dwProcTime, uint32_t dwFps, uint32_t dwNow);
  // "FPS-Ave %u(%u)\ndwTime_OneSec %u\nnFrameCt_OneSec %u".
  std::string DebugText() const;

  uint32_t m_dwTime_OneSec = 0;    // the one-second window's start
  uint32_t m_nFrameCt_OneSec = 0;  // frames counted in it

 private:
  bool m_bStarted = false;
  bool m_bDrawn = false;  // the last due frame drew its debug text
  cFpsRing m_FpsRing;
  cFpsRing m_ProcRing;
};

// The game's one frame-due test: cFpsDebug on the system clock.
cFpsDebug& FrameFpsState();
