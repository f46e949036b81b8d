// The frame step's present and restore on the real DirectDraw display in
// full screen (the 640x480 test entry): the picture of the back buffer
// reaches the front by a flip or by a copy, the loading screen shows at
// once, and nothing is restored while nothing is lost.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h.
#include <ddraw.h>

#include "base/report.h"
#include "data_model/system_data.h"
#include "framework/program/system_ini.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/shell/game_init.h"
#include "game/shell/game_window_win.h"
#include "game/shell/scene_host.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_present_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

IDirectDrawSurface7* SurfaceOf(const DDSURFACEDATA& sd) {
  return sd.lpDDS != nullptr ? sd.lpDDS->lpSurface : nullptr;
}

void Fill(IDirectDrawSurface7* pSurface, DWORD dwIndex) {
  DDBLTFX fx = {};
  fx.dwSize = sizeof(fx);
  fx.dwFillColor = dwIndex;
  ASSERT_EQ(pSurface->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx), DD_OK);
}

// The palette index of a pixel of an 8-bit surface.
int IndexAt(IDirectDrawSurface7* pSurface, int x, int y) {
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  if (pSurface->Lock(nullptr, &desc, DDLOCK_WAIT | DDLOCK_READONLY, nullptr) != DD_OK) return -1;
  const int n = static_cast<const uint8_t*>(desc.lpSurface)[y * desc.lPitch + x];
  pSurface->Unlock(nullptr);
  return n;
}

class ScenePresent : public ::testing::Test {
 protected:
  void SetUp() override {
    if (GetSystemMetrics(SM_CXSCREEN) != 640 || GetSystemMetrics(SM_CYSCREEN) != 480)
      GTEST_SKIP() << "full screen runs on an Xvfb screen of exactly 640x480 (the _640 test entry)";
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QvScenePresent";
    RegisterClassA(&wc);
    hWnd_ = CreateWindowA("QvScenePresent", "", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(hWnd_, nullptr);
    g_GameWnd.m_hWnd = hWnd_;
    g_SystemData = cSystemData();
    IniDefaults(g_SystemIni, g_SystemData.m_vIniOption);
    g_SystemIni.Direct3D = 0;
    g_SystemIni.WindowMode = 0;
    g_SystemIni.Bpp = 8;
    g_SystemIni.VSync = 0;
    g_bWindowMode = 0;
    g_nScreenBpp = 8;
    cStartArgs args;
    args.hWnd = hWnd_;
    args.nCmdShow = SW_SHOWNORMAL;
    ASSERT_TRUE(InitDisplay(args));
    ASSERT_NE(lpDDCon, nullptr);
    ShowWindow(hWnd_, SW_SHOWMAXIMIZED);
    SetSceneHost(nullptr);
    g_SceneMgr = cSceneMgr();
    g_SceneMgr.m_nFrameRate = 60;
  }
  void TearDown() override {
    DDReleaseSurface(&g_OffScreen[kLoading]);
    ReleaseDisplay();
    if (hWnd_ != nullptr) DestroyWindow(hWnd_);
    g_GameWnd.m_hWnd = nullptr;
    g_bNoFlip = 0;
  }

  static const int kLoading = 45;
  TempDir dir_;
  HWND hWnd_ = nullptr;
};

TEST_F(ScenePresent, FullScreenFlipAndCopyShowTheBackBuffer) {
  IDirectDrawSurface7* pBack = SurfaceOf(g_BackBuffer);
  IDirectDrawSurface7* pFront = SurfaceOf(g_Primary);
  ASSERT_NE(pBack, nullptr);
  ASSERT_NE(pFront, nullptr);
  EXPECT_EQ(SceneHost().Display(), kDisplayDD);

  g_bNoFlip = 0;
  Fill(pBack, 7);
  g_SceneMgr.Present();
  EXPECT_EQ(IndexAt(pFront, 320, 240), 7);

  // Without flipping the back buffer stays where it is and is copied.
  g_bNoFlip = 1;
  Fill(pBack, 9);
  g_SceneMgr.Present();
  EXPECT_EQ(IndexAt(pFront, 0, 0), 9);
  EXPECT_EQ(IndexAt(pFront, 639, 479), 9);
  EXPECT_EQ(IndexAt(pBack, 639, 479), 9);

  // Nothing lost: nothing to restore.
  EXPECT_EQ(g_SceneMgr.RestoreLost(), 1);
  DDSURFACEDATA empty = {};
  EXPECT_TRUE(RestoreSurface(&empty));
  EXPECT_TRUE(RestoreSurface(&g_BackBuffer));
}

TEST_F(ScenePresent, FullScreenLoadingScreenShowsAtOnce) {
  g_bNoFlip = 1;
  IDirectDrawSurface7* pFront = SurfaceOf(g_Primary);
  Fill(SurfaceOf(g_BackBuffer), 3);
  // Without its picture the loading screen shows nothing.
  ShowLoadingScreen();
  EXPECT_NE(IndexAt(pFront, 100, 100), 3);

  ASSERT_TRUE(DDCreateSurface(&g_OffScreen[kLoading], 640, 480, 1, kDDMemSystem, 0, 0, 0));
  Fill(SurfaceOf(g_OffScreen[kLoading]), 12);
  ShowLoadingScreen();
  EXPECT_EQ(IndexAt(pFront, 100, 100), 12);
  EXPECT_EQ(IndexAt(pFront, 639, 479), 12);
}

}  // namespace
