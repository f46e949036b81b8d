// When a headless run ends: after each frame the script's stop conditions
// are tested against the scene manager and the running stage.
#pragma once

#include <cstdint>
#include <string>

struct cRunScript;
class cSceneMgr;
class cStageWorld;

// The first condition met after frame nFrame ("frame 12", "scene 0",
// "title", "stage-end", "game-over"); empty while the run goes on. The
// stage ends with its stage result or when its scene reaches the result
// (a goal item or a defeat clears it without a stage result) or the game
// over phase, given as nStagePhase (cSceneStage's phases; -1 none).
std::string RunStopReason(const cRunScript& script, int64_t nFrame, const cSceneMgr& mgr,
                          const cStageWorld* pStage, int nStagePhase = -1);
