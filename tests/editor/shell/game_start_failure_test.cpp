// The box of a test play whose game did not get to run: the report's last
// line as the game writes its report, and the exit code as the user reads it.
#include "editor/shell/game_start_failure.h"

#include <gtest/gtest.h>

namespace {

TEST(GameStartFailure, TheLastLineWithTextWithoutItsLineEnd) {
  const struct Case {
    const char* pText;
    const char* pLine;
  } cases[] = {
      {"App : ver 896\r\nDDInit失敗\r\n", "DDInit失敗"},
      {"App : ver 896\r\nDDInit失敗\r\n\r\n \t\r\n", "DDInit失敗"},
      {"one line without an end", "one line without an end"},
      {"first\nsecond", "second"},
      {"", ""},
      {"\r\n\r\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LastReportLine(c.pText), c.pLine) << c.pText;
}

TEST(GameStartFailure, TheCodeAndWhatTheReportSays) {
  const struct Case {
    uint32_t dwExit;
    bool bWritten;
    const char* pLine;
    const char* pText;
  } cases[] = {
      {1, true, "DDInit失敗",
       "ゲームを起動できませんでした。\n終了コード: 1\nReport_Game.txt の最後の行:\nDDInit失敗"},
      {0xC0000135u, false, "",
       "ゲームを起動できませんでした。\n終了コード: 0xC0000135（必要な DLL "
       "が見つかりません）\nReport_Game.txt "
       "は書かれませんでした（ゲームは報告を書く前に終わりました）。"},
      {0xC0000409u, true, "",
       "ゲームを起動できませんでした。\n終了コード: 0xC0000409\nReport_Game.txt は空です。"},
      {65535, true, "App : ver 896",
       "ゲームを起動できませんでした。\n終了コード: 65535\nReport_Game.txt の最後の行:\nApp : ver 896"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameStartFailureText(c.dwExit, c.bWritten, c.pLine), c.pText);
}

}  // namespace
