// The stage play scene's host in the program: the stage's sheets of the
// off-screen table, the background size check, and the nested frame loops
// on thPause and thRanking with their message pump.
#include "game/shell/stage_host_win.h"

#include <windows.h>

#include "base/report.h"
#include "framework/windows/main_window_win.h"
#include "game/graphics/bitmap_copy_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/display_draw_sink_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/shell/game_threads_win.h"
#include "game/shell/game_window_win.h"
#include "game/shell/scene_host.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_host.h"
#include "game/shell/stage_pictures.h"

namespace {

// 2 to 44, 46, 47, 48, 50, 52 and 56 to 71.
constexpr int kStageSheetCount = 64;
struct cStageSheets {
  int n[kStageSheetCount] = {};
  constexpr cStageSheets() {
    int k = 0;
    for (int i = 2; i <= 44; ++i) n[k++] = i;
    for (int i : {46, 47, 48, 50, 52}) n[k++] = i;
    for (int i = 56; i <= 71; ++i) n[k++] = i;
  }
};
constexpr cStageSheets kStageSheets;
constexpr int kBackSheets[] = {56, 57, 58, 59, 60, 61, 62, 63};

struct cNested {
  cSceneStage* pScene;
  int (*pfnBody)(cSceneStage&);
  int nResult;
};

unsigned __stdcall NestedBody(void* pArg) {
  cNested& nested = *static_cast<cNested*>(pArg);
  nested.nResult = nested.pfnBody(*nested.pScene);
  return 0;
}

// Runs the body on its thread and waits; a close that ended it (or came
// before it) is repeated once the game-loop thread goes on.
int RunNested(eGameThread which, int (*pfnBody)(cSceneStage&), cSceneStage& scene) {
  cNested nested{&scene, pfnBody, 0};
  const int nRun = RunNestedLoop(which, NestedBody, &nested);
  if (nRun < 0) {
    // Without its loop the stage cannot go on.
    ReportErr("%s を開始できませんでした！", GameThreadName(which));
    PostForcedClose();
    return 0;
  }
  if (nRun == 0) scene.m_bCloseReq = 1;
  if (nRun != 1 || nested.nResult == 0) {
    if (nRun == 0 || scene.m_bCloseReq.load()) PostForcedClose();
    return 0;
  }
  return nested.nResult;
}

// One sheet at a time, so that a close under way stops the loading at the
// next sheet and the thread ends by its own path long before the close's
// patience runs out, however slow the loads are on a busy machine; the
// stage is left as after a failed load.
bool LoadSheets(const int* pList, int nCount) {
  for (int i = 0; i < nCount; ++i) {
    if (GameClosing() || !DDLoadOffScreens(g_OffScreen, &pList[i], 1)) return false;
  }
  return true;
}

class cStageHostWin : public cStageHost {
 public:
  bool LoadStageSheets() override { return LoadSheets(kStageSheets.n, kStageSheetCount); }
  bool LoadBackSheets() override {
    return LoadSheets(kBackSheets, static_cast<int>(sizeof(kBackSheets) / sizeof(int)));
  }
  void ReleaseStageSurfaces() override {
    for (int n : kStageSheets.n) DDReleaseSurface(&g_OffScreen[n]);
  }
  int MakePictureSurface(DDSURFACEDATA& sd, const DDBMPINFO& info) override {
    // Nothing made, nothing reported: the stage will not be drawn.
    if (GameClosing()) return 0;
    return DDCreateSurfaceFromFile(&sd, info.szFileName, info.bColorKey, g_nDDBpp, info.nDDMemKind,
                                   info.nD3DMemType, info.bNoTexture, info.bKeepIndexMap, info.nMirrorWidth,
                                   info.nMirrorHeight, 0);
  }
  void ReleasePictureSurface(DDSURFACEDATA& sd) override { DDReleaseSurface(&sd); }
  void ShowStagePictures() override {
    SetCharaExcSurfaces(&g_CharaExcPictures.vSurface);
    SetSwordSurfaces(&g_SwordPictures.vSurface);
    SetEffectSurfaces(&g_EffectPictures.vSurface);
  }
  int PictureTooLarge(const char* pFileName) override {
    int32_t nTooLarge = 0;
    DDCheckBmpSize(nTooLarge, pFileName, 640, 480);
    return nTooLarge;
  }
  int RunPauseLoop(cSceneStage& scene) override { return RunNested(kThreadPause, PauseLoop, scene); }
  int RunRankingLoop(cSceneStage& scene) override { return RunNested(kThreadRanking, RankingLoop, scene); }
  int LoopTurn() override {
    if (!GameFrameBoundary()) return kTurnEnd;
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return msg.message == WM_QUIT ? kTurnEnd : kTurnIdle;
    if (!g_bActive) {
      GameWait(1);
      return kTurnIdle;
    }
    // Direct3D paces inside its present, DirectDraw here.
    cSceneHost& host = SceneHost();
    if (host.Display() == kDisplayDD) {
      while (!host.FrameDue(g_SceneMgr.m_nFrameRate)) {
        if (!host.Wait(1)) return kTurnIdle;
      }
    }
    return kTurnFrame;
  }
  uint32_t NowMs() override { return GetTickCount(); }
  void WaitWhileInactive() override {
    // A park or quit request ends the wait; the caller goes on to its boundary.
    while (!g_bActive && GameWait(1)) {
    }
  }
  void PostLoopQuit() override { PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 0, 0); }
};

}  // namespace

void InstallStageHost() {
  static cStageHostWin s_Host;
  SetStageHost(&s_Host);
  RegisterSceneStage();
}
