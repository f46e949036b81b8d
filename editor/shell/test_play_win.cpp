// Test play from the stage editor window: the game program found, the open
// stage and the common palette saved, the game started on the stage (or the
// whole game) with the show command that tells it the editor started it.
#include <windows.h>
// windows.h first
#include <shellapi.h>

#include <string>

#include "base/platform.h"
#include "base/report.h"
#include "data_model/ed_stage.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/game_program_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_cmd_ids.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/test_play_gate.h"
#include "editor/shell/test_play_win.h"
#include "framework/program/process_waiter_win.h"

#ifdef QV_TEST_HOOKS
uint32_t (*g_pfnTestPlayClock)() = PlatformMilliseconds;
#endif

namespace {

const char kBadPath[] = "ステージファイルのパスが無効です！\n";

// When the last launch began.
uint32_t s_dwLastLaunch = 0;
// Counts the launches: an end message of an earlier game is told apart.
WPARAM s_wLaunch = 0;
cProcessWaiter s_GameWaiter;

uint32_t TestPlayNow() {
#ifdef QV_TEST_HOOKS
  return g_pfnTestPlayClock();
#else
  return PlatformMilliseconds();
#endif
}

// A test play that cannot go on.
void StopTestPlay() {
  g_bTestPlay = false;
}

// The game started with its process kept, so that its end is learnt even
// when it never sends its own message. Failure as ShellExecute's: 32 or less.
INT_PTR StartGame(const std::string& strGame, const char* pParam) {
  SHELLEXECUTEINFOA sei = {};
  sei.cbSize = sizeof(sei);
  // No system box of its own: the failure has the editor's box.
  sei.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  sei.hwnd = g_hFrameWnd;
  sei.lpVerb = "open";
  sei.lpFile = strGame.c_str();
  sei.lpParameters = pParam;
  sei.nShow = SW_SHOW;
  const BOOL bStarted = ShellExecuteExA(&sei);
  const INT_PTR nResult = reinterpret_cast<INT_PTR>(sei.hInstApp);
  if (!bStarted || nResult <= 32) {
    if (sei.hProcess != nullptr) CloseHandle(sei.hProcess);
    return bStarted ? nResult : 0;
  }
  // Without a handle (or a waiter) only the game's message ends the test play.
  if (sei.hProcess != nullptr) s_GameWaiter.Watch(sei.hProcess, g_hFrameWnd, kMsgGameEnded, s_wLaunch);
  return nResult;
}

}  // namespace

bool TakeGameEnd(WPARAM wLaunch) {
  if (wLaunch != s_wLaunch) return false;
  s_GameWaiter.Stop();
  return true;
}

void StopGameWaiter() {
  s_GameWaiter.Stop();
}

#ifdef QV_TEST_HOOKS
bool IsGameWatched() {
  return s_GameWaiter.IsWatching();
}
#endif

bool cStageEditWnd::TestPlay(int nKind) {
  std::string strGame;
  if (!FindGameProgram(strGame)) {
    ErrBox("ゲームプログラムが見つかりません！");
    return false;
  }
  const uint32_t dwNow = TestPlayNow();
  if (g_bTestPlay) {
    if (TestPlayRepeatRefused(dwNow, s_dwLastLaunch))
      ErrBox(
          "二重起動はできません！\n二重起動でないのにこのエラーが出る場合はエディタープログラムとゲームプログ"
          "ラムの"
          "バージョンが合っていない可能性があります。");
    return false;
  }
  s_dwLastLaunch = dwNow;
  g_bTestPlay = true;
  // The previous game is no longer watched: its end, even one already
  // posted, cannot end this launch (the saves below may serve messages).
  s_GameWaiter.Stop();
  ++s_wLaunch;
  if (g_StageEdit.g_bStageOpen) {
    if (g_StageEdit.m_strStagePath.empty()) {
      ErrBox("%s1度はステージを保存しないと、テストプレイは実行できません！", kBadPath);
      StopTestPlay();
      return false;
    }
    if (!g_Stage.HasPlayer()) {
      MsgBoxOwned(m_hWnd, "プレイヤーが配置されていません！", kErrCaption, MB_OK);
      StopTestPlay();
      return false;
    }
    if (!SaveStage(true)) {
      ErrBox("%s1度ステージを保存する必要があります！", kBadPath);
      StopTestPlay();
      return false;
    }
    // The game would read a stale palette: no test play on it.
    if (!SaveCommonPalette()) {
      StopTestPlay();
      return false;
    }
    g_StageEdit.g_bStageModified = 0;
    ClearUndo();
  }
  const char* pParam = nKind == 0 && g_StageEdit.g_bStageOpen ? g_StageEdit.m_strStagePath.c_str() : nullptr;
  if (StartGame(strGame, pParam) <= 32) {
    StopTestPlay();
    ErrBoxOwned(g_hFrameWnd, "ゲームプログラムが呼び出せません！");
    return false;
  }
  g_bAppActive = false;
  return true;
}

bool cStageEditWnd::OnTestPlayCommand(WORD wId) {
  switch (wId) {
    case kCmdTestPlay:
    case kAccTestPlay:
    case kAccTestPlayF5:
    case kTbTestPlay:
      if (g_StageEdit.g_bStageOpen) TestPlay(0);
      return true;
    case kCmdTestPlayAll:
    case kAccTestPlayAll:
    case kTbTestPlayAll:
      TestPlay(1);
      return true;
  }
  return false;
}
