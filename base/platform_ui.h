// The user-interface half of the platform seam: message boxes, the
// full-screen size and closing the main window, asked for by the report,
// guarded access and the data model, which know no window. The framework
// answers in the programs (framework/windows/platform_win.cpp); native test
// programs, tools and fuzz targets bring their own stand-ins
// (tests/support/platform_host.cpp, tools/tool_platform_posix.cpp,
// tests/fuzz/fuzz_platform.cpp).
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

// Shows a message box owned by the thread's active window; returns the
// button pressed.
int PlatformMsgBox(const char* pText, const char* pCaption, unsigned nType);
// The same, owned by the given window (a window handle; null: no owner).
int PlatformMsgBoxOwned(void* hOwner, const char* pText, const char* pCaption, unsigned nType);

// The size of a full-screen window's client area on the primary display.
void PlatformFullScreenSize(int& nWidth, int& nHeight);

// Closes the program's main window. With bPost, a WM_CLOSE is posted that
// asks the user nothing (works from any thread); otherwise the window is
// destroyed at once when called on its own thread, and that WM_CLOSE is
// posted from any other. Non-zero when the request was made (0: no main
// window, or the post failed).
int PlatformCloseMainWindow(bool bPost);
