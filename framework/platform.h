// The seam between portable code and the operating system.
//
// Portable code (the data model, file readers, game rules) never includes
// <windows.h>. What it needs of the platform it asks for here; the Windows
// programs get these functions from framework/platform_win.cpp, native test
// programs from tests/support/platform_host.cpp.
#pragma once

// Message box types and results, with the values of the Windows interface so
// that callers can pass them through unchanged.
enum : unsigned {
  QV_MB_OK = 0x0,
  QV_MB_OKCANCEL = 0x1,
  QV_MB_YESNOCANCEL = 0x3,
  QV_MB_YESNO = 0x4,
  QV_MB_ICONERROR = 0x10,
  QV_MB_ICONQUESTION = 0x20,
  QV_MB_ICONWARNING = 0x30,
  QV_MB_ICONINFORMATION = 0x40,
};
enum : int { QV_IDOK = 1, QV_IDCANCEL = 2, QV_IDYES = 6, QV_IDNO = 7 };

// Shows a message box owned by the main window; returns the button pressed.
int PlatformMsgBox(const char* text, const char* caption, unsigned type);

// Closes the program's main window in an orderly way. Safe from any thread.
void PlatformCloseMainWindow();
