// Off-screen surfaces on Direct3D in a window: the sample sheets loaded by
// table entry, empty render targets and system-memory textures, the
// mirror links, a render target that runs out of video memory, and the
// render-target switch.
#include <d3d9.h>

#include <algorithm>
#include <cstdio>

#include "base/report.h"
#include "game/graphics/bitmap_copy.h"
#include "game/graphics/bitmap_copy_win.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/graphics/surface_containers.h"
#include "tests/game/graphics/offscreen_fixture_win.h"
#include "tests/game/graphics/video_memory_win.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

bool Listed(const DDSURFACEDATA& sd) {
  return std::find(g_RestoreList.begin(), g_RestoreList.end(), &sd) != g_RestoreList.end();
}

// Colours compared to what 5 bits per component hold.
bool Near(uint32_t a, uint32_t b) {
  for (int nShift : {0, 8, 16, 24}) {
    const int d = static_cast<int>(a >> nShift & 0xFF) - static_cast<int>(b >> nShift & 0xFF);
    if (d > 8 || d < -8) return false;
  }
  return true;
}

class OffscreenD3D : public OffscreenTest {};

TEST_F(OffscreenD3D, TheSheetsLoadByEntry) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  const BmpImage block = DecodeFile("bmp/Block.bmp");
  ASSERT_FALSE(block.vTable.empty());
  // The transparent colour: palette colour 0; new render targets start as
  // the back buffer's transparent colour.
  const BmpColor trans = block.vTable[0];
  lpDTCon->rgbTransmit = lpDTCon->rgbTransmit16 = RGBTRIPLE{trans.b, trans.g, trans.r};
  lpDTCon->dwTransBack = 0xFF102030;
  InitSurfaceTable();
  std::vector<int> all;
  for (int i = 1; i < kOffScreenCount; ++i) all.push_back(i);
  ASSERT_TRUE(DDLoadOffScreens(g_OffScreen, all.data(), static_cast<int>(all.size())));
  EXPECT_TRUE(TakeShownBoxes().empty());
  // The missing background layers are optional.
  EXPECT_TRUE(ReportHas("LoadImage Err 背景その1.bmp"));

  // A sheet with its own managed texture, listed for the restore.
  DDSURFACEDATA& sheet = g_OffScreen[4];
  ASSERT_NE(sheet.lpDT, nullptr);
  ASSERT_NE(sheet.lpDT->lpTexture, nullptr);
  EXPECT_STREQ(sheet.szName, "OffScreenFromFile");
  EXPECT_STREQ(sheet.szFileName, "bmp\\Character1.bmp");
  EXPECT_EQ(sheet.nWidth, 640);
  EXPECT_EQ(sheet.nHeight, 480);
  EXPECT_GE(sheet.nTexWidth, 640);
  EXPECT_EQ(sheet.lpDT->Desc.Pool, D3DPOOL_MANAGED);
  EXPECT_EQ(sheet.lpDT->bRenderTarget, 0);
  EXPECT_EQ(sheet.lpDT->lpSystemSurface, nullptr);
  EXPECT_NE(sheet.lpDT->lpVB, nullptr);
  EXPECT_TRUE(Listed(sheet));
  // Its mirrored twin has only the size and is drawn from the sheet.
  const DDSURFACEDATA& twin = g_OffScreen[5];
  ASSERT_NE(twin.lpDT, nullptr);
  EXPECT_EQ(twin.lpDT->lpTexture, nullptr);
  EXPECT_EQ(twin.lpDT->lpVB, nullptr);
  EXPECT_EQ(twin.nWidth, 640);
  EXPECT_EQ(twin.nTexHeight, 480);
  EXPECT_EQ(twin.nMirrorWidth, 32);
  EXPECT_EQ(twin.lpMirrorSD, &sheet);
  EXPECT_FALSE(Listed(twin));
  EXPECT_EQ(g_OffScreen[23].lpMirrorSD, &sheet);
  EXPECT_EQ(g_OffScreen[23].nMemKind, kDDMemSystem);
  // Every restore index is its own.
  std::vector<int32_t> indexes;
  for (const DDSURFACEDATA* p : g_RestoreList) indexes.push_back(p->lpDT->nRestoreIndex);
  std::sort(indexes.begin(), indexes.end());
  EXPECT_TRUE(std::adjacent_find(indexes.begin(), indexes.end()) == indexes.end());

  // The block sheet's texels: colour 0 see-through, the rest opaque.
  DDSURFACEDATA& blocks = g_OffScreen[2];
  const std::vector<uint32_t> texels = ReadPixels(blocks);
  ASSERT_EQ(texels.size(), block.vPixels.size());
  const int nBits = PixelBits(blocks);
  int nSeeThrough = 0;
  for (size_t i = 0; i < texels.size(); i += 7) {
    const BmpColor c = block.vTable[block.vPixels[i]];
    if (c.SameRgb(trans)) {
      ++nSeeThrough;
      EXPECT_EQ(TexelArgb(texels[i], nBits) >> 24, 0u) << i;
    } else {
      const uint32_t dwWant = 0xFF000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
      ASSERT_TRUE(Near(TexelArgb(texels[i], nBits), dwWant))
          << i << std::hex << " " << texels[i] << " " << dwWant;
    }
  }
  EXPECT_GT(nSeeThrough, 0);

  // The empty entries: render targets cleared, system-memory textures.
  DDSURFACEDATA& target = g_OffScreen[68];
  ASSERT_NE(target.lpDT, nullptr);
  EXPECT_STREQ(target.szName, "OffScreen");
  EXPECT_STREQ(target.szFileName, "E");
  EXPECT_EQ(target.lpDT->bRenderTarget, 1);
  EXPECT_EQ(target.lpDT->Desc.Pool, D3DPOOL_DEFAULT);
  EXPECT_NE(target.lpDT->lpSystemSurface, nullptr);
  EXPECT_TRUE(Listed(target));
  const std::vector<uint32_t> cleared = ReadPixels(target);
  ASSERT_FALSE(cleared.empty());
  EXPECT_TRUE(Near(TexelArgb(cleared[321 * 640 + 17], PixelBits(target)), 0xFF102030));
  EXPECT_EQ(g_OffScreen[69].lpDT->lpTexture, nullptr);
  EXPECT_EQ(g_OffScreen[69].lpMirrorSD, &target);
  // Memory type 2 is made as 0.
  EXPECT_EQ(g_OffScreen[70].lpDT->nMemType, DTMEMORYTYPE_VIDEO_RT);
  EXPECT_EQ(g_OffScreen[70].lpDT->bRenderTarget, 1);
  const DTDATA& sys = *g_OffScreen[71].lpDT;
  EXPECT_EQ(sys.nMemType, DTMEMORYTYPE_SYSTEM);
  EXPECT_EQ(sys.bRenderTarget, 0);
  EXPECT_EQ(sys.Desc.Pool, D3DPOOL_SYSTEMMEM);
  EXPECT_EQ(sys.lpSystemSurface, nullptr);

  // Released by the display with the table; a released entry can be
  // released again.
  DDReleaseSurface(&sheet);
  DDReleaseSurface(&sheet);
  EXPECT_EQ(sheet.lpDT, nullptr);
  EXPECT_FALSE(Listed(sheet));
  EXPECT_EQ(g_OffScreen[5].lpMirrorSD, &sheet);
}

TEST_F(OffscreenD3D, EmptySurfaceOnPowerOfTwoTextures) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  lpDTCon->bPow2Tex = 1;
  DDSurfaceVec v;
  DDBmpInfoVec info;
  ASSERT_TRUE(DDAddSurface(v, info, 100, 37, 1, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0));
  const DDSURFACEDATA& sd = v[0];
  EXPECT_EQ(sd.nWidth, 100);
  EXPECT_EQ(sd.nHeight, 37);
  EXPECT_EQ(sd.nTexWidth, 128);
  EXPECT_EQ(sd.nTexHeight, 64);
  EXPECT_EQ(sd.lpDT->Desc.Width, 128u);
  EXPECT_EQ(sd.lpDT->bColorKey, 1);
  EXPECT_EQ(info[0].bColorKey, 1);
  EXPECT_TRUE(Listed(sd));
  // A surface without a texture takes no restore index.
  const int32_t nNext = lpDTCon->nNextIndex;
  ASSERT_TRUE(DDAddSurface(v, info, 100, 37, 1, kDDMemSystem, DTMEMORYTYPE_SYSTEM, 1));
  EXPECT_EQ(lpDTCon->nNextIndex, nNext);
  EXPECT_EQ(v[1].nTexWidth, 100);
  EXPECT_EQ(v[1].nMemKind, kDDMemSystem);
  DDReleaseSurfaceVec(v, info);
  EXPECT_FALSE(Listed(sd));
}

TEST_F(OffscreenD3D, RenderTargetThatRunsOutOfVideoMemory) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  DDSURFACEDATA sd = {};
  ASSERT_TRUE(DDCreateSurface(&sd, 64, 48, 1, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 0));
  DTDATA& dt = *sd.lpDT;
  const int32_t nIndex = dt.nRestoreIndex;
  // What the device restore releases before it makes the surface again.
  ReleaseCom(dt.lpTexture);
  ReleaseCom(dt.lpSurface);
  SetVideoMemoryFull(true);
  ASSERT_TRUE(DDCreateSurface(&sd, 64, 48, 1, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 1));
  EXPECT_TRUE(ReportHas("VRAM不足のためシステムメモリにテクスチャを作成します。(空)"));
  ASSERT_NE(dt.lpTexture, nullptr);
  ASSERT_NE(dt.lpSurface, nullptr);
  EXPECT_EQ(dt.nMemType, DTMEMORYTYPE_SYSTEM);
  EXPECT_EQ(dt.bRenderTarget, 0);
  EXPECT_EQ(dt.Desc.Pool, D3DPOOL_SYSTEMMEM);
  EXPECT_EQ(dt.nRestoreIndex, nIndex);
  EXPECT_EQ(std::count(g_RestoreList.begin(), g_RestoreList.end(), &sd), 1);
  EXPECT_EQ(D3DSetRenderTarget(0, &sd), 0);

  // Made again while its system-memory texture lives: nothing changes, no
  // second reference to its level.
  IDirect3DSurface9* pLevel = dt.lpSurface;
  pLevel->AddRef();
  const ULONG nRefs = pLevel->Release();
  ASSERT_TRUE(DDCreateSurface(&sd, 64, 48, 1, kDDMemVideo, DTMEMORYTYPE_SYSTEM, 0, 1));
  EXPECT_EQ(dt.lpSurface, pLevel);
  pLevel->AddRef();
  EXPECT_EQ(pLevel->Release(), nRefs);

  // A new surface and a picture reloaded after the reset fall back alike.
  DDSURFACEDATA fresh = {};
  ASSERT_TRUE(DDCreateSurface(&fresh, 32, 32, 0, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 0));
  EXPECT_EQ(fresh.lpDT->nMemType, DTMEMORYTYPE_SYSTEM);
  EXPECT_TRUE(Listed(fresh));
  SetVideoMemoryFull(false);
  DDSURFACEDATA pic = {};
  ASSERT_EQ(DDCreateSurfaceFromFile(&pic, "bmp\\Block.bmp", 1, DesktopBpp(), kDDMemVideo,
                                    DTMEMORYTYPE_VIDEO_RT, 0, 0, 0, 0, 0),
            0);
  ReleaseCom(pic.lpDT->lpTexture);
  ReleaseCom(pic.lpDT->lpSurface);
  SetVideoMemoryFull(true);
  ASSERT_EQ(DDCreateSurfaceFromFile(&pic, "bmp\\Block.bmp", 1, DesktopBpp(), kDDMemVideo,
                                    DTMEMORYTYPE_VIDEO_RT, 0, 0, 0, 0, 1),
            0);
  EXPECT_TRUE(ReportHas("VRAM不足のためシステムメモリにテクスチャを作成します。(bmp\\Block.bmp)"));
  ASSERT_NE(pic.lpDT->lpTexture, nullptr);
  EXPECT_EQ(pic.lpDT->Desc.Pool, D3DPOOL_SYSTEMMEM);
  EXPECT_EQ(std::count(g_RestoreList.begin(), g_RestoreList.end(), &pic), 1);
  DDReleaseSurface(&sd);
  DDReleaseSurface(&fresh);
  DDReleaseSurface(&pic);
}

TEST_F(OffscreenD3D, RenderTargetsAndMirrors) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  EXPECT_EQ(D3DSetRenderTarget(0, &g_WorkSD), 1);
  EXPECT_EQ(D3DSetRenderTarget(0, nullptr), 0);
  DDSURFACEDATA zero = {};
  EXPECT_EQ(D3DSetRenderTarget(0, &zero), 0);
  ASSERT_TRUE(Load({2}));
  EXPECT_EQ(D3DSetRenderTarget(0, &g_OffScreen[2]), 0);
  EXPECT_EQ(D3DSetRenderTarget(0, lpDTCon->lpHomeTarget), 1);

  // A sheet of three 4-pixel cells and 2 more columns, loaded mirrored: every
  // cell flipped in place, equal to the portable flip of the picture.
  const BmpSpec spec = [] {
    BmpSpec s;
    s.nWidth = 14;
    s.nHeight = 3;
    s.wBits = 24;
    s.pixel = [](int32_t x, int32_t y) { return static_cast<uint32_t>(0x102030 + 0x0B0000 * x + 0x21 * y); };
    return s;
  }();
  WriteFileBytes("cells.bmp", MakeBmp(spec));
  const size_t nListed = g_RestoreList.size();
  DDSURFACEDATA plain = {}, mirrored = {};
  ASSERT_EQ(DDCreateSurfaceFromFile(&plain, "cells.bmp", 0, DesktopBpp(), 0, 0, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(DDCreateSurfaceFromFile(&mirrored, "cells.bmp", 0, DesktopBpp(), 0, 0, 0, 0, 4, 0, 0), 0);
  EXPECT_EQ(mirrored.nMirrorWidth, 4);
  // The temporary copy is gone from the restore list.
  EXPECT_EQ(g_RestoreList.size(), nListed + 2);
  const std::vector<uint32_t> a = ReadPixels(plain), b = ReadPixels(mirrored);
  ASSERT_EQ(a.size(), 42u);
  ASSERT_EQ(b.size(), 42u);
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 14; ++x)
      EXPECT_EQ(b[y * 14 + x], a[y * 14 + (x < 12 ? MirrorInCell(x, 4) : x)]) << x << "," << y;
  }
  // A cell height alone mirrors nothing.
  DDSURFACEDATA rows = {};
  ASSERT_EQ(DDCreateSurfaceFromFile(&rows, "cells.bmp", 0, DesktopBpp(), 0, 0, 0, 0, 0, 2, 0), 0);
  EXPECT_EQ(ReadPixels(rows), a);
  for (DDSURFACEDATA* p : {&plain, &mirrored, &rows}) DDReleaseSurface(p);
}

TEST_F(OffscreenD3D, OnlyColourKeyedPicturesHaveSeeThroughTexels) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  lpDTCon->rgbTransmit = RGBTRIPLE{255, 0, 255};
  lpDTCon->rgbTransmit16 = RGBTRIPLE{255, 0, 255};
  BmpSpec spec;
  spec.nWidth = 2;
  spec.wBits = 24;
  spec.pixel = [](int32_t x, int32_t) { return x == 0 ? 0xFF00FFu : 0x00FF00u; };
  WriteFileBytes("key.bmp", MakeBmp(spec));
  DDSURFACEDATA keyed = {}, opaque = {};
  ASSERT_EQ(DDCreateSurfaceFromFile(&keyed, "key.bmp", 1, DesktopBpp(), 0, 0, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(DDCreateSurfaceFromFile(&opaque, "key.bmp", 0, DesktopBpp(), 0, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(keyed.lpDT->bColorKey, 1);
  EXPECT_EQ(opaque.lpDT->bColorKey, 0);
  const int nBits = PixelBits(keyed);
  EXPECT_EQ(TexelArgb(ReadPixels(keyed)[0], nBits) >> 24, 0u);
  EXPECT_EQ(TexelArgb(ReadPixels(keyed)[1], nBits), 0xFF00FF00u);
  EXPECT_EQ(TexelArgb(ReadPixels(opaque)[0], nBits), 0xFFFF00FFu);
  DDReleaseSurface(&keyed);
  DDReleaseSurface(&opaque);
}

TEST_F(OffscreenD3D, MissingPicturesAndTheSizeProbe) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  std::remove("bmp/Character2.bmp");
  std::remove("bmp/Shot.bmp");
  // An optional picture: nothing loaded, no box.
  EXPECT_TRUE(Load({6, 7}));
  EXPECT_TRUE(TakeShownBoxes().empty());
  EXPECT_TRUE(g_OffScreen[6].lpDT == nullptr || g_OffScreen[6].lpDT->lpTexture == nullptr);
  EXPECT_TRUE(ReportHas("LoadImage Err bmp\\Character2.bmp"));
  // A needed one: its box, and the loading stops there.
  EXPECT_FALSE(Load({20, 2}));
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "bmp\\Shot.bmp の読み込みに失敗！");
  EXPECT_EQ(boxes[0].caption, "エラー");
  EXPECT_EQ(g_OffScreen[2].lpDT, nullptr);

  // Direct3D holds any picture the device does, and copies none itself.
  int32_t nTooLarge = 7;
  EXPECT_EQ(DDCheckBmpSize(nTooLarge, "bmp\\Loading.bmp", 10, 10), 1);
  EXPECT_EQ(nTooLarge, 0);
  DDSURFACEDATA untouched = {};
  EXPECT_TRUE(CopyBitmap(&untouched, "bmp\\Block.bmp", 32, 0, 32, 0));
  EXPECT_TRUE(DDReloadSurface(&untouched, 32));
  EXPECT_EQ(untouched.lpDT, nullptr);
  EXPECT_EQ(untouched.szFileName[0], '\0');
}

}  // namespace
