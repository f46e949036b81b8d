// The real game program started under Wine on a small project: the new
// project template as its "data" folder and a hand-written "System.ini".
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <filesystem>

#include "data_model/system_data.h"
#include "game/records/game_option.h"
#include "tests/game/shell/game_process_win.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

const char kWindowIni[] = "Direct3D=1\nWindowMode=1\nExit\n";

class GameRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(QV_DEFAULT_TEMPLATE, "data", fs::copy_options::recursive);
    WriteFileBytes("System.ini", kWindowIni);
    CopyStartPictures();
  }

  std::string Report() { return ReadFileBytes("Report_Game.txt"); }
  bool ReportHas(const std::string& line) { return Report().find(line + "\r\n") != std::string::npos; }

  // Starts the game, which must come up and close cleanly.
  void RunOnce(int nShow = SW_SHOWNORMAL) {
    GameProcess game(QV_GAME_EXE, dir_.path(), "", nShow);
    ASSERT_TRUE(game.Started());
    ASSERT_NE(game.WaitWindow(), nullptr);
    EXPECT_EQ(game.Close(), 0u);
  }

  TempDir dir_;
};

TEST_F(GameRunTest, StartsReportsAndEnds) {
  GameProcess game(QV_GAME_EXE, dir_.path(), "", SW_SHOWNORMAL);
  ASSERT_TRUE(game.Started());
  HWND hWnd = game.WaitWindow();
  ASSERT_NE(hWnd, nullptr);
  // The title is the project's.
  cSerial::SetSerialVersion(cSerial::kVersion, 1);
  cSystemData system;
  ASSERT_EQ(system.Load("data\\System.dat"), 1);
  char szTitle[256] = {};
  GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
  EXPECT_EQ(szTitle, system.m_strTitle);
  RECT rc;
  GetClientRect(hWnd, &rc);
  EXPECT_EQ(rc.right, 640);
  EXPECT_EQ(rc.bottom, 480);
  // The window answers as the game's: Esc closes it.
  PostMessageA(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(game.WaitExit(), 0u);
  // The window class shows the program's icon.
  HMODULE hExe = LoadLibraryExA(QV_GAME_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(hExe, nullptr);
  EXPECT_NE(FindResourceA(hExe, MAKEINTRESOURCEA(101), MAKEINTRESOURCEA(14)), nullptr);  // RT_GROUP_ICON
  FreeLibrary(hExe);

  const std::string report = Report();
  EXPECT_EQ(report.rfind("App : ver 896\r\nOS : Windows ", 0), 0u) << report;
  for (const char* pLine : {"\r\nCPU : ", "\r\nMem Total : ", "\r\nMem Free : ", "\r\nVir Total : ",
                            "\r\nVir Free : ", "\r\nHD Free : ", "\r\nDisplay : (", "\r\nSystem Font : "})
    EXPECT_NE(report.find(pLine), std::string::npos) << pLine;
  // Then the display part, of Direct3D in a window at the desktop's depth,
  // and nothing went wrong.
  const size_t nDisplay = report.find("\r\nVSync : ");
  ASSERT_NE(nDisplay, std::string::npos) << report;
  EXPECT_EQ(std::count(report.begin(), report.begin() + nDisplay, '\n'), 9) << report;
  for (const char* pLine : {"\r\nX8R8G8B8\r\n", "\r\nMode : Window\r\nBpp : 32\r\n", "\r\n---デバイス0\r\n",
                            "\r\nRE-SU○ RE-TE○ \r\n"})
    EXPECT_NE(report.find(pLine, nDisplay), std::string::npos) << pLine;
  EXPECT_TRUE(report.find("\r\nDevice HAL-HARD\r\n") != std::string::npos ||
              report.find("\r\nDevice HAL-SOFT\r\n") != std::string::npos);
  EXPECT_EQ(report.find("CreateDevice Err"), std::string::npos);
  // The project's folders exist now.
  for (const char* pFolder : {"user_data\\welm", "data\\kavr", "bmp\\hbt", "bgm"})
    EXPECT_TRUE(fs::is_directory(pFolder));
}

// The window comes back where it was closed, in window mode.
TEST_F(GameRunTest, KeepsItsPlacement) {
  RunOnce();
  std::string bytes = ReadFileBytes("user_data/Window.dat");
  ASSERT_EQ(bytes.size(), 32u);
  int32_t v[8];
  std::memcpy(v, bytes.data(), sizeof(v));
  EXPECT_EQ(v[0], 896);
  EXPECT_EQ(v[1], 5);
  EXPECT_EQ(v[4], 640);
  EXPECT_EQ(v[5], 480);
  EXPECT_EQ(v[6], 0);
  EXPECT_EQ(v[7], 0);

  v[2] = 50;
  v[3] = 60;
  std::memcpy(&bytes[0], v, sizeof(v));
  WriteFileBytes("user_data/Window.dat", bytes);
  GameProcess game(QV_GAME_EXE, dir_.path(), "", SW_SHOWNORMAL);
  HWND hWnd = game.WaitWindow();
  ASSERT_NE(hWnd, nullptr);
  RECT rc;
  GetWindowRect(hWnd, &rc);
  EXPECT_EQ(rc.left, 50);
  EXPECT_EQ(rc.top, 60);
  EXPECT_EQ(game.Close(), 0u);
  EXPECT_EQ(ReadFileBytes("user_data/Window.dat"), bytes);
}

TEST_F(GameRunTest, OneInstanceAtATime) {
  GameProcess first(QV_GAME_EXE, dir_.path(), "", SW_SHOWNORMAL);
  ASSERT_NE(first.WaitWindow(), nullptr);

  // Answered No: the second start ends without a window.
  {
    GameProcess second(QV_GAME_EXE, dir_.path(), "", SW_SHOWNORMAL);
    ProcessBox box;
    ASSERT_TRUE(second.WaitBox(box, IDNO));
    EXPECT_EQ(box.caption, "二重起動");
    EXPECT_EQ(box.text,
              "既に起動しています。\n実行中のプログラムを閉じて再起動しますか？\n\nWould you like to restart "
              "the game?");
    EXPECT_EQ(second.WaitExit(), 0u);
    EXPECT_FALSE(second.ShowedWindow());
  }
  EXPECT_EQ(first.WaitExit(0), static_cast<DWORD>(STILL_ACTIVE));

  // Answered Yes: the first one is ended and the new one runs.
  GameProcess third(QV_GAME_EXE, dir_.path(), "", SW_SHOWNORMAL);
  ProcessBox box;
  ASSERT_TRUE(third.WaitBox(box, IDYES));
  EXPECT_EQ(first.WaitExit(), 0u);
  ASSERT_NE(third.WaitWindow(), nullptr);
  EXPECT_EQ(third.Close(), 0u);
}

TEST_F(GameRunTest, AMissingDatabaseEndsTheStart) {
  fs::remove("data/database/Anime.dat");
  FakeEditor editor;
  GameProcess game(QV_GAME_EXE, dir_.path(), "", SW_SHOW);
  ProcessBox box;
  ASSERT_TRUE(game.WaitBox(box, IDOK));
  EXPECT_EQ(box.text, "data\\database\\Anime.dat の読み込みに失敗しました！");
  EXPECT_EQ(box.caption, "エラー");
  ASSERT_TRUE(game.WaitBox(box, IDOK));
  EXPECT_EQ(box.text, "データベースの読み込みに失敗…");
  EXPECT_EQ(game.WaitExit(), 1u);
  EXPECT_FALSE(game.ShowedWindow());
  EXPECT_TRUE(ReportHas("データベースの読み込みに失敗…"));

  // The editor heard of the start and of its failure.
  std::vector<FakeEditor::Received> v = editor.Take();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].dwData, 1u);
  EXPECT_EQ(v[0].cbData, 4u);
  EXPECT_EQ(v[0].nValue, 1);
  EXPECT_NE(v[0].hGame, nullptr);
  EXPECT_EQ(v[1].dwData, 0u);
  EXPECT_EQ(v[1].cbData, 4u);
  EXPECT_EQ(v[1].nValue, 0);
}

TEST_F(GameRunTest, AMissingStartPictureEndsTheStart) {
  // The loading picture may be missing; the debug digits may not.
  fs::remove("bmp/Loading.bmp");
  fs::remove("bmp/Debug.bmp");
  for (const char* pIni : {kWindowIni, "Direct3D=0\nWindowMode=1\nExit\n"}) {
    SCOPED_TRACE(pIni);
    WriteFileBytes("System.ini", pIni);
    GameProcess game(QV_GAME_EXE, dir_.path(), "", SW_SHOWNORMAL);
    ProcessBox box;
    ASSERT_TRUE(game.WaitBox(box, IDOK));
    EXPECT_EQ(box.text, "bmp\\Debug.bmp の読み込みに失敗！");
    EXPECT_EQ(box.caption, "エラー");
    EXPECT_EQ(game.WaitExit(), 1u);
    // The report ends with where the start ended.
    const std::string strEnd = "\r\n起動に失敗しました（start surfaces）\r\n";
    const std::string report = Report();
    EXPECT_EQ(report.rfind(strEnd), report.size() - strEnd.size()) << report;
  }
}

TEST_F(GameRunTest, ATestPlayTellsTheEditor) {
  FakeEditor editor;
  GameProcess game(QV_GAME_EXE, dir_.path(), "", SW_SHOW);
  HWND hWnd = game.WaitWindow();
  ASSERT_NE(hWnd, nullptr);
  EXPECT_EQ(game.Close(), 0u);
  std::vector<FakeEditor::Received> v = editor.Take();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].dwData, 1u);
  EXPECT_EQ(v[0].nValue, 1);
  EXPECT_EQ(v[0].hGame, hWnd);
  EXPECT_EQ(v[1].dwData, 0u);
  EXPECT_EQ(v[1].nValue, 1);  // a normal end
  EXPECT_EQ(v[1].hGame, hWnd);

  // An ordinary start tells nobody.
  RunOnce();
  EXPECT_TRUE(editor.Take().empty());
}

TEST_F(GameRunTest, WithoutSystemIniTheDefaultsServe) {
  fs::remove("System.ini");
  GameProcess game(QV_GAME_EXE, dir_.path(), "", SW_SHOWNORMAL);
  ProcessBox box;
  ASSERT_TRUE(game.WaitBox(box, IDOK));
  EXPECT_EQ(box.text, "System.ini の読み込みに失敗しました！");
  EXPECT_EQ(box.caption, "エラー");
  // The defaults leave the drawing mode open: the question comes, and its
  // Start begins with Direct3D.
  ASSERT_TRUE(game.WaitBox(box, 1000));
  ASSERT_NE(game.WaitWindow(), nullptr);
  EXPECT_EQ(game.Close(), 0u);
  EXPECT_TRUE(ReportHas("System.ini の読み込みに失敗しました！"));
}

TEST_F(GameRunTest, AMissingFreeStageIsReportedAndTheGameGoesOn) {
  WriteFileBytes("System.ini", "Direct3D=1\nWindowMode=1\nFreeStage=data\\lumd\\none.lumd\nExit\n");
  RunOnce();
  EXPECT_TRUE(ReportHas("「data\\lumd\\none.lumd」の読み込みに失敗しました！"));

  // The editor's stage path takes its place.
  FakeEditor editor;
  GameProcess game(QV_GAME_EXE, dir_.path(), "data\\lumd\\other.lumd", SW_SHOW);
  ASSERT_NE(game.WaitWindow(), nullptr);
  EXPECT_EQ(game.Close(), 0u);
  EXPECT_TRUE(ReportHas("「data\\lumd\\other.lumd」の読み込みに失敗しました！"));
  EXPECT_FALSE(ReportHas("「data\\lumd\\none.lumd」の読み込みに失敗しました！"));
}

// Options written by hand with a volume step past the table: the game
// starts with its sound.
TEST_F(GameRunTest, ADamagedOptionsFileStartsWithSound) {
  cGameOption option;
  option.m_nVolume = 40;
  ASSERT_EQ(WritePlayerOptions(option), 1);
  RunOnce();
  // The sound effects were tried: the template names no files.
  EXPECT_NE(Report().find(" の読み込みに失敗しました！\r\n"), std::string::npos);
}

// Full screen on both back ends: Wine under Xvfb switches to 640x480 only
// on a screen of that size (the _640 test entry).
TEST_F(GameRunTest, FullScreenStartsOfBothBackEnds) {
  if (GetSystemMetrics(SM_CXSCREEN) != 640 || GetSystemMetrics(SM_CYSCREEN) != 480)
    GTEST_SKIP() << "full screen runs on an Xvfb screen of exactly 640x480 (the _640 test entry)";
  for (const char* pIni : {"Direct3D=1\nWindowMode=0\nBpp=32\nVSync=0\nExit\n",
                           "Direct3D=0\nWindowMode=0\nBpp=32\nVSync=1\nExit\n"}) {
    SCOPED_TRACE(pIni);
    WriteFileBytes("System.ini", pIni);
    RunOnce();
    EXPECT_TRUE(ReportHas("Mode : Fullscreen"));
    EXPECT_TRUE(ReportHas("Bpp : 32"));
    EXPECT_FALSE(ReportHas("DDInit失敗"));
    if (pIni[9] == '1') {
      EXPECT_TRUE(ReportHas("X8R8G8B8"));
      EXPECT_TRUE(ReportHas("---デバイス0"));
    } else {
      EXPECT_NE(Report().find("\r\nRR : "), std::string::npos);
    }
  }
}

// The last resort of a close: a game thread that does not end is
// terminated, and the game ends without its releases and the runtime's
// end, which could wait forever on a lock the thread held (as Direct3D's
// did under Wine; the probe's thread holds one the runtime's end takes).
TEST_F(GameRunTest, AThreadDeafToTheCloseIsTerminatedAndTheGameEnds) {
  cGameOption option;
  option.m_bMusic = 0;
  ASSERT_EQ(WritePlayerOptions(option), 1);
  SetEnvironmentVariableA("QV_DEAF_THREAD", "1");
  GameProcess game(QV_PROBE_EXE, dir_.path(), "", SW_SHOWNORMAL);
  SetEnvironmentVariableA("QV_DEAF_THREAD", nullptr);
  ASSERT_NE(game.WaitWindow(), nullptr);
  EXPECT_EQ(game.Close(), 0u);
  EXPECT_TRUE(ReportHas("thRanking が終了しないため強制終了しました！")) << Report();
}

// The real start-up with one of its steps failing ends cleanly at any of
// them, and a test play's editor hears of it.
TEST_F(GameRunTest, AFailureAtAnyStepEndsTheStart) {
  FakeEditor editor;
  // Without Vox.dll beside the probe the music would stop the start with
  // its box: the options keep it off.
  cGameOption option;
  option.m_bMusic = 0;
  ASSERT_EQ(WritePlayerOptions(option), 1);
  for (int nStep : {1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 15, 16, 18, 24, 35, 36, 38, 39}) {
    SetEnvironmentVariableA("QV_FAIL_STEP", std::to_string(nStep).c_str());
    GameProcess game(QV_PROBE_EXE, dir_.path(), "", SW_SHOW);
    // 3 would mean a game thread outlived the start.
    EXPECT_EQ(game.WaitExit(), 1u) << nStep;
    std::vector<FakeEditor::Received> v = editor.Take();
    ASSERT_EQ(v.size(), 2u) << nStep;
    EXPECT_EQ(v[0].dwData, 1u);
    EXPECT_EQ(v[1].dwData, 0u);
    EXPECT_EQ(v[1].nValue, 0) << nStep;
  }
  SetEnvironmentVariableA("QV_FAIL_STEP", nullptr);
}

}  // namespace
