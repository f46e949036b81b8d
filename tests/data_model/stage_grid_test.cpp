// The stage's grids hold a record only for a cell that was given one: looking
// at cells costs nothing, and a large empty stage holds no records.
#include "data_model/stage_grid.h"

#include <gtest/gtest.h>

#include <utility>

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::ReadFileBytes;
using qvtest::TempDir;

class StageGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
  }
  static size_t Records(const cEdStage& s) {
    return s.m_vMapBlock.Records().size() + s.m_vMapChara.Records().size() + s.m_vMapItem.Records().size();
  }
  TempDir dir_;
};

TEST_F(StageGridTest, LookingAtCellsGivesThemNoRecord) {
  cEdStage stage;
  ASSERT_EQ(stage.SetSize(cEdStage::kMaxSize, cEdStage::kMaxSize, 0, 0), 1);
  EXPECT_EQ(stage.m_vMapChara.size(), 512u * 512u);
  const cEdStage& view = stage;
  int nOccupied = 0;
  for (int y = 0; y < stage.m_nHeight; ++y) {
    for (int x = 0; x < stage.m_nWidth; ++x) {
      nOccupied += view.BlockAt(x, y).m_wGraphicNo != 0;
      nOccupied += view.CharaAt(x, y).m_wGraphicNo != 0;
      nOccupied += view.ItemAt(x, y).m_wGraphicNo != 0;
    }
  }
  for (const cEdItem& e : stage.m_vMapItem) nOccupied += e.m_wGraphicNo != 0;
  EXPECT_EQ(nOccupied, 0);
  EXPECT_FALSE(stage.HasPlayer());
  stage.KeepOnePlayer();
  cEdChara enemy;
  enemy.m_wGraphicNo = 4;
  stage.PutChara(7, 8, enemy);
  EXPECT_EQ(Records(stage), 1u);

  // A change gives the cell its record; resizing moves it along.
  stage.BlockAt(500, 3).m_wGraphicNo = 9;
  EXPECT_EQ(Records(stage), 2u);
  ASSERT_EQ(stage.SetSize(40, 30, 1, 0), 1);
  EXPECT_EQ(Records(stage), 1u);
  EXPECT_EQ(view.BlockAt(28, 3).m_wGraphicNo, 9);
}

TEST_F(StageGridTest, AnEmptyLargeStageReadsBackWithoutRecords) {
  cEdStage stage;
  ASSERT_EQ(stage.SetSize(cEdStage::kMaxSize, cEdStage::kMaxSize, 0, 0), 1);
  stage.ItemAt(511, 511).m_wGraphicNo = 6;
  ASSERT_EQ(stage.Save("big.lumd"), 1);
  EXPECT_LT(ReadFileBytes("big.lumd").size(), 20000u);

  cEdStage read;
  ASSERT_EQ(read.Load("big.lumd"), 1);
  EXPECT_EQ(read.m_vMapBlock.size(), 512u * 512u);
  EXPECT_EQ(Records(read), 1u);
  EXPECT_EQ(read.ItemAt(511, 511).m_wGraphicNo, 6);
}

// Cells without a record are left out of validation and inheritance: once
// the stage is validated they hold the default record as validation leaves
// it, which further validation must leave alone.
template <class T>
void ExpectValidatedDefaultUnchanged(const cStageGrid<T>& grid) {
  const T& def = grid[0];
  T e = def;
  e.ApplyInherit();
  e.Validate();
  T copy = def;
  EXPECT_TRUE(cSerial::IsEqual(e, copy));
  EXPECT_EQ(e.m_bbInherit, def.m_bbInherit);
  EXPECT_EQ(e.m_vCond, def.m_vCond);
}

TEST_F(StageGridTest, EmptyCellsHoldWhatValidationLeaves) {
  cEdStage stage;
  EXPECT_EQ(stage.BlockAt(2, 2).m_byBlockType, 1);  // a new block's
  EXPECT_EQ(std::as_const(stage).BlockAt(3, 3).m_byBlockType, 1);
  stage.Validate();
  EXPECT_EQ(stage.BlockAt(2, 2).m_byBlockType, 0);  // its own record, validated
  EXPECT_EQ(std::as_const(stage).BlockAt(3, 3).m_byBlockType, 0);
  EXPECT_EQ(stage.BlockAt(4, 4).m_byBlockType, 0);

  cPltBinding bind(cPltBinding::kStage, &stage);
  ExpectValidatedDefaultUnchanged(stage.m_vMapBlock);
  ExpectValidatedDefaultUnchanged(stage.m_vMapChara);
  ExpectValidatedDefaultUnchanged(stage.m_vMapItem);
}

}  // namespace
