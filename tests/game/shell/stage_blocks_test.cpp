// The block tests of the stage play scene on a hand-made block map: the
// hit kinds, the scans, walls, floors and ceilings with their push-out and
// triggers, the screen clamps and the blocked-position test.
#include <cmath>
#include <limits>

#include "tests/game/shell/block_stage_fixture.h"

namespace qvtest {
namespace {

using Ints = std::vector<int>;

// A bottom edge 3 dots into the floor row.
constexpr double kInFloor = 20 * 32 + 3 - 31;

// CellHitKind gives 0 for a free cell, 1 for a solid one and 2 for a deadly one. Its second
// argument is the group asking: the block with m_byIgnoreForce 1 is solid for 0 and free for 1. A
// block whose condition fails counts as absent, so CellBlock gives null for it, as it does for a
// cell number below the map.
TEST_F(BlockStageTest, HitKindsFollowTheTypeTheIgnoredGroupAndTheAppearance) {
  cEdBlock* pSolid = NewBlock(1);
  cEdBlock* pDeadly = NewBlock(2);
  cEdBlock* pPass = NewBlock(0);
  cEdBlock* pIgnored = NewBlock(1);
  pIgnored->m_byIgnoreForce = 1;
  cEdBlock* pHidden = NewBlock(1);
  pHidden->m_vCond.resize(1);  // a condition of kind 0 never holds
  Put(12, 12, pSolid);
  Put(13, 12, pDeadly);
  Put(14, 12, pPass);
  Put(15, 12, pIgnored);
  Put(16, 12, pHidden);
  EXPECT_EQ(scene_.CellHitKind(Cell(11, 12), 0), 0);
  EXPECT_EQ(scene_.CellHitKind(Cell(12, 12), 0), 1);
  EXPECT_EQ(scene_.CellHitKind(Cell(13, 12), 0), 2);
  EXPECT_EQ(scene_.CellHitKind(Cell(14, 12), 0), 0);
  EXPECT_EQ(scene_.CellHitKind(Cell(15, 12), 0), 1);
  EXPECT_EQ(scene_.CellHitKind(Cell(15, 12), 1), 0);
  EXPECT_EQ(scene_.CellHitKind(Cell(16, 12), 0), 0);
  EXPECT_EQ(scene_.CellBlock(Cell(16, 12)), nullptr);
  EXPECT_EQ(scene_.CellBlock(Cell(12, 12)), pSolid);
  EXPECT_EQ(scene_.CellBlock(-5), nullptr);
}

// The feet run from x 330 to 361, over columns 10 and 11, and the bottom edge at 643 lies in row
// 20. Kind 2 beats kind 1 wherever it lies under the feet, and the deadly block is recorded as
// floor and landing block even though the hero dies.
TEST_F(BlockStageTest, TheStrongestFloorWinsAndTiesGoToTheMiddleOfTheFeet) {
  cEdBlock* pSolid = NewBlock(1);
  cEdBlock* pDeadly = NewBlock(2);
  Put(10, 20, pSolid);
  Put(11, 20, pDeadly);
  cPlayer& hero = Hero(330, kInFloor);  // feet over both
  EXPECT_EQ(scene_.ScanBlocks(hero, 330, 643, 361, 643), Cell(11, 20));
  EXPECT_EQ(scene_.HitFloor(hero), 2);
  EXPECT_EQ(hero.m_pFloorBlock, pDeadly);
  EXPECT_EQ(hero.m_pLandBlock, pDeadly);

  // Two solid blocks: the one under the middle of the feet.
  cEdBlock* pOther = NewBlock(1);
  // Takes the place of the deadly block, so both cells are now of equal strength.
  Put(11, 20, pOther);
  // Column 11 starts at 352. From x 330 the middle of the feet is near 345, in column 10; from 340
  // it is near 355, in column 11.
  for (auto [x, pWant] : {std::pair{330.0, pSolid}, std::pair{340.0, pOther}}) {
    cPlayer& h = Hero(x, kInFloor);
    EXPECT_EQ(scene_.HitFloor(h), 0) << x;
    EXPECT_EQ(h.m_pFloorBlock, pWant) << x;
    EXPECT_EQ(h.m_dBottom, 20 * 32 - 1) << x;  // landed on the row
    EXPECT_EQ(h.m_bContact[cCharaBase::kContactBottom], 1) << x;
  }
}

// For the enemy, kind 2 acts as kind 1: it is pushed out and the result is 0. The hero gets 2 from
// the same cells.
TEST_F(BlockStageTest, AComputerKindCharacterTakesDeadlyBlocksAsWallsAndFloors) {
  cEdBlock* pDeadly = NewBlock(2);
  for (int x = 10; x < 14; ++x) Put(x, 20, pDeadly);
  Put(13, 18, pDeadly);
  TriggerChara& enemy = Enemy(330, kInFloor);
  EXPECT_EQ(scene_.HitFloor(enemy), 0);
  EXPECT_EQ(enemy.m_dBottom, 20 * 32 - 1);
  EXPECT_EQ(enemy.m_pFloorBlock, pDeadly);

  // Right edge 11 dots into the wall: moved left by 12.
  Body(enemy, 13 * 32 - 21, 18 * 32);
  // The list is compared whole below, so it must hold only what the wall test adds.
  enemy.triggers.clear();
  enemy.m_dVX = 1.0;
  enemy.m_dWalkX = 0.5;
  EXPECT_EQ(scene_.HitWallX(enemy), 0);
  EXPECT_EQ(enemy.m_dRight, 13 * 32 - 1);
  EXPECT_EQ(enemy.m_bContact[cCharaBase::kContactRight], 1);
  EXPECT_EQ(enemy.m_dWalkX, 0.0);
  EXPECT_EQ(enemy.m_nLastBlockSide, 1);
  // The last number goes with the side that was hit: 12 for the right, 11 for the left, as the
  // next test shows.
  EXPECT_EQ(enemy.triggers, (Ints{9, 10, 12}));

  // The hero dies on both.
  cPlayer& hero = Hero(13 * 32 - 21, 18 * 32);
  EXPECT_EQ(scene_.HitWallX(hero), 2);
  // A deadly wall does not push the hero out; he stays where he was hit.
  EXPECT_EQ(hero.m_dX, 13 * 32 - 21);
  // Hero places the one player again, so the reference taken above sees the new position.
  Hero(330, kInFloor);
  EXPECT_EQ(scene_.HitFloor(hero), 2);
}

// The body covers exactly column 11, x 352 to 383. Its left edge is on the block's first dot, so
// leaving to the right takes the full 32 dots, to 384.
TEST_F(BlockStageTest, ALeftEdgeOnABlockBoundaryInsideAWallMovesAWholeBlock) {
  Put(11, 15, NewBlock(1));
  TriggerChara& enemy = Enemy(11 * 32, 15 * 32);
  EXPECT_EQ(scene_.HitWallX(enemy), 0);
  EXPECT_EQ(enemy.m_dX, 12 * 32);
  EXPECT_EQ(enemy.m_bContact[cCharaBase::kContactLeft], 1);
  EXPECT_EQ(enemy.m_nLastBlockSide, 0);
  EXPECT_EQ(enemy.triggers, (Ints{9, 10, 11}));
}

// The walls cover x 352 to 415 and the body 362 to 393. Right first: the right edge goes back to
// 383, so x is 352, and the left test then pushes x to 384. Left first: x goes to 384, and the
// right test then brings it back to 352. Swapping the two tests changes where a squeezed character
// ends.
TEST_F(BlockStageTest, TheWallOnTheSideOfTheMovementIsTestedFirst) {
  Put(11, 15, NewBlock(1));
  Put(12, 15, NewBlock(1));
  // Both edges in a wall: the test that runs last decides where it ends.
  struct Case {
    const char* pName;
    double dVX;
    // Goes into m_bFly only; the block mode stays as Enemy set it. With it set, the right side is
    // tested first even when moving left.
    int bFlyStop;
    double dWantX;
  } cases[] = {
      {"moving right: right, then left", 1.0, 0, 384},
      {"moving left: left, then right", -1.0, 0, 352},
      {"standing: left first", 0.0, 0, 352},
      {"flying and stopping: right first", -1.0, 1, 384},
  };
  for (const Case& c : cases) {
    TriggerChara& enemy = Enemy(11 * 32 + 10, 15 * 32);
    enemy.m_dVX = c.dVX;
    enemy.m_bFly = c.bFlyStop;
    EXPECT_EQ(scene_.HitWallX(enemy), 0) << c.pName;
    EXPECT_EQ(enemy.m_dX, c.dWantX) << c.pName;
    EXPECT_EQ(enemy.m_bContact[cCharaBase::kContactRight], 1) << c.pName;
    EXPECT_EQ(enemy.m_bContact[cCharaBase::kContactLeft], 1) << c.pName;
  }
}

// The body's top is at 444, in row 13, and its middle in row 15, while the wall is in row 16.
// Probing just those two heights would miss it, so the number of probes must grow with the body.
TEST_F(BlockStageTest, AWallAnywhereDownTheSideIsFoundByTheProbes) {
  // A body 100 dots tall: the wall cell level with its lowest dots.
  Put(13, 16, NewBlock(1));
  TriggerChara& enemy = Enemy(13 * 32 - 10, 16 * 32 + 31 - 99, 32, 100);
  EXPECT_EQ(enemy.m_nProbeLast, 4);
  EXPECT_EQ(scene_.HitWallBoth(enemy), 0);
  EXPECT_EQ(enemy.m_dRight, 13 * 32 - 1);
}

// The bottom edge is 3 dots into the floor while the speed is upward. With m_bOld676 at 0 the
// floor is ignored and the bottom stays at 643; at 1 it lands on 639.
TEST_F(BlockStageTest, RisingWalkersLandOnlyWithTheOldLandingRule) {
  Put(10, 20, NewBlock(1));
  for (uint32_t bOld676 : {0u, 1u}) {
    g_SystemData.m_bOld676 = bOld676;
    TriggerChara& enemy = Enemy(330, kInFloor);
    enemy.m_dVY = -1.0;
    EXPECT_EQ(scene_.HitFloor(enemy), 0);
    EXPECT_EQ(enemy.m_bContact[cCharaBase::kContactBottom], static_cast<int>(bOld676)) << bOld676;
    EXPECT_EQ(enemy.m_dBottom, bOld676 ? 20 * 32 - 1 : 20 * 32 + 3) << bOld676;
  }
}

// HitFloor runs once per sub-step, so with 3 sub-steps the limit of 8 frames is 24 calls. The 23rd
// call must not yet set m_bAirborne.
TEST_F(BlockStageTest, EightFramesInTheAirMakeAFall) {
  scene_.m_nSubSteps = 3;
  TriggerChara& enemy = Enemy(330, kInFloor);
  for (int i = 0; i < 23; ++i) scene_.HitFloor(enemy);
  EXPECT_EQ(enemy.m_bAirborne, 0);
  scene_.HitFloor(enemy);
  EXPECT_EQ(enemy.m_bAirborne, 1);
  EXPECT_EQ(enemy.m_pFloorBlock, nullptr);

  for (int bRide : {1, 0}) {
    cPlayer& hero = Hero(330, kInFloor);
    hero.m_bRide = bRide;
    // Cleared by hand so that each pass counts from zero; a count left by the riding pass would
    // make the second one fall too early.
    hero.m_nFallCount = 0;
    hero.m_bAirborne = 0;
    hero.m_nJumpPhase = 0;
    for (int i = 0; i < 24; ++i) scene_.HitFloor(hero);
    EXPECT_EQ(hero.m_bAirborne, 1 - bRide) << bRide;
    EXPECT_EQ(hero.m_nJumpPhase, 1 - bRide) << bRide;
  }
}

// The heads of the enemy and the hero reach into both blocks of row 14. The enemy takes the deadly
// one as solid, is set to y 480 just under the row and loses its upward speed; the hero gets 2.
TEST_F(BlockStageTest, CeilingsStopTheRiseAndKillTheHeroWhenDeadly) {
  Put(10, 14, NewBlock(1));
  Put(11, 14, NewBlock(2));
  TriggerChara& enemy = Enemy(330, 14 * 32 + 20);
  enemy.m_dVY = -2.0;
  EXPECT_EQ(scene_.HitFloorCeiling(enemy), 0);
  EXPECT_EQ(enemy.m_dY, 15 * 32);
  EXPECT_EQ(enemy.m_bContact[cCharaBase::kContactTop], 1);
  EXPECT_EQ(enemy.m_dVY, 0.0);

  cPlayer& hero = Hero(330, 14 * 32 + 20);
  hero.m_dVY = -2.0;
  EXPECT_EQ(scene_.HitFloorCeiling(hero), 2);

  // A flyer that dies on blocks dies on a solid ceiling.
  TriggerChara& flyer = Enemy(320, 14 * 32 + 20, 16, 32);
  // At 16 dots wide from x 320 the flyer touches only the solid block in column 10, so the 2 comes
  // from its block mode and not from the deadly neighbour.
  flyer.m_bFly = 1;
  flyer.m_byBlockMode = cObj::kBlockDie;
  EXPECT_EQ(scene_.HitCeiling(flyer), 2);
}

// The ghost lies exactly over a deadly block, so a test that skipped the pass-through check would
// give a hit, a push or a trigger.
TEST_F(BlockStageTest, FlyersThatPassThroughBlocksAreNeverTested) {
  Put(10, 15, NewBlock(2));
  TriggerChara& ghost = Enemy(320, 15 * 32);
  ghost.m_bFly = 1;
  ghost.m_byBlockMode = cObj::kBlockPass;
  ghost.m_nSide = 0;  // even of the player kind on a deadly block
  using Test = int (cSceneStage::*)(cCharaBase&);
  for (Test t : {&cSceneStage::HitLeft, &cSceneStage::HitRight, &cSceneStage::HitWallX,
                 &cSceneStage::HitWallBoth, &cSceneStage::HitCeiling, &cSceneStage::HitFloor,
                 &cSceneStage::HitFloorCeiling, &cSceneStage::HitFloorCeilingBoth, &cSceneStage::IsBlocked}) {
    EXPECT_EQ((scene_.*t)(ghost), 0);
  }
  EXPECT_EQ(ghost.m_dX, 320);
  EXPECT_EQ(ghost.m_dY, 15 * 32);
  EXPECT_TRUE(ghost.triggers.empty());
}

// HitFloorCeilingBoth pushes out like the other tests but leaves m_nFallCount alone, so calling it
// does not bring a fall nearer.
TEST_F(BlockStageTest, TheBothTestsPushOutWithoutTheAirCounter) {
  cEdBlock* pSolid = NewBlock(1);
  Put(10, 20, pSolid);
  Put(10, 18, pSolid);
  TriggerChara& enemy = Enemy(330, kInFloor);
  EXPECT_EQ(scene_.HitFloorCeilingBoth(enemy), 0);
  EXPECT_EQ(enemy.m_dBottom, 20 * 32 - 1);
  EXPECT_EQ(enemy.m_nFallCount, 0);

  // Rising with the old rule off: neither the floor nor the ceiling.
  Body(enemy, 330, 18 * 32 + 20, 32, 64);
  // The 64-dot body has its head in row 18 and its feet in row 20, both solid, yet moving up it
  // keeps its place.
  enemy.m_dVY = -1.0;
  EXPECT_EQ(scene_.HitFloorCeilingBoth(enemy), 0);
  EXPECT_EQ(enemy.m_dY, 18 * 32 + 20);

  Body(enemy, 12 * 32, kOnFloor + 16);  // in the air: no count
  EXPECT_EQ(scene_.HitFloorCeilingBoth(enemy), 0);
  EXPECT_EQ(enemy.m_nFallCount, 0);
  EXPECT_EQ(enemy.m_pFloorBlock, nullptr);
}

// ScanFloor returns a cell, not proof of a block: the middle probe gives cell (10, 20), which is
// empty. The caller still has to ask for its hit kind. A result of 0 means nothing was probed.
TEST_F(BlockStageTest, ScanFloorProbesTheMiddleForNoCountAndNothingForANegativeOne) {
  Put(11, 20, NewBlock(1));
  TriggerChara& enemy = Enemy(330, kInFloor);
  EXPECT_EQ(scene_.ScanFloor(enemy), Cell(11, 20));  // three probes
  enemy.m_nProbeLast = 0;
  EXPECT_EQ(scene_.ScanFloor(enemy), Cell(10, 20));  // the middle only
  enemy.m_nProbeLast = -1;
  EXPECT_EQ(scene_.ScanFloor(enemy), 0);
  EXPECT_EQ(scene_.ScanBlocks(enemy, 330, 643, 361, 643), 0);
  enemy.m_nProbeLast = 1;
  EXPECT_EQ(scene_.ScanBlocks(enemy, 330, 600, 361, 643), 0);  // a slanted edge
}

// Converting a double that is infinite, not a number or out of range to an integer is undefined in
// C++, so positions must be limited before they become cells.
TEST_F(BlockStageTest, FarAwayBodiesProbeInsideTheMap) {
  const double kInf = std::numeric_limits<double>::infinity();
  const size_t nCells = g_BlockMap.m_vCell.size();
  for (double d : {1e300, -1e300, kInf, -kInf, std::nan("")}) {
    TriggerChara& enemy = Enemy(d, -d, 40, 40);
    // The cast turns a negative cell into a huge number, so this one comparison covers both ends
    // of the map.
    EXPECT_LT(static_cast<size_t>(scene_.ScanFloor(enemy)), nCells);
    EXPECT_LT(static_cast<size_t>(scene_.ScanBlocks(enemy, 1 << 30, -5, 1 << 30, 1 << 30)), nCells);
    // Nothing is expected of the results; these calls only have to get through such positions.
    scene_.HitWallBoth(enemy);
    scene_.HitFloorCeilingBoth(enemy);
    scene_.IsBlocked(enemy);
  }
}

// The enemy's left edge is at 415 and its bottom at 384, so a single dot overlaps the block. One
// dot to the right and one up, it is free.
TEST_F(BlockStageTest, TheBlockedTestTakesTheCornersAndTheBlockCharacters) {
  Put(12, 12, NewBlock(1));
  TriggerChara& enemy = Enemy(12 * 32 + 31, 11 * 32 + 1);  // bottom-left corner in the block
  EXPECT_EQ(scene_.IsBlocked(enemy), 1);
  EXPECT_EQ(scene_.CornerBlock(12 * 32 + 31, 11 * 32 + 1, 13 * 32 + 30, 12 * 32, 1), Cell(12, 12));
  Body(enemy, 12 * 32 + 32, 11 * 32);
  EXPECT_EQ(scene_.IsBlocked(enemy), 0);
  // No corner is in a block now, so the 1 below comes from the block characters alone.
  scene_.bTouches = 1;
  EXPECT_EQ(scene_.IsBlocked(enemy), 1);
}

// The clamps act only on an axis that scrolls automatically. Past the bottom, a walking hero is
// moved back and still gets 2, unlike at a deadly wall, where he is not moved.
TEST_F(BlockStageTest, TheScreenClampsHoldTheHeroOnTheAutoScrolledScreen) {
  // The screen over the whole stage proper (320 .. 960 x 320 .. 800).
  cPlayer& hero = Hero(500, 320 + 480 - 20);
  EXPECT_EQ(scene_.ClampScreenY(hero), 0);  // no automatic scroll, walking
  EXPECT_EQ(hero.m_dY, 320 + 480 - 20);

  scene_.m_ScrollY.m_bAuto = 1;
  EXPECT_EQ(scene_.ClampScreenY(hero), 2);
  // One dot further in than touching the edge: y 767 puts the bottom at 798, while the last dot of
  // the screen is 799.
  EXPECT_EQ(hero.m_dY, 320 + 480 - 32 - 1);
  EXPECT_EQ(hero.m_bContact[cCharaBase::kContactBottom], 1);

  Hero(500, 320 + 480 - 20).m_bFly = 1;
  EXPECT_EQ(scene_.ClampScreenY(hero), 0);  // a flyer is only pushed
  EXPECT_EQ(hero.m_dY, 320 + 480 - 32 - 1);

  // The screen's top is now 330, so a hero at 325 is carried along to it and does not die.
  scene_.m_ScrollY.m_dPos = 330;
  Hero(500, 325);
  EXPECT_EQ(scene_.ClampScreenY(hero), 0);
  EXPECT_EQ(hero.m_dY, 330);
  EXPECT_EQ(hero.m_bContact[cCharaBase::kContactTop], 1);

  scene_.m_ScrollX.m_bAuto = 1;
  Hero(320 + 640 - 20, 500);
  scene_.ClampScreenX(hero);
  EXPECT_EQ(hero.m_dX, 320 + 640 - 32 - 1);
  EXPECT_EQ(hero.m_bContact[cCharaBase::kContactRight], 1);
  scene_.m_ScrollX.m_dPos = 330;
  Hero(325, 500);
  scene_.ClampScreenX(hero);
  EXPECT_EQ(hero.m_dX, 330);
  EXPECT_EQ(hero.m_bContact[cCharaBase::kContactLeft], 1);
}

}  // namespace
}  // namespace qvtest
