// The condition kind chooser and the variable conditions' dialogs with
// real windows on a fresh copy of the sample project, opened from a list
// page as a data sheet's condition list opens them.
#include <gtest/gtest.h>

#include <filesystem>

#include "data_model/cmd_param_labels.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/flow_editors/cond_kind_dlg_win.h"
#include "editor/shell/stage_edit.h"
#include "tests/data_model/record_bytes.h"
#include "tests/editor/flow_editors/cmd_test_dlgs_win.h"
#include "tests/editor/flow_editors/cond_dlg_test_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_project.h"
#include "tests/support/platform_host.h"

namespace qvtest {

namespace {

using CondKindDlgTest = CondDlgTest;

// A new condition: the seven kinds on their buttons; "コモン変数条件" opens
// its dialog on variable 1, and OK writes what the dialog shows.
TEST_F(CondKindDlgTest, NewCommonVariableCondition) {
  struct Case {
    const char* pName;
    DlgScript close;
    int nResult;
  };
  const Case cases[] = {{"OK", DlgScript().Ok(), 1},
                        {"Cancel", DlgScript().Cancel(), 0},
                        {"close box", DlgScript().CloseBox(), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    harness_.On(170, DlgScript()
                         .Then([](const DlgView& v) {
                           EXPECT_EQ(v.Title(), "条件");
                           for (int k = 1; k <= 7; ++k) EXPECT_EQ(v.Text(1266 + k), g_strCondKind.At(k)) << k;
                           EXPECT_FALSE(v.Visible(1006));
                         })
                         .Click(1267));
    DlgScript param = DlgScript()
                          .Then([](const DlgView& v) {
                            EXPECT_EQ(v.Title(), "コモン変数条件");
                            EXPECT_EQ(v.ComboSel(1045), 0);
                            const std::vector<std::string> items = v.ComboItems(1045);
                            ASSERT_EQ(items.size(), 999u);
                            EXPECT_EQ(items[0], "001 " + g_vGValInfo[1].m_strName);
                            EXPECT_EQ(items[998], "999 " + g_vGValInfo[999].m_strName);
                            EXPECT_EQ(v.ComboItems(1048).size(), 8u);
                          })
                          .SetText(1046, "-25")
                          .SelectCombo(1048, 2);
    param.m_vStep.insert(param.m_vStep.end(), c.close.m_vStep.begin(), c.close.m_vStep.end());
    harness_.On(196, param);
    cCond cond = Cond(0, 0, 7, 0);
    EXPECT_EQ(Run(cond, 1), c.nResult);
    EXPECT_EQ(cond.m_byKind, kCondCommonVar);
    EXPECT_EQ(cond.m_sVar, 1);
    EXPECT_EQ(cond.m_nValue, c.nResult ? -25 : 7);
    EXPECT_EQ(cond.m_byCompare, c.nResult ? 2 : 0);
  }
  EXPECT_EQ(harness_.Pending(), 0);
}

// An existing condition goes straight to its kind's dialog, shown on its
// values; the chooser never shows. Kind 0 or a kind outside 1..7 keeps
// the chooser open.
TEST_F(CondKindDlgTest, EditOpensTheKindsDialogAtOnce) {
  g_Stage.m_vValInfo.at(4).m_strName = "扉";
  struct Case {
    int nKind, nTemplate, nCombo;
    std::string strItem;
  };
  const Case cases[] = {{kCondCommonVar, 196, 1045, "004 " + g_vGValInfo[4].m_strName},
                        {kCondStageVar, 197, 1049, "004 扉"},
                        {kCondCharaVar, 218, 1429, "4 キャラ変数-4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nKind);
    harness_.On(c.nTemplate, DlgScript()
                                 .Then([&](const DlgView& v) {
                                   EXPECT_EQ(v.ComboSel(c.nCombo), 3);
                                   EXPECT_EQ(v.Text(c.nCombo), c.strItem);
                                   EXPECT_EQ(v.Text(1046), "12");
                                   EXPECT_EQ(v.ComboSel(1048), 5);
                                   EXPECT_EQ(v.Exists(1050), c.nKind != kCondCharaVar);
                                 })
                                 .SelectCombo(c.nCombo, 1)
                                 .Ok());
    cCond cond = Cond(c.nKind, 4, 12, 5);
    EXPECT_EQ(Run(cond, 0), 1);
    EXPECT_EQ(cond.m_sVar, 2);
    EXPECT_EQ(cond.m_nValue, 12);
  }
  EXPECT_EQ(Count(170, true), 0);
  EXPECT_EQ(Count(170, false), 3);
  for (int nKind : {0, 9}) {
    SCOPED_TRACE(nKind);
    harness_.On(170,
                DlgScript().Then([](const DlgView& v) { EXPECT_TRUE(IsWindowVisible(v.Dlg())); }).CloseBox());
    cCond cond = Cond(nKind, 4);
    EXPECT_EQ(Run(cond, 0), 0);
    EXPECT_EQ(cond.m_byKind, nKind);
  }
  EXPECT_EQ(Count(170, true), 2);
  EXPECT_EQ(harness_.Pending(), 0);
}

// "距離条件" in appearance conditions only with the character palette shown;
// from a flow or a flow operation always.
TEST_F(CondKindDlgTest, DistanceOfferedByWhereTheConditionsBelong) {
  struct Case {
    int nDistMode, nPltKind;
    bool bEnabled;
  };
  const Case cases[] = {{kCondForAppear, 0, false},
                        {kCondForAppear, 2, false},
                        {kCondForAppear, 1, true},
                        {kCondForFlow, 0, true},
                        {kCondForFlowOp, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nDistMode * 10 + c.nPltKind);
    g_StageEdit.m_nPltKind = c.nPltKind;
    harness_.On(170, DlgScript()
                         .Then([&](const DlgView& v) {
                           EXPECT_EQ(v.Enabled(1273), c.bEnabled);
                           EXPECT_TRUE(v.Enabled(1272));
                         })
                         .CloseBox());
    cCond cond;
    EXPECT_EQ(Run(cond, 1, c.nDistMode), 0);
  }
  EXPECT_EQ(harness_.Pending(), 0);
}

// Without an open data sheet, or for a kind without its dialog yet, no
// dialog opens and the chooser gives 0, so a list drops the new condition.
TEST_F(CondKindDlgTest, NoSheetOrNoDialogGivesZero) {
  g_StageEdit.m_pCharaSheet = nullptr;
  harness_.On(170, DlgScript().Click(1267));
  cCond cond;
  EXPECT_EQ(Run(cond, 1), 0);
  EXPECT_EQ(cond.m_byKind, kCondCommonVar);
  g_StageEdit.m_pCharaSheet = reinterpret_cast<cCharaDataSheet*>(&nSheet_);
  const CondLauncher pfnStatus = RegisterCondDlg(269, nullptr);
  cCond status = Cond(kCondStatus);
  EXPECT_EQ(Run(status, 0), 0);
  RegisterCondDlg(269, pfnStatus);
  EXPECT_EQ(Count(196, false), 0);
  EXPECT_EQ(Count(269, false), 0);
  EXPECT_EQ(harness_.Pending(), 0);
}

// Renaming takes effect at once whatever the dialog's end: the common
// names are saved to their file, the stage's stay with the stage.
TEST_F(CondKindDlgTest, RenameVariables) {
  const std::string strFile = "data\\GValInfo.dat";
  const std::string before = ReadFileBytes("data/GValInfo.dat");
  harness_.On(196, DlgScript()
                       .SelectCombo(1045, 4)
                       .Click(1050)
                       .Then([](const DlgView& v) { EXPECT_EQ(v.ComboItems(1045).at(4), "005 新名"); })
                       .Then([](const DlgView& v) { EXPECT_EQ(v.ComboSel(1045), 4); })
                       .Cancel());
  harness_.On(102, DlgScript()
                       .Then([](const DlgView& v) { EXPECT_EQ(v.Title(), "変数名の入力"); })
                       .SetText(1003, "新名")
                       .Ok());
  cCond common = Cond(kCondCommonVar, 1);
  EXPECT_EQ(Run(common, 0), 0);
  EXPECT_EQ(common.m_sVar, 1);
  EXPECT_EQ(g_vGValInfo[5].m_strName, "新名");
  std::vector<cValInfo> saved;
  ASSERT_EQ(LoadGValInfo(saved, strFile.c_str()), 1);
  ASSERT_EQ(saved.size(), static_cast<size_t>(kValInfoCount));
  EXPECT_EQ(saved[5].m_strName, "新名");
  EXPECT_NE(ReadFileBytes("data/GValInfo.dat"), before);

  // The stage's names: no file is written.
  const std::string afterCommon = ReadFileBytes("data/GValInfo.dat");
  harness_.On(197, DlgScript().SelectCombo(1049, 1).Click(1050).Ok());
  harness_.On(102, DlgScript().SetText(1003, "鍵").Ok());
  cCond stage = Cond(kCondStageVar, 1);
  EXPECT_EQ(Run(stage, 0), 1);
  EXPECT_EQ(stage.m_sVar, 2);
  EXPECT_EQ(g_Stage.m_vValInfo[2].m_strName, "鍵");
  EXPECT_EQ(ReadFileBytes("data/GValInfo.dat"), afterCommon);

  // Cancel in the name input, and no variable selected: nothing changes.
  const std::vector<cValInfo> names = g_vGValInfo;
  harness_.On(196, DlgScript().SelectCombo(1045, 2).Click(1050).SelectCombo(1045, -1).Click(1050).Ok());
  harness_.On(102, DlgScript().SetText(1003, "捨てる").Cancel());
  EXPECT_EQ(Run(common, 0), 1);
  EXPECT_EQ(Count(102, false), 3);
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(g_vGValInfo[i].m_strName, names[i].m_strName) << i;
  EXPECT_EQ(ReadFileBytes("data/GValInfo.dat"), afterCommon);
  EXPECT_EQ(harness_.Pending(), 0);
}

// A names file that cannot be written: the user is told, the new name
// stays in memory for the next save, and the dialog goes on.
TEST_F(CondKindDlgTest, AFailedSaveIsShownAndTheNameKept) {
  std::filesystem::remove("data/GValInfo.dat");
  std::filesystem::create_directory("data/GValInfo.dat");
  harness_.On(196, DlgScript().SelectCombo(1045, 6).Click(1050).SetText(1046, "3").Ok());
  harness_.On(102, DlgScript().SetText(1003, "残す").Ok());
  cCond cond = Cond(kCondCommonVar, 1);
  EXPECT_EQ(Run(cond, 0), 1);
  EXPECT_EQ(cond.m_sVar, 7);
  EXPECT_EQ(cond.m_nValue, 3);
  EXPECT_EQ(g_vGValInfo[7].m_strName, "残す");
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "data\\GValInfo.dat の保存に失敗しました！");
  EXPECT_NE(project_.Report().find("GValInfo.dat の保存に失敗しました！"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory("data/GValInfo.dat"));
  EXPECT_EQ(harness_.Pending(), 0);
}

}  // namespace

}  // namespace qvtest
