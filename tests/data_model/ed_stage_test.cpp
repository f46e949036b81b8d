// The stage document: sizes and pitch, resizing around anchors, the hit
// level, validation and the one-player rule.
#include "data_model/ed_stage.h"

#include <gtest/gtest.h>

#include "base/platform.h"
#include "base/report.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/prj_option.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::TakeShownBoxes;
using qvtest::TempDir;

// Drives a cEdStage through resizing, cell access, validation, character placement and palette
// inheritance, reading the results from its public grids and fields. The stage also depends on
// program-wide state: g_Database for the music range, g_CommonPlt for parents, g_PrjOption for
// default records and the static m_bGameValidate. The fixture copies the first two before a test
// body runs, and TearDown puts them back and resets the others. g_Stage is not among them, so a
// test that changes it has to reset it itself.
class EdStageTest : public ::testing::Test {
 protected:
  EdStageTest() : database_(g_Database), common_(g_CommonPlt) {}
  void SetUp() override {
    // Version 896 is in force before a test saves or loads a file.
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
    // The result is dropped on purpose: boxes left by an earlier test must not count in a test
    // that checks how many were shown.
    TakeShownBoxes();
  }
  void TearDown() override {
    // The error log decides whether debug boxes appear, so a test that turns it on must not leave
    // it on for the next one.
    ErrLogSet(0, "");
    g_Database = database_;
    g_CommonPlt = common_;
    g_PrjOption.Init();
    // The flag is static and so outlives the stage objects. Left at 1, it would make Validate
    // complete palettes the game's way in later tests.
    cEdStage::m_bGameValidate = 0;
  }

  // Control 0 makes the record the player, 1 an enemy. The graphic number should not be 0, since
  // the tests take a cell with graphic 0 as empty.
  static cEdChara Chara(int nGraphic, bool bPlayer) {
    cEdChara e;
    e.m_wGraphicNo = static_cast<uint16_t>(nGraphic);
    e.m_byControl = bPlayer ? 0 : 1;
    return e;
  }
  static cEdBlock Block(int nGraphic) {
    cEdBlock e;
    e.m_wGraphicNo = static_cast<uint16_t>(nGraphic);
    return e;
  }

  // Built with the fixture object and therefore in place before SetUp creates the report.
  TempDir dir_;

 private:
  cDatabase database_;
  cEdPalette common_;
};

TEST_F(EdStageTest, NewStage) {
  cEdStage stage;
  EXPECT_EQ(stage.m_nWidth, 20);
  EXPECT_EQ(stage.m_nHeight, 15);
  EXPECT_EQ(stage.m_nPitch, 32);
  EXPECT_EQ(stage.m_nShift, 5);
  EXPECT_EQ(stage.m_nWidthDot, 640);
  EXPECT_EQ(stage.m_nHeightDot, 480);
  // Cells are counted by pitch, not by width: 32 * 15 = 480, where 20 * 15 would be 300. Code that
  // walks the whole vector also meets the padding columns 20 to 31.
  EXPECT_EQ(stage.m_vMapBlock.size(), 480u);
  EXPECT_EQ(stage.m_vMapChara.size(), 480u);
  EXPECT_EQ(stage.m_vMapItem.size(), 480u);
  EXPECT_TRUE(stage.m_vBlock.empty());
  EXPECT_EQ(stage.m_vRanking, std::vector<int32_t>(5, 1));
  ASSERT_EQ(stage.m_vBack.size(), 1u);
  EXPECT_EQ(stage.m_vBack[0].m_bUseColor, 1);
  EXPECT_EQ(stage.m_vBack[0].m_nColor, 16);
  EXPECT_EQ(stage.m_vValInfo.size(), 1000u);
  EXPECT_EQ(stage.m_Sub[cEdStage::kSubEnemy].m_bLeft, 0);
  EXPECT_EQ(stage.m_Sub[cEdStage::kSubPlayerShot].m_bBottom, 1);
  EXPECT_EQ(stage.m_Sub[cEdStage::kSubPlayerShot].m_nTop, 0);
  EXPECT_EQ(stage.m_Sub[cEdStage::kSubEnemyShot].m_nRight, 10);
  EXPECT_EQ(stage.m_nHit[cEdStage::kHitPlayerShotW], 12);
  EXPECT_EQ(stage.m_nHit[cEdStage::kHitEnemyShotH], 30);
  EXPECT_EQ(stage.m_nHit[cEdStage::kHitItemCharaW], 28);
  EXPECT_EQ(stage.m_nHit[cEdStage::kHitPosPlayerWalkBlock], 1);
  EXPECT_EQ(stage.m_dGravity, 0.4);
  EXPECT_EQ(stage.m_nPlayerCharaGuard, 30);
  EXPECT_EQ(stage.m_nSubSteps, 0);  // until the first Validate
  EXPECT_FALSE(stage.HasPlayer());
}

// The pitch is the smallest power of two that is not below the width, and the shift is its
// exponent. Width 20 gives 32 and 5, width 32 stays at 32, and 33 jumps to 64 and 6.
TEST_F(EdStageTest, PitchFollowsTheWidth) {
  const struct {
    int nWidth, nPitch, nShift;
  } cases[] = {{1, 1, 0}, {2, 2, 1}, {20, 32, 5}, {32, 32, 5}, {33, 64, 6}, {512, 512, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nWidth);
    cEdStage stage;
    ASSERT_EQ(stage.SetSize(c.nWidth, 3, 0, 0), 1);
    EXPECT_EQ(stage.m_nPitch, c.nPitch);
    EXPECT_EQ(stage.m_nShift, c.nShift);
    EXPECT_EQ(stage.m_nWidthDot, c.nWidth * 32);
    EXPECT_EQ(stage.m_nHeightDot, 96);
    // Width 33 with three rows needs 64 * 3 = 192 cells, although only 99 of them belong to the
    // stage.
    EXPECT_EQ(stage.m_vMapChara.size(), static_cast<size_t>(c.nPitch * 3));
  }
}

// A side must lie in 1 to 512. A refused call returns 0 and leaves size, grid and records as they
// were; the block at (3, 4) would show a grid that was rebuilt before the check.
TEST_F(EdStageTest, SetSizeRefusesBadSizes) {
  const int sizes[][2] = {{0, 15}, {20, 0}, {-1, 15}, {513, 15}, {20, 513}};
  for (const auto& s : sizes) {
    cEdStage stage;
    stage.BlockAt(3, 4) = Block(7);
    EXPECT_EQ(stage.SetSize(s[0], s[1], 0, 0), 0);
    EXPECT_EQ(stage.m_nWidth, 20);
    EXPECT_EQ(stage.m_nHeight, 15);
    EXPECT_EQ(stage.m_vMapBlock.size(), 480u);
    EXPECT_EQ(stage.BlockAt(3, 4).m_wGraphicNo, 7);
  }
  EXPECT_TRUE(TakeShownBoxes().empty());  // the debug box needs the error log
  // With the log on, the same refusal also shows one box, and its text names the rejected 0.
  ErrLogSet(1, "errlog.txt");
  cEdStage stage;
  EXPECT_EQ(stage.SetSize(0, 15, 0, 0), 0);
  auto boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "SetSize()で 0 を指定しました！");
}

// Where a record placed at (x, y) of a 20 × 15 stage is after SetSize.
struct Moved {
  int x, y;
};

// bLeft and bUp say that columns and rows are added or cut at the left and the top. Records then
// shift by new size minus old size: x = 10 + (25 - 20) = 15 when growing, 10 + (16 - 20) = 6 when
// cutting. With a flag at 0, the coordinate on that axis stays the same.
TEST_F(EdStageTest, SetSizeMovesRecordsWithTheAnchor) {
  const struct {
    const char* name;
    int nWidth, nHeight, bLeft, bUp;
    Moved to;  // of a block placed at (10, 7)
  } cases[] = {
      {"grow right and down", 25, 20, 0, 0, {10, 7}},
      {"grow left", 25, 20, 1, 0, {15, 7}},
      {"grow up", 25, 20, 0, 1, {10, 12}},
      {"grow left and up", 25, 20, 1, 1, {15, 12}},
      {"cut right and bottom", 16, 12, 0, 0, {10, 7}},
      {"cut left and top", 16, 12, 1, 1, {6, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cEdStage stage;
    stage.BlockAt(10, 7) = Block(3);
    stage.ItemAt(10, 7).m_wGraphicNo = 4;
    stage.CharaAt(10, 7) = Chara(5, false);
    ASSERT_EQ(stage.SetSize(c.nWidth, c.nHeight, c.bLeft, c.bUp), 1);
    EXPECT_EQ(stage.BlockAt(c.to.x, c.to.y).m_wGraphicNo, 3);
    EXPECT_EQ(stage.ItemAt(c.to.x, c.to.y).m_wGraphicNo, 4);
    EXPECT_EQ(stage.CharaAt(c.to.x, c.to.y).m_wGraphicNo, 5);
    // Counting over the whole vector, padding included, shows that the block was moved and not
    // copied. A stale cell left at the old place would make the count 2.
    int nPlaced = 0;
    for (const cEdBlock& e : stage.m_vMapBlock) nPlaced += e.m_wGraphicNo != 0;
    EXPECT_EQ(nPlaced, 1);
  }
}

TEST_F(EdStageTest, SetSizeDropsTheCutCells) {
  cEdStage stage;
  stage.BlockAt(0, 0) = Block(1);
  // The far corner survives the first cut: one column and one row go at the left and top, so (19,
  // 14) becomes (18, 13). The second cut to 10 x 10 then removes it.
  stage.BlockAt(19, 14) = Block(2);
  ASSERT_EQ(stage.SetSize(19, 14, 1, 1), 1);  // cut the left column and the top row
  EXPECT_EQ(stage.BlockAt(18, 13).m_wGraphicNo, 2);
  for (const cEdBlock& e : stage.m_vMapBlock) EXPECT_NE(e.m_wGraphicNo, 1);
  ASSERT_EQ(stage.SetSize(10, 10, 0, 0), 1);  // cut right and bottom
  for (const cEdBlock& e : stage.m_vMapBlock) EXPECT_EQ(e.m_wGraphicNo, 0);
}

// Blocks, items and enemies in cut cells are lost, but the player must survive a resize. For a cut
// player the shifted position still counts when cell 0 is taken: (1, 7) with four columns cut at
// the left becomes (-3, 7), and the nearest cell inside is (0, 7).
TEST_F(EdStageTest, SetSizeKeepsThePlayer) {
  const struct {
    const char* name;
    Moved from;
    int nWidth, nHeight, bLeft, bUp;
    bool bEnemyInCell0;  // of the new grid
    Moved to;
  } cases[] = {
      {"kept, grown left and up", {3, 4}, 25, 20, 1, 1, false, {8, 9}},
      {"kept, cut left and top", {10, 7}, 16, 12, 1, 1, false, {6, 4}},
      {"kept, cut right and bottom", {10, 7}, 16, 12, 0, 0, true, {10, 7}},
      // A player whose cell is cut off goes to cell 0 ...
      {"cut off on the right, cell 0 free", {19, 7}, 16, 12, 0, 0, false, {0, 0}},
      {"cut off on the left", {1, 7}, 16, 12, 1, 0, false, {0, 0}},
      {"cut off at the top left", {0, 0}, 16, 12, 1, 1, false, {0, 0}},
      // ... unless a character stands there: then to the nearest free cell.
      {"cut off on the right, cell 0 taken", {19, 7}, 16, 12, 0, 0, true, {15, 7}},
      {"cut off at the bottom right, cell 0 taken", {19, 14}, 16, 12, 0, 0, true, {15, 11}},
      {"cut off on the left, cell 0 taken", {1, 7}, 16, 12, 1, 0, true, {0, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cEdStage stage;
    // An enemy that lands in the new cell 0, or one in a cell that is cut.
    const Moved enemy = !c.bEnemyInCell0 ? Moved{19, 14} : c.bLeft ? Moved{4, 0} : Moved{0, 0};
    // For a left cut from 20 to 16 columns the enemy starts at (4, 0), since 4 - 4 = 0 brings it
    // into the new cell 0. Starting at (19, 14), it does not reach cell 0 in these rows.
    stage.CharaAt(enemy.x, enemy.y) = Chara(9, false);
    stage.CharaAt(c.from.x, c.from.y) = Chara(2, true);
    ASSERT_EQ(stage.SetSize(c.nWidth, c.nHeight, c.bLeft, c.bUp), 1);
    int x = -1, y = -1;
    ASSERT_TRUE(stage.FindPlayer(x, y));
    EXPECT_EQ(x, c.to.x);
    EXPECT_EQ(y, c.to.y);
    EXPECT_EQ(stage.CharaAt(x, y).m_wGraphicNo, 2);
    // The rescue must go round the enemy in cell 0, so that enemy has to be there unchanged
    // afterwards.
    if (c.bEnemyInCell0) {
      EXPECT_EQ(stage.CharaAt(0, 0).m_wGraphicNo, 9);
    }
  }
}

// Both first choices are blocked here, cell 0 and the nearest cell (15, 7). (15, 6) and (15, 8)
// are then equally near to (19, 7), and the scan meets row 6 first.
TEST_F(EdStageTest, RescuedPlayerNeverReplacesACharacter) {
  cEdStage stage;
  stage.CharaAt(0, 0) = Chara(9, false);
  stage.CharaAt(15, 7) = Chara(8, false);  // the nearest cell inside
  stage.CharaAt(19, 7) = Chara(2, true);
  ASSERT_EQ(stage.SetSize(16, 12, 0, 0), 1);
  EXPECT_EQ(stage.CharaAt(0, 0).m_wGraphicNo, 9);
  EXPECT_EQ(stage.CharaAt(15, 7).m_wGraphicNo, 8);
  int x = -1, y = -1;
  ASSERT_TRUE(stage.FindPlayer(x, y));
  EXPECT_EQ(x, 15);  // the nearest free cell, first in scan order
  EXPECT_EQ(y, 6);
}

// A coordinate is checked against the stage itself and not against the computed index. (20, 0) and
// (31, 0) lie within the pitch of 32, and (-1, 3) would compute to 3 * 32 - 1 = 95, a cell of
// another row, so a check of the index alone would accept them.
TEST_F(EdStageTest, CellsOutsideTheStageAreBadIndexes) {
  ErrLogSet(1, "errlog.txt");
  cEdStage stage;
  stage.BlockAt(3, 14) = Block(5);
  // The last pair is the smallest int, written as a subtraction because 2147483648 does not fit an
  // int literal. It covers coordinates whose index arithmetic would overflow.
  const struct {
    int x, y;
  } cells[] = {{3, -1}, {-1, 3}, {20, 0}, {31, 0}, {0, 15}, {-2147483647 - 1, -2147483647 - 1}};
  for (const auto& c : cells) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    // A new report for each cell, so that the message found below comes from this cell and not
    // from an earlier one.
    ReportCreate("report.txt");
    // Must read as empty in later rounds too, after the previous round has written graphic 6
    // through a bad index; such a write must not stay visible.
    EXPECT_EQ(stage.BlockAt(c.x, c.y).m_wGraphicNo, 0);
    stage.BlockAt(c.x, c.y) = Block(6);
    stage.CharaAt(c.x, c.y) = Chara(6, true);
    stage.ItemAt(c.x, c.y).m_wGraphicNo = 6;
    EXPECT_NE(qvtest::ReadFileBytes("report.txt").find("err V[-1]"), std::string::npos);
  }
  // Nothing of the grids changed.
  for (const cEdBlock& e : stage.m_vMapBlock) EXPECT_NE(e.m_wGraphicNo, 6);
  for (const cEdItem& e : stage.m_vMapItem) EXPECT_EQ(e.m_wGraphicNo, 0);
  // A player record was written through the bad indexes, and none of it may have reached the
  // character grid.
  EXPECT_FALSE(stage.HasPlayer());
  EXPECT_EQ(stage.BlockAt(3, 14).m_wGraphicNo, 5);
}

// The limits are clamped to the new size so that a span of 20 x 15 cells still fits: right to 30 -
// 1 = 29, left to 30 - 20 = 10, bottom to 20 - 1 = 19, top to 20 - 15 = 5.
TEST_F(EdStageTest, SetSizeClampsTheScrollLimits) {
  cEdStage stage;
  stage.m_nLimitLeft = 40;
  stage.m_nLimitRight = 59;
  stage.m_nLimitTop = 30;
  stage.m_nLimitBottom = 44;
  ASSERT_EQ(stage.SetSize(30, 20, 0, 0), 1);
  EXPECT_EQ(stage.m_nLimitLeft, 10);
  EXPECT_EQ(stage.m_nLimitRight, 29);
  EXPECT_EQ(stage.m_nLimitTop, 5);
  EXPECT_EQ(stage.m_nLimitBottom, 19);
}

// Levels 1 to 10 are the step count n itself, with a speed limit of 6 * n, so level 3 gives 18.
// Levels 15 and 19 run 5 and 9 steps, level minus 10, but keep the limit of 60. Levels 0 and 20
// are out of range and are stored as 10.
TEST_F(EdStageTest, HitLevel) {
  const struct {
    int nLevel, nStored, n;
    double dSpeedLimit;
  } cases[] = {{10, 10, 10, 60.0}, {15, 15, 5, 60.0}, {3, 3, 3, 18.0},   {19, 19, 9, 60.0},
               {1, 1, 1, 6.0},     {0, 10, 10, 60.0}, {20, 10, 10, 60.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nLevel);
    cEdStage stage;
    stage.SetHitLevel(c.nLevel);
    EXPECT_EQ(stage.m_nHitLevel, c.nStored);
    EXPECT_EQ(stage.m_nSubSteps, c.n);
    EXPECT_EQ(stage.m_dSubSteps, c.n);
    EXPECT_EQ(stage.m_dSubSteps2, c.n * c.n);
    EXPECT_EQ(stage.m_dSpeedLimit, c.dSpeedLimit);
    EXPECT_DOUBLE_EQ(stage.m_dSpeedLimitStep, c.dSpeedLimit / c.n);
    // Gravity is divided by n squared: for n = 5 it is 0.4 / 25 = 0.016. Added n times it makes
    // 0.4 / n, the same scale as the speed limit per step.
    EXPECT_DOUBLE_EQ(stage.m_dGravityStep, 0.4 / (c.n * c.n));
    EXPECT_EQ(stage.m_nSubSteps8, 8 * c.n);
    EXPECT_EQ(stage.m_nSubSteps6, 6 * c.n);
  }
}

// Validate repairs fields that point outside their range and fills what a new stage lacks. Three
// music entries allow indexes 0 to 2, so 3 falls back to 0 and 2 is kept. At 20 columns the left
// limit can only be 0.
TEST_F(EdStageTest, Validate) {
  g_Database.m_vBgm.resize(3);
  cEdStage stage;
  stage.m_nBgm = 3;
  stage.m_nLimitLeft = 5;
  stage.Validate();
  EXPECT_EQ(stage.m_nBgm, 0);
  EXPECT_EQ(stage.m_nLimitLeft, 0);
  // Validate also computes the step values, which are 0 in a new stage. Ten steps make the gravity
  // per step 0.4 / 100 = 0.004.
  EXPECT_EQ(stage.m_nSubSteps, 10);
  EXPECT_DOUBLE_EQ(stage.m_dGravityStep, 0.004);
  // Validate raises an empty palette to two entries: entry 0 stays blank and entry 1 is the
  // default record, which has no parent.
  ASSERT_EQ(stage.m_vBlock.size(), 2u);
  ASSERT_EQ(stage.m_vChara.size(), 2u);
  ASSERT_EQ(stage.m_vItem.size(), 2u);
  EXPECT_EQ(stage.m_vBlock[0].m_wGraphicNo, 0);
  EXPECT_EQ(stage.m_vBlock[1].m_wGraphicNo, g_PrjOption.m_DefBlock.m_wGraphicNo);
  EXPECT_EQ(stage.m_vChara[1].m_byParentKind, 0);
  stage.m_nBgm = 2;
  stage.Validate();
  EXPECT_EQ(stage.m_nBgm, 2);
}

// The palettes start with one, one and no entries, and each must come out with two. Entries that
// exist are kept; what entry 1 is filled with depends on m_bGameValidate.
TEST_F(EdStageTest, AShortStagePaletteIsCompletedByProgram) {
  // A marker that shows where entry 1 came from: the editor copies it out of the project options,
  // the game does not. TearDown resets the options.
  g_PrjOption.m_DefChara.m_nHP = 77;
  for (uint32_t bGame : {0u, 1u}) {
    SCOPED_TRACE(bGame ? "the game" : "the editor");
    cEdStage::m_bGameValidate = bGame;
    cEdStage stage;
    stage.m_vBlock.assign(1, Block(0));
    stage.m_vChara.assign(1, cEdChara());
    stage.m_vChara[0].m_strName = "entry 0";
    stage.m_vItem.clear();
    stage.Validate();
    ASSERT_EQ(stage.m_vBlock.size(), 2u);
    ASSERT_EQ(stage.m_vChara.size(), 2u);
    ASSERT_EQ(stage.m_vItem.size(), 2u);
    EXPECT_EQ(stage.m_vChara[0].m_strName, "entry 0");
    if (bGame) {
      // Plain default entries.
      EXPECT_EQ(stage.m_vBlock[1].m_wGraphicNo, 0);
      EXPECT_EQ(stage.m_vChara[1].m_nHP, cEdChara().m_nHP);
      EXPECT_EQ(stage.m_vItem[1].m_wGraphicNo, 0);
    } else {
      // Entry 1 is the project's default record of its kind.
      EXPECT_EQ(stage.m_vBlock[1].m_wGraphicNo, 1);
      EXPECT_EQ(stage.m_vChara[1].m_nHP, 77);
      EXPECT_EQ(stage.m_vItem[1].m_wGraphicNo, 1);
    }
  }
}

TEST_F(EdStageTest, PutChara) {
  cEdStage stage;
  stage.Validate();
  // A player on an empty cell is only assigned; saving keeps the last one.
  stage.PutChara(2, 1, Chara(1, true));
  stage.PutChara(4, 1, Chara(2, true));
  EXPECT_TRUE(IsPlayerChara(stage.CharaAt(2, 1)));
  // Of the two players, the one later in the scan stays: (4, 1) comes after (2, 1) in the same
  // row.
  stage.KeepOnePlayer();
  EXPECT_EQ(stage.CharaAt(2, 1).m_wGraphicNo, 0);
  EXPECT_EQ(stage.CharaAt(4, 1).m_wGraphicNo, 2);

  // An enemy on the player's cell moves the player to the first free cell.
  stage.CharaAt(0, 0) = Chara(7, false);
  // (0, 0) holds enemy 7, so the first free cell for the displaced player is (1, 0).
  stage.PutChara(4, 1, Chara(3, false));
  EXPECT_EQ(stage.CharaAt(4, 1).m_wGraphicNo, 3);
  EXPECT_EQ(stage.CharaAt(0, 0).m_wGraphicNo, 7);
  EXPECT_TRUE(IsPlayerChara(stage.CharaAt(1, 0)));

  // A player over an enemy empties every other cell without an enemy.
  stage.CharaAt(6, 6) = Chara(4, true);
  stage.PutChara(0, 0, Chara(5, true));
  EXPECT_EQ(stage.CharaAt(0, 0).m_wGraphicNo, 5);
  EXPECT_EQ(stage.CharaAt(1, 0).m_wGraphicNo, 0);
  EXPECT_EQ(stage.CharaAt(6, 6).m_wGraphicNo, 0);
  EXPECT_EQ(stage.CharaAt(4, 1).m_wGraphicNo, 3);

  // The placed record takes its control from itself, never from a parent.
  cEdChara heir = Chara(6, false);
  // Sets the inherit flag of each group, so the checks can show that PutChara clears group 1, the
  // control, and leaves group 0 alone.
  heir.m_bbInherit.assign(cEdChara::kInheritGroups, 1);
  stage.PutChara(8, 8, heir);
  EXPECT_EQ(stage.CharaAt(8, 8).m_bbInherit[1], 0);
  EXPECT_EQ(stage.CharaAt(8, 8).m_bbInherit[0], 1);
}

// The scan runs row by row, so (0, 2) comes after (3, 1) and is the player that stays. A scan by
// columns would keep (3, 1) instead.
TEST_F(EdStageTest, KeepOnePlayerLeavesEnemies) {
  cEdStage stage;
  stage.CharaAt(1, 1) = Chara(1, true);
  stage.CharaAt(2, 1) = Chara(2, false);
  stage.CharaAt(3, 1) = Chara(3, true);
  stage.CharaAt(0, 2) = Chara(4, true);
  stage.KeepOnePlayer();
  EXPECT_EQ(stage.CharaAt(1, 1).m_wGraphicNo, 0);
  EXPECT_EQ(stage.CharaAt(2, 1).m_wGraphicNo, 2);
  EXPECT_EQ(stage.CharaAt(3, 1).m_wGraphicNo, 0);
  EXPECT_EQ(stage.CharaAt(0, 2).m_wGraphicNo, 4);
  int x, y;
  ASSERT_TRUE(stage.FindPlayer(x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 2);
}

// Parent kind 2 means the palette of the stage that holds the record, and inherit group 0 is the
// name. The lookup must use this stage's own palette and not that of g_Stage.
TEST_F(EdStageTest, PlacedRecordsInheritFromTheStagesOwnPalette) {
  cEdStage stage;
  stage.Validate();
  stage.m_vBlock.resize(3);
  stage.m_vBlock[2].m_wGraphicNo = 5;
  stage.m_vBlock[2].m_strName = "parent";
  cEdBlock& e = stage.BlockAt(1, 1);
  e.m_wGraphicNo = 1;
  e.m_byParentKind = 2;
  e.m_wParentIndex = 2;
  e.m_bbInherit[0] = 1;  // the name
  stage.InheritStageBlock();
  EXPECT_EQ(stage.BlockAt(1, 1).m_strName, "parent");

  // Writing applies inheritance again.
  stage.m_vBlock[2].m_strName = "changed";
  // The palette name changed after the last inheritance, so the placed record still holds "parent"
  // when Save is called.
  ASSERT_EQ(stage.Save("stage.lumd_896"), 1);
  cEdStage read;
  ASSERT_EQ(read.Load("stage.lumd_896"), 1);
  EXPECT_EQ(read.BlockAt(1, 1).m_strName, "changed");

  // A parent beyond this stage's palette is dropped, whatever the program's
  // stage holds.
  g_Stage.m_vBlock.resize(10);
  stage.BlockAt(1, 1).m_wParentIndex = 7;
  stage.Validate();
  EXPECT_EQ(stage.BlockAt(1, 1).m_byParentKind, 0);
  EXPECT_EQ(stage.BlockAt(1, 1).m_wParentIndex, 0);
  // TearDown does not restore g_Stage, so the ten entries would otherwise stay for later tests.
  g_Stage = cEdStage();
}

// The name passes through two links: common entry 1 to stage entry 1 (kind 1), then stage entry 1
// to the placed record (kind 2). The stage palette has to be updated first, or the placed record
// would receive the old name.
TEST_F(EdStageTest, CommonPaletteChangesReachPlacedRecordsThroughTheStagePalette) {
  g_CommonPlt.m_vChara.resize(2);
  g_CommonPlt.m_vChara[1].m_wGraphicNo = 1;
  g_CommonPlt.m_vChara[1].m_strName = "common";
  cEdStage stage;
  stage.Validate();
  // Taken after Validate, which grows the vector from empty and would leave an earlier reference
  // dangling.
  cEdChara& entry = stage.m_vChara[1];
  entry.m_byParentKind = 1;
  entry.m_wParentIndex = 1;
  entry.m_bbInherit[0] = 1;
  cEdChara& placed = stage.CharaAt(3, 3);
  // Assigns the whole record, so the parent fields have to be set after it.
  placed = Chara(1, false);
  placed.m_byParentKind = 2;
  placed.m_wParentIndex = 1;
  placed.m_bbInherit[0] = 1;
  stage.InheritCommonChara();
  EXPECT_EQ(stage.m_vChara[1].m_strName, "common");
  EXPECT_EQ(stage.CharaAt(3, 3).m_strName, "common");
}

TEST_F(EdStageTest, StagePaletteFile) {
  PlatformCreateFolder("data");
  PlatformCreateFolder("data\\kavr");
  cEdStage stage;
  stage.Validate();
  stage.m_vItem.resize(3);
  stage.m_vItem[2].m_wGraphicNo = 4;
  stage.m_vItem[2].m_strName = "saved";
  ASSERT_EQ(stage.SavePalette("data\\kavr\\p.kavr"), 1);

  // Entry 2 is now gone while the record placed below still names it as parent. Validate must not
  // run before the load, as it would drop that parent.
  stage.m_vItem.resize(2);
  cEdItem& placed = stage.ItemAt(2, 2);
  placed.m_wGraphicNo = 1;
  placed.m_byParentKind = 2;
  placed.m_wParentIndex = 2;
  placed.m_bbInherit[0] = 1;
  ASSERT_EQ(stage.LoadPalette("data\\kavr\\p.kavr", 0), 1);
  ASSERT_EQ(stage.m_vItem.size(), 3u);
  EXPECT_EQ(stage.ItemAt(2, 2).m_strName, "saved");  // inherited again

  // A failed load returns 0 and leaves the three entries in place.
  EXPECT_EQ(stage.LoadPalette("data\\kavr\\missing.kavr", 0), 0);
  EXPECT_EQ(stage.m_vItem.size(), 3u);
}

}  // namespace
