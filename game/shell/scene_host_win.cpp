// The frame step's host in the program: the running back end, the game
// thread's waits and the requests to the main window.
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/game_fonts_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/shell/game_requests_win.h"
#include "game/shell/game_threads_win.h"
#include "game/shell/game_window_win.h"
#include "game/shell/scene_host.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_present_win.h"

namespace {

// A table entry may have no surface record, or a record without a surface; both give null.
IDirectDrawSurface7* SurfaceOf(const DDSURFACEDATA& sd) {
  return sd.lpDDS != nullptr ? sd.lpDDS->lpSurface : nullptr;
}

class cProgramSceneHost : public cSceneHost {
 public:
  // Direct3D is tested first, so it wins if both contexts exist.
  int Display() override {
    if (lpDTCon != nullptr) return kDisplayD3D;
    return lpDDCon != nullptr ? kDisplayDD : kDisplayNone;
  }

  bool WindowMode() override { return g_nDDWindowMode == 1; }

  bool Wait(uint32_t dwMs) override { return GameWait(dwMs); }

  int RestoreLost() override { return RestoreLostSurfaces(); }

  int PresentD3D(int32_t nRate) override { return D3DPresent(nRate, 0, 0); }

  void PresentDD(ePresentWay way) override {
    IDirectDrawSurface7* pPrimary = SurfaceOf(g_Primary);
    IDirectDrawSurface7* pBack = SurfaceOf(g_BackBuffer);
    // Without both surfaces the frame is dropped without a report, and the next frame tries again.
    if (pPrimary == nullptr || pBack == nullptr) return;
    switch (way) {
      case kPresentVBlankBlit:
        // Blocks until the blanking period begins, so that the blit starts while the monitor is
        // not scanning out the picture.
        if (g_lpDD != nullptr) g_lpDD->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN, nullptr);
        pPrimary->Blt(&g_rcDDClient, pBack, nullptr, DDBLT_WAIT, nullptr);
        break;
      case kPresentBlit:
        pPrimary->Blt(&g_rcDDClient, pBack, nullptr, DDBLT_WAIT, nullptr);
        break;
      case kPresentCopy: {
        // The same rectangle serves as source and target: the full 640x480 picture is copied
        // without scaling.
        RECT rc = {0, 0, 640, 480};
        pPrimary->Blt(&rc, pBack, &rc, DDBLT_WAIT, nullptr);
        break;
      }
      case kPresentFlip:
        // Exchanges the two surfaces instead of copying, so the back buffer afterwards holds an
        // older picture and each frame must be drawn whole.
        pPrimary->Flip(nullptr, DDFLIP_WAIT);
        break;
    }
  }

  void DrawFps(int nShow, const char* pText) override {
    if (nShow == 2)
      Font10.DrawF(&g_BackBuffer, 549, 469, "%s", pText);
    else
      Font16.DrawBoxF(&g_BackBuffer, 495, 463, 0, 0, "%s", pText);
  }

  void SendRestore() override { SendGameRequest(UM_RESTORE); }

  void SendBgm(int nSlot) override { SendGameRequest(UM_BGM, static_cast<WPARAM>(nSlot)); }
  // Slot 4 is the stage music; only this request uses the second message parameter, for the
  // database entry.
  void SendStageBgm(int32_t nEntry) override { SendGameRequest(UM_BGM, 4, static_cast<LPARAM>(nEntry)); }

  bool DrawLoadingPicture() override {
    DDSURFACEDATA& sd = g_OffScreen[kOffScreenLoading];
    // The picture is a texture under Direct3D and a surface under DirectDraw, so the test follows
    // the running back end.
    const bool bHasPicture =
        lpDTCon != nullptr ? sd.lpDT != nullptr && sd.lpDT->lpTexture != nullptr : SurfaceOf(sd) != nullptr;
    if (!bHasPicture) return false;
    DDBlt(&g_BackBuffer, 0, 0, 640, 480, &sd, 0, 0, 1);
    return true;
  }
};

cProgramSceneHost g_ProgramSceneHost;
cSceneHost* g_pSceneHost = &g_ProgramSceneHost;

}  // namespace

// Gives the program's own host even while SetSceneHost has another one in place.
cSceneHost& ProgramSceneHost() {
  return g_ProgramSceneHost;
}

cSceneHost& SceneHost() {
  return *g_pSceneHost;
}

void SetSceneHost(cSceneHost* pHost) {
  // The pointer never becomes null, so SceneHost can dereference it without a test.
  g_pSceneHost = pHost != nullptr ? pHost : &g_ProgramSceneHost;
}

// Passes on Step's result, where 0 asks the caller to close the game.
int SceneFrameStep() {
  return g_SceneMgr.Step();
}
