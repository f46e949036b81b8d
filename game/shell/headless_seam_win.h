// Whether a script drives this run of the game, and the run it drives:
// asked by the game's entry point, answered by the headless driver
// (game/headless), which only test builds link into the program
// (QV_HEADLESS).
#pragma once

#include <windows.h>

bool HeadlessRequested(const char* pCmdLine);
int HeadlessMain(HINSTANCE hInst, const char* pCmdLine, int nCmdShow);
