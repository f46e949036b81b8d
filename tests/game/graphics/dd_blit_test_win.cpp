// DirectDraw blits and fills read back: clipped at the left edge, fills
// wider than the surface, pixels and circles.
#include <cstring>

#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/draw_sink.h"
#include "tests/game/graphics/offscreen_fixture_win.h"

namespace {

using namespace qvtest;

class DDBlitTest : public OffscreenTest {};

TEST_F(DDBlitTest, FillsBlitsPixelsAndCirclesClipped) {
  ASSERT_TRUE(StartDirectDraw());
  DDSURFACEDATA a = {}, b = {};
  ASSERT_TRUE(DDCreateSurface(&a, 32, 16, 0, kDDMemSystem, 0, 0, 0));
  ASSERT_TRUE(DDCreateSurface(&b, 32, 16, 0, kDDMemSystem, 0, 0, 0));
  const uint32_t kRed =
      g_nDDBpp == 16 ? (static_cast<uint32_t>(g_PixelLayout.nMaxR) << g_PixelLayout.nShiftR) : 0xFF0000u;
  EXPECT_TRUE(DDClearRGB(&a, 0));
  // A fill from x < 0 wider than the surface covers the whole row span.
  EXPECT_TRUE(DDFillRectRGB(&a, -10, 2, 100, 2, kRed));
  std::vector<uint32_t> p = ReadPixels(a);
  for (int32_t x = 0; x < 32; ++x) {
    EXPECT_EQ(p[2 * 32 + x], kRed) << x;
    EXPECT_EQ(p[1 * 32 + x], 0u) << x;
  }
  // A blit at x -4: the first 4 source columns are cut.
  EXPECT_TRUE(DDClearRGB(&b, 0));
  EXPECT_TRUE(DDFillRectRGB(&b, 4, 0, 1, 16, kRed));
  EXPECT_TRUE(DDClearRGB(&a, 0));
  EXPECT_TRUE(DDBlt(&a, -4, 0, 32, 16, &b, 0, 0, 0));
  p = ReadPixels(a);
  EXPECT_EQ(p[0], kRed);
  EXPECT_EQ(p[1], 0u);
  EXPECT_FALSE(DDBlt(&a, 40, 0, 8, 8, &b, 0, 0, 0));
  // Pixels and circles in palette colour 1: only points inside are drawn.
  const PALETTEENTRY kept = g_Palette[1];
  const uint32_t dwColour = TestColour(g_nDDBpp);
  g_Palette[1] = PALETTEENTRY{static_cast<BYTE>(dwColour >> 16), static_cast<BYTE>(dwColour >> 8),
                              static_cast<BYTE>(dwColour), 0};
  const uint32_t kOne = PalNumToRGB(1);
  EXPECT_EQ(kOne, g_nDDBpp == 32 ? dwColour : g_nDDBpp == 16 ? PackColour(g_PixelLayout, dwColour) : 1u);
  EXPECT_TRUE(DDClearRGB(&a, 0));
  EXPECT_FALSE(DDPset(&a, -1, 0, 1));
  EXPECT_TRUE(DDCircle(&a, 0, 8, 1, 1));
  p = ReadPixels(a);
  EXPECT_EQ(p[8 * 32 + 1], kOne);
  EXPECT_EQ(p[8 * 32 + 2], 0u);
  EXPECT_EQ(p[7 * 32 + 0], kOne);
  EXPECT_EQ(p[9 * 32 + 0], kOne);
  EXPECT_EQ(PalNumToRGB(256), 0u);

  // The display's draw sink draws through the same calls; it goes with the
  // display.
  EXPECT_EQ(DrawSink().DisplayMode().bDirect3D, 0);
  EXPECT_EQ(DrawSink().DisplayMode().nBpp, g_nDDBpp);
  DDClearRGB(&g_BackBuffer, 0);
  DrawSink().FillRect(BackBufferSurface(), -5, 0, 10, 1, 1);
  EXPECT_EQ(SurfacePixel(g_BackBuffer.lpDDS->lpSurface, 4, 0), kOne);
  EXPECT_EQ(SurfacePixel(g_BackBuffer.lpDDS->lpSurface, 5, 0), 0u);
  g_Palette[1] = kept;
  DDReleaseSurface(&a);
  DDReleaseSurface(&b);
  DDRelease();
  EXPECT_EQ(g_pDrawSink, nullptr);
}

}  // namespace
