// The stage result: the cleared stage's values added to the play's totals,
// the extra lives for the score crossed, and the places the play would take
// in the five rankings (score, remaining time, clear time, remaining HP,
// remaining SP).
#include <memory>

#include "base/platform_ui.h"
#include "data_model/system_data.h"
#include "game/objects/msg_obj.h"
#include "game/objects/player.h"
#include "game/records/ranking.h"
#include "game/records/save_data.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "game/shell/sound_requests.h"
#include "game/shell/stage_host.h"
#include "game/shell/stage_load.h"

namespace {

const int32_t kMaxLives = 99;
// How long an extra-life notice rises above the hero.
const int32_t kNoticeFrames = 30;

int32_t Add(int32_t nTotal, int64_t nValue) {
  return ClampedSum(static_cast<int64_t>(nTotal) + nValue);
}

}  // namespace

void cSceneStage::ComputeResults() {
  PlaySE(kSeStageClear);
  AddStageTotals();
  m_bRankDone = 0;
  m_bRankQualifies = 0;
  m_RankPos.assign(cRankingSet::kGenres, -1);
  // Only a free stage and the last stage of a game are ranked.
  if (!g_bFreeStage && (!g_SceneMgr.g_bRankingOn || !NextStageMissing(m_nNextStage))) return;
  const cSaveData& progress = g_SaveData;
  m_RankValue = {progress.m_nTotalScore, progress.m_nTimeLeft, progress.m_nClearTime, progress.m_nHPLeft,
                 progress.m_nSPLeft};
  // A play started by the editor shows its values but enters nothing.
  if (g_bFromEditor) return;
  const int nMode = g_SceneMgr.g_nGameMode;
  const std::vector<int32_t>& vStageOn = g_RunStage.m_vRanking;
  for (int k = 0; k < cRankingSet::kGenres; ++k) {
    const size_t i = static_cast<size_t>(k);
    if (!GenreUsed(nMode, k) || i >= vStageOn.size() || vStageOn[i] == 0) continue;
    if (i >= g_RankingSet.m_vList.size()) break;
    m_RankPos[i] = RankingPos(g_RankingSet.m_vList[i], m_RankValue[i]);
    if (m_RankPos[i] != -1) m_bRankQualifies = 1;
  }
}

void cSceneStage::AddStageTotals() {
  cSaveData& progress = g_SaveData;
  const int32_t nOldTotal = progress.m_nTotalScore;
  progress.m_nTotalScore = Add(progress.m_nTotalScore, progress.m_nScore);
  if (!m_bNoTimeLimit) progress.m_nTimeLeft = Add(progress.m_nTimeLeft, m_nTimeLeft);
  progress.m_nClearTime = Add(progress.m_nClearTime, m_nPlayTime);
  cPlayer* pHero = g_PlayerList.empty() ? nullptr : &g_PlayerList[0];
  if (pHero != nullptr) {
    progress.m_nHPLeft = Add(progress.m_nHPLeft, pHero->m_nHP);
    progress.m_nSPLeft = Add(progress.m_nSPLeft, pHero->m_nSP);
  }

  const int64_t nInterval = g_SystemData.m_n1UpScore;
  if (progress.m_nLives == kLivesInfinite || !g_SystemData.m_b1UpClear || nInterval == 0) return;
  int64_t nDue = progress.m_nTotalScore / nInterval - nOldTotal / nInterval;
  // Lives end at 99: a small interval and a large score grant no more than
  // that, and so run no more notices than that.
  for (; nDue > 0 && progress.m_nLives < kMaxLives; --nDue) {
    ++progress.m_nLives;
    PlaySE(kSeClearOneUp);
    cMsgSetup notice;
    notice.nKind = cMsgObj::kIcon;
    notice.nPos = cMsgObj::kPosAboveSelf;
    notice.nMode = cMsgObj::kByTime;
    notice.nTime = kNoticeFrames;
    notice.nAnchorSerial = pHero != nullptr ? pHero->m_nSerial : -1;
    auto pMsg = std::make_unique<cMsgObj>();
    pMsg->Init(notice);
    // The nested loop draws it; only this loop removes it.
    pMsg->m_pOwner = this;
    cSceneObj* pObj = m_Overlays.Add(std::move(pMsg));
    m_WaitReq.Set(cWaitReq::kLifeUp, 0, kNoticeFrames, 0);
    RunPauseFrameLoop();
    m_Overlays.Remove(pObj);
    if (m_bCloseReq.load()) {
      PlatformCloseMainWindow(true);
      return;
    }
    StageHost().WaitWhileInactive();
  }
}
