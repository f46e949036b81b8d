// The status operation dialogs with real windows, opened through the
// command kind chooser (the item kinds through the registration table) on
// a fresh copy of the sample project, inside an open character sheet; the
// commands are read back after each run.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h.
#include <commctrl.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data_model/cmd_param_labels.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/flow_editors/cmd_summary.h"
#include "tests/data_model/record_bytes.h"
#include "tests/editor/flow_editors/cmd_param_dlg_test_win.h"
#include "tests/editor/flow_editors/dlg_checks_win.h"

namespace qvtest {

namespace {

const int kStatus = 22, kStatus2 = 23;
const int kStatusParams = 22;
using Picks = std::vector<std::pair<int, int>>;

// The range of the up-down control beside an edit.
std::pair<int, int> SpinRange(const DlgView& v, int nSpinId) {
  int nLo = 0, nHi = 0;
  SendMessageA(v.Item(nSpinId), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLo),
               reinterpret_cast<LPARAM>(&nHi));
  return {nLo, nHi};
}

// An existing status operation: the left side a status of an object, a
// constant on the right.
cEdCmd StatusCmd(int nObj, int nStatus, int nValue) {
  std::vector<int32_t> p(kStatusParams, 0);
  p[2] = p[11] = 1;
  p[3] = nObj;
  p[4] = nStatus;
  p[7] = nValue;
  cEdCmd cmd;
  cmd.m_cKind = kStatus;
  cmd.m_nnParam = p;
  return cmd;
}

std::string Summary(const cEdCmd& cmd) {
  std::string s;
  g_CmdTextChara[cmd.m_cKind](s, cmd);
  return s;
}

// A new "ステータスの操作" reads "ステータス" "自分" "の" "キャラ変数" with the
// first character variable and the bar ticked; OK stores its defaults and
// runs it in parallel from time 0.
TEST_F(CmdParamDlgTest, NewStatusOperation) {
  harness_.On(215, DlgScript()
                       .Then([](const DlgView& v) {
                         EXPECT_EQ(v.Title(), "ステータスの操作");
                         EXPECT_EQ(v.Text(11175), "ステータス");
                         EXPECT_EQ(v.Text(1400), "自分");
                         EXPECT_EQ(v.ComboItems(1400).size(), 6u);
                         EXPECT_EQ(v.Text(1401), "キャラ変数");
                         EXPECT_EQ(v.ComboItems(1401).size(), 17u);
                         EXPECT_EQ(v.Text(1402), "1 キャラ変数-1");
                         EXPECT_EQ(v.ComboItems(1402).size(), 8u);
                         EXPECT_EQ(v.Text(1174), "＝");
                         EXPECT_EQ(v.Text(11177), "定数");
                         EXPECT_EQ(v.Checked(1398), 1);
                         ExpectEnables(v, {{1400, true},
                                           {1401, true},
                                           {11176, false},
                                           {1402, true},
                                           {1405, false},
                                           {1399, true},
                                           {1403, true},
                                           {1048, false},
                                           {1054, false},
                                           {11178, false},
                                           {1176, false},
                                           {11179, false},
                                           {1051, false},
                                           {1052, false},
                                           {1498, false},
                                           {1500, false},
                                           {1499, false},
                                           {1501, false}});
                       })
                       .Ok());
  cEdCmd cmd;
  cmd.m_wTime = 30;
  EXPECT_EQ(RunCmd(cmd, 1, kStatus), 1);
  EXPECT_EQ(cmd.m_cKind, kStatus);
  EXPECT_EQ(cmd.m_wTime, 0);
  EXPECT_EQ(cmd.m_bParallel, 1);
  std::vector<int32_t> want(kStatusParams, 0);
  want[2] = want[11] = want[16] = 1;
  want[20] = 2;
  EXPECT_EQ(cmd.m_nnParam, want);
  EXPECT_EQ(harness_.Pending(), 0);
}

// The left status decides the percent box, the way HP and SP are computed,
// the bar and the coordinate controls.
TEST_F(CmdParamDlgTest, LeftStatusEnables) {
  struct Step {
    Picks picks;
    Enables want;
  };
  const Step steps[] = {
      {{{1401, 1}}, {{1175, false}, {11180, true}, {1398, true}, {1498, false}, {1500, false}}},
      {{{1401, 13}}, {{1175, true}, {11180, false}, {1398, false}}},
      {{{1401, 5}}, {{1175, false}, {11180, false}, {1398, false}}},
      {{{1401, 7}, {1498, 2}}, {{1498, true}, {1500, true}}},
      {{{1498, 0}}, {{1498, true}, {1500, false}}},
      {{{1498, 1}, {1401, 6}}, {{1498, true}, {1500, false}}},
      // The system's statuses have no coordinates, no bar and no
      // invincibility.
      {{{1400, 5}, {1401, 0}}, {{1498, false}, {1500, false}, {1399, false}, {1398, false}}},
      // A variable on the left may always be given in percent.
      {{{1400, 0}, {1401, 1}, {11175, 1}},
       {{1400, false},
        {1401, false},
        {11176, true},
        {1402, true},
        {1405, true},
        {1175, true},
        {11180, false},
        {1398, false},
        {1399, false}}},
  };
  DlgScript script;
  for (const Step& s : steps) {
    for (const auto& p : s.picks) script.SelectCombo(p.first, p.second);
    script.Then([&s](const DlgView& v) {
      SCOPED_TRACE(s.picks.back().first * 100 + s.picks.back().second);
      ExpectEnables(v, s.want);
    });
  }
  harness_.On(215, script.Cancel());
  cEdCmd cmd = StatusCmd(0, 0, 0);
  EXPECT_EQ(RunCmd(cmd, 0), 0);
  EXPECT_EQ(harness_.Pending(), 0);
}

// The number edits offer the operand range of the left status: the
// character's, or the system's own row for "システム"; a variable or a
// status no table has any number.
TEST_F(CmdParamDlgTest, OperandRanges) {
  struct Case {
    int nObj, nStatus, nRight;
    std::pair<int, int> range;
  };
  const Case cases[] = {{0, 9, 0, {-121, 119}},        {2, 12, 0, {-20, 20}},
                        {5, 1, 0, {-480, 480}},        {5, 0, 1, {-999, 999}},
                        {5, 4, 0, {-99, 99}},          {0, 1, 1, {-999999, 999999}},
                        {0, 40, 0, {-999999, 999999}}, {9, 1, 0, {-999999, 999999}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nObj * 100 + c.nStatus);
    const int nSpin = c.nRight == 0 ? 1404 : 1053;
    harness_.On(215, DlgScript()
                         .Then([&c, nSpin](const DlgView& v) {
                           EXPECT_EQ(SpinRange(v, nSpin), c.range);
                           if (c.nRight == 1) {
                             EXPECT_EQ(SpinRange(v, 1055), c.range);
                           }
                         })
                         .Cancel());
    cEdCmd cmd = StatusCmd(c.nObj, c.nStatus, 0);
    cmd.m_nnParam[6] = c.nRight;
    EXPECT_EQ(RunCmd(cmd, 0), 0);
  }
  EXPECT_EQ(harness_.Pending(), 0);
}

// Picking another left status clamps the shown constant into the new range
// at once; the last pick is remembered from one dialog to the next.
TEST_F(CmdParamDlgTest, NewLeftStatusClampsTheConstant) {
  harness_.On(215, DlgScript().SelectCombo(1401, 1).Cancel());
  harness_.On(215, DlgScript()
                       .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1403), "500"); })
                       .SelectCombo(1401, 9)
                       .Then([](const DlgView& v) {
                         EXPECT_EQ(v.Text(1403), "119");
                         EXPECT_EQ(SpinRange(v, 1404), std::make_pair(-121, 119));
                       })
                       .Ok());
  cEdCmd first = StatusCmd(0, 5, 0);
  EXPECT_EQ(RunCmd(first, 0), 0);
  cEdCmd cmd = StatusCmd(0, 13, 500);
  EXPECT_EQ(RunCmd(cmd, 0), 1);
  EXPECT_EQ(cmd.m_nnParam[4], 9);
  EXPECT_EQ(cmd.m_nnParam[7], 119);
  EXPECT_EQ(harness_.Pending(), 0);
}

// Each right kind offers its own controls; a right X or Y status its
// coordinate type, Y in absolute or screen coordinates its reference point.
TEST_F(CmdParamDlgTest, RightKindEnables) {
  const int ids[] = {1403, 1048, 1054, 11178, 1176, 11179, 1051, 1052, 1499, 1501};
  struct Step {
    Picks picks;
    std::vector<int> on;
  };
  const Step steps[] = {
      {{{11177, 0}}, {1403}},
      {{{11177, 1}}, {1048, 1054}},
      {{{11177, 2}}, {11178, 1176, 1051}},
      {{{1176, 7}, {1499, 2}}, {11178, 1176, 1499, 1501}},
      {{{1499, 0}}, {11178, 1176, 1499}},
      {{{1176, 6}, {1499, 1}}, {11178, 1176, 1499}},
      {{{11178, 5}}, {11178, 1176}},
      {{{11177, 3}}, {11179, 1051, 1052}},
  };
  DlgScript script;
  for (const Step& s : steps) {
    for (const auto& p : s.picks) script.SelectCombo(p.first, p.second);
    script.Then([&s, &ids](const DlgView& v) {
      SCOPED_TRACE(s.picks.back().first * 100 + s.picks.back().second);
      for (int id : ids) {
        bool bOn = false;
        for (int o : s.on) bOn = bOn || o == id;
        EXPECT_EQ(v.Enabled(id), bOn) << id;
      }
    });
  }
  harness_.On(215, script.Cancel());
  cEdCmd cmd = StatusCmd(0, 1, 0);
  EXPECT_EQ(RunCmd(cmd, 0), 0);
  EXPECT_EQ(harness_.Pending(), 0);
}

// Renaming a common or a stage variable on either side changes the names
// in memory only, whatever the dialog's end; on a status side the button
// does nothing.
TEST_F(CmdParamDlgTest, StatusRenameKeepsTheNamesFile) {
  const std::string file = ReadFileBytes("data/GValInfo.dat");
  harness_.On(215, DlgScript()
                       .Command(1405, BN_CLICKED)
                       .SelectCombo(11175, 1)
                       .SelectCombo(11176, 0)
                       .SelectCombo(1402, 4)
                       .SelectCombo(11177, 3)
                       .SelectCombo(11179, 0)
                       .Click(1405)
                       .Then([](const DlgView& v) {
                         EXPECT_EQ(v.ComboItems(1402).at(4), "005 新名");
                         EXPECT_EQ(v.ComboItems(1051).at(4), "005 新名");
                         EXPECT_EQ(v.ComboSel(1402), 4);
                       })
                       .SelectCombo(11179, 1)
                       .SelectCombo(1051, 6)
                       .Click(1052)
                       .Then([](const DlgView& v) {
                         EXPECT_EQ(v.ComboItems(1051).at(6), "007 扉");
                         EXPECT_EQ(v.ComboItems(1402).at(6), std::string("007 ") + g_vGValInfo[7].m_strName);
                       })
                       .Cancel());
  harness_.On(102, DlgScript().SetText(1003, "新名").Ok());
  harness_.On(102, DlgScript().SetText(1003, "扉").Ok());
  cEdCmd cmd = StatusCmd(0, 0, 0);
  const cEdCmd before = cmd;
  EXPECT_EQ(RunCmd(cmd, 0), 0);
  EXPECT_EQ(Count(102, false), 2);
  EXPECT_EQ(g_vGValInfo[5].m_strName, "新名");
  EXPECT_EQ(g_Stage.m_vValInfo[7].m_strName, "扉");
  EXPECT_EQ(ReadFileBytes("data/GValInfo.dat"), file);
  EXPECT_EQ(cmd.m_nnParam, before.m_nnParam);
  EXPECT_EQ(harness_.Pending(), 0);
}

// OK writes what the controls show; the list's summary reads it.
TEST_F(CmdParamDlgTest, StatusOkWritesTheSentence) {
  harness_.On(215, DlgScript()
                       .SelectCombo(1401, 1)
                       .SelectCombo(1174, 1)
                       .SetText(1403, "10")
                       .SelectCombo(11180, 1)
                       .Click(1399)
                       .Ok());
  cEdCmd cmd = StatusCmd(0, 0, 0);
  cmd.m_nnParam[16] = 0;
  EXPECT_EQ(RunCmd(cmd, 0), 1);
  const std::vector<int32_t>& p = cmd.m_nnParam;
  EXPECT_EQ(p[4], 1);
  EXPECT_EQ(p[5], 1);
  EXPECT_EQ(p[7], 10);
  EXPECT_EQ(p[15], 1);
  EXPECT_EQ(p[17], 1);
  EXPECT_NE(Summary(cmd).find(" 自分 の HP を ＋ 10"), std::string::npos) << Summary(cmd);
  EXPECT_EQ(harness_.Pending(), 0);
}

// A state 2 command: the flying state offers its two checks and notes,
// "巨大化" its sizes from 1, the system its scroll states without them.
TEST_F(CmdParamDlgTest, NewStatus2) {
  harness_.On(266,
              DlgScript()
                  .Then([](const DlgView& v) {
                    EXPECT_EQ(v.Title(), "ステータスの操作2");
                    EXPECT_EQ(v.Text(11174), "自分");
                    EXPECT_EQ(v.ComboItems(1173).size(), 7u);
                    for (int id : {1492, 1493, 1494, 1495}) EXPECT_FALSE(v.Enabled(id)) << id;
                  })
                  .SelectCombo(1173, 3)
                  .Then([](const DlgView& v) {
                    EXPECT_EQ(v.ComboItems(1397).size(), 4u);
                    for (int id : {1492, 1493, 1494, 1495}) EXPECT_TRUE(v.Enabled(id)) << id;
                  })
                  .SelectCombo(11174, 5)
                  .Then([](const DlgView& v) {
                    EXPECT_EQ(v.ComboItems(1173), (std::vector<std::string>{"横スクロール", "縦スクロール"}));
                    EXPECT_EQ(v.ComboItems(1397).at(1), "オートスクロール");
                    for (int id : {1492, 1493, 1494, 1495}) EXPECT_FALSE(v.Enabled(id)) << id;
                  })
                  .SelectCombo(11174, 1)
                  .SelectCombo(1173, 5)
                  .Then([](const DlgView& v) {
                    const std::vector<std::string> sizes = v.ComboItems(1397);
                    ASSERT_EQ(sizes.size(), 10u);
                    EXPECT_EQ(sizes.front(), "しない");
                    EXPECT_EQ(sizes.back(), "×100");
                  })
                  .SelectCombo(1397, 9)
                  .Ok());
  cEdCmd cmd;
  cmd.m_wTime = 30;
  EXPECT_EQ(RunCmd(cmd, 1, kStatus2), 1);
  EXPECT_EQ(cmd.m_wTime, 0);
  EXPECT_EQ(cmd.m_bParallel, 1);
  EXPECT_EQ(cmd.m_nnParam, (std::vector<int32_t>{1, 5, 10, 0, 0}));
  EXPECT_NE(Summary(cmd).find(" ターゲット1 の 巨大化 を ×100 にする"), std::string::npos);
  EXPECT_EQ(harness_.Pending(), 0);
}

// Indexes outside their tables open without a crash, show no selection,
// leave the dependent controls off and are kept through OK.
TEST_F(CmdParamDlgTest, DamagedIndexesAreKept) {
  struct Case {
    int nKind, nTemplate;
    std::vector<int32_t> params;
    int nUnshown;  // the combo that shows no selection
    Enables want;
  };
  std::vector<int32_t> bad(kStatusParams, 0);
  bad[4] = 40;
  bad[6] = 2;
  bad[13] = 41;
  bad[11] = 99;
  std::vector<int32_t> badObj = bad;
  badObj[3] = 9;
  badObj[4] = 1;
  const Case cases[] = {
      {kStatus, 215, bad, 1401, {{1175, false}, {11180, false}, {1398, false}, {1498, false}, {1051, false}}},
      {kStatus, 215, badObj, 1400, {{1175, false}, {11180, false}, {1398, false}, {1399, false}}},
      {kStatus2, 266, {0, 12, 3, 1, 1}, 1173, {{1492, false}, {1493, false}}},
      {kStatus2, 266, {7, 3, 1, 0, 0}, 11174, {{1492, false}, {1493, false}}},
  };
  for (const Case& c : cases) {
    harness_.On(c.nTemplate, DlgScript()
                                 .Then([&c](const DlgView& v) {
                                   ExpectEnables(v, c.want);
                                   EXPECT_EQ(v.ComboSel(c.nUnshown), -1);
                                 })
                                 .Ok());
    cEdCmd cmd = Cmd(c.nKind, c.params);
    EXPECT_EQ(RunCmd(cmd, 0), 1);
    EXPECT_EQ(cmd.m_nnParam, c.params);
  }
  EXPECT_EQ(harness_.Pending(), 0);
}

// Cancel leaves the command as it was, also a value the dialog showed
// raised to a state's first one.
TEST_F(CmdParamDlgTest, StatusCancelKeepsTheCommand) {
  struct Case {
    int nKind, nTemplate;
    std::vector<int32_t> params;
    Picks picks;
  };
  std::vector<int32_t> status(kStatusParams, 0);
  status[2] = status[11] = 1;
  status[7] = 500;
  const Case cases[] = {
      {kStatus, 215, status, {{1401, 9}, {1174, 3}, {11177, 1}, {11175, 1}}},
      {kStatus2, 266, {0, 0, 0, 0, 0}, {{1173, 5}, {11174, 2}}},
  };
  for (const Case& c : cases) {
    DlgScript script;
    for (const auto& p : c.picks) script.SelectCombo(p.first, p.second);
    harness_.On(c.nTemplate, script.Cancel());
    cEdCmd cmd = Cmd(c.nKind, c.params);
    EXPECT_EQ(RunCmd(cmd, 0), 0);
    EXPECT_EQ(cmd.m_nnParam, c.params);
  }
  EXPECT_EQ(harness_.Pending(), 0);
}

// The item commands of the same names open the same dialogs with the item
// kinds' parameter counts and the new commands' defaults.
TEST_F(CmdParamDlgTest, StatusItemKindsOpenTheSameDialogs) {
  struct Case {
    int nItemKind, nTemplate;
    size_t nParams;
  };
  const Case cases[] = {{7, 215, 22}, {8, 266, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nItemKind);
    harness_.On(c.nTemplate, DlgScript().Ok());
    cEdCmd cmd;
    EXPECT_EQ(RunItemCmd(cmd, c.nItemKind, c.nTemplate), 1);
    EXPECT_EQ(cmd.m_nnParam.size(), c.nParams);
    EXPECT_EQ(cmd.m_bParallel, 1);
  }
  EXPECT_EQ(harness_.Pending(), 0);
}

}  // namespace

}  // namespace qvtest
