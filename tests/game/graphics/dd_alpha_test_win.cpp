// The alpha and colour blits read back: the device's quads in a Direct3D
// window (transparency, tint levels, the screen colour), the software form
// from a system-memory source, and DirectDraw's half blend and its refusal
// of the screen colour.
#include <d3d9.h>

#include <cstdlib>
#include <vector>

#include "base/report.h"
#include "game/graphics/alpha_pixels.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_alpha_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface_win.h"
#include "tests/game/graphics/offscreen_fixture_win.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

class DDAlpha : public OffscreenTest {
 protected:
  void TearDown() override {
    for (DDSURFACEDATA* p : {&src_, &dst_}) DDReleaseSurface(p);
    OffscreenTest::TearDown();
  }
  // A 32 x 32 source of kSrc and a destination of kDst; nSrcMem the
  // source's Direct3D memory type.
  void MakeSurfaces(int nSrcMem) {
    ASSERT_TRUE(DDCreateSurface(&src_, 32, 32, 0, kDDMemSystem, nSrcMem, 0, 0));
    ASSERT_TRUE(DDCreateSurface(&dst_, 32, 32, 0, kDDMemSystem, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    Reset();
  }
  void Reset() {
    // DirectDraw clears with a pixel value of the surfaces' layout.
    const bool bD3D = lpDTCon != nullptr;
    DDClearRGB(&src_, bD3D ? 0xFF000000u | kSrc : PackColour(g_PixelLayout, kSrc));
    DDClearRGB(&dst_, bD3D ? 0xFF000000u | kDst : PackColour(g_PixelLayout, kDst));
  }
  // The destination's pixel at (8, 8) as 0x00RRGGBB.
  uint32_t At() {
    const uint32_t p = ReadPixels(dst_)[8 * 32 + 8];
    if (lpDTCon != nullptr || g_nDDBpp == 32) return TexelArgb(p, PixelBits(dst_)) & 0xFFFFFF;
    // A DirectDraw 16-bit pixel in the surfaces' own layout.
    const DDPIXELLAYOUT& l = g_PixelLayout;
    auto ch = [&](int32_t nShift, int32_t nMax) {
      return (p >> nShift & static_cast<uint32_t>(nMax)) * 255 / nMax;
    };
    return ch(l.nShiftR, l.nMaxR) << 16 | ch(l.nShiftG, l.nMaxG) << 8 | ch(l.nShiftB, l.nMaxB);
  }

  static constexpr uint32_t kSrc = 0x3060C0, kDst = 0xC06020;
  DDSURFACEDATA src_ = {}, dst_ = {};
};

// Each channel of got within nTol of w1 * a + w2 * b (weights of 255).
void ExpectMix(uint32_t got, uint32_t a, uint32_t b, int nWeightA, int nTol, const char* pWhat) {
  for (int nShift : {16, 8, 0}) {
    const int ca = static_cast<int>(a >> nShift & 0xFF), cb = static_cast<int>(b >> nShift & 0xFF);
    const int nWant = (ca * nWeightA + cb * (255 - nWeightA)) / 255;
    EXPECT_NEAR(static_cast<int>(got >> nShift & 0xFF), nWant, nTol) << pWhat << " channel " << nShift;
  }
}

// At 16 bpp a value passes through 5-bit fields up to three times.
int Tolerance() {
  return g_nDDBpp == 32 ? 2 : 17;
}

TEST_F(DDAlpha, Direct3DQuads) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  MakeSurfaces(DTMEMORYTYPE_VIDEO_RT);
  struct Case {
    int nAlpha, nWeightSrc;
  } cases[] = {{0, 255}, {128, 127}, {255, 0}};
  for (const Case& c : cases) {
    Reset();
    EXPECT_TRUE(DDBltAlpha(&dst_, 0, 0, 32, 32, &src_, 0, 0, 1, g_HalfBlendTable, c.nAlpha));
    D3DEndScene();
    ExpectMix(At(), kSrc, kDst, c.nWeightSrc, Tolerance(), "DDBltAlpha");
  }
  // Tint levels: texture x k / 255 + colour x (1 - k / 255).
  std::vector<PALENTRY> pal(256, PALENTRY{0, 0, 0, 0});
  pal[5] = {0xFF, 0x00, 0x80, 0};
  const int kWeight[] = {0, 128, 80, 48, 16};
  for (int nLevel = 1; nLevel <= 4; ++nLevel) {
    Reset();
    EXPECT_TRUE(
        DDBltAlphaEx(&dst_, 0, 0, 32, 32, &src_, 0, 0, 1, pal.data(), g_HalfBlendTable, 5, nLevel, nullptr));
    D3DEndScene();
    ExpectMix(At(), kSrc, 0xFF0080, kWeight[nLevel], Tolerance(), "DDBltAlphaEx");
  }
  Reset();
  EXPECT_TRUE(DDBltAlphaEx(&dst_, 0, 0, 32, 32, &src_, 0, 0, 1, pal.data(), g_HalfBlendTable, 5, 0, nullptr));
  D3DEndScene();
  EXPECT_EQ(At(), kDst) << "level 0 draws nothing";
}

TEST_F(DDAlpha, Direct3DSystemSourceTakesTheSoftwareHalfBlend) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  MakeSurfaces(DTMEMORYTYPE_SYSTEM);
  // The software form ignores nAlpha: always the half.
  EXPECT_TRUE(DDBltAlpha(&dst_, 0, 0, 32, 32, &src_, 0, 0, 1, g_HalfBlendTable, 0));
  ExpectMix(At(), kSrc, kDst, 128, Tolerance(), "software half");
}

TEST_F(DDAlpha, Direct3DScreenColour) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  DDClearRGB(&g_BackBuffer, 0xFF0000FF);
  EXPECT_EQ(DDChangeColor(&g_BackBuffer, 0, 0, 640, 480, 255, 0xFF, 0, 0), 1);
  D3DEndScene();
  ExpectMix(BackBufferPixel(320, 240), 0x0000FF, 0, 255, Tolerance(), "alpha 255 leaves the screen");
  EXPECT_EQ(DDChangeColor(&g_BackBuffer, 0, 0, 640, 480, 0, 0xFF, 0x80, 0), 1);
  D3DEndScene();
  for (int x : {0, 639})
    ExpectMix(BackBufferPixel(x, 479), 0xFF8000, 0, 255, Tolerance(), "alpha 0 is the colour everywhere");
}

TEST_F(DDAlpha, DirectDraw) {
  ASSERT_TRUE(StartDirectDraw());
  if (g_nDDBpp != 16 && g_nDDBpp != 32) QV_DISPLAY_MISSING("blend check at " << g_nDDBpp << " bpp");
  MakeSurfaces(DTMEMORYTYPE_VIDEO_RT);
  EXPECT_TRUE(DDBltHalf(&dst_, 0, 0, 32, 32, &src_, 0, 0, 1, g_HalfBlendTable));
  ExpectMix(At(), kSrc, kDst, 128, Tolerance(), "DDBltHalf");
  // A surface that cannot be locked: false, nothing drawn.
  DDSURFACEDATA empty = {};
  EXPECT_FALSE(DDBltHalf(&dst_, 0, 0, 32, 32, &empty, 0, 0, 1, g_HalfBlendTable));
  // The screen colour is Direct3D's alone.
  Reset();
  ErrLogSet(1, "ec.txt");
  EXPECT_EQ(DDChangeColor(&dst_, 0, 0, 32, 32, 0, 0xFF, 0, 0), 1);
  ErrLogSet(0, "ec.txt");
  ExpectMix(At(), kDst, 0, 255, Tolerance(), "untouched");
  EXPECT_EQ(
      ReadTextFile("ec.txt"),
      "DDrawでは DDChangeColor(DDSURFACEDATA *lpDstSD,int x,int y,int nWidth,int nHeight,int nAlpha,BYTE "
      "bRed,BYTE bGreen,BYTE bBlue) は未対応\n");
}

}  // namespace
