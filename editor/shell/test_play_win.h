// What the frame window needs of a running test play: the game's process is
// watched, and its end comes to the frame window as kMsgGameEnded with the
// launch's number, so that a game that ends without its message (a crash,
// a kill, a failed start) still ends the test play.
#pragma once

#include <windows.h>

#include <cstdint>

const UINT kMsgGameEnded = WM_APP + 1;

// kMsgGameEnded (wParam the launch, lParam the game's exit code): true when
// it tells the end of the current launch's game; the waiter is let go then.
bool TakeGameEnd(WPARAM wLaunch);
// The game's TESTPLAY_START and TESTPLAY_END (with its code) of the current
// launch.
void NoteGameMessage(ULONG_PTR dwData, int32_t nCode);
// After the end of the current launch's game: a game that ended with a
// non-zero exit code before it ran (no start message, or an end after a
// failed start-up) is told of in a box, with that code and the last line
// of the report it wrote.
void TellGameStartFailure(DWORD dwExit);
// The editor ends: the waiter is let go, the game runs on.
void StopGameWaiter();

#ifdef QV_TEST_HOOKS
// The clock of the repeat rule; PlatformMilliseconds unless a test sets it.
extern uint32_t (*g_pfnTestPlayClock)();
// A game process is still watched.
bool IsGameWatched();
#endif
