// The requests of the game's worker threads to the main window. The window
// alone may show dialogs and reach the sound and music devices, so a worker
// thread sends it a request and waits until it has been served; file
// requests end by setting a done flag, which the sender waits for.
//
// The Windows program sends to g_hMainWnd (window_request_win.cpp); natively
// there is no window and nothing is delivered. Tests and the headless driver
// put a stand-in in its place (SetMainWindow).
#pragma once

#include <atomic>
#include <cstdint>

// Private messages of the main window.
enum : uint32_t {
  UM_NAMEENTRY = 1025,  // the ranking name entry dialog
  UM_LOADSTAGE = 1026,  // the stage file dialog, then the stage load
  UM_LOADREPLAY = 1027,  // the replay file dialog, then ReplayLoad
  UM_SAVEREPLAY = 1028,  // wParam 0 the current play, 1 the previous; the dialog, then ReplaySave
  UM_PLAYSE = 1029,      // wParam: a built-in sound effect
  UM_BGM = 1030,         // wParam the music slot, lParam (slot 4) the Bgm entry
  UM_RESTORE = 1124,     // the display device's restore
};

// Set by the main window when it starts closing; every wait of a worker
// thread for the window ends on it.
extern std::atomic<int> g_bQuit;
// Set last by the window's handling of UM_LOADSTAGE, UM_LOADREPLAY and
// UM_SAVEREPLAY; cleared by the sender before it sends.
extern std::atomic<int> g_bFileDone;
// The last of those requests got its file (UM_LOADSTAGE, UM_LOADREPLAY:
// and loaded it), else 0.
extern std::atomic<int> g_bFileChosen;

class IMainWindow {
 public:
  virtual ~IMainWindow() = default;
  // Sends a request and returns once the window has handled it; false when
  // there is no window to deliver it to.
  virtual bool Send(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) = 0;
};

// The window requests go to: the one set by SetMainWindow, else the
// platform's own.
IMainWindow& MainWindow();
// Replaces the window (null: the platform's own again).
void SetMainWindow(IMainWindow* pWindow);
IMainWindow& PlatformMainWindow();

// A file request: the done flag cleared, the request sent, then 1 ms sleeps
// until the window sets the done flag. The wait also ends when the window
// starts closing or the request could not be sent, so a closing window
// never leaves the sender waiting. 1 when the window set the done flag.
int SendFileRequest(uint32_t nMsg, uintptr_t wParam);
// A built-in sound effect played by the window (UM_PLAYSE).
void RequestSound(int nSound);
