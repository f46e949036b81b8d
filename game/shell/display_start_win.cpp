// The start-up steps that choose the screen mode and start the display,
// and the release of the display at shut-down.
#include <windows.h>

#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/system_data.h"
#include "framework/program/system_ini.h"
#include "framework/program/system_report_win.h"
#include "game/graphics/d3dx_lib_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/display_draw_sink_win.h"
#include "game/graphics/display_report_win.h"
#include "game/graphics/draw_sink.h"
#include "game/graphics/offscreen_table.h"
#include "game/shell/boot_data.h"
#include "game/shell/game_init.h"
#include "game/shell/game_window_win.h"
#include "game/shell/screen_mode.h"

namespace {

const int kFrameRate = 60;

HWND WindowOf(const cStartArgs& args) {
  return static_cast<HWND>(args.hWnd);
}

int DesktopBpp(HWND hWnd) {
  HDC hDC = GetDC(hWnd);
  const int nBpp = GetDeviceCaps(hDC, BITSPIXEL);
  ReleaseDC(hWnd, hDC);
  return nBpp;
}

bool StartDisplay(HWND hWnd, int bDirect3D) {
  const int bVSync = g_SystemIni.VSync != 0 ? 1 : 0;
  SetDisplayVideoStretch(g_SystemIni.DD_VideoStretch);
  return DDInit(bDirect3D, hWnd, kScreenW, kScreenH, g_nScreenBpp, bVSync, g_bWindowMode, 1, kFrameRate,
                bVSync, g_OffScreen, g_OffScreenInfo, kOffScreenCount, 0);
}

// The display with the asked back end, and with DirectDraw when Direct3D
// cannot start.
bool StartWithBackEnds(HWND hWnd, int bDirect3D, int nCmdShow) {
  if (StartDisplay(hWnd, bDirect3D)) return true;
  if (!bDirect3D) return false;
  // No usable Direct3D: DirectDraw instead.
  DDRelease();
  g_SystemIni.Direct3D = 0;
  ShowWindow(hWnd, g_bWindowMode ? nCmdShow : SW_SHOWMAXIMIZED);
  return StartDisplay(hWnd, 0);
}

// A machine without D3DX is told so once, and the game draws with
// DirectDraw; when the player chose the back end, DirectDraw becomes the
// choice, as the question's Start keeps it.
void DrawWithoutD3DX(const cStartArgs& args) {
  ReportErr("%s", kNoD3DXLine);
  MsgBoxOwned(args.hWnd, kNoD3DXText, kNoD3DXCaption, QV_MB_OK | QV_MB_ICONWARNING);
  g_SystemIni.Direct3D = 0;
  if (!args.bDrawModeAsked) return;
  g_BootData.m_nDrawMode = 0;
  // A file that cannot be written only brings the box back next time.
  g_BootData.Save(g_DataPath[kPathBoot]);
}

}  // namespace

bool ChooseScreenMode(cStartArgs& args) {
  // Settled before the mode: the screen rules of DirectDraw apply then.
  if (g_SystemIni.Direct3D != 0 && !D3DXLoad()) DrawWithoutD3DX(args);
  cScreenModeAsk ask = {};
  ask.nDirect3D = g_SystemIni.Direct3D;
  ask.nWindowMode = g_SystemIni.WindowMode;
  ask.nBpp = g_SystemIni.Bpp;
  ask.nVSync = g_SystemIni.VSync;
  ask.nColorMode = static_cast<int32_t>(g_SystemData.m_nBmpFormat);
  ask.nD3DFullBpp = static_cast<int32_t>(g_SystemData.m_nBpp0D3D);
  ask.nDDFullBpp = static_cast<int32_t>(g_SystemData.m_nBpp0DD);
  ask.nDesktopBpp = DesktopBpp(WindowOf(args));
  ask.bWindows6 = IsOsVersionAtLeast(6, 0);
  const cScreenMode mode = ChooseScreenModeFor(ask);
  g_bWindowMode = mode.bWindowMode;
  g_SystemIni.VSync = mode.nVSync;
  g_SystemIni.Bpp = mode.nBpp;
  g_nScreenBpp = mode.nBpp;
  if (mode.box != kScreenModeOk) {
    ErrBoxText(mode.box == kScreenModeWindowDepth ? kScreenModeWindowDepthText : kScreenModeInvalidText);
    return false;
  }
  if (mode.bSizingFrame) {
    // The frame goes round the picture, which keeps its size.
    g_GameWnd.AddStyle(WS_THICKFRAME);
    g_GameWnd.SetViewSize(kScreenW, kScreenH);
  }
  return true;
}

bool LimitVideoStretch(cStartArgs&) {
  if (g_nScreenBpp == 8) g_SystemIni.DD_VideoStretch = 0;
  return true;
}

bool InitDisplay(cStartArgs& args) {
  HWND hWnd = WindowOf(args);
  const int bDirect3D = g_SystemIni.Direct3D != 0 ? 1 : 0;
  // A full-screen attempt leaves the window a bare popup over the screen.
  const LONG nStyle = GetWindowLongA(hWnd, GWL_STYLE);
  const LONG nExStyle = GetWindowLongA(hWnd, GWL_EXSTYLE);
  if (StartWithBackEnds(hWnd, bDirect3D, args.nCmdShow)) return true;
  if (!g_bWindowMode) {
    // A desktop that cannot take the screen mode still gives the game a
    // window of its own depth.
    ReportErr("%s", kFullScreenRefusedLine);
    DDRelease();
    g_bWindowMode = 1;
    g_nScreenBpp = g_SystemIni.Bpp = DesktopBpp(hWnd);
    g_SystemIni.Direct3D = bDirect3D;
    ShowWindow(hWnd, SW_RESTORE);
    SetWindowLongA(hWnd, GWL_STYLE, nStyle);
    SetWindowLongA(hWnd, GWL_EXSTYLE, nExStyle);
    SetWindowPos(hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
    g_GameWnd.SetViewSize(kScreenW, kScreenH);
    g_GameWnd.CenterOnDesktop();
    if (StartWithBackEnds(hWnd, bDirect3D, args.nCmdShow)) return true;
  }
  ReportErr("DDInit失敗");
  ErrBoxText(kNoDisplayText);
  return false;
}

bool InitTextureErrorText(cStartArgs&) {
  if (lpDTCon == nullptr) return true;
  lpDTCon->strTexErrMsg =
      "テクスチャの作成に失敗しました！\nビデオカードの性能が十分ではないかもしれません。\nSystem."
      "iniファイルで「Direct3D=0」に変更してDirect3Dを無効にすれば改善される可能性があります。";
  InitSurfaceTable();
  return true;
}

bool ShowMainWindow(cStartArgs& args) {
  const bool bFullScreenDD = lpDTCon == nullptr && !g_bWindowMode;
  ShowWindow(WindowOf(args), bFullScreenDD ? SW_SHOWMAXIMIZED : args.nCmdShow);
  return true;
}

bool ReportDisplay(cStartArgs&) {
  SysReportDisplay(1);
  ErrLog("DDInit成功");
  return true;
}

bool ChoosePresentMode(cStartArgs&) {
  if (lpDDCon == nullptr) return true;
  if (g_bWindowMode) {
    g_bNoFlip = 1;
    return true;
  }
  // Flipping waits for the display: only at a rate the frames keep up with.
  DWORD dwRate = 0;
  if (g_lpDD != nullptr) g_lpDD->GetMonitorFrequency(&dwRate);
  g_bNoFlip = g_SystemIni.VSync == 0 || dwRate < static_cast<DWORD>(kFrameRate) ? 1 : 0;
  return true;
}

void ReleaseDisplay() {
  if (g_bWindowMode == 1)
    DDEnd();
  else
    DDRelease();
}
