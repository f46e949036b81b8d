// Entry point of the game runtime, Quorvane_Game.exe.
#include <windows.h>

#include "game/shell/game_entry_win.h"

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR lpCmdLine, int nCmdShow) {
  return GameMain(hInst, lpCmdLine, nCmdShow, g_GameInitSteps, g_nGameInitSteps);
}
