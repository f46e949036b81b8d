// The play phase of the stage scene, cSceneStage::Play: one frame of play.
// The close and pause requests, the input of record 0 (or the replay's),
// the play time and the time limit, the stage's processing steps
// (play_step.cpp), then the drawing. A frame that ends early (a clear, a
// death, a result that ends it) is not drawn: the previous picture stays.
#include "game/shell/play_frame.h"

#include "base/platform_ui.h"
#include "game/objects/chara.h"
#include "game/objects/input.h"
#include "game/objects/item.h"
#include "game/objects/play_digest.h"
#include "game/objects/player.h"
#include "game/objects/replay_keys.h"
#include "game/objects/stage_objects.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "game/shell/sound_requests.h"

namespace {

// Steps 6 on of a frame: the play time, the time limit, the start of the
// frame for the objects and the processing steps.
int PlaySteps(cSceneStage& scene, cPlayer& hero) {
  scene.CountPlayTime();
  if (scene.CountDownTime(-1) && !hero.m_bDead) {
    scene.HeroDies();
    return kPlayEnd;
  }
  hero.ClearFlowFlags();
  for (cCharaBase* pChara : g_CharaList) {
    if (!pChara->m_bDead) pChara->ClearFlowFlags();
  }
  const int32_t nSteps = scene.m_nSubSteps < 1 ? 1 : scene.m_nSubSteps;
  for (int32_t nStep = 1; nStep <= nSteps; ++nStep) {
    scene.m_nStep = nStep;
    ++scene.m_nStepCount;
    if (RunPlayStep(scene, hero)) return kPlayEnd;
  }
  return kPlayGoOn;
}

}  // namespace

uint64_t PlayFrameDigest(const cStageWorld& world) {
  cPlayDigest digest;
  DigestWorld(world, digest);
  digest.AddI32(world.m_nFrameNo);
  digest.AddI32(world.m_nStepCount);
  digest.AddI32(static_cast<int32_t>(g_CharaList.size()));
  digest.AddI32(static_cast<int32_t>(g_ItemList.size()));
  for (const cItem* pItem : g_ItemList) pItem->cObj::AddToDigest(digest);
  for (const cPlayer& player : g_PlayerList) digest.AddI32(player.m_bDead);
  return digest.Value();
}

void cSceneStage::HeroDies() {
  PlaySE(kSeHeroDeath);
  if (!g_PlayerList.empty() && g_PlayerList[0].Defeat() == 1) StageCleared();
}

void cSceneStage::StageCleared() {
  // A clear through an item's or a defeat's result is as much the stage's
  // end as one by a flow's command.
  m_nStageResult = 1;
  ComputeResults();
  m_nPhase = kPhaseResult;
}

void cSceneStage::Play() {
  // The main window is asked once; the frames until it closes do nothing.
  if (m_bCloseReq.load()) {
    if (!m_bClosePosted) m_bClosePosted = PlatformCloseMainWindow(true) != 0 ? 1 : 0;
    return;
  }
  // After a failed set-up nothing is there to play.
  if (g_PlayerList.empty()) return;
  if (CheckPauseKey()) {
    m_nValue = 0;
    m_nPhase = kPhasePause;
    return;
  }
  if (ReplaySaveKey(ReplayPlayback() ? 1 : 0)) return;
  ++m_nFrameNo;

  cPlayer& hero = g_PlayerList[0];
  cInput& input = PlayerInput(g_vInput);
  if (ReplayPlayback()) {
    if (PlayReplayStep(g_ReplayCur, input)) {
      // The replay has ended: it runs again from the banner.
      g_SaveData.RestoreStageStart(1, g_SceneMgr.g_nGameMode, m_bTestPlay);
      StartStage(1, 1);
      m_nPhase = kPhaseBanner;
      return;
    }
  } else {
    if (hero.m_bIgnoreInput) {
      input.Reset();
      input.ClearButtons();
    }
    if (hero.m_bIgnoreNewPress) input.ClearButtons();
    // The key that closed a message counts again only once let go.
    if (input.m_wButton == 0)
      m_bKeyLatch = 0;
    else if (m_bKeyLatch)
      input.ClearButtons();
  }
  input.PushRings();
  input.UpdateKeyHistories();
  if (!ReplayPlayback()) RecordReplayStep(g_ReplayCur, input);

  const int bEnded = PlaySteps(*this, hero);
  if (!bEnded) Draw(1, 0, 1, 1);
#ifdef QV_TEST_HOOKS
  // Only the builds that make the tests compare runs; the digest of a
  // crowded stage costs as much as a third of its frame.
  m_qwFrameDigest = PlayFrameDigest(*this);
#endif
}
