// The screen rectangle, the on-screen, in-stage and range tests, the block
// corner test and the rectangle tests. The stage is 30 x 20 blocks (extended
// area 1600 x 1280 dots).
#include <gtest/gtest.h>

#include "data_model/stage_parts.h"
#include "game/objects/obj.h"
#include "tests/game/objects/objects_fixture.h"

namespace qvtest {
namespace {

// Checks what follows from an object's place: where it is drawn, whether it is on the screen, in
// the stage or out of range, and what it touches. Body() fills in the right and bottom edges by
// hand, because most tests ask at once without a KeepInArea call. The block tests need cells
// instead, so they call KeepInArea first or set the cells themselves. The scroll position is the
// screen's top left corner in the extended area, where the map begins 10 blocks in.
class ObjScreenTest : public ObjectsTest {
 protected:
  cObj Body(double x, double y, int nMoveKind = cObj::kMoveWalk) {
    cObj o;
    // The 40 x 40 cell starts 4 dots left of the 32 x 32 body and 6 above it, which is where the 4
    // and 6 in the screen formulas come from.
    o.Init(1, 0, 0, 2, 0, nullptr, 0, 4, 6, 32, 32, 40, 40, 0, nMoveKind, 0);
    o.m_dX = x;
    o.m_dY = y;
    o.m_dRight = x + 31;
    o.m_dBottom = y + 31;
    return o;
  }
  cFakeStage stage_{EmptyMap(30, 20)};
};

TEST_F(ObjScreenTest, ScreenRectOfWalkingAndFlyingObjects) {
  // The fractions show what is cut first: with the scroll cut to 100, 400.2 - 4 - 100 gives 296,
  // while trunc(400.2 - 100.6) - 4 gives 295.
  stage_.m_ScrollX.m_dPos = 100.6;
  stage_.m_ScrollY.m_dPos = 50.2;
  struct Case {
    const char* pWhat;
    int nMoveKind;
    int32_t bSync;
    double dRateX, dRateY;
    int32_t bEdgeX;
    int32_t nLeft, nTop;
  } cases[] = {
      // walking: trunc((x - 4) - 100), trunc((y - 6) - 50)
      {"walking", cObj::kMoveWalk, 0, 0.0, 0.0, 0, 296, 250},
      {"walking during auto-scroll", cObj::kMoveWalk, 1, 0.5, 0.5, 0, 296, 250},
      // flying, still screen: trunc(x) - 100 - 4, trunc(y) - 50 - 6
      {"flying", cObj::kMoveFlyHit, 0, 0.0, 0.0, 0, 296, 250},
      // synchronised during horizontal auto-scroll: trunc(x - sx) - 4
      {"synchronised", cObj::kMoveFlyHit, 1, 0.5, 0.0, 0, 295, 250},
      {"synchronised at the edge", cObj::kMoveFlyHit, 1, 0.5, 0.0, 1, 296, 250},
      // other flying objects during auto-scroll: the walking formula
      {"flying during auto-scroll", cObj::kMoveFlyHit, 0, 0.5, 0.0, 0, 296, 250},
      // during vertical auto-scroll: trunc(y - sy) - 6 + 1, one dot lower
      {"flying during vertical auto-scroll", cObj::kMoveFlyHit, 0, 0.0, 0.5, 0, 296, 251},
  };
  for (const Case& c : cases) {
    // A non-zero rate means auto-scroll on that axis.
    stage_.m_ScrollX.m_dRate = c.dRateX;
    stage_.m_ScrollX.m_bAtEdge = c.bEdgeX;
    stage_.m_ScrollY.m_dRate = c.dRateY;
    cObj o = Body(400.2, 306.7, c.nMoveKind);
    o.m_bScrollSync = c.bSync;
    o.UpdateScreenRect();
    EXPECT_EQ(o.m_rcScreen.nLeft, c.nLeft) << c.pWhat;
    EXPECT_EQ(o.m_rcScreen.nTop, c.nTop) << c.pWhat;
    // The rectangle includes its last dot, so a 40-dot cell ends at left + 39.
    EXPECT_EQ(o.m_rcScreen.nRight, c.nLeft + 39) << c.pWhat;
    EXPECT_EQ(o.m_rcScreen.nBottom, c.nTop + 39) << c.pWhat;
  }
}

TEST_F(ObjScreenTest, RunawayPositionsGiveLimitedScreenRects) {
  cObj o = Body(1e300, -1e300, cObj::kMoveFlyHit);
  o.m_nCellW = o.m_nCellH = 2000000000;
  o.UpdateScreenRect();
  // The place is limited to 2^30 before the cell offset of 4 comes off. The right edge is then
  // limited again, as 1073741820 + 1999999999 would not fit 32 bits.
  EXPECT_EQ(o.m_rcScreen.nLeft, (1 << 30) - 4);
  EXPECT_EQ(o.m_rcScreen.nRight, 1 << 30);
  // Limited after the offset as well: the 6 dots do not take it below -2^30.
  EXPECT_EQ(o.m_rcScreen.nTop, -(1 << 30));
}

TEST_F(ObjScreenTest, OnScreenTests) {
  stage_.m_ScrollX.m_dPos = 320.0;
  stage_.m_ScrollY.m_dPos = 320.0;
  EXPECT_TRUE(Body(500.0, 500.0).IsOnScreen());
  EXPECT_TRUE(Body(289.0, 289.0).IsOnScreen());  // right and bottom on the first dot
  // At 288 the right edge is 288 + 31 = 319, one dot before the screen begins at 320.
  EXPECT_FALSE(Body(288.0, 500.0).IsOnScreen());
  EXPECT_FALSE(Body(960.0, 500.0).IsOnScreen());
  EXPECT_TRUE(Body(959.5, 799.5).IsOnScreen());
  EXPECT_FALSE(Body(500.0, 800.0).IsOnScreen());
  // A flag of 1 waives the test of its axis: x 960 is past the screen, but only y is asked. With
  // both flags set even 5000, 5000 passes.
  EXPECT_TRUE(Body(960.0, 500.0).IsOnScreenAxes(1, 0));
  EXPECT_FALSE(Body(960.0, 800.0).IsOnScreenAxes(1, 0));
  EXPECT_TRUE(Body(500.0, 800.0).IsOnScreenAxes(0, 1));
  EXPECT_TRUE(Body(5000.0, 5000.0).IsOnScreenAxes(1, 1));
}

TEST_F(ObjScreenTest, InStageWholeAreaOrStageProper) {
  // The whole body has to fit. With 1 the limit is the extended area, where 1568 + 32 = 1600 still
  // fits; with 0 it is the stage proper, where 1248 + 32 = 1280 and 928 + 32 = 960 just fit.
  EXPECT_TRUE(Body(0.0, 0.0).IsInStage(1));
  EXPECT_FALSE(Body(-0.5, 0.0).IsInStage(1));
  EXPECT_TRUE(Body(1568.0, 1248.0).IsInStage(1));
  EXPECT_FALSE(Body(1569.0, 100.0).IsInStage(1));
  EXPECT_FALSE(Body(100.0, 1249.0).IsInStage(1));
  EXPECT_FALSE(Body(100.0, 400.0).IsInStage(0));
  EXPECT_TRUE(Body(320.0, 320.0).IsInStage(0));
  EXPECT_TRUE(Body(1248.0, 928.0).IsInStage(0));
  EXPECT_FALSE(Body(1249.0, 928.0).IsInStage(0));
  EXPECT_FALSE(Body(1248.0, 929.0).IsInStage(0));
}

TEST_F(ObjScreenTest, OutOfRangeBeyondEachFlaggedDistanceOrAtTheEdge) {
  stage_.m_ScrollX.m_dPos = 480.0;
  stage_.m_ScrollY.m_dPos = 400.0;
  cEdStageSub range;
  range.m_nLeft = range.m_nRight = range.m_nTop = range.m_nBottom = 2;  // 64 dots
  struct Case {
    const char* pWhat;
    double x, y;
    // A pointer to member, so that each case can switch on its own flag alone.
    int32_t cEdStageSub::*pFlag;
  } cases[] = {
      {"left", 385.0, 500.0, &cEdStageSub::m_bLeft},     // right 416 <= 480 - 64
      {"right", 1184.0, 500.0, &cEdStageSub::m_bRight},  // x >= 480 + 640 + 64
      {"down", 700.0, 944.0, &cEdStageSub::m_bBottom},   // y >= 400 + 480 + 64
      {"up", 700.0, 305.0, &cEdStageSub::m_bTop},        // bottom 336 <= 400 - 64
  };
  for (const Case& c : cases) {
    // A copy for each case, so a flag does not carry over into the next one and range itself has
    // none set for the edge checks below.
    cEdStageSub r = range;
    cObj o = Body(c.x, c.y);
    EXPECT_FALSE(o.IsOutOfRange(r)) << c.pWhat << " without its flag";
    r.*c.pFlag = 1;
    EXPECT_TRUE(o.IsOutOfRange(r)) << c.pWhat;
    // The on-screen mark is set by hand and wins over the distance.
    o.m_bOnScreen = 1;
    EXPECT_FALSE(o.IsOutOfRange(r)) << c.pWhat << " on screen";
    // One dot towards the screen on the flag's axis. The distance itself already counts as out, so
    // this is the first whole dot still in range.
    cObj inside = Body(c.x + (c.pFlag == &cEdStageSub::m_bLeft    ? 1
                              : c.pFlag == &cEdStageSub::m_bRight ? -1
                                                                  : 0),
                       c.y + (c.pFlag == &cEdStageSub::m_bTop      ? 1
                              : c.pFlag == &cEdStageSub::m_bBottom ? -1
                                                                   : 0));
    EXPECT_FALSE(inside.IsOutOfRange(r)) << c.pWhat << " one dot inside";
  }
  // The edges of the extended area, whatever the flags.
  EXPECT_TRUE(Body(0.0, 500.0).IsOutOfRange(range));
  // An object held by KeepInAreaX in mode 2 rests at exactly 0 or 1600 - 32 = 1568, so the edge
  // itself has to count; a test for places beyond it would miss such an object.
  EXPECT_TRUE(Body(1568.0, 500.0).IsOutOfRange(range));
  EXPECT_FALSE(Body(1567.0, 500.0).IsOutOfRange(range));
  EXPECT_TRUE(Body(700.0, 0.0).IsOutOfRange(range));
  EXPECT_TRUE(Body(700.0, 1248.0).IsOutOfRange(range));
  EXPECT_FALSE(Body(700.0, 1247.0).IsOutOfRange(range));
  cObj onScreen = Body(0.0, 0.0);
  onScreen.m_bOnScreen = 1;
  EXPECT_FALSE(onScreen.IsOutOfRange(range));
}

TEST_F(ObjScreenTest, SolidCornersForTheObjectsGroup) {
  cFakeStage stage({
      "..........",
      "..#....2..",
      "..........",
  });
  struct Case {
    double x, y;
    int32_t nForce;
    int nSolid;
  } cases[] = {
      {(2 + 10) * 32 + 31.0, (1 + 10) * 32 + 31.0, 0, 1},  // top-left corner on the block
      {(2 + 10) * 32 - 31.0, (1 + 10) * 32 - 31.0, 0, 1},  // bottom-right corner on it
      {(2 + 10) * 32 - 33.0, (1 + 10) * 32.0, 0, 0},       // right edge one dot short
      {(7 + 10) * 32.0, (1 + 10) * 32.0, 0, 1},            // solid for group 0
      {(7 + 10) * 32.0, (1 + 10) * 32.0, 2, 0},            // not for group 2
  };
  for (const Case& c : cases) {
    cObj o;
    o.Init(1, 0, 0, c.nForce, 0, nullptr, 0, 0, 0, 32, 32, 32, 32, 0, 0, 0);
    o.m_dX = c.x;
    o.m_dY = c.y;
    // TouchesSolidBlock goes by the cells, which do not follow m_dX and m_dY until these two calls
    // work them out. In the first case x is 415, so cell 12: map column 2 plus the margin of 10.
    o.KeepInAreaX(2);
    o.KeepInAreaY(2);
    EXPECT_EQ(o.TouchesSolidBlock(), c.nSolid) << c.x << ", " << c.y << " group " << c.nForce;
  }
}

// Rows above the map (a tall body reaching up from a low position) and cells
// beyond it are not solid and never looked up.
TEST_F(ObjScreenTest, CellsOutsideTheMapAreNotSolid) {
  // Filled with blocks throughout, so a row or column wrongly pulled into the map would show up as
  // solid. The blocks take cells 10 to 39 across and 10 to 29 down.
  cFakeStage stage(std::vector<std::string>(20, std::string(30, '#')));
  // At -400 the bottom is -400 + 319 = -81, still above the area; 1e300 is far beyond what an int
  // can hold.
  for (double y : {-400.0, -1e300, 1e300}) {
    cObj o;
    o.Init(1, 0, 0, 0, 0, nullptr, 0, 0, 0, 32, 320, 32, 320, 0, 0, 0);
    // x 500 is in cell 15, within the map's columns, so the result rests on the rows alone.
    o.m_dX = 500.0;
    o.KeepInAreaX(2);
    o.m_dY = y;
    EXPECT_EQ(o.KeepInAreaY(2), cObj::kAreaInside);  // too tall to be held
    EXPECT_EQ(o.TouchesSolidBlock(), 0) << y;
  }
  cObj o;
  // Columns -5 and 60 are both outside. The blocks between them do not count, because only the
  // corners are looked up; with the right column at 15 a corner is on a block.
  o.m_nCellLeft = -5;
  o.m_nCellRight = 60;
  o.m_nCellTop = o.m_nCellBottom = 15;
  EXPECT_EQ(o.TouchesSolidBlock(), 0);
  o.m_nCellRight = 15;
  EXPECT_EQ(o.TouchesSolidBlock(), 1);
  EXPECT_EQ(stage.HitKindAt(-1, 15, 0), 0);
  // The extended area has 1600 / 32 = 50 columns and 1280 / 32 = 40 rows, so 50 and 40 are the
  // first indices outside it.
  EXPECT_EQ(stage.HitKindAt(50, 15, 0), 0);
  EXPECT_EQ(stage.HitKindAt(15, 40, 0), 0);
  EXPECT_EQ(stage.HitKindAt(15, 15, 0), 1);
}

TEST_F(ObjScreenTest, RectanglesOverlapWithTheirEdges) {
  cObj o = Body(100.0, 200.0);  // 100..131, 200..231
  EXPECT_TRUE(o.OverlapsRect(131.0, 231.0, 140.0, 240.0));
  EXPECT_FALSE(o.OverlapsRect(131.5, 200.0, 140.0, 240.0));
  EXPECT_TRUE(o.OverlapsRect(90.0, 190.0, 100.0, 200.0));
  EXPECT_FALSE(o.OverlapsRect(90.0, 190.0, 100.0, 199.9));

  cHitBox a, b;
  a.dLeft = 0.0;
  a.dTop = 0.0;
  a.dRight = 10.0;
  a.dBottom = 10.0;
  b = a;
  // A box without width, standing on a's right edge, still hits because edges belong to the box.
  b.dLeft = b.dRight = 10.0;
  EXPECT_TRUE(RectHit(a, b));
  b.dLeft = 10.5;
  b.dRight = 20.0;
  EXPECT_FALSE(RectHit(a, b));
  // Asked both ways round, as the answer must not depend on which box comes first.
  EXPECT_FALSE(RectHit(b, a));
  b.nBaseHeight = 7;
  RectClear(b);
  EXPECT_EQ(b.dRight, 0.0);
  // RectClear resets the base height along with the edges.
  EXPECT_EQ(b.nBaseHeight, 0);
}

}  // namespace
}  // namespace qvtest
