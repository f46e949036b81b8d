/*
 * Starts a replay by loading it into the global play data and then setting the scene manager's
 * fields directly, and saves one from the same stage and run globals.
 */
#include "game/headless/script_replay.h"

#include <vector>

#include "data_model/ed_stage.h"
#include "data_model/system_data.h"
#include "game/records/replay_file.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "game/shell/scene_menu.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/stage_load.h"

namespace {

// The game mode of a replay.
const int32_t kReplayGameMode = 3;

}  // namespace

bool StartScriptReplay(const std::string& strPath) {
  // A failed load returns before the stage path or the scene manager is changed.
  if (!ReplayLoad(strPath.c_str(), g_StageDoc, g_RunStage, g_ReplayCur, g_SaveData)) return false;
  g_strStagePath = strPath;
  cSceneMgr& mgr = g_SceneMgr;
  mgr.g_nGameMode = kReplayGameMode;
  const std::vector<cSysFlagSet>& v = g_SystemData.m_vRanking;
  // The list can be shorter than the mode's index: with three entries, 3 < 3 fails and ranking is
  // off.
  mgr.g_bRankingOn = static_cast<size_t>(kReplayGameMode) < v.size()
                         ? static_cast<int32_t>(v[kReplayGameMode].m_bRanking)
                         : 0;
  mgr.g_nTitleChoice = kTitleReplay;
  mgr.m_nCurrent = kSceneStage;
  mgr.m_nPrevious = kSceneMenu;
  return true;
}

bool SaveScriptReplay(const std::string& strPath) {
  return SaveChosenReplay(0, strPath.c_str(), g_StageDoc, g_RunStage) != 0;
}
