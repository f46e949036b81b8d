// Test play from the stage editor window: the game program found, the open
// stage and the common palette saved, the game started on the stage (or the
// whole game) with the show command that tells it the editor started it.
#include <windows.h>
// windows.h first
#include <shellapi.h>

#include <string>

#include "data_model/ed_stage.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/game_program_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_cmd_ids.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/test_play_gate.h"
#include "framework/platform.h"
#include "framework/report.h"

uint32_t g_dwTestPlayLaunch = 0;

namespace {

const char kBadPath[] = "ステージファイルのパスが無効です！\n";

// A test play that cannot go on.
void StopTestPlay() {
  g_bTestPlay = false;
}

}  // namespace

bool cStageEditWnd::TestPlay(int nKind) {
  std::string strGame;
  if (!FindGameProgram(strGame)) {
    ErrBox("ゲームプログラムが見つかりません！");
    return false;
  }
  const uint32_t dwNow = PlatformMilliseconds();
  if (g_bTestPlay) {
    if (TestPlayRepeatRefused(dwNow, g_dwTestPlayLaunch))
      ErrBox(
          "二重起動はできません！\n二重起動でないのにこのエラーが出る場合はエディタープログラムとゲームプログ"
          "ラムの"
          "バージョンが合っていない可能性があります。");
    return false;
  }
  g_dwTestPlayLaunch = dwNow;
  g_bTestPlay = true;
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
  const INT_PTR nResult = reinterpret_cast<INT_PTR>(
      ShellExecuteA(g_hFrameWnd, "open", strGame.c_str(), pParam, nullptr, SW_SHOW));
  if (nResult <= 32) {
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
