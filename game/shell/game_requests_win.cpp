#include "game/shell/game_requests_win.h"

#include "base/guarded_access.h"
#include "base/report.h"
#include "data_model/database.h"
#include "data_model/system_data.h"
#include "framework/windows/dlg_win.h"
#include "framework/windows/main_window_win.h"
#include "game/graphics/dd_dialog_mode_win.h"
#include "game/records/save_data.h"
#include "game/shell/game_threads_win.h"
#include "game/shell/game_window_win.h"

std::atomic<int> g_bNameEntryDone{0};
std::atomic<int> g_bFileDone{0};
std::atomic<int> g_bFileChosen{0};

namespace {

// The element size that the sound-effect table's bad-index line names.
const int kSoundRecordSize = 284;
// The screen music slots of the system data; slot 4 is the stage's.
const int kScreenSlots = 4;
const int kStageSlot = 4;

std::atomic<int>* DoneFlagOf(UINT uMsg) {
  switch (uMsg) {
    case UM_NAMEENTRY:
      return &g_bNameEntryDone;
    case UM_LOADSTAGE:
    case UM_LOADREPLAY:
    case UM_SAVEREPLAY:
      return &g_bFileDone;
  }
  return nullptr;
}

// A modal dialog with every game thread parked and the display in dialog
// mode: the dialog's result, 0 when the program has none to show.
template <class MakeDlg>
INT_PTR RunDialogFrame(MakeDlg makeDlg) {
  // The threads stop first: the dialog mode ends an open scene.
  cGameThreadsParked parked;
  DDSetDialogBoxMode(1);
  INT_PTR nResult = 0;
  cDlg* pDlg = nullptr;
  if (makeDlg(pDlg)) {
    if (pDlg == nullptr) {
      NoMemoryExit();
    } else {
      nResult = pDlg->DoModal(0);
      DeleteDialog(&pDlg);
    }
  }
  DDSetDialogBoxMode(0);
  return nResult;
}

void ServeNameEntry() {
  if (!g_bQuit) {
    RunDialogFrame([](cDlg*& pDlg) { return GameWndHost().NewNameEntryDlg(&g_GameWnd, pDlg); });
  }
  g_bNameEntryDone = 1;
}

// The file dialog and what the chosen file is for: 1 when a file was
// chosen and could be used.
int ChooseAndUseFile(UINT uMsg, WPARAM wParam) {
  cGameWndHost& host = GameWndHost();
  std::string strPath;
  // No stage in play: there is nothing to name a replay after.
  if (uMsg == UM_SAVEREPLAY && !host.MakeReplayName(strPath)) return 0;
  // The requests come in the order of the kinds.
  const int nKind = kGameFileStage + static_cast<int>(uMsg - UM_LOADSTAGE);
  const INT_PTR nResult =
      RunDialogFrame([&](cDlg*& pDlg) { return host.NewFileDlg(&g_GameWnd, nKind, &strPath, pDlg); });
  if (nResult != 1) return 0;
  switch (uMsg) {
    case UM_LOADSTAGE:
      // The stage load has told the user why.
      if (host.OpenStage(strPath) == 0) PostForcedClose();
      return 1;
    case UM_LOADREPLAY:
      // The title goes on without it.
      if (host.ReplayLoad(strPath)) return 1;
      ReportErrBox("%s の読み込みに失敗しました！", strPath.c_str());
      return 0;
    default:
      // The play goes on; the replay is still there to save again.
      if (!host.ReplaySave(strPath, static_cast<int>(wParam)))
        ReportErrBox("%s の保存に失敗しました！", strPath.c_str());
      return 1;
  }
}

void ServeFileRequest(UINT uMsg, WPARAM wParam) {
  g_bFileChosen = g_bQuit ? 0 : ChooseAndUseFile(uMsg, wParam);
  g_bFileDone = 1;
}

void ServePlaySound(int n) {
  cGameWndHost& host = GameWndHost();
  const int nCount = host.SoundEffectCount();
  if (n < 0 || n >= nCount) {
    GuardedAccessFailed('V', n, nCount, kSoundRecordSize, eCloseHow::Post);
    if (nCount <= 0) return;
    n = 0;
  }
  host.PlaySoundEffect(n);
}

// Music number 0 stops the music; any other plays that Bgm database entry.
void PlayMusic(int nSlot, int32_t nEntry, int bLoop) {
  cMusicPort* pMusic = GameWndHost().Music();
  if (pMusic == nullptr) return;
  if (nEntry == 0) {
    pMusic->Stop();
    return;
  }
  const cBgm& bgm = VecAtFw(g_Database.m_vBgm, nEntry);
  pMusic->SetSlot(nSlot, bgm.m_strPath.c_str(), bgm.m_nVolume);
  pMusic->Play(0, nSlot, bLoop, 1);
}

void ServeMusic(int nSlot, int32_t nEntry) {
  // The close has stopped the music for good.
  if (g_bQuit) return;
  if (nSlot >= 0 && nSlot < kScreenSlots) {
    PlayMusic(nSlot, VecAtFw(g_SystemData.m_nnBgm, nSlot), VecAtFw(g_SystemData.m_bbBgmLoop, nSlot));
  } else if (nSlot == kStageSlot) {
    g_SaveData.m_nStageBgm = nEntry;
    PlayMusic(kStageSlot, nEntry, g_SaveData.m_bStageBgmLoop);
  }
}

}  // namespace

bool SendGameRequest(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  std::atomic<int>* pDone = DoneFlagOf(uMsg);
  if (pDone != nullptr) *pDone = 0;
  HWND hWnd = g_hMainWnd;
  if (hWnd == nullptr) return false;
  cGameSafeScope safe;
  SendMessageA(hWnd, uMsg, wParam, lParam);
  while (pDone != nullptr && *pDone == 0) {
    // A send that failed never sets it.
    if (GameQuitRequested() || !IsWindow(hWnd)) return false;
    Sleep(1);
  }
  return IsWindow(hWnd) != FALSE;
}

void ServeGameRequest(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // A close that comes while a request runs (a stage load dispatches
  // messages) waits until it is done.
  cCloseHold hold;
  switch (uMsg) {
    case UM_NAMEENTRY:
      ServeNameEntry();
      break;
    case UM_LOADSTAGE:
    case UM_LOADREPLAY:
    case UM_SAVEREPLAY:
      ServeFileRequest(uMsg, wParam);
      break;
    case UM_PLAYSE:
      ServePlaySound(static_cast<int>(wParam));
      break;
    case UM_BGM:
      ServeMusic(static_cast<int>(wParam), static_cast<int32_t>(lParam));
      break;
    case UM_RESTORE:
      GameWndHost().RestoreDevice();
      break;
  }
}

void DeleteDialog(cDlg** ppDlg) {
  delete *ppDlg;
  *ppDlg = nullptr;
}
