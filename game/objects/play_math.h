// The arithmetic of the game's rules that must give the same bits in every
// build (the shipped i686 program, the x86_64 test build, the native build):
// the trigonometry is computed here from additions, multiplications and
// divisions in a fixed order instead of by each runtime's library, which
// differ in their last bits. sqrt needs no stand-in: IEEE rounds it exactly.
#pragma once

#include <cstdint>

const double kPlayPi = 3.141592653589793;
// √½, for diagonal moves and formations.
const double kHalfSqrt2 = 0.7071067811865476;
// The degree-to-radian factor the shot emitter and its formations turn
// angles with: a few units in the last place below kPlayPi / 180.
const double kShotDegToRad = 0.017453292519943278;

// Sine and cosine of an angle in radians. Accurate to about one unit in the
// last place for angles the game uses (well below 2^20); NaN for an infinite
// or NaN angle and for one beyond 2^40, where no whole turn is left to see.
double Sin(double dAngle);
double Cos(double dAngle);
// The angle of the point (x, y) from the x axis, -pi to pi, as the C
// library's atan2 gives it (signed zeros and infinities included).
double Atan2(double y, double x);

// A position's whole part toward zero as a screen or cell number. Runaway
// values (and NaN) are first limited to -2^30 .. 2^30, so that the
// conversion and sums of a few such numbers stay defined.
int32_t TruncPos(double d);
// A rule's float result as a whole number toward zero: NaN and infinities
// give 0, values beyond the i32 range its nearest end.
int32_t TruncChecked(double d);

// Moves a speed toward 0 by dStep; one that would pass 0 stops at 0.
inline void MoveToZero(double& dSpeed, double dStep) {
  if (dSpeed > 0.0) {
    dSpeed -= dStep;
    if (dSpeed < 0.0) dSpeed = 0.0;
  } else if (dSpeed < 0.0) {
    dSpeed += dStep;
    if (dSpeed > 0.0) dSpeed = 0.0;
  }
}
