#include "game/headless/run_stop.h"

#include "game/headless/run_script.h"
#include "game/objects/stage_world.h"
#include "game/shell/scene_mgr.h"

namespace {

bool EventReached(eRunEvent event, const cSceneMgr& mgr, const cStageWorld* pStage) {
  switch (event) {
    case kRunEventTitle:
      return mgr.m_nCurrent == kSceneMenu && mgr.m_pMenu != nullptr;
    case kRunEventStageEnd:
      return pStage != nullptr && pStage->m_nStageResult == 1;
    case kRunEventGameOver:
      return pStage != nullptr && pStage->m_nStageResult == 2;
    default:
      return false;
  }
}

}  // namespace

std::string RunStopReason(const cRunScript& script, int64_t nFrame, const cSceneMgr& mgr,
                          const cStageWorld* pStage) {
  for (int e = 0; e < kRunEvents; ++e) {
    if (script.bStopEvent[e] && EventReached(static_cast<eRunEvent>(e), mgr, pStage))
      return RunEventName(static_cast<eRunEvent>(e));
  }
  if (script.nStopScene >= 0 && mgr.m_nCurrent == script.nStopScene && mgr.Current() != nullptr)
    return "scene " + std::to_string(script.nStopScene);
  if (script.nStopFrame >= 0 && nFrame >= script.nStopFrame)
    return "frame " + std::to_string(script.nStopFrame);
  return std::string();
}
