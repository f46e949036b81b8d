// The world map's rules on small hand-made maps: the active page of an
// event, cleared and passable pages, which cells the walker enters, the
// cell index, a saved walker brought inside the map, the lives box and the
// lives a stage starts with.
#include "game/shell/world_map_walk.h"

#include <gtest/gtest.h>

#include <climits>

#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "game/records/save_data.h"

namespace qvtest {
namespace {

// A 5 x 3 map (pitch 8) of chip 0 (open) with chip 1 (impassable).
cEdWorldMap SmallMap() {
  cEdWorldMap map;
  // This is EXPECT and not ASSERT because a fatal gtest assertion can't be used in a function that
  // returns a value.
  EXPECT_EQ(map.SetSize(5, 3), 1);
  // Chip 1 has to exist before its flag is set, and the cells below refer to chips by index.
  map.m_vChip.resize(2);
  map.m_vChip[1].m_bBlock = 1;
  for (uint32_t& c : map.GetCells()) c = 0;
  return map;
}

// The conditions keep their defaults, which pass with fresh progress; a test sets just the
// condition it is about.
cEdWorldEntry Page(uint32_t nType, uint32_t nWorld) {
  cEdWorldEntry e;
  e.m_nType = nType;
  e.m_nWorldNo = nWorld;
  return e;
}

// The order of vPage matters: FindEntry takes the first page that passes, so a fallback page goes
// last.
void Place(cEdWorldMap& map, uint32_t x, uint32_t y, std::vector<cEdWorldEntry> vPage) {
  cEdWorldEvent ev;
  ev.m_vEntry = std::move(vPage);
  map.SetEvent(ev, x, y);
}

TEST(WorldMapWalk, TheFirstPassingPageIsActive) {
  cSaveData progress;
  cEdWorldEvent ev;
  ev.m_vEntry = {Page(kWorldEntryWorld, 1), Page(kWorldEntryRoad, 0), Page(kWorldEntryWall, 0)};
  // Both later pages pass: the earlier one is active.
  ev.m_vEntry[0].m_nCondWorld = 5;
  // The comparison is by address, because FindEntry returns a pointer into the event's own list.
  // World 5 isn't cleared yet, so page 0 fails and page 1 is taken.
  EXPECT_EQ(FindEntry(&ev, progress), &ev.m_vEntry[1]);
  progress.m_vWorldFlag[5] = 1;
  EXPECT_EQ(FindEntry(&ev, progress), &ev.m_vEntry[0]);
  EXPECT_EQ(FindEntry(nullptr, progress), nullptr);

  // The required total score is the best-score total.
  ev.m_vEntry[0].m_nCondScore = 100;
  // World 5 is still cleared here, so the score alone decides. The limit is inclusive: 99 falls
  // through to page 1 and 100 is enough for page 0.
  progress.m_nBestTotal = 99;
  EXPECT_EQ(FindEntry(&ev, progress), &ev.m_vEntry[1]);
  progress.m_nBestTotal = 100;
  EXPECT_EQ(FindEntry(&ev, progress), &ev.m_vEntry[0]);

  // A required world beyond the flags is never cleared.
  cEdWorldEvent lone;
  lone.m_vEntry = {Page(kWorldEntryRoad, 0)};
  // The page has no fallback behind it, so a failed condition shows as a null result. An index
  // past the flags must count as not cleared instead of being read.
  lone.m_vEntry[0].m_nCondWorld = 5000;
  EXPECT_EQ(FindEntry(&lone, progress), nullptr);
}

// Operators 6 and 7 are opposites, multiple of and not a multiple of: 9 is a multiple of 3, 10
// isn't. A compare value of 0 makes 6 true and 7 false without a division. INT_MIN by -1 would
// overflow in 32 bits. Unknown operators such as 8 fail even on equal values.
TEST(WorldMapWalk, VariableConditionsCompareInSixtyFourBits) {
  struct Case {
    int32_t nValue;  // common variable 7
    uint32_t nOp;
    int32_t nCompare;
    bool bActive;
  } cases[] = {
      {3, 0, 3, true},  {3, 0, 4, false},          {3, 1, 4, true},         {3, 2, 3, true},
      {3, 3, 2, false}, {3, 4, 3, false},          {2, 5, 3, true},         {12345, 6, 0, true},
      {0, 6, 0, true},  {12345, 7, 0, false},      {9, 6, 3, true},         {-9, 6, 3, true},
      {10, 7, 3, true}, {INT_MIN, 6, -1, true},    {INT_MIN, 7, -1, false}, {INT_MIN, 6, INT_MIN, true},
      {3, 8, 3, false}, {3, 0xFFFFFFFF, 3, false},
  };
  for (const Case& c : cases) {
    cSaveData progress;
    progress.m_vCommonVar[7] = c.nValue;
    cEdWorldEvent ev;
    ev.m_vEntry = {Page(kWorldEntryRoad, 0)};
    ev.m_vEntry[0].m_nCondVar = 7;
    ev.m_vEntry[0].m_nCondOp = c.nOp;
    ev.m_vEntry[0].m_nCondValue = c.nCompare;
    // The event has a single page, so a non-null result means exactly that its variable condition
    // held.
    EXPECT_EQ(FindEntry(&ev, progress) != nullptr, c.bActive)
        << c.nValue << " op " << c.nOp << " " << c.nCompare;
  }
  // A variable beyond the list reads 0.
  cSaveData progress;
  cEdWorldEvent ev;
  ev.m_vEntry = {Page(kWorldEntryRoad, 0)};
  // Unlike a world past the flags, which fails its condition, a variable past the list takes part
  // in the comparison as 0, and 0 against 0 passes.
  ev.m_vEntry[0].m_nCondVar = 99999;
  ev.m_vEntry[0].m_nCondValue = 0;
  EXPECT_NE(FindEntry(&ev, progress), nullptr);
}

TEST(WorldMapWalk, WorldZeroCountsAsClearedAndPassable) {
  cSaveData progress;
  cEdWorldEntry e = Page(kWorldEntryWorld, 0);
  EXPECT_TRUE(IsCleared(e, progress));
  EXPECT_TRUE(IsPassable(e, progress));
  // World 3 has a flag that isn't set, so the page is neither cleared nor passable. m_bPassable
  // then opens the way without the world being cleared.
  e.m_nWorldNo = 3;
  EXPECT_FALSE(IsCleared(e, progress));
  EXPECT_FALSE(IsPassable(e, progress));
  e.m_bPassable = 1;
  EXPECT_TRUE(IsPassable(e, progress));
  e.m_nWorldNo = 100000;  // beyond the flags
  e.m_bPassable = 0;
  EXPECT_FALSE(IsCleared(e, progress));
  EXPECT_TRUE(IsStageEntry(&e));
  EXPECT_FALSE(IsStageEntry(nullptr));
}

// The direction bits are 1 left, 2 right, 4 up and 8 down. With two bits set the horizontal one
// wins, so 1 | 8 faces left. StepWalker isn't told the old facing: bTurned means that a direction
// was given, not that the facing changed.
TEST(WorldMapWalk, AClosedMapKeepsTheWalkerWhileTheFacingTurns) {
  cEdWorldMap map = SmallMap();
  for (uint32_t& c : map.GetCells()) c = 1;
  cSaveData progress;
  const struct {
    uint16_t wDir;
    int32_t nFacing;
  } steps[] = {{1, kFaceLeft}, {2, kFaceRight},    {4, kFaceUp},
               {8, kFaceDown}, {1 | 8, kFaceLeft}, {2 | 4, kFaceRight}};
  for (const auto& s : steps) {
    const cWalkStep step = StepWalker(map, progress, 2, 1, s.wDir);
    EXPECT_TRUE(step.bTurned);
    EXPECT_FALSE(step.bMoved);
    EXPECT_EQ(step.nFacing, s.nFacing) << s.wDir;
    EXPECT_EQ(step.x, 2);
    EXPECT_EQ(step.y, 1);
  }
  const cWalkStep none = StepWalker(map, progress, 2, 1, 0);
  EXPECT_FALSE(none.bTurned);
  EXPECT_FALSE(none.bMoved);
}

TEST(WorldMapWalk, PagesAndChipsDecideTheCells) {
  cEdWorldMap map = SmallMap();
  map.GetCells()[1] = 1;                             // (1, 0) impassable
  // Rows are 8 cells apart although the map is 5 wide, so (1, 1) is cell (1 << 3) + 1 = 9. An
  // index made with the width would hit another cell.
  map.GetCells()[(1 << map.m_nPitchShift) + 1] = 1;  // (1, 1) impassable, but a road
  Place(map, 1, 1, {Page(kWorldEntryRoad, 0)});
  Place(map, 3, 1, {Page(kWorldEntryWall, 0)});
  // A wall that opens once world 2 is cleared.
  cEdWorldEntry open = Page(kWorldEntryRoad, 0);
  open.m_nCondWorld = 2;
  // The conditional road has to come before the wall; the other way round the wall would pass
  // first and the cell would never open.
  Place(map, 2, 2, {open, Page(kWorldEntryWall, 0)});
  // An event without an active page blocks only by its chip.
  cEdWorldEntry never = Page(kWorldEntryWall, 0);
  never.m_nCondWorld = 9;
  Place(map, 4, 2, {never});
  cSaveData progress;

  EXPECT_FALSE(CellOpen(map, progress, 1, 0));
  EXPECT_TRUE(CellOpen(map, progress, 1, 1));
  EXPECT_FALSE(CellOpen(map, progress, 3, 1));
  EXPECT_FALSE(CellOpen(map, progress, 2, 2));
  EXPECT_TRUE(CellOpen(map, progress, 4, 2));
  // CellOpen refuses cells outside the map, whereas CellIndex clamps them to the edge.
  EXPECT_FALSE(CellOpen(map, progress, -1, 0));
  EXPECT_FALSE(CellOpen(map, progress, 5, 0));
  // Setting the flag is enough to open (2, 2), with no change to the map. The last step of this
  // test relies on it too.
  progress.m_vWorldFlag[2] = 1;
  EXPECT_TRUE(CellOpen(map, progress, 2, 2));

  // Steps: onto the road, refused by the wall, stopped at the edges.
  cWalkStep step = StepWalker(map, progress, 0, 1, 2);
  EXPECT_TRUE(step.bMoved);
  EXPECT_EQ(step.x, 1);
  step = StepWalker(map, progress, 2, 1, 2);
  EXPECT_FALSE(step.bMoved);
  EXPECT_EQ(step.nFacing, kFaceRight);
  // At the edge the target is brought back to (0, 0), which is open, so bMoved is set although the
  // position stays the same. A caller can't take bMoved as proof of a new cell.
  step = StepWalker(map, progress, 0, 0, 1);
  EXPECT_TRUE(step.bMoved);  // the cell it stands on
  EXPECT_EQ(step.x, 0);
  EXPECT_EQ(step.nFacing, kFaceLeft);
  step = StepWalker(map, progress, 4, 2, 8);
  EXPECT_EQ(step.y, 2);
  step = StepWalker(map, progress, 2, 1, 8);  // onto the opened wall
  EXPECT_TRUE(step.bMoved);
  EXPECT_EQ(step.y, 2);
  EXPECT_EQ(step.nFacing, kFaceDown);
}

// Each coordinate is clamped first, then the index is (y << 3) + x. So (7, -5) becomes (4, 0) and
// gives 4, and (1, 3) becomes (1, 2) and gives 17. Clamping to the width, not the pitch, keeps (5,
// 0) out of the unused cells at the row's end.
TEST(WorldMapWalk, CellIndexClampsIntoTheMap) {
  const cEdWorldMap map = SmallMap();  // 5 x 3, shift 3
  ASSERT_EQ(map.m_nPitchShift, 3u);
  const struct {
    int64_t x, y;
    uint32_t nIndex;
  } cases[] = {{0, 0, 0},
               {4, 2, 20},
               {-1, 1, 8},
               {-100000, 2, 16},
               {5, 0, 4},
               {INT64_MAX, 1, 12},
               {2, -1, 2},
               {7, -5, 4},
               {1, 3, 17},
               {1, INT64_MAX, 17},
               {INT64_MIN, INT64_MIN, 0}};
  for (const auto& c : cases) EXPECT_EQ(CellIndex(map, c.x, c.y), c.nIndex) << c.x << ", " << c.y;
  cEdWorldMap empty;
  // With no column to clamp to, the answer is plainly 0.
  empty.m_nWidth = 0;
  EXPECT_EQ(CellIndex(empty, 3, 3), 0u);
}

TEST(WorldMapWalk, ASavedWalkerIsBroughtInsideTheMap) {
  const cEdWorldMap map = SmallMap();
  const struct {
    int32_t x, y, nFacing;
    int32_t wx, wy, wFacing;
  } cases[] = {{2, 1, 3, 2, 1, 3},
               {-7, 9, 4, 0, 2, 0},
               {INT32_MAX, INT32_MIN, -1, 4, 0, 0},
               {4, 2, 2, 4, 2, 2},
               {5, 3, INT32_MIN, 4, 2, 0}};
  for (const auto& c : cases) {
    int32_t x = c.x, y = c.y, nFacing = c.nFacing;
    // The position goes to the nearest cell, but a facing out of range becomes 0 and not the
    // nearest value: 4 turns into 0, not 3.
    ClampWalker(map, x, y, nFacing);
    EXPECT_EQ(x, c.wx);
    EXPECT_EQ(y, c.wy);
    EXPECT_EQ(nFacing, c.wFacing);
  }
}

// The box starts at 605 - 16 x digits: 10 has two digits and gives 573, INT32_MAX has ten and
// gives 445. Infinite lives take the room of one digit.
TEST(WorldMapWalk, TheLivesBoxGrowsLeftByDigits) {
  EXPECT_EQ(LivesDigits(kLivesInfinite), 1);
  EXPECT_EQ(LivesBoxX(kLivesInfinite), 605 - 16);
  EXPECT_EQ(LivesBoxX(0), 589);
  EXPECT_EQ(LivesBoxX(9), 589);
  EXPECT_EQ(LivesBoxX(10), 573);
  EXPECT_EQ(LivesBoxX(999998), 605 - 96);
  EXPECT_EQ(LivesBoxX(INT32_MAX), 605 - 160);
}

TEST(WorldMapWalk, LivesAtTheStageStart) {
  cSystemData system;
  cSaveData progress;
  system.m_nnLives.assign(4, 0);
  system.m_nnLivesInfinite.assign(4, 0);
  system.m_nnLives[0] = 3;
  system.m_bShareLives = 0;
  progress.m_nLives = 7;
  // Without shared lives the stage starts with the system's 3 and the saved 7 is ignored. With
  // them it starts with the saved lives plus one, 7 + 1 = 8.
  EXPECT_EQ(StageStartLives(system, progress), 3);
  system.m_bShareLives = 1;
  EXPECT_EQ(StageStartLives(system, progress), 8);
  // Stored lives near the largest int do not wrap.
  progress.m_nLives = INT32_MAX;
  EXPECT_EQ(StageStartLives(system, progress), INT32_MAX);
  // The infinite flag is tested with lives shared and not shared, and it wins over the count both
  // times.
  system.m_nnLivesInfinite[0] = 1;
  EXPECT_EQ(StageStartLives(system, progress), kLivesInfinite);
  system.m_bShareLives = 0;
  EXPECT_EQ(StageStartLives(system, progress), kLivesInfinite);
  // The kept lives are not touched.
  EXPECT_EQ(progress.m_nLives, INT32_MAX);
}

}  // namespace
}  // namespace qvtest
