// Direct3D blits and fills read back pixel by pixel: sprites with and
// without their transparent colour, mirrored stretches, the software path
// of system-memory sources, blends, palette fills clipped and see-through,
// the full-screen 16-bit back buffer, and a frame after a failed reset.
#include <d3d9.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/report.h"
#include "game/graphics/d3d_batch_win.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_restore_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/digit_text_win.h"
#include "game/graphics/display_draw_sink_win.h"
#include "game/graphics/frame_fps_win.h"
#include "game/graphics/offscreen_table.h"
#include "tests/game/graphics/offscreen_fixture_win.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

const uint32_t kMagenta = 0xFF00FF;

class D3DBlit : public OffscreenTest {
 protected:
  void TearDown() override {
    g_bRestoreTestResettable = false;
    for (DDSURFACEDATA* p : {&spr_, &sys_, &dst_}) DDReleaseSurface(p);
    for (DDSURFACEDATA& sd : more_) DDReleaseSurface(&sd);
    OffscreenTest::TearDown();
  }

  // The transparent colours as the palette sets them; palette entry 5
  // red, 6 green.
  void SetColours() {
    lpDTCon->rgbTransmit = lpDTCon->rgbTransmit16 = RGBTRIPLE{255, 0, 255};
    lpDTCon->dwTransTex = 0x00FF00FF;
    lpDTCon->dwTransBack = 0xFF102030;
    g_Palette[5] = PALETTEENTRY{255, 0, 0, 0};
    g_Palette[6] = PALETTEENTRY{0, 255, 0, 0};
  }

  // An 8x4 sprite whose columns 0 and 1 are the transparent colour, loaded
  // colour-keyed as a managed texture (spr_) and a system-memory one (sys_).
  void LoadSprite(std::function<uint32_t(int32_t, int32_t)> pixel) {
    LoadPicture(spr_, 8, 4, [pixel](int32_t x, int32_t y) { return x < 2 ? kMagenta : pixel(x, y); });
    ASSERT_EQ(DDCreateSurfaceFromFile(&sys_, "spr.bmp", 1, g_nDDBpp, kDDMemSystem, DTMEMORYTYPE_SYSTEM, 0, 0,
                                      0, 0, 0),
              0);
    ASSERT_EQ(sys_.lpDT->nMemType, DTMEMORYTYPE_SYSTEM);
  }

  // A colour-keyed managed texture of a generated picture, whose file
  // "spr.bmp" stays for further loads.
  void LoadPicture(DDSURFACEDATA& sd, int32_t nWidth, int32_t nHeight,
                   std::function<uint32_t(int32_t, int32_t)> pixel) {
    BmpSpec spec;
    spec.nWidth = nWidth;
    spec.nHeight = nHeight;
    spec.wBits = 24;
    spec.pixel = pixel;
    WriteFileBytes("spr.bmp", MakeBmp(spec));
    ASSERT_EQ(DDCreateSurfaceFromFile(&sd, "spr.bmp", 1, g_nDDBpp, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0, 0, 0, 0),
              0);
  }

  DDSURFACEDATA spr_ = {}, sys_ = {}, dst_ = {};
  std::array<DDSURFACEDATA, 4> more_ = {};
};

TEST_F(D3DBlit, SpritesFillsAndBlendsOnATexture) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  SetColours();
  LoadSprite([](int32_t x, int32_t y) { return static_cast<uint32_t>(x * 0x200000 + 0x8000 + y * 0x40); });
  ASSERT_TRUE(DDCreateSurface(&dst_, 48, 16, 1, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 0));
  const int nBits = PixelBits(dst_);
  const std::vector<uint32_t> s = ReadPixels(spr_);
  ASSERT_EQ(s.size(), 32u);
  ASSERT_EQ(ReadPixels(sys_), s);

  EXPECT_TRUE(DDClearRGB(&dst_, 0xFF0000FF));
  const uint32_t kBlue = ReadPixels(dst_)[0];
  EXPECT_EQ(TexelArgb(kBlue, nBits), 0xFF0000FFu);
  EXPECT_TRUE(DDBlt(&dst_, 0, 0, 8, 4, &spr_, 0, 0, 1));
  EXPECT_TRUE(DDBlt(&dst_, 8, 0, 8, 4, &spr_, 0, 0, 0));
  EXPECT_TRUE(DDBltStretch(&dst_, 16, 0, 8, 4, &spr_, 8, 0, -8, 4, 1));
  EXPECT_TRUE(DDBlt(&dst_, 24, 0, 8, 4, &sys_, 0, 0, 1));
  EXPECT_TRUE(DDBltStretch(&dst_, 32, 0, 8, 4, &sys_, 8, 0, -8, 4, 1));
  const DDBLEND black = {0xFF000000, D3DTOP_SELECTARG2};
  EXPECT_TRUE(DDBltBlend(&dst_, 40, 0, 8, 4, &spr_, 0, 0, 1, &black));
  EXPECT_EQ(lpDTCon->dwBlendColor, 0xFFFFFFFFu);
  EXPECT_EQ(lpDTCon->nColorOp, D3DTOP_MODULATE);
  EXPECT_TRUE(DDFillRect(&dst_, -10, 4, 20, 4, 5));
  EXPECT_TRUE(DDFillRect(&dst_, 0, 8, 4, 4, 0));
  EXPECT_TRUE(DDPset(&dst_, 20, 12, 5));
  EXPECT_FALSE(DDPset(&dst_, 48, 12, 5));

  const std::vector<uint32_t> p = ReadPixels(dst_);
  ASSERT_EQ(p.size(), 48u * 16u);
  const auto at = [&p](int x, int y) { return p[y * 48 + x]; };
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      const uint32_t dwSprite = s[y * 8 + x];
      // See-through columns keep the background; an opaque copy leaves
      // the transparent colour there.
      EXPECT_EQ(at(x, y), x < 2 ? kBlue : dwSprite);
      if (x < 2)
        EXPECT_EQ(TexelArgb(at(8 + x, y), nBits) >> 24, 0u);
      else
        EXPECT_EQ(at(8 + x, y), dwSprite);
      // Source 8 with width -8: columns 7 to 0, right to left.
      EXPECT_EQ(at(16 + x, y), 7 - x < 2 ? kBlue : s[y * 8 + 7 - x]);
      // The software path gives the device's pixels.
      EXPECT_EQ(at(24 + x, y), at(x, y));
      EXPECT_EQ(at(32 + x, y), at(16 + x, y));
      EXPECT_EQ(TexelArgb(at(40 + x, y), nBits), x < 2 ? 0xFF0000FFu : 0xFF000000u);
    }
  }
  // The fill at x -10 colours columns 0 to 9 only; colour 0 is see-through.
  for (int x = 0; x < 11; ++x) EXPECT_EQ(TexelArgb(at(x, 5), nBits), x < 10 ? 0xFFFF0000u : 0xFF0000FFu) << x;
  for (int x = 0; x < 5; ++x) EXPECT_EQ(TexelArgb(at(x, 9), nBits) >> 24, x < 4 ? 0u : 0xFFu) << x;
  EXPECT_EQ(TexelArgb(at(20, 12), nBits), 0xFFFF0000u);
  EXPECT_EQ(TexelArgb(at(21, 12), nBits), 0xFF0000FFu);

  // The index map: the first palette entry of each texel's colour, the
  // see-through texels entry 0.
  g_Palette[9] = PALETTEENTRY{0x40, 0x80, 0x00, 0};
  ASSERT_TRUE(DDBuildPalIndexMap(&spr_));
  const uint8_t* pMap = spr_.lpDT->lpIndexMap;
  ASSERT_NE(pMap, nullptr);
  EXPECT_EQ(pMap[0], 0);
  if (nBits == 32) {
    EXPECT_EQ(pMap[2], 9);
  }

  // Nothing to draw from or onto: nothing drawn.
  DDSURFACEDATA empty = {};
  EXPECT_FALSE(DDBlt(&dst_, 0, 0, 8, 4, &empty, 0, 0, 1));
  EXPECT_FALSE(DDBlt(&empty, 0, 0, 8, 4, &spr_, 0, 0, 1));
  EXPECT_FALSE(DDBlt(&dst_, 0, 0, 8, 4, &spr_, 8, 0, 1));
  EXPECT_FALSE(DDFillRect(&empty, 0, 0, 8, 4, 5));
  EXPECT_FALSE(DDFillRect(&dst_, 48, 0, 8, 4, 5));
  EXPECT_EQ(ReadPixels(dst_), p);

  // Palette numbers past the palette: colour 0 and one error-log line.
  ErrLogSet(1, "ec.txt");
  EXPECT_EQ(PalNumToRGB(256), 0u);
  ErrLogSet(0, "ec.txt");
  EXPECT_EQ(ReadTextFile("ec.txt"), "PalNumToRGB(DWORD dwPalNum) Err dwPalNum = 256\n");
}

TEST_F(D3DBlit, TheBackBufferThroughTheDrawSink) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  SetColours();
  ASSERT_TRUE(Load({45}));
  // The display's sink draws onto the named surfaces.
  cDrawSink& sink = DrawSink();
  EXPECT_EQ(sink.DisplayMode().bDirect3D, 1);
  int32_t nW = 0, nH = 0;
  EXPECT_EQ(sink.SurfaceSize(OffScreenSurface(45), nW, nH), 1);
  EXPECT_EQ(nW, 640);
  EXPECT_EQ(sink.SurfaceSize(OffScreenSurface(72), nW, nH), 0);
  EXPECT_EQ(sink.SurfaceSize(CharaExcSurface(0), nW, nH), 0);
  ASSERT_EQ(DisplaySurfaceOf(BackBufferSurface()), &g_BackBuffer);

  DDClear(&g_BackBuffer, 6);
  sink.Blt(BackBufferSurface(), 0, 0, 640, 480, OffScreenSurface(45), 0, 0, 1);
  sink.FillRect(BackBufferSurface(), 630, 470, 20, 20, 5);
  sink.DrawCircle(BackBufferSurface(), 100, 100, 10, 5);
  D3DEndScene();
  const std::vector<uint32_t> loading = ReadPixels(g_OffScreen[45]);
  const int nBits = PixelBits(g_OffScreen[45]);
  // A colour as the back buffer holds it (X8R8G8B8, or A1R5G5B5 in a
  // 16-bit window).
  const auto back = [](uint32_t dwArgb) {
    if (lpDTCon->fmtBack == D3DFMT_X8R8G8B8) return dwArgb & 0xFFFFFF;
    return (dwArgb >> 19 & 31) << 10 | (dwArgb >> 11 & 31) << 5 | (dwArgb >> 3 & 31);
  };
  // The loading picture is opaque where it is not see-through.
  for (int x : {0, 320, 639}) {
    const uint32_t dwTexel = TexelArgb(loading[240 * 640 + x], nBits);
    if (dwTexel >> 24 != 0) {
      EXPECT_EQ(BackBufferPixel(x, 240), back(dwTexel)) << x;
    }
  }
  EXPECT_EQ(BackBufferPixel(639, 479), back(0xFFFF0000));
  // Bresenham's points of radius 10 only.
  EXPECT_EQ(BackBufferPixel(110, 100), back(0xFFFF0000));
  EXPECT_EQ(BackBufferPixel(100, 90), back(0xFFFF0000));
  EXPECT_NE(BackBufferPixel(100, 100), back(0xFFFF0000));

  // Into the virtual back buffer while it is on; onto the back buffer when
  // it is switched off.
  D3DSetVirBack(1);
  DDFillRect(&g_BackBuffer, 0, 0, 4, 4, 5);
  D3DEndScene();
  EXPECT_NE(BackBufferPixel(1, 1), back(0xFFFF0000));
  D3DSetVirBack(0);
  D3DEndScene();
  EXPECT_EQ(BackBufferPixel(1, 1), back(0xFFFF0000));
}

TEST_F(D3DBlit, AFrameAfterAFailedResetDrawsNothing) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  SetColours();
  LoadSprite([](int32_t, int32_t) { return 0xFF0000u; });
  ASSERT_TRUE(DDCreateSurface(&dst_, 48, 16, 1, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 0));
  EXPECT_EQ(DDRestoreSurface(), 0);
  EXPECT_FALSE(DDBlt(&g_BackBuffer, 0, 0, 8, 4, &spr_, 0, 0, 1));
  EXPECT_FALSE(DDBlt(&dst_, 0, 0, 8, 4, &spr_, 0, 0, 1));
  EXPECT_FALSE(DDBltStretch(&g_BackBuffer, 0, 0, 16, 8, &sys_, 0, 0, 8, 4, 1));
  EXPECT_FALSE(DDFillRect(&g_BackBuffer, 0, 0, 8, 4, 5));
  EXPECT_FALSE(DDClear(&dst_, 0));
  EXPECT_FALSE(DDCircle(&g_BackBuffer, 50, 50, 10, 5));
  EXPECT_FALSE(DDBuildPalIndexMap(&dst_));
  D3DPresent(60, 0, 0);
  g_bRestoreTestResettable = true;
  EXPECT_EQ(DDRestoreSurface(), 1);
  EXPECT_TRUE(DDBlt(&g_BackBuffer, 0, 0, 8, 4, &spr_, 0, 0, 1));
}

// Tiles of four textures, sprites of two of them with a band, and fills,
// none overlapping another texture's: whatever order the batches draw in,
// the picture is the same.
void DrawScene(DDSURFACEDATA& dst, std::array<DDSURFACEDATA, 4>& tex) {
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 16; ++i) DDBlt(&dst, i * 8, j * 4, 8, 4, &tex[(i + j) % 4], 0, 0, 1);
  D3DBatchBegin(1);
  D3DBatchDraw(&tex[2]);
  for (int i = 0; i < 16; ++i) DDBltStretch(&dst, i * 8, 16, 8, 8, &tex[i % 2 == 0 ? 2 : 3], 8, 0, -8, 4, 1);
  DDBlt(&dst, 0, 28, 8, 4, &tex[1], 0, 0, 0);
  D3DBatchRelease();
  for (int i = 0; i < 16; ++i)
    DDFillRectRGB(&dst, i * 8, 24, 4, 4, 0xFF000000u + 0x100F00u * static_cast<uint32_t>(i));
  D3DBatchCreate();
  D3DBatchFlush();
}

TEST_F(D3DBlit, BatchesDrawWhatSingleDrawsDraw) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  SetColours();
  for (int k = 0; k < 4; ++k)
    LoadPicture(more_[k], 8, 4, [k](int32_t x, int32_t y) {
      return x == 0 ? kMagenta : static_cast<uint32_t>(0x300000 * k + 0x2000 * x + 0x30 * y);
    });
  ASSERT_TRUE(DDCreateSurface(&dst_, 128, 32, 1, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 0));
  DDClearRGB(&dst_, 0xFF0000FF);
  D3DBatchBegin(1);
  DrawScene(dst_, more_);
  // Nothing reaches the texture before the flush.
  EXPECT_EQ(TexelArgb(ReadPixels(dst_)[0], PixelBits(dst_)), 0xFF0000FFu);
  D3DBatchFlush();
  const std::vector<uint32_t> batched = ReadPixels(dst_);

  DDClearRGB(&dst_, 0xFF0000FF);
  D3DBatchBegin(1);
  D3DBatchClearFlag();
  DrawScene(dst_, more_);
  D3DBatchFlush();
  EXPECT_EQ(ReadPixels(dst_), batched);
  // The see-through column 0 of every tile kept the background; under an
  // opaque copy it is the transparent colour.
  EXPECT_EQ(TexelArgb(batched[8], PixelBits(dst_)), 0xFF0000FFu);
  EXPECT_EQ(TexelArgb(batched[28 * 128], PixelBits(dst_)) >> 24, 0u);
  EXPECT_EQ(TexelArgb(batched[28 * 128 + 1], PixelBits(dst_)) >> 24, 0xFFu);

  // 1,000 fills through the fill batch, and one by one.
  const auto fills = [this] {
    for (int k = 0; k < 1000; ++k)
      DDFillRectRGB(&dst_, k % 125, k / 125 * 4, 3, 3,
                    0xFF000000u + 0x010203u * static_cast<uint32_t>(k % 80));
  };
  DDClearRGB(&dst_, 0xFF0000FF);
  D3DBatchRelease();
  fills();
  D3DBatchCreate();
  const std::vector<uint32_t> filled = ReadPixels(dst_);
  DDClearRGB(&dst_, 0xFF0000FF);
  fills();
  EXPECT_EQ(ReadPixels(dst_), filled);
}

TEST_F(D3DBlit, TheFrameStatisticsInDigitText) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  SetColours();
  // A font picture of 8x16 cells, each of a colour of its own.
  LoadPicture(spr_, 128, 160, [](int32_t x, int32_t y) {
    return static_cast<uint32_t>((x / 8) * 0x100000 + (y / 16) * 0x1000 + 0x80);
  });
  const auto cell = [](int nCol, int nRow) {
    return static_cast<uint32_t>(nCol * 0x100000 + nRow * 0x1000 + 0x80);
  };
  DDClear(&g_BackBuffer, 6);
  while (!FrameFpsDebug(60, 1, &spr_)) Sleep(1);
  D3DEndScene();
  if (lpDTCon->fmtBack != D3DFMT_X8R8G8B8) QV_DISPLAY_MISSING("32-bit back buffer to read colours back");
  // "FPS-Ave ...\ndwTime_OneSec ...": F P on the first line at y 16, d w
  // on the second.
  EXPECT_EQ(BackBufferPixel(4, 24), cell(6, 4));
  EXPECT_EQ(BackBufferPixel(12, 24), cell(0, 5));
  EXPECT_EQ(BackBufferPixel(4, 40), cell(4, 6));
  EXPECT_EQ(BackBufferPixel(12, 40), cell(7, 7));
  // Half-width katakana come from rows 0-1 and 8-9.
  DDBltText(&g_BackBuffer, 0, 100, 8, 16, &spr_, "\xB1\xD0");
  D3DEndScene();
  EXPECT_EQ(BackBufferPixel(4, 108), cell(1, 1));
  EXPECT_EQ(BackBufferPixel(12, 108), cell(0, 9));
}

TEST_F(D3DBlit, FullScreenSixteenBitBackBuffer) {
  QV_NEED_FULL_SCREEN();
  ASSERT_TRUE(Init(1, 16, 0));
  SetColours();
  // Red, blue and black, which the 5-6-5 back buffer holds alike from the
  // device and from the software conversion.
  const uint32_t kColours[3] = {0xFF0000, 0x0000FF, 0x000000};
  LoadSprite([&kColours](int32_t x, int32_t y) { return kColours[(x + y) % 3]; });
  // See-through texels are transparent black, as the software copy's
  // test of bits 15 and 13 needs.
  EXPECT_EQ(ReadPixels(sys_)[0], 0u);
  EXPECT_EQ(ReadPixels(spr_)[0], 0u);
  EXPECT_EQ(DDIsFullScreenBack(&g_BackBuffer), 1);
  EXPECT_EQ(DDIsFullScreenBack(&g_WorkSD), 0);
  EXPECT_TRUE(DDClearRGB(&g_BackBuffer, 0xFF00FF00));
  EXPECT_TRUE(DDBlt(&g_BackBuffer, 0, 0, 8, 4, &spr_, 0, 0, 1));
  EXPECT_TRUE(DDBlt(&g_BackBuffer, 8, 0, 8, 4, &sys_, 0, 0, 1));
  D3DEndScene();
  const uint16_t k565[3] = {0xF800, 0x001F, 0x0000};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      const uint32_t dwWant = x < 2 ? 0x07E0u : k565[(x + y) % 3];
      EXPECT_EQ(BackBufferPixel(x, y), dwWant) << x << "," << y;
      EXPECT_EQ(BackBufferPixel(8 + x, y), dwWant) << x << "," << y;
    }
  }
  DDRelease();
  while (ShowCursor(TRUE) < 0) {
  }
}

}  // namespace
