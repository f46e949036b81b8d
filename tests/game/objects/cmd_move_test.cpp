// The plain movement commands run through a character's flow: straight
// moves, the ground turn-back, off-screen avoidance and the movement stop.
#include <gtest/gtest.h>

#include "data_model/system_data.h"
#include "game/objects/move_step.h"
#include "tests/game/objects/move_fixture.h"

namespace qvtest {
namespace {

CharaSpec Walker() {
  CharaSpec s;
  s.nMoveKind = cObj::kMoveWalk;
  return s;
}

// A straight move of the given time at speed 10 (one dot a frame).
cEdCmd Line(int nDir, int nAngle = 0, int nTime = 1) {
  return MoveCmd(kCmdMoveLine, nTime, [&](cEdMove& m) {
    m.m_byDir = static_cast<uint8_t>(nDir);
    m.m_sAngle = static_cast<int16_t>(nAngle);
  });
}

TEST_F(MoveTest, StraightMovesByDirectionAndAngle) {
  struct Case {
    int nDir, nAngle, bWalk;
    double dX, dY;  // after the command's 6 ticks at m = 1
  } cases[] = {
      {kDirRight, 0, 0, 6, 0},
      {kDirLeft, 90, 0, 0, -6},                        // up
      {kDirUpRight, 0, 1, 6 * 0.7071067811865476, 0},  // a walker only sideways
      {kDirUpRight, 0, 0, 6 * 0.7071067811865476, -6 * 0.7071067811865476},
      {kDirDown, 0, 0, 0, 6},
  };
  for (const Case& c : cases) {
    NewStage(EmptyMap(40, 20), 1);
    cTestChara* p =
        Make(5, 5, {Line(c.nDir, c.nAngle), PlainCmd(kCmdWait, 100)}, c.bWalk ? Walker() : CharaSpec());
    if (c.bWalk) p->m_bNoGravity = 1;
    const double x0 = p->m_dX;
    const double y0 = p->m_dY;
    Ticks({p}, 6);
    EXPECT_NEAR(p->m_dX - x0, c.dX, 1e-9) << c.nDir << " " << c.nAngle;
    if (!c.bWalk) {
      EXPECT_NEAR(p->m_dY - y0, c.dY, 1e-9) << c.nDir << " " << c.nAngle;
    }
    // It stops with its command.
    Ticks({p}, 5);
    EXPECT_NEAR(p->m_dX - x0, c.dX, 1e-9);
  }
}

// A flyer moving toward a point 100 dots to the right at 3 dots a tick.
struct TargetCase {
  int bUntil, bNoShake, nDots;
  double dMoved;
  int nTicks;  // calls of the move
};

TEST_F(MoveTest, StraightMovesToATargetPoint) {
  const TargetCase cases[] = {
      {1, 0, 100, 99, 33},  // stops with less than a tick's travel left
      {1, 0, 2, 3, 1},      // less than one tick: one step past it
      {1, 1, 2, 0, 1},      // anti-jitter: the flagged axis stops at once
      {0, 0, 100, 18, 6},   // without: the command's own time
  };
  for (const TargetCase& c : cases) {
    NewStage(EmptyMap(40, 20), 1);
    cEdCmd move = MoveCmd(kCmdMoveLine, 1, [&](cEdMove& m) {
      m.m_bySetType = 1;
      m.m_byTargetType = 1;  // relative
      m.m_byTargetUnit = 1;  // dots
      m.m_sTargetX = static_cast<int16_t>(c.nDots);
      m.m_bTargetY = 0;
      m.m_sSpeed = 30;
      m.m_bUntilTarget = static_cast<uint8_t>(c.bUntil);
      m.m_bNoShake = static_cast<uint8_t>(c.bNoShake);
    });
    cTestChara* p = Make(5, 5, {move, PlainCmd(kCmdWait, 100)});
    const double x0 = p->m_dX;
    int nCalls = 0;
    for (int i = 0; i < 60; ++i) {
      if (p->m_vRun[0].m_nCur == 0) ++nCalls;
      Tick({p});
    }
    EXPECT_NEAR(p->m_dX - x0, c.dMoved, 1e-9) << c.nDots << " " << c.bNoShake;
    EXPECT_EQ(nCalls, c.nTicks) << c.nDots;
  }
}

TEST_F(MoveTest, StraightMovesToStageAndScreenPoints) {
  // Block 3, 2 of the stage proper (its centre), and the same on the screen
  // scrolled to the stage's top-left.
  for (int nKind : {2, 3}) {
    NewStage(EmptyMap(40, 20), 1);
    Stage().m_ScrollX.m_dPos = 320.0;
    Stage().m_ScrollY.m_dPos = 320.0;
    cEdCmd move = MoveCmd(kCmdMoveLine, 100, [&](cEdMove& m) {
      m.m_bySetType = 1;
      m.m_byTargetType = static_cast<uint8_t>(nKind);
      m.m_sTargetX = 3;
      m.m_sTargetY = 2;
      m.m_sSpeed = 20;
    });
    cTestChara* p = Make(8, 5, {move, PlainCmd(kCmdWait, 100)}, {cObj::kMoveFlyPass, 0, 1});
    Ticks({p}, 200);
    EXPECT_NEAR(CellCentreX(*p), 320 + 3 * 32 + 16, 2.0) << nKind;
    EXPECT_NEAR(CellCentreY(*p), 320 + 2 * 32 + 16, 2.0) << nKind;
  }
}

TEST_F(MoveTest, StraightMovesReverseWhenAFixedFacingTurns) {
  struct Case {
    int nSetType, bOld782;
    double dBack;  // the move after the turn, per tick
  } cases[] = {{0, 0, -1}, {1, 0, 1}, {1, 1, -1}};
  for (const Case& c : cases) {
    NewStage(EmptyMap(40, 20), 1);
    g_SystemData.m_bOld782 = static_cast<uint32_t>(c.bOld782);
    cEdCmd move = MoveCmd(kCmdMoveLine, 100, [&](cEdMove& m) {
      m.m_bySetType = static_cast<uint8_t>(c.nSetType);
      m.m_byDir = kDirRight;
      m.m_byTargetType = 1;
      m.m_sTargetX = 20;
      m.m_bTargetY = 0;
    });
    CharaSpec fixed;
    fixed.bFixDir = 1;
    cTestChara* p = Make(5, 5, {move}, fixed);
    Ticks({p}, 3);
    p->m_nDir = 1 - p->m_nDir;
    const double x0 = p->m_dX;
    Ticks({p}, 4);
    EXPECT_NEAR(p->m_dX - x0, 4 * c.dBack, 1e-9) << c.nSetType << " " << c.bOld782;
  }
}

TEST_F(MoveTest, NoHorizontalOrVerticalZeroesItsComponent) {
  struct Case {
    int nSetType, bOld772, bNoX;
    double dX, dY;  // after 5 ticks
  } cases[] = {
      {0, 0, 1, 0, 5 * 0.7071067811865476},
      {0, 0, 0, 5 * 0.7071067811865476, 0},
      {0, 1, 1, 5 * 0.7071067811865476, 5 * 0.7071067811865476},  // the older moves ignore it
      {1, 1, 1, 0, 5 * 0.7071067811865476},                       // except toward a point
  };
  for (const Case& c : cases) {
    NewStage(EmptyMap(40, 20), 1);
    g_SystemData.m_bOld772 = static_cast<uint32_t>(c.bOld772);
    cEdCmd move = MoveCmd(kCmdMoveLine, 100, [&](cEdMove& m) {
      m.m_bySetType = static_cast<uint8_t>(c.nSetType);
      m.m_byDir = kDirDownRight;
      m.m_byTargetType = 1;
      m.m_sTargetX = 3;
      m.m_sTargetY = 3;
      m.m_bUntilTarget = 0;
      m.m_bNoMoveX = static_cast<uint8_t>(c.bNoX);
      m.m_bNoMoveY = static_cast<uint8_t>(!c.bNoX);
    });
    cTestChara* p = Make(5, 5, {move});
    const double x0 = p->m_dX;
    const double y0 = p->m_dY;
    Ticks({p}, 5);
    EXPECT_NEAR(p->m_dX - x0, c.dX, 1e-9) << c.nSetType << c.bOld772 << c.bNoX;
    EXPECT_NEAR(p->m_dY - y0, c.dY, 1e-9) << c.nSetType << c.bOld772 << c.bNoX;
  }
}

// A walker on a one-block ledge: which way it has faced and how far it got.
struct LedgeRun {
  double dMinX = 1e9, dMaxX = -1e9, dY0 = 0, dMaxY = -1e9;
  int nTurns = 0;
};

LedgeRun WalkLedge(MoveTest& t, cTestChara* p, int nTicks) {
  LedgeRun r;
  r.dY0 = p->m_dY;
  int nDir = p->m_nDir;
  for (int i = 0; i < nTicks; ++i) {
    t.Tick({p});
    r.dMinX = std::min(r.dMinX, p->m_dX);
    r.dMaxX = std::max(r.dMaxX, p->m_dX);
    r.dMaxY = std::max(r.dMaxY, p->m_dY);
    if (p->m_nDir != nDir) ++r.nTurns;
    nDir = p->m_nDir;
  }
  return r;
}

cEdCmd Ground(int nSpeed) {
  return MoveCmd(kCmdMoveGround, 100, [&](cEdMove& m) { m.m_sSpeed = static_cast<int16_t>(nSpeed); });
}

TEST_F(MoveTest, GroundTurnBackStaysOnALedge) {
  struct Case {
    int nSpeed, bOld804, bFalls;
  } cases[] = {{10, 0, 0}, {-10, 0, 0}, {-10, 1, 1}};
  for (const Case& c : cases) {
    NewStage({"......", "......", "..#...", "......"}, 1);
    g_SystemData.m_bOld804 = static_cast<uint32_t>(c.bOld804);
    cTestChara* p = Make(2, 1, {Ground(c.nSpeed)}, Walker());
    Ticks({p}, 10);  // settles on the block
    const LedgeRun r = WalkLedge(*this, p, 300);
    if (c.bFalls) {
      EXPECT_GT(r.dMaxY, r.dY0 + 32) << c.nSpeed;
      continue;
    }
    EXPECT_NEAR(r.dMaxY, r.dY0, 1.0) << c.nSpeed;  // rests on the block
    EXPECT_GE(r.nTurns, 2) << c.nSpeed;
    // Both edges reached: the body went past each edge of the block.
    EXPECT_LT(r.dMinX, (2 + 10) * 32) << c.nSpeed;
    EXPECT_GT(r.dMaxX, (2 + 10) * 32) << c.nSpeed;
  }
}

TEST_F(MoveTest, GroundTurnBackTurnsAtWalls) {
  NewStage({"#......#", "########"}, 1);
  cTestChara* p = Make(3, 0, {Ground(10)}, Walker());
  p->m_nDir = 1;
  const LedgeRun r = WalkLedge(*this, p, 600);
  EXPECT_GE(r.nTurns, 3);
  EXPECT_GE(TruncPos(r.dMinX), (1 + 10) * 32);  // never inside a wall
  EXPECT_LE(TruncPos(r.dMaxX + 31), (7 + 10) * 32 - 1);

  // A contact seen in this tick turns it as well; a flyer never moves.
  NewStage(EmptyMap(10, 4), 1);
  cTestChara* w = Make(3, 3, {Ground(10)}, Walker());
  w->m_nDir = 1;
  w->m_bContact[cCharaBase::kContactRight] = 1;
  Flows(w);
  EXPECT_EQ(w->m_nDir, 0);
  EXPECT_DOUBLE_EQ(w->m_dVX, -1.0);
  cTestChara* f = Make(5, 1, {Ground(10)});
  Flows(f);
  EXPECT_DOUBLE_EQ(f->m_dVX, 0.0);
}

TEST_F(MoveTest, GroundTurnBackOffABlockCharacterTakesItsMovement) {
  NewStage(EmptyMap(10, 4), 1);
  cTestChara* w = Make(3, 3, {Ground(10)}, Walker());
  w->m_nDir = 1;
  cEdChara block = FakeEntry(1, 2);
  block.m_bBlock = 1;
  cTestChara* b = Stage().AddChara(block, 4, 3);
  b->m_dVX = -0.25;
  Flows(w);  // the first step is asked for
  EXPECT_EQ(w->m_nDir, 1);
  Flows(w);  // and fell short: the block character is in the way
  EXPECT_EQ(w->m_nDir, 0);
  EXPECT_DOUBLE_EQ(w->m_dVX, -1.25);
  // Knocked back: on along the facing, nothing decided.
  w->m_nDir = 1;
  w->m_dKnockX = -2.0;
  Flows(w);
  EXPECT_EQ(w->m_nDir, 1);
  EXPECT_DOUBLE_EQ(w->m_dVX, 1.0);
}

TEST_F(MoveTest, AvoidanceWatchesTheScreenEdges) {
  struct Case {
    int nDir;
    int nScreenX, nScreenY;  // the cell's top-left on the screen
    double dRateX;
    double dVX, dVY;
  } cases[] = {
      {kDirLeft, 609, 100, 0, -1, 0},
      {kDirLeft, 608, 100, 0, 0, 0},
      {kDirRight, 0, 100, 0, 1, 0},
      {kDirRight, 1, 100, 0, 0, 0},  // right edge 32
      {kDirUp, 100, 449, 0, 0, -1},
      {kDirUp, 100, 448, 0, 0, 0},
      {kDirDown, 100, 0, 0, 0, 1},
      {kDirDown, 100, 1, 0, 0, 0},
      {kDirUpLeft, 609, 449, 0, -1, -1},
      {kDirLeft, 609, 100, 0.5, -0.5, 0},  // relative to the automatic scroll
      {kDirRight, 0, 100, 0.5, 1.5, 0},
  };
  for (const Case& c : cases) {
    NewStage(EmptyMap(60, 40), 1);
    cTestChara* p = Make(
        20, 20, {MoveCmd(kCmdMoveAvoid, 100, [&](cEdMove& m) { m.m_byDir = static_cast<uint8_t>(c.nDir); })});
    Stage().m_ScrollX.m_dPos = p->m_dX - c.nScreenX;
    Stage().m_ScrollY.m_dPos = p->m_dY - c.nScreenY;
    Stage().m_ScrollX.m_bAuto = c.dRateX != 0.0;
    Stage().m_ScrollX.m_dRate = c.dRateX;
    Flows(p);
    EXPECT_DOUBLE_EQ(p->m_dVX, c.dVX) << c.nDir << " " << c.nScreenX << "," << c.nScreenY;
    EXPECT_DOUBLE_EQ(p->m_dVY, c.dVY) << c.nDir << " " << c.nScreenX << "," << c.nScreenY;
  }
}

TEST_F(MoveTest, MovementStopClearsEveryVelocity) {
  cTestChara* p = Make(5, 5, {PlainCmd(kCmdMoveCancel, 1)});
  p->m_dWalkX = p->m_dWalkY = 1.0;
  p->m_dKnockX = p->m_dKnockY = 2.0;
  p->m_bScreenPin = 1;
  Flows(p);
  EXPECT_EQ(p->m_dVX, 0.0);
  EXPECT_EQ(p->m_dWalkX + p->m_dWalkY + p->m_dKnockX + p->m_dKnockY + p->m_dVY, 0.0);
  EXPECT_EQ(p->m_bScreenPin, 0);
  EXPECT_EQ(p->m_bMoveStopped, 1);
  p->m_vRun[0].Stop(*p);
  p->RunFlows(0);  // the next frame without the command: the mark is gone
  EXPECT_EQ(p->m_bMoveStopped, 0);
}

}  // namespace
}  // namespace qvtest
