// The ranking entry of a result: the name (asked through the main window's
// name entry dialog, or the options' fixed name), the entries of the
// rankings the play qualified for, the ranking file, and the ranking board
// on thRanking until it is dismissed.
#include <algorithm>

#include "game/objects/window_request.h"
#include "game/records/game_option.h"
#include "game/records/ranking.h"
#include "game/records/save_data.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "game/shell/sound_requests.h"
#include "game/shell/stage_host.h"

void cSceneStage::EnterRanking() {
  if (!g_SceneMgr.g_bRankingOn || !m_bRankQualifies || m_bRankDone) return;
  cSaveData& progress = g_SaveData;
  const uint32_t nMode = g_GameOption.m_nRankMode;
  if (nMode == cGameOption::kRankManualFixed || nMode == cGameOption::kRankAutoFixed) {
    m_strRankName = g_GameOption.m_strRankName;
  } else {
    // The dialog edits m_strRankName (RankName) and starts from the last
    // name entered.
    m_strRankName = progress.m_strLastRankName;
    GameRequests().EnterName();
    progress.m_strLastRankName = m_strRankName;
  }
  PlaySE(kSeRankingEntry);
  std::vector<cRanking>& vList = g_RankingSet.m_vList;
  const size_t nLists = std::min(vList.size(), m_RankPos.size());
  for (size_t k = 0; k < nLists && k < m_RankValue.size(); ++k) {
    if (m_RankPos[k] != -1) AddRankingEntry(vList[k], m_strRankName, m_RankValue[k]);
  }
  // The board still shows the entry; the Error sound tells it was not kept.
  if (!SaveRanking(g_RankingSet, g_SceneMgr.g_nGameMode, progress.m_strRankName, progress.m_nWorldPart,
                   progress.m_nStagePart))
    PlaySE(kSeError);
  m_bRankDone = 1;
  StageHost().RunRankingLoop(*this);
}
