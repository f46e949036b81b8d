// The fades of the scenes: one step of DDFadeIn or DDFadeOut per frame at
// 90 / the scene manager's fade-step count degrees, so a fade of s steps
// takes s + 1 calls, the last showing the final state; each fade is then
// ready for its next use. On DirectDraw the fade blends the picture kept at
// its first step.
#pragma once

// One step of the fade from black; true when it is complete.
bool FadeInStep(int nSteps);
// One step of the fade to black; true when it is complete.
bool FadeOutStep(int nSteps);
// Both fades back to their start (a scene entered anew).
void ResetFades();
