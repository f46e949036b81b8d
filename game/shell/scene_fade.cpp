#include "game/shell/scene_fade.h"

#include "game/graphics/draw_sink.h"
#include "game/graphics/fade_steps.h"

namespace {

// Steps taken by each fade; the angle is 90 / nSteps degrees per step, so
// counting steps keeps the last one exact.
int g_nInStep = 0;
int g_nOutStep = 0;

// Draws step n of s at the angle from 0 (bRising) or from 90; true at the
// last step, which leaves the counter ready for the next fade.
bool FadeStep(int& nStep, int nSteps, bool bRising) {
  if (nSteps < 1) nSteps = 1;
  const int nAt = nStep < nSteps ? nStep : nSteps;
  const double dAngle = 90.0 * (bRising ? nAt : nSteps - nAt) / nSteps;
  DrawSink().FadeLevel(FadeShownLevel(dAngle));
  if (nStep < nSteps) {
    ++nStep;
    return false;
  }
  nStep = 0;
  return true;
}

}  // namespace

bool FadeInStep(int nSteps) {
  return FadeStep(g_nInStep, nSteps, true);
}

bool FadeOutStep(int nSteps) {
  return FadeStep(g_nOutStep, nSteps, false);
}

void ResetFades() {
  g_nInStep = 0;
  g_nOutStep = 0;
  DDFadeReset();
}
