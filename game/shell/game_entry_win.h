// The game program's entry: single instance, report, main window, start-up,
// the game-loop thread, the message loop and shut-down.
#pragma once

#include <windows.h>

#include <cstddef>

#include "game/shell/game_init.h"

// The window class of the game's main window, which a second start looks for.
extern const char kGameClass[];  // "Quorvane"
// The program icon (large and small), destroyed at shut-down.
extern HICON g_hGameIcon;
extern HICON g_hGameIconSmall;

// The whole run with a start-up table: the exit code of the message loop, 0
// when the start failed.
int GameMain(HINSTANCE hInst, const char* pCmdLine, int nCmdShow, const cGameInitStep* pSteps, size_t nSteps);
