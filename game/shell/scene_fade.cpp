/*
 * Both fades take their step size from SceneFadeStep; Fade's first argument selects in (0) or out
 * (1).
 */
#include "game/shell/scene_fade.h"

#include "game/graphics/draw_sink.h"
#include "game/graphics/fade_steps.h"

bool FadeInStep(int nSteps) {
  return DrawSink().Fade(0, SceneFadeStep(nSteps));
}

bool FadeOutStep(int nSteps) {
  return DrawSink().Fade(1, SceneFadeStep(nSteps));
}

void ResetFades() {
  DDFadeReset();
}
