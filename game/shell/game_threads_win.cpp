#include "game/shell/game_threads_win.h"

#include <mutex>

#include "base/report.h"
#include "data_model/stage_file.h"
#include "framework/windows/modal_guard_win.h"
#include "game/shell/game_requests_win.h"

cThread thGame;
cThread thPause;
cThread thRanking;
cThread thLoad;

std::atomic<int> g_bQuit{0};

namespace {

// How long a close waits for a thread to end before it terminates it.
const DWORD kStopTimeoutMs = 5000;

enum eState : int {
  kIdle = 0,  // no thread, or it has ended
  kRunning,   // between two frame boundaries
  kSafe,      // parked at a boundary, or waiting on the main window or another thread
};

struct cSlot {
  const char* pName;
  cThread* pThread;
  bool bParkable;
  std::atomic<int> nState{kIdle};
  std::atomic<int> bQuit{0};
  int nSafeDepth = 0;         // touched by the slot's own thread only
  HANDLE hQuit = nullptr;     // manual reset: set with the quit request
  HANDLE hStarted = nullptr;  // auto reset: the thread's queue exists
  cThread::Body pBody = nullptr;
  void* pArg = nullptr;
};

cSlot g_Slots[kGameThreadCount] = {
    {"thLoad", &thLoad, false},
    {"thPause", &thPause, true},
    {"thRanking", &thRanking, true},
    {"thGame", &thGame, true},
};

// The park request: a count of the parks in force, raised and lowered
// under the lock together with its two events.
std::mutex g_ParkLock;
std::atomic<int> g_nParks{0};
std::atomic<int> g_bRestoreReq{0};
std::atomic<bool> g_bTerminated{false};

struct cEvents {
  HANDLE hResume;      // manual reset: set while no park is in force
  HANDLE hParkRaised;  // manual reset: set while one is
  HANDLE hAck;         // auto reset: a thread became safe or ended
  cEvents() {
    hResume = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    hParkRaised = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    hAck = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    for (cSlot& s : g_Slots) {
      s.hQuit = CreateEventA(nullptr, TRUE, FALSE, nullptr);
      s.hStarted = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    }
  }
};

const cEvents& Events() {
  static const cEvents s_events;
  return s_events;
}

thread_local cSlot* t_pSlot = nullptr;

cSlot& SlotOf(eGameThread which) {
  return g_Slots[which];
}

void SetState(cSlot& s, int nState) {
  s.nState.store(nState);
  if (nState != kRunning) SetEvent(Events().hAck);
}

// At a boundary: stays here while a park is in force. The state is set
// before the request is read again, and the main thread raises the request
// before it reads the states, so neither can miss the other.
void WaitWhileParked(cSlot& s) {
  while (g_nParks.load() != 0 && !s.bQuit.load()) {
    SetState(s, kSafe);
    HANDLE h[2] = {Events().hResume, s.hQuit};
    WaitForMultipleObjects(2, h, FALSE, INFINITE);
    SetState(s, kRunning);
  }
}

void EnterSafe(cSlot& s) {
  if (s.nSafeDepth++ == 0) SetState(s, kSafe);
}

void LeaveSafe(cSlot& s) {
  if (--s.nSafeDepth != 0) return;
  SetState(s, kRunning);
  WaitWhileParked(s);
}

bool AllParked() {
  for (const cSlot& s : g_Slots) {
    if (s.bParkable && s.nState.load() == kRunning) return false;
  }
  return true;
}

// Waits for an object or up to dwMs; messages sent to this thread's
// windows are served meanwhile (posted ones stay queued).
void WaitServingSent(HANDLE h, DWORD dwMs) {
  MSG msg;
  PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  if (MsgWaitForMultipleObjectsEx(1, &h, dwMs, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0 + 1)
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

unsigned __stdcall SlotMain(void* pArg) {
  cSlot& s = *static_cast<cSlot*>(pArg);
  t_pSlot = &s;
  // The first message call makes the thread's queue.
  MSG msg;
  PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
  SetEvent(s.hStarted);
  const unsigned nResult = s.pBody(s.pArg);
  SetState(s, kIdle);
  return nResult;
}

void GuardEnter() {
  ParkGameThreads();
}

void GuardLeave() {
  ResumeGameThreads();
}

const cModalGuard kGuard = {GuardEnter, GuardLeave};

}  // namespace

cThread& GameThread(eGameThread which) {
  return *SlotOf(which).pThread;
}

const char* GameThreadName(eGameThread which) {
  return SlotOf(which).pName;
}

bool StartGameThread(eGameThread which, cThread::Body pBody, void* pArg) {
  cSlot& s = SlotOf(which);
  Events();
  if (!s.pThread->IsEmpty()) {
    // One whose body has returned is about to end.
    if (s.nState.load() != kIdle && !s.pThread->HasEnded()) return false;
    s.pThread->Wait();
  }
  s.pBody = pBody;
  s.pArg = pArg;
  s.bQuit = 0;
  s.nSafeDepth = 0;
  ResetEvent(s.hQuit);
  // Running from now on, so a park raised meanwhile waits for it.
  s.nState = kRunning;
  if (!s.pThread->Start(SlotMain, &s)) {
    SetState(s, kIdle);
    return false;
  }
  WaitForSingleObject(s.hStarted, INFINITE);
  PostThreadMessageA(s.pThread->ThreadId(), WM_APP, 0, 0);
  return true;
}

bool GameFrameBoundary() {
  cSlot* s = t_pSlot;
  if (s == nullptr) return true;
  WaitWhileParked(*s);
  if (s->bQuit.load()) return false;
  if (g_bRestoreReq.exchange(0) != 0) SendGameRequest(UM_RESTORE);
  return !s->bQuit.load();
}

bool GameQuitRequested() {
  return t_pSlot != nullptr && t_pSlot->bQuit.load() != 0;
}

bool GameClosing() {
  return g_bQuit.load() || GameQuitRequested();
}

bool GameWait(DWORD dwMs) {
  cSlot* s = t_pSlot;
  if (s == nullptr) {
    Sleep(dwMs);
    return true;
  }
  if (g_nParks.load() == 0 && !s->bQuit.load()) {
    HANDLE h[2] = {Events().hParkRaised, s->hQuit};
    WaitForMultipleObjects(2, h, FALSE, dwMs);
  }
  return g_nParks.load() == 0 && !s->bQuit.load();
}

cGameSafeScope::cGameSafeScope() {
  if (t_pSlot != nullptr) EnterSafe(*t_pSlot);
}

cGameSafeScope::~cGameSafeScope() {
  if (t_pSlot != nullptr) LeaveSafe(*t_pSlot);
}

int RunNestedLoop(eGameThread which, cThread::Body pBody, void* pArg) {
  if (GameClosing()) return 0;
  if (!StartGameThread(which, pBody, pArg)) return -1;
  cSlot& nested = SlotOf(which);
  {
    cGameSafeScope safe;
    HANDLE h[2] = {nested.pThread->Handle(), t_pSlot != nullptr ? t_pSlot->hQuit : nullptr};
    // A quit for this thread is one for the loop it waits on.
    if (h[1] != nullptr && WaitForMultipleObjects(2, h, FALSE, INFINITE) == WAIT_OBJECT_0 + 1)
      RequestGameThreadQuit(which);
    WaitForSingleObject(h[0], INFINITE);
  }
  const bool bClosed = nested.bQuit.load() != 0;
  nested.pThread->Wait();
  return bClosed ? 0 : 1;
}

void ParkGameThreads() {
  if (t_pSlot != nullptr) {
    EnterSafe(*t_pSlot);
    return;
  }
  {
    std::lock_guard<std::mutex> hold(g_ParkLock);
    if (g_nParks.load() == 0) {
      ResetEvent(Events().hResume);
      SetEvent(Events().hParkRaised);
    }
    g_nParks.fetch_add(1);
  }
  while (!AllParked()) WaitServingSent(Events().hAck, INFINITE);
}

void ResumeGameThreads() {
  if (t_pSlot != nullptr) {
    LeaveSafe(*t_pSlot);
    return;
  }
  std::lock_guard<std::mutex> hold(g_ParkLock);
  if (g_nParks.load() == 0) return;
  if (g_nParks.fetch_sub(1) == 1) {
    ResetEvent(Events().hParkRaised);
    SetEvent(Events().hResume);
  }
}

void InstallGameModalGuard() {
  SetModalGuard(&kGuard);
}

bool IsGameThreadRunning(eGameThread which) {
  const cThread& thread = GameThread(which);
  return !thread.IsEmpty() && !thread.HasEnded();
}

void RequestGameThreadQuit(eGameThread which) {
  cSlot& s = SlotOf(which);
  if (s.pThread->IsEmpty()) return;
  s.bQuit = 1;
  SetEvent(s.hQuit);
  // The stage reader looks at its own flag between records.
  if (which == kThreadLoad) SetStageLoadStop(true);
  PostThreadMessageA(s.pThread->ThreadId(), WM_QUIT, 0, 0);
}

void StopGameThreads(std::initializer_list<eGameThread> threads) {
  for (eGameThread which : threads) {
    cSlot& s = SlotOf(which);
    cThread& thread = *s.pThread;
    if (thread.IsEmpty()) continue;
    RequestGameThreadQuit(which);
    const DWORD dwStart = GetTickCount();
    while (WaitForSingleObject(thread.Handle(), 0) == WAIT_TIMEOUT) {
      const DWORD dwWaited = GetTickCount() - dwStart;
      if (dwWaited >= kStopTimeoutMs) {
        ReportErr("%s が終了しないため強制終了しました！", s.pName);
        g_bTerminated = true;
        TerminateThread(thread.Handle(), 0);
        WaitForSingleObject(thread.Handle(), INFINITE);
        SetState(s, kIdle);
        break;
      }
      WaitServingSent(thread.Handle(), kStopTimeoutMs - dwWaited);
    }
    thread.Wait();
  }
}

void StopAllGameThreads() {
  StopGameThreads({kThreadLoad, kThreadPause, kThreadRanking, kThreadGame});
}

bool GameThreadWasTerminated() {
  return g_bTerminated.load();
}

void RequestDisplayRestore() {
  g_bRestoreReq = 1;
}
