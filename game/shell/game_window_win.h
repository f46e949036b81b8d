// The game's main window: its procedure, the close with its one question,
// the window-size menu, the placement kept in "user_data\\Window.dat", the
// game-loop thread's body and the test-play messages to the editor.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>

#include "framework/windows/wnd_win.h"
#include "game/shell/game_threads_win.h"

// The main window object: a plain window whose procedure is GameWndProc
// once start-up has bound it to its window.
class cGameWnd : public cWnd {
 public:
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
};
extern cGameWnd g_GameWnd;

// The application is active (the last WM_ACTIVATEAPP); 0 at start.
extern std::atomic<int> g_bActive;

LRESULT CALLBACK GameWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
// The procedure of the window class: the window object's, which keeps the
// activation also before the window is bound to it.
LRESULT CALLBACK GameClassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

// Body of thGame: runs the frame steps while the game is active; returns 1
// when asked to quit, or after a failed step (which closes the game).
unsigned __stdcall GameLoop(void* pArg);
// One frame step of the scene manager: 0 when the game cannot go on.
int SceneFrameStep();

// While one lives on the main thread, a WM_CLOSE is held back; the last
// one to go posts it again.
class cCloseHold {
 public:
  cCloseHold();
  ~cCloseHold();
  cCloseHold(const cCloseHold&) = delete;
  cCloseHold& operator=(const cCloseHold&) = delete;
};

// Close step 2: keeps the window's placement in "user_data\\Window.dat"
// when it runs in a window, the game loop has started and it is not
// minimised.
void SaveWindowPlacement();

// The editor's window, told when a test play starts and ends
// (framework/program/test_play_msg.h).
// TESTPLAY_START: dwData 1 and the int 1.
void SendEditorStarted();
// TESTPLAY_END: dwData 0 and the code, 1 after a normal end, 0 after a
// failed start.
void SendEditorEnded(int32_t nCode);
