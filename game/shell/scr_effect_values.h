// What a screen effect draws in one frame, computed from its state: the
// offsets of the move and the shakes, the stripes of the splits, the zoom's
// rectangles, the circle's half sizes, the lens's radius and the frame
// counters of the wave and the blink. Every parameter of a record is
// brought into the range of its kind's table before use (a damaged
// database may hold anything); sizes are computed in doubles and saturate.
#pragma once

#include <cstdint>

#include "game/objects/effect_state.h"

// The screen the effects work on.
const int kScrW = 640;
const int kScrH = 480;

struct cScrRect {
  int32_t x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const cScrRect& a, const cScrRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  }
};

// A double to int, truncated toward zero, saturated (NaN: 0).
int32_t SatInt(double d);

// Parameter i of the state's record, inside its kind's range; the time
// (parameter 0) at least 1.
int32_t ScrParam(const cScrEffectState& s, int i);
// The current value inside the range of the kind's start parameter.
double ScrValue(const cScrEffectState& s);

// Kind 1: the picture's offset at the state's elapsed time:
// (end - start) / time x elapsed + start on each axis.
void MoveOffset(const cScrEffectState& s, int32_t& x, int32_t& y);

// Kinds 2 and 3: the offset is m_dValue2, the direction m_nCount (0 toward
// +amplitude, 1 toward -amplitude). One frame moves it by 4 x amplitude x
// count / (time x 6), turning back at each bound.
void ShakeStep(cScrEffectState& s);
// The drawn offset.
int32_t ShakeOffset(const cScrEffectState& s);
// The strip of the screen the horizontally shifted picture leaves open
// (w 0: none).
cScrRect ShakeUncovered(int32_t nOffset);

// Kinds 4 and 5: the stripe size, ceil (screen side / count).
int32_t SplitStripe(const cScrEffectState& s);

// Kinds 6 and 7: the phase (m_nCount) one frame on, wrapping at 360.
void WaveStep(cScrEffectState& s);

// Kind 8: the frame counter (m_nCount) one frame on; at the interval it
// restarts and the toggle (m_bToggle) flips.
void BlinkStep(cScrEffectState& s);

// Kind 10: the half sizes that reach the farther screen edges from (cx, cy).
void CircleHalfSizes(int32_t cx, int32_t cy, int32_t& nHalfW, int32_t& nHalfH);

// Kind 11: the factor is value / 640. At 1 or more the source rectangle of
// the screen divided by the factor, centred on (cx, cy) and moved inside
// the screen, stretched over the whole screen; below 1 the whole screen
// stretched into the centred rectangle of the screen times the factor.
void ZoomRects(double dValue, double cx, double cy, cScrRect& src, cScrRect& dst);

// Kind 12: sqrt 2 x the largest distance from (cx, cy) to a screen edge,
// and the side of the square of surface 69 cleared first.
int32_t LensRadius(double cx, double cy);
int32_t LensClearSide(int32_t nRadius, int nBpp);
