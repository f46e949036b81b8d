// Test play: the checks that refuse it; the game started, for which a
// stand-in game program records how it was started; its end learnt from its
// message or from the end of its process, once; the repeat rule on a clock
// the test sets; and once the game program itself.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/platform.h"
#include "data_model/prj_option.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/test_play_win.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/stage_wnd_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

const char kPalette[] = "data\\CommonPalette.tosva";
const char kRecord[] = "fake_game.txt";
const char kDoubleStart[] =
    "エラー: 二重起動はできません！\n二重起動でないのにこのエラーが出る場合はエディタープログラムとゲームプ"
    "ログラムのバージョンが合っていない可能性があります。";

// Near the wrap of the millisecond clock.
const uint32_t kClockStart = 0xFFFFF000u;
uint32_t s_dwClock = 0;
uint32_t TestClock() {
  return s_dwClock;
}

std::map<std::string, std::string> ReadRecord() {
  std::map<std::string, std::string> m;
  std::istringstream in(ReadFileBytes(kRecord));
  std::string line;
  while (std::getline(in, line)) {
    const size_t n = line.find('=');
    if (n != std::string::npos) m[line.substr(0, n)] = line.substr(n + 1);
  }
  return m;
}

class TestPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_PrjOption;
    WriteLastStage(kStage);
    ASSERT_TRUE(editor_.Start());
    editor_.Pump();
    TakeShownBoxes();
    fs::copy_file(QV_FAKE_GAME_EXE, "Play.exe");
    g_PrjOption.m_bAutoGamePath = 1;
    SetEnvironmentVariableA("QV_FAKE_GAME", nullptr);
    s_dwClock = kClockStart;
    g_pfnTestPlayClock = TestClock;
  }
  void TearDown() override {
    // A game still waiting is let go and its end awaited: its program is
    // in the folder the test removes.
    if (m_hGo != nullptr) SetEvent(m_hGo);
    PumpUntil([] { return !IsGameWatched(); });
    editor_.End();
    if (m_hGo != nullptr) CloseHandle(m_hGo);
    SetEnvironmentVariableA("QV_FAKE_GAME", nullptr);
    g_pfnTestPlayClock = PlatformMilliseconds;
    g_bTestPlay = false;
    g_PrjOption = m_saved;
    SetBoxAnswer(IDOK);
    TakeShownBoxes();
  }
  // Serves the editor's messages until done(): a game process started
  // under Wine on a loaded machine can take many seconds.
  bool PumpUntil(const std::function<bool()>& done) { return editor_.PumpUntil(done); }
  // From now on the game waits for Release before it ends.
  void HoldGames() {
    m_hGo = CreateEventA(nullptr, TRUE, FALSE, "QvFakeGameGo");
    ASSERT_NE(m_hGo, nullptr);
  }
  // The command, then the game's record once it has started.
  std::map<std::string, std::string> Launch(WORD wId) {
    fs::remove(kRecord);
    Command(wId);
    EXPECT_TRUE(PumpUntil([] { return fs::exists(kRecord); }));
    return ReadRecord();
  }
  // A held game ends; true when the editor has learnt it.
  bool Release() {
    SetEvent(m_hGo);
    const bool bEnded = PumpUntil([] { return !IsGameWatched(); });
    ResetEvent(m_hGo);
    return bEnded;
  }
  EditorSession editor_;
  cPrjOption m_saved;
  HANDLE m_hGo = nullptr;
};

// Refused before the game starts: each check's box, the test play over,
// the stage file as it was.
TEST_F(TestPlay, EachRefusalHasItsBoxAndEndsTheTestPlay) {
  struct Case {
    const char* pName;
    void (*prepare)();
    const char* pBox;
  };
  // In this order: the last one takes the player away.
  const Case cases[] = {
      {"no game program",
       [] {
         g_PrjOption.m_bAutoGamePath = 0;
         g_PrjOption.m_strGamePath = "Missing.exe";
       },
       "エラー: ゲームプログラムが見つかりません！"},
      {"a stage never saved", [] { g_StageEdit.m_strStagePath.clear(); },
       "エラー: "
       "ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！"},
      {"a common palette that cannot be written",
       [] {
         fs::create_directory("data\\CommonPalette.tosva.qvtmp");
         WriteFileBytes("data\\CommonPalette.tosva.qvtmp\\x", "x");
       },
       "エラー: data\\CommonPalette.tosva の保存に失敗しました！"},
      {"no player",
       [] {
         SetBoxAnswer(IDYES);
         SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, 40058, 0);
         SetBoxAnswer(IDOK);
         TakeShownBoxes();
       },
       "エラー: プレイヤーが配置されていません！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    const std::string strPath = g_StageEdit.m_strStagePath;
    c.prepare();
    const std::string stage = ReadFileBytes(kStage);
    Command(40060);
    const std::vector<ShownBox> boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption + ": " + boxes[0].text, c.pBox);
    EXPECT_FALSE(g_bTestPlay);
    EXPECT_TRUE(ReadFileBytes(kStage) == stage);
    g_PrjOption.m_bAutoGamePath = 1;
    g_StageEdit.m_strStagePath = strPath;
  }
  // No game was started.
  editor_.Pump(300);
  EXPECT_FALSE(fs::exists(kRecord));
}

// Both kinds of test play save the open stage's palette first and pass the
// stage as it is stored, unquoted even with a blank; the whole game without a stage saves
// nothing and passes nothing. Of two game programs the first the file
// search returns is started, always with SW_SHOW.
TEST_F(TestPlay, TheGameStartsOnWhatWasSaved) {
  fs::copy_file(QV_FAKE_GAME_EXE, "Other.exe");
  WIN32_FIND_DATAA fd;
  HANDLE hFind = FindFirstFileA(".\\*.exe", &fd);
  ASSERT_NE(hFind, INVALID_HANDLE_VALUE);
  FindClose(hFind);
  const std::string strFirst = fd.cFileName;
  const char kBlank[] = "data\\lumd\\my stage.lumd_896";
  struct Case {
    const char* pName;
    const char* pStage;  // null: no stage open
    WORD wCmd;
    const char* pTail;
    bool bPaletteSaved;
  };
  const Case cases[] = {
      {"stage", kStage, 40060, kStage, true},
      {"a stage named with a blank", kBlank, 40165, kBlank, true},
      {"whole game, a stage open", kBlank, 40131, "", true},
      {"whole game, no stage", nullptr, 40134, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    if (c.pStage == nullptr) {
      Command(40130);
      editor_.Pump();
      ASSERT_FALSE(g_StageEdit.g_bStageOpen);
    } else if (g_StageEdit.m_strStagePath != c.pStage) {
      fs::copy_file(kStage, c.pStage);
      g_StageEdit.m_strStagePath = g_Stage.m_strPath = c.pStage;
    }
    const char* pFile = c.pStage != nullptr ? c.pStage : kStage;
    fs::remove(kPalette);
    const std::string stage = ReadFileBytes(pFile);
    std::map<std::string, std::string> rec = Launch(c.wCmd);
    EXPECT_EQ(rec["program"], strFirst);
    EXPECT_EQ(rec["tail"], c.pTail);
    EXPECT_EQ(rec["show"], std::to_string(SW_SHOW));
    EXPECT_EQ(fs::exists(kPalette), c.bPaletteSaved);
    EXPECT_TRUE(ReadFileBytes(pFile) == stage);
    // The game ended without its message: the test play is over all the same.
    EXPECT_TRUE(PumpUntil([] { return !g_bTestPlay && !IsGameWatched(); }));
    EXPECT_TRUE(TakeShownBoxes().empty());
  }
}

// The game's message, its process end or both: the test play ends once.
// After the message the history takes edits again, and the process end
// that follows does not empty it a second time. A game killed from outside
// ends it as well. A game that ended with a non-zero code before it ran
// is told of in a box; a report from before the launch is not quoted.
TEST_F(TestPlay, TheEndIsLearntOnceWithOrWithoutTheGamesMessage) {
  HoldGames();
  WriteFileBytes("Report_Game.txt", "an older run's line\r\n");
  const std::string strUnwritten =
      "\nReport_Game.txt は書かれませんでした（ゲームは報告を書く前に終わりました）。";
  struct Case {
    const char* pMode;
    bool bSendsEnd;
    bool bKilled;
    std::string strBox;  // empty: none
  };
  const Case cases[] = {
      {"end", true, false, ""},
      {"exit", false, false, ""},
      {"crash", false, false,
       "エラー: ゲームを起動できませんでした。\n終了コード: 0xC0000005（異常終了（アクセス違反））" +
           strUnwritten},
      {"wait", false, true, "エラー: ゲームを起動できませんでした。\n終了コード: 1" + strUnwritten}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pMode);
    SetEnvironmentVariableA("QV_FAKE_GAME", c.pMode);
    std::map<std::string, std::string> rec = Launch(40060);
    EXPECT_EQ(rec["tail"], kStage);
    if (c.bSendsEnd) {
      EXPECT_TRUE(PumpUntil([] { return !g_bTestPlay; }));
    } else {
      editor_.Pump(300);
      EXPECT_TRUE(g_bTestPlay);
    }
    EXPECT_TRUE(IsGameWatched());
    g_pStageEditWnd->PushUndo(1);
    EXPECT_EQ(g_StageEdit.m_nUndoCount, c.bSendsEnd ? 1 : 0);
    if (c.bKilled) {
      HANDLE hGame = OpenProcess(PROCESS_TERMINATE, FALSE, std::stoul(rec["pid"]));
      ASSERT_NE(hGame, nullptr);
      EXPECT_TRUE(TerminateProcess(hGame, 1));
      CloseHandle(hGame);
      EXPECT_TRUE(PumpUntil([] { return !IsGameWatched(); }));
    } else {
      EXPECT_TRUE(Release());
    }
    EXPECT_FALSE(g_bTestPlay);
    if (!c.bSendsEnd) g_pStageEditWnd->PushUndo(1);
    EXPECT_EQ(g_StageEdit.m_nUndoCount, 1);
    const std::vector<ShownBox> boxes = TakeShownBoxes();
    if (c.strBox.empty()) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].caption + ": " + boxes[0].text, c.strBox);
    }
  }
}

// A game that cannot start: ended with its exit code before its window, or
// after the message of a failed start-up. The box gives the code and the
// last line of the report the game wrote.
TEST_F(TestPlay, AGameThatCannotStartIsToldOfInABox) {
  const struct Case {
    const char* pMode;
    const char* pBox;
  } cases[] = {
      {"fail",
       "エラー: ゲームを起動できませんでした。\n終了コード: 3\nReport_Game.txt "
       "の最後の行:\nデータベースの読み込みに失敗…"},
      {"refuse",
       "エラー: ゲームを起動できませんでした。\n終了コード: 1\nReport_Game.txt の最後の行:\nDDInit失敗"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pMode);
    SetEnvironmentVariableA("QV_FAKE_GAME", c.pMode);
    Launch(40060);
    EXPECT_TRUE(PumpUntil([] { return !g_bTestPlay && !IsGameWatched(); }));
    const std::vector<ShownBox> boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption + ": " + boxes[0].text, c.pBox);
  }
}

// While the game runs, a second request within 3000 ms (across the clock's
// wrap) is dropped, from 3000 ms on it gets the double-start box; neither
// starts a game. An editor that ends while the game runs leaves no waiter.
TEST_F(TestPlay, ASecondRequestWaitsThreeSecondsBeforeItsBox) {
  HoldGames();
  Launch(40060);
  ASSERT_TRUE(g_bTestPlay);
  fs::remove(kRecord);
  s_dwClock = kClockStart + 2999;
  Command(40131);
  EXPECT_TRUE(TakeShownBoxes().empty());
  s_dwClock = kClockStart + 3000;
  Command(40133);
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption + ": " + boxes[0].text, kDoubleStart);
  editor_.Pump(300);
  EXPECT_FALSE(fs::exists(kRecord));
  EXPECT_TRUE(g_bTestPlay);
  ASSERT_TRUE(Release());
  EXPECT_FALSE(g_bTestPlay);

  const std::string strPid = Launch(40165)["pid"];
  HANDLE hGame = OpenProcess(SYNCHRONIZE, FALSE, std::stoul(strPid));
  ASSERT_NE(hGame, nullptr);
  editor_.End();
  EXPECT_FALSE(IsGameWatched());
  SetEvent(m_hGo);
  EXPECT_EQ(WaitForSingleObject(hGame, kHangMs), WAIT_OBJECT_0);
  CloseHandle(hGame);
}

// The game program itself, started on the stage in a window: the test play
// runs (no snapshots are stored) until the game's window closes, then the
// history takes edits again.
TEST_F(TestPlay, TheRealGameEndsTheTestPlayWhenItsWindowCloses) {
  fs::remove("Play.exe");
  fs::copy_file(QV_GAME_EXE, "Game.exe");
  fs::copy_file(QV_VOX_DLL, "Vox.dll");
  WriteFileBytes("System.ini", "Direct3D=1\nWindowMode=1\nExit\n");
  Command(40060);
  EXPECT_TRUE(g_bTestPlay);
  HWND hGame = nullptr;
  ASSERT_TRUE(PumpUntil([&hGame] { return (hGame = FindWindowA("Quorvane", nullptr)) != nullptr; }));
  g_pStageEditWnd->PushUndo(1);
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 0);
  PostMessageA(hGame, WM_CLOSE, 0, 0);
  EXPECT_TRUE(PumpUntil([] { return !g_bTestPlay && !IsGameWatched(); }));
  g_pStageEditWnd->PushUndo(1);
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 1);
  EXPECT_TRUE(TakeShownBoxes().empty());
}

}  // namespace
