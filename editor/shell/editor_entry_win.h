// The editor program's entry: timer, report, single instance, window class,
// start-up, the message loop and shut-down.
#pragma once

#include <windows.h>

// The whole run: the exit code of the message loop, 0 when the program ended
// before it (a second start declined, a failed start-up).
int EditorMain(HINSTANCE hInst);
