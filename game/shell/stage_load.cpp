/*
 * Holds the platform-independent steps on either side of a stage read, and the progress set-up for
 * free play and a new story. PrepareStageLoad settles g_strStagePath, ReadStageDocument fills a
 * document the caller owns, and FinishStageLoad moves that document into g_StageDoc before looking
 * for the player. OpenStage wraps StageLoad, resetting the progress before it and filling in
 * numbering, lives and stage record after it.
 */
#include "game/shell/stage_load.h"

#include <utility>

#include "base/guarded_access.h"
#include "base/path_util.h"
#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/globals.h"
#include "data_model/stage_file.h"
#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "game/records/replay_file.h"
#include "game/records/save_data.h"
#include "game/shell/game_init.h"

cEdStage g_StageDoc;
cEdStage g_RunStage;
cEdChara g_PlayerChara;
std::string g_strStagePath;
std::atomic<int> g_bStageLoaded{0};

namespace {

// Game types of the per-mode lists.
const int kStoryMode = 0;
const int kFreeMode = 2;

void TellLoadFailed(const char* pPath) {
  ErrBox("ステージファイル %s の読み込みに失敗しました！", pPath);
}

}  // namespace

void SetModeLives(cSaveData& r, int nGameType) {
  if (VecAtFw(g_SystemData.m_nnLivesInfinite, nGameType) != 0) {
    r.m_nStartLives = kLivesInfinite;
    r.m_nLives = kLivesInfinite;
    return;
  }
  r.m_nStartLives = VecAtFw(g_SystemData.m_nnLives, nGameType);
  // The life being played is already taken off: a setting of 3 gives m_nStartLives 3 and m_nLives
  // 2.
  r.m_nLives = r.m_nStartLives - 1;
}

bool PrepareStageLoad(const char* pPath, int bLatest) {
  const std::string strPath = pPath != nullptr ? pPath : "";
  // size() leaves out the terminating null, so a path of exactly kMaxPath characters is refused
  // too.
  if (strPath.size() >= kMaxPath) {
    TellLoadFailed(strPath.c_str());
    return false;
  }
  if (bLatest) {
    std::string strFound;
    // No such stage: the caller says so.
    if (!FindLatestVersionFile(strFound, strPath.c_str(), g_strFileKind.At(kFileStage))) return false;
    g_strStagePath = strFound;
  } else {
    g_strStagePath = strPath;
  }
  PathToRelative(g_strStagePath);
  return CheckStageFile(g_strStagePath.c_str()) != 0;
}

int CheckStageFile(const char* pPath) {
  if (!LacksStageEndMarker(pPath)) return 1;
  ErrBox("ステージファイル %s が破損しています！", pPath);
  PlatformCloseMainWindow(true);
  return 0;
}

int ReadStageDocument(cEdStage& fresh, const char* pPath) {
  return ReadStageRecord(fresh, pPath);
}

int FinishStageLoad(int nRead, cEdStage* pFresh, cEdStage* pRunStage, cEdChara* pPlayerChara) {
  // An aborted or failed read returns before g_StageDoc is touched, so the previous document stays
  // in place.
  if (nRead < 0) return kStageLoadAborted;
  if (nRead == 0 || pFresh == nullptr) {
    TellLoadFailed(g_strStagePath.c_str());
    return kStageLoadFailed;
  }
  // The move precedes the player check: a stage without a player has replaced g_StageDoc by the
  // time failure is returned, while pRunStage and pPlayerChara keep their contents.
  g_StageDoc = std::move(*pFresh);
  const cEdStage& doc = g_StageDoc;
  int nColumn = -1, nRow = -1;
  if (!doc.FindPlayer(nColumn, nRow)) {
    ErrBox("主人公が配置されていないのでプレイできません！");
    PlatformCloseMainWindow(true);
    return kStageLoadFailed;
  }
  if (pRunStage != nullptr) CopyRunStage(*pRunStage, g_StageDoc);
  if (pPlayerChara != nullptr) *pPlayerChara = doc.CharaAt(nColumn, nRow);
  return kStageLoadDone;
}

int OpenStage(const char* pPath, int bLatest) {
  // The caller's path may be g_strStagePath itself.
  const std::string strPath = pPath != nullptr ? pPath : "";
  // The reset comes before the load, so the old progress is not kept when the load fails or is
  // aborted.
  ResetProgress(g_SaveData, ChallengeWorldCount());
  const int nResult = StageLoad(strPath.c_str(), bLatest, &g_RunStage, &g_PlayerChara);
  if (nResult != kStageLoadDone) return nResult;
  g_SaveData.m_nWorldNo = 1;
  g_SaveData.m_nStageNo = 1;
  if (g_bFreeStage) {
    g_SaveData.m_nStartLives = kLivesInfinite;
    g_SaveData.m_nLives = kLivesInfinite;
  } else {
    SetModeLives(g_SaveData, kFreeMode);
  }
  // Records the path as requested; with bLatest, g_strStagePath holds the numbered version found
  // instead.
  std::string strRecord = strPath;
  PathToRelative(strRecord);
  g_SaveData.RecordStage(strRecord, 0, 0, 0);
  return kStageLoadDone;
}

void StartNewProgress() {
  ResetProgress(g_SaveData, ChallengeWorldCount());
  g_SaveData.m_nMapX = static_cast<int32_t>(g_WorldMap.m_nStartX);
  g_SaveData.m_nMapY = static_cast<int32_t>(g_WorldMap.m_nStartY);
  g_SaveData.m_nPlayCount = 0;
  SetModeLives(g_SaveData, kStoryMode);
}
