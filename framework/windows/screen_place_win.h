// The system's side of screen_place.h: the work area, window rectangles,
// and the one move that brings a window onto the screen. Every window,
// dialog and sheet of the programs is placed through it.
#pragma once

#include <windows.h>

#include "framework/windows/screen_place.h"

// The primary screen's work area (the screen without the task bar).
cScreenRect ScreenWorkArea();
cScreenRect ScreenRectOf(HWND hWnd);
// Where hWnd goes when it wants its top-left corner at (x, y): on the work
// area, and off hBeside's rectangle when hBeside is given.
cScreenPoint ScreenPlaceFor(HWND hWnd, int x, int y, HWND hBeside);
// Moves hWnd there from where it stands: true when it moved.
bool KeepWindowOnScreen(HWND hWnd, HWND hBeside = nullptr);
