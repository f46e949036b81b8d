// What the game's drawing layer tells the framework about its display, so
// that message boxes and file dialogs stay usable over a full-screen
// picture. The drawing layer sets the hook once it is initialised and clears
// it when it shuts down; the editor never sets it.
#pragma once

#include <windows.h>

struct cDisplayHook {
  // A display exists: a DirectDraw display or a Direct3D drawing context.
  bool (*pfnHasDisplay)();
  // The window-mode flag given to the drawing layer: false for full screen.
  bool (*pfnIsWindowMode)();
  // The display is DirectDraw at 8 bits per pixel, so palette entry 0 needs
  // care around the system's dialogs.
  bool (*pfnIsDirectDraw8Bit)();
  // Sets palette entry 0 to black (bBlack) or back from the table of the
  // entries last applied.
  void (*pfnSetPaletteEntry0Black)(bool bBlack);
  // DDMesBox: shows a box over the display and returns the button chosen,
  // 0 when the display could not enter dialog mode (no box was shown).
  // Null: the system's box is shown.
  int (*pfnMesBox)(const char* pText, const char* pCaption, UINT uType);
};

// The hook in force, or null (the editor, and the game before its display).
const cDisplayHook* GetDisplayHook();
void SetDisplayHook(const cDisplayHook* pHook);

// The hook while a display exists and is not in window mode (boxes then go
// through the drawing layer), else null.
const cDisplayHook* FullScreenDisplay();
