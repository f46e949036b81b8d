// Run-time items: set-up from a palette entry, drawing with the scale and
// the hidden flag, growth upward, and the palette look-up.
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

}  // namespace
}  // namespace qvtest
