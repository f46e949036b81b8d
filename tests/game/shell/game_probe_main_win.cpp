// The game program with one start-up step made to fail: the step number
// (from 1) comes from the environment variable QV_FAIL_STEP. Exit code 3
// tells that a game thread outlived the start.
#include <windows.h>

#include <cstdlib>
#include <vector>

#include "game/shell/game_entry_win.h"
#include "game/shell/game_window_win.h"

namespace {

bool Fail(cStartArgs&) {
  return false;
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR lpCmdLine, int nCmdShow) {
  std::vector<cGameInitStep> steps(g_GameInitSteps, g_GameInitSteps + g_nGameInitSteps);
  char szStep[16] = {};
  GetEnvironmentVariableA("QV_FAIL_STEP", szStep, sizeof(szStep));
  const long nStep = std::strtol(szStep, nullptr, 10);
  if (nStep >= 1 && static_cast<size_t>(nStep) <= steps.size()) steps[nStep - 1].pfnRun = Fail;
  const int nExit = GameMain(hInst, lpCmdLine, nCmdShow, steps.data(), steps.size());
  return thGame.IsEmpty() ? nExit : 3;
}
