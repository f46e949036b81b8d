// Windows boxes and dialogs over the game's display: in full screen the
// display switches into a mode in which GDI windows show, and back.
//
// Both run on the main thread while no game thread draws (the main window
// parks them first).
#pragma once

#include <windows.h>

// Enters (bOn 1) or leaves (bOn 0) the dialog mode: 1 on success, also when
// nothing needs doing (a window, or no display), 0 on failure.
int DDSetDialogBoxMode(int bOn);

// A message box over the display, owned by the display's window: the
// button chosen, or 0 when the display refuses the dialog mode (no box is
// shown then). The display hook's box function while a display exists.
int DDMesBox(const char* pText, const char* pCaption, UINT uType);
