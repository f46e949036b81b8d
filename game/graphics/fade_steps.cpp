/*
 * Turns a fade's step count into degrees per step, and an angle into each back end's whole-number
 * weight, with fractions dropped: 4 steps give 22.5 degrees.
 */
#include "game/graphics/fade_steps.h"

#include <cmath>

namespace {

double SinDeg(double dAngle) {
  return std::sin(dAngle * 3.14159265358979323846 / 180.0);
}

}  // namespace

double SceneFadeStep(int nFadeSteps) {
  return nFadeSteps > 0 ? 90.0 / nFadeSteps : 0.0;
}

int FadeShownLevel(double dAngle) {
  return static_cast<int>(255.0 * SinDeg(dAngle));
}

int D3DFadeAlpha(double dAngle) {
  return 255 - FadeShownLevel(dAngle);
}

int DDFadeFactor(double dAngle) {
  return static_cast<int>(256.0 * SinDeg(dAngle));
}
