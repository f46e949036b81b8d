// The Direct3D frame state in a window: the virtual back buffer switch and
// the surface redirections, the per-draw settings and the present; and the
// neutral answers without Direct3D.
#include <d3d9.h>

#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_surface_win.h"
#include "tests/game/graphics/offscreen_fixture_win.h"

namespace {

using namespace qvtest;

class D3DFrame : public OffscreenTest {};

TEST_F(D3DFrame, VirtualBackBufferRedirectsOnlyTheBackBuffer) {
  if (!StartDirect3D()) GTEST_SKIP() << "no Direct3D on this desktop";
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
  if (!StartDirect3D()) GTEST_SKIP() << "no Direct3D on this desktop";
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
  if (!StartDirect3D()) GTEST_SKIP() << "no Direct3D on this desktop";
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

TEST_F(D3DFrame, PresentsInAWindow) {
  if (!StartDirect3D()) GTEST_SKIP() << "no Direct3D on this desktop";
  const int32_t bKept = g_bDDVSync;
  for (const int bVSync : {1, 0}) {
    g_bDDVSync = bVSync;
    D3DSetVirBack(1);
    EXPECT_EQ(D3DPresent(0, 0, 0), 1) << bVSync;
    EXPECT_EQ(lpDTCon->bSceneOpen, 0);
    D3DSetVirBack(0);
  }
  g_bDDVSync = bKept;
}

TEST_F(D3DFrame, NeutralWithoutDirect3D) {
  if (!StartDirectDraw()) GTEST_SKIP() << "no DirectDraw on this desktop";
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
