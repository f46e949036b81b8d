/*
 * Defines the main window handle, null until start-up sets it.
 */
#include "framework/main_window_win.h"

HWND g_hMainWnd = nullptr;
