// The item data sheet's page 2 in its real sheet on a fresh sample project,
// with the editor's own item command chooser and parameter dialogs: the
// chooser's kinds, "フローの変更" and the flow page it opens, the names the
// conditions use, the page's fields and groups, stepping, the command
// list's insert, paste and clipboard, and OK from either page; the records
// read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/database.h"
#include "editor/data_editors/item_effect_page_win.h"
#include "editor/data_editors/item_sheet_win.h"
#include "editor/flow_editors/cmd_param_dlg_win.h"
#include "editor/flow_editors/cmd_summary.h"
#include "editor/flow_editors/item_cmd_kind_dlg_win.h"
#include "resources/editor_ids.h"
#include "tests/editor/data_editors/chara_sheet_fixture_win.h"
#include "tests/editor/data_editors/sheet_input_win.h"

namespace qvtest {

namespace {

const std::string kSeparator(64, '-');

// An item command of a kind with its parameters.
cEdCmd ItemCmd(int nKind, std::vector<int32_t> vParam = {}) {
  cEdCmd c;
  c.m_bySet = kCmdSetItem;
  c.m_cKind = static_cast<int8_t>(nKind);
  c.m_nnParam.assign(CmdKindAt(kCmdSetItem, nKind)->m_nParamNum, 0);
  for (size_t i = 0; i < vParam.size(); ++i) c.m_nnParam[i] = vParam[i];
  return c;
}

const int kGetItem = 10;

// The list's menu commands act on the focused list.
void FocusList(const DlgView& v) {
  SetFocus(v.Item(1095));
}  // item kind "アイテムの取得": P0 palette, P1 entry

// The list's rows for the commands.
std::vector<std::string> Rows(const std::vector<cEdCmd>& vCmd) {
  std::vector<std::string> v;
  for (size_t i = 0; i < vCmd.size(); ++i) {
    std::string s;
    ItemCmdListText(s, static_cast<int>(i), vCmd[i]);
    v.push_back(s);
  }
  v.push_back(kSeparator);
  return v;
}

// "ステータス条件 ： [subject] の HP が 50% 以上".
cCond HpCond() {
  cCond c;
  c.m_byKind = kCondStatus;
  c.m_byStatus = 1;
  c.m_nValue = 50;
  c.m_byCompare = 2;
  c.m_bPercent = 1;
  return c;
}

class ItemEffectPageTest : public CharaSheetFixture {
 protected:
  void SetUp() override {
    CharaSheetFixture::SetUp();
    g_Stage.m_vItem.assign(1, cEdItem());
    for (int i = 1; i < kStageEntries; ++i) g_Stage.m_vItem.push_back(Item("S" + std::to_string(i)));
    g_CommonPlt.m_vItem.assign(1, cEdItem());
    for (int i = 1; i < kCommonEntries; ++i) g_CommonPlt.m_vItem.push_back(Item("C" + std::to_string(i)));
    g_StageEdit.m_vItemCmdClip.clear();
    RegisterItemPage2(&MakeItemEffectPage);
    EditConfig.m_nItemPage = 1;
    host_.Take();
  }
  void TearDown() override {
    RegisterItemPage2(nullptr);
    g_StageEdit.m_vItemCmdClip.clear();
    CharaSheetFixture::TearDown();
  }
  // The sheet on page 2 (or page 1 with nTemplate IDD_ITEM_PAGE1).
  void RunItem(int nFrom, cEdItem* pRecord, int nSel, DlgScript script, int nTemplate = IDD_ITEM_PAGE2) {
    if (nTemplate == IDD_ITEM_PAGE1) EditConfig.m_nItemPage = 0;
    RunSheet(pItemSheet_, &cStageEdit::m_pItemSheet, &cStageEdit::m_pEditItem, nFrom, pRecord, nSel,
             std::move(script), nTemplate);
  }
  int Opened(int nTemplate, bool bShownOnly) const { return harness_.Count(nTemplate, bShownOnly); }

  cItemDataSheet* pItemSheet_ = nullptr;
};

// The chooser offers the 24 item kinds in columns of 15 and 9; "メッセージ"
// runs its dialog on an item command of kind 4 with 19 parameters, and
// the list shows its summary. An existing command goes straight to its
// kind's dialog.
TEST_F(ItemEffectPageTest, ChooserRunsTheItemKindsDialogs) {
  cEdItem placed = Item("x");
  harness_.On(IDD_ITEM_CMD_KIND, DlgScript()
                                     .Then([](const DlgView& v) {
                                       EXPECT_EQ(v.Title(), "コマンド");
                                       const RECT first = v.ScreenRect(1267);
                                       const RECT second = v.ScreenRect(1282);
                                       EXPECT_GT(second.left, first.left);
                                       EXPECT_EQ(second.top, first.top);
                                       for (int k = 1; k <= 24; ++k) {
                                         const int nId = 1266 + k;
                                         EXPECT_TRUE(v.Visible(nId)) << k;
                                         EXPECT_EQ(v.Text(nId),
                                                   g_CmdKindItem[static_cast<size_t>(k)].m_strName);
                                         const RECT r = v.ScreenRect(nId);
                                         EXPECT_EQ(r.left, k <= 15 ? first.left : second.left) << k;
                                       }
                                       for (int nId = 1291; nId <= 1312; ++nId)
                                         EXPECT_FALSE(v.Visible(nId)) << nId;
                                     })
                                     .Click(1270));
  harness_.On(IDD_CMD_MESSAGE, DlgScript()
                                   .Then([](const DlgView& v) {
                                     auto* p = static_cast<cCmdParamDlg*>(v.Object());
                                     ASSERT_NE(p, nullptr);
                                     EXPECT_EQ(p->Cmd().m_bySet, kCmdSetItem);
                                     EXPECT_EQ(p->Cmd().m_cKind, 4);
                                     EXPECT_EQ(p->Cmd().m_nnParam.size(), 19u);
                                   })
                                   .Ok());
  std::vector<std::string> vShown;
  RunItem(0, &placed, -1,
          DlgScript()
              .Click(1068)
              .Then([&](const DlgView& v) { vShown = v.ListRows(1095); })
              .SheetButton(PSBTN_OK));
  ASSERT_EQ(placed.m_vCmd.size(), 1u);
  EXPECT_EQ(placed.m_vCmd[0].m_bySet, kCmdSetItem);
  EXPECT_EQ(placed.m_vCmd[0].m_cKind, 4);
  EXPECT_EQ(placed.m_vCmd[0].m_nnParam.size(), 19u);
  EXPECT_EQ(vShown, Rows(placed.m_vCmd));

  placed.m_vCmd = {ItemCmd(2)};
  harness_.On(IDD_CMD_STAGE_CLEAR, DlgScript().Cancel());
  RunItem(0, &placed, -1, DlgScript().DblClickRow(1095, 0).SheetButton(PSBTN_OK));
  EXPECT_EQ(Opened(IDD_ITEM_CMD_KIND, false), 2);
  EXPECT_EQ(Opened(IDD_ITEM_CMD_KIND, true), 1);
  EXPECT_EQ(Opened(IDD_CMD_STAGE_CLEAR, true), 1);
  EXPECT_EQ(placed.m_vCmd[0].m_cKind, 2);
}

// Item commands belong to an open item sheet: without one no dialog runs.
TEST_F(ItemEffectPageTest, WithoutAnItemSheetTheLauncherGivesZero) {
  cEdCmd cmd = ItemCmd(2);
  CmdEditCtx ctx;
  ctx.m_pCmd = &cmd;
  CmdLaunch launch;
  launch.m_wDlgId = IDD_CMD_STAGE_CLEAR;
  launch.m_pCtx = &ctx;
  launch.m_pWndList = &wndList_;
  ASSERT_EQ(g_StageEdit.m_pItemSheet, nullptr);
  EXPECT_EQ(OpenItemCmdParamDlg(launch), 0);
  EXPECT_EQ(Opened(IDD_CMD_STAGE_CLEAR, false), 0);
}

// "フローの変更": the operation decides what is enabled; "フローの設定" gives a
// command without flows one and runs the flow page while the dialog is
// disabled; what the page confirms stays, also after Cancel, while the
// operation and ID change with OK only.
TEST_F(ItemEffectPageTest, FlowChangeEditsTheFlowsItBrings) {
  cEdItem placed = Item("x");
  placed.m_vCmd = {ItemCmd(1)};
  harness_.On(IDD_CHARA_PAGE4, DlgScript()
                                   .Then([](const DlgView& v) {
                                     EXPECT_EQ(v.Title(), "フローデータ");
                                     EXPECT_EQ(v.ListRows(1082).size(), 2u);
                                     HWND hBehind = GetWindow(v.Dlg(), GW_OWNER);
                                     char sz[64] = {};
                                     GetWindowTextA(hBehind, sz, sizeof sz);
                                     EXPECT_STREQ(sz, "フローの変更");
                                     EXPECT_FALSE(IsWindowEnabled(hBehind));
                                   })
                                   .SelectCombo(1096, 3)
                                   .Ok());
  harness_.On(IDD_CMD_FLOW_CHANGE, DlgScript()
                                       .Then([](const DlgView& v) {
                                         EXPECT_EQ(v.Title(), "フローの変更");
                                         EXPECT_FALSE(v.Enabled(1096));
                                         EXPECT_TRUE(v.Enabled(1179));
                                       })
                                       .SelectCombo(1178, 2)
                                       .Then([](const DlgView& v) {
                                         EXPECT_TRUE(v.Enabled(1096));
                                         EXPECT_FALSE(v.Enabled(1179));
                                       })
                                       .SelectCombo(1178, 0)
                                       .Click(1179)
                                       .Then([](const DlgView& v) { EXPECT_TRUE(IsWindowEnabled(v.Dlg())); })
                                       .SelectCombo(1178, 1)
                                       .Cancel());
  RunItem(0, &placed, -1, DlgScript().DblClickRow(1095, 0).SheetButton(PSBTN_OK));
  ASSERT_EQ(placed.m_vCmd.size(), 1u);
  ASSERT_EQ(placed.m_vCmd[0].m_vFlow.size(), 1u);
  EXPECT_EQ(placed.m_vCmd[0].m_vFlow[0].m_byId, 3);
  EXPECT_EQ(placed.m_vCmd[0].m_nnParam, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(g_StageEdit.m_pEditFlows, nullptr);

  harness_.On(IDD_CMD_FLOW_CHANGE, DlgScript().SelectCombo(1178, 1).SelectCombo(1096, 5).Ok());
  RunItem(0, &placed, -1, DlgScript().DblClickRow(1095, 0).SheetButton(PSBTN_OK));
  EXPECT_EQ(placed.m_vCmd[0].m_nnParam, (std::vector<int32_t>{1, 5}));
  EXPECT_EQ(placed.m_vCmd[0].m_vFlow.size(), 1u);
}

// A condition in the flows of an item command speaks of the character
// that took the item; the item's own appearance condition of the hero.
TEST_F(ItemEffectPageTest, ConditionsNameTheTaker) {
  cEdItem placed = Item("x");
  placed.m_vCond = {HpCond()};
  placed.m_vCmd = {ItemCmd(1)};
  placed.m_vCmd[0].m_vFlow.resize(1);
  placed.m_vCmd[0].m_vFlow[0].m_vCond = {HpCond()};
  harness_.On(IDD_CHARA_PAGE4, DlgScript()
                                   .Then([](const DlgView& v) {
                                     EXPECT_EQ(v.ListRows(1086).at(0),
                                               "ステータス条件 ： 自分 の HP が 50% 以上");
                                   })
                                   .Cancel());
  harness_.On(IDD_CMD_FLOW_CHANGE, DlgScript().Click(1179).Cancel());
  harness_.On(IDD_ITEM_PAGE2, DlgScript().DblClickRow(1095, 0).SheetButton(PSBTN_CANCEL));
  RunItem(0, &placed, -1,
          DlgScript()
              .Then([](const DlgView& v) {
                EXPECT_EQ(v.ListRows(1044).at(0), "ステータス条件 ： 主人公 の HP が 50% 以上");
              })
              .SheetPage(1),
          IDD_ITEM_PAGE1);
}

// The arrows by origin, "巨大化" stored as the position plus one, the taking
// fields, and the sound played the moment it is chosen.
TEST_F(ItemEffectPageTest, FieldsAndArrows) {
  struct Arrows {
    int nFrom;
    bool bOn;
  };
  for (const Arrows& c : {Arrows{0, false}, Arrows{3, false}, Arrows{1, true}}) {
    SCOPED_TRACE(c.nFrom);
    cEdItem record = Item("x");
    cEdItem* pRecord = c.nFrom == 1 ? &g_Stage.m_vItem[4] : &record;
    RunItem(c.nFrom, pRecord, 4,
            DlgScript()
                .Then([&](const DlgView& v) {
                  for (int nId : {1021, 1022, 1023}) {
                    EXPECT_TRUE(v.Visible(nId)) << nId;
                    EXPECT_EQ(v.Enabled(nId), c.bOn) << nId;
                  }
                  if (c.bOn) {
                    EXPECT_EQ(v.Text(1023), "No.4");
                  }
                })
                .SheetButton(PSBTN_CANCEL));
  }

  struct Giant {
    int nPos;
    uint8_t byStored;
  };
  for (const Giant& c : {Giant{0, 1}, Giant{9, 10}}) {
    cEdItem placed = Item("x");
    placed.m_byGiant = 5;
    RunItem(0, &placed, -1,
            DlgScript()
                .Then([](const DlgView& v) {
                  EXPECT_EQ(v.ComboSel(1266), 4);
                  EXPECT_EQ(v.ComboItems(1266).size(), 10u);
                })
                .SelectCombo(1266, c.nPos)
                .SelectCombo(1265, 2)
                .Click(1177)
                .SheetButton(PSBTN_OK));
    EXPECT_EQ(placed.m_byGiant, c.byStored);
    EXPECT_EQ(placed.m_byTakeType, 2);
    EXPECT_EQ(placed.m_bShowOverHead, 0);
  }

  ASSERT_GE(g_Database.m_vSound.size(), 3u);
  RecordingSoundPreview sound;
  cEdItem placed = Item("x");
  RunItem(0, &placed, -1,
          DlgScript()
              .Then([](const DlgView& v) {
                const std::vector<std::string> vItems = v.ComboItems(1131);
                ASSERT_EQ(vItems.size(), g_Database.m_vSound.size());
                EXPECT_EQ(vItems[0], "なし");
                EXPECT_EQ(vItems[2], "02 " + g_Database.m_vSound[2].m_strName);
              })
              .SelectCombo(1131, 2)
              .Then([&](const DlgView&) {
                EXPECT_EQ(sound.Take(),
                          std::vector<std::string>{"PlayWave 0 " + g_Database.m_vSound[2].m_strPath});
              })
              .SelectCombo(1131, 0)
              .Then([&](const DlgView&) { EXPECT_TRUE(sound.Take().empty()); })
              .SelectCombo(1131, 1)
              .SheetButton(PSBTN_OK));
  EXPECT_EQ(placed.m_wSound, 1);
}

// The five checks need a parent palette; ticking "継承↓" takes the
// parent's commands and locks the list.
TEST_F(ItemEffectPageTest, InheritanceGroups) {
  cEdItem orphan = Item("x");
  RunItem(0, &orphan, -1,
          DlgScript()
              .Then([](const DlgView& v) {
                for (int nId = 1024; nId <= 1028; ++nId) EXPECT_FALSE(v.Enabled(nId)) << nId;
                for (int nId : {1266, 1265, 1177, 1131, 1068, 1070, 1069, 1095})
                  EXPECT_TRUE(v.Enabled(nId)) << nId;
              })
              .SheetButton(PSBTN_CANCEL));

  g_Stage.m_vItem[3].m_vCmd = {ItemCmd(3, {40}), ItemCmd(20)};
  cEdItem placed = Item("x");
  placed.m_byParentKind = 2;
  placed.m_wParentIndex = 3;
  placed.m_vCmd = {ItemCmd(2)};
  RunItem(0, &placed, -1,
          DlgScript()
              .Then([](const DlgView& v) {
                for (int nId = 1024; nId <= 1028; ++nId) EXPECT_TRUE(v.Enabled(nId)) << nId;
              })
              .Click(1028)
              .Then([](const DlgView& v) {
                for (int nId : {1068, 1070, 1069, 1095}) EXPECT_FALSE(v.Enabled(nId)) << nId;
                EXPECT_TRUE(v.Enabled(1131));
                EXPECT_EQ(v.ListRows(1095), Rows(g_Stage.m_vItem[3].m_vCmd));
              })
              .SheetButton(PSBTN_OK));
  EXPECT_EQ(placed.m_bbInherit[12], 1);
  EXPECT_EQ(Bytes(placed.m_vCmd), Bytes(g_Stage.m_vItem[3].m_vCmd));
}

// Stepping to another entry shows its commands from line 0 with nothing
// else selected; OK stores both entries.
TEST_F(ItemEffectPageTest, SteppingStartsTheListAfresh) {
  g_Stage.m_vItem[4].m_vCmd = {ItemCmd(3), ItemCmd(3), ItemCmd(3)};
  g_Stage.m_vItem[5].m_vCmd = {ItemCmd(20), ItemCmd(20)};
  RunItem(1, &g_Stage.m_vItem[4], 4,
          DlgScript()
              .SelectCombo(1265, 1)
              .SelectRows(1095, {1, 2})
              .Click(1022)
              .Then([](const DlgView& v) {
                EXPECT_EQ(v.Text(1023), "No.5");
                EXPECT_EQ(v.ListSel(1095), std::vector<int>{0});
                EXPECT_EQ(v.ListRows(1095), Rows(g_Stage.m_vItem[5].m_vCmd));
                EXPECT_EQ(v.ComboSel(1265), 0);
              })
              .SelectCombo(1266, 1)
              .SheetButton(PSBTN_OK));
  EXPECT_EQ(g_Stage.m_vItem[4].m_byTakeType, 1);
  EXPECT_EQ(g_Stage.m_vItem[5].m_byGiant, 2);
  EXPECT_EQ(g_Stage.m_vItem[5].m_vCmd.size(), 2u);
}

// The fields page 1 shows, in one line.
std::string ItemPage1Fields(const cEdItem& i) {
  std::string s = i.m_strName;
  for (int n :
       {int(i.m_byParentKind), int(i.m_wParentIndex), int(i.m_byCondMode), int(i.m_bCondOnce), int(i.m_sOfsX),
        int(i.m_sOfsY), int(i.m_byGraphicKind), int(i.m_wGraphicNo), int(i.m_wFrame), int(i.m_byZ),
        int(i.m_bTransparent), int(i.m_byMarkShow), int(i.m_wMark), int(i.m_vCond.size())})
    s += " " + std::to_string(n);
  for (size_t g = 0; g < 8 && g < i.m_bbInherit.size(); ++g)
    s += g == 0 ? " /" + std::to_string(i.m_bbInherit[g]) : std::to_string(i.m_bbInherit[g]);
  return s;
}

// "→" on page 2, a field of page 2 changed, then OK (also after a look at
// page 1) or Apply: each entry keeps its own page 1, the entry stepped to
// gets the change, and an item placed on the map that inherits from it
// keeps the values it takes from it; the saved stage reads back the same.
// Clicks and the drop-down list as a user's, through the input queue.
TEST_F(ItemEffectPageTest, SteppingOnPage2KeepsEachEntrysFirstPage) {
  enum Close { kOk, kPage1ThenOk, kApplyThenCancel };
  for (Close close : {kOk, kPage1ThenOk, kApplyThenCancel}) {
    SCOPED_TRACE(close);
    EditConfig.m_nItemPage = 1;
    cEdItem& parent = g_CommonPlt.m_vItem[3];
    parent.m_byGraphicKind = 1;
    parent.m_wGraphicNo = 7;
    cEdItem& coin = g_Stage.m_vItem[4];
    coin = Item("Coin");
    coin.m_byZ = 5;
    coin.m_sOfsY = -4;
    cEdItem& heart = g_Stage.m_vItem[5];
    heart = Item("Heart");
    heart.m_byParentKind = 1;
    heart.m_wParentIndex = 3;
    heart.m_bbInherit[4] = 1;  // the graphic
    heart.m_byGraphicKind = 1;
    heart.m_wGraphicNo = 7;
    heart.m_sOfsX = 12;
    heart.m_byZ = 3;
    heart.m_byMarkShow = 1;
    heart.m_wMark = 5;
    cEdItem heir = Item("heir");
    heir.m_byParentKind = 2;
    heir.m_wParentIndex = 5;
    for (size_t g : {0u, 4u, 5u}) heir.m_bbInherit[g] = 1;
    heir.ApplyInherit();
    g_Stage.ItemAt(0, 0) = heir;
    const std::string strCoin = ItemPage1Fields(coin);
    const std::string strHeart = ItemPage1Fields(heart);
    const std::string strHeir = ItemPage1Fields(heir);
    ASSERT_EQ(heir.m_strName, "Heart");

    RunItem(1, &coin, 4, DlgScript().Then([&](const DlgView& v) {
      HWND hSheet = SheetOf(v);
      ClickWindow(v.Item(1022));
      ASSERT_TRUE(RouteUntil(wndList_, [&] { return v.Text(1023) == "No.5"; }));
      ASSERT_TRUE(PickComboRow(wndList_, v.Item(1266), 1));
      if (close == kPage1ThenOk) {
        ASSERT_TRUE(ClickSheetTab(wndList_, hSheet, 0));
      }
      if (close == kApplyThenCancel) {
        ASSERT_TRUE(
            ClickSheetButton(wndList_, hSheet, 0x3021, [] { return g_StageEdit.g_bStageModified != 0; }));
        EXPECT_TRUE(ClickSheetButton(wndList_, hSheet, IDCANCEL, [&] { return SheetClosed(hSheet); }));
      } else {
        EXPECT_TRUE(ClickSheetButton(wndList_, hSheet, IDOK, [&] { return SheetClosed(hSheet); }));
      }
    }));
    cEdStage saved;
    ASSERT_EQ(g_Stage.Save("stage.bin"), 1);
    ASSERT_EQ(saved.Load("stage.bin"), 1);
    for (cEdStage* pStage : {&g_Stage, &saved}) {
      EXPECT_EQ(ItemPage1Fields(pStage->m_vItem[4]), strCoin);
      EXPECT_EQ(ItemPage1Fields(pStage->m_vItem[5]), strHeart);
      EXPECT_EQ(pStage->m_vItem[5].m_byGiant, 2);
      EXPECT_EQ(ItemPage1Fields(pStage->ItemAt(0, 0)), strHeir);
    }
    g_StageEdit.g_bStageModified = 0;
  }
}

// An insert cancelled with three lines selected leaves the list as it
// was; pasted commands naming items past their palette's end are all
// reset; cut or copied commands reach the next sheet.
TEST_F(ItemEffectPageTest, InsertPasteAndClipboard) {
  cEdItem placed = Item("x");
  placed.m_vCmd = {ItemCmd(3, {1}), ItemCmd(3, {2}), ItemCmd(3, {3})};
  const std::string strBefore = Bytes(placed.m_vCmd);
  harness_.On(IDD_ITEM_CMD_KIND, DlgScript().CloseBox());
  RunItem(0, &placed, -1,
          DlgScript()
              .SelectRows(1095, {0, 1, 2})
              .Click(1068)
              .Then([&](const DlgView& v) { EXPECT_EQ(v.ListRows(1095), Rows(placed.m_vCmd)); })
              .SheetButton(PSBTN_OK));
  EXPECT_EQ(Bytes(placed.m_vCmd), strBefore);

  g_StageEdit.m_vItemCmdClip = {ItemCmd(kGetItem, {0, 50}), ItemCmd(kGetItem, {1, 77})};
  RunItem(0, &placed, -1,
          DlgScript().SelectRows(1095, {1}).Then(FocusList).Command(40040).SheetButton(PSBTN_OK));
  ASSERT_EQ(placed.m_vCmd.size(), 5u);
  EXPECT_EQ(placed.m_vCmd[1].m_nnParam, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(placed.m_vCmd[2].m_nnParam, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(placed.m_vCmd[3].m_nnParam[0], 2);

  // Copied in one sheet, pasted in the next.
  g_StageEdit.m_vItemCmdClip.clear();
  RunItem(0, &placed, -1,
          DlgScript().SelectRows(1095, {4}).Then(FocusList).Command(40039).SheetButton(PSBTN_CANCEL));
  ASSERT_EQ(g_StageEdit.m_vItemCmdClip.size(), 1u);
  cEdItem other = Item("y");
  RunItem(0, &other, -1, DlgScript().Then(FocusList).Command(40040).SheetButton(PSBTN_OK));
  ASSERT_EQ(other.m_vCmd.size(), 1u);
  EXPECT_EQ(Bytes(other.m_vCmd), Bytes(std::vector<cEdCmd>{placed.m_vCmd[4]}));
}

// A right click on a line makes it the only selected one and opens menu
// 115.
TEST_F(ItemEffectPageTest, RightClickOpensTheMenuOnTheLine) {
  cEdItem placed = Item("x");
  placed.m_vCmd = {ItemCmd(3), ItemCmd(3), ItemCmd(3)};
  MenuWatch watch;
  RunItem(0, &placed, -1,
          DlgScript()
              .Then([](const DlgView& v) { RightClickRow(v, 1095, 2); })
              .Then([](const DlgView& v) {
                ASSERT_EQ(MenuWatch::s_vvMenus.size(), 1u);
                EXPECT_EQ(MenuWatch::s_vvMenus[0], MenuItems(115));
                EXPECT_EQ(v.ListSel(1095), std::vector<int>{2});
              })
              .SheetButton(PSBTN_CANCEL));
}

// OK stores the edits of both pages, whichever page the sheet opened on
// and whether page 1 was visited; the editor hears of it once.
TEST_F(ItemEffectPageTest, OkFromEitherPageStoresTheRecord) {
  RecordingSoundPreview sound;
  cEdItem placed = Item("P");
  harness_.On(IDD_ITEM_PAGE2, DlgScript().SelectCombo(1131, 1).SheetButton(PSBTN_OK));
  RunItem(0, &placed, -1, DlgScript().SetText(1002, "named").SheetPage(1), IDD_ITEM_PAGE1);
  EXPECT_EQ(placed.m_strName, "named");
  EXPECT_EQ(placed.m_wSound, 1);
  EXPECT_EQ(host_.Take(), (std::vector<std::string>{"PushUndo 4", "ApplyItemData"}));
  EXPECT_EQ(EditConfig.m_nItemPage, 1);

  RunItem(0, &placed, -1, DlgScript().SelectCombo(1266, 3).SheetButton(PSBTN_OK));
  EXPECT_EQ(placed.m_byGiant, 4);
  EXPECT_EQ(placed.m_strName, "named");
  EXPECT_EQ(host_.Take(), (std::vector<std::string>{"PushUndo 4", "ApplyItemData"}));
}

}  // namespace
}  // namespace qvtest
