// The drawing-mode question of the real game program's start-up, answered
// through its controls: the choice, "user_data\\Boot.dat", the English texts
// and a cancelled start.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "data_model/system_data.h"
#include "tests/game/shell/game_process_win.h"
#include "tests/game/shell/window_text_win.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

const char kAskIni[] = "Direct3D=2\nWindowMode=1\nExit\n";

using qvtest::TextOf;

std::string ItemText(HWND hDlg, int nId) {
  return TextOf(GetDlgItem(hDlg, nId));
}

int Checked(HWND hDlg, int nId) {
  return static_cast<int>(SendMessageA(GetDlgItem(hDlg, nId), BM_GETCHECK, 0, 0));
}

// The texts of the dialog's items in either language; the radio buttons
// read the same in both.
void ExpectTexts(HWND hDlg, bool bEnglish) {
  struct Text {
    int nId;
    const char *pJa, *pEn;
  } const kTexts[] = {
      {1006, "描画モード", "Drawing mode"},
      {1000, "ゲーム開始", "Start"},
      {1001, "ゲーム中止", "Cancel"},
      {1005, "詳細な設定は環境設定ファイル「System.ini」で行って下さい。",
       "Configure the detail settings at \"System.ini\"."},
      {1004, "次回からこのダイアログを表示しない", "Do not ask this dialog again"},
      {1002, "Direct3D", "Direct3D"},
      {1003, "DirectDraw", "DirectDraw"},
  };
  for (const Text& t : kTexts) EXPECT_EQ(ItemText(hDlg, t.nId), bEnglish ? t.pEn : t.pJa) << t.nId;
}

void Click(HWND hDlg, int nId) {
  SendMessageA(GetDlgItem(hDlg, nId), BM_CLICK, 0, 0);
}

class DrawModeRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(QV_DEFAULT_TEMPLATE, "data", fs::copy_options::recursive);
    WriteFileBytes("System.ini", kAskIni);
    CopyStartPictures();
    cSerial::SetSerialVersion(cSerial::kVersion, 1);
    cSystemData system;
    ASSERT_EQ(system.Load("data\\System.dat"), 1);
    strTitle_ = system.m_strTitle;
  }

  // The display the start chose, from its report: Direct3D names its device.
  bool RanDirect3D() {
    return ReadFileBytes("Report_Game.txt").find("\r\n---デバイス0\r\n") != std::string::npos;
  }

  // Starts the game, answers the question with the given mode and box
  // (checking what it showed first), and closes it once it runs.
  void StartAnswering(int nModeId, bool bNoAsk, int nShownModeId) {
    GameProcess game(QV_GAME_EXE, dir_.path(), "", SW_SHOWNORMAL);
    HWND hDlg = game.WaitDialog();
    ASSERT_NE(hDlg, nullptr);
    EXPECT_FALSE(game.ShowedWindow());  // asked before there is a display
    EXPECT_EQ(TextOf(hDlg), strTitle_);
    EXPECT_EQ(Checked(hDlg, 1002), nShownModeId == 1002 ? BST_CHECKED : BST_UNCHECKED);
    EXPECT_EQ(Checked(hDlg, 1003), nShownModeId == 1003 ? BST_CHECKED : BST_UNCHECKED);
    EXPECT_EQ(Checked(hDlg, 1004), BST_UNCHECKED);
    Click(hDlg, nModeId);
    if (bNoAsk) Click(hDlg, 1004);
    Click(hDlg, 1000);
    ASSERT_NE(game.WaitWindow(), nullptr);
    EXPECT_EQ(game.Close(), 0u);
  }

  TempDir dir_;
  std::string strTitle_;
};

TEST_F(DrawModeRun, TheChoiceIsAskedUsedAndRemembered) {
  // The first start proposes Direct3D; DirectDraw is chosen for this start.
  StartAnswering(1003, false, 1002);
  EXPECT_FALSE(RanDirect3D());
  std::string bytes = HexFixture("user_data/Boot_directdraw_no_ask.dat.hex");
  bytes[12] = 0;  // ask again
  EXPECT_EQ(ReadFileBytes("user_data/Boot.dat"), bytes);

  // The next start asks again with DirectDraw chosen; now the box is set.
  StartAnswering(1003, true, 1003);
  EXPECT_EQ(ReadFileBytes("user_data/Boot.dat"), HexFixture("user_data/Boot_directdraw_no_ask.dat.hex"));

  // From then on the stored choice starts without a question.
  {
    GameProcess game(QV_GAME_EXE, dir_.path(), "", SW_SHOWNORMAL);
    ASSERT_NE(game.WaitWindow(), nullptr);
    EXPECT_EQ(game.Close(), 0u);
    EXPECT_FALSE(RanDirect3D());
  }
  // "Direct3D" 1 in "System.ini" decides without the file.
  WriteFileBytes("System.ini", "Direct3D=1\nWindowMode=1\nExit\n");
  GameProcess game(QV_GAME_EXE, dir_.path(), "", SW_SHOWNORMAL);
  ASSERT_NE(game.WaitWindow(), nullptr);
  EXPECT_EQ(game.Close(), 0u);
  EXPECT_TRUE(RanDirect3D());
}

TEST_F(DrawModeRun, EnglishTextsAndACancelledTestPlay) {
  WriteFileBytes("System.ini", "Direct3D=2\nWindowMode=1\nEnglish=1\nExit\n");
  FakeEditor editor;
  GameProcess game(QV_GAME_EXE, dir_.path(), "", SW_SHOW);
  HWND hDlg = game.WaitDialog();
  ASSERT_NE(hDlg, nullptr);
  ExpectTexts(hDlg, true);
  Click(hDlg, 1001);
  EXPECT_EQ(game.WaitExit(), 0u);
  EXPECT_FALSE(game.ShowedWindow());
  EXPECT_FALSE(fs::exists("user_data/Boot.dat"));
  std::vector<FakeEditor::Received> v = editor.Take();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].dwData, 1u);
  EXPECT_EQ(v[1].dwData, 0u);
  EXPECT_EQ(v[1].nValue, 0);
}

TEST_F(DrawModeRun, JapaneseTextsAtTheMainWindowsCorner) {
  GameProcess game(QV_GAME_EXE, dir_.path(), "", SW_SHOWNORMAL);
  HWND hDlg = game.WaitDialog();
  ASSERT_NE(hDlg, nullptr);
  ExpectTexts(hDlg, false);
  // The dialog stands at the main window's corner + (133, 104).
  RECT rc;
  GetWindowRect(hDlg, &rc);
  HWND hMain = FindWindowA("Quorvane", nullptr);
  ASSERT_NE(hMain, nullptr);
  RECT rcMain;
  GetWindowRect(hMain, &rcMain);
  EXPECT_EQ(rc.left, rcMain.left + 133);
  EXPECT_EQ(rc.top, rcMain.top + 104);
  POINT pt;
  GetCursorPos(&pt);
  EXPECT_EQ(pt.x, rc.left + 181);  // over Start
  EXPECT_EQ(pt.y, rc.top + 198);
  EXPECT_EQ(WindowFromPoint(pt), GetDlgItem(hDlg, 1000));
  Click(hDlg, 1001);
  EXPECT_EQ(game.WaitExit(), 0u);
}

}  // namespace
