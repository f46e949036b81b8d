// The geometric blits read back in a Direct3D window: the device's turned
// quad against the software turn, the circle's batch against its strips
// drawn one by one, and the lens against the portable loop; and the
// software turn in DirectDraw.
#include <cstring>
#include <vector>

#include "game/graphics/blit_effects.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/dd_turn_win.h"
#include "game/graphics/sd_lock_win.h"
#include "game/graphics/turn_pixels.h"
#include "tests/game/graphics/offscreen_fixture_win.h"
#include "tests/game/graphics/single_blits_win.h"

namespace {

using namespace qvtest;

class DDTurn : public OffscreenTest {
 protected:
  void TearDown() override {
    for (DDSURFACEDATA* p : {&quadSrc_, &softSrc_, &a_, &b_}) DDReleaseSurface(p);
    OffscreenTest::TearDown();
  }
  // Two 64 x 64 sources holding the same arrow (one a render-target
  // texture the device draws from, one in system memory that takes the
  // software form) and two 96 x 96 targets.
  void MakeSurfaces() {
    ASSERT_TRUE(DDCreateSurface(&quadSrc_, 64, 64, 1, kDDMemSystem, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    ASSERT_TRUE(DDCreateSurface(&softSrc_, 64, 64, 1, kDDMemSystem, DTMEMORYTYPE_SYSTEM, 0, 0));
    ASSERT_TRUE(DDCreateSurface(&a_, 96, 96, 1, kDDMemSystem, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    ASSERT_TRUE(DDCreateSurface(&b_, 96, 96, 1, kDDMemSystem, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    for (DDSURFACEDATA* p : {&quadSrc_, &softSrc_}) {
      DDClearRGB(p, 0xFF202020);
      DDFillRectRGB(p, 8, 28, 40, 8, 0xFFFF0000);   // shaft
      DDFillRectRGB(p, 48, 16, 8, 32, 0xFF00FF00);  // head
      DDFillRectRGB(p, 4, 4, 6, 6, 0xFF0000FF);     // corner mark
    }
    D3DEndScene();
    ClearTargets();
  }
  void ClearTargets() {
    DDClearRGB(&a_, 0xFF000000);
    DDClearRGB(&b_, 0xFF000000);
    D3DEndScene();
  }
  DDSURFACEDATA quadSrc_ = {}, softSrc_ = {}, a_ = {}, b_ = {};
};

// Every pixel of got equals want or one of want's 8 neighbours.
void ExpectNear(const std::vector<uint32_t>& got, const std::vector<uint32_t>& want, int w, int h) {
  int nBad = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool bFound = false;
      for (int dy = -1; dy <= 1 && !bFound; ++dy)
        for (int dx = -1; dx <= 1 && !bFound; ++dx) {
          const int nx = x + dx, ny = y + dy;
          bFound = nx >= 0 && ny >= 0 && nx < w && ny < h && want[ny * w + nx] == got[y * w + x];
        }
      nBad += !bFound;
    }
  EXPECT_EQ(nBad, 0);
}

TEST_F(DDTurn, QuadTurnMatchesTheSoftwareTurn) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  MakeSurfaces();
  for (int nAngle : {0, 90, 180}) {
    SCOPED_TRACE(nAngle);
    ClearTargets();
    EXPECT_TRUE(DDBltRotate(&a_, 48, 48, 64, 64, 32, 32, nAngle, &quadSrc_, 0, 0, 1));
    EXPECT_TRUE(DDBltRotate(&b_, 48, 48, 64, 64, 32, 32, nAngle, &softSrc_, 0, 0, 1));
    D3DEndScene();
    const std::vector<uint32_t> vQuad = ReadPixels(a_), vSoft = ReadPixels(b_);
    ExpectNear(vQuad, vSoft, 96, 96);
    // The turn moves the corner mark clockwise: 90 degrees puts it top right.
    const int nMarkX = nAngle == 0 ? 16 + 7 : nAngle == 90 ? 96 - 16 - 8 : 96 - 16 - 8;
    const int nMarkY = nAngle == 0 ? 16 + 7 : nAngle == 90 ? 16 + 7 : 96 - 16 - 8;
    EXPECT_EQ(TexelArgb(vSoft[nMarkY * 96 + nMarkX], PixelBits(b_)) & 0xFFFFFF, 0x0000FFu);
  }
}

// The circle batched against its strips drawn one by one.
TEST_F(DDTurn, CircleBatchedEqualsSingleStrips) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  MakeSurfaces();
  for (int nLineH : {1, 4}) {
    ClearTargets();
    EXPECT_EQ(DDBltCircle(&a_, 48, 48, 40, 30, 28, nLineH, &quadSrc_, 30, 32, 0), 1);
    cSingleBlits single(&b_, &quadSrc_, 0);
    EffectCircle(single, true, 48, 48, 40, 30, 28, nLineH, 30, 32, 64);
    D3DEndScene();
    EXPECT_EQ(ReadPixels(a_), ReadPixels(b_)) << nLineH;
  }
  EXPECT_EQ(DDBltCircle(&a_, 48, 48, 40, 30, 0, 1, &quadSrc_, 30, 32, 0), 0);
}

// The lens through the locks gives what the portable loop gives on the
// pixels read back.
void ExpectLens(DDSURFACEDATA& dest, DDSURFACEDATA& src) {
  LENSPIXELS l;
  l.bDirect3D = lpDTCon != nullptr;
  l.bTrans = true;
  l.dwTransPixel = g_dwTransPixel;
  ExpectSameAsLoop(
      dest, src, [&] { EXPECT_TRUE(DDBltRadial(&dest, 40, 44, 24, 10, &src, 32, 32, 1, 0, nullptr)); },
      [&](const SurfaceView& d, const SurfaceView& s) {
        EXPECT_TRUE(LensPixels(d, 40, 44, 24, 10, s, 32, 32, l));
      });
  EXPECT_FALSE(DDBltRadial(&dest, 40, 44, 0, 10, &src, 32, 32, 1, 0, nullptr));
}

TEST_F(DDTurn, LensDirect3D) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  MakeSurfaces();
  ExpectLens(a_, quadSrc_);
}

TEST_F(DDTurn, DirectDrawTurnAndLens) {
  ASSERT_TRUE(StartDirectDraw());
  ASSERT_TRUE(DDCreateSurface(&softSrc_, 64, 64, 1, kDDMemSystem, 0, 0, 0));
  ASSERT_TRUE(DDCreateSurface(&a_, 96, 96, 1, kDDMemSystem, 0, 0, 0));
  DDClearRGB(&softSrc_, 0x202020);
  DDFillRectRGB(&softSrc_, 4, 4, 6, 6, 0x0000FF);
  DDClearRGB(&a_, 0);
  // 90 degrees about the centre: the top-left mark lands top right.
  EXPECT_TRUE(DDBltRotate(&a_, 48, 48, 64, 64, 32, 32, 90, &softSrc_, 0, 0, 0));
  const std::vector<uint32_t> v = ReadPixels(a_);
  EXPECT_EQ(v[23 * 96 + 72], ReadPixels(softSrc_)[7 * 64 + 7]);
  ExpectLens(a_, softSrc_);
  DDSURFACEDATA empty = {};
  EXPECT_FALSE(DDBltRotate(&a_, 0, 0, 8, 8, 4, 4, 0, &empty, 0, 0, 0));
}

}  // namespace
