// The game's main window procedure, the game-loop thread and the test-play
// messages to the editor.
//
// For now the window answers activation, Esc and closing only, and the game
// loop has no frame step to run: it idles until it is told to quit.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>

#include "framework/thread_win.h"
#include "framework/wnd_win.h"

// The main window object: a plain window whose procedure is GameWndProc
// once start-up has bound it to its window.
class cGameWnd : public cWnd {
 public:
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
};
extern cGameWnd g_GameWnd;

// The application is active (the last WM_ACTIVATEAPP); 0 at start.
extern std::atomic<int> g_bActive;
// The game-loop thread, started once the start-up has succeeded.
extern cThread thGame;

// Body of thGame: returns 1 on WM_QUIT.
unsigned __stdcall GameLoop(void* pArg);
LRESULT CALLBACK GameWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

// The editor's window, told when a test play starts and ends.
extern const char kEditorClass[];  // "Quorvane_Editor"
extern const char kEditorTitle[];  // "クォルヴェイン"
// TESTPLAY_START: dwData 1 and the int 1.
void SendEditorStarted();
// TESTPLAY_END: dwData 0 and the code, 1 after a normal end, 0 after a
// failed start.
void SendEditorEnded(int32_t nCode);
