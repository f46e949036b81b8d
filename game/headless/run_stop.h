// When a headless run ends: after each frame the script's stop conditions
// are tested against the scene manager and the running stage.
#pragma once

#include <cstdint>
#include <string>

struct cRunScript;
class cSceneMgr;
class cStageWorld;

// The first condition met after frame nFrame ("frame 12", "scene 0",
// "title", "stage-end", "game-over"); empty while the run goes on.
std::string RunStopReason(const cRunScript& script, int64_t nFrame, const cSceneMgr& mgr,
                          const cStageWorld* pStage);
