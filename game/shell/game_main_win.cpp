// Entry point of the game runtime, Quorvane_Game.exe.
#include <windows.h>

#include "game/shell/game_entry_win.h"
#include "game/shell/headless_seam_win.h"

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR lpCmdLine, int nCmdShow) {
#ifdef QV_HEADLESS
  // Test builds only: a whole run driven by a script.
  if (HeadlessRequested(lpCmdLine)) return HeadlessMain(hInst, lpCmdLine, nCmdShow);
#endif
  return GameMain(hInst, lpCmdLine, nCmdShow, g_GameInitSteps, g_nGameInitSteps);
}
