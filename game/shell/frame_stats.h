// The frame step's small counters: the ping-pong levels of the flash
// colours, the shared frame counter and the FPS line.
#pragma once

#include <cstdint>
#include <string>

#include "game/graphics/frame_fps.h"

// Rising (flag 0): value + step, held with the flag turned at high or
// more. Falling (flag 1): value - step while above low; else held, the flag
// turned, and 1 returned: a full cycle has ended.
int StepPingPong(int32_t& nValue, int32_t& bFalling, int32_t nStep, int32_t nLow, int32_t nHigh);

// One shared frame counter: mode 0 resets it (0); mode 2 gives 1 while it
// is 0; any other mode counts one and gives 1, restarting it, when it has
// reached n.
int EveryNFrames(int nMode, int nFrames);

// The FPS line of the "ShowFps" display.
std::string FpsText(uint32_t dwFps, uint32_t dwAverage);
