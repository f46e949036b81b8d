// The program's main window, set by each program's start-up.
#pragma once

#include <windows.h>

extern HWND g_hMainWnd;
