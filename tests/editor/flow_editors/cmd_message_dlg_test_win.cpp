// The message dialog with real windows on a fresh copy of the sample
// project, opened through the command kind chooser as a flow page opens
// it; the commands and the variable names are read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/val_info.h"
#include "tests/editor/flow_editors/cmd_test_dlgs_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

const int kMessageTemplate = 239;
// The text and every control that shows the message; erasing disables
// them.
const int kDisplayIds[] = {1002, 1235, 1236, 1115, 1238, 1232, 1499, 1206, 1210,
                           1040, 1048, 1234, 1456, 1233, 1113, 1239, 1231};

class CmdMessageDlgTest : public CmdDlgTest {
 protected:
  static cEdCmd Message() {
    cEdCmd cmd = KindCmd(kCmdMessage);
    cmd.m_strText = "こんにちは";
    return cmd;
  }
};

// A new message waits for the key with the game paused; the display time
// decides the pause, which decides whether the flow goes on beside it.
TEST_F(CmdMessageDlgTest, DisplayTimeDecidesPauseAndParallel) {
  struct Case {
    const char* pName;
    DlgScript script;
    int bParallel, nTimeMode, nTime, bPause, bInstant;
  };
  const Case cases[] = {
      {"until the key", DlgScript().Then([](const DlgView& v) {
         EXPECT_EQ(v.ComboSel(1232), 0);
         EXPECT_EQ(v.ComboItems(1232).at(0), "画面中央に表示");
         EXPECT_EQ(v.ComboSel(1233), 0);
         EXPECT_EQ(v.ComboItems(1233).at(0), "進行キーが押されるまで表示");
         EXPECT_EQ(v.Checked(1231), 1);
         EXPECT_FALSE(v.Enabled(1231));
         EXPECT_EQ(v.Text(1113), "30");
         EXPECT_FALSE(v.Enabled(1113));
         EXPECT_EQ(v.Checked(1234), 1);
         EXPECT_EQ(v.Checked(1238), 1);
         EXPECT_EQ(v.Text(1002), "");
         EXPECT_EQ(v.Text(1115), "1");
       }),
       0, 0, 30, 1, 0},
      {"until the stage ends", DlgScript().SelectCombo(1233, 1).Then([](const DlgView& v) {
         EXPECT_EQ(v.Checked(1231), 0);
         EXPECT_FALSE(v.Enabled(1231));
         EXPECT_TRUE(v.Enabled(1456));
       }),
       1, 1, 30, 0, 0},
      {"instant", DlgScript().SelectCombo(1233, 2).SetText(1113, "50").Click(1239).Then([](const DlgView& v) {
         EXPECT_EQ(v.Text(1113), "1");
         EXPECT_FALSE(v.Enabled(1113));
         EXPECT_TRUE(v.Enabled(1231));
         EXPECT_TRUE(v.Enabled(1456));
       }),
       0, 2, 1, 1, 1},
      {"by time without pause",
       DlgScript().SelectCombo(1233, 2).SetText(1113, "50").Click(1231).Then([](const DlgView& v) {
         EXPECT_TRUE(v.Enabled(1113));
       }),
       1, 2, 50, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    EXPECT_EQ(New(kCmdMessage, kMessageTemplate, DlgScript(c.script).Ok()), 1);
    const std::vector<int32_t>& p = Cmd().m_nnParam;
    ASSERT_EQ(p.size(), 19u);
    EXPECT_EQ(Cmd().m_bParallel, c.bParallel);
    EXPECT_EQ(Cmd().m_wTime, 0);
    EXPECT_EQ(p[6], c.nTimeMode);
    EXPECT_EQ(p[7], c.nTime);
    EXPECT_EQ(p[8], c.bPause);
    EXPECT_EQ(p[17], c.bInstant);
    EXPECT_EQ(p[5], 1);
    EXPECT_EQ(p[14], 1);
    EXPECT_EQ(p[16], 1);
  }
}

// Erasing disables the text and the display, leaving the message ID;
// the ID's edit follows its box.
TEST_F(CmdMessageDlgTest, EraseLeavesOnlyTheMessageId) {
  cEdCmd start = Message();
  start.m_nnParam[12] = 1;
  start.m_nnParam[13] = 7;
  EXPECT_EQ(Edit(start, kMessageTemplate,
                 DlgScript()
                     .Click(1237)
                     .Then([](const DlgView& v) {
                       for (int nId : kDisplayIds) EXPECT_FALSE(v.Enabled(nId)) << nId;
                       EXPECT_TRUE(v.Enabled(1457));
                       EXPECT_TRUE(v.Enabled(1458));
                       EXPECT_TRUE(v.Enabled(1237));
                     })
                     .Click(1457)
                     .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1458)); })
                     .Click(1457)
                     .Ok()),
            1);
  EXPECT_EQ(Cmd().m_nnParam[15], 1);
  EXPECT_EQ(Cmd().m_nnParam[12], 1);
  EXPECT_EQ(Cmd().m_nnParam[13], 7);
  EXPECT_EQ(Cmd().m_strText, "こんにちは");
  EXPECT_EQ(Edit(start, kMessageTemplate,
                 DlgScript()
                     .Then([](const DlgView& v) {
                       EXPECT_TRUE(v.Enabled(1002));
                       EXPECT_TRUE(v.Enabled(1458));
                       // The refresh follows the variable display and its own box.
                       EXPECT_FALSE(v.Enabled(1236));
                       EXPECT_FALSE(v.Enabled(1115));
                     })
                     .Click(1235)
                     .Click(1236)
                     .Then([](const DlgView& v) {
                       EXPECT_TRUE(v.Enabled(1236));
                       EXPECT_TRUE(v.Enabled(1115));
                     })
                     .Cancel()),
            0);
}

// Positions 7 to 10 are given by coordinates in a unit; 0 to 6 have none.
TEST_F(CmdMessageDlgTest, CoordinatesOnlyForCoordinatePositions) {
  DlgScript script;
  for (int nPos = 10; nPos >= 0; --nPos) {
    script.SelectCombo(1232, nPos).Then([nPos](const DlgView& v) {
      for (int nId : {1499, 1206, 1210}) EXPECT_EQ(v.Enabled(nId), nPos >= 7) << nPos << " " << nId;
    });
  }
  EXPECT_EQ(Edit(Message(), kMessageTemplate, script.SelectCombo(1232, 9).SetText(1206, "20000").Ok()), 1);
  EXPECT_EQ(Cmd().m_nnParam[0], 9);
  EXPECT_EQ(Cmd().m_nnParam[1], 16383);
}

// The text keeps 39 characters a line, a double-byte one counting once,
// and 29 lines. A multi-line edit reports typing as EN_UPDATE, not a
// WM_SETTEXT: each text is set, then reported.
TEST_F(CmdMessageDlgTest, TextKeepsItsLineLimits) {
  const auto type = [](DlgScript& script, const std::string& strText) -> DlgScript& {
    return script.SetText(1002, strText).Command(1002, EN_UPDATE);
  };
  const std::string line39 = std::string(38, 'a') + "あ";
  std::string lines29;
  for (int i = 0; i < 29; ++i) lines29 += (i == 0 ? "" : "\r\n") + std::to_string(i);
  DlgScript script;
  type(script, line39 + "b").Then([&](const DlgView& v) { EXPECT_EQ(v.Text(1002), line39 + "\r\nb"); });
  type(script, lines29);
  type(script, lines29 + "\r\n29").Then([&](const DlgView& v) { EXPECT_EQ(v.Text(1002), lines29); });
  EXPECT_EQ(Edit(Message(), kMessageTemplate, script.Ok()), 1);
  EXPECT_EQ(Cmd().m_strText, lines29);
}

// Renaming takes effect at once: the common name is in the list as
// "005 " and the name, and in "data\\GValInfo.dat", and stays after
// Cancel; a stage name writes no file; no selection only beeps.
TEST_F(CmdMessageDlgTest, RenameVariablesAtOnce) {
  const cEdCmd start = Message();
  const std::string before = ReadFileBytes("data/GValInfo.dat");
  harness_.On(102, DlgScript()
                       .Then([](const DlgView& v) { EXPECT_EQ(v.Title(), "変数名の入力"); })
                       .SetText(1003, "所持金")
                       .Ok());
  EXPECT_EQ(Edit(start, kMessageTemplate,
                 DlgScript()
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.ComboSel(1046), 0);
                       EXPECT_EQ(v.ComboItems(1046).at(0), "001 " + g_vGValInfo[1].m_strName);
                       EXPECT_EQ(v.ComboSel(1050), 0);
                     })
                     .SelectCombo(1046, 4)
                     .Click(1378)
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.ComboItems(1046).at(4), "005 所持金");
                       EXPECT_EQ(v.ComboSel(1046), 4);
                     })
                     .SetText(1002, "#C5.")
                     .Cancel()),
            0);
  EXPECT_EQ(Bytes(Cmd()), Bytes(start));
  EXPECT_EQ(g_vGValInfo[5].m_strName, "所持金");
  std::vector<cValInfo> saved;
  ASSERT_EQ(LoadGValInfo(saved, "data\\GValInfo.dat"), 1);
  ASSERT_GT(saved.size(), 5u);
  EXPECT_EQ(saved[5].m_strName, "所持金");
  EXPECT_NE(ReadFileBytes("data/GValInfo.dat"), before);

  const std::string afterCommon = ReadFileBytes("data/GValInfo.dat");
  harness_.On(102, DlgScript().SetText(1003, "扉").Ok());
  EXPECT_EQ(Edit(start, kMessageTemplate,
                 DlgScript()
                     .SelectCombo(1050, 2)
                     .Click(1051)
                     .Then([](const DlgView& v) { EXPECT_EQ(v.ComboItems(1050).at(2), "003 扉"); })
                     .SelectCombo(1046, -1)
                     .Click(1378)
                     .Ok()),
            1);
  EXPECT_EQ(g_Stage.m_vValInfo[3].m_strName, "扉");
  EXPECT_EQ(ReadFileBytes("data/GValInfo.dat"), afterCommon);
  // The beep opened no name input.
  EXPECT_EQ(harness_.Count(102, false), 2);
  EXPECT_EQ(harness_.Pending(), 0);
}

// A names file that cannot be written: the user is told, the new name
// stays in memory for the shut-down save, and the dialog goes on.
TEST_F(CmdMessageDlgTest, AFailedNamesSaveIsShownAndTheNameKept) {
  std::filesystem::remove("data/GValInfo.dat");
  std::filesystem::create_directory("data/GValInfo.dat");
  harness_.On(102, DlgScript().SetText(1003, "残す").Ok());
  EXPECT_EQ(Edit(Message(), kMessageTemplate,
                 DlgScript()
                     .SelectCombo(1046, 6)
                     .Click(1378)
                     .Then([](const DlgView& v) { EXPECT_EQ(v.ComboItems(1046).at(6), "007 残す"); })
                     .SelectCombo(1232, 3)
                     .Ok()),
            1);
  EXPECT_EQ(Cmd().m_nnParam[0], 3);
  EXPECT_EQ(g_vGValInfo[7].m_strName, "残す");
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "data\\GValInfo.dat の保存に失敗しました！");
  EXPECT_NE(project_.Report().find("GValInfo.dat の保存に失敗しました！"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory("data/GValInfo.dat"));
}

}  // namespace
}  // namespace qvtest
