/*
 * Picks the string that a name edit writes to, the options' name winning over a stage play's, and
 * cuts a name to the byte limit.
 */
#include "game/shell/name_entry.h"

#include "game/records/game_option.h"
#include "game/shell/scene_mgr.h"

namespace {

// The title menu's entry that opens the options.
const int32_t kTitleChoiceOptions = 5;

}  // namespace

void LimitRankName(std::string& strName) {
  CutRankName(strName, kRankNameBytes);
}

std::string* NameEntryTarget() {
  if (g_SceneMgr.g_nTitleChoice == kTitleChoiceOptions) return &g_GameOption.m_strRankName;
  if (g_SceneMgr.m_pStage != nullptr) return g_SceneMgr.m_pStage->RankName();
  return nullptr;
}
