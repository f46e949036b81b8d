// The fades, the distortions and the filters on the display's surfaces,
// read back pixel by pixel: the Direct3D fade's four frames, a wave batched
// against the same blits drawn one by one, blur and mosaic through the
// surface locks in both back ends.
#include <d3d9.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/graphics/blit_effects.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_effect_win.h"
#include "game/graphics/dd_fade_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/pixel_filters.h"
#include "game/graphics/sd_lock_win.h"
#include "tests/game/graphics/offscreen_fixture_win.h"
#include "tests/game/graphics/single_blits_win.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

class DDEffect : public OffscreenTest {
 protected:
  void TearDown() override {
    for (DDSURFACEDATA* p : {&pic_, &a_, &b_}) DDReleaseSurface(p);
    DDFadeReset();
    OffscreenTest::TearDown();
  }

  // A 64 x 48 colour-keyed picture of stripes and gradients ("pic.bmp").
  void LoadPicture() {
    BmpSpec spec;
    spec.nWidth = 64;
    spec.nHeight = 48;
    spec.wBits = 24;
    spec.pixel = [](int32_t x, int32_t y) {
      return static_cast<uint32_t>((x * 4) << 16 | (y * 5) << 8 | ((x / 4 + y / 4) % 2 ? 0xF0 : 0x10));
    };
    WriteFileBytes("pic.bmp", MakeBmp(spec));
    ASSERT_EQ(DDCreateSurfaceFromFile(&pic_, "pic.bmp", 1, g_nDDBpp, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0, 0, 0, 0),
              0);
  }
  void MakeTargets() {
    ASSERT_TRUE(DDCreateSurface(&a_, 96, 80, 1, kDDMemSystem, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    ASSERT_TRUE(DDCreateSurface(&b_, 96, 80, 1, kDDMemSystem, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    DDClearRGB(&a_, 0xFF000080);
    DDClearRGB(&b_, 0xFF000080);
  }

  DDSURFACEDATA pic_ = {}, a_ = {}, b_ = {};
};

TEST_F(DDEffect, Direct3DFadeOutFrames) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  const int kExpect[] = {255, 220, 127, 0};
  for (int i = 0; i < 4; ++i) {
    DDClearRGB(&g_BackBuffer, 0xFFFFFFFF);
    EXPECT_EQ(DDFadeOut(nullptr, 0, 255, 0, 0, 0, 30.0, nullptr, false), i == 3) << i;
    D3DEndScene();
    const uint32_t p = BackBufferPixel(320, 240);
    // The blue channel scaled to 0-255 from either back-buffer format.
    const int nBlue = lpDTCon->fmtBack == D3DFMT_X8R8G8B8 ? static_cast<int>(p & 0xFF)
                                                          : static_cast<int>(p & 31) * 255 / 31;
    EXPECT_NEAR(nBlue, kExpect[i], lpDTCon->fmtBack == D3DFMT_X8R8G8B8 ? 2 : 9) << "frame " << i;
  }
  EXPECT_TRUE(g_FadeOutD3D.AtStart());
}

TEST_F(DDEffect, DirectDrawFadeOutBlendsTheKeptPicture) {
  ASSERT_TRUE(StartDirectDraw());
  if (g_nDDBpp != 16 && g_nDDBpp != 32)
    QV_DISPLAY_MISSING("fade out at " << g_nDDBpp << " bpp (the palette fades there)");
  const uint32_t kColour = 0xC06020;
  const DDPIXELLAYOUT& l = g_PixelLayout;
  const int kFactor[] = {256, 221, 127, 0};
  IDirectDrawSurface7* pBack = g_BackBuffer.lpDDS->lpSurface;
  for (int i = 0; i < 4; ++i) {
    // The picture kept at the start is blended, whatever the frame drew.
    DDClearRGB(&g_BackBuffer, PackColour(l, i == 0 ? kColour : 0xFFFFFF));
    EXPECT_EQ(DDFadeOut(nullptr, 0, 255, 0, 0, 0, 30.0, nullptr, false), i == 3) << i;
    uint32_t dwWant = 0;
    for (int nShift : {16, 8, 0}) {
      const uint32_t c = kColour >> nShift & 0xFF;
      if (g_nDDBpp == 32) {
        dwWant |= (c * kFactor[i] >> 8) << nShift;
        continue;
      }
      const int32_t nFieldShift = nShift == 16 ? l.nShiftR : nShift == 8 ? l.nShiftG : l.nShiftB;
      const int32_t nMax = nShift == 16 ? l.nMaxR : nShift == 8 ? l.nMaxG : l.nMaxB;
      const uint32_t v = (c * nMax / 255) * 255 / nMax;
      dwWant |= ((v * kFactor[i] >> 8) * nMax / 255) << nFieldShift;
    }
    EXPECT_EQ(SurfacePixel(pBack, 100, 100) & 0xFFFFFF, dwWant) << "frame " << i;
  }
}

TEST_F(DDEffect, WaveBatchedEqualsSingleBlits) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  LoadPicture();
  MakeTargets();
  for (int bVertical : {0, 1}) {
    SCOPED_TRACE(bVertical);
    DDClearRGB(&a_, 0xFF000080);
    DDClearRGB(&b_, 0xFF000080);
    DDBltWave(&a_, 16, 16, 64, 48, 2, 7.5, 30, 1 + bVertical, &pic_, 0, 0, 1, bVertical);
    cSingleBlits single(&b_, &pic_, 1);
    EffectWave(single, 16, 16, 64, 48, 2, 7.5, 30, 1 + bVertical, 0, 0, bVertical);
    EXPECT_EQ(ReadPixels(a_), ReadPixels(b_));
  }
}

// The filters through the locks give what the portable loops give on the
// pixels read back.
void ExpectFilter(DDSURFACEDATA& dest, DDSURFACEDATA& src, bool bMosaic) {
  PIXELFILTER f;
  f.bDirect3D = lpDTCon != nullptr;
  f.bTransMode = true;
  f.dwTransPixel = g_dwTransPixel;
  if (bMosaic) {
    ExpectSameAsLoop(
        dest, src, [&] { EXPECT_TRUE(DDBltBlockAlpha(&dest, 10, 5, 70, 60, 8, &src, 0, 0, 1, nullptr)); },
        [&](const SurfaceView& d, const SurfaceView& s) { MosaicPixels(d, 10, 5, 70, 60, 8, s, 0, 0, f); });
  } else {
    ExpectSameAsLoop(
        dest, src, [&] { EXPECT_TRUE(DDBltBlock(&dest, 10, 5, 70, 60, 2, 3, &src, 0, 0, 1, nullptr)); },
        [&](const SurfaceView& d, const SurfaceView& s) { BlurPixels(d, 10, 5, 70, 60, 2, 3, s, 0, 0, f); });
  }
}

// Blur and mosaic with transparent mode; a surface that cannot be locked
// gives false, an empty radius or cell true at once.
void ExpectFilters(DDSURFACEDATA& pic, DDSURFACEDATA& a, DDSURFACEDATA& b) {
  if (g_nDDBpp != 16 && g_nDDBpp != 32) return;
  ExpectFilter(a, pic, false);
  ExpectFilter(b, pic, true);
  DDSURFACEDATA empty = {};
  EXPECT_FALSE(DDBltBlock(&a, 0, 0, 8, 8, 1, 1, &empty, 0, 0, 0, nullptr));
  EXPECT_TRUE(DDBltBlock(&a, 0, 0, 8, 8, 0, 1, &empty, 0, 0, 0, nullptr));
  EXPECT_TRUE(DDBltBlockAlpha(&a, 0, 0, 8, 8, -3, &empty, 0, 0, 0, nullptr));
}

TEST_F(DDEffect, BlurAndMosaicDirect3D) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  LoadPicture();
  MakeTargets();
  ExpectFilters(pic_, a_, b_);
}

TEST_F(DDEffect, BlurAndMosaicDirectDraw) {
  ASSERT_TRUE(StartDirectDraw());
  LoadPicture();
  MakeTargets();
  ExpectFilters(pic_, a_, b_);
}

}  // namespace
