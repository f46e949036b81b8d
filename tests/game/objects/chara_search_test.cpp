// The comparison operators and the character searches: nearest by
// |dx| + |dy| in the three modes, the first passing one of a list or of a
// keyed vector, and each filter.
#include "game/objects/chara_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <vector>

#include "tests/game/objects/objects_fixture.h"

namespace qvtest {
namespace {

// Checks the integer comparison and the character searches that share one filter type, using small
// hand-built sets. The fixture's helper adds a character to the fake stage and to a list in call
// order; the tests then change flags, entries or variables and search again. Later expectations
// rest on the deaths and settings left by earlier steps, so the order of statements within a test
// matters. The filter cases run through both the list search and the nearest search, which must
// agree.
TEST(CmpByOpTest, OperatorsZeroToSeven) {
  struct Case {
    int64_t l, r;
    // In order from 0: equal, not equal, at least, at most, greater, less, multiple of, not a
    // multiple of. With r = 0 operator 6 gives 1 and operator 7 gives 0, so no division by zero
    // may happen. Operators outside the range, here 8 and -1, give 0.
    int nOp;
    int nResult;
  } cases[] = {
      {3, 3, 0, 1},   {3, 4, 0, 0},         {3, 4, 1, 1},  {3, 3, 1, 0},  {4, 3, 2, 1},  {3, 3, 2, 1},
      {2, 3, 2, 0},   {3, 3, 3, 1},         {4, 3, 3, 0},  {4, 3, 4, 1},  {3, 3, 4, 0},  {2, 3, 5, 1},
      {3, 3, 5, 0},   {9, 3, 6, 1},         {-9, 3, 6, 1}, {10, 3, 6, 0}, {10, 0, 6, 1}, {10, 3, 7, 1},
      {-10, 3, 7, 1}, {9, 3, 7, 0},         {10, 0, 7, 0}, {0, 5, 6, 1},  {9, -3, 6, 1}, {3, 3, 8, 0},
      {3, 3, -1, 0},  {INT64_MIN, 2, 6, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CmpByOp(c.l, c.r, c.nOp), c.nResult) << c.l << " op " << c.nOp << " " << c.r;
}

class SearchTest : public ObjectsTest {
 protected:
  // An active character of group 1 whose cell centre on the screen is
  // (x, y); columns 0 to 9 of the stage lie on the screen.
  cTestChara* At(int nColumn, int x, int y) {
    cTestChara* p = stage_.AddChara(FakeEntry(1, 1), nColumn, 2);
    p->m_bActive = 1;
    // Half of a 32-pixel cell is 16, so x = 103 puts the left edge at 87. The rectangle is set by
    // hand and need not agree with the column.
    p->m_rcScreen.nLeft = x - 16;
    p->m_rcScreen.nTop = y - 16;
    list_.push_back(p);
    return p;
  }
  cFakeStage stage_{EmptyMap(40, 10)};
  std::list<cCharaBase*> list_;
  cCharaFilter all_;
};

TEST_F(SearchTest, NearestByManhattanDistanceFirstOfEquals) {
  cTestChara* pA = At(1, 103, 104);  // 3 right, 4 down: 7
  cTestChara* pB = At(2, 106, 100);  // 6 right: 6
  // A straight-line distance would choose pA, 5 against 6; the sum of the axes chooses pB, 6
  // against 7.
  EXPECT_EQ(FindNearest(100, 100, list_, kSearchAll, all_), pB);
  cTestChara* pC = At(3, 94, 100);  // 6 left: 6, later in the list
  EXPECT_EQ(FindNearest(100, 100, list_, kSearchAll, all_), pB);
  // Reversing the list swaps which of the two at distance 6 comes first, which shows that a tie
  // goes to list order and not to the side.
  list_.reverse();
  EXPECT_EQ(FindNearest(100, 100, list_, kSearchAll, all_), pC);
  pB->m_bActive = 0;
  pC->m_bActive = 0;
  EXPECT_EQ(FindNearest(100, 100, list_, kSearchAll, all_), pA) << "outside the active range";
  EXPECT_EQ(FindNearest(100, 100, {}, kSearchAll, all_), nullptr);
}

TEST_F(SearchTest, ModesOnAndOffScreen) {
  cTestChara* pOn = At(5, 500, 100);
  cTestChara* pOff = At(20, 110, 100);  // off the screen, though its rectangle is near
  ASSERT_TRUE(pOn->IsOnScreen());
  ASSERT_FALSE(pOff->IsOnScreen());
  // The distances are 400 for pOn and 10 for pOff, so being on screen outranks being near in this
  // mode.
  EXPECT_EQ(FindNearest(100, 100, list_, kSearchOnScreenFirst, all_), pOn);
  EXPECT_EQ(FindNearest(100, 100, list_, kSearchAll, all_), pOff);
  EXPECT_EQ(FindNearest(100, 100, list_, kSearchOnScreen, all_), pOn);
  // An unknown mode finds nothing; it does not fall back to one of the three.
  EXPECT_EQ(FindNearest(100, 100, list_, 3, all_), nullptr);
  EXPECT_EQ(FindNearest(100, 100, list_, -1, all_), nullptr);
  pOn->m_bDead = 1;
  EXPECT_EQ(FindNearest(100, 100, list_, kSearchOnScreenFirst, all_), pOff) << "the second walk";
  EXPECT_EQ(FindNearest(100, 100, list_, kSearchOnScreen, all_), nullptr);

  // FindNearestChara: shots pass through invincible kind 2; on screen only
  // when the stage gives no damage off screen.
  pOn->m_bDead = 0;
  stage_.m_bNoDamageOffScreen = 0;
  EXPECT_EQ(FindNearestChara(100, 100, list_), pOn);
  pOn->m_Entry.m_byInvincible = 2;
  EXPECT_EQ(FindNearestChara(100, 100, list_), pOff);
  pOn->m_Entry.m_byInvincible = 1;
  stage_.m_bNoDamageOffScreen = 1;
  // Kind 1 does not stop a shot from choosing its target. With the off-screen flag set, the next
  // check has no second walk to fall back on, so kind 2 on screen leaves nullptr.
  EXPECT_EQ(FindNearestChara(100, 100, list_), pOn);
  pOn->m_Entry.m_byInvincible = 2;
  EXPECT_EQ(FindNearestChara(100, 100, list_), nullptr);
}

TEST_F(SearchTest, EachFilter) {
  cTestChara* p = At(1, 100, 100);
  p->m_Entry.m_byCharaId = 7;
  p->m_vVar[3] = -12;
  struct Case {
    const char* pWhat;
    // The rows fill this by position: ID flag and ID, variable flag, number, value and operator,
    // serial flag, three exclusions, then the serial. A field inserted in the middle would
    // silently change what the rows mean. Variable numbers 0 and 9 fail the filter outright.
    cCharaFilter f;
    int bPasses;
  } cases[] = {
      {"no filter", {}, 1},
      {"ID equal", {1, 7}, 1},
      {"ID other", {1, 8}, 0},
      {"variable multiple of 4 (|-12|)", {0, 0, 1, 3, 4, 6}, 1},
      {"variable > 0", {0, 0, 1, 3, 0, 4}, 0},
      {"variable = -12", {0, 0, 1, 3, -12, 0}, 1},
      {"variable number 0", {0, 0, 1, 0, 0, 0}, 0},
      {"variable number 9", {0, 0, 1, 9, 0, 0}, 0},
      {"exclude own serial", {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, p->m_nSerial}, 0},
      {"exclude another serial", {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, p->m_nSerial + 1}, 1},
      {"serial given, flag clear", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, p->m_nSerial}, 1},
      {"exclusions that do not apply", {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0}, 1},
  };
  for (const Case& c : cases) {
    // The list holds one character, so a result other than p means that the filter rejected it.
    EXPECT_EQ(FindCharaInList(list_, c.f) == p, c.bPasses == 1) << c.pWhat;
    EXPECT_EQ(FindNearest(0, 0, list_, kSearchAll, c.f) == p, c.bPasses == 1) << c.pWhat;
  }
  cCharaFilter f;
  f.bExcludeInvincible1 = 1;
  p->m_Entry.m_byInvincible = 1;
  EXPECT_EQ(FindCharaInList(list_, f), nullptr);
  // A fresh filter drops the flag set before, so the next result depends on one exclusion alone.
  f = cCharaFilter();
  f.bExcludeInvincible2 = 1;
  EXPECT_EQ(FindCharaInList(list_, f), p);
  p->m_Entry.m_byInvincible = 2;
  EXPECT_EQ(FindCharaInList(list_, f), nullptr);
  f = cCharaFilter();
  f.bExcludeBlock = 1;
  p->m_Entry.m_bBlock = 1;
  EXPECT_EQ(FindCharaInList(list_, f), nullptr);
  p->m_bDead = 1;
  EXPECT_EQ(FindCharaInList(list_, all_), nullptr);
}

TEST_F(SearchTest, FirstInListAndNewestInVector) {
  cTestChara* pA = At(1, 0, 0);
  cTestChara* pB = At(2, 0, 0);
  cTestChara* pC = At(3, 0, 0);
  pB->m_nForce = 3;
  EXPECT_EQ(FindCharaInList(list_, all_), pA);
  pA->m_bDead = 1;
  EXPECT_EQ(FindCharaInList(list_, all_), pB);

  const std::vector<cCharaKey> v = {{pA, 5}, {pB, 5}, {pC, 5}, {nullptr, 5}, {pC, 6}};
  // The walk goes from the back: the key 6 entry and the null one are passed over, then pC matches
  // before pA.
  EXPECT_EQ(FindCharaInVector(v, 5, 1, 0, all_), pC);
  EXPECT_EQ(FindCharaInVector(v, 5, 3, 0, all_), pB);
  EXPECT_EQ(FindCharaInVector(v, 5, 7, 1, all_), pC) << "all groups";
  EXPECT_EQ(FindCharaInVector(v, 6, 3, 0, all_), nullptr);
  EXPECT_EQ(FindCharaInVector(v, 4, 1, 1, all_), nullptr);
  pC->m_bDead = 1;
  // pA has been dead since the list search above, so pB is the one left under key 5 once the group
  // is ignored.
  EXPECT_EQ(FindCharaInVector(v, 5, 7, 1, all_), pB);
  EXPECT_EQ(FindCharaInVector(v, 5, 1, 0, all_), nullptr) << "the dead one of group 1 only";
}

}  // namespace
}  // namespace qvtest
