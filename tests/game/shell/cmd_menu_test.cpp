// The command menu box: its size and place from the enabled entries'
// captions, one line per enabled entry, and lines turned back into entries.
#include "game/shell/cmd_menu.h"

#include <gtest/gtest.h>

#include "base/report.h"
#include "tests/support/platform_host.h"
#include "tests/support/recording_draw_sink.h"
#include "tests/support/temp_dir.h"

namespace {

using Calls = std::vector<std::string>;

cCmd Cmd(uint32_t bEnable, const std::string& strText) {
  cCmd c;
  c.m_bEnable = bEnable;
  c.m_strText = strText;
  return c;
}

TEST(CmdMenuTest, NothingToOfferDrawsNothing) {
  const std::vector<std::vector<cCmd>> menus = {
      {}, {Cmd(0, "つづける")}, {Cmd(1, ""), Cmd(1, ""), Cmd(0, "おわる")}};
  for (const auto& vCmd : menus) {
    EXPECT_EQ(GetCmdMenuLeft(320, vCmd), 320);
    qvtest::cRecordingDrawSink sink;
    DrawCmdMenu(BackBufferSurface(), 10, 20, vCmd);
    EXPECT_TRUE(sink.m_vCall.empty());
  }
}

TEST(CmdMenuTest, TheBoxIsCentredAndHoldsOneLinePerEnabledEntry) {
  const std::vector<cCmd> vCmd = {Cmd(1, "つづける"), Cmd(0, "セーブ"), Cmd(1, "タイトルへ")};
  // Captions of 4 and 5 characters: 6 × 16 wide, centred on 320.
  EXPECT_EQ(GetCmdMenuLeft(320, vCmd), 272);
  qvtest::cRecordingDrawSink sink;
  DrawCmdMenu(BackBufferSurface(), 272, 100, vCmd);
  EXPECT_EQ(sink.m_vCall, (Calls{"frame back f1 272 100 96 32", "text back f1 288 100 つづける",
                                 "text back f1 288 116 タイトルへ"}));
  // The disabled entry takes no line: line 1 is entry 2.
  EXPECT_EQ(GetCmdNum(0, vCmd), 0);
  EXPECT_EQ(GetCmdNum(1, vCmd), 2);
  EXPECT_EQ(CountEnabledCmds(vCmd), 2);
  EXPECT_EQ(CountEnabledCmds({}), 0);
}

TEST(CmdMenuTest, CaptionsAreMeasuredInCharacters) {
  // Three single-byte and two double-byte characters: 5, as wide as five
  // double-byte ones; an empty caption still takes its line.
  const std::vector<cCmd> vCmd = {Cmd(1, "ABCあい"), Cmd(1, ""), Cmd(1, "x")};
  EXPECT_EQ(GetCmdMenuLeft(100, vCmd), 100 - 48);
  qvtest::cRecordingDrawSink sink;
  DrawCmdMenu(OffScreenSurface(68), 0, 0, vCmd);
  EXPECT_EQ(sink.m_vCall, (Calls{"frame off68 f1 0 0 96 48", "text off68 f1 16 0 ABCあい",
                                 "text off68 f1 16 16 ", "text off68 f1 16 32 x"}));
}

TEST(CmdMenuTest, ALineBeyondTheEnabledEntriesGivesEntryZero) {
  qvtest::TempDir dir;
  const std::vector<cCmd> vCmd = {Cmd(0, "a"), Cmd(1, "b")};
  EXPECT_EQ(GetCmdNum(0, vCmd), 1);
  EXPECT_EQ(GetCmdNum(1, vCmd), 0);
  EXPECT_EQ(GetCmdNum(-1, vCmd), 0);
  EXPECT_EQ(GetCmdNum(0, {}), 0);
  // Silent in a normal run; with the error log on the debug box tells.
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());
  ErrLogSet(1, "ec.txt");
  EXPECT_EQ(GetCmdNum(2, vCmd), 0);
  ErrLogSet(0, "");
  const std::vector<qvtest::ShownBox> boxes = qvtest::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "cCmd::GetCmdNum 番号が不正です！");
}

}  // namespace
