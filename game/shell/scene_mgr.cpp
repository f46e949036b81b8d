/*
 * Owns at most one object per scene type and runs the frame around the current one. Step paces the
 * frame, reads input, lets Switch bring the objects in line with m_nCurrent, updates the scene and
 * presents. A scene changes m_nCurrent during its update, but its object lives until the next
 * Step, so it can finish its phase. The stage world pointer is kept in step with the stage scene.
 */
#include "game/shell/scene_mgr.h"

#include "base/report.h"
#include "framework/program/frame_timer.h"
#include "framework/program/system_ini.h"
#include "game/objects/input.h"
#include "game/objects/stage_world.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_host.h"

cSceneMgr g_SceneMgr;

namespace {

SceneFactory g_SceneFactory[kSceneTypes] = {};

// The types in the order the manager stores their objects.
const int32_t kStorageOrder[kSceneTypes] = {kSceneMenu,   kSceneWorldMap, kSceneSave,
                                            kSceneSelect, kSceneOption,   kSceneStage};

void DeleteScene(cScene*& pScene) {
  if (pScene == nullptr) return;
  // The global pointer to the stage world is cleared before the delete, so it never outlives the
  // scene that supplied it.
  if (g_pSceneStage != nullptr && g_pSceneStage == pScene->StageWorld()) g_pSceneStage = nullptr;
  delete pScene;
  pScene = nullptr;
}

}  // namespace

SceneFactory SetSceneFactory(int32_t nType, SceneFactory pfnNew) {
  if (nType < 0 || nType >= kSceneTypes) return nullptr;
  SceneFactory pfnOld = g_SceneFactory[nType];
  g_SceneFactory[nType] = pfnNew;
  return pfnOld;
}

// Gives the address of the member, so callers can store a new object or clear the old one through
// it.
cScene** cSceneMgr::Slot(int32_t nType) {
  switch (nType) {
    case kSceneMenu:
      return &m_pMenu;
    case kSceneWorldMap:
      return &m_pWorldMap;
    case kSceneSave:
      return &m_pSave;
    case kSceneSelect:
      return &m_pSelect;
    case kSceneStage:
      return &m_pStage;
    case kSceneOption:
      return &m_pOption;
    default:
      return nullptr;
  }
}

cScene* cSceneMgr::Scene(int32_t nType) const {
  cScene** pp = const_cast<cSceneMgr*>(this)->Slot(nType);
  return pp != nullptr ? *pp : nullptr;
}

int cSceneMgr::Step() {
  cSceneHost& host = SceneHost();
  const int nDisplay = host.Display();
  // Direct3D paces inside its present. A park or quit request ends the
  // wait early; the loop answers it at its frame boundary.
  if (nDisplay == kDisplayDD) {
    while (!host.FrameDue(m_nFrameRate)) {
      if (!host.Wait(1)) break;
    }
  }
  // Started after the pacing wait, so idle time is not taken for processing time.
  FrameTimer::Start();
  if (nDisplay == kDisplayDD && !RestoreLost()) return 0;
  GetInput(g_vInput);
  // Called every frame, but does nothing once only the current scene exists. If making a scene
  // throws, its slot stays null and the update is skipped.
  RunCatchingText([this] { Switch(m_nCurrent); });
  if (cScene* pScene = Current()) pScene->Update();

  m_dwFps = FrameTimer::CountFps(1);
  const uint32_t dwProc = FrameTimer::ProcTime(1);
  if (m_pStage != nullptr) m_pStage->m_nFps = static_cast<int32_t>(m_dwFps);
  const int nShow = g_SystemIni.ShowFps;
  if (nShow != 0) {
    m_ProcRing.Put(dwProc);
    host.DrawFps(nShow, FpsText(m_dwFps, m_ProcRing.Average()).c_str());
  }
  Present();
  return 1;
}

void cSceneMgr::Switch(int32_t nType) {
  // The others go first, so their resources are freed before the new scene is made. An unknown
  // type thus leaves no scene at all.
  for (int32_t nOther : kStorageOrder) {
    if (nOther != nType) DeleteScene(*Slot(nOther));
  }
  cScene** pp = Slot(nType);
  if (pp == nullptr || *pp != nullptr || m_bNoMemory) return;
  SceneFactory pfnNew = g_SceneFactory[nType];
  if (pfnNew == nullptr) return;
  *pp = pfnNew();
  if (*pp == nullptr) {
    // One box and one close, not one per frame while the close comes.
    m_bNoMemory = true;
    NoMemoryExit();
    return;
  }
  if (nType == kSceneStage) g_pSceneStage = (*pp)->StageWorld();
}

void cSceneMgr::Present() {
  cSceneHost& host = SceneHost();
  switch (host.Display()) {
    case kDisplayD3D:
      // In full screen the restore comes when the game is activated again.
      if (!host.PresentD3D(m_nFrameRate) && host.WindowMode()) host.SendRestore();
      break;
    case kDisplayDD:
      // Only a stage counts as above 60: at rate 100 a windowed stage gets kPresentBlit, while
      // without a stage object the window gets kPresentVBlankBlit.
      host.PresentDD(
          ChoosePresentWay(host.WindowMode(), g_bNoFlip != 0, m_pStage != nullptr && m_nFrameRate > 60));
      break;
    default:
      break;
  }
}

int cSceneMgr::RestoreLost() {
  return SceneHost().RestoreLost();
}

void cSceneMgr::PlayBgm(int32_t nMusic, int32_t nVolume, int nSlot) {
  // Skips a repeat only if the music was last requested at a nonzero volume; music 0 or volume 0
  // goes through.
  if (nMusic != 0 && nVolume != 0 && nMusic == m_nBgmIndex && m_nBgmVolume != 0) return;
  m_nBgmIndex = nMusic;
  m_nBgmVolume = nVolume;
  SceneHost().SendBgm(nSlot);
}

void cSceneMgr::Release() {
  // Each slot is null afterwards, so the destructor may call this again after ReleaseScenes.
  for (int32_t nType : kStorageOrder) DeleteScene(*Slot(nType));
}

void ShowLoadingScreen() {
  if (SceneHost().DrawLoadingPicture()) g_SceneMgr.Present();
}

bool InitSceneConstants(cStartArgs&) {
  g_SceneMgr.m_nFrameRate = 60;
  // Ten steps of 9 degrees take 11 calls, about 0.18 seconds at 60 frames per second.
  g_SceneMgr.m_nFadeSteps = 10;
  return true;
}

void ReleaseScenes() {
  g_SceneMgr.Release();
}
