// Finding the game program in a project folder: by its string 1 "GAME" when
// searched, and only as a real game program when the project names it.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "data_model/prj_option.h"
#include "editor/shell/game_program_win.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Looks for the game program in a temporary folder that starts without any program and is filled
// by the tests with copies of the real game and editor. FindGameProgram reads its choice from the
// shared g_PrjOption: with m_bAutoGamePath at 1 it searches the folder, at 0 it judges
// m_strGamePath. SetUp and TearDown put that shared object aside and back, so a test may change it
// freely.
class GameProgram : public ::testing::Test {
 protected:
  void SetUp() override { m_saved = g_PrjOption; }
  void TearDown() override { g_PrjOption = m_saved; }
  qvtest::TempDir m_dir;
  cPrjOption m_saved;
};

TEST_F(GameProgram, StringOneOfTheGameIsGame) {
  // Mapped as data, the game's resources can be read without running its code.
  HMODULE hGame = LoadLibraryExA(QV_GAME_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(hGame, nullptr);
  std::u16string str;
  EXPECT_TRUE(LoadResString(hGame, 1, str));
  EXPECT_EQ(str, u"GAME");
  EXPECT_FALSE(LoadResString(hGame, 0, str));  // entry 0 of the block is empty
  EXPECT_TRUE(str.empty());
  EXPECT_FALSE(LoadResString(hGame, 17, str));  // no second block
  FreeLibrary(hGame);
}

TEST_F(GameProgram, TheSearchTakesOnlyAProgramThatSaysGame) {
  g_PrjOption.m_bAutoGamePath = 1;
  // The old text shows that a failed search empties the result.
  std::string strFound = "stale";
  EXPECT_FALSE(FindGameProgram(strFound));
  EXPECT_EQ(strFound, "");
  fs::copy_file(QV_EDITOR_EXE, "Editor.exe");
  EXPECT_FALSE(FindGameProgram(strFound));
  fs::copy_file(QV_GAME_EXE, "Play.exe");
  EXPECT_TRUE(FindGameProgram(strFound));
  EXPECT_EQ(strFound, "Play.exe");
}

TEST_F(GameProgram, AStoredPathMustNameTheGameProgram) {
  fs::copy_file(QV_GAME_EXE, "Play.exe");
  fs::copy_file(QV_GAME_EXE, "Play.bat");
  fs::copy_file(QV_EDITOR_EXE, "Editor.exe");
  fs::create_directory("Folder.exe");
  g_PrjOption.m_bAutoGamePath = 0;
  struct Case {
    const char* pStored;
    bool bFound;
  };
  // Play.bat is a true copy of the game, so its extension alone rules it out. The patterns would
  // match files lying here, so a refusal shows that they are not expanded.
  const Case cases[] = {{"Play.exe", true}, {"Missing.exe", false}, {"Folder.exe", false}, {"*.exe", false},
                        {"P*.exe", false},  {"Play.bat", false},    {"Editor.exe", false}, {"", false}};
  for (const Case& c : cases) {
    g_PrjOption.m_strGamePath = c.pStored;
    std::string strFound = "stale";
    EXPECT_EQ(FindGameProgram(strFound), c.bFound) << c.pStored;
    EXPECT_EQ(strFound, c.bFound ? c.pStored : "") << c.pStored;
  }
}

}  // namespace
