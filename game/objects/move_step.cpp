/*
 * Turns a movement record into a velocity with a facing request, then applies it to a character.
 * Direction and angle movements resolve their code first and get a velocity from it; target
 * movements measure from the centre of the graphic cell. The run carries state between these
 * steps: the angle, the target offsets, the speed and the remaining ticks. The offsets must be
 * stored before VelocityToTarget reads them for placement-relative and relative targets. ApplyMove
 * comes last and is where facing, speeds and the animation request of the character change.
 */
#include "game/objects/move_step.h"

#include <algorithm>
#include <cmath>

#include "data_model/anime.h"
#include "data_model/ed_cmd.h"
#include "data_model/ed_move.h"
#include "game/objects/aim.h"
#include "game/objects/chara_base.h"
#include "game/objects/flow_run.h"
#include "game/objects/key_cond.h"
#include "game/objects/play_math.h"
#include "game/objects/stage_world.h"

namespace {

// Animation request priorities of the common step.
enum : int32_t { kReqStanding = 1, kReqMoving = 2 };

// The block-or-dot value of one axis of the record's target.
int32_t TargetValue(int16_t sValue, int16_t sDot, uint8_t byUnit) {
  // Unit 0 counts blocks of 32 dots plus loose dots: 3 and 5 give 101. In the other units both
  // parts are dots and simply add up to 8.
  return byUnit == 0 ? sValue * 32 + sDot : sValue + sDot;
}

}  // namespace

const cEdMove* MoveOf(const cCmdRun& run) {
  return run.m_pCmd ? run.m_pCmd->GetMove() : nullptr;
}

// Codes that are already absolute pass through unchanged, so resolving twice does no harm. The
// input case can still give a diagonal for a flying character.
int ResolveDirection(int nCode, int nDir, int bLive, int bFly) {
  const bool bRight = nDir == 1;
  switch (nCode) {
    case kDirFront:
      return bRight ? kDirRight : kDirLeft;
    case kDirBack:
      return bRight ? kDirLeft : kDirRight;
    case kDirFrontY:
      return bRight ? kDirDown : kDirUp;
    case kDirBackY:
      return bRight ? kDirUp : kDirDown;
    case kDirInput: {
      cStageWorld& world = World();
      // Stays 0 when there is neither live input nor a running flow, and that 0 is still converted
      // below.
      int32_t nInput = 0;
      if (bLive) {
        nInput = world.Services().CurrentDirectionCond(0);
      } else if (world.m_pCurRun) {
        nInput = world.m_pCurRun->m_nInput;
      }
      int nResolved = KeyDirToDirection(nInput, 0, nDir, world.m_dwReplayVersion);
      // A walking character has no vertical part, so a diagonal left as it is would move it at
      // only about 0.71 of its speed.
      if (!bFly) {
        if (nResolved == kDirUpLeft || nResolved == kDirDownLeft) nResolved = kDirLeft;
        if (nResolved == kDirUpRight || nResolved == kDirDownRight) nResolved = kDirRight;
      }
      return nResolved;
    }
    default:
      return nCode;
  }
}

int32_t FaceReqOfDirection(int nCode) {
  switch (nCode) {
    case kDirLeft:
    case kDirUpLeft:
    case kDirDownLeft:
      return kAimDirLeft;
    case kDirRight:
    case kDirUpRight:
    case kDirDownRight:
      return kAimDirRight;
    default:
      return kAimDirNone;
  }
}

cMoveVel VelocityByDirection(int nCode, double dSpeed, int bFly) {
  cMoveVel v;
  // The share of each axis on a diagonal, so that the total stays dSpeed: 4 gives about 2.83 on
  // both.
  const double d = dSpeed * kHalfSqrt2;
  switch (nCode) {
    case kDirLeft:
      v.dX = -dSpeed;
      break;
    case kDirRight:
      v.dX = dSpeed;
      break;
    case kDirUp:
      v.dY = -dSpeed;
      break;
    case kDirDown:
      v.dY = dSpeed;
      break;
    case kDirUpLeft:
      v = {-d, -d};
      break;
    case kDirDownLeft:
      v = {-d, d};
      break;
    case kDirUpRight:
      v = {d, -d};
      break;
    case kDirDownRight:
      v = {d, d};
      break;
    default:
      break;
  }
  // Cleared after the switch so that it covers the vertical and the diagonal codes alike; up or
  // down then leaves a walking character still.
  if (!bFly) v.dY = 0.0;
  // Taken from the code and not from the sign of dX, so a negative speed moves the character
  // backwards without turning it.
  v.nFaceReq = FaceReqOfDirection(nCode);
  return v;
}

// The base angle is the heading of the direction, and left is the 0 of the default case. Up with
// nAngle 0 and speed 4 gives 90 degrees, so dX is about 0 and dY is -4, which is upwards because y
// grows downwards.
cMoveVel VelocityByAngle(int nCode, int32_t nAngle, double dSpeed, int bFly) {
  int32_t nBase = 0;
  switch (nCode) {
    case kDirRight:
      nBase = 180;
      break;
    case kDirUp:
      nBase = 90;
      break;
    case kDirDown:
      nBase = 270;
      break;
    case kDirUpLeft:
      nBase = 45;
      break;
    case kDirDownLeft:
      nBase = 315;
      break;
    case kDirUpRight:
      nBase = 135;
      break;
    case kDirDownRight:
      nBase = 225;
      break;
    default:
      break;
  }
  // The sum is made in 64 bits so that a large nAngle cannot overflow it.
  const double a = (int64_t{nBase} + nAngle) * kDegToRad;
  cMoveVel v;
  v.dX = -Cos(a) * dSpeed;
  v.dY = bFly ? -Sin(a) * dSpeed : 0.0;
  v.nFaceReq = FaceReqOfDirection(nCode);
  return v;
}

int32_t MoveAngle(const cEdMove& move, const cCharaBase& chara) {
  int32_t nAngle = move.m_sAngleClone * chara.m_sClone + move.m_sAngle;
  // Mirroring flips the angle's vertical sense, which suits a base direction that has itself
  // turned round. With front and angle 30, a left-facing character heads for 0 + 30, left and up;
  // the mirrored one gets 180 + 330 = 510, the same as 150, right and up.
  if (move.m_bMirrorRotate && chara.m_Entry.m_bRight) nAngle = 360 - nAngle;
  nAngle %= 360;
  // The remainder keeps the sign of the dividend, so -30 stays -30 and needs the 360 added to
  // become 330.
  return nAngle < 0 ? nAngle + 360 : nAngle;
}

// The angle is stored in the run and depends on the placement entry, not on m_nDir, so a later
// turn of the character leaves it alone.
void SetAngle(cCmdRun& run, const cEdMove& move, const cCharaBase& chara) {
  run.m_Work.nAngle = MoveAngle(move, chara);
}

void SetTargetXY(cCmdRun& run, const cEdMove& move, const cCharaBase& chara) {
  int32_t x = TargetValue(move.m_sTargetX, move.m_sTargetDotX, move.m_byTargetUnit);
  int32_t y = TargetValue(move.m_sTargetY, move.m_sTargetDotY, move.m_byTargetUnit);
  // The placement's facing decides here too; each axis has its own mirror flag, and block and dot
  // parts are negated together.
  if (chara.m_Entry.m_bRight) {
    if (move.m_bMirrorX) x = -x;
    if (move.m_bMirrorY) y = -y;
  }
  run.m_Work.nTargetX = x;
  run.m_Work.nTargetY = y;
}

// The position less the cell offset is the cell's left edge. With x 100, offset 8 and width 32 the
// centre is 108; an odd width loses its half dot in the integer division.
double CellCentreX(const cObj& obj) {
  return obj.m_dX - obj.m_nCellOfsX + obj.m_nCellW / 2;
}

double CellCentreY(const cObj& obj) {
  return obj.m_dY - obj.m_nCellOfsY + obj.m_nCellH / 2;
}

cMoveVel VelocityToTarget(cCharaBase& chara, cCmdRun& run, const cEdMove& move) {
  const cStageWorld& world = World();
  const double cx = CellCentreX(chara);
  const double cy = CellCentreY(chara);
  // Stage and screen points are coordinates, never mirrored; a block
  // coordinate means the block's centre.
  const double dHalf = move.m_byTargetUnit == 0 ? 16.0 : 0.0;
  const double ax = TargetValue(move.m_sTargetX, move.m_sTargetDotX, move.m_byTargetUnit) + dHalf;
  const double ay = TargetValue(move.m_sTargetY, move.m_sTargetDotY, move.m_byTargetUnit) + dHalf;
  double dx = 0.0;
  double dy = 0.0;
  switch (move.m_byTargetType) {
    case 0:
      // Kinds 0 and 1 use the offsets SetTargetXY put in the run, mirroring included.
      dx = chara.m_dStartX + run.m_Work.nTargetX - cx;
      dy = chara.m_dStartY + run.m_Work.nTargetY - cy;
      break;
    case 1:
      // The offset is itself the way to go, so the character's position plays no part.
      dx = run.m_Work.nTargetX;
      dy = run.m_Work.nTargetY;
      break;
    case 2:
      dx = world.m_ScrollX.m_nBaseMin + ax - cx;
      dy = world.m_ScrollY.m_nBaseMin + ay - cy;
      break;
    default:
      // Measured from the current scroll position, so the target moves over the stage as the view
      // scrolls.
      dx = world.m_ScrollX.m_dPos + ax - cx;
      dy = world.m_ScrollY.m_dPos + ay - cy;
      break;
  }
  // An unused axis is dropped before the length is taken, so the remaining axis gets the full
  // speed.
  if (!move.m_bTargetX) dx = 0.0;
  if (!move.m_bTargetY) dy = 0.0;
  const double d = std::sqrt(dx * dx + dy * dy);
  const double s = run.m_dSpeed;
  cMoveVel v;
  // At distance 0 the velocity stays 0 and the division is skipped. With dx 30, dy 40 and speed 5
  // the distance is 50 and the velocity 3, 4. The no-move flags act after this split: blocking x
  // leaves y at 4, not 5.
  if (d != 0.0) {
    if (!move.m_bNoMoveX) v.dX = dx / d * s;
    if (!move.m_bNoMoveY) v.dY = dy / d * s;
  }
  // The small threshold keeps rounding noise in a nearly vertical movement from turning the
  // character.
  v.nFaceReq = v.dX > 1e-8 ? kAimDirRight : v.dX < -1e-8 ? kAimDirLeft : kAimDirNone;
  // A speed of 0 would divide by zero. A distance of 50 at speed 5 sets 10 remaining ticks, and a
  // negative speed counts by its size.
  if (move.m_bUntilTarget && s != 0.0) {
    const double dTicks = d / std::fabs(s);
    run.m_nRemain = TruncChecked(dTicks);
    if (move.m_bNoShake && dTicks < 1.0) {
      if (move.m_bTargetX) v.dX = 0.0;
      if (move.m_bTargetY) v.dY = 0.0;
    }
  }
  return v;
}

// A NaN turn rate would pass through std::clamp in ApplyMove and stay in the walk speed.
double FiniteFactor(double d) {
  return std::isfinite(d) ? d : 1.0;
}

void ApplyMove(cCharaBase& chara, const cMoveVel& vel, const cCmdRun& run, const cEdMove& move,
               int bAllowTurn) {
  if (!move.m_bKeepFacing && (!chara.m_Entry.m_bFixDir || bAllowTurn)) {
    if (vel.nFaceReq == kAimDirLeft) chara.m_nDir = 0;
    if (vel.nFaceReq == kAimDirRight) chara.m_nDir = 1;
  }
  if (move.m_bInertia) {
    const double dTurn = FiniteFactor(move.m_dTurnRate);
    const double dMax = std::fabs(run.m_dMaxSpeed);
    const auto axis = [&](double v, double& dWalk, int32_t& bFriction) {
      // A push against the current walk speed is scaled by the turn rate and leaves the friction
      // flag alone; any other push clears the flag. With walk speed 3, push -0.5 and turn rate 2,
      // the result is 2.
      if (v * dWalk < 0.0) {
        v *= dTurn;
      } else {
        bFriction = 0;
      }
      // std::clamp needs its lower bound not above the upper, hence the absolute value taken for
      // dMax.
      dWalk = std::clamp(dWalk + v, -dMax, dMax);
    };
    axis(vel.dX, chara.m_dWalkX, chara.m_bFrictionX);
    axis(vel.dY, chara.m_dWalkY, chara.m_bFrictionY);
  } else {
    // Added, not assigned, so several movements in one tick combine.
    chara.m_dVX += vel.dX;
    chara.m_dVY += vel.dY;
  }
  // A moving request replaces whatever was asked before, while a standing one gives way to a
  // request of higher priority. Other animation types leave the request as it is.
  if (move.m_byAnimeType == 0) {
    chara.m_bReqAnime = kReqMoving;
    chara.m_nReqAnime = chara.m_bFly ? kAnimeFlyMove : kAnimeStandMove;
  } else if (move.m_byAnimeType == 1 && chara.m_bReqAnime <= kReqStanding) {
    chara.m_bReqAnime = kReqStanding;
    chara.m_nReqAnime = chara.m_bFly ? kAnimeFly : kAnimeStand;
  }
}
