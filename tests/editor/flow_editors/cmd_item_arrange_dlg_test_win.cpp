// The vanish, get-item, arrange and loop dialogs with real windows on a
// fresh copy of the sample project, opened through the command kind
// chooser (item commands through their launcher); the commands and the
// variable names are read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/arrange_param.h"
#include "data_model/cmd_kind.h"
#include "data_model/cmd_param_labels.h"
#include "data_model/ed_flow.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/data_editors/chara_store.h"
#include "editor/flow_editors/cmd_summary.h"
#include "editor/shell/stage_edit.h"
#include "framework/windows/db_pickers.h"
#include "tests/editor/flow_editors/cmd_test_dlgs_win.h"
#include "tests/editor/flow_editors/dlg_checks_win.h"
#include "tests/support/dlg_script_win.h"

namespace qvtest {
namespace {

// The tests open the dialogs by these template numbers and drive them with scripts, then compare
// the whole parameter vector, so a value changed by mistake shows as well as a missing one. New
// and NewItemCmd start from a kind, while Edit starts from a command that ParamCmd fills with
// chosen parameters, including ones the lists cannot show. The palettes, the variable names and
// g_StageEdit are globals the dialogs read, so a test sets them before opening a dialog. Where
// g_StageEdit is changed, the test puts it back at its end.
const int kVanishTemplate = 281;
const int kGetItemTemplate = 268;
const int kArrangeTemplate = 279;
const int kLoopTemplate = 280;
const int kTextTemplate = 102;

// The first character kind whose arrange list has n settings (n 0: none).
int KindWithSettings(size_t n) {
  // Kinds are tried from 1 upwards, which leaves 0 free to mean that no kind fits. Callers assert
  // a result above 0 before using it, because they turn the kind into a list row by subtracting 1.
  for (int k = 1; k < kCmdKindCharaNum; ++k) {
    if (ArrangeParamList(k).size() == n) return k;
  }
  return 0;
}

// Builds a character command with exactly these parameters, without the defaults of its kind, so
// that a test can store values out of range. The kind is narrowed to int8_t and so must not exceed
// 127.
cEdCmd ParamCmd(int nKind, std::vector<int32_t> vParam) {
  cEdCmd cmd;
  cmd.m_bySet = kCmdSetChara;
  cmd.m_cKind = static_cast<int8_t>(nKind);
  cmd.m_nnParam = std::move(vParam);
  return cmd;
}

using CmdItemArrangeDlgTest = CmdDlgTest;

// Only characters and shots at large have a faction and an area.
TEST_F(CmdItemArrangeDlgTest, VanishTargets) {
  EXPECT_EQ(New(kCmdVanish, kVanishTemplate,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.Title(), "消滅");
                      EXPECT_EQ(Label(v, 11175), "キャラ");
                      EXPECT_TRUE(v.Enabled(1261));
                      EXPECT_TRUE(v.Enabled(1391));
                    })
                    .SelectCombo(11175, 3)
                    .Then([](const DlgView& v) {
                      // Row 3 stands for the shots a character has fired itself; the faction 1261
                      // and the area 1391 are locked for it and open again on return to row 0.
                      EXPECT_EQ(Label(v, 11175), "子のショット");
                      EXPECT_FALSE(v.Enabled(1261));
                      EXPECT_FALSE(v.Enabled(1391));
                    })
                    .SelectCombo(11175, 0)
                    .Then([](const DlgView& v) {
                      EXPECT_TRUE(v.Enabled(1261));
                      EXPECT_TRUE(v.Enabled(1391));
                    })
                    .SetText(1261, "9")
                    .SelectCombo(1391, 1)
                    .Ok()),
            1);
  // Target row 0, then 7 and area row 1. The 9 typed into 1261 is held to 7, the upper end of that
  // edit.
  EXPECT_EQ(Cmd().m_nnParam, std::vector<int32_t>({0, 7, 1}));
  EXPECT_EQ(Cmd().m_wTime, 0);
  EXPECT_EQ(Cmd().m_bParallel, 1);
}

// The item list follows the palette and keeps the number; a flow of a
// common palette entry offers the common palette alone; a choice the
// lists lack stays as stored.
TEST_F(CmdItemArrangeDlgTest, GetItemPalettes) {
  // The palettes get different lengths, and both keep a record 3, so a switch of palette changes
  // the list while the stored number 3 still has a row.
  CommonPlt().m_vItem.resize(4);
  StagePlt().m_vItem.resize(5);
  StagePlt().m_vItem[3].m_strName = "鍵";
  std::vector<std::string> vStage;
  // The expected rows are built after item 3 got its name, otherwise the new name would be missing
  // from them.
  MakeNumNameList(vStage, StagePlt().m_vItem);
  EXPECT_EQ(Edit(ParamCmd(kCmdGetItem, {0, 3}), kGetItemTemplate,
                 DlgScript()
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.Title(), "アイテムの取得");
                       // The list starts at item 1, so the stored item 3 is row 2.
                       EXPECT_EQ(v.ComboSel(1409), 2);
                       EXPECT_EQ(v.ComboItems(1408).size(), 2u);
                     })
                     .SelectCombo(1408, 1)
                     .Then([&](const DlgView& v) {
                       EXPECT_EQ(v.ComboItems(1409), vStage);
                       // The number 3 survives the switch of palette, although it now means the
                       // stage palette's item of that number.
                       EXPECT_EQ(Label(v, 1409), "003 鍵");
                     })
                     .Ok()),
            1);
  EXPECT_EQ(Cmd().m_nnParam, std::vector<int32_t>({1, 3}));

  // Neither palette 4 nor item 99 has a row, so both boxes show no selection. OK must take this as
  // unchanged and not write -1 or a first row.
  EXPECT_EQ(Edit(ParamCmd(kCmdGetItem, {4, 99}), kGetItemTemplate,
                 DlgScript()
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.ComboSel(1408), -1);
                       EXPECT_EQ(v.ComboSel(1409), -1);
                     })
                     .Ok()),
            1);
  EXPECT_EQ(Cmd().m_nnParam, std::vector<int32_t>({4, 99}));

  g_StageEdit.g_nEditFrom = kEditFromCommonPlt;
  EXPECT_EQ(New(kCmdGetItem, kGetItemTemplate,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.ComboItems(1408), std::vector<std::string>{"コモンパレット"});
                    })
                    .Ok()),
            1);
  // The edit source is a global that outlives this dialog, so it is put back for whatever runs
  // next.
  g_StageEdit.g_nEditFrom = kEditFromMap;
  EXPECT_EQ(Cmd().m_nnParam, std::vector<int32_t>({0, 1}));
}

// The note on items that change flows shows in a character's flow and in
// the flows an item command carries, not in an item's own command list.
TEST_F(CmdItemArrangeDlgTest, GetItemNoteWhereFlowsRun) {
  int nSheet = 0;
  std::vector<cEdFlow> vFlows;
  // The third case differs from the second just in the missing flow list: with an item sheet open,
  // m_pEditFlows decides whether the note 1450 is visible.
  const struct {
    bool bChara, bItem, bFlows, bShown;
  } cases[] = {{true, false, false, true}, {false, true, true, true}, {false, true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bShown);
    // The sheet and flow pointers must be in place before Edit, as the dialog opens and is checked
    // inside that call.
    g_StageEdit.m_pCharaSheet = c.bChara ? reinterpret_cast<cCharaDataSheet*>(&nSheet) : nullptr;
    g_StageEdit.m_pItemSheet = c.bItem ? reinterpret_cast<cItemDataSheet*>(&nSheet) : nullptr;
    g_StageEdit.m_pEditFlows = c.bFlows ? &vFlows : nullptr;
    const bool bShown = c.bShown;
    EXPECT_EQ(
        Edit(ParamCmd(kCmdGetItem, {0, 1}), kGetItemTemplate,
             DlgScript().Then([bShown](const DlgView& v) { EXPECT_EQ(v.Visible(1450), bShown); }).Cancel()),
        0);
  }
  // The pointers lead to locals of this test, so they must be cleared before it returns, or the
  // globals would point at objects that no longer exist.
  g_StageEdit.m_pCharaSheet = nullptr;
  g_StageEdit.m_pItemSheet = nullptr;
  g_StageEdit.m_pEditFlows = nullptr;
}

// A new arrange command, a kind without settings, the character
// variables, and renaming a stage variable in memory.
TEST_F(CmdItemArrangeDlgTest, ArrangeRules) {
  // A kind without settings is looked up, not written as a number, so the test holds when the
  // tables change. Kind k sits in row k - 1 of list 1473.
  const int nBare = KindWithSettings(0);
  ASSERT_GT(nBare, 0);
  ASSERT_FALSE(ArrangeParamList(kCmdMoveLine).empty());
  const std::string first = ArrangeParamList(kCmdMoveLine)[0].m_strName;
  // The name is copied before the dialog runs, so that a rename landing in the common variables by
  // mistake would be noticed at the end.
  const std::string commonName = g_vGValInfo.at(2).m_strName;
  // The name box opens from the click on 1050 in the middle of the outer script, so its script has
  // to be waiting already.
  harness_.On(kTextTemplate, DlgScript()
                                 .Then([](const DlgView& v) { EXPECT_EQ(v.Title(), "変数名の入力"); })
                                 .SetText(1003, "残機")
                                 .Ok());
  EXPECT_EQ(New(kCmdArrange, kArrangeTemplate,
                DlgScript()
                    .Then([&](const DlgView& v) {
                      EXPECT_EQ(v.Title(), "アレンジ");
                      EXPECT_EQ(v.ComboItems(1473).size(), 39u);
                      EXPECT_EQ(Label(v, 1473), "直線移動");
                      EXPECT_EQ(Label(v, 1470), first);
                      EXPECT_EQ(Label(v, 1174), "＝");
                      EXPECT_EQ(Label(v, 1471), "コモン変数");
                      EXPECT_EQ(v.ComboSel(1472), 0);
                      for (int nId : {1174, 1471, 1472, 1050}) EXPECT_TRUE(v.Enabled(nId)) << nId;
                    })
                    .SelectCombo(1473, nBare - 1)
                    .Then([](const DlgView& v) {
                      // The settings box stays enabled but holds a single row saying the kind is
                      // not supported, while the operator, the variable boxes and the rename
                      // button are locked.
                      EXPECT_EQ(v.ComboItems(1470), std::vector<std::string>{"×　非対応"});
                      EXPECT_TRUE(v.Enabled(1470));
                      for (int nId : {1174, 1471, 1472, 1050}) EXPECT_FALSE(v.Enabled(nId)) << nId;
                    })
                    .SelectCombo(1473, kCmdMoveLine - 1)
                    .SelectCombo(1471, 2)
                    .Then([](const DlgView& v) {
                      std::vector<std::string> want;
                      for (int i = 0; i < g_strCharaVar.Count(); ++i) want.push_back(g_strCharaVar.Data()[i]);
                      EXPECT_EQ(v.ComboItems(1472), want);
                      EXPECT_EQ(want.size(), 8u);
                      // The eight character variables have fixed names from g_strCharaVar, so the
                      // rename button 1050 is locked for them.
                      EXPECT_FALSE(v.Enabled(1050));
                    })
                    .SelectCombo(1472, 7)
                    .SelectCombo(1471, 1)
                    .SelectCombo(1472, 1)
                    .Click(1050)
                    .Then([](const DlgView& v) {
                      // Row 1 is variable 2. The renamed text must show in the list at once, with
                      // the same row still selected.
                      EXPECT_EQ(v.ComboItems(1472).at(1), "002 残機");
                      EXPECT_EQ(v.ComboSel(1472), 1);
                    })
                    .SelectCombo(1471, 0)
                    .Then([&](const DlgView& v) { EXPECT_EQ(v.ComboItems(1472).at(1), "002 " + commonName); })
                    .SelectCombo(1471, 2)
                    .SelectCombo(1472, 7)
                    .Ok()),
            1);
  // The parameters are kind, setting row, operator row, variable source and variable number. Rows
  // 0, 0 and 2 are stored as they are, but variable row 7 is stored as 8, because variables count
  // from 1.
  EXPECT_EQ(Cmd().m_nnParam, std::vector<int32_t>({kCmdMoveLine, 0, 0, 2, 8}));
  // The rename is kept in g_Stage even though the command ended up using a character variable, and
  // the common variable of the same number keeps its name.
  EXPECT_EQ(g_Stage.m_vValInfo.at(2).m_strName, "残機");
  EXPECT_EQ(g_vGValInfo.at(2).m_strName, commonName);
}

// A stored kind outside the list and a stored setting past its kind's list
// show no selection and stay as stored.
TEST_F(CmdItemArrangeDlgTest, ArrangeKeepsWhatItCannotShow) {
  // The list ends at kind 39, so 45 has no row. The dialog then treats it like a kind without
  // settings, and OK still leaves the 45 in parameter 0.
  EXPECT_EQ(Edit(ParamCmd(kCmdArrange, {45, 0, 1, 0, 1}), kArrangeTemplate,
                 DlgScript()
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.ComboSel(1473), -1);
                       EXPECT_EQ(v.ComboItems(1470), std::vector<std::string>{"×　非対応"});
                       for (int nId : {1174, 1471, 1472, 1050}) EXPECT_FALSE(v.Enabled(nId)) << nId;
                     })
                     .Ok()),
            1);
  EXPECT_EQ(Cmd().m_nnParam.at(0), 45);

  const int nThree = KindWithSettings(3);
  ASSERT_GT(nThree, 0);
  EXPECT_EQ(Edit(ParamCmd(kCmdArrange, {nThree, 9, 0, 1, 1}), kArrangeTemplate,
                 DlgScript()
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.ComboItems(1470).size(), 3u);
                       EXPECT_EQ(v.ComboSel(1470), -1);
                       // Here the kind is known and just its setting 9 lies past the three rows,
                       // so the other controls stay usable, unlike with an unknown kind.
                       for (int nId : {1174, 1471, 1472, 1050}) EXPECT_TRUE(v.Enabled(nId)) << nId;
                     })
                     .SelectCombo(1174, 2)
                     .Ok()),
            1);
  // Choosing row 2 of the operator changes parameter 2 alone; the setting 9 is written back
  // although it was not shown.
  EXPECT_EQ(Cmd().m_nnParam, std::vector<int32_t>({nThree, 9, 2, 1, 1}));
}

// The loop repeats parameter 1's commands parameter 0 times, as the game
// plays it; the edits clamp what is typed.
TEST_F(CmdItemArrangeDlgTest, LoopNumbers) {
  EXPECT_EQ(New(kCmdLoop, kLoopTemplate,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.Title(), "ループ");
                      EXPECT_EQ(v.Text(1183), "2");
                      EXPECT_EQ(v.Text(1261), "1");
                    })
                    .Ok()),
            1);
  EXPECT_EQ(Cmd().m_nnParam, std::vector<int32_t>({2, 1}));
  std::string text;
  // The summary must agree with the dialog on the order of the two numbers: {2, 1} reads as 1
  // following command repeated 2 times, not the other way round.
  FormatCmdLoop(text, Cmd());
  EXPECT_NE(text.find(" 後続 1 個のコマンドを 2 回繰り返す"), std::string::npos) << text;

  // Typing past either end shows both limits: repeats are held to 1 to 99 and following commands
  // to 1 to 999, so a loop of zero cannot be stored.
  const struct {
    const char *pRepeat, *pFollowing;
    int32_t nRepeat, nFollowing;
  } cases[] = {{"150", "5000", 99, 999}, {"0", "0", 1, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(Edit(ParamCmd(kCmdLoop, {2, 1}), kLoopTemplate,
                   DlgScript().SetText(1183, c.pRepeat).SetText(1261, c.pFollowing).Ok()),
              1);
    EXPECT_EQ(Cmd().m_nnParam, std::vector<int32_t>({c.nRepeat, c.nFollowing}));
  }
  // The two values differ from each other and from the defaults, so swapped edits or a dialog that
  // ignores the stored command would show.
  EXPECT_EQ(Edit(ParamCmd(kCmdLoop, {3, 2}), kLoopTemplate,
                 DlgScript()
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.Text(1183), "3");
                       EXPECT_EQ(v.Text(1261), "2");
                     })
                     .Cancel()),
            0);
}

// Item commands 9, 10, 23 and 24 open the same dialogs with the item
// kinds' parameter counts; their set stays the item set.
TEST_F(CmdItemArrangeDlgTest, ItemCommandsOpenTheSameDialogs) {
  const struct {
    int nCharaKind, nTemplate;
    const char* pTitle;
  } cases[] = {{kCmdVanish, kVanishTemplate, "消滅"},
               {kCmdGetItem, kGetItemTemplate, "アイテムの取得"},
               {kCmdArrange, kArrangeTemplate, "アレンジ"},
               {kCmdLoop, kLoopTemplate, "ループ"}};
  for (const auto& c : cases) {
    const int nItemKind = c.nCharaKind - kItemKindOffset;
    SCOPED_TRACE(nItemKind);
    // The expected count comes from a newly built item command of the same kind, so it follows the
    // item set's own definition and not that of the character kind.
    const size_t nParams = KindCmd(nItemKind, kCmdSetItem).m_nnParam.size();
    const std::string title = c.pTitle;
    EXPECT_EQ(NewItemCmd(nItemKind, c.nTemplate,
                         DlgScript().Then([title](const DlgView& v) { EXPECT_EQ(v.Title(), title); }).Ok()),
              1);
    // Kind numbers of the two sets overlap after the offset is taken off, so the set must stay the
    // item set for the kind to keep its meaning.
    EXPECT_EQ(Cmd().m_bySet, kCmdSetItem);
    EXPECT_EQ(Cmd().m_cKind, nItemKind);
    EXPECT_EQ(Cmd().m_nnParam.size(), nParams);
    EXPECT_EQ(Cmd().m_bParallel, 1);
  }
}

}  // namespace
}  // namespace qvtest
