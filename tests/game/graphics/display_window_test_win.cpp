// The display in a window, on both back ends, at the desktop's depth (the
// tests run on a 24-bit screen, which Wine shows as 32 bits, and again on a
// 16-bit one).
#include <d3d9.h>
#include <ddraw.h>

#include <regex>

#include "base/report.h"
#include "framework/windows/display_hook_win.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_dialog_mode_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/display_report_win.h"
#include "tests/game/graphics/display_fixture_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

class DisplayWindow : public DisplayTest {};

TEST_F(DisplayWindow, Direct3DAtTheDesktopDepth) {
  const int nBpp = DesktopBpp();
  ASSERT_TRUE(nBpp == 32 || nBpp == 16) << nBpp;
  // A 16-bit window renders into A1R5G5B5; where the adapter cannot, the
  // start fails before anything draws and the start-up falls back.
  if (nBpp == 16 && !CanRenderTo(D3DFMT_A1R5G5B5)) {
    EXPECT_FALSE(Init(1, 16, 1));
    EXPECT_TRUE(ReportHas("VSync : 0"));
    EXPECT_TRUE(ReportHas("CreateDevice Err"));
    EXPECT_EQ(lpDevice, nullptr);
    DDRelease();
    ExpectReleased();
    return;
  }
  ASSERT_TRUE(Init(1, nBpp, 1));
  ASSERT_NE(lpDTCon, nullptr);
  EXPECT_EQ(lpDDCon, nullptr);
  ASSERT_NE(lpDevice, nullptr);
  EXPECT_EQ(g_bDDReady, 1);
  EXPECT_EQ(g_bDDInitOnce, 1);
  EXPECT_EQ(g_nDDBytesPerPixel, nBpp / 8);

  const char* pFormat = nBpp == 32 ? "X8R8G8B8" : "A1R5G5B5";
  std::vector<std::string> lines = ReportLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "VSync : 0");
  EXPECT_TRUE(lines[1] == "Device HAL-HARD" || lines[1] == "Device HAL-SOFT") << lines[1];
  EXPECT_EQ(lines[2], pFormat);

  // The context as the drawing layer finds it.
  const DTCONTEXT& con = *lpDTCon;
  EXPECT_EQ(con.fmtBack, nBpp == 32 ? D3DFMT_X8R8G8B8 : D3DFMT_A1R5G5B5);
  EXPECT_EQ(con.fmtTex, nBpp == 32 ? D3DFMT_A8R8G8B8 : D3DFMT_A1R5G5B5);
  EXPECT_EQ(con.pp.Windowed, TRUE);
  EXPECT_EQ(con.pp.BackBufferWidth, 0u);
  EXPECT_EQ(con.pp.BackBufferCount, 1u);
  EXPECT_EQ(con.pp.Flags, static_cast<DWORD>(D3DPRESENTFLAG_LOCKABLE_BACKBUFFER));
  EXPECT_EQ(con.pp.PresentationInterval, D3DPRESENT_INTERVAL_IMMEDIATE);
  EXPECT_EQ(con.pp.EnableAutoDepthStencil, FALSE);
  EXPECT_EQ(con.nDeviceType, D3DDEVTYPE_HAL);
  EXPECT_EQ(con.dwBlendColor, 0xFFFFFFFFu);
  EXPECT_EQ(con.nColorOp, 4);
  EXPECT_EQ(con.nAlphaOp, 2);
  // The two screen-size render targets took the first restore indexes.
  EXPECT_EQ(con.nNextIndex, 3);
  EXPECT_EQ(con.nNextFont, 0);
  EXPECT_EQ(con.bSceneOpen, 0);
  EXPECT_EQ(con.bVirBack, 0);
  EXPECT_EQ(con.lpHomeTarget, &g_VirBackBuffer);
  EXPECT_TRUE(con.strTexErrMsg.empty());
  const DDPIXELLAYOUT k8888 = {16, 8, 0, 24, 255, 255, 255, 255};
  const DDPIXELLAYOUT k1555 = {10, 5, 0, 15, 31, 31, 31, 1};
  EXPECT_TRUE(SameLayout(g_PixelLayout, nBpp == 32 ? k8888 : k1555));
  DWORD dwCull = 0, dwSrcBlend = 0, dwMinFilter = 0;
  lpDevice->GetRenderState(D3DRS_CULLMODE, &dwCull);
  lpDevice->GetRenderState(D3DRS_SRCBLEND, &dwSrcBlend);
  lpDevice->GetSamplerState(1, D3DSAMP_MINFILTER, &dwMinFilter);
  EXPECT_EQ(dwCull, static_cast<DWORD>(D3DCULL_NONE));
  EXPECT_EQ(dwSrcBlend, static_cast<DWORD>(D3DBLEND_SRCALPHA));
  EXPECT_EQ(dwMinFilter, static_cast<DWORD>(D3DTEXF_POINT));

  // The back buffer is the device's, lockable, with its own quad buffer.
  ASSERT_NE(g_BackBuffer.lpDT, nullptr);
  const DTDATA& back = *g_BackBuffer.lpDT;
  EXPECT_STREQ(g_BackBuffer.szName, "BackBuffer");
  EXPECT_EQ(g_BackBuffer.nWidth, 640);
  EXPECT_EQ(g_BackBuffer.nTexHeight, 480);
  EXPECT_EQ(back.bRenderTarget, 1);
  EXPECT_EQ(back.nRestoreIndex, 0);
  ASSERT_NE(back.lpSurface, nullptr);
  ASSERT_NE(back.lpVB, nullptr);
  D3DVERTEXBUFFER_DESC vb = {};
  back.lpVB->GetDesc(&vb);
  EXPECT_EQ(vb.Size, 112u);
  EXPECT_EQ(vb.FVF, 0x144u);
  EXPECT_EQ(vb.Pool, D3DPOOL_MANAGED);
  EXPECT_EQ(back.Desc.Width, 640u);
  EXPECT_EQ(back.Desc.Format, con.fmtBack);
  EXPECT_STREQ(g_VirBackBuffer.szName, "VirBackBuffer");
  EXPECT_STREQ(g_WorkSD.szName, "WorkSD");
  // Both screen-size render targets, listed for the restore.
  for (DDSURFACEDATA* p : {&g_VirBackBuffer, &g_WorkSD}) {
    ASSERT_NE(p->lpDT, nullptr);
    EXPECT_NE(p->lpDT->lpTexture, nullptr);
    EXPECT_NE(p->lpDT->lpSystemSurface, nullptr);
    EXPECT_EQ(p->lpDT->bRenderTarget, 1);
    EXPECT_EQ(p->nWidth, 640);
    EXPECT_EQ(p->nHeight, 480);
    EXPECT_GT(p->lpDT->nRestoreIndex, 0);
  }
  EXPECT_EQ(g_RestoreList, (std::list<DDSURFACEDATA*>{&g_VirBackBuffer, &g_WorkSD}));
  EXPECT_EQ(g_Primary.lpDT, nullptr);
  EXPECT_EQ(g_Primary.lpDDS, nullptr);

  // A frame: cleared to a colour inside a scene, read back from the
  // lockable back buffer, presented, and found on the screen.
  EXPECT_EQ(D3DBeginScene(), 1);
  EXPECT_EQ(lpDTCon->bSceneOpen, 1);
  EXPECT_EQ(D3DBeginScene(), 1);  // stays open
  const uint32_t dwColour = TestColour(nBpp);
  // The textures made at the start leave their home target current; draws
  // into the frame make the back buffer the target first.
  ASSERT_EQ(D3DSetRenderTarget(0, &g_BackBuffer), 1);
  ASSERT_EQ(lpDevice->Clear(0, nullptr, D3DCLEAR_TARGET, dwColour, 1.0f, 0), D3D_OK);
  D3DEndScene();
  EXPECT_EQ(lpDTCon->bSceneOpen, 0);
  D3DEndScene();
  EXPECT_EQ(BackBufferPixel(320, 240), nBpp == 32 ? dwColour : PackColour(k1555, dwColour));
  ASSERT_EQ(lpDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  POINT pt = {320, 240};
  ClientToScreen(hWnd_, &pt);

  ExpectOnScreen(pt.x, pt.y, dwColour);

  // The display part of the report, with the DxDiag part and the table.
  EXPECT_EQ(SysReportDisplay(1), 1);
  lines = ReportLines();
  auto at = std::find(lines.begin(), lines.end(), "Mode : Window");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), "Bpp : " + std::to_string(nBpp));
  const std::vector<std::string> rest(at + 2, lines.end());
  const std::regex texMem("TextureMem : [0-9]+MB");
  const std::regex row("([A-Z]{2})-SU(○ |× |？ |－ )\\1-TE(○ |× |？ |－ )");
  int nTexMem = 0, nDevices = 0, nRows = 0;
  for (const std::string& s : rest) {
    EXPECT_EQ(s.find("VRAM"), std::string::npos) << s;
    nTexMem += std::regex_match(s, texMem);
    nDevices += s == "---デバイス0";
    nRows += std::regex_match(s, row);
  }
  EXPECT_EQ(nTexMem, 1);
  EXPECT_EQ(nDevices, 1);
  EXPECT_EQ(nRows, 11);
  EXPECT_NE(std::find(rest.begin(), rest.end(), "RE-SU○ RE-TE○ "), rest.end());

  DDRelease();
  ExpectReleased();
  EXPECT_TRUE(TakeShownBoxes().empty());
}

TEST_F(DisplayWindow, DirectDrawAtTheDesktopDepth) {
  const int nBpp = DesktopBpp();
  ASSERT_TRUE(Init(0, nBpp, 1, 1));
  ASSERT_NE(lpDDCon, nullptr);
  EXPECT_EQ(lpDTCon, nullptr);
  EXPECT_EQ(g_bDDReady, 1);
  EXPECT_TRUE(ReportHas("VSync : 1"));

  // The client area on the screen, the surfaces of its size.
  RECT rcClient = {};
  GetClientRect(hWnd_, &rcClient);
  POINT pt = {0, 0};
  ClientToScreen(hWnd_, &pt);
  EXPECT_EQ(g_rcDDClient.left, pt.x);
  EXPECT_EQ(g_rcDDClient.top, pt.y);
  EXPECT_EQ(g_rcDDClient.right - g_rcDDClient.left, rcClient.right);
  EXPECT_EQ(g_rcDDClient.bottom - g_rcDDClient.top, rcClient.bottom);
  ASSERT_NE(g_Primary.lpDDS, nullptr);
  IDirectDrawSurface7* pPrimary = g_Primary.lpDDS->lpSurface;
  ASSERT_NE(pPrimary, nullptr);
  ASSERT_NE(g_BackBuffer.lpDDS, nullptr);
  IDirectDrawSurface7* pBack = g_BackBuffer.lpDDS->lpSurface;
  ASSERT_NE(pBack, nullptr);
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  ASSERT_EQ(pBack->GetSurfaceDesc(&desc), DD_OK);
  EXPECT_EQ(static_cast<LONG>(desc.dwWidth), rcClient.right);
  EXPECT_EQ(static_cast<LONG>(desc.dwHeight), rcClient.bottom);
  EXPECT_TRUE(desc.ddsCaps.dwCaps & DDSCAPS_OFFSCREENPLAIN);
  EXPECT_EQ(g_BackBuffer.nWidth, rcClient.right);
  EXPECT_EQ(g_BackBuffer.nMemKind, 0);
  ASSERT_NE(g_DDWork.lpDDS, nullptr);
  ASSERT_EQ(g_DDWork.lpDDS->lpSurface->GetSurfaceDesc(&desc), DD_OK);
  EXPECT_TRUE(desc.ddsCaps.dwCaps & DDSCAPS_SYSTEMMEMORY);
  EXPECT_EQ(g_DDWork.nMemKind, 1);

  // The clipper binds the primary to the window.
  ASSERT_NE(g_lpDDClipper, nullptr);
  IDirectDrawClipper* pClipper = nullptr;
  ASSERT_EQ(pPrimary->GetClipper(&pClipper), DD_OK);
  EXPECT_EQ(pClipper, g_lpDDClipper);
  pClipper->Release();
  HWND hClipWnd = nullptr;
  g_lpDDClipper->GetHWnd(&hClipWnd);
  EXPECT_EQ(hClipWnd, hWnd_);
  ASSERT_NE(g_lpDDPalette, nullptr);
  PALETTEENTRY entries[256];
  ASSERT_EQ(g_lpDDPalette->GetEntries(0, 0, 256, entries), DD_OK);
  EXPECT_EQ(entries[9].peRed, 9);
  EXPECT_EQ(entries[9].peGreen, 0);
  EXPECT_EQ(entries[100].peGreen, 100);
  EXPECT_EQ(entries[246].peGreen, 0);

  // The layout of the primary's masks.
  const DDPIXELLAYOUT k888 = {16, 8, 0, 0, 255, 255, 255, 0};
  const DDPIXELLAYOUT k565 = {11, 5, 0, 0, 31, 63, 31, 0};
  EXPECT_TRUE(SameLayout(g_PixelLayout, nBpp == 32 ? k888 : k565));

  // A colour filled into the back buffer and copied to the window.
  DDBLTFX fx = {};
  fx.dwSize = sizeof(fx);
  const uint32_t dwColour = TestColour(nBpp);
  const uint32_t dwPixel = PackColour(g_PixelLayout, dwColour);
  fx.dwFillColor = dwPixel;
  ASSERT_EQ(pBack->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx), DD_OK);
  ASSERT_EQ(pPrimary->Blt(&g_rcDDClient, pBack, nullptr, DDBLT_WAIT, nullptr), DD_OK);
  const uint32_t dwRead = SurfacePixel(pPrimary, g_rcDDClient.left + 8, g_rcDDClient.top + 8);
  EXPECT_EQ(dwRead, dwPixel);
  ExpectOnScreen(g_rcDDClient.left + 8, g_rcDDClient.top + 8, dwColour);

  // The display part of the report: video memory and refresh rate.
  EXPECT_EQ(SysReportDisplay(1), 1);
  std::vector<std::string> lines = ReportLines();
  auto at = std::find(lines.begin(), lines.end(), "Mode : Window");
  ASSERT_NE(at, lines.end());
  ASSERT_EQ(lines.end() - at, 5);
  EXPECT_EQ(at[1], "Bpp : " + std::to_string(nBpp));
  EXPECT_TRUE(std::regex_match(at[2], std::regex("VRAM Total : [0-9]+\\.[0-9]{3}MB"))) << at[2];
  EXPECT_TRUE(std::regex_match(at[3], std::regex("VRAM Free : [0-9]+\\.[0-9]{3}MB"))) << at[3];
  EXPECT_TRUE(std::regex_match(at[4], std::regex("RR : [0-9]+"))) << at[4];
  int nTotal = -1, nFree = -1;
  GetVidMem(nTotal, nFree);
  EXPECT_GT(nTotal, 0);
  EXPECT_LE(nFree, nTotal);

  // What the framework asks of the display.
  const cDisplayHook* pHook = GetDisplayHook();
  ASSERT_NE(pHook, nullptr);
  EXPECT_TRUE(pHook->pfnHasDisplay());
  EXPECT_TRUE(pHook->pfnIsWindowMode());
  EXPECT_FALSE(pHook->pfnIsDirectDraw8Bit());
  EXPECT_EQ(pHook->pfnMesBox, &DDMesBox);

  DDRelease();
  ExpectReleased();
  EXPECT_TRUE(TakeShownBoxes().empty());  // nothing was left unreleased
  GetVidMem(nTotal, nFree);
  EXPECT_EQ(nTotal, 0);
  EXPECT_EQ(nFree, 0);
}

// A second DirectDraw window start releases the first; a Direct3D start
// after a failed one finds nothing of it.
TEST_F(DisplayWindow, RestartsReleaseWhatCameBefore) {
  const int nBpp = DesktopBpp();
  ASSERT_TRUE(Init(0, nBpp, 1));
  ASSERT_TRUE(Init(0, nBpp, 1));
  EXPECT_NE(g_lpDD, nullptr);
  EXPECT_NE(g_Primary.lpDDS->lpSurface, nullptr);
  EXPECT_TRUE(TakeShownBoxes().empty());
  DDRelease();

  // Direct3D at 8 bits stops before any device; the release leaves no
  // context for DirectDraw to find.
  EXPECT_FALSE(Init(1, 8, 1));
  EXPECT_EQ(lpDevice, nullptr);
  EXPECT_NE(lpDTCon, nullptr);
  DDRelease();
  ExpectReleased();
  ASSERT_TRUE(Init(0, nBpp, 1));
  EXPECT_EQ(lpDTCon, nullptr);
  EXPECT_NE(lpDDCon, nullptr);
}

TEST_F(DisplayWindow, NothingToReleaseAndAnUnknownWindowMode) {
  DDRelease();
  DDEnd();
  ExpectReleased();
  EXPECT_FALSE(Init(0, DesktopBpp(), 2));
  EXPECT_FALSE(Init(1, DesktopBpp(), -1));
  ExpectReleased();
  EXPECT_TRUE(ReportLines().empty());
  // Without a device a scene never opens.
  EXPECT_EQ(D3DBeginScene(), 0);
  D3DEndScene();
}

// In a window a box needs no dialog mode: it shows as it is and gives the
// button chosen; without a display the same holds.
TEST_F(DisplayWindow, BoxesGiveTheButtonChosen) {
  for (int bDirect3D : {1, 0}) {
    SCOPED_TRACE(bDirect3D);
    if (bDirect3D && DesktopBpp() == 16 && !CanRenderTo(D3DFMT_A1R5G5B5)) continue;
    ASSERT_TRUE(Init(bDirect3D, DesktopBpp(), 1));
    if (bDirect3D) {
      ASSERT_EQ(D3DBeginScene(), 1);
    }
    for (int nAnswer : {IDYES, IDNO}) {
      SetBoxAnswer(nAnswer);
      EXPECT_EQ(DDMesBox("Yes or No?", "c", MB_YESNO), nAnswer);
    }
    SetBoxAnswer(IDOK);
    std::vector<ShownBox> boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Yes or No?");
    EXPECT_EQ(boxes[1].caption, "c");
    // The scene stays as it was.
    if (bDirect3D) {
      EXPECT_EQ(lpDTCon->bSceneOpen, 1);
    }
    EXPECT_EQ(DDSetDialogBoxMode(1), 1);
    EXPECT_EQ(DDSetDialogBoxMode(0), 1);
    if (bDirect3D) D3DEndScene();
    DDRelease();
  }
  EXPECT_EQ(DDSetDialogBoxMode(1), 1);
  EXPECT_EQ(DDSetDialogBoxMode(0), 1);
}

TEST_F(DisplayWindow, VerticalSyncAsksFor60Hz) {
  ASSERT_TRUE(Init(1, Direct3DWindowBpp(), 1, 1));
  std::vector<std::string> lines = ReportLines();
  std::smatch m;
  int nRate = -1;
  for (const std::string& s : lines) {
    if (std::regex_match(s, m, std::regex("RefreshRate : ([0-9]+)"))) nRate = std::stoi(m[1]);
  }
  ASSERT_GE(nRate, 0);
  // A display that does not run at 60 Hz turns vertical sync off.
  const bool bOff = ReportHas("リフレッシュレートの変更に失敗しました！垂直同期が無効になります！");
  EXPECT_EQ(bOff, nRate != 60);
  EXPECT_EQ(g_bDDVSync, nRate == 60 ? 1 : 0);
  EXPECT_EQ(lpDTCon->pp.PresentationInterval,
            nRate == 60 ? static_cast<UINT>(D3DPRESENT_INTERVAL_DEFAULT) : D3DPRESENT_INTERVAL_IMMEDIATE);
}

TEST(DisplayReport, DdiVersion) {
  // Wine is a Windows of 6.0 or later.
  EXPECT_EQ(GetDdiVersion(), 9);
  const int nFromDxDiag = GetDdiVersionFromDxDiag();
  EXPECT_GT(nFromDxDiag, 8);
  // Without a display there is no DxDiag part.
  std::vector<std::string> v;
  EXPECT_EQ(DxDiagReport(v, 1), 0);
  EXPECT_TRUE(v.empty());
}

}  // namespace
