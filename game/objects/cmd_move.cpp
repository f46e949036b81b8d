// The plain movement commands: "直線移動" (2), "地上折り返し移動" (3),
// "画面外回避移動" (7) and "移動の無効化" (8).
#include <algorithm>
#include <cmath>

#include "data_model/ed_cmd.h"
#include "data_model/system_data.h"
#include "game/objects/aim.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/move_step.h"
#include "game/objects/play_math.h"
#include "game/objects/stage_world.h"

namespace {

// The screen edges the avoidance move watches.
const int32_t kAvoidLeftBeyond = 608;
const int32_t kAvoidRightBefore = 32;
const int32_t kAvoidUpBelow = 448;
const int32_t kAvoidDownAbove = 32;

// The ground move's work slots: where the character stood at the last call
// and the velocity it asked for.
const int kWorkGroundX = 0;
const int kWorkGroundVX = 1;

int32_t OtherSide(int nDir) {
  return nDir == 1 ? kAimDirLeft : kAimDirRight;
}

// A living block character other than the character that touches its
// body on the side of nSign (-1 left, +1 right); null when none does.
cCharaBase* BlockCharaBeside(const cCharaBase& chara, int nSign) {
  for (const std::list<cCharaBase*>& list : World().m_FactionCharas) {
    for (cCharaBase* p : list) {
      if (p == &chara || !p->m_Entry.m_bBlock || p->m_bDead) continue;
      if (p->m_dBottom < chara.m_dY || p->m_dY > chara.m_dBottom) continue;
      const bool bTouch = nSign > 0 ? p->m_dX <= chara.m_dRight + 1.0 && p->m_dRight >= chara.m_dRight
                                    : p->m_dRight >= chara.m_dX - 1.0 && p->m_dX <= chara.m_dX;
      if (bTouch) return p;
    }
  }
  return nullptr;
}

// A block wall right beside the body on the side of nSign, over its rows.
bool BlockWallBeside(const cCharaBase& chara, int nSign) {
  cStageWorld& world = World();
  const int nColumn = TruncPos(nSign > 0 ? chara.m_dRight + 1.0 : chara.m_dX - 1.0) >> 5;
  const int nTop = TruncPos(chara.m_dY) >> 5;
  const int nBottom = TruncPos(chara.m_dBottom) >> 5;
  for (int nRow = nTop; nRow <= nBottom; ++nRow) {
    if (world.IsSolidAt(nColumn, nRow, chara.m_nForce)) return true;
  }
  return false;
}

// Ground under a bottom corner: the cell of the row just below the body
// (the last map row at most) under the given x.
bool GroundUnder(const cCharaBase& chara, double dX) {
  cStageWorld& world = World();
  const int nRow = std::min(TruncPos(chara.m_dBottom + 1.1) >> 5, world.m_ScrollY.m_nCells - 1);
  return world.IsSolidAt(TruncPos(dX) >> 5, nRow, chara.m_nForce);
}

// The automatic scroll's speed on an axis while it moves the screen.
double ScrollRate(const cScrollAxis& axis) {
  return axis.m_bAuto && !axis.m_bAtEdge ? axis.m_dRate : 0.0;
}

}  // namespace

void CharaCmdMoveLine(cCharaBase& chara, cCmdRun& run) {
  const cEdMove* pMove = MoveOf(run);
  if (!pMove) return;
  const cEdMove& move = *pMove;
  cCmdWork& w = run.m_Work;
  if (!w.bBegun) {
    w.bBegun = 1;
    SetAngle(run, move, chara);
    SetTargetXY(run, move, chara);
    cMoveVel v;
    if (move.m_bySetType == 0) {
      const int nCode = ResolveDirection(run.m_byDirKind, chara.m_nDir, 0, chara.m_bFly);
      v = w.nAngle != 0 ? VelocityByAngle(nCode, w.nAngle, run.m_dSpeed, chara.m_bFly)
                        : VelocityByDirection(nCode, run.m_dSpeed, chara.m_bFly);
    } else {
      v = VelocityToTarget(chara, run, move);
    }
    if (!chara.m_bFly) v.dY = 0.0;
    w.dVX = v.dX;
    w.dVY = v.dY;
    w.nFaceReq = v.nFaceReq;
  } else if (move.m_bTurnReverse && chara.m_Entry.m_bFixDir && chara.m_nDir != w.nPrevDir &&
             (move.m_bySetType == 0 || g_SystemData.m_bOld782)) {
    w.dVX = -w.dVX;
    w.dVY = -w.dVY;
  }
  w.nPrevDir = chara.m_nDir;
  if (!g_SystemData.m_bOld772) {
    if (move.m_bNoMoveX) w.dVX = 0.0;
    if (move.m_bNoMoveY) w.dVY = 0.0;
  }
  ApplyMove(chara, {w.dVX, w.dVY, w.nFaceReq}, run, move, 0);
}

void CharaCmdMoveGround(cCharaBase& chara, cCmdRun& run) {
  const cEdMove* pMove = MoveOf(run);
  if (!pMove || chara.m_bFly) return;
  cCmdWork& w = run.m_Work;
  cMoveVel v;
  v.dX = chara.FacingSign() * run.m_dSpeed;
  if (chara.m_bKnocked || chara.m_dKnockX != 0.0) {
    ApplyMove(chara, v, run, *pMove, 1);
    return;
  }
  const int nSign = v.dX > 0.0 ? 1 : v.dX < 0.0 ? -1 : 0;
  const bool bContact = nSign > 0 ? chara.m_bContact[cCharaBase::kContactRight] != 0
                                  : nSign < 0 && chara.m_bContact[cCharaBase::kContactLeft] != 0;
  // Block characters are looked for only when the last call's movement
  // fell short, so that a stage full of walkers does not scan them all.
  const double dAsked = w.dWork[kWorkGroundVX];
  const bool bShort =
      w.bBegun && dAsked != 0.0 &&
      (chara.m_dX - w.dWork[kWorkGroundX]) * (dAsked > 0.0 ? 1.0 : -1.0) < 0.5 * std::fabs(dAsked);
  cCharaBase* pBlocker = nSign != 0 && bShort ? BlockCharaBeside(chara, nSign) : nullptr;
  if (bContact || pBlocker || (nSign != 0 && BlockWallBeside(chara, nSign))) {
    // Turn about; a block character that pushes keeps its own movement.
    v.nFaceReq = OtherSide(chara.m_nDir);
    v.dX = -v.dX + (pBlocker ? pBlocker->m_dVX : 0.0);
  } else {
    const bool bLeft = GroundUnder(chara, chara.m_dX);
    const bool bRight = GroundUnder(chara, chara.m_dRight);
    if (bLeft != bRight) {
      bool bFaceLeft = bLeft;
      if (run.m_dSpeed < 0.0 && !g_SystemData.m_bOld804) bFaceLeft = !bFaceLeft;
      v.nFaceReq = bFaceLeft ? kAimDirLeft : kAimDirRight;
    }
  }
  w.bBegun = 1;
  w.dWork[kWorkGroundX] = chara.m_dX;
  w.dWork[kWorkGroundVX] = v.dX;
  ApplyMove(chara, v, run, *pMove, 1);
}

void CharaCmdMoveAvoid(cCharaBase& chara, cCmdRun& run) {
  const cEdMove* pMove = MoveOf(run);
  if (!pMove) return;
  const cStageWorld& world = World();
  chara.UpdateScreenRect();
  const cDotRect& rc = chara.m_rcScreen;
  const int nCode = ResolveDirection(run.m_byDirKind, chara.m_nDir, 0, chara.m_bFly);
  const double s = run.m_dSpeed;
  cMoveVel v;
  const bool bLeft = nCode == kDirLeft || nCode == kDirUpLeft || nCode == kDirDownLeft;
  const bool bRight = nCode == kDirRight || nCode == kDirUpRight || nCode == kDirDownRight;
  const bool bUp = nCode == kDirUp || nCode == kDirUpLeft || nCode == kDirUpRight;
  const bool bDown = nCode == kDirDown || nCode == kDirDownLeft || nCode == kDirDownRight;
  const double wx = ScrollRate(world.m_ScrollX);
  const double wy = ScrollRate(world.m_ScrollY);
  if (bLeft && rc.nLeft > kAvoidLeftBeyond) {
    v.dX = wx - s;
    v.nFaceReq = kAimDirLeft;
  } else if (bRight && rc.nRight < kAvoidRightBefore) {
    v.dX = wx + s;
    v.nFaceReq = kAimDirRight;
  }
  if (chara.m_bFly) {
    if (bUp && rc.nTop > kAvoidUpBelow) v.dY = wy - s;
    if (bDown && rc.nBottom < kAvoidDownAbove) v.dY = wy + s;
  }
  ApplyMove(chara, v, run, *pMove, 0);
}

void CharaCmdMoveCancel(cCharaBase& chara, cCmdRun&) {
  chara.m_dVX = chara.m_dVY = 0.0;
  chara.m_dWalkX = chara.m_dWalkY = 0.0;
  chara.m_dKnockX = chara.m_dKnockY = 0.0;
  chara.m_bScreenPin = 0;
  chara.m_bMoveStopped = 1;
}
