// The screen colour on the real DirectDraw display in full screen at 8 bits
// (the 640x480 test entry): the hardware palette is blended toward the
// colour from the palette in force, which itself stays, and a restore puts
// the palette in force back.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h.
#include <ddraw.h>

#include "game/graphics/dd_display_win.h"
#include "game/shell/scene_stage.h"
#include "tests/game/shell/display_start_fixture_win.h"

namespace qvtest {
namespace {

std::vector<PALETTEENTRY> HardwarePalette() {
  std::vector<PALETTEENTRY> v(256);
  if (g_lpDDPalette == nullptr || g_lpDDPalette->GetEntries(0, 0, 256, v.data()) != DD_OK) v.clear();
  return v;
}

TEST_F(DisplayStart, FullScreenColourBlendsTheEightBitPalette) {
  if (!OnFullScreenEntry())
    GTEST_SKIP() << "full screen runs on an Xvfb screen of exactly 640x480 (the _640 test entry)";
  SetFullScreen8();
  ASSERT_TRUE(InitDisplay(args_));
  ASSERT_NE(g_lpDDPalette, nullptr);
  for (int i = 0; i < 256; ++i) g_PaletteCur[i] = {static_cast<BYTE>(i), 40, static_cast<BYTE>(255 - i), 0};
  ASSERT_EQ(g_lpDDPalette->SetEntries(0, 0, 256, g_PaletteCur), DD_OK);

  cSceneStage scene;
  // Half the way to pure red at once, then a restore at once.
  scene.SetScreenColor({255, 0, 0, 50, 0, 0, 0, 1});
  scene.DrawScreenColor(0);
  std::vector<PALETTEENTRY> v = HardwarePalette();
  ASSERT_EQ(v.size(), 256u);
  // Alpha 127 gives the blend factor 128: halfway.
  for (int i : {20, 100, 200}) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(v[i].peRed, (i + 255) / 2, 1);
    EXPECT_NEAR(v[i].peGreen, 20, 1);
    EXPECT_NEAR(v[i].peBlue, (255 - i) / 2, 1);
  }
  EXPECT_EQ(g_PaletteCur[100].peRed, 100);

  scene.SetScreenColor({0, 0, 0, 0, 1, 0, 0, 1});
  scene.DrawScreenColor(0);
  EXPECT_EQ(scene.m_ScreenColor.m_bActive, 0);
  v = HardwarePalette();
  ASSERT_EQ(v.size(), 256u);
  for (int i : {20, 100, 200}) {
    EXPECT_EQ(v[i].peRed, i);
    EXPECT_EQ(v[i].peGreen, 40);
  }
}

}  // namespace
}  // namespace qvtest
