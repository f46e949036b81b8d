// The program's main window, set by each program's start-up.
#pragma once

#include <windows.h>

extern HWND g_hMainWnd;

// The wParam of a WM_CLOSE the program posts to itself (fatal errors,
// failed loads, a close that is repeated): such a close goes ahead without
// asking the user first.
const WPARAM kForcedClose = 0x51564643;  // "CFVQ"

// Posts a forced WM_CLOSE to the main window: non-zero when posted.
int PostForcedClose();
