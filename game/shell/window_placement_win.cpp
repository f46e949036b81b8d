// The main window's placement: start-up step 20 puts the window where
// "user_data\\Window.dat" says, the close keeps it there.
#include <windows.h>

#include "framework/program/system_ini.h"
#include "game/shell/game_init.h"
#include "game/shell/game_window_win.h"
#include "game/shell/window_data.h"

bool RestoreWindowPlacement(cStartArgs& args) {
  // Full screen keeps no placement; a missing or unreadable file leaves
  // the window where it was created.
  if (g_SystemIni.WindowMode == 0 || !g_WindowData.Load(kWindowDataPath)) return true;
  g_GameWnd.Move(g_WindowData.m_nX, g_WindowData.m_nY);
  if (g_SystemIni.Direct3D != 0 && g_SystemIni.WindowMode == 2) {
    RECT rcWork = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    if (StoredClientSizeFits(g_WindowData.m_nWidth, g_WindowData.m_nHeight, rcWork.right - rcWork.left,
                             rcWork.bottom - rcWork.top))
      g_GameWnd.SetViewSize(g_WindowData.m_nWidth, g_WindowData.m_nHeight);
  }
  if (g_WindowData.m_bZoomed) args.nCmdShow = SW_SHOWMAXIMIZED;
  return true;
}

void SaveWindowPlacement() {
  HWND hWnd = g_GameWnd.m_hWnd;
  if (g_SystemIni.WindowMode == 0 || g_bLoopStarted != 1 || hWnd == nullptr || IsIconic(hWnd)) return;
  RECT rc = {};
  GetWindowRect(hWnd, &rc);
  g_WindowData.m_nX = rc.left;
  g_WindowData.m_nY = rc.top;
  g_WindowData.m_nWidth = g_GameWnd.m_rcClient.right - g_GameWnd.m_rcClient.left;
  g_WindowData.m_nHeight = g_GameWnd.m_rcClient.bottom - g_GameWnd.m_rcClient.top;
  g_WindowData.m_bZoomed = IsZoomed(hWnd) ? 1 : 0;
  // A failed save costs only the placement.
  g_WindowData.Save(kWindowDataPath);
}
