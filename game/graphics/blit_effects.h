// The distortions built from ordinary blits: a number from a digit strip,
// wave, stripe, fold and split. They only say what to copy where; a blit
// sink binds the surfaces and draws (dd_effect_win.cpp over DDBlt and the
// Direct3D sprite batch; the tests record).
#pragma once

#include <cstdint>

class cEffectBlitSink {
 public:
  virtual ~cEffectBlitSink() = default;
  // nSrc 0 is the effect's source (a fold's front picture), 1 a fold's
  // back picture.
  virtual void Blt(int x, int y, int w, int h, int nSrc, int sx, int sy) = 0;
  virtual void BltStretch(int x, int y, int w, int h, int nSrc, int sx, int sy, int sw, int sh) = 0;
  // One sprite batch around the blits of a wave, stripes or split.
  virtual void BatchBegin() = 0;
  virtual void BatchFlush() = 0;
};

// The decimal digits of nValue (a negative value as 0) from the strip of
// digits 0-9 at (nStripX, nStripY), right-aligned in nColumns (the shift
// halved when bCenter).
void EffectNum(cEffectBlitSink& sink, int x, int y, int nDigitW, int nDigitH, int nStripX, int nStripY,
               int64_t nValue, int nColumns, int bCenter);

// Lines (bVertical 0) or columns moved by dAmplitude * sin(nWaves *
// (nPhase + a)) degrees, a growing by 360 / length per line; nStep lines
// per blit. Nothing for a step or length of 0 or less.
void EffectWave(cEffectBlitSink& sink, int x, int y, int w, int h, int nWaves, double dAmplitude, int nPhase,
                int nStep, int sx, int sy, int bVertical);
// The offset of one line; saturated to the int range.
int WaveOffset(double dAmplitude, int nWaves, int nPhase, double dAngle);

// Whole stripes of nStripe columns (bVertical 1) or rows, even ones moved
// by +nOffset and odd ones by -nOffset; the remainder is not drawn. A
// stripe of 0 or less copies the rectangle as it is.
void EffectInterlace(cEffectBlitSink& sink, int x, int y, int w, int h, int nStripe, int nOffset, int sx,
                     int sy, int bVertical);

// A card turning at nTime: front (source 0 at fx, fy) and back (source 1 at
// bx, by), each nSrcW x nSrcH, stretched into a rectangle inset from both
// sides (nDirection 0) or from top and bottom (1). Nothing for a side
// shorter than 2 or another direction.
void EffectFold(cEffectBlitSink& sink, int x, int y, int w, int h, int fx, int fy, int bx, int by, int nSrcW,
                int nSrcH, int nTime, int nDirection);

// The four quarters of the picture moved apart by nDistance.
void EffectSplit(cEffectBlitSink& sink, int x, int y, int w, int h, int sx, int sy, int nDistance);

// The part of the source around (scx, scy) inside the circle of nRadius
// and the rectangle of half-size nHalfW x nHalfH, copied around (cx, cy)
// in strips of nLineH rows (stretched blits when bStretch, for the sprite
// batch); strips are cut at source column 0 and at nSrcW. False, and
// nothing drawn, for a radius or strip height of 0 or less.
bool EffectCircle(cEffectBlitSink& sink, bool bStretch, int cx, int cy, int nHalfW, int nHalfH, int nRadius,
                  int nLineH, int scx, int scy, int nSrcW);
