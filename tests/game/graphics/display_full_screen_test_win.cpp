// The display in full screen, on both back ends. Wine under Xvfb switches
// to 640x480 only on a screen of exactly that size, so these run in the
// _640 test entry and are skipped elsewhere.
#include <d3d9.h>
#include <ddraw.h>

#include "base/report.h"
#include "framework/windows/display_hook_win.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/display_report_win.h"
#include "tests/game/graphics/display_fixture_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

class DisplayFullScreen : public DisplayTest {
 protected:
  // The cursor count of this thread, which full screen takes below 0.
  static int CursorCount() {
    const int n = ShowCursor(TRUE);
    ShowCursor(FALSE);
    return n - 1;
  }
};

TEST_F(DisplayFullScreen, Direct3DAt32And16Bits) {
  QV_NEED_FULL_SCREEN();
  const DDPIXELLAYOUT k565 = {11, 5, 0, 16, 31, 63, 31, 0};
  for (int nBpp : {32, 16}) {
    SCOPED_TRACE(nBpp);
    ASSERT_TRUE(Init(1, nBpp, 0));
    ASSERT_NE(lpDTCon, nullptr);
    const D3DPRESENT_PARAMETERS& pp = lpDTCon->pp;
    EXPECT_EQ(pp.Windowed, FALSE);
    EXPECT_EQ(pp.BackBufferWidth, 640u);
    EXPECT_EQ(pp.BackBufferHeight, 480u);
    EXPECT_EQ(pp.FullScreen_RefreshRateInHz, 60u);
    EXPECT_EQ(pp.BackBufferFormat, nBpp == 32 ? D3DFMT_X8R8G8B8 : D3DFMT_R5G6B5);
    EXPECT_TRUE(ReportHas(nBpp == 32 ? "X8R8G8B8" : "R5G6B5"));
    if (nBpp == 16) {
      EXPECT_TRUE(SameLayout(g_BackPixelLayout, k565));
    }
    EXPECT_LT(CursorCount(), 0);

    const uint32_t dwColour = TestColour(nBpp);
    ASSERT_EQ(D3DBeginScene(), 1);
    // The textures made at the start leave their home target current;
    // draws into the frame make the back buffer the target first.
    ASSERT_EQ(D3DSetRenderTarget(0, &g_BackBuffer), 1);
    ASSERT_EQ(lpDevice->Clear(0, nullptr, D3DCLEAR_TARGET, dwColour, 1.0f, 0), D3D_OK);
    D3DEndScene();
    EXPECT_EQ(BackBufferPixel(100, 100), nBpp == 32 ? dwColour : PackColour(k565, dwColour));
    ASSERT_EQ(lpDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    ExpectOnScreen(100, 100, dwColour);

    // Boxes over the full-screen display go through the dialog mode, which
    // first ends a scene left open, and give the button chosen.
    const cDisplayHook* pHook = GetDisplayHook();
    ASSERT_NE(pHook, nullptr);
    EXPECT_FALSE(pHook->pfnIsWindowMode());
    EXPECT_EQ(FullScreenDisplay(), pHook);
    ASSERT_EQ(D3DBeginScene(), 1);
    SetBoxAnswer(IDNO);
    EXPECT_EQ(MsgBox("over the display", "c", MB_YESNO), IDNO);
    SetBoxAnswer(IDOK);
    EXPECT_EQ(lpDTCon->bSceneOpen, 0);
    EXPECT_LT(CursorCount(), 0);
    std::vector<ShownBox> boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "over the display");

    EXPECT_EQ(SysReportDisplay(0), 1);
    EXPECT_TRUE(ReportHas("Mode : Fullscreen"));
    EXPECT_TRUE(ReportHas("Bpp : " + std::to_string(nBpp)));
    EXPECT_FALSE(ReportHas("AU-SU○ AU-TE○ ") || ReportHas("RE-SU○ RE-TE○ "));  // no table asked for
    DDRelease();
    ExpectReleased();
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    while (ShowCursor(TRUE) < 0) {
    }
  }
}

TEST_F(DisplayFullScreen, DirectDrawAt32Bits) {
  QV_NEED_FULL_SCREEN();
  ASSERT_TRUE(Init(0, 32, 0));
  ASSERT_NE(lpDDCon, nullptr);
  // A bare pop-up: the caption is gone.
  const LONG nStyle = GetWindowLongA(hWnd_, GWL_STYLE);
  EXPECT_TRUE(nStyle & WS_POPUP);
  EXPECT_EQ(nStyle & WS_CAPTION, 0);
  EXPECT_TRUE(GetWindowLongA(hWnd_, GWL_EXSTYLE) & WS_EX_TOPMOST);
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  ASSERT_EQ(g_lpDD->GetDisplayMode(&desc), DD_OK);
  EXPECT_EQ(desc.dwWidth, 640u);
  EXPECT_EQ(desc.dwHeight, 480u);
  EXPECT_EQ(desc.ddpfPixelFormat.dwRGBBitCount, 32u);

  // A flipping primary with one back buffer attached.
  IDirectDrawSurface7* pPrimary = g_Primary.lpDDS->lpSurface;
  IDirectDrawSurface7* pBack = g_BackBuffer.lpDDS->lpSurface;
  ASSERT_NE(pPrimary, nullptr);
  ASSERT_NE(pBack, nullptr);
  DDSCAPS2 caps = {};
  ASSERT_EQ(pPrimary->GetCaps(&caps), DD_OK);
  EXPECT_TRUE(caps.dwCaps & DDSCAPS_PRIMARYSURFACE);
  EXPECT_TRUE(caps.dwCaps & DDSCAPS_FLIP);
  ASSERT_EQ(pBack->GetCaps(&caps), DD_OK);
  EXPECT_TRUE(caps.dwCaps & DDSCAPS_BACKBUFFER);
  EXPECT_EQ(g_Primary.nWidth, 640);
  EXPECT_EQ(g_BackBuffer.nHeight, 480);
  ASSERT_NE(g_DDWork.lpDDS, nullptr);
  ASSERT_EQ(g_DDWork.lpDDS->lpSurface->GetCaps(&caps), DD_OK);
  EXPECT_TRUE(caps.dwCaps & DDSCAPS_SYSTEMMEMORY);
  EXPECT_EQ(g_lpDDClipper, nullptr);
  const DDPIXELLAYOUT k888 = {16, 8, 0, 0, 255, 255, 255, 0};
  EXPECT_TRUE(SameLayout(g_PixelLayout, k888));
  EXPECT_LT(CursorCount(), 0);

  // A frame drawn into the back buffer shows after the flip.
  const uint32_t dwColour = TestColour(32);
  DDBLTFX fx = {};
  fx.dwSize = sizeof(fx);
  fx.dwFillColor = PackColour(g_PixelLayout, dwColour);
  ASSERT_EQ(pBack->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx), DD_OK);
  ASSERT_EQ(pPrimary->Flip(nullptr, DDFLIP_WAIT), DD_OK);
  EXPECT_EQ(SurfacePixel(pPrimary, 50, 60), dwColour);
  ExpectOnScreen(50, 60, dwColour);

  // A box over the flipping display shows on the GDI surface and gives the
  // button chosen; the cursor is hidden again afterwards.
  SetBoxAnswer(IDYES);
  EXPECT_EQ(MsgBox("over the display", "c", MB_YESNO), IDYES);
  SetBoxAnswer(IDOK);
  EXPECT_EQ(TakeShownBoxes().size(), 1u);
  EXPECT_LT(CursorCount(), 0);

  EXPECT_EQ(SysReportDisplay(1), 1);
  EXPECT_TRUE(ReportHas("Mode : Fullscreen"));
  EXPECT_TRUE(ReportHas("Bpp : 32"));
  DDRelease();
  ExpectReleased();
}

TEST_F(DisplayFullScreen, DirectDrawAt8BitsWithItsPalette) {
  QV_NEED_FULL_SCREEN();
  ASSERT_TRUE(Init(0, 8, 0));
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  ASSERT_EQ(g_lpDD->GetDisplayMode(&desc), DD_OK);
  EXPECT_EQ(desc.ddpfPixelFormat.dwRGBBitCount, 8u);
  IDirectDrawPalette* pPalette = nullptr;
  ASSERT_EQ(g_Primary.lpDDS->lpSurface->GetPalette(&pPalette), DD_OK);
  EXPECT_EQ(pPalette, g_lpDDPalette);
  pPalette->Release();
  // A ramp until the palette picture comes; entry 0 is blue.
  PALETTEENTRY entries[256];
  ASSERT_EQ(g_lpDDPalette->GetEntries(0, 0, 256, entries), DD_OK);
  EXPECT_EQ(entries[0].peRed, 0);
  EXPECT_EQ(entries[0].peBlue, 255);
  EXPECT_EQ(entries[200].peRed, 200);
  EXPECT_EQ(entries[200].peGreen, 200);
  EXPECT_EQ(entries[200].peBlue, 0);

  // Around the system's dialogs entry 0 is black, then what is in force.
  const cDisplayHook* pHook = GetDisplayHook();
  ASSERT_NE(pHook, nullptr);
  EXPECT_TRUE(pHook->pfnIsDirectDraw8Bit());
  g_PaletteCur[0] = PALETTEENTRY{10, 20, 30, PC_EXPLICIT};
  pHook->pfnSetPaletteEntry0Black(true);
  ASSERT_EQ(g_lpDDPalette->GetEntries(0, 0, 1, entries), DD_OK);
  EXPECT_EQ(entries[0].peRed + entries[0].peGreen + entries[0].peBlue, 0);
  pHook->pfnSetPaletteEntry0Black(false);
  ASSERT_EQ(g_lpDDPalette->GetEntries(0, 0, 1, entries), DD_OK);
  EXPECT_EQ(entries[0].peRed, 10);
  EXPECT_EQ(entries[0].peGreen, 20);
  EXPECT_EQ(entries[0].peBlue, 30);
  g_PaletteCur[0] = PALETTEENTRY{};
  DDRelease();
  ExpectReleased();
}

}  // namespace
