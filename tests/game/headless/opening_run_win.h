// The sample project's first stage opened in the real game program, run
// headless once per back end for every test that reads its opening: frames
// 0 to 170 (the loading picture, the fade-in, the stage banner from 12 to
// 90, the start banner from 91 to 169, the first play frame) with seed 1,
// frames 6, 12, 90, 91, 169 and 170 dumped. A run is the costly part of
// these tests (a start of the game, every frame drawn in software); what
// they read is the same run's.
#pragma once

#include "tests/support/game_run_win.h"

namespace qvtest {

// The run on Direct3D (bDirect3D) or DirectDraw at 32 bits, in a window;
// its project copy and dumps stay until the test program ends.
const cGameRun& FirstStageOpening(bool bDirect3D);

}  // namespace qvtest
