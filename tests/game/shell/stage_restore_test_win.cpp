// The stage's surfaces after a lost DirectDraw display, on the real display
// in full screen at 8 bits (the 640x480 test entry): the display is taken
// away from the game and given back, the frame step's restore brings the
// character-specific pictures back from their files, marks the message
// windows for their owners, and the stage drawing composes the shot cell
// sheets again before it draws the frame.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h.
#include <ddraw.h>

#include <cstdint>
#include <vector>

#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/display_draw_sink_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/stage_world.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_host.h"
#include "game/shell/stage_host_win.h"
#include "game/shell/stage_pictures.h"
#include "tests/game/shell/display_start_fixture_win.h"
#include "tests/support/bmp_bytes.h"

namespace qvtest {
namespace {

IDirectDrawSurface7* SurfaceOf(const DDSURFACEDATA& sd) {
  return sd.lpDDS != nullptr ? sd.lpDDS->lpSurface : nullptr;
}

// The palette indices of an 8-bit surface, row by row; empty when it
// cannot be locked.
std::vector<uint8_t> Indices(const DDSURFACEDATA& sd) {
  std::vector<uint8_t> v;
  IDirectDrawSurface7* pSurface = SurfaceOf(sd);
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  if (pSurface == nullptr || pSurface->Lock(nullptr, &desc, DDLOCK_WAIT | DDLOCK_READONLY, nullptr) != DD_OK)
    return v;
  for (DWORD y = 0; y < desc.dwHeight; ++y) {
    const uint8_t* pRow = static_cast<const uint8_t*>(desc.lpSurface) + y * desc.lPitch;
    v.insert(v.end(), pRow, pRow + desc.dwWidth);
  }
  pSurface->Unlock(nullptr);
  return v;
}

void Fill(DDSURFACEDATA& sd, int x, int y, int w, int h, DWORD dwIndex) {
  RECT rc = {x, y, x + w, y + h};
  DDBLTFX fx = {};
  fx.dwSize = sizeof(fx);
  fx.dwFillColor = dwIndex;
  SurfaceOf(sd)->Blt(&rc, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

// The stage's drawing with every layer of other parts left out: only the
// start of the frame, which looks after the shot cell sheets.
class BareStage : public cSceneStage {
 public:
  void ScrollBacks() override {}
  void DrawBacks(int) override {}
  void DrawPictures(int, int) override {}
  void DrawBlockLayer(int) override {}
  void DrawCharaMarks() override {}
  void DrawSightMask() override {}
  void RunScrEffect(int) override {}
  void DrawStatusDisplay() override {}
  void DrawTimeCount(int) override {}
  void DrawScreenColor(int) override {}
};

class StageRestore : public DisplayStart {
 protected:
  // The program's stage host releases the stage's surfaces with the scene.
  void SetUp() override {
    DisplayStart::SetUp();
    InstallStageHost();
  }
  void TearDown() override {
    for (DDSURFACEDATA& sd : g_CharaExcPictures.vSurface) DDReleaseSurface(&sd);
    g_CharaExcPictures = cStagePictureList();
    for (int n : {20, 21, 64, 65}) DDReleaseSurface(&g_OffScreen[n]);
    g_pSceneStage = nullptr;
    DrawSink().ReleaseSurface(MessageSurface(0));
    SetStageHost(nullptr);
    DisplayStart::TearDown();
  }
};

TEST_F(StageRestore, FullScreenLossBringsTheStageSurfacesBack) {
  if (!OnFullScreenEntry())
    GTEST_SKIP() << "full screen runs on an Xvfb screen of exactly 640x480 (the _640 test entry)";
  SetFullScreen8();
  ASSERT_TRUE(InitDisplay(args_));
  ASSERT_NE(lpDDCon, nullptr);
  ASSERT_TRUE(ShowMainWindow(args_));

  // A character-specific picture from its file in video memory.
  BmpSpec spec;
  spec.nWidth = 32;
  spec.nHeight = 32;
  spec.wBits = 8;
  for (int i = 0; i < 256; ++i) spec.vTable.push_back(BmpColor{static_cast<uint8_t>(i), 0, 0, 0});
  spec.pixel = [](int32_t x, int32_t y) { return static_cast<uint32_t>(30 + (x + y) % 9); };
  WriteFileBytes("exc.bmp", MakeBmp(spec));
  g_CharaExcPictures.vSurface.resize(1);
  g_CharaExcPictures.vInfo.resize(1);
  DDSURFACEDATA& exc = g_CharaExcPictures.vSurface[0];
  ASSERT_EQ(DDCreateSurfaceFromFile(&exc, "exc.bmp", 1, 8, kDDMemVideo, 0, 0, 0, 0, 0, 0), 0);
  const std::vector<uint8_t> excBefore = Indices(exc);
  ASSERT_EQ(excBefore.size(), 32u * 32u);

  // A message window's surface, drawn by its owner.
  cDrawSink& sink = DrawSink();
  ASSERT_EQ(sink.CreateSurface(MessageSurface(0), 64, 16, 0), 1);

  // The shot sheet and its cells in 32-dot cells.
  for (int n : {20, 21}) {
    ASSERT_TRUE(DDCreateSurface(&g_OffScreen[n], 128, 480, 1, kDDMemSystem, 0, 0, 0));
    Fill(g_OffScreen[n], 0, 0, 128, 480, 0);
    Fill(g_OffScreen[n], 16, 32, 16, 16, n == 20 ? 40 : 41);
  }
  for (int n : {64, 65}) ASSERT_TRUE(DDCreateSurface(&g_OffScreen[n], 256, 960, 1, kDDMemVideo, 0, 0, 0));
  BareStage scene;
  g_pSceneStage = &scene;
  scene.BuildMiniSheets();
  const std::vector<uint8_t> cellsBefore = Indices(g_OffScreen[64]);
  ASSERT_EQ(cellsBefore[(64 + 8) * 256 + 32 + 8], 40);

  // The display taken away and given back: every video surface is lost.
  SendMessageA(g_GameWnd.m_hWnd, WM_ACTIVATEAPP, FALSE, 0);
  SendMessageA(g_GameWnd.m_hWnd, WM_ACTIVATEAPP, TRUE, 0);
  ASSERT_EQ(SurfaceOf(g_Primary)->IsLost(), DDERR_SURFACELOST) << "the display could not be taken away";

  ASSERT_EQ(g_SceneMgr.RestoreLost(), 1);
  EXPECT_EQ(SurfaceOf(exc)->IsLost(), DD_OK);
  EXPECT_EQ(Indices(exc), excBefore);
  EXPECT_EQ(sink.TakeLost(MessageSurface(0)), 1);
  EXPECT_EQ(sink.TakeLost(MessageSurface(0)), 0);
  EXPECT_EQ(g_OffScreen[64].bLost, 1);
  EXPECT_EQ(g_OffScreen[65].bLost, 1);

  // The next frame composes the cells first.
  scene.Draw(1, 1, 0, 0);
  EXPECT_EQ(g_OffScreen[64].bLost, 0);
  EXPECT_EQ(g_OffScreen[65].bLost, 0);
  EXPECT_EQ(Indices(g_OffScreen[64]), cellsBefore);
  EXPECT_EQ(Indices(g_OffScreen[65])[(64 + 8) * 256 + 32 + 8], 41);
}

}  // namespace
}  // namespace qvtest
