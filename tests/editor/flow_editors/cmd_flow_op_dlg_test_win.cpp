// The flow operation, stage clear and game wait dialogs with real windows,
// opened through the command kind chooser (the item kinds through the
// registration table) on a fresh copy of the sample project, inside an
// open character sheet; the commands are read back after each run.
#include <gtest/gtest.h>

#include <thread>

#include "data_model/cmd_kind.h"
#include "data_model/ed_cmd.h"
#include "editor/flow_editors/cmd_kind_buttons.h"
#include "editor/flow_editors/cmd_param_dlg_win.h"
#include "tests/data_model/record_bytes.h"
#include "tests/editor/flow_editors/cmd_param_dlg_test_win.h"
#include "tests/support/file_dialog_driver_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

namespace {

const int kFlowOp = 16, kStageClear = 17, kGameWait = 18;

cCond Var(int nKind, int nVar, int nValue) {
  cCond c;
  c.m_byKind = static_cast<uint8_t>(nKind);
  c.m_sVar = static_cast<int16_t>(nVar);
  c.m_nValue = nValue;
  return c;
}

// A stage file of the sample project, which the tests' copies do not share
// a drive with.
std::string OtherDriveStage() {
  std::string s = QV_SAMPLE_PROJECT "/data/lumd/c01-1.lumd_896";
  for (char& ch : s) {
    if (ch == '/') ch = '\\';
  }
  return s;
}

std::vector<std::string> Rows(const DlgView& v) {
  return v.ListRows(1044);
}

// A new flow operation: no conditions offered until "条件あり", "自分" "の"
// "このフロー" "を" "開始" with the ID disabled; it runs in parallel with a
// switched-off condition part.
TEST_F(CmdParamDlgTest, NewFlowOperation) {
  harness_.On(225, DlgScript()
                       .Then([](const DlgView& v) {
                         EXPECT_EQ(v.Title(), "フローの操作");
                         EXPECT_EQ(v.Checked(1482), 0);
                         for (int id : {1044, 1255, 1041, 1042, 1043, 1096})
                           EXPECT_FALSE(v.Enabled(id)) << id;
                         EXPECT_TRUE(v.Enabled(11175));
                         EXPECT_EQ(v.Text(11174), "自分");
                         EXPECT_EQ(v.Text(11175), "このフロー");
                         EXPECT_EQ(v.Text(1178), "開始");
                         EXPECT_EQ(v.Text(1096), "-");
                         EXPECT_EQ(v.ComboItems(1096).size(), 27u);
                         EXPECT_EQ(v.Text(1255), "全ての条件が真なら成立");
                       })
                       .Click(1482)
                       .Then([](const DlgView& v) {
                         for (int id : {1044, 1255, 1041, 1042, 1043}) EXPECT_TRUE(v.Enabled(id)) << id;
                       })
                       .Click(1482)
                       .Ok());
  cEdCmd cmd;
  cmd.m_wTime = 30;
  EXPECT_EQ(RunCmd(cmd, 1, kFlowOp), 1);
  EXPECT_EQ(cmd.m_cKind, kFlowOp);
  EXPECT_EQ(cmd.m_wTime, 0);
  EXPECT_EQ(cmd.m_bParallel, 1);
  EXPECT_EQ(cmd.m_nnParam, std::vector<int32_t>(4, 0));
  ASSERT_TRUE(cmd.m_spCondList);
  cCondList none;
  EXPECT_EQ(WriteBytes(*cmd.m_spCondList), WriteBytes(none));
  EXPECT_EQ(harness_.Pending(), 0);
}

// A target's flows are addressed by ID: "ターゲット2" forces "指定IDのフロー"
// and disables the choice; "自分" offers it again, still on that entry.
TEST_F(CmdParamDlgTest, TargetsFlowsByIdOnly) {
  struct Step {
    int nId, nPos;
    const char* pWhich;
    bool bWhichOn, bIdOn;
  };
  const Step steps[] = {{11174, 2, "指定IDのフロー", false, true},
                        {11174, 0, "指定IDのフロー", true, true},
                        {11175, 1, "このフロー以外全て", true, false},
                        {11174, 4, "指定IDのフロー", false, true},
                        {1096, 3, "指定IDのフロー", false, true}};
  DlgScript script;
  for (const Step& s : steps) {
    script.SelectCombo(s.nId, s.nPos).Then([&s](const DlgView& v) {
      SCOPED_TRACE(s.nId * 10 + s.nPos);
      EXPECT_EQ(v.Text(11175), s.pWhich);
      EXPECT_EQ(v.Enabled(11175), s.bWhichOn);
      EXPECT_EQ(v.Enabled(1096), s.bIdOn);
    });
  }
  harness_.On(225, script.SelectCombo(1178, 5).Ok());
  cEdCmd cmd = Cmd(kFlowOp, {0, 0, 0, 0});
  cmd.NewCondList();
  EXPECT_EQ(RunCmd(cmd, 0), 1);
  EXPECT_EQ(cmd.m_nnParam, std::vector<int32_t>({5, 2, 3, 4}));
  EXPECT_EQ(harness_.Pending(), 0);
}

// Conditions are inserted and edited on the dialog's copy through the
// condition chooser, which offers the distance kind here, and reach the
// command on OK only.
TEST_F(CmdParamDlgTest, ConditionsReachTheCommandOnOkOnly) {
  // Outside a flow operation the character palette alone would offer it.
  g_StageEdit.m_nPltKind = 0;
  const std::vector<cCond> start = {Var(kCondCommonVar, 5, 10), Var(kCondStageVar, 2, -3)};
  cEdCmd cmd = Cmd(kFlowOp, {0, 0, 0, 0});
  cmd.NewCondList();
  cmd.m_spCondList->m_bUse = 1;
  cmd.m_spCondList->m_vCond = start;
  const std::string before = WriteBytes(*cmd.m_spCondList);

  // A cancelled insert with two rows selected, then Ctrl+I, a double
  // click that edits row 0 and a delete; Cancel keeps the command's.
  harness_.On(170, DlgScript().CloseBox());
  harness_.On(170, DlgScript().Click(1267));
  harness_.On(196, DlgScript().SetText(1046, "44").Ok());
  harness_.On(196, DlgScript().SetText(1046, "45").Ok());
  harness_.On(225, DlgScript()
                       .SelectRows(1044, {0, 1})
                       .Click(1041)
                       .Then([](const DlgView& v) { EXPECT_EQ(Rows(v).size(), 3u); })
                       .SelectRows(1044, {1})
                       .Command(40033, 1)
                       .Then([](const DlgView& v) {
                         ASSERT_EQ(Rows(v).size(), 4u);
                         EXPECT_NE(Rows(v)[1].find("が 44 である"), std::string::npos) << Rows(v)[1];
                       })
                       .DblClickRow(1044, 1)
                       .Then([](const DlgView& v) {
                         EXPECT_NE(Rows(v)[1].find("が 45 である"), std::string::npos) << Rows(v)[1];
                       })
                       .SelectRows(1044, {0})
                       .Click(1043)
                       .Then([](const DlgView& v) { EXPECT_EQ(Rows(v).size(), 3u); })
                       .Cancel());
  EXPECT_EQ(RunCmd(cmd, 0), 0);
  EXPECT_EQ(WriteBytes(*cmd.m_spCondList), before);

  // A distance condition inserted at the top and confirmed.
  harness_.On(170, DlgScript().Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1273)); }).Click(1273));
  harness_.On(219, DlgScript().SetText(1183, "7").Ok());
  harness_.On(225, DlgScript().SelectRows(1044, {0}).Click(1041).SelectCombo(1255, 1).Ok());
  EXPECT_EQ(RunCmd(cmd, 0), 1);
  ASSERT_EQ(cmd.m_spCondList->m_vCond.size(), 3u);
  EXPECT_EQ(cmd.m_spCondList->m_vCond[0].m_byKind, kCondDistance);
  EXPECT_EQ(cmd.m_spCondList->m_vCond[0].m_nValue, 7);
  EXPECT_EQ(cmd.m_spCondList->m_vCond[1], start[0]);
  EXPECT_EQ(cmd.m_spCondList->m_byMode, 1);
  EXPECT_EQ(harness_.Pending(), 0);
}

// A flow operation from a file without a condition part gets one on OK
// only.
TEST_F(CmdParamDlgTest, MissingConditionPartOnOkOnly) {
  harness_.On(225, DlgScript().Click(1482).Cancel());
  cEdCmd cmd = Cmd(kFlowOp, {1, 0, 0, 0});
  EXPECT_EQ(RunCmd(cmd, 0), 0);
  EXPECT_FALSE(cmd.m_spCondList);
  harness_.On(225, DlgScript().Click(1482).Ok());
  EXPECT_EQ(RunCmd(cmd, 0), 1);
  ASSERT_TRUE(cmd.m_spCondList);
  EXPECT_EQ(cmd.m_spCondList->m_bUse, 1);
  EXPECT_TRUE(cmd.m_spCondList->m_vCond.empty());
  EXPECT_EQ(cmd.m_nnParam[0], 1);
  EXPECT_EQ(harness_.Pending(), 0);
}

// A new stage clear goes to the next stage, its hero facing right; each
// edit is offered only with its choice, and OK writes every control.
TEST_F(CmdParamDlgTest, StageClearEnables) {
  struct Step {
    int nGoTo;
    bool bNumber, bPath;
  };
  const Step steps[] = {{2, false, true}, {1, true, false}, {3, false, false}, {0, false, false}};
  DlgScript script;
  script.Then([](const DlgView& v) {
    EXPECT_EQ(v.Title(), "ステージクリア");
    EXPECT_EQ(v.Text(1313), "次のステージへ");
    EXPECT_EQ(v.Text(1314), "1");
    EXPECT_EQ(v.Text(1324), "右向き");
    EXPECT_EQ(v.Checked(1438), 0);
    EXPECT_EQ(v.Checked(1437), 0);
    for (int id : {1314, 1247, 1248, 1320, 1322, 1324, 1316, 1318}) EXPECT_FALSE(v.Enabled(id)) << id;
  });
  for (const Step& s : steps) {
    script.SelectCombo(1313, s.nGoTo).Then([&s](const DlgView& v) {
      SCOPED_TRACE(s.nGoTo);
      EXPECT_EQ(v.Enabled(1314), s.bNumber);
      EXPECT_EQ(v.Enabled(1247), s.bPath);
      EXPECT_EQ(v.Enabled(1248), s.bPath);
    });
  }
  script.Click(1438)
      .Then([](const DlgView& v) {
        for (int id : {1320, 1322, 1324}) EXPECT_TRUE(v.Enabled(id)) << id;
        for (int id : {1316, 1318}) EXPECT_FALSE(v.Enabled(id)) << id;
      })
      .Click(1437)
      .Then([](const DlgView& v) {
        for (int id : {1316, 1318}) EXPECT_TRUE(v.Enabled(id)) << id;
      })
      .SetText(1320, "12")
      .SetText(1318, "1000")
      .SelectCombo(1313, 1)
      .SetText(1314, "0")
      .SelectCombo(1313, 3)
      .Ok();
  harness_.On(245, script);
  cEdCmd cmd;
  cmd.m_bParallel = 1;
  EXPECT_EQ(RunCmd(cmd, 1, kStageClear), 1);
  EXPECT_EQ(cmd.m_nnParam, std::vector<int32_t>({3, 1, 1, 0, 999, 1, 12, 0, 1}));
  EXPECT_EQ(cmd.m_bParallel, 0);
  EXPECT_EQ(cmd.m_wTime, 0);
  EXPECT_EQ(harness_.Pending(), 0);
}

// "参照" puts the chosen stage file's path relative to the project folder
// into the edit; a file the project folder cannot reach leaves the edit.
TEST_F(CmdParamDlgTest, StageFileChoice) {
  WriteFileBytes("data/lumd/stage-2.lumd_896", "x");
  char szCurrent[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, szCurrent);
  // The fresh project lies on another drive than the sample it came from.
  ASSERT_NE(szCurrent[0], OtherDriveStage()[0]);
  struct Case {
    const char* pName;
    std::string strTyped;
    const char* pShown;
  };
  const Case cases[] = {{"in the project", "stage-2.lumd_896", ".\\data\\lumd\\stage-2.lumd_896"},
                        {"another drive", OtherDriveStage(), ".\\old.lumd_896"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    harness_.On(245, DlgScript()
                         .SelectCombo(1313, 2)
                         .Then([&c](const DlgView& v) {
                           std::thread driver = DriveFileDialog("ステージファイルの選択", c.strTyped, IDOK);
                           SendMessageA(v.Item(1248), BM_CLICK, 0, 0);
                           driver.join();
                           EXPECT_EQ(v.Text(1247), c.pShown);
                         })
                         .Ok());
    cEdCmd cmd = Cmd(kStageClear, std::vector<int32_t>(9, 0));
    cmd.m_strText = ".\\old.lumd_896";
    EXPECT_EQ(RunCmd(cmd, 0), 1);
    EXPECT_EQ(cmd.m_strText, c.pShown);
    EXPECT_EQ(cmd.m_nnParam[0], 2);
  }
  EXPECT_EQ(harness_.Pending(), 0);
}

// The game wait keeps its time in its parameter: 2 seconds when new, 0 to
// 999 tenths.
TEST_F(CmdParamDlgTest, GameWaitTime) {
  harness_.On(244, DlgScript()
                       .Then([](const DlgView& v) {
                         EXPECT_EQ(v.Title(), "ゲームウエイト");
                         EXPECT_EQ(v.Text(1113), "20");
                       })
                       .Ok());
  cEdCmd fresh;
  EXPECT_EQ(RunCmd(fresh, 1, kGameWait), 1);
  EXPECT_EQ(fresh.m_nnParam, std::vector<int32_t>({20}));
  EXPECT_EQ(fresh.m_wTime, 0);
  struct Case {
    const char* pText;
    int nStored;
  };
  for (const Case& c : {Case{"0", 0}, Case{"999", 999}, Case{"1000", 999}}) {
    SCOPED_TRACE(c.pText);
    harness_.On(244, DlgScript().SetText(1113, c.pText).Ok());
    cEdCmd cmd = Cmd(kGameWait, {5});
    cmd.m_wTime = 7;
    EXPECT_EQ(RunCmd(cmd, 0), 1);
    EXPECT_EQ(cmd.m_nnParam, std::vector<int32_t>({c.nStored}));
    EXPECT_EQ(cmd.m_wTime, 7);
  }
  EXPECT_EQ(harness_.Pending(), 0);
}

// The item commands of the same names open the same dialogs by their
// templates, with the item kinds' parameter counts.
TEST_F(CmdParamDlgTest, ItemKindsOpenTheSameDialogs) {
  struct Case {
    int nItemKind, nTemplate;
    std::vector<int32_t> params;
  };
  const Case cases[] = {{2, 245, {0, 1, 0, 0, 0, 0, 0, 0, 1}}, {3, 244, {20}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nItemKind);
    harness_.On(c.nTemplate, DlgScript().Ok());
    cEdCmd cmd;
    EXPECT_EQ(RunItemCmd(cmd, c.nItemKind, c.nTemplate), 1);
    EXPECT_EQ(cmd.m_nnParam, c.params);
  }
  EXPECT_EQ(harness_.Pending(), 0);
}

}  // namespace

}  // namespace qvtest
