// Keeping objects inside the stage area, their contact codes, the movement
// step, scale and the movement kinds. The stage is 30 x 20 blocks: the
// extended area runs to 1600 x 1280 dots, the stage proper from 320 to
// 1280 across and to 960 down.
#include <gtest/gtest.h>

#include "game/objects/obj.h"
#include "tests/game/objects/objects_fixture.h"

namespace qvtest {
namespace {

// Checks how objects are held and reported against three nested limits: the extended area, the
// stage proper and the movable range, which the scroll axes carry. Body() only places an object;
// the KeepInArea calls then work out its edges and cells from that place. A step cuts the speed,
// moves the object by it and passes on the contact code. The other tests cover scaling around the
// middle and the state that Init, the movement kinds, gravity and friction leave behind.
class ObjAreaTest : public ObjectsTest {
 protected:
  // A body of width x height at (x, y).
  cObj Body(double x, double y, int32_t nWidth = 32, int32_t nHeight = 32) {
    cObj o;
    o.Init(1, 0, 0, 0, 0, nullptr, 0, 0, 0, nWidth, nHeight, nWidth, nHeight, 0, cObj::kMoveWalk, 0);
    o.m_dX = x;
    o.m_dY = y;
    return o;
  }
  // The movable range of both axes.
  void SetRange(int32_t nMinX, int32_t nMaxX, int32_t nMinY, int32_t nMaxY) {
    // The range belongs to the scroll axes of stage_, so a test sets it before it calls
    // KeepInArea.
    stage_.m_ScrollX.m_nMin = nMinX;
    stage_.m_ScrollX.m_nMax = nMaxX;
    stage_.m_ScrollY.m_nMin = nMinY;
    stage_.m_ScrollY.m_nMax = nMaxY;
  }
  cFakeStage stage_{EmptyMap(30, 20)};
};

// One axis at a time: nSize is the width or the height, whichever the test looks at, and dEnd is
// the position expected after the call.
struct AreaCase {
  int nMode;
  double dPos;
  int32_t nSize;
  int nCode;
  double dEnd;
};

TEST_F(ObjAreaTest, ContactCodesAcross) {
  SetRange(400, 1000, 400, 900);
  // Mode 2 moves an object only at the extended area: 1573 + 32 passes 1600 and ends at 1568,
  // while 350, short of the range's 400, stays and is reported. Mode 0 holds it in the range, 1000
  // - 32 = 968; a body of 700 does not fit the 600 dots and keeps the left limit. Mode 1 holds it
  // in the stage proper, 1280 - 32 = 1248, but still reports the range. A move by mode 0 or 1
  // gives kAreaInside here.
  const AreaCase cases[] = {
      {2, -3.0, 32, cObj::kAreaClamped, 0.0},       {2, 1573.0, 32, cObj::kAreaClamped, 1568.0},
      {2, 100.0, 32, cObj::kAreaMargin, 100.0},     {2, 1270.0, 32, cObj::kAreaMargin, 1270.0},
      {2, 350.0, 32, cObj::kAreaOutOfRange, 350.0}, {2, 980.0, 32, cObj::kAreaOutOfRange, 980.0},
      {2, 500.5, 32, cObj::kAreaInside, 500.5},     {0, 350.0, 32, cObj::kAreaInside, 400.0},
      {0, 990.0, 32, cObj::kAreaInside, 968.0},     {0, 380.0, 700, cObj::kAreaInside, 400.0},
      {1, 300.0, 32, cObj::kAreaInside, 320.0},     {1, 1300.0, 32, cObj::kAreaInside, 1248.0},
      {1, 350.0, 32, cObj::kAreaOutOfRange, 350.0}, {1, 500.0, 32, cObj::kAreaInside, 500.0},
  };
  for (const AreaCase& c : cases) {
    cObj o = Body(c.dPos, 500.0, c.nSize);
    EXPECT_EQ(o.KeepInAreaX(c.nMode), c.nCode) << c.nMode << " " << c.dPos;
    EXPECT_DOUBLE_EQ(o.m_dX, c.dEnd) << c.nMode << " " << c.dPos;
    EXPECT_DOUBLE_EQ(o.m_dRight, c.dEnd + c.nSize - 1);
    // Cells are 32 dots wide: 500.5 is cut to 500, which is in cell 15.
    EXPECT_EQ(o.m_nCellLeft, static_cast<int>(c.dEnd) >> 5);
  }
}

TEST_F(ObjAreaTest, ContactCodesDown) {
  SetRange(400, 1000, 400, 900);
  // Down, the two ends have codes of their own, where across they share one. 1260 + 32 passes 1280
  // and gives kAreaClampedBottom, 950 + 32 passes 960 and gives kAreaBottomMargin, 880 + 32 passes
  // 900 and gives kAreaBelowRange.
  const AreaCase cases[] = {
      {2, -3.0, 32, cObj::kAreaClamped, 0.0},
      {2, -3.0, 320, cObj::kAreaInside, -3.0},  // bodies of the margin's height are never held
      {2, 1260.0, 32, cObj::kAreaClampedBottom, 1248.0},
      {2, 1000.0, 320, cObj::kAreaInside, 1000.0},
      {2, 100.0, 32, cObj::kAreaMargin, 100.0},
      {2, 950.0, 32, cObj::kAreaBottomMargin, 950.0},
      {2, 350.0, 32, cObj::kAreaOutOfRange, 350.0},
      {2, 880.0, 32, cObj::kAreaBelowRange, 880.0},
      {2, 600.0, 32, cObj::kAreaInside, 600.0},
      {0, 350.0, 32, cObj::kAreaInside, 400.0},
      {0, 880.0, 32, cObj::kAreaInside, 868.0},
      {1, 300.0, 32, cObj::kAreaInside, 320.0},
      {1, 350.0, 32, cObj::kAreaOutOfRange, 350.0},
      {1, 880.0, 32, cObj::kAreaBelowRange, 880.0},
  };
  for (const AreaCase& c : cases) {
    cObj o = Body(500.0, c.dPos, 32, c.nSize);
    EXPECT_EQ(o.KeepInAreaY(c.nMode), c.nCode) << c.nMode << " " << c.dPos;
    EXPECT_DOUBLE_EQ(o.m_dY, c.dEnd) << c.nMode << " " << c.dPos;
    EXPECT_DOUBLE_EQ(o.m_dBottom, c.dEnd + c.nSize - 1);
  }
}

TEST_F(ObjAreaTest, StepCutsTheSpeedFirstAndPassesItsCodes) {
  struct Case {
    int nLevel;
    double dSpeed, dMoved;
  } cases[] = {{10, 10.0, 6.0}, {10, -10.0, -6.0}, {15, 20.0, 12.0}, {15, 5.0, 5.0}, {3, 7.0, 6.0}};
  // The limit is 6 dots a step at levels 3 and 10, and 12 at level 15. It works in both
  // directions, and the cut speed is written back to the object.
  for (const Case& c : cases) {
    cFakeStage stage(EmptyMap(30, 20), c.nLevel);
    cObj o = Body(500.0, 500.0);
    o.m_dVX = c.dSpeed;
    o.m_dVY = c.dSpeed;
    EXPECT_EQ(o.StepX(2), cObj::kAreaInside);
    EXPECT_EQ(o.StepY(2), cObj::kAreaInside);
    EXPECT_DOUBLE_EQ(o.m_dX, 500.0 + c.dMoved) << c.nLevel << " " << c.dSpeed;
    EXPECT_DOUBLE_EQ(o.m_dVX, c.dMoved);
    EXPECT_DOUBLE_EQ(o.m_dY, 500.0 + c.dMoved);
  }
  // The stages made in the loop took over as the current one; the objects below are to be measured
  // against stage_ again.
  stage_.MakeCurrent();
  cObj o = Body(2.0, 1245.0);
  o.m_dVX = -5.0;
  o.m_dVY = 5.0;
  // 2 - 5 = -3 is held at 0, and 1245 + 5 = 1250 is held at 1280 - 32 = 1248.
  EXPECT_EQ(o.StepX(2), cObj::kAreaClamped);
  EXPECT_EQ(o.StepY(2), cObj::kAreaClampedBottom);
  o = Body(500.0, 950.0);
  // The new body has no speed, since Init clears it, yet a step still reports where the object
  // stands.
  EXPECT_EQ(o.StepY(2), cObj::kAreaBottomMargin);
  EXPECT_EQ(o.StepX(2), cObj::kAreaInside);
}

// Records the order of the scale hooks.
class HookObj : public cObj {
 public:
  void ScaleHookX(int nNew) override { strOrder += "x" + std::to_string(nNew); }
  void AdjustPosOnScale(int nNew, int nOld, int bFlag) override {
    strOrder += "y" + std::to_string(nNew) + std::to_string(nOld) + std::to_string(bFlag);
  }
  std::string strOrder;
};

TEST_F(ObjAreaTest, ScaleGrowsFromTheBaseSizesAndStaysCentred) {
  HookObj o;
  o.Init(1, 0, 0, 0, 0, nullptr, 0, 4, 8, 24, 30, 32, 40, 0, cObj::kMoveWalk, 0);
  o.m_dX = 500.0;
  o.m_dY = 500.0;
  // The arguments are the new scale, the old scale and a flag. Equal scales change nothing and
  // call neither hook.
  o.SetScale(2, 2, 1);
  EXPECT_EQ(o.m_nWidth, 24);
  EXPECT_DOUBLE_EQ(o.m_dX, 500.0);
  EXPECT_EQ(o.strOrder, "");

  o.SetScale(2, 1, 1);
  EXPECT_EQ(o.m_nWidth, 48);
  EXPECT_EQ(o.m_nHeight, 60);
  EXPECT_EQ(o.m_nCellOfsX, 8);
  EXPECT_EQ(o.m_nCellOfsY, 16);
  EXPECT_EQ(o.m_nCellW, 64);
  EXPECT_EQ(o.m_nCellH, 80);
  // Half of the growth comes off the left: 500 - (48 - 24) / 2 = 488.
  EXPECT_DOUBLE_EQ(o.m_dX, 488.0);
  EXPECT_DOUBLE_EQ(o.m_dRight, 535.0);  // held in the area (mode 2)
  // AdjustPosOnScale comes first, with new 2, old 1 and flag 1, then ScaleHookX with 2.
  EXPECT_EQ(o.strOrder, "y211x2");

  // Sizes are taken from the base values, so the way back gives 24 again, and x regains its 12
  // dots.
  o.SetScale(1, 2, 0);
  EXPECT_EQ(o.m_nWidth, 24);
  EXPECT_DOUBLE_EQ(o.m_dX, 500.0);
}

// The flying kinds 1 to 3 are told apart by what contact with a block does.
TEST_F(ObjAreaTest, MovementKindsSetFlyingAndBlockContact) {
  struct Case {
    int nKind;
    int32_t bFly;
    uint8_t byBlock;
  } cases[] = {
      {0, 0, cObj::kBlockStop}, {1, 1, cObj::kBlockPass}, {2, 1, cObj::kBlockStop}, {3, 1, cObj::kBlockDie}};
  for (const Case& c : cases) {
    cObj o;
    o.SetMoveKind(c.nKind);
    EXPECT_EQ(o.m_bFly, c.bFly);
    EXPECT_EQ(o.m_byBlockMode, c.byBlock);
    o.SetMoveKind(4);  // unknown kinds change nothing
    EXPECT_EQ(o.m_bFly, c.bFly);
    EXPECT_EQ(o.m_byBlockMode, c.byBlock);
  }
}

TEST_F(ObjAreaTest, GravityAndFriction) {
  cObj o = Body(500.0, 500.0);
  o.ApplyGravity();
  EXPECT_DOUBLE_EQ(o.m_dVY, 0.004);  // 0.4 / 10²
  o.SetMoveKind(cObj::kMoveFlyHit);
  o.ApplyGravity();
  // A flying object gets no gravity, so the speed stays as the walking step left it.
  EXPECT_DOUBLE_EQ(o.m_dVY, 0.004);

  o.m_dFriction = 0.3;
  double dSpeed = 0.5;
  o.ApplyFriction(dSpeed, 0);
  EXPECT_DOUBLE_EQ(dSpeed, 0.5);
  o.ApplyFriction(dSpeed, 1);
  EXPECT_DOUBLE_EQ(dSpeed, 0.2);
  o.ApplyFriction(dSpeed, 1);
  // 0.2 is less than the friction of 0.3, so the speed ends at 0 and does not turn round. Negative
  // speeds also go towards 0: -0.4 + 0.3 = -0.1.
  EXPECT_DOUBLE_EQ(dSpeed, 0.0);
  dSpeed = -0.4;
  o.ApplyFriction(dSpeed, 1);
  EXPECT_DOUBLE_EQ(dSpeed, -0.1);
  EXPECT_EQ(o.FacingSign(), -1);
  o.m_nDir = 1;
  EXPECT_EQ(o.FacingSign(), 1);
}

TEST_F(ObjAreaTest, InitStoresScaledAndBaseValuesAndStartsTheAnimation) {
  // The sequences begin with different frames, 5 and 7, so frame 7 after Init shows that sequence
  // 1 was started.
  const cAnimeSeq::SequenceList vAnime = {{{5, 2, 0}, {cAnimeSeq::kRestart, 0, 0}},
                                          {{7, 3, 0}, {cAnimeSeq::kRestart, 0, 0}}};
  cObj o;
  // Set to non-zero beforehand, so the zeros checked below come from Init and not from a fresh
  // object.
  o.m_dVX = o.m_dWalkY = 3.0;
  o.m_bOnScreen = o.m_bActive = o.m_byAppeared = 1;
  o.Init(7, 1, 2, 3, 40, &vAnime, 1, 4, 6, 20, 22, 30, 34, 1, cObj::kMoveFlyDie, 2);
  EXPECT_EQ(o.m_nSerial, 7);
  EXPECT_EQ(o.m_nSide, 1);
  EXPECT_EQ(o.m_nPlayerNo, 2);
  EXPECT_EQ(o.m_nForce, 3);
  EXPECT_EQ(o.m_nGraphic, 40);
  EXPECT_EQ(o.m_nBaseCellOfsY, 6);
  EXPECT_EQ(o.m_nCellOfsY, 6);
  EXPECT_EQ(o.m_nBaseWidth, 20);
  EXPECT_EQ(o.m_nCellH, 34);
  EXPECT_EQ(o.m_nDir, 1);
  EXPECT_EQ(o.m_sClone, 2);
  EXPECT_EQ(o.m_dVX, 0.0);
  EXPECT_EQ(o.m_dWalkY, 0.0);
  EXPECT_EQ(o.m_bOnScreen + o.m_bActive + o.m_byAppeared, 0);
  EXPECT_EQ(o.m_byBlockMode, cObj::kBlockDie);
  EXPECT_EQ(o.m_Anime.Seq.GetSequence(), 1u);
  EXPECT_EQ(o.m_Anime.Seq.GetFrame(), 7);
  EXPECT_EQ(o.m_nLifeTime, cObj::kLifeUnlimited);
}

}  // namespace
}  // namespace qvtest
