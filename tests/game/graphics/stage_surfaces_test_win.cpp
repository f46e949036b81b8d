// The stage's picture and message surfaces through the display's draw sink
// on both back ends: made empty or from a file by slot, filled and read
// back, released, and gone with the display.
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/display_draw_sink_win.h"
#include "game/graphics/draw_sink.h"
#include "tests/game/graphics/offscreen_fixture_win.h"

namespace {

using namespace qvtest;

class StageSurfaces : public OffscreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(StageSurfaces, MadeFilledReleasedAndGoneWithTheDisplay) {
  if (GetParam()) {
    if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  } else {
    ASSERT_TRUE(StartDirectDraw());
  }
  cDrawSink& sink = DrawSink();
  int32_t w = 0;
  int32_t h = 0;
  for (int bSystem = 0; bSystem < 2; ++bSystem) {
    SCOPED_TRACE(bSystem);
    const cSurfaceRef msg = MessageSurface(1);
    ASSERT_EQ(sink.CreateSurface(msg, 40, 20, bSystem), 1);
    EXPECT_EQ(sink.SurfaceSize(msg, w, h), 1);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(sink.SurfaceSize(MessageSurface(0), w, h), 0);  // a slot not made
    // White, then the fill of palette colour 200 over all of it.
    DDSURFACEDATA& sd = *DisplaySurfaceOf(msg);
    ASSERT_TRUE(DDClearRGB(&sd, 0xFFFFFFFF));
    const uint32_t dwWhite = ReadPixels(sd)[0] & 0xFFFFFF;
    sink.FillRect(msg, 0, 0, 40, 20, 200);
    const std::vector<uint32_t> p = ReadPixels(sd);
    ASSERT_EQ(p.size(), 800u);
    EXPECT_EQ(p[0] & 0xFFFFFF, PalNumToRGB(200) & 0xFFFFFF);
    EXPECT_NE(p[0] & 0xFFFFFF, dwWhite);
    EXPECT_EQ(p[799], p[0]);
  }

  const cSurfaceRef pic = PictureSurface(2);
  ASSERT_EQ(sink.LoadPicture(pic, "bmp\\Accessory.bmp", 0), 1);
  EXPECT_EQ(sink.SurfaceSize(pic, w, h), 1);
  EXPECT_EQ(w, 128);
  EXPECT_EQ(h, 224);
  // Loaded again into the same slot from another file.
  ASSERT_EQ(sink.LoadPicture(pic, "bmp\\Word.bmp", 1), 1);
  EXPECT_EQ(sink.SurfaceSize(pic, w, h), 1);
  EXPECT_EQ(w, 320);
  EXPECT_EQ(sink.LoadPicture(PictureSurface(3), "bmp\\none.bmp", 0), 0);
  EXPECT_EQ(sink.SurfaceSize(PictureSurface(3), w, h), 0);
  sink.ReleaseSurface(pic);
  EXPECT_EQ(sink.SurfaceSize(pic, w, h), 0);
  sink.ReleaseSurface(PictureSurface(99));  // never made: nothing happens
  EXPECT_EQ(sink.CreateSurface(PictureSurface(-1), 8, 8, 0), 0);
  EXPECT_EQ(sink.CreateSurface(PictureSurface(1 << 20), 8, 8, 0), 0);

  ASSERT_EQ(sink.LoadPicture(pic, "bmp\\Accessory.bmp", 0), 1);
  DDRelease();
  EXPECT_EQ(DisplaySurfaceOf(pic), nullptr);
  ExpectReleased();
}

INSTANTIATE_TEST_SUITE_P(BackEnds, StageSurfaces, ::testing::Values(0, 1));

}  // namespace
