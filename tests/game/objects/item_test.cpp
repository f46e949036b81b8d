// Run-time items: set-up from a palette entry, drawing with the scale and
// the hidden flag, growth upward, the palette look-up and the item take.
#include "game/objects/item.h"

#include <gtest/gtest.h>

#include "data_model/ed_palette.h"
#include "tests/game/objects/flow_fixture.h"
#include "tests/game/objects/objects_fixture.h"
#include "tests/support/recording_draw_sink.h"

namespace qvtest {
namespace {

class ItemTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    for (int n = 0; n < 72; ++n) sink_.SetSurface(OffScreenSurface(n), 1280, 960);
    entry_.m_wGraphicNo = 3;
  }
  cFakeStage stage_{EmptyMap(20, 6)};
  cRecordingDrawSink sink_;
  cEdItem entry_;
};

TEST_F(ItemTest, SetupCopiesTheEntryAndExpandsTheCopysLoops) {
  cEdCmd loop = Cmd(kCmdLoop - kItemKindOffset, 0, false, {3, 1});
  loop.m_bySet = kCmdSetItem;
  cEdCmd a = Cmd(0, 'A');
  a.m_bySet = kCmdSetItem;
  entry_.m_vCmd = {loop, a};
  entry_.m_byGiant = 0;
  cItem item;
  item.Setup(4, entry_, 0);
  EXPECT_EQ(entry_.m_byGiant, 1);
  EXPECT_EQ(entry_.m_vCmd.size(), 2u);  // the palette's list as it was
  EXPECT_GT(item.m_Item.m_vCmd.size(), 2u);
  EXPECT_EQ(item.m_nWidth, 28);  // the stage's item size
  EXPECT_EQ(item.m_nCellOfsX, 2);
  EXPECT_EQ(item.m_bFly, 1);
}

TEST_F(ItemTest, DrawingHiddenPlainAndScaled) {
  cItem item;
  item.Setup(1, entry_, 0);
  item.SetCellPos(2, 2, 1);
  item.UpdateScreenRect();
  item.Draw(BackBufferSurface(), 0);
  ASSERT_EQ(sink_.m_vCall.size(), 1u);
  EXPECT_EQ(sink_.m_vCall[0].rfind("blt back", 0), 0u) << sink_.m_vCall[0];

  sink_.m_vCall.clear();
  item.m_Item.m_bTransparent = 1;
  item.Draw(BackBufferSurface(), 0);
  EXPECT_TRUE(sink_.m_vCall.empty());

  // Scale 2: twice the cell, its bottom where scale 1 has it.
  entry_.m_byGiant = 2;
  cItem big;
  big.Setup(2, entry_, 0);
  big.SetCellPos(2, 2, 1);
  // The bottom of the graphic cell.
  const auto bottom = [](const cItem& i) { return i.m_dY - i.m_nCellOfsY + i.m_nCellH; };
  EXPECT_EQ(big.m_nCellW, 64);
  EXPECT_EQ(bottom(big), bottom(item));
  big.UpdateScreenRect();
  sink_.m_vCall.clear();
  big.Draw(BackBufferSurface(), 0);
  ASSERT_EQ(sink_.m_vCall.size(), 1u);
  const std::string& s = sink_.m_vCall[0];
  EXPECT_EQ(s.rfind("stretch back", 0), 0u) << s;
  EXPECT_NE(s.find(" 64 64 "), std::string::npos) << s;
}

TEST_F(ItemTest, FindItemEntryLooksOnlyInsideThePalettes) {
  const std::vector<cEdItem> vSaved = g_CommonPlt.m_vItem;
  g_CommonPlt.m_vItem.assign(3, cEdItem());
  cPltArrays stagePlt;
  stagePlt.m_vItem.assign(5, cEdItem());
  stage_.m_pStagePlt = &stagePlt;
  EXPECT_EQ(FindItemEntry(1, 2), &g_CommonPlt.m_vItem[2]);
  EXPECT_EQ(FindItemEntry(2, 4), &stagePlt.m_vItem[4]);
  EXPECT_EQ(FindItemEntry(1, 3), nullptr);  // index = size
  EXPECT_EQ(FindItemEntry(2, -1), nullptr);
  EXPECT_EQ(FindItemEntry(3, 0), nullptr);
  EXPECT_EQ(FindItemEntry(0, 0), nullptr);
  stage_.m_pStagePlt = nullptr;
  EXPECT_EQ(FindItemEntry(2, 0), nullptr);
  g_CommonPlt.m_vItem = vSaved;
}

// An item command of the stage-clear kind.
cEdCmd ClearCmd() {
  cEdCmd c = Cmd(2);
  c.m_bySet = kCmdSetItem;
  return c;
}

TEST_F(ItemTest, TakeItemShowsPlaysAndRunsTheCommandsOfATakeableItem) {
  cCharaBase& taker = *stage_.AddChara(FakeEntry(0, 0), 2, 2);
  entry_.m_wSound = 7;
  entry_.m_wFrame = 2;
  entry_.m_vCmd = {ClearCmd()};
  cItem item;
  item.Setup(4, entry_, 1);
  EXPECT_EQ(TakeItem(&item, taker), 1);  // the command clears the stage
  EXPECT_EQ(stage_.m_vCall, std::vector<std::string>{"PlayDbSE 7"});
  ASSERT_EQ(stage_.m_Overlays.Objects().size(), 1u);  // the popup

  item.m_Item.m_bShowOverHead = 0;
  item.m_Item.m_vCmd.clear();
  EXPECT_EQ(TakeItem(&item, taker), 0);
  EXPECT_EQ(stage_.m_Overlays.Objects().size(), 1u);

  // Nothing of no item, an empty record, take type 2 or an inactive item.
  EXPECT_EQ(TakeItem(nullptr, taker), 0);
  for (int nCase = 0; nCase < 3; ++nCase) {
    cItem none = item;
    none.m_Item.m_vCmd = {ClearCmd()};
    if (nCase == 0) none.m_Item.m_wGraphicNo = 0;
    if (nCase == 1) none.m_Item.m_byTakeType = cItem::kTakeNever;
    if (nCase == 2) none.m_bActive = 0;
    EXPECT_EQ(TakeItem(&none, taker), 0) << nCase;
  }
  EXPECT_EQ(stage_.m_vCall.size(), 2u);
}

TEST_F(ItemTest, TakeItemOfEntryGivesATemporaryActiveItem) {
  cCharaBase& taker = *stage_.AddChara(FakeEntry(0, 0), 2, 2);
  const std::vector<cEdItem> vSaved = g_CommonPlt.m_vItem;
  g_CommonPlt.m_vItem.assign(2, entry_);
  stage_.m_nTakeItemResult = 2;
  EXPECT_EQ(TakeItemOfEntry(1, 1, taker), 2);
  EXPECT_EQ(TakeItemOfEntry(3, 1, taker), 0);
  EXPECT_EQ(TakeItemOfEntry(1, 65537, taker), 0);  // not a palette index
  EXPECT_EQ(stage_.m_vCall, std::vector<std::string>{"TakeItem " + std::to_string(taker.m_nSerial) + " 3"});
  g_CommonPlt.m_vItem = vSaved;
}

}  // namespace
}  // namespace qvtest
