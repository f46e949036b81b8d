/*
 * Tests the script's stop conditions in a fixed order, events first, then the scene, then the
 * frame, and returns the text of the first that holds.
 */
#include "game/headless/run_stop.h"

#include "game/headless/run_script.h"
#include "game/objects/stage_world.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"

namespace {

bool EventReached(eRunEvent event, const cSceneMgr& mgr, const cStageWorld* pStage, int nPhase) {
  switch (event) {
    case kRunEventTitle:
      return mgr.m_nCurrent == kSceneMenu && mgr.m_pMenu != nullptr;
    case kRunEventStageEnd:
      // Without a stage the phase is ignored, so a null pStage gives false whatever nPhase holds.
      return pStage != nullptr && (pStage->m_nStageResult == 1 || nPhase == cSceneStage::kPhaseResult);
    case kRunEventGameOver:
      return pStage != nullptr && (pStage->m_nStageResult == 2 || nPhase == cSceneStage::kPhaseGameOver);
    default:
      return false;
  }
}

}  // namespace

std::string RunStopReason(const cRunScript& script, int64_t nFrame, const cSceneMgr& mgr,
                          const cStageWorld* pStage, int nStagePhase) {
  for (int e = 0; e < kRunEvents; ++e) {
    if (script.bStopEvent[e] && EventReached(static_cast<eRunEvent>(e), mgr, pStage, nStagePhase))
      return RunEventName(static_cast<eRunEvent>(e));
  }
  if (script.nStopScene >= 0 && mgr.m_nCurrent == script.nStopScene && mgr.Current() != nullptr)
    return "scene " + std::to_string(script.nStopScene);
  // The text carries the script's number, not nFrame: with a stop at 12, a test at frame 15 still
  // returns "frame 12".
  if (script.nStopFrame >= 0 && nFrame >= script.nStopFrame)
    return "frame " + std::to_string(script.nStopFrame);
  return std::string();
}
