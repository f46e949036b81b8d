// The block data editor in its real sheet on a fresh sample project: the
// controls each origin offers, inheritance groups, graphic ranges, the
// action's X, the force combo, the item palette, stepping through the
// palette copy, what OK, Apply and Cancel store, the condition list's
// distance refusal and the pictures read back pixel by pixel.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data_model/cond.h"
#include "data_model/database.h"
#include "editor/data_editors/block_page_win.h"
#include "editor/data_editors/block_sheet_win.h"
#include "editor/shell/data_graphic_win.h"
#include "resources/editor_ids.h"
#include "tests/editor/data_editors/chara_sheet_fixture_win.h"

namespace qvtest {

namespace {

// Gives every entry graphic 1 and a full set of cleared inheritance flags. The flags must be sized
// here because tests write m_bbInherit[0] directly.
cEdBlock Block(const std::string& strName) {
  cEdBlock b;
  b.m_strName = strName;
  b.m_wGraphicNo = 1;
  b.m_bbInherit.assign(cEdBlock::kInheritGroups, 0);
  return b;
}

const int kGraphicNo = 1036;
const int kFrame = 1038;
const int kActionX = 1130;

// Refills the global palettes before each test, so edits stored by one test don't reach the next.
// Tests script the dialog through RunBlock and then check the record, the palettes or the calls
// noted by host_.
class BlockSheetTest : public CharaSheetFixture {
 protected:
  void SetUp() override {
    CharaSheetFixture::SetUp();
    // A failed assertion here leaves SetUp early, and gtest then skips the test body.
    ASSERT_TRUE(LoadPictureSheets());
    // Entry 0 is a blank filler in both palettes, so entry i sits at index i and carries i in its
    // name: index 3 is "S3".
    g_Stage.m_vBlock.assign(1, cEdBlock());
    for (int i = 1; i < kStageEntries; ++i) g_Stage.m_vBlock.push_back(Block("S" + std::to_string(i)));
    g_CommonPlt.m_vBlock.assign(1, cEdBlock());
    for (int i = 1; i < kCommonEntries; ++i) g_CommonPlt.m_vBlock.push_back(Block("C" + std::to_string(i)));
    g_CommonPlt.m_vItem.assign(3, cEdItem());
    g_CommonPlt.m_vItem[1].m_strName = "coin";
    g_CommonPlt.m_vItem[2].m_strName = "key";
    // Four records give graphic sheet 4 the highest number 3, until GraphicSheetRanges resizes the
    // table.
    g_Database.m_vBmp_CharaExc.resize(4);
    EditConfig.m_nBlockPage = 0;
    // Drops the calls recorded during setup, so that a later Take returns just what the sheet
    // caused.
    host_.Take();
  }
  // Runs the sheet to its end with the given script; results can be checked as soon as it returns.
  // nFrom is the origin: 0 a placed block, 1 a stage palette entry, 2 a common palette entry, 3
  // the default record. For 1 and 2, nSel is the index of pRecord in its palette, from which the
  // arrows step.
  void RunBlock(int nFrom, cEdBlock* pRecord, int nSel, DlgScript script) {
    RunSheet(pBlockSheet_, &cStageEdit::m_pBlockSheet, &cStageEdit::m_pEditBlock, nFrom, pRecord, nSel,
             std::move(script), IDD_BLOCK_PAGE);
    EXPECT_STREQ(szTitle_, "ブロックデータ");
  }
  // A placed block inheriting from stage entry 3.
  cEdBlock Placed() {
    cEdBlock b = Block("placed");
    // The kind is also the position in the parent combo: 0 no parent, 1 common palette, 2 stage
    // palette.
    b.m_byParentKind = 2;
    b.m_wParentIndex = 3;
    return b;
  }

  cBlockDataSheet* pBlockSheet_ = nullptr;
};

// The parent palettes, item palettes and arrows each origin offers.
TEST_F(BlockSheetTest, OriginsOfferTheirChoices) {
  // A placed block may inherit from both palettes and a stage entry from the common one. The other
  // two origins have no parent to choose, so their combo keeps its single line and is disabled.
  const std::vector<std::string> kNone = {"継承しない"};
  const std::vector<std::string> kTwo = {"継承しない", "コモンパレット"};
  const std::vector<std::string> kThree = {"継承しない", "コモンパレット", "ステージパレット"};
  const std::vector<std::string> kItemTwo = {"なし", "コモンパレット"};
  const std::vector<std::string> kItemThree = {"なし", "コモンパレット", "ステージパレット"};
  struct Case {
    int nFrom;
    std::vector<std::string> vParent;
    bool bParentEnabled;
    std::vector<std::string> vItem;
    bool bArrows;
  };
  // Item choices follow another split than parents: a stage entry still gets the stage item
  // palette. Arrows work for the two palette origins alone.
  const Case cases[] = {{0, kThree, true, kItemThree, false},
                        {1, kTwo, true, kItemThree, true},
                        {2, kNone, false, kItemTwo, true},
                        {3, kNone, false, kItemTwo, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nFrom);
    cEdBlock record = Block("x");
    // The palette origins must edit the real entry, and its index 4 has to agree with the
    // selection passed to RunBlock.
    cEdBlock* pRecord = &record;
    if (c.nFrom == 1) pRecord = &g_Stage.m_vBlock[4];
    if (c.nFrom == 2) pRecord = &g_CommonPlt.m_vBlock[4];
    RunBlock(c.nFrom, pRecord, 4,
             DlgScript()
                 .Then([&](const DlgView& v) {
                   EXPECT_EQ(v.ComboItems(1268), c.vParent);
                   EXPECT_EQ(v.Enabled(1268), c.bParentEnabled);
                   EXPECT_FALSE(v.Enabled(1269));  // no parent chosen
                   EXPECT_EQ(v.ComboItems(1270), c.vItem);
                   // 1021 steps back, 1022 steps forward and 1023 shows the entry number. Without
                   // a palette to step through they stay visible but disabled.
                   for (int nId : {1021, 1022, 1023}) {
                     EXPECT_TRUE(v.Visible(nId)) << nId;
                     EXPECT_EQ(v.Enabled(nId), c.bArrows) << nId;
                   }
                   if (c.bArrows) {
                     EXPECT_EQ(v.Text(1023), "No.4");
                   }
                 })
                 .SheetButton(PSBTN_CANCEL));
  }
  EXPECT_EQ(EditConfig.m_nBlockPage, 0);
}

// Ticking group 2 pulls the parent's graphic at once and locks it;
// "継承しない" clears and locks every box and frees every group.
TEST_F(BlockSheetTest, InheritanceGroups) {
  // The parent's graphic differs from the placed block's in sheet, number and frame, so values
  // seen after the tick can only have come from the parent.
  cEdBlock& parent = g_Stage.m_vBlock[3];
  parent.m_byGraphicKind = 1;
  parent.m_wGraphicNo = 5;
  parent.m_wFrame = 2;
  cEdBlock placed = Placed();
  // Group 0 covers the name. The block opens showing "S3" in a locked name field, while the
  // graphic controls are still free.
  placed.m_bbInherit[0] = 1;
  RunBlock(0, &placed, -1,
           DlgScript()
               .Then([](const DlgView& v) {
                 EXPECT_EQ(v.ComboSel(1268), 2);
                 // The entry list starts at entry 1, so parent entry 3 is at position 2.
                 EXPECT_EQ(v.ComboSel(1269), 2);
                 EXPECT_EQ(v.Text(1002), "S3");
                 EXPECT_FALSE(v.Enabled(1002));
                 EXPECT_TRUE(v.Enabled(1254));
               })
               .Click(1026)
               .Then([](const DlgView& v) {
                 // The group boxes run from 1024, which makes 1026 group 2, the graphic.
                 EXPECT_EQ(v.ComboSel(1254), 1);
                 EXPECT_EQ(v.Text(kGraphicNo), "5");
                 EXPECT_EQ(v.Text(kFrame), "2");
                 for (int nId : {1254, 1036, 1446, 1038}) EXPECT_FALSE(v.Enabled(nId)) << nId;
               })
               .SelectCombo(1268, 0)
               .Then([](const DlgView& v) {
                 // Eleven groups give the boxes 1024 to 1034.
                 for (int i = 0; i < 11; ++i) {
                   EXPECT_EQ(v.Checked(1024 + i), 0) << i;
                   EXPECT_FALSE(v.Enabled(1024 + i)) << i;
                 }
                 for (int nId :
                      {1002, 1044, 1041, 1255, 1254, 1036, 1181, 1258, 1260, 1259, 1262, 1263, 1270, 1182})
                   EXPECT_TRUE(v.Enabled(nId)) << nId;
                 EXPECT_FALSE(v.Enabled(1269));
               })
               .SheetButton(PSBTN_OK));
  // Dropping the parent clears the link and the flags but keeps the values already pulled, which
  // OK stores as the block's own: name "S3", sheet 1, number 5.
  EXPECT_EQ(placed.m_byParentKind, 0);
  EXPECT_EQ(placed.m_bbInherit, std::vector<uint8_t>(11, 0));
  EXPECT_EQ(placed.m_strName, "S3");
  EXPECT_EQ(placed.m_byGraphicKind, 1);
  EXPECT_EQ(placed.m_wGraphicNo, 5);
}

// Each graphic sheet's number and frame ranges, applied to the shown
// values at once.
TEST_F(BlockSheetTest, GraphicSheetRanges) {
  struct Case {
    int nSheet;
    size_t nExcRecords;
    bool bFrame;
    std::string strNo;     // after typing 200
    std::string strFrame;  // after typing 500
    bool bPick;
  };
  // Typing 200 is cut to 119 on sheets 0 to 3. On sheet 4 the limit follows the record count: 4
  // records give 3, and a single record still gives 1, not 0. Typing 500 as the frame gives 39 on
  // sheet 1 and 239 on sheet 4.
  const Case cases[] = {{0, 4, false, "119", "", true},  {1, 4, true, "119", "39", true},
                        {2, 4, false, "119", "", true},  {3, 4, false, "119", "", true},
                        {4, 4, true, "3", "239", false}, {4, 1, true, "1", "239", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nSheet);
    // Must happen before the sheet opens, as the limit for sheet 4 depends on this size.
    g_Database.m_vBmp_CharaExc.resize(c.nExcRecords);
    cEdBlock placed = Block("x");
    RunBlock(0, &placed, -1,
             DlgScript()
                 .SelectCombo(1254, c.nSheet)
                 .SetText(kGraphicNo, "200")
                 .SetText(kFrame, "500")
                 .Then([&](const DlgView& v) {
                   EXPECT_EQ(v.Enabled(kFrame), c.bFrame);
                   EXPECT_EQ(v.Enabled(1446), c.bPick);
                   EXPECT_EQ(v.Text(kGraphicNo), c.strNo);
                   // The frame's text is compared only where the sheet has frames; elsewhere the
                   // field is just expected to be disabled.
                   if (c.bFrame) {
                     EXPECT_EQ(v.Text(kFrame), c.strFrame);
                   }
                 })
                 .SheetButton(PSBTN_CANCEL));
    // Clamping touches the shown values alone, so after Cancel the record still has graphic 1.
    EXPECT_EQ(placed.m_wGraphicNo, 1);
  }
}

// The action's X: a new action of the same entry takes its default, a
// stored X shows as it is, actions without X lock it.
TEST_F(BlockSheetTest, ActionX) {
  cEdBlock placed = Block("x");
  // The stored X of 7 is no default of the actions picked below, so 200 and 30 show that each pick
  // replaced it.
  placed.m_byAction = 1;
  placed.m_nActionX = 7;
  RunBlock(0, &placed, -1,
           DlgScript()
               .SelectCombo(1263, 3)
               .Then([](const DlgView& v) { EXPECT_EQ(v.Text(kActionX), "200"); })
               .SelectCombo(1263, 0)
               .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(kActionX)); })
               .SelectCombo(1263, 2)
               .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(kActionX)); })
               .SelectCombo(1263, 4)
               .Then([](const DlgView& v) {
                 // Passing through the actions 0 and 2, which lock the field, must not keep it
                 // locked: action 4 frees it again and fills in its own default.
                 EXPECT_TRUE(v.Enabled(kActionX));
                 EXPECT_EQ(v.Text(kActionX), "30");
               })
               .SheetButton(PSBTN_OK));
  EXPECT_EQ(placed.m_byAction, 4);
  EXPECT_EQ(placed.m_nActionX, 30);

  // Stored 3 / 50 shows 50; stepping to another entry and back keeps it.
  g_Stage.m_vBlock[2].m_byAction = 3;
  // Deliberately not 200, the default of action 3: showing 50 proves that loading an entry doesn't
  // count as picking its action.
  g_Stage.m_vBlock[2].m_nActionX = 50;
  g_Stage.m_vBlock[3].m_byAction = 1;
  g_Stage.m_vBlock[3].m_nActionX = 9;
  RunBlock(1, &g_Stage.m_vBlock[2], 2,
           DlgScript()
               .Then([](const DlgView& v) { EXPECT_EQ(v.Text(kActionX), "50"); })
               .Click(1022)
               .Then([](const DlgView& v) {
                 // Entry 3 brings its own stored 9; the 50 of entry 2 must not carry over.
                 EXPECT_EQ(v.Text(1023), "No.3");
                 EXPECT_EQ(v.Text(kActionX), "9");
               })
               .Click(1021)
               .Then([](const DlgView& v) { EXPECT_EQ(v.Text(kActionX), "50"); })
               .SheetButton(PSBTN_OK));
  EXPECT_EQ(g_Stage.m_vBlock[2].m_nActionX, 50);
  EXPECT_EQ(g_Stage.m_vBlock[3].m_nActionX, 9);
}

// "無効勢力": 255 is "なし", faction k position k + 1; a damaged value shows
// no selection and stays.
TEST_F(BlockSheetTest, ForceCombo) {
  struct Case {
    uint8_t byStored;
    int nShown;
    int nPick;  // -1: none
    uint8_t byWant;
  };
  // Faction 5 shows at position 6, and picking position 4 stores 3. Picking position 0 turns 5
  // back into 255. The value 100 fits none of the nine positions, so the combo shows -1 and OK
  // writes 100 back unchanged.
  const Case cases[] = {{255, 0, -1, 255}, {255, 0, 4, 3}, {5, 6, 0, 255}, {100, -1, -1, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byStored);
    cEdBlock placed = Block("x");
    placed.m_byIgnoreForce = c.byStored;
    // Built in steps, since the pick in the middle is left out for cases that only open the sheet
    // and press OK.
    DlgScript script;
    script.Then([&](const DlgView& v) {
      EXPECT_EQ(v.ComboSel(1262), c.nShown);
      // "なし" plus eight factions.
      EXPECT_EQ(v.ComboItems(1262).size(), 9u);
    });
    if (c.nPick >= 0) script.SelectCombo(1262, c.nPick);
    RunBlock(0, &placed, -1, std::move(script.SheetButton(PSBTN_OK)));
    EXPECT_EQ(placed.m_byIgnoreForce, c.byWant);
  }
}

// Item palette 1 lists the common items from entry 1; 0 locks the entry.
TEST_F(BlockSheetTest, ItemPalette) {
  cEdBlock placed = Block("x");
  RunBlock(0, &placed, -1,
           DlgScript()
               .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(12640)); })
               .SelectCombo(1270, 1)
               .Then([](const DlgView& v) {
                 EXPECT_TRUE(v.Enabled(12640));
                 // The list leaves out the filler entry 0, so position 0 is "001 coin" and
                 // position 1, picked next, is stored as index 2.
                 EXPECT_EQ(v.ComboItems(12640), (std::vector<std::string>{"001 coin", "002 key"}));
               })
               .SelectCombo(12640, 1)
               .SheetButton(PSBTN_OK));
  EXPECT_EQ(placed.m_byItemPlt, 1);
  EXPECT_EQ(placed.m_wItemIndex, 2);
}

// Stepping wraps within 1..count - 1; OK stores every entry edited on the
// way and inherits again, Cancel stores nothing.
TEST_F(BlockSheetTest, SteppingStoresOrDrops) {
  // A snapshot of the whole palette, so a change to any entry would show, not just to the two
  // edited ones.
  const std::string strBefore = Bytes(g_Stage.m_vBlock);
  RunBlock(1, &g_Stage.m_vBlock[1], 1,
           DlgScript()
               .SetText(1002, "first")
               .Click(1021)
               .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1023), "No.9"); })
               .SetText(1002, "last")
               .SheetButton(PSBTN_CANCEL));
  // Both edits, to entry 1 and to entry 9 reached by stepping back over the start, are gone, and
  // the stage isn't marked as modified.
  EXPECT_EQ(Bytes(g_Stage.m_vBlock), strBefore);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);

  // A placed block naming entry 9 by inheritance shows its new name.
  cEdBlock heir = Block("heir");
  heir.m_byParentKind = 2;
  heir.m_wParentIndex = 9;
  heir.m_bbInherit[0] = 1;
  g_Stage.BlockAt(0, 0) = heir;
  // The path is 1, back to 9, forward to 1, forward to 2. On the return to entry 1 the field must
  // read "first" although nothing has been stored yet, which shows that edits are held in the
  // sheet's copy while stepping.
  RunBlock(1, &g_Stage.m_vBlock[1], 1,
           DlgScript()
               .SetText(1002, "first")
               .Click(1021)
               .SetText(1002, "last")
               .Click(1022)
               .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1002), "first"); })
               .Click(1022)
               .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1023), "No.2"); })
               .SheetButton(PSBTN_OK));
  EXPECT_EQ(g_Stage.m_vBlock[1].m_strName, "first");
  EXPECT_EQ(g_Stage.m_vBlock[9].m_strName, "last");
  // Entry 2 was visited but not edited, so it keeps its name.
  EXPECT_EQ(g_Stage.m_vBlock[2].m_strName, "S2");
  EXPECT_EQ(g_Stage.BlockAt(0, 0).m_strName, "last");
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  EXPECT_EQ(EditConfig.m_nBlockPage, 0);
}

// Apply on a placed block pushes one undo step each time; the default
// record none.
TEST_F(BlockSheetTest, ApplyPushesUndoForPlacedBlocks) {
  struct Case {
    int nFrom;
    std::vector<std::string> vWant;
  };
  // Expected host calls for two presses of Apply followed by Cancel: an undo step per press for
  // the placed block, but a single ApplyBlockData, which comes last.
  const Case cases[] = {{0, {"PushUndo 1", "PushUndo 1", "ApplyBlockData"}}, {3, {"ApplyBlockData"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nFrom);
    cEdBlock record = Block("x");
    RunBlock(c.nFrom, &record, -1,
             DlgScript()
                 .SetText(1002, "one")
                 .SheetButton(PSBTN_APPLYNOW)
                 .SetText(1002, "two")
                 .SheetButton(PSBTN_APPLYNOW)
                 .SheetButton(PSBTN_CANCEL));
    EXPECT_EQ(host_.Take(), c.vWant);
    // Cancel doesn't take back what Apply has stored, so the second name stays.
    EXPECT_EQ(record.m_strName, "two");
  }
}

// A distance condition on the clipboard is refused; a right click on a
// row opens menu 115.
TEST_F(BlockSheetTest, ConditionList) {
  cCond dist;
  dist.m_byKind = kCondDistance;
  dist.m_nValue = 4;
  // The clipboard holds nothing but the distance condition, so the paste has nothing else it could
  // add.
  g_StageEdit.m_vCondClip = {dist};
  cEdBlock placed = Block("x");
  // Has to exist before the sheet runs, because the script reads the menus it collects.
  MenuWatch watch;
  RunBlock(0, &placed, -1,
           DlgScript()
               .Then([](const DlgView& v) { RightClickRow(v, 1044, 0); })
               .Then([](const DlgView&) {
                 // Guards the index below. Inside the lambda a failed ASSERT ends just this step,
                 // and the script goes on.
                 ASSERT_EQ(MenuWatch::s_vvMenus.size(), 1u);
                 EXPECT_EQ(MenuWatch::s_vvMenus[0], MenuItems(115));
               })
               .Command(40040)
               .SheetButton(PSBTN_OK));
  // Command 40040 is the paste: it must leave the list empty and show exactly one message box.
  EXPECT_TRUE(placed.m_vCond.empty());
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "「距離条件」の貼り付けはできません！");
  // The clipboard is global and outlives this test, so it is emptied for the ones that follow.
  g_StageEdit.m_vCondClip.clear();
}

// Both pictures follow the typed graphic number before OK.
TEST_F(BlockSheetTest, PicturesFollowTheControls) {
  cEdBlock placed = Block("x");
  // Draws the given graphic of sheet 0, frame 0, on a black 32 x 32 picture, the reference the
  // sheet's own pictures are compared with.
  const auto drawn = [](int nNo) {
    auto dc = std::make_shared<cMemDC>();
    dc->CreateDib(32, 32, 32, 0);
    dc->Fill(RGB(0, 0, 0));
    DrawDataGraphic(*dc, 0, 0, 0, 0, nNo, 0, nullptr, 0, 0, 0);
    return dc;
  };
  const auto want = drawn(7);
  const auto before = drawn(1);
  // Counts pixels whose three colour bytes differ between graphics 7 and 1. If the two looked
  // alike, a picture that had not been redrawn would pass the check below, so the test stops when
  // the count is 0.
  int nDiffer = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) nDiffer += memcmp(want->View().At(x, y), before->View().At(x, y), 3) != 0;
  }
  ASSERT_GT(nDiffer, 0);
  RunBlock(0, &placed, -1,
           DlgScript()
               .SetText(kGraphicNo, "7")
               .Then([&](const DlgView& v) {
                 // Both pictures must already show graphic 7 right after typing, with no Apply or
                 // OK in between.
                 ExpectPicture(v, 1060, *want);
                 ExpectPicture(v, 1070, *want);
               })
               .SheetButton(PSBTN_CANCEL));
  // The preview worked on the sheet's values, so Cancel leaves the record at graphic 1.
  EXPECT_EQ(placed.m_wGraphicNo, 1);
}

}  // namespace
}  // namespace qvtest
