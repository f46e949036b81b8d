// The start-up's display steps in the test process, on a window like the
// game's: the screen-mode choice, the display with its fall-back to
// DirectDraw, the window, the report and the present mode.
#include <gtest/gtest.h>
#include <windows.h>

#include "base/report.h"
#include "data_model/system_data.h"
#include "framework/program/system_ini.h"
#include "framework/windows/display_hook_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/shell/game_init.h"
#include "game/shell/game_window_win.h"
#include "game/shell/screen_mode.h"
#include "tests/game/graphics/display_fixture_win.h"
#include "tests/game/shell/display_start_fixture_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

TEST_F(DisplayStart, TheScreenModeOfTheSettings) {
  const int nDesktop = DesktopBpp();
  // "WindowMode" 2: a sizing frame round a picture that keeps its size.
  SetIni(1, 2, 0, 2);
  ASSERT_TRUE(ChooseScreenMode(args_));
  EXPECT_EQ(g_bWindowMode, 1);
  EXPECT_EQ(g_nScreenBpp, nDesktop);
  EXPECT_EQ(g_SystemIni.Bpp, nDesktop);
  EXPECT_EQ(g_SystemIni.VSync, 1);
  EXPECT_TRUE(GetWindowLongA(g_GameWnd.m_hWnd, GWL_STYLE) & WS_THICKFRAME);
  RECT rc = {};
  GetClientRect(g_GameWnd.m_hWnd, &rc);
  EXPECT_EQ(rc.right, 640);
  EXPECT_EQ(rc.bottom, 480);
  EXPECT_TRUE(TakeShownBoxes().empty());

  // DirectDraw in full screen at the project's 8 bits.
  SetIni(0, 0, 0, 2);
  g_SystemData.m_nBpp0DD = 2;
  ASSERT_TRUE(ChooseScreenMode(args_));
  EXPECT_EQ(g_bWindowMode, 0);
  EXPECT_EQ(g_nScreenBpp, 8);
  EXPECT_EQ(g_SystemIni.VSync, 0);  // Wine is a Windows 6.0 or later
  g_SystemIni.DD_VideoStretch = 1;
  ASSERT_TRUE(LimitVideoStretch(args_));
  EXPECT_EQ(g_SystemIni.DD_VideoStretch, 0);

  // The two refusals.
  SetIni(1, 1, 8, 0);
  EXPECT_FALSE(ChooseScreenMode(args_));
  SetIni(1, 1, nDesktop == 32 ? 16 : 32, 0);
  EXPECT_FALSE(ChooseScreenMode(args_));
  std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, kScreenModeInvalidText);
  EXPECT_EQ(boxes[1].text, kScreenModeWindowDepthText);
  EXPECT_EQ(boxes[1].caption, "エラー");
}

TEST_F(DisplayStart, Direct3DInAWindow) {
  const int nBpp = DesktopBpp();
  SetIni(1, 1, nBpp, 0);
  ASSERT_TRUE(ChooseScreenMode(args_));
  ASSERT_TRUE(InitDisplay(args_));
  if (lpDTCon == nullptr) QV_DISPLAY_MISSING("Direct3D window at " << nBpp << " bits");
  ASSERT_TRUE(InitTextureErrorText(args_));
  EXPECT_EQ(lpDTCon->strTexErrMsg,
            "テクスチャの作成に失敗しました！\nビデオカードの性能が十分ではないかもしれません。\nSystem."
            "iniファイルで「"
            "Direct3D=0」に変更してDirect3Dを無効にすれば改善される可能性があります。");
  ASSERT_TRUE(ShowMainWindow(args_));
  EXPECT_TRUE(IsWindowVisible(g_GameWnd.m_hWnd));
  EXPECT_FALSE(IsZoomed(g_GameWnd.m_hWnd));
  ASSERT_TRUE(ReportDisplay(args_));
  EXPECT_EQ(ReportCount("Mode : Window"), 1);
  EXPECT_EQ(ReportCount("RE-SU○ RE-TE○ "), 1);  // the format table
  // Flipping is a DirectDraw question.
  ASSERT_TRUE(ChoosePresentMode(args_));
  EXPECT_EQ(g_bNoFlip, 7);
  ReleaseDisplay();
  EXPECT_EQ(lpDTCon, nullptr);
  EXPECT_EQ(lpDevice, nullptr);
  EXPECT_EQ(GetDisplayHook(), nullptr);
}

// Direct3D that cannot start (8 bits) falls back to DirectDraw, which runs.
TEST_F(DisplayStart, Direct3DFallsBackToDirectDrawInAWindow) {
  SetIni(1, 1, 8, 0);
  g_nScreenBpp = 8;
  g_SystemIni.DD_VideoStretch = 1;
  ASSERT_TRUE(LimitVideoStretch(args_));
  EXPECT_EQ(g_SystemIni.DD_VideoStretch, 0);
  ASSERT_TRUE(InitDisplay(args_));
  EXPECT_EQ(g_SystemIni.Direct3D, 0);
  EXPECT_EQ(lpDTCon, nullptr);
  ASSERT_NE(lpDDCon, nullptr);
  EXPECT_EQ(g_bDirect3D, 0);
  EXPECT_EQ(ReportCount("VSync : 0"), 2);  // both attempts
  ASSERT_TRUE(InitTextureErrorText(args_));
  ASSERT_TRUE(ShowMainWindow(args_));
  EXPECT_TRUE(IsWindowVisible(g_GameWnd.m_hWnd));
  ASSERT_TRUE(ReportDisplay(args_));
  EXPECT_EQ(ReportCount("Mode : Window"), 1);
  EXPECT_EQ(ReportCount("Bpp : 8"), 1);
  // A window copies its picture.
  ASSERT_TRUE(ChoosePresentMode(args_));
  EXPECT_EQ(g_bNoFlip, 1);
  ReleaseDisplay();
  EXPECT_EQ(lpDDCon, nullptr);
  EXPECT_EQ(g_lpDD, nullptr);
}

TEST_F(DisplayStart, NoDisplayAtAllEndsTheStart) {
  // A window too small for the display's surfaces makes DirectDraw fail.
  SetIni(0, 1, 32, 0);
  g_nScreenBpp = 32;
  SetWindowPos(g_GameWnd.m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER);
  SetWindowLongA(g_GameWnd.m_hWnd, GWL_STYLE, static_cast<LONG>(WS_POPUP));
  SetWindowPos(g_GameWnd.m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  EXPECT_FALSE(InitDisplay(args_));
  EXPECT_EQ(ReportCount("DDInit失敗"), 1);
  // Never a silent end: the box points at the report.
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "画面を開始できませんでした。\n詳しくは Report_Game.txt をご覧下さい。");
  EXPECT_EQ(boxes[0].caption, "エラー");
}

// A desktop that refuses the full-screen mode on both back ends (any but
// 640x480 under Xvfb): the game opens in a window of the desktop's depth.
TEST_F(DisplayStart, RefusedScreenModeOpensAWindow) {
  if (OnFullScreenEntry()) GTEST_SKIP() << "this screen takes the full-screen mode";
  SetIni(1, 0, 16, 1);
  g_bWindowMode = 0;
  g_nScreenBpp = 16;
  ASSERT_TRUE(InitDisplay(args_));
  EXPECT_EQ(ReportCount("全画面にできないため、ウインドウで起動します"), 1);
  EXPECT_EQ(g_bWindowMode, 1);
  EXPECT_EQ(g_nDDWindowMode, 1);
  EXPECT_EQ(g_nScreenBpp, DesktopBpp());
  EXPECT_EQ(g_nDDBpp, DesktopBpp());
  ASSERT_TRUE(ShowMainWindow(args_));
  EXPECT_TRUE(IsWindowVisible(g_GameWnd.m_hWnd));
  EXPECT_FALSE(IsZoomed(g_GameWnd.m_hWnd));
  RECT rc = {};
  GetClientRect(g_GameWnd.m_hWnd, &rc);
  EXPECT_EQ(rc.right, 640);
  EXPECT_EQ(rc.bottom, 480);
  ASSERT_TRUE(ReportDisplay(args_));
  EXPECT_EQ(ReportCount("Mode : Window"), 1);
}

TEST_F(DisplayStart, FullScreenFallBackAndPresentMode) {
  if (GetSystemMetrics(SM_CXSCREEN) != 640 || GetSystemMetrics(SM_CYSCREEN) != 480)
    GTEST_SKIP() << "full screen runs on an Xvfb screen of exactly 640x480 (the _640 test entry)";
  // Direct3D at 8 bits cannot start; DirectDraw takes the screen at 8 bits.
  SetIni(1, 0, 8, 1);
  g_bWindowMode = 0;
  g_nScreenBpp = 8;
  ASSERT_TRUE(InitDisplay(args_));
  EXPECT_EQ(g_SystemIni.Direct3D, 0);
  ASSERT_NE(lpDDCon, nullptr);
  EXPECT_EQ(lpDTCon, nullptr);
  EXPECT_EQ(ReportCount("VSync : 1"), 2);
  ASSERT_TRUE(ShowMainWindow(args_));
  EXPECT_TRUE(IsZoomed(g_GameWnd.m_hWnd));
  ASSERT_TRUE(ReportDisplay(args_));
  EXPECT_EQ(ReportCount("Mode : Fullscreen"), 1);
  EXPECT_EQ(ReportCount("Bpp : 8"), 1);
  // Flipping only at a monitor rate the frames keep up with.
  DWORD dwRate = 0;
  g_lpDD->GetMonitorFrequency(&dwRate);
  ASSERT_TRUE(ChoosePresentMode(args_));
  EXPECT_EQ(g_bNoFlip, dwRate < 60 ? 1 : 0);
  g_SystemIni.VSync = 0;
  ASSERT_TRUE(ChoosePresentMode(args_));
  EXPECT_EQ(g_bNoFlip, 1);
  ReleaseDisplay();
  EXPECT_EQ(g_lpDD, nullptr);
}

}  // namespace
