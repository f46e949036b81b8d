// The flow page with real windows on a fresh copy of the sample project:
// page 4 of the character data sheet opened as the editor opens it, and
// the modal dialog of the item command that changes flows; driven through
// messages and the records read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/safe_delete.h"
#include "data_model/cmd_kind.h"
#include "editor/data_editors/flow_page_win.h"
#include "resources/editor_ids.h"
#include "tests/editor/data_editors/chara_sheet_fixture_win.h"
#include "tests/editor/data_editors/sheet_input_win.h"

namespace qvtest {

namespace {

// The 26 controls "継承" locks.
const std::vector<int> kFlowCtrls = {1066, 1067, 1082, 1468, 1089, 1418, 1098, 1097, 1096,
                                     1416, 1083, 1084, 1085, 1086, 1087, 1088, 1091, 1092,
                                     1093, 1094, 1081, 1433, 1068, 1070, 1069, 1095};

cEdFlow Flow(int nId, int nCmds) {
  cEdFlow f;
  f.m_byId = static_cast<uint8_t>(nId);
  f.m_vCmd.resize(static_cast<size_t>(nCmds));
  return f;
}

// "アイテムの取得" of an item of the common palette.
cEdCmd GetItem(int nItem) {
  cEdCmd c;
  c.m_bySet = 0;
  c.m_cKind = kCmdGetItem;
  c.m_nnParam.assign(CmdKindAt(0, kCmdGetItem)->m_nParamNum, 0);
  c.m_nnParam[1] = nItem;
  return c;
}

class FlowPageTest : public CharaSheetFixture {
 protected:
  void SetUp() override {
    CharaSheetFixture::SetUp();
    // The flow page is the sheet's second page here.
    RegisterCharaPage(3, &MakeFlowDataPage);
    EditConfig.m_nCharaPage = 1;
    g_StageEdit.m_vFlowClip.clear();
    g_StageEdit.m_vFlowCondClip.clear();
    g_StageEdit.m_vKeyCondClip.clear();
    g_StageEdit.m_vCmdClip.clear();
  }
  void TearDown() override {
    RegisterCharaPage(3, nullptr);
    g_StageEdit.m_pEditFlows = nullptr;
    g_StageEdit.m_nFlowChangeOp = 0;
    g_StageEdit.m_nFlowChangeId = 0;
    CharaSheetFixture::TearDown();
  }
  void RunPage(int nFrom, cEdChara* pRecord, int nSel, DlgScript script) {
    Run(nFrom, pRecord, nSel, std::move(script), IDD_CHARA_PAGE4);
  }
  // The item command's modal dialog on the flows (null: none).
  int RunItemCmd(std::vector<cEdFlow>* pFlows, int nOp, int nId, DlgScript script) {
    g_StageEdit.m_pEditFlows = pFlows;
    g_StageEdit.m_nFlowChangeOp = nOp;
    g_StageEdit.m_nFlowChangeId = nId;
    harness_.On(IDD_CHARA_PAGE4, std::move(script));
    cFlowDataPage* p = new cFlowDataPage(IDD_CHARA_PAGE4, nullptr, kWndDialog, 0, &wndList_);
    const int r = static_cast<int>(p->DoModal(0));
    SafeDelete(p);
    EXPECT_EQ(harness_.Pending(), 0);
    return r;
  }
  int Seen(int nTemplate) const {
    int n = 0;
    for (const DlgHarness::Seen& s : harness_.SeenDialogs()) n += s.nTemplate == nTemplate;
    return n;
  }
};

// A character without flows shows one, which cannot be deleted; "挿入"
// adds a flow before the selected one. OK stores the flows.
TEST_F(FlowPageTest, AlwaysOneFlowAndInsertBeforeTheSelection) {
  cEdChara& e = g_Stage.m_vChara[2];
  e.m_vFlow.clear();
  RunPage(
      1, &e, 2,
      DlgScript()
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.ListRows(1082), (std::vector<std::string>{"×0 - -", std::string(64, '-')}));
            EXPECT_FALSE(v.Visible(1000));
            EXPECT_FALSE(v.Visible(1001));
            EXPECT_FALSE(v.Visible(1046));
            EXPECT_EQ(v.Text(1023), "No.2");
            EXPECT_EQ(v.Text(1081), "3");
          })
          .Click(1067)
          .Then([](const DlgView& v) { EXPECT_EQ(v.ListRows(1082).size(), 2u); })
          .SelectCombo(1096, 2)
          .Then([](const DlgView& v) { EXPECT_EQ(v.ListRows(1082)[0], "×0 - B"); })
          .Click(1066)
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.ListRows(1082), (std::vector<std::string>{"×0 - -", "×0 - B", std::string(64, '-')}));
            EXPECT_EQ(v.ComboSel(1096), 0);
          })
          .SelectCombo(1096, 3)
          .SheetButton(PSBTN_OK));
  ASSERT_EQ(e.m_vFlow.size(), 2u);
  EXPECT_EQ(e.m_vFlow[0].m_byId, 3);
  EXPECT_EQ(e.m_vFlow[1].m_byId, 2);
}

// The trigger decides the group, the target check and the note.
TEST_F(FlowPageTest, TriggerRules) {
  cEdChara& e = g_Stage.m_vChara[2];
  e.m_vFlow.assign(1, Flow(0, 0));
  e.m_vFlow[0].m_byGroup = 4;
  e.m_vFlow[0].m_cTrigger = 1;
  e.m_vFlow[0].m_bTargetInvolved = 1;
  e.m_vFlow[0].m_byTargetNo = 2;
  RunPage(1, &e, 2,
          DlgScript()
              .SelectCombo(1089, 0)
              .Then([](const DlgView& v) {
                EXPECT_TRUE(v.Enabled(1097));
                EXPECT_FALSE(v.Enabled(1418));
                EXPECT_EQ(v.Text(1417), " ");
              })
              .SelectCombo(1097, 5)
              .SelectCombo(1089, 2)
              .Then([](const DlgView& v) {
                EXPECT_EQ(v.ComboSel(1097), 0);
                EXPECT_FALSE(v.Enabled(1097));
                EXPECT_TRUE(v.Enabled(1418));
              })
              .Click(1418)
              .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1098)); })
              .SelectCombo(1098, 3)
              .SelectCombo(1089, 3)
              .Then([](const DlgView& v) {
                EXPECT_EQ(v.Checked(1418), 0);
                EXPECT_FALSE(v.Enabled(1418));
                EXPECT_FALSE(v.Enabled(1098));
                EXPECT_EQ(v.Text(1417), "※実行時間0の並列実行コマンド（P-0）のみ実行可");
              })
              .SheetButton(PSBTN_OK));
  const cEdFlow& f = e.m_vFlow[0];
  EXPECT_EQ(f.m_cTrigger, 3);
  EXPECT_EQ(f.m_byGroup, 0);
  EXPECT_EQ(f.m_bTargetInvolved, 0);
  EXPECT_EQ(f.m_byTargetNo, 3);
}

// "継承" pulls the parent's flows and locks the flow controls; without a
// parent it is disabled.
TEST_F(FlowPageTest, InheritPullsTheParentsFlows) {
  g_CommonPlt.m_vChara[2].m_vFlow = {Flow(5, 2), Flow(6, 0)};
  cEdChara& e = g_Stage.m_vChara[3];
  e.m_byParentKind = 1;
  e.m_wParentIndex = 2;
  e.m_vFlow.assign(1, Flow(1, 0));
  RunPage(
      1, &e, 3,
      DlgScript()
          .Then([](const DlgView& v) {
            EXPECT_TRUE(v.Enabled(1024));
            for (int nId : kFlowCtrls) EXPECT_TRUE(v.Enabled(nId) || nId == 1098 || nId == 1418) << nId;
          })
          .Click(1024)
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.ListRows(1082), (std::vector<std::string>{"×2 - E", "×0 - F", std::string(64, '-')}));
            for (int nId : kFlowCtrls) EXPECT_FALSE(v.Enabled(nId)) << nId;
          })
          .SheetButton(PSBTN_OK));
  ASSERT_EQ(e.m_vFlow.size(), 2u);
  EXPECT_EQ(e.m_vFlow[0].m_byId, 5);
  EXPECT_EQ(e.m_bbInherit[36], 1);

  cEdChara& orphan = g_Stage.m_vChara[4];
  RunPage(
      1, &orphan, 4,
      DlgScript().Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1024)); }).SheetButton(PSBTN_CANCEL));
}

// A sheet opened on the flow page leaves no focus on the first page it
// hid: a key typed at once and a key typed into the 基本条件 list after a
// click on it change nothing, and the sheet goes on answering clicks (a
// key that reached the hidden page's "←" sent the editor's thread round
// the sheet's controls for ever).
TEST_F(FlowPageTest, KeysTypedOnOpeningChangeNothing) {
  cEdChara& e = g_CommonPlt.m_vChara[2];
  e.m_vFlow = {Flow(5, 2)};
  const std::string strBefore = Bytes(g_CommonPlt.m_vChara);
  HangWatch watch("a key typed into the character data sheet");
  RunPage(2, &e, 2, DlgScript().Then([&](const DlgView& v) {
    HWND hSheet = SheetOf(v);
    BringToFront(hSheet, GetFocus() != nullptr ? GetFocus() : hSheet);
    EXPECT_TRUE(GetFocus() != nullptr && IsWindowVisible(GetFocus()));
    ASSERT_TRUE(TypeKey(wndList_, '2', [] { return GetQueueStatus(QS_KEY) == 0; }));
    ClickWindow(v.Item(1086));
    ASSERT_TRUE(RouteUntil(wndList_, [&] { return GetFocus() == v.Item(1086); }));
    ASSERT_TRUE(TypeKey(wndList_, '2', [] { return GetQueueStatus(QS_KEY) == 0; }));
    ASSERT_TRUE(ClickSheetTab(wndList_, hSheet, 0));
    EXPECT_TRUE(ClickSheetButton(wndList_, hSheet, IDOK, [&] { return SheetClosed(hSheet); }));
  }));
  EXPECT_EQ(Bytes(g_CommonPlt.m_vChara), strBefore);
}

// Japanese typed into the memo: the sheet's field shows it and the flow
// keeps it. Half-width katakana are single bytes; the others come as two
// WM_CHAR messages each, some with a backslash or "|" for their second byte.
TEST_F(FlowPageTest, TypedJapaneseReachesTheMemo) {
  cEdChara& e = g_CommonPlt.m_vChara[2];
  e.m_vFlow = {Flow(5, 0)};
  const std::string strWant = "表ソ能ｱﾃﾞ敵ポ";
  RunPage(2, &e, 2, DlgScript().Then([&](const DlgView& v) {
    HWND hSheet = SheetOf(v);
    HWND hMemo = v.Item(1468);
    ClickWindow(hMemo);
    ASSERT_TRUE(RouteUntil(wndList_, [&] { return GetFocus() == hMemo; }));
    EXPECT_TRUE(TypeText(wndList_, L"表ソ能ｱﾃﾞ敵ポ", [&] { return FieldText(hMemo) == strWant; }))
        << FieldText(hMemo);
    EXPECT_TRUE(ClickSheetButton(wndList_, hSheet, IDOK, [&] { return SheetClosed(hSheet); }));
  }));
  EXPECT_EQ(e.m_vFlow[0].m_strMemo, strWant);
}

// "→" from the last entry reaches entry 1 through page 1's copy: the
// stage palette changes on OK only.
TEST_F(FlowPageTest, SteppingWrapsAndTheStagePaletteWaitsForOk) {
  for (int i = 1; i < kStageEntries; ++i)
    g_Stage.m_vChara[static_cast<size_t>(i)].m_vFlow.assign(1, Flow(i, 0));
  const std::string strBefore = Bytes(g_Stage.m_vChara);
  const DlgScript step = DlgScript()
                             .Then([](const DlgView& v) { EXPECT_EQ(v.ListRows(1082)[0], "×0 - I"); })
                             .Click(1022)
                             .Then([](const DlgView& v) {
                               EXPECT_EQ(v.Text(1023), "No.1");
                               EXPECT_EQ(v.ListRows(1082)[0], "×0 - A");
                             })
                             .SelectCombo(1096, 26);
  RunPage(1, &g_Stage.m_vChara[9], 9, DlgScript(step).SheetButton(PSBTN_CANCEL));
  EXPECT_EQ(Bytes(g_Stage.m_vChara), strBefore);
  RunPage(1, &g_Stage.m_vChara[9], 9,
          DlgScript(step)
              .Then([&](const DlgView&) { EXPECT_EQ(Bytes(g_Stage.m_vChara), strBefore); })
              .SheetButton(PSBTN_OK));
  EXPECT_EQ(g_Stage.m_vChara[1].m_vFlow[0].m_byId, 26);
  EXPECT_EQ(g_Stage.m_vChara[9].m_vFlow[0].m_byId, 9);
}

// Double clicks open the editors of conditions, key conditions and
// commands; a command inserted with three rows selected and cancelled in
// the chooser leaves the commands as they were; pasted commands naming an
// item past the palette's end are all reset.
TEST_F(FlowPageTest, SubListEditorsInsertCancelAndPaste) {
  g_CommonPlt.m_vItem.resize(10);
  cEdChara& e = g_Stage.m_vChara[2];
  cEdFlow f = Flow(1, 0);
  cCond cond;
  cond.m_byKind = kCondCommonVar;
  cond.m_sVar = 1;
  f.m_vCond = {cond};
  f.m_vKeyCond.resize(1);
  f.m_vCmd = {GetItem(1), GetItem(2), GetItem(3), GetItem(4)};
  e.m_vFlow = {f};
  const std::vector<cEdCmd> vBefore = f.m_vCmd;
  g_StageEdit.m_vCmdClip = {GetItem(500), GetItem(600)};
  harness_.On(IDD_COND_COMMON_VAR, DlgScript().Cancel());
  harness_.On(IDD_KEY_COND,
              DlgScript().Then([](const DlgView& v) { EXPECT_EQ(v.Text(1038), "1"); }).Cancel());
  DlgScript s = DlgScript()
                    .DblClickRow(1086, 0)
                    .DblClickRow(1094, 0)
                    .DblClickRow(1095, 1)
                    .Then([&](const DlgView&) {
                      EXPECT_EQ(Seen(IDD_COND_COMMON_VAR), 1);
                      EXPECT_EQ(Seen(IDD_KEY_COND), 1);
                      // Straight on to the kind's dialog, none here.
                      EXPECT_EQ(Seen(IDD_CMD_KIND), 1);
                      harness_.On(IDD_CMD_KIND, DlgScript().CloseBox());
                    })
                    .SelectRows(1095, {0, 1, 2})
                    .Click(1068)
                    .Then([&](const DlgView& v) {
                      EXPECT_EQ(Seen(IDD_CMD_KIND), 2);
                      EXPECT_EQ(v.ListRows(1095).size(), 5u);
                    })
                    .SelectRows(1095, {1});
  s.Then([](const DlgView& v) { SetFocus(v.Item(1095)); }).Command(40117).SheetButton(PSBTN_OK);
  RunPage(1, &e, 2, s);
  ASSERT_EQ(e.m_vFlow.size(), 1u);
  const std::vector<cEdCmd>& v = e.m_vFlow[0].m_vCmd;
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[0], vBefore[0]);
  for (size_t i = 1; i <= 2; ++i) {
    EXPECT_EQ(v[i].Param(0), 0) << i;
    EXPECT_EQ(v[i].Param(1), 1) << i;
  }
  EXPECT_EQ(v[3], vBefore[1]);
  EXPECT_EQ(v[5], vBefore[3]);
  EXPECT_EQ(e.m_vFlow[0].m_vCond.size(), 1u);
  EXPECT_EQ(e.m_vFlow[0].m_vKeyCond.size(), 1u);
}

// A new key condition through "挿入" is stored with what the dialog shows;
// the row reads it.
TEST_F(FlowPageTest, InsertedKeyCondition) {
  cEdChara& e = g_Stage.m_vChara[2];
  e.m_vFlow = {Flow(0, 0)};
  harness_.On(IDD_KEY_COND, DlgScript().Click(1111).SelectCombo(1091, 1).SelectCombo(1099, 1).Ok());
  RunPage(
      1, &e, 2,
      DlgScript()
          .Click(1091)
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.ListRows(1094), (std::vector<std::string>{"1～∞ ： ← + Z ", std::string(64, '-')}));
          })
          .SheetButton(PSBTN_OK));
  ASSERT_EQ(e.m_vFlow[0].m_vKeyCond.size(), 1u);
  EXPECT_EQ(e.m_vFlow[0].m_vKeyCond[0].m_wTimeMin, 1);
  EXPECT_EQ(e.m_vFlow[0].m_vKeyCond[0].m_bTimeOpen, 1);
}

// Flows copied on one character paste into another after the sheet
// closed and opened again.
TEST_F(FlowPageTest, FlowClipboardOutlivesTheSheet) {
  g_Stage.m_vChara[2].m_vFlow = {Flow(7, 1)};
  g_Stage.m_vChara[5].m_vFlow = {Flow(1, 0)};
  RunPage(1, &g_Stage.m_vChara[2], 2,
          DlgScript()
              .SelectRows(1082, {0})
              .Then([](const DlgView& v) { SetFocus(v.Item(1082)); })
              .Command(40039)
              .SheetButton(PSBTN_CANCEL));
  ASSERT_EQ(g_StageEdit.m_vFlowClip.size(), 1u);
  RunPage(
      1, &g_Stage.m_vChara[5], 5,
      DlgScript()
          .SelectRows(1082, {0})
          .Then([](const DlgView& v) { SetFocus(v.Item(1082)); })
          .Command(40040)
          .Then([](const DlgView& v) {
            EXPECT_EQ(v.ListRows(1082), (std::vector<std::string>{"×1 - G", "×0 - A", std::string(64, '-')}));
          })
          .SheetButton(PSBTN_OK));
  ASSERT_EQ(g_Stage.m_vChara[5].m_vFlow.size(), 2u);
  EXPECT_EQ(g_Stage.m_vChara[5].m_vFlow[0].m_byId, 7);
}

// A right click on a row of any of the four lists selects that row and
// opens that list's pop-up menu.
TEST_F(FlowPageTest, RightClickOpensTheListsMenu) {
  cEdChara& e = g_Stage.m_vChara[2];
  cEdFlow f = Flow(1, 3);
  f.m_vCond.resize(3);
  f.m_vKeyCond.resize(3);
  e.m_vFlow = {f, Flow(2, 0), Flow(3, 0)};
  struct Case {
    int nList;
    WORD wMenu;
  };
  // The flow list last: its click selects a flow without sub-records.
  const Case aCase[] = {{1086, 116}, {1094, 117}, {1095, 177}, {1082, 115}};
  MenuWatch watch;
  DlgScript s;
  for (const Case& c : aCase) {
    s.Then([c](const DlgView& v) {
       MenuWatch::s_vvMenus.clear();
       RightClickRow(v, c.nList, 2);
     }).Then([c](const DlgView& v) {
      EXPECT_EQ(v.ListSel(c.nList), std::vector<int>{2}) << c.nList;
      EXPECT_EQ(MenuWatch::s_vvMenus, std::vector<std::vector<UINT>>{MenuItems(c.wMenu)}) << c.nList;
    });
  }
  RunPage(1, &e, 2, s.SheetButton(PSBTN_CANCEL));
}

// The item command's dialog: its own title and buttons, no record
// controls; OK writes the flows back, Cancel does not; "変更" forces its ID
// into every flow, "追加" keeps the IDs typed.
TEST_F(FlowPageTest, ItemCommandDialog) {
  std::vector<cEdFlow> vFlows = {Flow(1, 0), Flow(2, 0)};
  const std::vector<cEdFlow> vBefore = vFlows;
  EXPECT_EQ(RunItemCmd(&vFlows, 2, 0,
                       DlgScript()
                           .Then([](const DlgView& v) {
                             EXPECT_EQ(v.Title(), "フローデータ");
                             for (int nId : {1023, 1021, 1022, 1060, 1024})
                               EXPECT_FALSE(v.Visible(nId)) << nId;
                             EXPECT_TRUE(v.Visible(1000));
                             EXPECT_TRUE(v.Enabled(1096));
                           })
                           .SelectCombo(1096, 9)
                           .Cancel()),
            0);
  EXPECT_EQ(vFlows, vBefore);

  EXPECT_EQ(RunItemCmd(&vFlows, 2, 0,
                       DlgScript().SelectCombo(1096, 9).SelectRows(1082, {1}).SelectCombo(1096, 10).Ok()),
            1);
  ASSERT_EQ(vFlows.size(), 2u);
  EXPECT_EQ(vFlows[0].m_byId, 9);
  EXPECT_EQ(vFlows[1].m_byId, 10);

  EXPECT_EQ(RunItemCmd(&vFlows, 1, 3,
                       DlgScript()
                           .Then([](const DlgView& v) {
                             EXPECT_EQ(v.ComboSel(1096), 3);
                             EXPECT_FALSE(v.Enabled(1096));
                           })
                           .SelectRows(1082, {1})
                           .Then([](const DlgView& v) { EXPECT_EQ(v.ComboSel(1096), 3); })
                           .Click(1066)
                           .Ok()),
            1);
  ASSERT_EQ(vFlows.size(), 3u);
  for (const cEdFlow& f : vFlows) EXPECT_EQ(f.m_byId, 3);

  // Without flows to edit: one default flow shown, nothing written; the
  // character the editor opened last is not the dialog's.
  cEdChara other = Entry("O");
  other.m_vFlow = {Flow(20, 0)};
  g_StageEdit.m_pEditChara = &other;
  EXPECT_EQ(RunItemCmd(
                nullptr, 2, 0,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.ListRows(1082), (std::vector<std::string>{"×0 - -", std::string(64, '-')}));
                    })
                    .Ok()),
            1);
  EXPECT_EQ(other.m_vFlow.size(), 1u);
  g_StageEdit.m_pEditChara = nullptr;
}

}  // namespace

}  // namespace qvtest
