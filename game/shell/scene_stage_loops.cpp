// The nested frame loops of the stage play scene: PauseLoop, run on
// thPause while a waiting command holds the game-loop thread, and
// RankingLoop, run on thRanking while the ranking entry waits. Each draws
// a frozen frame of the stage, so neither frees anything the game-loop
// thread still holds.
#include <vector>

#include "base/platform.h"
#include "base/platform_ui.h"
#include "game/objects/input.h"
#include "game/objects/replay_keys.h"
#include "game/records/ranking.h"
#include "game/records/ranking_draw.h"
#include "game/records/save_data.h"
#include "game/shell/scene_host.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "game/shell/sound_requests.h"
#include "game/shell/stage_host.h"

namespace {

cStageHost g_DefaultStageHost;
cStageHost* g_pStageHost = nullptr;

const uint32_t kCloseTimeoutMs = 2000;
const int kBoardX = 184;
const int kBoardY = 64;

// One paced frame of a nested loop: the restore of lost surfaces (a
// failure asks the main window to close, the loop goes on) and the input.
void NestedFrameInput(std::vector<cInput>& vInputs) {
  if (SceneHost().Display() == kDisplayDD && !g_SceneMgr.RestoreLost()) PlatformCloseMainWindow(true);
  GetInput(vInputs);
}

}  // namespace

cStageHost& StageHost() {
  return g_pStageHost != nullptr ? *g_pStageHost : g_DefaultStageHost;
}

void SetStageHost(cStageHost* pHost) {
  g_pStageHost = pHost;
}

int cStageHost::RunPauseLoop(cSceneStage& scene) {
  return PauseLoop(scene);
}

int cStageHost::RunRankingLoop(cSceneStage& scene) {
  return RankingLoop(scene);
}

int cStageHost::LoopTurn() {
  if (!m_bQuitPosted) return kTurnFrame;
  m_bQuitPosted = false;
  return kTurnEnd;
}

uint32_t cStageHost::NowMs() {
  return PlatformMilliseconds();
}

int PauseLoop(cSceneStage& scene) {
  if (scene.m_bCloseReq.load()) return 0;
  cStageHost& host = StageHost();
  // The loop reads the devices into records of its own: the game-loop
  // thread's record keeps its histories for the play frame.
  std::vector<cInput> vInputs = g_vInput;
  cInput& input = PlayerInput(vInputs);
  // A key held when the wait begins must be let go before it counts.
  uint16_t wHeld = input.m_wButton;
  input.m_wHistory = 0;
  input.ResetKeyHistories();
  input.ClearButtons();
  bool bClosing = false;
  uint32_t dwCloseSeen = 0;
  cWaitReq& wait = scene.m_WaitReq;
  for (;;) {
    const int nTurn = host.LoopTurn();
    if (nTurn == cStageHost::kTurnEnd) break;
    if (nTurn != cStageHost::kTurnFrame) continue;
    if (scene.m_bCloseReq.load()) {
      // The close waits for this loop at most 2 s, measured on the clock.
      const uint32_t dwNow = host.NowMs();
      if (!bClosing) {
        bClosing = true;
        dwCloseSeen = dwNow;
      } else if (dwNow - dwCloseSeen >= kCloseTimeoutMs) {
        host.PostLoopQuit();
      }
    }
    NestedFrameInput(vInputs);
    input.PushRings();
    const uint16_t wPressed = static_cast<uint16_t>(input.m_wButton & ~wHeld);
    wHeld = input.m_wButton;
    if (ReplaySaveKey(g_SceneMgr.g_nTitleChoice == 4)) continue;
    if (wait.nDelay > 0) {
      --wait.nDelay;
    } else if (wait.bKey) {
      if (wPressed & kButtonDecide) {
        PlaySE(wait.nKind == cWaitReq::kMessage ? kSeMessageNext : kSeDecide);
        scene.m_bKeyLatch = 1;
        break;
      }
    } else if (--wait.nTime < 0) {
      break;
    }
    scene.Draw(0, 1, 0, 1);
    g_SceneMgr.Present();
  }
  return 1;
}

int RankingLoop(cSceneStage& scene) {
  const int nMode = g_SceneMgr.g_nGameMode;
  StepRankingGenre(nMode, 0);
  cStageHost& host = StageHost();
  cInput& input = PlayerInput(g_vInput);
  for (;;) {
    const int nTurn = host.LoopTurn();
    if (nTurn == cStageHost::kTurnEnd) return 1;
    if (nTurn != cStageHost::kTurnFrame) continue;
    NestedFrameInput(g_vInput);
    input.ApplyKeyRepeat();
    input.LatchButtons(kButtonDecide | kButtonGenre);
    if (input.m_wButton & kButtonDecide) break;
    if ((input.m_wButton & kButtonGenre) && GenresUsed(nMode) > 1) {
      PlaySE(kSePageTurn);
      StepRankingGenre(nMode, 1);
    }
    scene.Draw(0, 1, 0, 1);
    const int nGenre = g_SaveData.m_nRankGenre;
    const int nCursor =
        nGenre >= 0 && static_cast<size_t>(nGenre) < scene.m_RankPos.size() ? scene.m_RankPos[nGenre] : -1;
    cBoardView view;
    view.nGameType = nMode;
    DrawRankingOf(g_RankingSet, BackBufferSurface(), kBoardX, kBoardY, nGenre, nCursor, view);
    g_SceneMgr.Present();
  }
  PlaySE(kSeDecide);
  return 1;
}
