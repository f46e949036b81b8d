// Test play from the stage editor window: the game program found, the open
// stage and the common palette saved, the game started on the stage (or the
// whole game) with the show command that tells it the editor started it.
#include <windows.h>
// windows.h first
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "base/platform.h"
#include "base/report.h"
#include "data_model/ed_stage.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/game_program_win.h"
#include "editor/shell/game_start_failure.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_cmd_ids.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/test_play_gate.h"
#include "editor/shell/test_play_win.h"
#include "framework/program/process_waiter_win.h"
#include "framework/program/test_play_msg.h"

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

// What the game's report file was before a launch: a report that is still
// so afterwards is an older run's.
struct cFileStamp {
  bool bExists = false;
  FILETIME ftWrite = {};
  uint64_t nSize = 0;

  bool operator==(const cFileStamp& o) const {
    return bExists == o.bExists && CompareFileTime(&ftWrite, &o.ftWrite) == 0 && nSize == o.nSize;
  }
};

// The current launch's game: its messages so far, and its report before it.
struct cLaunchState {
  bool bStartSeen = false;
  bool bFailedStart = false;
  cFileStamp reportBefore;
};
cLaunchState s_Launch;

cFileStamp StampOf(const char* pPath) {
  cFileStamp stamp;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(pPath, GetFileExInfoStandard, &data)) return stamp;
  stamp.bExists = true;
  stamp.ftWrite = data.ftLastWriteTime;
  stamp.nSize = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return stamp;
}

// The report whole, empty when it cannot be read.
std::string ReadReport() {
  std::string str;
  FILE* f = PlatformOpenFile(kGameReport, "rb");
  if (f == nullptr) return str;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof(buf), f)) > 0;) str.append(buf, n);
  std::fclose(f);
  return str;
}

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

void NoteGameMessage(ULONG_PTR dwData, int32_t nCode) {
  if (dwData == TESTPLAY_START) s_Launch.bStartSeen = true;
  if (dwData == TESTPLAY_END && nCode == 0) s_Launch.bFailedStart = true;
}

void TellGameStartFailure(DWORD dwExit) {
  // 0: an orderly end, or a start the player called off.
  if (dwExit == 0 || (s_Launch.bStartSeen && !s_Launch.bFailedStart)) return;
  const bool bWritten = !(StampOf(kGameReport) == s_Launch.reportBefore);
  const std::string strLine = bWritten ? LastReportLine(ReadReport()) : std::string();
  ErrBoxOwned(g_hFrameWnd, "%s", GameStartFailureText(dwExit, bWritten, strLine).c_str());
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
  s_Launch = cLaunchState();
  s_Launch.reportBefore = StampOf(kGameReport);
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
