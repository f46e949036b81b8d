// The sight mask and the shots in 32-dot cells made through the display's
// draw sink on both back ends, read back pixel by pixel.
#include <vector>

#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/display_draw_sink_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/graphics/shot_cell_sheets.h"
#include "game/graphics/sight_mask.h"
#include "tests/game/graphics/offscreen_fixture_win.h"

namespace {

using namespace qvtest;

class SightMaskDraw : public OffscreenTest, public ::testing::WithParamInterface<int> {
 protected:
  void Start() {
    if (GetParam()) {
      if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
    } else {
      ASSERT_TRUE(StartDirectDraw());
    }
  }
  // The mask's pixels with the colour bits only.
  static std::vector<uint32_t> MaskPixels(int32_t& nWidth, int32_t& nHeight) {
    DDSURFACEDATA& sd = g_OffScreen[kOffScreenSightMask];
    nWidth = sd.nWidth;
    nHeight = sd.nHeight;
    std::vector<uint32_t> v = ReadPixels(sd);
    const uint32_t dwMask = PixelBits(sd) == 32 ? 0xFFFFFFu : PixelBits(sd) == 16 ? 0x7FFFu : 0xFFu;
    for (uint32_t& p : v) p &= dwMask;
    return v;
  }
};

TEST_P(SightMaskDraw, NoWindowASquareAndADisc) {
  Start();
  if (HasFatalFailure() || IsSkipped()) return;
  // The darkness apart from the window's colour 0 (the palette as it was
  // afterwards).
  struct cKeep {
    PALETTEENTRY e0 = g_Palette[0], e16 = g_Palette[16];
    ~cKeep() {
      g_Palette[0] = e0;
      g_Palette[16] = e16;
    }
  } keep;
  g_Palette[16] = {200, 100, 40, 0};
  g_Palette[0] = {0, 0, 0, 0};
  const cSurfaceRef mask = OffScreenSurface(kOffScreenSightMask);
  int32_t w = 0;
  int32_t h = 0;

  // Range 0: colour 16 everywhere.
  ASSERT_EQ(BuildSightMask(mask, 0, 1), 1);
  std::vector<uint32_t> p = MaskPixels(w, h);
  ASSERT_EQ(w, 1280);
  ASSERT_EQ(h, 960);
  ASSERT_EQ(p.size(), 1280u * 960u);
  const uint32_t dwDark = p[0];
  for (size_t i = 0; i < p.size(); i += 997) ASSERT_EQ(p[i], dwDark) << i;
  EXPECT_EQ(p[640 + 480 * 1280], dwDark);

  // Shape 3, range 20: a 40 x 40 window at (640, 480).
  ASSERT_EQ(BuildSightMask(mask, 20, 3), 1);
  p = MaskPixels(w, h);
  ASSERT_EQ(w, 1320);
  ASSERT_EQ(h, 1000);
  const auto at = [&](int x, int y) { return p[static_cast<size_t>(x) + static_cast<size_t>(y) * w]; };
  const uint32_t dwOpen = at(660, 500);
  EXPECT_NE(dwOpen, dwDark);
  EXPECT_EQ(at(640, 480), dwOpen);
  EXPECT_EQ(at(679, 519), dwOpen);
  EXPECT_EQ(at(639, 480), dwDark);
  EXPECT_EQ(at(680, 519), dwDark);
  EXPECT_EQ(at(640, 520), dwDark);

  // Shape 1, range 20: a disc of radius 20 about (660, 500).
  ASSERT_EQ(BuildSightMask(mask, 20, 1), 1);
  p = MaskPixels(w, h);
  EXPECT_EQ(at(660, 500), dwOpen);
  EXPECT_EQ(at(640, 499), dwOpen);  // the rim on the centre row
  EXPECT_EQ(at(679, 500), dwOpen);
  EXPECT_EQ(at(639, 499), dwDark);
  EXPECT_EQ(at(680, 500), dwDark);
  EXPECT_EQ(at(659, 480), dwOpen);  // the rim on the centre column
  EXPECT_EQ(at(659, 479), dwDark);
  EXPECT_EQ(at(641, 481), dwDark);  // the square's corner lies outside
  EXPECT_EQ(at(678, 518), dwDark);
  int nOpen = 0;
  for (int y = 480; y < 520; ++y) {
    for (int x = 640; x < 680; ++x) nOpen += at(x, y) == dwOpen ? 1 : 0;
  }
  // About pi r^2.
  EXPECT_NEAR(nOpen, 1257, 40);
}

TEST_P(SightMaskDraw, ShotCellsSitCentredInTheirCells) {
  Start();
  if (HasFatalFailure() || IsSkipped()) return;
  if (GetParam()) InitSurfaceTable();
  ASSERT_TRUE(Load({kOffScreenShot, kOffScreenShot + 1, kOffScreenShotCells, kOffScreenShotCells + 1}));
  BuildShotCellSheets();
  if (GetParam()) D3DEndScene();
  DDSURFACEDATA& src = g_OffScreen[kOffScreenShot];
  DDSURFACEDATA& dst = g_OffScreen[kOffScreenShotCells];
  const std::vector<uint32_t> s = ReadPixels(src);
  const std::vector<uint32_t> d = ReadPixels(dst);
  ASSERT_EQ(d.size(), static_cast<size_t>(dst.nWidth) * dst.nHeight);
  ASSERT_GE(dst.nWidth, 256);
  ASSERT_GE(dst.nHeight, 960);
  const uint32_t dwEmpty = d[0];
  const auto px = [](const std::vector<uint32_t>& v, const DDSURFACEDATA& sd, int x, int y) {
    return v[static_cast<size_t>(x) + static_cast<size_t>(y) * sd.nWidth];
  };
  int nSame = 0;
  for (int c : {0, 1, 7, 29}) {
    for (int k : {0, 3, 7}) {
      // The margins stay empty; the inside is the shot's picture or empty
      // where it is see-through.
      EXPECT_EQ(px(d, dst, 32 * k + 2, 32 * c + 2), dwEmpty);
      EXPECT_EQ(px(d, dst, 32 * k + 28, 32 * c + 28), dwEmpty);
      for (int j = 0; j < 16; ++j) {
        for (int i = 0; i < 16; ++i) {
          const uint32_t a = px(d, dst, 32 * k + 8 + i, 32 * c + 8 + j);
          const uint32_t b = px(s, src, 16 * k + i, 16 * c + j);
          if (a == b && a != dwEmpty) ++nSame;
          ASSERT_TRUE(a == b || a == dwEmpty) << k << " " << c << " " << i << " " << j;
        }
      }
    }
  }
  EXPECT_GT(nSame, 0);
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, SightMaskDraw, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param ? std::string("Direct3D") : std::string("DirectDraw");
                         });

}  // namespace
