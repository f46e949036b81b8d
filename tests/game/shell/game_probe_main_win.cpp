// The game program with one start-up step made to fail: the step number
// (from 1) comes from the environment variable QV_FAIL_STEP. Exit code 3
// tells that a game thread outlived the start. With QV_STATE_FILE set, a
// start that succeeds writes what it chose for the first scene there; with
// QV_DEAF_THREAD set, it leaves thRanking running deaf to the close.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/shell/game_entry_win.h"
#include "game/shell/game_threads_win.h"
#include "game/shell/game_window_win.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/stage_load.h"

namespace {

bool Fail(cStartArgs&) {
  return false;
}

bool WriteState(cStartArgs&) {
  char szPath[MAX_PATH] = {};
  if (GetEnvironmentVariableA("QV_STATE_FILE", szPath, sizeof(szPath)) == 0) return true;
  FILE* f = std::fopen(szPath, "wb");
  if (f == nullptr) return false;
  std::fprintf(f, "scene=%d previous=%d mode=%d choice=%d free=%d boot=%d ranking=%d stage=%s\n",
               g_SceneMgr.m_nCurrent, g_SceneMgr.m_nPrevious, g_SceneMgr.g_nGameMode,
               g_SceneMgr.g_nTitleChoice, g_bFreeStage, g_bFreeStageBoot, g_SceneMgr.g_bRankingOn,
               g_strStagePath.c_str());
  return std::fclose(f) == 0;
}

// A lock the deaf thread takes and never gives back, and the runtime's end
// waits for, as a lock of the heap or of Direct3D would be waited for.
CRITICAL_SECTION g_csDeaf;

void WaitForDeafLock() {
  EnterCriticalSection(&g_csDeaf);
  LeaveCriticalSection(&g_csDeaf);
}

// Never looks at its quit request; it counts as parked, so boxes pass it.
unsigned __stdcall DeafToQuit(void*) {
  EnterCriticalSection(&g_csDeaf);
  cGameSafeScope safe;
  for (;;) Sleep(10);
}

bool StartDeafThread(cStartArgs&) {
  char szOn[4] = {};
  if (GetEnvironmentVariableA("QV_DEAF_THREAD", szOn, sizeof(szOn)) == 0) return true;
  InitializeCriticalSection(&g_csDeaf);
  std::atexit(WaitForDeafLock);
  return StartGameThread(kThreadRanking, DeafToQuit, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR lpCmdLine, int nCmdShow) {
  std::vector<cGameInitStep> steps(g_GameInitSteps, g_GameInitSteps + g_nGameInitSteps);
  steps.push_back({"state", WriteState});
  steps.push_back({"deaf thread", StartDeafThread});
  char szStep[16] = {};
  GetEnvironmentVariableA("QV_FAIL_STEP", szStep, sizeof(szStep));
  const long nStep = std::strtol(szStep, nullptr, 10);
  if (nStep >= 1 && static_cast<size_t>(nStep) <= steps.size()) steps[nStep - 1].pfnRun = Fail;
  const int nExit = GameMain(hInst, lpCmdLine, nCmdShow, steps.data(), steps.size());
  return thGame.IsEmpty() ? nExit : 3;
}
