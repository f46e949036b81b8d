#include "game/shell/name_entry.h"

#include "framework/mb_text.h"
#include "game/records/game_option.h"
#include "game/shell/scene_mgr.h"

namespace {

// The title menu's entry that opens the options.
const int32_t kTitleChoiceOptions = 5;

}  // namespace

void LimitRankName(std::string& strName) {
  strName.resize(MbPrefixBytes(strName, kRankNameBytes));
  // A lead byte that lost its trail byte is no character.
  if (strName.empty()) return;
  const size_t nLast = MbPrevChar(strName, strName.size());
  if (nLast + 1 == strName.size() && IsCp932Lead(static_cast<unsigned char>(strName[nLast])))
    strName.pop_back();
}

std::string* NameEntryTarget() {
  if (g_SceneMgr.g_nTitleChoice == kTitleChoiceOptions) return &g_GameOption.m_strRankName;
  if (g_SceneMgr.m_pStage != nullptr) return g_SceneMgr.m_pStage->RankName();
  return nullptr;
}
