// The player's status carried between stages, over the stock switches and
// the carry flags.
#include <gtest/gtest.h>

#include <functional>

#include "game/records/save_data.h"
#include "tests/game/records/records_fixture.h"

namespace {

using S = cSaveData;

// What the start of the next stage shows of one item: its value after
// RestoreCarryOver and CarriedHpSp, from a target that had other values.
struct Item {
  int nItem;
  int32_t nCarried;   // the value the source stored
  int32_t nKept;      // the value when the item is not carried
  int32_t nUnstored;  // the value a carry record that stored nothing gives
  std::function<int32_t(const cEdChara&, const cCarriedStage&, int32_t nHP, int32_t nSP)> value;
};

class CarryOverTest : public qvtest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    g_SystemData.m_bbStock.assign(25, 0);
    g_SystemData.m_bbStockReset.assign(25, 0);
    source_.m_wGraphicNo = 5;
    source_.m_byGraphicKind = 2;
    source_.m_sGraphicShift = -3;
    source_.m_vFlow.resize(3);
    target_.m_wGraphicNo = 2;
    target_.m_vFlow.resize(1);
  }
  // The end of a stage with the player's entry and status.
  void Store() { g_SaveData.StoreCarryOver(0, source_, 40, 41, 7, 2, 0, 300, 6, 9); }
  // The start of the next stage, with 3 lives: the item's value.
  int32_t NextStage(const Item& it) {
    g_SaveData.m_nLives = 3;
    cEdChara entry = target_;
    cCarriedStage stage;
    int32_t nHP = 1, nSP = 1;
    g_SaveData.RestoreCarryOver(0, entry, &stage);
    g_SaveData.CarriedHpSp(0, nHP, nSP);
    return it.value(entry, stage, nHP, nSP);
  }

  cEdChara source_;
  cEdChara target_;
};

const Item kItems[] = {
    {S::kItemGraphic, 5, 2, 1,
     [](const cEdChara& e, const cCarriedStage&, int32_t, int32_t) { return e.m_wGraphicNo; }},
    {S::kItemHP, 40, 1, 0, [](const cEdChara&, const cCarriedStage&, int32_t hp, int32_t) { return hp; }},
    {S::kItemSP, 41, 1, 0, [](const cEdChara&, const cCarriedStage&, int32_t, int32_t sp) { return sp; }},
    {S::kItemFlow, 3, 1, static_cast<int32_t>(cEdChara().m_vFlow.size()),
     [](const cEdChara& e, const cCarriedStage&, int32_t, int32_t) {
       return static_cast<int32_t>(e.m_vFlow.size());
     }},
    {S::kItemTime, 300, -1, 0,
     [](const cEdChara&, const cCarriedStage& s, int32_t, int32_t) { return s.bTime ? s.nTime : -1; }},
    {S::kItemLives, 6, 3, 0,
     [](const cEdChara&, const cCarriedStage&, int32_t, int32_t) { return g_SaveData.m_nLives; }},
    {S::kItemBgm, 9, -1, 0,
     [](const cEdChara&, const cCarriedStage& s, int32_t, int32_t) { return s.bBgm ? s.nBgm : -1; }},
};

TEST_F(CarryOverTest, StoringFollowsTheStockSwitches) {
  for (const Item& it : kItems) {
    for (uint8_t bSwitch : {0, 1}) {
      ResetProgress(g_SaveData, 0);
      g_SystemData.m_bbStock.assign(25, 0);
      g_SystemData.m_bbStock[it.nItem] = bSwitch;
      Store();
      EXPECT_EQ(g_SaveData.m_bCarry, 1);
      std::vector<int32_t> vFlags(25, 0);
      vFlags[it.nItem] = bSwitch;
      EXPECT_EQ(g_SaveData.m_vCarryFlag, vFlags) << it.nItem;
      // What was kept, read back with every switch and flag on.
      g_SystemData.m_bbStock.assign(25, 1);
      g_SaveData.m_vCarryFlag.assign(25, 1);
      EXPECT_EQ(NextStage(it), bSwitch ? it.nCarried : it.nUnstored)
          << it.nItem << " switch " << int(bSwitch);
    }
  }
}

TEST_F(CarryOverTest, RestoringNeedsSwitchAndFlag) {
  for (const Item& it : kItems) {
    for (uint8_t bSwitch : {0, 1}) {
      for (int32_t bFlag : {0, 1}) {
        ResetProgress(g_SaveData, 0);
        g_SystemData.m_bbStock.assign(25, 1);
        Store();
        g_SystemData.m_bbStock[it.nItem] = bSwitch;
        g_SaveData.m_vCarryFlag[it.nItem] = bFlag;
        EXPECT_EQ(NextStage(it), bSwitch && bFlag ? it.nCarried : it.nKept)
            << it.nItem << " switch " << int(bSwitch) << " flag " << bFlag;
      }
    }
  }
}

TEST_F(CarryOverTest, EntryItemsAndTheirFields) {
  g_SystemData.m_bbStock.assign(25, 1);
  source_.m_wInitEffect = 99;  // the entry's start effect does not go on
  source_.m_byInvincible = 2;
  source_.m_byInvincibleColor = 4;
  source_.m_nHP = 70;  // the entry's HP is the maximum HP
  source_.m_byVisionShape = 1;
  source_.m_byVisionRange = 6;
  source_.m_strName = "hero";  // not an item
  Store();
  cEdChara entry = target_;
  ASSERT_EQ(g_SaveData.RestoreCarryOver(0, entry, nullptr), 1);
  EXPECT_EQ(entry.m_byGraphicKind, 2);
  EXPECT_EQ(entry.m_sGraphicShift, -3);
  EXPECT_EQ(entry.m_wInitEffect, 7);
  EXPECT_EQ(entry.m_byInitEffectRun, 2);
  EXPECT_EQ(entry.m_bInitEffectLoop, 0);
  EXPECT_EQ(entry.m_byInvincible, 2);
  EXPECT_EQ(entry.m_byInvincibleColor, 4);
  EXPECT_EQ(entry.m_nHP, 70);
  EXPECT_EQ(entry.m_byVisionRange, 6);
  EXPECT_EQ(entry.m_strName, "");
  EXPECT_EQ(g_SaveData.m_vCarry[0].m_nHP, 40);

  // A graphic of 0 read back becomes 1.
  source_.m_wGraphicNo = 0;
  Store();
  entry = target_;
  g_SaveData.RestoreCarryOver(0, entry, nullptr);
  EXPECT_EQ(entry.m_wGraphicNo, 1);
}

TEST_F(CarryOverTest, NothingWithoutACarryOver) {
  g_SystemData.m_bbStock.assign(25, 1);
  g_SaveData.m_vCarryFlag.assign(25, 1);  // as files before 501 have them
  g_SaveData.m_nLives = 3;
  cEdChara entry = target_;
  cCarriedStage stage;
  int32_t nHP = 8, nSP = 9;
  EXPECT_EQ(g_SaveData.RestoreCarryOver(0, entry, &stage), 0);
  g_SaveData.CarriedHpSp(0, nHP, nSP);
  EXPECT_TRUE(entry == target_);
  EXPECT_EQ(stage.bTime, 0);
  EXPECT_EQ(stage.bBgm, 0);
  EXPECT_EQ(g_SaveData.m_nLives, 3);
  EXPECT_EQ(nHP, 8);
  EXPECT_EQ(nSP, 9);
}

TEST_F(CarryOverTest, DeathDropsTheResetItems) {
  g_SystemData.m_bbStock.assign(25, 1);
  Store();
  EXPECT_EQ(g_SaveData.m_vCarryFlag, std::vector<int32_t>(25, 1));
  g_SystemData = cSystemData();  // resets HP and SP by default
  g_SaveData.DropCarryOver();
  std::vector<int32_t> vFlags(25, 1);
  vFlags[S::kItemHP] = vFlags[S::kItemSP] = 0;
  EXPECT_EQ(g_SaveData.m_vCarryFlag, vFlags);
  g_SystemData.m_bbStockReset.assign(25, 1);
  g_SaveData.DropCarryOver();
  EXPECT_EQ(g_SaveData.m_vCarryFlag, std::vector<int32_t>(25, 0));
  EXPECT_EQ(g_SaveData.m_bCarry, 1);
}

}  // namespace
