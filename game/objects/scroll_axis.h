// One axis of the stage's scroll: where the screen stands, the range it may
// move in, and the extents of the stage area along the axis. The objects
// read it for their screen rectangles and their area limits; its operations
// (clamp, automatic scrolling, limits) belong to the stage play scene's
// per-frame updates.
//
// Along an axis of n blocks the stage area reaches from 0 to the map extent
// ((n + 20) x 32 dots): the stage proper (m_nBaseMin .. m_nBaseMax) lies in
// a margin of m_nMargin (10) blocks, and the movable range (m_nMin ..
// m_nMax) inside the stage proper comes from the stage's scroll limits.
#pragma once

#include <cstdint>

class cScrollAxis {
 public:
  double m_dPos = 0.0;     // left (top) edge of the screen in stage dots
  int32_t m_bAtEdge = 0;   // the last clamp held the position on a limit
  int32_t m_nAxis = 0;     // 0 horizontal, 1 vertical
  int32_t m_nView = 0;     // 640 or 480
  int32_t m_nMin = 0;      // the movable range: the screen stays in
  int32_t m_nMax = 0;      //   [m_nMin, m_nMax - m_nView]
  int32_t m_nBaseMin = 0;  // the stage proper: 320 and (n + 10) x 32
  int32_t m_nBaseMax = 0;
  int32_t m_nMargin = 0;      // blocks of margin around the stage (10)
  int32_t m_nExtent = 0;      // the map's extent in dots
  int32_t m_nCells = 0;       // n + 20
  int32_t m_nPitch = 0;       // horizontal: the block map's row pitch; vertical: n + 20
  int32_t m_nPitchShift = 0;  // horizontal: log2 of the pitch
  double m_dRate = 0.0;       // automatic scrolling per tick in dots
  int32_t m_bAuto = 0;        // automatic scrolling on
  int32_t m_nSpeed = 0;       // its speed setting, tenths of a dot per drawn frame

  // The margin in dots.
  int32_t MarginDots() const { return m_nMargin * 32; }

  // Holds the screen in [m_nMin, m_nMax - m_nView] and notes whether it
  // stands on a limit; a range narrower than the view keeps the minimum.
  void Clamp();
  // One tick of automatic scrolling.
  void Step();
  // Automatic scrolling on or off; the speed (tenths of a dot per drawn
  // frame) is kept either way, the rate is spread over nSteps ticks. 0.
  int SetAutoScroll(int bOn, int32_t nSpeed, int32_t nSteps);
  // The movable range from the stage's limit blocks: a limit not in use is
  // the stage proper's edge; a maximum below the minimum is raised to it.
  void SetLimits(int32_t nMinBlock, int32_t nMaxBlock, int bUseMin, int bUseMax);
};
