// What follows a cleared stage: the players' status kept for the next
// stage, then by the title choice the next stage of the series, the world
// map, the stage select or the title, with the clear recorded in the
// progress (story worlds, challenge worlds) on the way.
#include "base/path_util.h"
#include "data_model/globals.h"
#include "game/objects/player.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "game/records/save_slot.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_load.h"

namespace {

// The title menu's choices as the result reads them.
enum : int32_t { kChoiceChallenge = 2, kChoiceFree = 3, kChoiceReplay = 4 };
// The after-clear actions of a world page (g_strWorldGameClear).
enum : uint32_t { kClearNewLap = 1, kClearToTitle = 2 };

// The scene a decision leads to.
int32_t SceneOf(int nNext) {
  switch (nNext) {
    case cSceneStage::kNextStage:
      return kSceneStage;
    case cSceneStage::kNextWorldMap:
      return kSceneWorldMap;
    case cSceneStage::kNextSelect:
      // Only the challenge has a stage select; the other modes go back to
      // the title.
      return g_SceneMgr.g_nGameMode == 1 ? kSceneSelect : kSceneMenu;
    default:
      return kSceneMenu;
  }
}

// The players' status kept for the next stage.
void StoreStock(const cSceneStage& scene) {
  cSaveData& progress = g_SaveData;
  for (size_t i = 0; i < g_PlayerList.size(); ++i) {
    const cPlayer& player = g_PlayerList[i];
    const cCharaEffectState& fx = player.m_Effect;
    progress.StoreCarryOver(static_cast<int>(i), player.m_Entry, player.m_nHP, player.m_nSP, fx.m_nNo,
                            fx.m_nRunType, fx.m_bLoop, scene.m_nTimeLeft, progress.m_nLives,
                            progress.m_nStageBgm);
  }
}

}  // namespace

int cSceneStage::MakeNextStagePath(std::string& strOut, int32_t nNext) {
  strOut.clear();
  const cSaveData& progress = g_SaveData;
  if (!progress.m_bNumbered || nNext == 0) return 0;
  const bool bNamed = !m_strNextStage.empty();
  std::string strBase = bNamed ? m_strNextStage : progress.m_strStageName;
  // Both end in the "." that the stage extension follows.
  if (strBase.empty()) return 0;
  strBase.pop_back();
  const char* pExt = g_strFileKind.At(kFileStage);
  const std::string strCandidate =
      bNamed ? strBase + "." + pExt : strBase + "-" + std::to_string(nNext) + "." + pExt;
  // A name too long for a path is no file.
  if (!FindLatestVersionFile(strOut, strCandidate.c_str(), pExt)) {
    strOut.clear();
    return 0;
  }
  return 1;
}

int cSceneStage::NextStageMissing(int32_t nNext) {
  std::string strPath;
  return MakeNextStagePath(strPath, nNext) ? 0 : 1;
}

int cSceneStage::LoadNextStage(const std::string& strPath) {
  return StageLoad(strPath.c_str(), 0, &g_RunStage, &g_PlayerChara) == kStageLoadDone ? 1 : 0;
}

int cSceneStage::TryNextStage(int32_t nNext) {
  cSaveData& progress = g_SaveData;
  if (!progress.m_bNumbered || nNext == 0) return 0;
  const int32_t nStageNo = progress.m_nStageNo;
  progress.m_nStageNo = nNext;
  std::string strPath;
  // A next stage that exists but cannot be read counts as missing.
  if (MakeNextStagePath(strPath, nNext) && LoadNextStage(strPath)) return 1;
  progress.m_nStageNo = nStageNo;
  return 0;
}

int cSceneStage::DecideNext() {
  cSaveData& progress = g_SaveData;
  // The project's opening stage leads to the title menu once it is over.
  if (g_bFreeStageBoot) {
    g_SceneMgr.m_bBackToTitle = 1;
    return kNextTitle;
  }
  const int32_t nChoice = g_SceneMgr.g_nTitleChoice;
  if (nChoice > kChoiceReplay) return kNextSelect;
  switch (nChoice) {
    case kChoiceChallenge:
      if (TryNextStage(m_nNextStage)) {
        g_ReplayCur.Clear();
        return kNextStage;
      }
      progress.RecordChalClear(progress.m_nWorldNo);
      SaveChallenge();
      return kNextSelect;
    case kChoiceFree:
      if (!progress.m_bNumbered || g_bFreeStage) {
        // The stage scene's Leave opens the same stage again.
        progress.m_bNumbered = 0;
        return kNextStage;
      }
      if (TryNextStage(m_nNextStage)) {
        g_ReplayCur.Clear();
        g_ReplayPrev.Clear();
        return kNextStage;
      }
      return kNextTitle;
    case kChoiceReplay:
      progress.RestoreStageStart(1, g_SceneMgr.g_nGameMode, m_bTestPlay);
      return kNextStage;
    default:
      break;
  }
  // The story.
  if (TryNextStage(m_nNextStage)) return kNextStage;
  const int32_t nWorld = progress.m_nWorldNo;
  if (nWorld >= 0 && static_cast<size_t>(nWorld) < progress.m_vWorldFlag.size())
    progress.m_vWorldFlag[static_cast<size_t>(nWorld)] = 1;
  progress.AddStageScore(progress.m_strStageName, progress.m_strRankName, progress.m_nGameType,
                         progress.m_nWorldPart, progress.m_nStagePart, progress.m_nTotalScore);
  const cEdWorldEntry* pEntry = progress.CurrentMapEntry();
  const uint32_t nAction = pEntry != nullptr ? pEntry->m_nGameClear : 0;
  if (nAction == kClearNewLap) {
    progress.NewGame();
    return kNextWorldMap;
  }
  if (nAction == kClearToTitle) {
    g_SceneMgr.m_bBackToTitle = 1;
    return kNextTitle;
  }
  return kNextWorldMap;
}

void cSceneStage::FinishStage() {
  if (g_RunStage.m_bStatusToStock) StoreStock(*this);
  g_SceneMgr.m_nNext = SceneOf(DecideNext());
}
