// The code execution dialog with real windows on a fresh copy of the
// sample project, opened through the command kind chooser as a flow page
// opens it; the commands, the shown boxes and the variable names are read
// back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/globals.h"
#include "data_model/system_data.h"
#include "data_model/val_info.h"
#include "tests/editor/flow_editors/cmd_test_dlgs_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

const int kCodeTemplate = 252;
const int kCodeId = 1377;

class CmdCodeDlgTest : public CmdDlgTest {
 protected:
  void TearDown() override {
    g_SystemData.m_bOld751 = 0;
    CmdDlgTest::TearDown();
  }
  static cEdCmd Code(const std::string& strText) {
    cEdCmd cmd = KindCmd(kCmdCode);
    cmd.m_strText = strText;
    return cmd;
  }
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> v;
    for (const ShownBox& b : TakeShownBoxes()) v.push_back(b.text);
    return v;
  }
};

// A new code runs at once beside the flow; a refused code shows the
// check's message and keeps the dialog and its text; an accepted one is
// stored.
TEST_F(CmdCodeDlgTest, OkStoresOnlyAcceptedCodes) {
  EXPECT_EQ(New(kCmdCode, kCodeTemplate,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.Title(), "コードの実行");
                      EXPECT_EQ(v.Text(kCodeId), "");
                      EXPECT_EQ(v.ComboSel(1045), 0);
                      EXPECT_EQ(v.ComboSel(1049), 0);
                    })
                    .SetText(kCodeId, "hp = hp +")
                    .Ok()
                    .Then([](const DlgView& v) {
                      EXPECT_TRUE(Open(v));
                      EXPECT_EQ(BoxTexts(), std::vector<std::string>{"演算子 \"+\" の使い方が不正です！"});
                      EXPECT_EQ(v.Text(kCodeId), "hp = hp +");
                    })
                    .SetText(kCodeId, "hp = hp + 10")
                    .Ok()),
            1);
  EXPECT_EQ(Cmd().m_strText, "hp = hp + 10");
  EXPECT_EQ(Cmd().m_wTime, 0);
  EXPECT_EQ(Cmd().m_bParallel, 1);
  EXPECT_TRUE(Cmd().m_nnParam.empty());

  // An empty code is accepted.
  EXPECT_EQ(Edit(Code("C1 = 1"), kCodeTemplate, DlgScript().SetText(kCodeId, "").Ok()), 1);
  EXPECT_EQ(Cmd().m_strText, "");
}

// Only the first 100 bytes of a longer stored code are checked and
// stored, never half a double-byte character.
TEST_F(CmdCodeDlgTest, OnlyTheFirstHundredBytesCount) {
  const std::string head = "C1 = 1";
  const struct {
    std::string text;
    size_t nKept;
  } cases[] = {
      // The rest would be refused if it were read.
      {head + std::string(94, ' ') + "foo" + std::string(47, ' '), 100},
      // Byte 100 is the lead byte of "ソ", whose trail byte is a backslash.
      {head + std::string(93, ' ') + "ソ" + std::string(49, 'x'), 99},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.text.size(), 150u);
    EXPECT_EQ(Edit(Code(c.text), kCodeTemplate, DlgScript().Ok()), 1);
    EXPECT_EQ(Cmd().m_strText, c.text.substr(0, c.nKept));
    EXPECT_TRUE(TakeShownBoxes().empty());
  }
}

// The 7.51 switch lets the right operand of "+" stand as the target of "=".
TEST_F(CmdCodeDlgTest, TheOldCalculationAcceptsWhatItReads) {
  EXPECT_EQ(Edit(Code(""), kCodeTemplate,
                 DlgScript()
                     .SetText(kCodeId, "hp + sp = 5")
                     .Ok()
                     .Then([](const DlgView& v) {
                       EXPECT_TRUE(Open(v));
                       EXPECT_EQ(BoxTexts(), std::vector<std::string>{"代入先が不正です！"});
                       g_SystemData.m_bOld751 = 1;
                     })
                     .Ok()),
            1);
  EXPECT_EQ(Cmd().m_strText, "hp + sp = 5");
}

// Renaming common variable 5 takes effect at once, in the list and in
// "data\\GValInfo.dat", and stays after Cancel; picking variables
// changes nothing in the command.
TEST_F(CmdCodeDlgTest, RenamingAndPickingVariables) {
  const cEdCmd start = Code("C5 = 1");
  const std::string before = ReadFileBytes("data/GValInfo.dat");
  harness_.On(102, DlgScript()
                       .Then([](const DlgView& v) { EXPECT_EQ(v.Title(), "変数名の入力"); })
                       .SetText(1003, "所持金")
                       .Ok());
  EXPECT_EQ(Edit(start, kCodeTemplate,
                 DlgScript()
                     .SelectCombo(1045, 4)
                     .Click(1378)
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.ComboItems(1045).at(4), "005 所持金");
                       EXPECT_EQ(v.ComboSel(1045), 4);
                     })
                     .Cancel()),
            0);
  EXPECT_EQ(Bytes(Cmd()), Bytes(start));
  EXPECT_EQ(g_vGValInfo[5].m_strName, "所持金");
  std::vector<cValInfo> saved;
  ASSERT_EQ(LoadGValInfo(saved, "data\\GValInfo.dat"), 1);
  ASSERT_GT(saved.size(), 5u);
  EXPECT_EQ(saved[5].m_strName, "所持金");
  EXPECT_NE(ReadFileBytes("data/GValInfo.dat"), before);

  EXPECT_EQ(Edit(start, kCodeTemplate, DlgScript().SelectCombo(1045, 7).SelectCombo(1049, 3).Ok()), 1);
  EXPECT_EQ(Bytes(Cmd()), Bytes(start));
}

// Item kind 22 opens the same dialog, with no parameters.
TEST_F(CmdCodeDlgTest, TheItemCommandOpensTheSameDialog) {
  opener_.m_vCmd.assign(1, KindCmd(kCmdCode - kItemKindOffset, kCmdSetItem));
  harness_.On(kCodeTemplate, DlgScript()
                             .Then([](const DlgView& v) { EXPECT_EQ(v.Title(), "コードの実行"); })
                             .SetText(kCodeId, "sys.score = score + 100")
                             .Ok());
  CmdEditCtx ctx;
  ctx.m_pCmd = &opener_.m_vCmd[0];
  ctx.m_bNew = 0;
  CmdLaunch launch;
  launch.m_pParent = &opener_;
  launch.m_wDlgId = kCodeTemplate;
  launch.m_pWndList = &opener_.m_WndList;
  launch.m_pAnchor = opener_.List();
  launch.m_pCtx = &ctx;
  EXPECT_EQ(LaunchCmdParamDlg(launch), 1);
  EXPECT_EQ(harness_.Pending(), 0);
  EXPECT_EQ(Cmd().m_bySet, kCmdSetItem);
  EXPECT_EQ(Cmd().m_cKind, kCmdCode - kItemKindOffset);
  EXPECT_TRUE(Cmd().m_nnParam.empty());
  EXPECT_EQ(Cmd().m_strText, "sys.score = score + 100");
}

}  // namespace
}  // namespace qvtest
