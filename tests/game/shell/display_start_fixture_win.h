// The start-up's display steps in the test process: a window like the
// game's as the main window, a fresh report and the default settings; the
// display is released after each test.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "base/report.h"
#include "data_model/system_data.h"
#include "framework/program/system_ini.h"
#include "game/shell/game_init.h"
#include "game/shell/game_window_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

const DWORD kGameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

class DisplayStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    TakeShownBoxes();
    static bool bRegistered = false;
    if (!bRegistered) {
      WNDCLASSA wc = {};
      wc.lpfnWndProc = DefWindowProcA;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.lpszClassName = "QvDisplayStart";
      RegisterClassA(&wc);
      bRegistered = true;
    }
    g_GameWnd.SetLayout(640, 480, 640, 480, 640, 480, kGameStyle, 0, 0, 0, 0, 0);
    g_GameWnd.m_hWnd =
        CreateWindowA("QvDisplayStart", "", kGameStyle, 0, 0, g_GameWnd.m_rcOuter.right,
                      g_GameWnd.m_rcOuter.bottom, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(g_GameWnd.m_hWnd, nullptr);
    args_.hWnd = g_GameWnd.m_hWnd;
    args_.nCmdShow = SW_SHOWNORMAL;
    g_SystemData = cSystemData();
    IniDefaults(g_SystemIni, g_SystemData.m_vIniOption);
    g_bWindowMode = 1;
    g_nScreenBpp = 0;
    g_bNoFlip = 7;
  }
  void TearDown() override {
    ReleaseDisplay();
    while (ShowCursor(TRUE) < 0) {
    }
    DestroyWindow(g_GameWnd.m_hWnd);
    g_GameWnd.m_hWnd = nullptr;
    EXPECT_TRUE(TakeShownBoxes().empty());
  }

  // How often the report has this line.
  int ReportCount(const std::string& line) const {
    const std::string text = kEol + ReadFileBytes("report.txt");
    int n = 0;
    for (size_t at = text.find(kEol + line + kEol); at != std::string::npos;
         at = text.find(kEol + line + kEol, at + 1))
      ++n;
    return n;
  }

  static int DesktopBpp() {
    HDC hDC = GetDC(nullptr);
    const int nBpp = GetDeviceCaps(hDC, BITSPIXEL);
    ReleaseDC(nullptr, hDC);
    return nBpp;
  }

  void SetIni(int nDirect3D, int nWindowMode, int nBpp, int nVSync) {
    g_SystemIni.Direct3D = nDirect3D;
    g_SystemIni.WindowMode = nWindowMode;
    g_SystemIni.Bpp = nBpp;
    g_SystemIni.VSync = nVSync;
  }

  // The settings of DirectDraw in full screen at 8 bits, which only the
  // 640x480 test entry can start.
  static bool OnFullScreenEntry() {
    return GetSystemMetrics(SM_CXSCREEN) == 640 && GetSystemMetrics(SM_CYSCREEN) == 480;
  }
  void SetFullScreen8() {
    SetIni(0, 0, 8, 0);
    g_bWindowMode = 0;
    g_nScreenBpp = 8;
  }

  TempDir dir_;
  cStartArgs args_;
};

}  // namespace qvtest
