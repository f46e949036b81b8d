// The game program with one start-up step made to fail: the step number
// (from 1) comes from the environment variable QV_FAIL_STEP. Exit code 3
// tells that a game thread outlived the start. With QV_STATE_FILE set, a
// start that succeeds writes what it chose for the first scene there.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/shell/game_entry_win.h"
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

}  // namespace

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR lpCmdLine, int nCmdShow) {
  std::vector<cGameInitStep> steps(g_GameInitSteps, g_GameInitSteps + g_nGameInitSteps);
  steps.push_back({"state", WriteState});
  char szStep[16] = {};
  GetEnvironmentVariableA("QV_FAIL_STEP", szStep, sizeof(szStep));
  const long nStep = std::strtol(szStep, nullptr, 10);
  if (nStep >= 1 && static_cast<size_t>(nStep) <= steps.size()) steps[nStep - 1].pfnRun = Fail;
  const int nExit = GameMain(hInst, lpCmdLine, nCmdShow, steps.data(), steps.size());
  return thGame.IsEmpty() ? nExit : 3;
}
