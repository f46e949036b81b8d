// The common parts of the movement commands: direction codes, velocities
// by direction and angle, the command's angle and offsets, and the common
// step (facing, inertia, animation).
#include "game/objects/move_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data_model/anime.h"
#include "game/objects/aim.h"
#include "tests/game/objects/diagonal.h"
#include "tests/game/objects/move_fixture.h"

namespace qvtest {
namespace {

// In the calls below the arguments are the code, the facing (1 is right), whether to read the live
// input, and whether the character flies. In the table the input is a key direction, as 7 for
// up-right: flying keeps it, while walking drops the vertical part and gives right.
TEST_F(MoveTest, DirectionsResolveByFacingAndInput) {
  cFakeStage& stage = Stage();
  struct Case {
    int nCode, nDir, bFly, nInput;
    int nWant;
  } cases[] = {
      {kDirFront, 1, 0, 0, kDirRight},   {kDirFront, 0, 0, 0, kDirLeft},
      {kDirBack, 1, 0, 0, kDirLeft},     {kDirBack, 0, 0, 0, kDirRight},
      {kDirFrontY, 1, 1, 0, kDirDown},   {kDirFrontY, 0, 1, 0, kDirUp},
      {kDirBackY, 1, 1, 0, kDirUp},      {kDirBackY, 0, 1, 0, kDirDown},
      {kDirUpLeft, 0, 0, 0, kDirUpLeft},  // only the input direction is made level
      {kDirInput, 0, 1, 7, kDirUpRight}, {kDirInput, 0, 0, 7, kDirRight},
      {kDirInput, 1, 0, 6, kDirLeft},    {kDirInput, 1, 1, 4, kDirDown},
      {kDirInput, 1, 1, 0, kDirRight},  // neutral: the facing
      {kDirInput, 0, 1, 9, kDirLeft},   // any direction: the facing
  };
  cFlowRun run;
  // ResolveDirection gets no input as an argument; it finds the snapshot through the stage's
  // current run.
  stage.m_pCurRun = &run;
  for (const Case& c : cases) {
    run.m_nInput = c.nInput;
    EXPECT_EQ(ResolveDirection(c.nCode, c.nDir, 0, c.bFly), c.nWant) << c.nCode << " " << c.nInput;
  }
  // The live input of player 0 instead of the snapshot.
  run.m_nInput = 1;
  stage.m_vInputDir[0] = 2;
  EXPECT_EQ(ResolveDirection(kDirInput, 0, 1, 1), kDirRight);
  EXPECT_EQ(ResolveDirection(kDirInput, 0, 0, 1), kDirLeft);
  // The stage belongs to the fixture and outlives this local run, so the pointer must not stay
  // behind.
  stage.m_pCurRun = nullptr;
}

TEST_F(MoveTest, VelocitiesByDirectionAndAngle) {
  struct Case {
    int nCode, nAngle, bFly;
    double dX, dY;
    int nFace;
  } cases[] = {
      {kDirLeft, 0, 1, -2, 0, kAimDirLeft},
      {kDirRight, 0, 1, 2, 0, kAimDirRight},
      {kDirUp, 0, 1, 0, -2, kAimDirNone},
      {kDirDown, 0, 0, 0, 0, kAimDirNone},  // walking: no vertical part
      {kDirUpLeft, 0, 1, -2 * kS, -2 * kS, kAimDirLeft},
      {kDirDownRight, 0, 1, 2 * kS, 2 * kS, kAimDirRight},
      {kDirUpRight, 0, 0, 2 * kS, 0, kAimDirRight},
  };
  // The speed is split before the vertical part is dropped: walking up-right gives 2 * kS to the
  // right, not the full 2.
  for (const Case& c : cases) {
    const cMoveVel v = VelocityByDirection(c.nCode, 2.0, c.bFly);
    EXPECT_DOUBLE_EQ(v.dX, c.dX) << c.nCode;
    EXPECT_DOUBLE_EQ(v.dY, c.dY) << c.nCode;
    EXPECT_EQ(v.nFaceReq, c.nFace) << c.nCode;
  }
  // By angle: the direction's base angle plus the angle.
  const Case angles[] = {
      {kDirLeft, 90, 1, 0, -2, kAimDirLeft},      {kDirRight, 0, 1, 2, 0, kAimDirRight},
      {kDirRight, 90, 1, 0, 2, kAimDirRight},     {kDirUp, 90, 1, 2, 0, kAimDirNone},
      {kDirDown, 45, 0, -2 * kS, 0, kAimDirNone}, {kDirUpLeft, 45, 1, 0, -2, kAimDirLeft},
  };
  // Angles turn clockwise on the screen, as y grows downward: right plus 90 goes down, and left
  // plus 90 is 270, straight up. The facing asked for comes from the direction code alone, so left
  // plus 90 still asks for left, and up plus 90 moves right but asks for none.
  for (const Case& c : angles) {
    const cMoveVel v = VelocityByAngle(c.nCode, c.nAngle, 2.0, c.bFly);
    // Near and not equal, since the sine or cosine of a right angle comes out as a tiny remainder
    // instead of 0.
    EXPECT_NEAR(v.dX, c.dX, 1e-12) << c.nCode << " " << c.nAngle;
    EXPECT_NEAR(v.dY, c.dY, 1e-12) << c.nCode << " " << c.nAngle;
    EXPECT_EQ(v.nFaceReq, c.nFace) << c.nCode;
  }
}

TEST_F(MoveTest, AnglesAndOffsetsFollowCloneAndPlacement) {
  cEdMove move;
  move.m_sAngle = 30;
  move.m_sAngleClone = 100;
  move.m_sTargetX = 2;
  move.m_sTargetDotX = 5;
  move.m_sTargetY = -1;
  move.m_sTargetDotY = 3;
  CharaSpec left;
  // The clone number multiplies the clone angle: 30 + 4 * 100 = 430, which wraps to 70.
  left.sClone = 4;
  CharaSpec right = left;
  right.bRight = 1;
  cTestChara* pLeft = Make(5, 5, {}, left);
  cTestChara* pRight = Make(6, 5, {}, right);
  EXPECT_EQ(MoveAngle(move, *pLeft), 70);    // 430
  EXPECT_EQ(MoveAngle(move, *pRight), 290);  // 360 - 430
  move.m_bMirrorRotate = 0;
  EXPECT_EQ(MoveAngle(move, *pRight), 70);
  // More than one full turn below zero has to wrap as well: -400 + 720 = 320.
  move.m_sAngle = -400;
  move.m_sAngleClone = 0;
  EXPECT_EQ(MoveAngle(move, *pLeft), 320);

  cCmdRun run;
  SetTargetXY(run, move, *pLeft);
  // Cells of 32 dots plus the dots: 2 * 32 + 5 = 69 and -1 * 32 + 3 = -29. Mirroring negates the
  // finished sum.
  EXPECT_EQ(run.m_Work.nTargetX, 69);
  EXPECT_EQ(run.m_Work.nTargetY, -29);
  SetTargetXY(run, move, *pRight);  // mirror X on, mirror Y off by default
  EXPECT_EQ(run.m_Work.nTargetX, -69);
  EXPECT_EQ(run.m_Work.nTargetY, -29);
  // In this unit the cell part is not multiplied by 32: 2 + 5 = 7 and -1 + 3 = 2, both negated by
  // the mirrors.
  move.m_byTargetUnit = 1;
  move.m_bMirrorY = 1;
  SetTargetXY(run, move, *pRight);
  EXPECT_EQ(run.m_Work.nTargetX, -7);
  EXPECT_EQ(run.m_Work.nTargetY, -2);
}

TEST_F(MoveTest, TheCommonStepTurnsAddsAndAnimates) {
  CharaSpec fixed;
  fixed.bFixDir = 1;
  cTestChara* pFree = Make(5, 5, {});
  cTestChara* pFixed = Make(7, 5, {}, fixed);
  cEdMove move;
  cCmdRun run;
  ApplyMove(*pFree, {1.5, -0.5, kAimDirRight}, run, move, 0);
  EXPECT_EQ(pFree->m_nDir, 1);
  EXPECT_DOUBLE_EQ(pFree->m_dVX, 1.5);
  EXPECT_DOUBLE_EQ(pFree->m_dVY, -0.5);
  EXPECT_EQ(pFree->m_nReqAnime, kAnimeFlyMove);
  // A fixed facing turns only with allow-turn; keep facing never.
  ApplyMove(*pFixed, {-1.0, 0.0, kAimDirRight}, run, move, 0);
  EXPECT_EQ(pFixed->m_nDir, 0);
  ApplyMove(*pFixed, {-1.0, 0.0, kAimDirRight}, run, move, 1);
  EXPECT_EQ(pFixed->m_nDir, 1);
  move.m_bKeepFacing = 1;
  // Allow-turn is given here too, so keep facing is shown to win over it. The flag stays set in
  // the shared record for the calls that follow.
  ApplyMove(*pFree, {0.0, 0.0, kAimDirLeft}, run, move, 1);
  EXPECT_EQ(pFree->m_nDir, 1);

  // The standing animation yields to a moving one of the same frame.
  move.m_byAnimeType = 1;
  ApplyMove(*pFree, {}, run, move, 0);
  EXPECT_EQ(pFree->m_nReqAnime, kAnimeFlyMove);
  // Clearing the pending request stands for a new frame; with nothing to yield to, the standing
  // animation is taken.
  pFree->m_bReqAnime = 0;
  ApplyMove(*pFree, {}, run, move, 0);
  EXPECT_EQ(pFree->m_nReqAnime, kAnimeFly);
  move.m_byAnimeType = 2;
  pFree->m_bReqAnime = 0;
  ApplyMove(*pFree, {}, run, move, 0);
  EXPECT_EQ(pFree->m_bReqAnime, 0);
}

// With inertia the velocity is added to the walking speed, which lasts from call to call, and
// m_dVX stays 0. Each step therefore builds on the one before it.
TEST_F(MoveTest, InertiaCorrectsTurnsAndLimitsTheSpeed) {
  cTestChara* p = Make(5, 5, {});
  cEdMove move;
  move.m_bInertia = 1;
  move.m_dTurnRate = 3.0;
  cCmdRun run;
  run.m_dMaxSpeed = 2.0;
  p->m_dWalkX = 1.0;
  p->m_dWalkY = 0.0;
  p->m_bFrictionX = p->m_bFrictionY = 1;
  ApplyMove(*p, {0.5, -0.25, kAimDirNone}, run, move, 0);
  EXPECT_DOUBLE_EQ(p->m_dWalkX, 1.5);
  EXPECT_DOUBLE_EQ(p->m_dWalkY, -0.25);
  EXPECT_EQ(p->m_bFrictionX, 0);  // with the motion: no friction this tick
  EXPECT_DOUBLE_EQ(p->m_dVX, 0.0);
  // Against the motion: times the correction.
  p->m_bFrictionX = 1;
  // -0.25 opposes the speed of 1.5, so it is tripled: 1.5 - 0.75 = 0.75. The next call would reach
  // 5.75 and is held to the run's maximum of 2.
  ApplyMove(*p, {-0.25, 0.0, kAimDirNone}, run, move, 0);
  EXPECT_DOUBLE_EQ(p->m_dWalkX, 0.75);
  EXPECT_EQ(p->m_bFrictionX, 1);
  ApplyMove(*p, {5.0, 0.0, kAimDirNone}, run, move, 0);
  EXPECT_DOUBLE_EQ(p->m_dWalkX, 2.0);
  // A correction that is no number counts as 1.
  for (double d : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    move.m_dTurnRate = d;
    // Set again in each pass so that -0.5 opposes the motion; otherwise the correction would not
    // be used at all.
    p->m_dWalkX = 1.0;
    ApplyMove(*p, {-0.5, 0.0, kAimDirNone}, run, move, 0);
    EXPECT_DOUBLE_EQ(p->m_dWalkX, 0.5);
  }
}

}  // namespace
}  // namespace qvtest
