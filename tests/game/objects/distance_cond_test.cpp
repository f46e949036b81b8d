// Distance conditions: the ranges on one axis, the judge with its vertical
// lower-end rule and trace line, and the evaluation by direction, subject
// and facing, with the circle on a wide stage.
#include "game/objects/distance_cond.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/report.h"
#include "data_model/cond.h"
#include "tests/game/objects/objects_fixture.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

// A distance condition: direction, half blocks + dots, 0 "以内" or 1 "外".
cCond DistCond(int nDir, int32_t nHbl, int16_t sDots = 0, int nSubject = 0, int nCompare = 0) {
  cCond c;
  c.m_byKind = kCondDistance;
  c.m_byAxis = static_cast<uint8_t>(nDir);
  c.m_nValue = nHbl;
  c.m_sRightVar = sDots;
  c.m_bySubject = static_cast<uint8_t>(nSubject);
  c.m_byCompare = static_cast<uint8_t>(nCompare);
  return c;
}

TEST(JudgeRangeTest, EdgesAroundTheCell) {
  struct Case {
    int64_t nBefore, nAfter;
    int bBoth;
    int64_t nNear, nFar;
  } cases[] = {
      {0, 0, 1, 100, 132},   // both sides at 0: the cell itself (100 + 2 x 16)
      {20, 20, 1, 80, 152},  // both sides
      {0, 0, 0, 116, 116},   // one side at 0: the centre alone
      {0, 20, 0, 116, 152},  // after: centre to far edge + d
      {20, 0, 0, 80, 116},   // before
      {20, 0, 1, 80, 116},   // both-sided with one reach 0 keeps the centre
      {-8, 0, 0, 108, 116},  // a negative reach from a file
  };
  for (const Case& c : cases) {
    int64_t nNear = 0;
    int64_t nFar = 0;
    cObj::JudgeRange(nNear, nFar, 100, 33, c.nBefore, c.nAfter, c.bBoth);  // h = 16
    EXPECT_EQ(nNear, c.nNear) << c.nBefore << " " << c.nAfter << " " << c.bBoth;
    EXPECT_EQ(nFar, c.nFar) << c.nBefore << " " << c.nAfter << " " << c.bBoth;
  }
  // 64 bits: no overflow at the ends of the screen rectangles.
  int64_t nNear = 0;
  int64_t nFar = 0;
  cObj::JudgeRange(nNear, nFar, INT32_MAX, 32, 1 << 24, 1 << 24, 1);
  EXPECT_EQ(nFar, int64_t{INT32_MAX} + 32 + (1 << 24));
}

class DistanceTest : public ObjectsTest {
 protected:
  DistanceTest() {
    owner_ = stage_.AddChara(FakeEntry(1, 1), 2, 2);  // cell 384..415 both ways
    hero_ = stage_.AddChara(FakeEntry(0, 0), 8, 8);
    stage_.m_pHero = hero_;
  }
  // Puts the hero's cell left (top) at a screen position; the evaluation
  // recomputes its rectangle.
  void HeroAt(double x, double y) {
    hero_->m_dX = x + hero_->m_nCellOfsX;
    hero_->m_dY = y + hero_->m_nCellOfsY;
    hero_->m_dRight = hero_->m_dX + hero_->m_nWidth - 1;
    hero_->m_dBottom = hero_->m_dY + hero_->m_nHeight - 1;
  }
  int Eval(const cCond& c) { return owner_->EvalDistanceCond(c); }

  cFakeStage stage_{EmptyMap(30, 20)};
  cTestChara* owner_;
  cTestChara* hero_;
};

TEST_F(DistanceTest, DistanceZeroSideIsTheCellFrontTheCentre) {
  struct Case {
    int nDir;
    double x;
    int bIn;
  } cases[] = {
      // "横" at 0: the range 384 .. 416; the hero's span is x .. x + 31.
      {kDistSide, 416, 1},
      {kDistSide, 417, 0},
      {kDistSide, 353, 1},
      {kDistSide, 352, 0},
      // "前" at 0 (facing left or right alike): the centre column 400.
      {kDistFront, 400, 1},
      {kDistFront, 401, 0},
      {kDistFront, 369, 1},
      {kDistFront, 368, 0},
  };
  for (const Case& c : cases) {
    HeroAt(c.x, 384);
    EXPECT_EQ(Eval(DistCond(c.nDir, 0)), c.bIn) << c.nDir << " " << c.x;
    EXPECT_EQ(Eval(DistCond(c.nDir, 0, 0, 0, 1)), 1 - c.bIn) << "外 " << c.nDir << " " << c.x;
  }
  // Half blocks and dots add up: 1 hbl + 4 dots reach to 436.
  HeroAt(436, 384);
  EXPECT_EQ(Eval(DistCond(kDistSide, 1, 4)), 1);
  HeroAt(437, 384);
  EXPECT_EQ(Eval(DistCond(kDistSide, 1, 4)), 0);
  EXPECT_EQ(Eval(DistCond(kDistSide, 1, 5)), 1);
}

TEST_F(DistanceTest, ConditionListsOfTheOwnerMeasureFromIt) {
  // The scene's evaluator hands kind 7 to the subject as the owner.
  HeroAt(416, 384);
  EXPECT_EQ(stage_.EvalCondList({DistCond(kDistSide, 0)}, 0, owner_), 1);
  EXPECT_EQ(stage_.EvalCondList({DistCond(kDistSide, 0), DistCond(kDistSide, 0, 0, 0, 1)}, 1, owner_), 1);
  EXPECT_EQ(stage_.EvalCondList({DistCond(kDistSide, 0), DistCond(kDistSide, 0, 0, 0, 1)}, 0, owner_), 0);
  HeroAt(417, 384);
  EXPECT_EQ(stage_.EvalCondList({DistCond(kDistSide, 0)}, 0, owner_), 0);
}

TEST_F(DistanceTest, FrontAndBackFollowTheFacing) {
  owner_->m_nDir = 0;  // facing left: "前" reaches 32 to the left
  HeroAt(340, 384);
  EXPECT_EQ(Eval(DistCond(kDistFront, 2)), 1);
  EXPECT_EQ(Eval(DistCond(kDistBack, 2)), 0);
  HeroAt(440, 384);
  EXPECT_EQ(Eval(DistCond(kDistFront, 2)), 0);
  EXPECT_EQ(Eval(DistCond(kDistBack, 2)), 1);
  owner_->m_nDir = 1;  // turned right
  EXPECT_EQ(Eval(DistCond(kDistFront, 2)), 1);
  EXPECT_EQ(Eval(DistCond(kDistBack, 2)), 0);
  HeroAt(340, 384);
  EXPECT_EQ(Eval(DistCond(kDistFront, 2)), 0);
  // "前Y" of a character facing right reaches down, facing left up.
  HeroAt(384, 440);
  EXPECT_EQ(Eval(DistCond(kDistFrontY, 2)), 1);
  EXPECT_EQ(Eval(DistCond(kDistBackY, 2)), 0);
  owner_->m_nDir = 0;
  EXPECT_EQ(Eval(DistCond(kDistFrontY, 2)), 0);
  EXPECT_EQ(Eval(DistCond(kDistBackY, 2)), 1);
  EXPECT_EQ(Eval(DistCond(kDistVertical, 2)), 1);
  EXPECT_EQ(Eval(DistCond(kDistVertical, 1)), 0);
}

TEST_F(DistanceTest, SubjectsAndEmptySlots) {
  HeroAt(384, 384);
  EXPECT_EQ(Eval(DistCond(kDistSide, 0, 0, 1, 0)), 0) << "empty target slot, 以内";
  EXPECT_EQ(Eval(DistCond(kDistSide, 0, 0, 1, 1)), 0) << "empty target slot, 外";
  SetTarget(*owner_, 2, hero_, 0);
  EXPECT_EQ(Eval(DistCond(kDistSide, 0, 0, 3, 0)), 1);
  EXPECT_EQ(Eval(DistCond(kDistSide, 0, 0, 5, 0)), 0) << "no fifth target";
  EXPECT_EQ(Eval(DistCond(kDistSide, 0, 0, 5, 1)), 0);
  EXPECT_EQ(Eval(DistCond(7, 0, 0, 0, 0)), 0) << "an unknown direction";
  EXPECT_EQ(Eval(DistCond(7, 0, 0, 0, 1)), 0);
  stage_.m_pHero = nullptr;
  EXPECT_EQ(Eval(DistCond(kDistSide, 0, 0, 0, 0)), 0) << "no player";
  EXPECT_EQ(Eval(DistCond(kDistSide, 0, 0, 0, 1)), 0);
}

TEST_F(DistanceTest, WalkingSubjectMeasuredToItsCellBottom) {
  // A walking hero: a 24-dot body at the bottom of its 32-dot cell.
  hero_->Init(hero_->m_nSerial, 0, 0, 0, 0, nullptr, 0, 0, 8, 32, 24, 32, 32, 1, cObj::kMoveWalk, 0);
  HeroAt(384, 356);  // cell 356 .. 387, body 364 .. 387
  EXPECT_EQ(Eval(DistCond(kDistVertical, 0)), 1) << "down to the cell bottom";
  g_SystemData.m_bOld732 = 1;  // the lower end 8 dots higher: 379
  EXPECT_EQ(Eval(DistCond(kDistVertical, 0)), 0);
  HeroAt(384, 361);
  EXPECT_EQ(Eval(DistCond(kDistVertical, 0)), 1);
  // The horizontal axis is never affected.
  hero_->Init(hero_->m_nSerial, 0, 0, 0, 0, nullptr, 0, 8, 0, 16, 32, 32, 32, 1, cObj::kMoveWalk, 0);
  g_SystemData.m_bOld732 = 0;
  HeroAt(409, 384);  // body 417 .. 432
  EXPECT_EQ(Eval(DistCond(kDistSide, 0)), 0);
}

TEST_F(DistanceTest, SubjectRectangleRecomputedUnlessOlderPlay) {
  HeroAt(416, 384);
  hero_->UpdateScreenRect();
  HeroAt(500, 384);  // moved; its rectangle still says 416
  struct Case {
    uint32_t bOld781, dwReplay;
    int bIn;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 781, 1}, {0, 782, 0}, {0, 100, 1}};
  for (const Case& c : cases) {
    g_SystemData.m_bOld781 = c.bOld781;
    stage_.m_dwReplayVersion = c.dwReplay;
    hero_->m_rcScreen.nLeft = 416;
    hero_->m_rcScreen.nRight = 447;
    EXPECT_EQ(Eval(DistCond(kDistSide, 0)), c.bIn) << c.bOld781 << " " << c.dwReplay;
  }
}

TEST_F(DistanceTest, CircleOnAWideStage) {
  cFakeStage wide(EmptyMap(512, 4));
  cTestChara* pOwner = wide.AddChara(FakeEntry(1, 1), 0, 1);
  cTestChara* pHero = wide.AddChara(FakeEntry(0, 0), 500, 1);  // 16 000 dots away
  wide.m_pHero = pHero;
  EXPECT_EQ(pOwner->EvalDistanceCond(DistCond(kDistCircle, 1000)), 1);
  EXPECT_EQ(pOwner->EvalDistanceCond(DistCond(kDistCircle, 999, 15)), 0);
  EXPECT_EQ(pOwner->EvalDistanceCond(DistCond(kDistCircle, 999, 15, 0, 1)), 1);
  pHero->m_dY += 3000;  // and down: 16 000² + 3000² exceeds 32 bits in sums of squares of positions
  EXPECT_EQ(pOwner->EvalDistanceCond(DistCond(kDistCircle, 1017, 7)), 1);  // 16 278.8
  EXPECT_EQ(pOwner->EvalDistanceCond(DistCond(kDistCircle, 1017, 6)), 0);
  EXPECT_EQ(pOwner->EvalDistanceCond(DistCond(kDistCircle, INT32_MAX)), 1) << "limited, not wrapped";
  EXPECT_EQ(pOwner->EvalDistanceCond(DistCond(kDistCircle, INT32_MIN)), 0);
  // Body centres use the body sizes, not the cells.
  pHero->m_dY -= 3000;
  pHero->m_nWidth = 8;  // centre 12 dots further left
  EXPECT_EQ(pOwner->EvalDistanceCond(DistCond(kDistCircle, 999, 4)), 1);
  stage_.MakeCurrent();
}

TEST_F(DistanceTest, TraceLineOnlyWhileTheLogIsOn) {
  TempDir dir;
  HeroAt(416, 384);
  ErrLogSet(0, "trace.txt");
  EXPECT_EQ(Eval(DistCond(kDistSide, 0)), 1);
  EXPECT_EQ(ReadTextFile("trace.txt"), "");
  ErrLogSet(1, "trace.txt");
  EXPECT_EQ(Eval(DistCond(kDistSide, 2)), 1);
  const std::string strAddr = std::to_string(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(owner_)));
  const std::string strTrace = ReadTextFile("trace.txt");
  EXPECT_EQ(strTrace, "Addr = " + strAddr +
                          "\nnJudgeLeft(Up) = 352, nJudgeRight(Down) = 448\nnTargetBltLeft(Up) = 416, "
                          "nTargetBltRight(Down) = 447, nTargetTrueToX(Y) = 0\nnLenghLeft(Up) = 32, "
                          "nLenghRight(Down) = 32\n");
  // Only owners of side 1 write it.
  owner_->m_nSide = 0;
  EXPECT_EQ(Eval(DistCond(kDistSide, 2)), 1);
  ErrLogSet(0, "");
  EXPECT_EQ(ReadTextFile("trace.txt"), strTrace);
}

}  // namespace
}  // namespace qvtest
