// The stage read on thLoad while the calling thread serves its messages.
#include <windows.h>

#include <memory>
#include <optional>

#include "base/report.h"
#include "data_model/stage_file.h"
#include "framework/windows/main_window_win.h"
#include "game/shell/game_threads_win.h"
#include "game/shell/game_window_win.h"
#include "game/shell/stage_load.h"

namespace {

struct cLoadJob {
  cEdStage fresh;
  std::string strPath;
};

// The loader holds its own share of the job: when it had to be terminated,
// what it was reading is left to it.
unsigned __stdcall StageLoaderThread(void* pArg) {
  std::unique_ptr<std::shared_ptr<cLoadJob>> spShare(static_cast<std::shared_ptr<cLoadJob>*>(pArg));
  cLoadJob& job = **spShare;
  const int nResult = ReadStageDocument(job.fresh, job.strPath.c_str());
  if (nResult) g_bStageLoaded = 1;
  return static_cast<unsigned>(nResult);
}

bool OnMainWindowThread() {
  return g_hMainWnd != nullptr && GetWindowThreadProcessId(g_hMainWnd, nullptr) == GetCurrentThreadId();
}

// How long a game thread waits for the loader it asked to stop; the close
// that sent the quit stops thLoad itself and terminates it if need be.
const DWORD kStopWaitMs = 5000;

// Asks the loader to stop after a WM_QUIT and waits until it has. The main
// thread owns thLoad's object; a game thread leaves it to the close.
void StopLoader(bool bMain, HANDLE hThread) {
  if (bMain) {
    StopGameThreads({kThreadLoad});
    return;
  }
  SetStageLoadStop(true);
  WaitForSingleObject(hThread, kStopWaitMs);
}

// Serves this thread's messages until the loader has ended: true then;
// false after a WM_QUIT, which is posted again once the loader has stopped.
bool WaitForLoader(bool bMain, HANDLE hThread) {
  // A game thread waiting here touches nothing shared.
  cGameSafeScope safe;
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        ErrLog("msg.message == WM_QUIT");
        StopLoader(bMain, hThread);
        PostQuitMessage(static_cast<int>(msg.wParam));
        return false;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    const DWORD dw = MsgWaitForMultipleObjectsEx(1, &hThread, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (dw == WAIT_OBJECT_0 || dw == WAIT_FAILED) return true;
  }
}

// A handle of our own to the loader: a close on the main thread may empty
// thLoad's object while a game thread still waits.
HANDLE LoaderHandle() {
  HANDLE h = nullptr;
  if (!DuplicateHandle(GetCurrentProcess(), thLoad.Handle(), GetCurrentProcess(), &h, SYNCHRONIZE, FALSE, 0))
    return nullptr;
  return h;
}

}  // namespace

int StageLoad(const char* pPath, int bLatest, cEdStage* pRunStage, cEdChara* pPlayerChara) {
  // A close under way has stopped or will stop thLoad: no new load.
  if (GameClosing()) return kStageLoadAborted;
  if (!PrepareStageLoad(pPath, bLatest)) return kStageLoadFailed;
  const bool bMain = OnMainWindowThread();
  // On the main thread a close waits until the stage is in.
  std::optional<cCloseHold> hold;
  if (bMain) hold.emplace();

  g_bStageLoaded = 0;
  SetStageLoadStop(false);
  auto spJob = std::make_shared<cLoadJob>();
  spJob->strPath = g_strStagePath;
  auto* pShare = new std::shared_ptr<cLoadJob>(spJob);
  if (!StartGameThread(kThreadLoad, StageLoaderThread, pShare)) {
    delete pShare;
    ReportErr("%s : thLoad could not be started", g_strStagePath.c_str());
    return FinishStageLoad(0, nullptr, pRunStage, pPlayerChara);
  }
  HANDLE hOwn = LoaderHandle();
  const bool bEnded = WaitForLoader(bMain, hOwn != nullptr ? hOwn : thLoad.Handle());
  if (hOwn != nullptr) CloseHandle(hOwn);
  if (!bEnded) return kStageLoadAborted;
  if (bMain) thLoad.Wait();
  // A close stopped the loader: the caller unwinds without a word.
  if (StageLoadStopRequested()) return kStageLoadAborted;
  return FinishStageLoad(g_bStageLoaded, &spJob->fresh, pRunStage, pPlayerChara);
}
