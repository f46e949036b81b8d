// The program's own host behind the main window, on the real display in
// full screen (the 640x480 test entry): the game is sent to the background
// and brought back, which loses the Direct3D device; the activation asks
// the frame loop for a restore, the loop sends UM_RESTORE, and the host
// resets the device and makes its pictures again, so frames reach the
// screen once more.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>

#include "framework/program/system_ini.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/shell/game_init.h"
#include "game/shell/game_window_win.h"
#include "tests/game/graphics/display_fixture_win.h"
#include "tests/game/shell/game_window_fixture_win.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

const uint32_t kBack = 0x204080;
const uint32_t kPicture = 0xC01060;

class GameWndHostTest : public GameWindowTest {
 protected:
  void TearDown() override {
    StopAllGameThreads();
    DDReleaseSurface(&picture_);
    ReleaseDisplay();
    while (ShowCursor(TRUE) < 0) {
    }
    GameWindowTest::TearDown();
  }
  DDSURFACEDATA picture_ = {};
};

TEST_F(GameWndHostTest, FullScreenDeviceLostInTheBackgroundComesBack) {
  QV_NEED_FULL_SCREEN();
  SetGameWndHost(nullptr);
  g_SystemIni.Direct3D = 1;
  g_SystemIni.WindowMode = 0;
  g_SystemIni.Bpp = 32;
  g_SystemIni.VSync = 0;
  g_bWindowMode = 0;
  g_nScreenBpp = 32;
  cStartArgs args;
  args.hWnd = hWnd_;
  args.nCmdShow = SW_SHOWNORMAL;
  ASSERT_TRUE(InitDisplay(args));
  ASSERT_NE(lpDTCon, nullptr);
  ASSERT_EQ(lpDTCon->pp.Windowed, FALSE);

  // A picture from its file in video memory, drawn over a cleared frame.
  BmpSpec spec;
  spec.nWidth = 32;
  spec.nHeight = 32;
  spec.pixel = [](int32_t, int32_t) { return kPicture; };
  WriteFileBytes("picture.bmp", MakeBmp(spec));
  ASSERT_EQ(DDCreateSurfaceFromFile(&picture_, "picture.bmp", 0, 32, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 0,
                                    0, 0, 0),
            0);
  std::atomic<int> nShown{0}, nLost{0};
  TestLoop loop;
  loop.onFrame = [&](TestLoop&) {
    D3DBeginScene();
    D3DSetRenderTarget(0, &g_BackBuffer);
    DDClearRGB(&g_BackBuffer, 0xFF000000u | kBack);
    DDBlt(&g_BackBuffer, 100, 100, 32, 32, &picture_, 0, 0, 0);
    if (D3DPresent(60, 0, 0) != 0)
      ++nShown;
    else
      ++nLost;
  };
  StartLoop(loop);
  ASSERT_TRUE(Pump([&] { return nShown > 2; }));
  ExpectOnScreen(50, 50, kBack);
  ExpectOnScreen(110, 110, kPicture);

  // Away and back: the device is lost until it is reset.
  SendMessageA(hWnd_, WM_ACTIVATEAPP, FALSE, 0);
  ASSERT_TRUE(Pump([&] { return nLost > 0; })) << "the device could not be taken away";
  SendMessageA(hWnd_, WM_ACTIVATEAPP, TRUE, 0);

  // The loop's restore request brings the frames back.
  const int nShownBefore = nShown;
  ASSERT_TRUE(Pump([&] { return nShown > nShownBefore + 2; })) << "no frame was shown after the restore";
  EXPECT_EQ(lpDevice->TestCooperativeLevel(), D3D_OK);
  EXPECT_FALSE(IsIconic(hWnd_));
  ExpectOnScreen(50, 50, kBack);
  ExpectOnScreen(110, 110, kPicture);
}

}  // namespace
