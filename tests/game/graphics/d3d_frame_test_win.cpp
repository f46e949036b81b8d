// The Direct3D frame state in a window: the virtual back buffer switch and
// the surface redirections, the per-draw settings and the present; and the
// neutral answers without Direct3D.
#include <d3d9.h>

#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/frame_fps.h"
#include "tests/game/graphics/offscreen_fixture_win.h"

namespace {

using namespace qvtest;

class D3DFrame : public OffscreenTest {};

TEST_F(D3DFrame, VirtualBackBufferRedirectsOnlyTheBackBuffer) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  DDSURFACEDATA* lpSD = &g_BackBuffer;
  EXPECT_EQ(D3DVirBackSD(lpSD), 0);
  EXPECT_EQ(lpSD, &g_BackBuffer);

  D3DSetVirBack(1);
  EXPECT_EQ(lpDTCon->bVirBack, 1);
  EXPECT_EQ(lpDTCon->lpHomeTarget, &g_BackBuffer);
  EXPECT_EQ(D3DVirBackSD(lpSD), 1);
  EXPECT_EQ(lpSD, &g_VirBackBuffer);
  DDSURFACEDATA* lpWork = &g_WorkSD;
  EXPECT_EQ(D3DVirBackSD(lpWork), 0);
  EXPECT_EQ(lpWork, &g_WorkSD);

  for (int i = 0; i < 2; ++i) {
    D3DSetVirBack(0);
    EXPECT_EQ(lpDTCon->bVirBack, 0);
    EXPECT_EQ(lpDTCon->bFlushVirBack, 0);
    EXPECT_EQ(lpDTCon->nAlphaOp, D3DTOP_SELECTARG1);
    EXPECT_EQ(lpDTCon->lpHomeTarget, &g_VirBackBuffer);
  }
  IDirect3DSurface9* pTarget = nullptr;
  ASSERT_EQ(lpDevice->GetRenderTarget(0, &pTarget), D3D_OK);
  EXPECT_EQ(pTarget, g_VirBackBuffer.lpDT->lpSurface);
  pTarget->Release();
}

TEST_F(D3DFrame, MirrorsFollowTheirSource) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  DDSURFACEDATA source = {}, twin = {};
  twin.lpMirrorSD = &source;
  DDSURFACEDATA* lpSD = &twin;
  D3DMirrorSD(lpSD);
  EXPECT_EQ(lpSD, &source);
  D3DMirrorSD(lpSD);
  EXPECT_EQ(lpSD, &source);
  lpSD = nullptr;
  D3DMirrorSD(lpSD);
  EXPECT_EQ(lpSD, nullptr);
}

TEST_F(D3DFrame, PerDrawSettingsReset) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  D3DSetBlendMode(0x80FF0000);
  D3DSetColorOp(D3DTOP_ADD);
  D3DSetFilter(D3DTOP_DISABLE);
  EXPECT_EQ(lpDTCon->dwBlendColor, 0x80FF0000u);
  EXPECT_EQ(lpDTCon->nColorOp, D3DTOP_ADD);
  EXPECT_EQ(lpDTCon->nAlphaOp, D3DTOP_DISABLE);
  D3DResetBlendMode();
  D3DResetColorOp();
  D3DResetFilter();
  EXPECT_EQ(lpDTCon->dwBlendColor, 0xFFFFFFFFu);
  EXPECT_EQ(lpDTCon->nColorOp, 4);
  EXPECT_EQ(lpDTCon->nAlphaOp, 2);
}

// Frames at the game's rate in a window. With vertical sync off the frame
// timer holds each frame until it is due, so 31 frames at 60 per second
// take at least half a second; with it on the present leaves the pacing to
// the device and the timer is not asked. (A window under Xvfb cannot get
// the 60 Hz display that the start asks for with vertical sync, so the
// setting is switched on the started display.) Either way the frames,
// drawn into the virtual back buffer, reach the screen.
TEST_F(D3DFrame, PresentsInAWindow) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  const int32_t bKept = g_bDDVSync;
  POINT pt = {320, 240};
  ClientToScreen(hWnd_, &pt);
  for (const int bVSync : {1, 0}) {
    SCOPED_TRACE(bVSync);
    g_bDDVSync = bVSync;
    FrameFpsState() = cFpsDebug();
    const uint32_t dwColour = bVSync ? TestColour(DesktopBpp()) : 0xFFFFFFu;
    D3DSetVirBack(1);
    const DWORD dwStart = GetTickCount();
    for (int i = 0; i < 31; ++i) {
      ASSERT_EQ(D3DBeginScene(), 1);
      DDClearRGB(&g_BackBuffer, 0xFF000000u | (i == 30 ? dwColour : 0));
      ASSERT_EQ(D3DPresent(60, 0, 0), 1) << i;
      EXPECT_EQ(lpDTCon->bSceneOpen, 0);
    }
    const DWORD dwTook = GetTickCount() - dwStart;
    D3DSetVirBack(0);
    ExpectOnScreen(pt.x, pt.y, dwColour);
    if (bVSync) {
      EXPECT_EQ(FrameFpsState().m_nFrameCt_OneSec, 0u);
    } else {
      // The count starts again each second: on a busy machine the frames
      // may reach into the next one.
      if (dwTook < 1000) {
        EXPECT_EQ(FrameFpsState().m_nFrameCt_OneSec, 31u);
      } else {
        EXPECT_GT(FrameFpsState().m_nFrameCt_OneSec, 0u);
      }
      EXPECT_GE(dwTook, 490u);
    }
  }
  g_bDDVSync = bKept;
}

TEST_F(D3DFrame, NeutralWithoutDirect3D) {
  if (!StartDirectDraw()) QV_DISPLAY_MISSING("DirectDraw");
  ASSERT_EQ(lpDTCon, nullptr);
  D3DSetVirBack(1);
  DDSURFACEDATA* lpSD = &g_BackBuffer;
  EXPECT_EQ(D3DVirBackSD(lpSD), 0);
  EXPECT_EQ(lpSD, &g_BackBuffer);
  DDSURFACEDATA source = {}, twin = {};
  twin.lpMirrorSD = &source;
  lpSD = &twin;
  D3DMirrorSD(lpSD);
  EXPECT_EQ(lpSD, &twin);
  D3DSetFilter(1);
  EXPECT_EQ(D3DPresent(60, 0, 0), 1);
}

}  // namespace
