// The pieces of the stage set-up (cSceneStage::SetStage) that decide
// without the scene: the step marks of the shot hit test, the stage music
// request, and the stage settings a restart takes back.
#pragma once

#include <cstdint>
#include <vector>

class cEdChara;
class cEdStage;

// One entry per processing step of a drawn frame, 1 where characters are
// tested against shots: nPrecision of them spread evenly from step 0, the
// last step marked when the spread fell short. 0 (and a damaged negative
// value) marks every step.
std::vector<int32_t> StepMarks(int nSteps, int nPrecision);

// The stage music a set-up requests: the Bgm entry (0 stops), or -1 for no
// request. bStartMusic 0 (a retry) asks only when another music plays; a
// first entry restarts it unless the stage keeps the same music.
int StageMusicRequest(int bStartMusic, int bKeepSame, int32_t nPlaying, int32_t nStageBgm);

// The display offset of clone nClone of a placed or summoned character
// facing nDir (1 right): the mirrored offsets turn with a right facing.
double CloneOffsetX(const cEdChara& entry, int nClone, int nDir);
double CloneOffsetY(const cEdChara& entry, int nClone, int nDir);

#ifdef QV_TEST_HOOKS
// Whole runs of the test builds give every stage the run script's seed in
// place of the clock's, so runs that draw random numbers compare.
extern int g_bScriptStageSeed;
extern uint32_t g_dwScriptStageSeed;
#endif
