// The game's four worker threads and how the main thread controls them.
//
// No thread is ever suspended or killed in the middle of its work: the
// main thread raises a request (park, quit, display restore) and each game
// thread answers it at its next frame boundary, where it holds no lock and
// sits in no device call. A thread that waits on the main window (a
// request sent to it) or on another game thread (a nested loop) counts as
// parked meanwhile. The main thread waits for the answers with
// MsgWaitForMultipleObjects, serving the messages sent to its window, so a
// thread inside SendMessageA always gets its request done.
//
// A frame loop on a game thread:
//   while (GameFrameBoundary()) {
//     ... one frame; its waits use GameWait, which ends early on a request ...
//   }
//   return;  // asked to quit
#pragma once

#include <windows.h>

#include <atomic>
#include <initializer_list>

#include "framework/program/thread_win.h"

extern cThread thGame;     // GameLoop: the frame steps
extern cThread thPause;    // the stage's nested frame loops (messages, waits, menus)
extern cThread thRanking;  // the ranking board after a score entry
extern cThread thLoad;     // reads a stage file; never draws and is never parked

// The four by number, in the order a close stops them.
enum eGameThread : int { kThreadLoad = 0, kThreadPause, kThreadRanking, kThreadGame, kGameThreadCount };

cThread& GameThread(eGameThread which);
const char* GameThreadName(eGameThread which);  // "thLoad" ...

// Set by the close before any thread is stopped; nested loops poll it.
extern std::atomic<int> g_bQuit;

// --- On the game threads -----------------------------------------------------

// Starts pBody(pArg) on one of the four (its object must hold no running
// thread). Returns once the thread's message queue exists, so a WM_QUIT
// posted to it from then on arrives; false when it could not start.
bool StartGameThread(eGameThread which, cThread::Body pBody, void* pArg);

// The frame boundary, called by every frame loop between two frames: waits
// here while the main thread has the threads parked, then sends UM_RESTORE
// when a display restore is due. False when this thread is asked to quit:
// the loop ends.
bool GameFrameBoundary();

// This thread is asked to quit (a close, or the program's end).
bool GameQuitRequested();
// A close under way: it has begun (g_bQuit), or this thread is asked to
// quit; nothing new should start.
bool GameClosing();

// Sleeps up to dwMs on a game thread; ends early on a park or quit request,
// so the caller comes to its boundary in time: false then.
bool GameWait(DWORD dwMs);

// While one lives, the calling game thread counts as parked: it waits on
// the main window or on another game thread and touches nothing shared.
// Leaving it waits out a park that is in force.
class cGameSafeScope {
 public:
  cGameSafeScope();
  ~cGameSafeScope();
  cGameSafeScope(const cGameSafeScope&) = delete;
  cGameSafeScope& operator=(const cGameSafeScope&) = delete;
};

// Runs a nested frame loop (thPause or thRanking) and waits, as a parked
// thread, until it has ended. 1 when it ended by itself; 0 when a close
// ended it (or came before it could start): the caller unwinds and repeats
// the close with PostForcedClose; -1 when it could not start.
int RunNestedLoop(eGameThread which, cThread::Body pBody, void* pArg);

// --- On the main thread ------------------------------------------------------

// Raises a park request and waits until every game thread but thLoad is at
// a frame boundary or parked. Nests; each call is matched by
// ResumeGameThreads. Called on a game thread, it only counts that thread as
// parked (a box it shows itself).
void ParkGameThreads();
void ResumeGameThreads();

class cGameThreadsParked {
 public:
  cGameThreadsParked() { ParkGameThreads(); }
  ~cGameThreadsParked() { ResumeGameThreads(); }
  cGameThreadsParked(const cGameThreadsParked&) = delete;
  cGameThreadsParked& operator=(const cGameThreadsParked&) = delete;
};

// Every box and modal dialog shown on the main thread parks the game
// threads (framework/windows/modal_guard_win.h).
void InstallGameModalGuard();

// The object holds a thread that has not ended.
bool IsGameThreadRunning(eGameThread which);

// The thread's quit request and a WM_QUIT to its queue.
void RequestGameThreadQuit(eGameThread which);

// Stops these one after another: each is asked to quit and waited for,
// serving sent messages meanwhile; one that has not ended 5 s after its
// request is terminated, with a report line naming it. Their objects end
// up empty.
void StopGameThreads(std::initializer_list<eGameThread> threads);
// All four, in the close's order.
void StopAllGameThreads();
// A stop had to terminate a thread since the program started. The thread
// may have died holding a lock of the heap or the display, so nothing may
// wait on those any more.
bool GameThreadWasTerminated();

// The drawing thread sends UM_RESTORE at its next frame boundary.
void RequestDisplayRestore();
