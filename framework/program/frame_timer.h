// Frame pacing and frames-per-second counting on the system's millisecond
// clock, shared by the editor's animated previews and the game's frame step.
//
// A caller waits for its next frame with
//   while (!FrameTimer::FrameDue(60)) PlatformSleep(1);
// and counts the frame with FrameTimer::CountFps(1).
#pragma once

#include <cstdint>

// The counting and pacing rules on times the caller reads. Every comparison
// is on the time elapsed since a stored reading, so the rules hold across
// the wrap of the 32-bit clock.
class cFramePacer {
 public:
  // With bCount non-zero counts one frame; returns the count of the last
  // completed one-second window (0 until one has completed).
  uint32_t CountFps(uint32_t bCount, uint32_t dwNow);
  // True when the next frame is due, which is then the one after 1000 / nFps
  // ms from now; always true for nFps 0.
  bool FrameDue(uint32_t nFps, uint32_t dwNow);

 private:
  bool m_bCounting = false;
  uint32_t m_dwWindowStart = 0;
  uint32_t m_dwFrameCount = 0;
  uint32_t m_dwLastRate = 0;
  bool m_bPacing = false;
  uint32_t m_dwLastFrame = 0;  // time of the last frame reported due
  uint32_t m_dwInterval = 0;   // its distance to the next one
};

// The program's one frame timer.
namespace FrameTimer {
// Sets the stamp to the current time and returns it.
uint32_t Start();
// The time of the last Start.
uint32_t Stamp();
uint32_t CountFps(uint32_t bCount);
bool FrameDue(uint32_t nFps);
}  // namespace FrameTimer
