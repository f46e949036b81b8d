// The fades of the scenes: one step per frame over the scene manager's
// fade-step count, each step showing the back buffer at the level of the
// sine of an angle that runs between 0 and 90 degrees (DDFadeIn and
// DDFadeOut). A fade of s steps thus takes s + 1 calls, the last showing the
// final state; each fade is then ready for its next use.
#pragma once

// One step of the fade from black; true when it is complete.
bool FadeInStep(int nSteps);
// One step of the fade to black; true when it is complete.
bool FadeOutStep(int nSteps);
// Both fades back to their start (a scene entered anew).
void ResetFades();
