#include "framework/windows/stage_loader_win.h"

#include <string>

#include "base/path_util.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/serial.h"
#include "data_model/stage_file.h"
#include "framework/windows/value_dlg_win.h"

cThread g_thStageLoad;

namespace {

// How long a loader asked to stop may take before it is terminated; it
// looks at the request between records, so it needs far less.
const DWORD kStopGraceMs = 2000;

struct cStageLoadJob {
  cSerial* pStage;
  std::string strPath;
  int nResult;
};

// A stage of more records than this is let go of on a thread of its own:
// a full 512 x 512 stage is millions of small blocks, seconds of frees that
// would hold up the window. A small one goes at once, cheaper than a thread.
const size_t kReleaseApartRecords = 128 * 128;

// How long a release waits for the work that follows an open on this
// thread (the window made anew) before it starts all the same: the two
// would take turns at the heap's lock, each at the other's cost.
const DWORD kReleaseHoldMs = 2000;

// The release thread, waited for before the next release and at the
// program's end: one killed while it frees would leave the heap locked.
struct cStageRelease {
  cThread th;
  HANDLE hGo = nullptr;  // set: the release may start
  ~cStageRelease() {
    Finish();
    if (hGo != nullptr) CloseHandle(hGo);
  }
  void Finish() {
    if (hGo != nullptr) SetEvent(hGo);
    th.Wait();
  }
};
cStageRelease g_StageRelease;

unsigned __stdcall StageReleaseBody(void* pArg) {
  WaitForSingleObject(g_StageRelease.hGo, kReleaseHoldMs);
  delete static_cast<cEdStage*>(pArg);
  return 0;
}

size_t PlacedRecords(const cEdStage& stage) {
  return stage.m_vMapBlock.Records().size() + stage.m_vMapChara.Records().size() +
         stage.m_vMapItem.Records().size();
}

}  // namespace

void ReleaseProgramStage() {
  if (PlacedRecords(g_Stage) <= kReleaseApartRecords) return;
  g_StageRelease.Finish();
  if (g_StageRelease.hGo == nullptr) {
    g_StageRelease.hGo = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  } else {
    ResetEvent(g_StageRelease.hGo);
  }
  std::unique_ptr<cEdStage> spOld(new cEdStage(std::move(g_Stage)));
  if (g_StageRelease.th.Start(StageReleaseBody, spOld.get())) spOld.release();
}

namespace {

unsigned __stdcall StageLoadBody(void* pArg) {
  cStageLoadJob* pJob = static_cast<cStageLoadJob*>(pArg);
  pJob->nResult = ReadStageRecord(*pJob->pStage, pJob->strPath.c_str());
  return 0;
}

// Removes the waiting posted and input messages of this thread without
// dispatching them (paint requests stay for later). True, with the exit
// code, when a WM_QUIT was among them.
bool DropMessages(int& nExitCode) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT | PM_QS_POSTMESSAGE)) {
    if (msg.message == WM_QUIT) {
      nExitCode = static_cast<int>(msg.wParam);
      return true;
    }
  }
  return false;
}

}  // namespace

int ReadStageOnLoaderThread(std::unique_ptr<cSerial>& spFresh, const char* pPath) {
  if (!spFresh) return 0;
  g_thStageLoad.Exit();  // a loader left from before, if any
  SetStageLoadStop(false);
  std::unique_ptr<cStageLoadJob> pJob(new cStageLoadJob{spFresh.get(), pPath, 0});
  if (!g_thStageLoad.Start(StageLoadBody, pJob.get())) {
    ReportErr("%s : the stage loader's thread could not be started", pPath);
    return 0;
  }
  HANDLE hThread = g_thStageLoad.Handle();
  for (;;) {
    int nExitCode = 0;
    if (DropMessages(nExitCode)) {
      ErrLog("msg.message == WM_QUIT");
      SetStageLoadStop(true);
      bool bStopped = WaitForSingleObject(hThread, kStopGraceMs) == WAIT_OBJECT_0;
      g_thStageLoad.Exit();
      if (!bStopped) {
        // Killed in the middle of its work: what it held is left alone.
        pJob.release();
        spFresh.release();
      }
      SetStageLoadStop(false);
      PostQuitMessage(nExitCode);
      return -1;
    }
    // A notice waiting for a long read comes when its time has come.
    ShowDueBusyDlg();
    DWORD dw = MsgWaitForMultipleObjectsEx(1, &hThread, BusyDlgDueIn(), QS_INPUT | QS_POSTMESSAGE,
                                           MWMO_INPUTAVAILABLE);
    if (dw == WAIT_OBJECT_0) break;
    if (dw == WAIT_FAILED) Sleep(1);
  }
  g_thStageLoad.Exit();
  return pJob->nResult;
}

int LoadStageFile(const char* pPath, uint32_t bNewest) {
  std::string strPath;
  if (bNewest) {
    if (!FindLatestVersionFile(strPath, pPath, g_strFileKind[kFileStage])) return 0;
  } else {
    strPath = pPath ? pPath : "";
  }
  RecoverStageFile(strPath.c_str());

  g_Stage.m_bLoaded = 0;
  cEdStage* pFresh = new cEdStage();
  std::unique_ptr<cSerial> spFresh(pFresh);
  // The editor's wheel direction is no part of the file; only files older
  // than 208 reset it.
  pFresh->m_nWheelDir = g_Stage.m_nWheelDir;
  int nResult = ReadStageOnLoaderThread(spFresh, strPath.c_str());
  if (nResult < 0) return 0;
  if (nResult == 0) {
    ErrBox("ステージファイル %s の読み込みに失敗しました！", strPath.c_str());
    return 0;
  }
  ReleaseProgramStage();
  g_Stage = std::move(*pFresh);
  g_Stage.m_strPath = strPath;
  g_Stage.m_bNewest = bNewest;
  g_Stage.m_bLoaded = 1;
  return 1;
}

void RunStageRelease() {
  if (g_StageRelease.hGo != nullptr) SetEvent(g_StageRelease.hGo);
}

void FinishStageRelease() {
  g_StageRelease.Finish();
}
