#include "game/objects/aim.h"

#include <cmath>

#include "data_model/ed_cmd.h"
#include "data_model/ed_move.h"
#include "data_model/system_data.h"
#include "game/objects/flow_run.h"
#include "game/objects/obj.h"
#include "game/objects/play_math.h"
#include "game/objects/stage_world.h"

namespace {

// The automatic scroll's velocity per tick; 0 on an axis that does not
// move (no speed, or held at a limit).
double ScrollVelocity(const cScrollAxis& a) {
  return a.m_dRate != 0.0 && !a.m_bAtEdge ? a.m_dRate : 0.0;
}

int32_t DirectionCode(double dVX) {
  return dVX > 0.0 ? kAimDirRight : dVX < 0.0 ? kAimDirLeft : kAimDirNone;
}

// The velocity v with |v| = |s| for which v - w is a positive multiple of
// (p, q), solved along p (the axis with the larger distance): with
// r = q / p, v_q = r v_p + c, and (1 + r²) v_p² + 2rc v_p + c² - s² = 0.
// False when no such velocity exists.
bool SolveScrolled(double& vP, double& vQ, double p, double q, double wP, double wQ, double s) {
  if (p == 0.0) return false;
  const double r = q / p;
  const double c = wQ - r * wP;
  const double a = 1.0 + r * r;
  const double b = 2.0 * r * c;
  const double disc = b * b - 4.0 * a * (c * c - s * s);
  if (!(disc >= 0.0)) return false;
  const double root = std::sqrt(disc);
  // The root that moves farther toward the point.
  const double v = p > 0.0 ? (-b + root) / (2.0 * a) : (-b - root) / (2.0 * a);
  if (!((v - wP) * p > 0.0)) return false;
  vP = v;
  vQ = r * v + c;
  return true;
}

// Advances a sine motion's angle (degrees x m) by a step, wrapping once at
// 360m; the angle before the step.
double AdvanceAngle(double& dAngle, double dStep, int32_t m) {
  const double dOld = dAngle;
  dAngle += dStep;
  if (dAngle >= 360.0 * m) dAngle -= 360.0 * m;
  return dOld;
}

// The run's command stops the mover at the point it aims at.
bool StopsAtPoint(const cCmdRun& run) {
  const cEdMove* pMove = run.m_pCmd ? run.m_pCmd->GetMove() : nullptr;
  return pMove && pMove->m_bNoShake;
}

}  // namespace

int AimVelocity(double& dVX, double& dVY, int32_t& nDir, const cObj* pScrollTarget, double dFromX,
                double dFromY, double dToX, double dToY, double dSpeed, int bSyncObj, int bDirect,
                int bArrival) {
  const double dx = dToX - dFromX;
  const double dy = dToY - dFromY;
  const double wX = ScrollVelocity(World().m_ScrollX);
  const double wY = ScrollVelocity(World().m_ScrollY);
  const bool bEscape = !bDirect && dSpeed < 0.0;
  if (bEscape) {
    const double s = dSpeed * kHalfSqrt2;
    dVX = dToX <= dFromX ? -s : s;
    dVY = dToY <= dFromY ? -s : s;
  } else {
    double dLen = std::sqrt(dx * dx + dy * dy);
    if (dLen == 0.0) dLen = 1.0;
    dVX = dSpeed * dx / dLen;
    dVY = dSpeed * dy / dLen;
    if (pScrollTarget && pScrollTarget->m_bScrollSync && !bSyncObj && (wX != 0.0 || wY != 0.0)) {
      const bool bAlongX = std::fabs(dx) >= std::fabs(dy);
      const bool bSolved = bAlongX ? SolveScrolled(dVX, dVY, dx, dy, wX, wY, dSpeed)
                                   : SolveScrolled(dVY, dVX, dy, dx, wY, wX, dSpeed);
      if (!bSolved) {
        nDir = DirectionCode(dVX);
        return 0;
      }
    }
  }
  if (g_SystemData.m_bOld212) {
    dVX += wX;
    dVY += wY;
  } else if (pScrollTarget && (!pScrollTarget->m_bScrollSync || bSyncObj)) {
    dVX -= wX;
    dVY -= wY;
  }
  nDir = DirectionCode(dVX);
  if (bEscape || !bArrival) return 0;
  const double s = std::fabs(dSpeed);
  return std::fabs(dx) <= s && std::fabs(dy) <= s ? 1 : 0;
}

int cObj::AimAtPoint(cCmdRun& run, cObj* pScrollTarget, double dToX, double dToY, int bSyncObj,
                     int bArrival) {
  const int nResult =
      AimVelocity(run.m_Work.dVX, run.m_Work.dVY, run.m_Work.nFaceReq, pScrollTarget, ScreenCenterX(),
                  ScreenCenterY(), dToX, dToY, run.m_dSpeed, bSyncObj, 0, bArrival);
  if (nResult == 1 && StopsAtPoint(run)) {
    UpdateScreenRect();
    if (pScrollTarget) pScrollTarget->UpdateScreenRect();
    SetPosForRun(dToX, dToY, &run);
  }
  return nResult;
}

namespace {

// The one-axis aim on x (bVertical 0) or y: the velocity of the axis
// toward the point, the other 0; reached when |s| > |from - to|.
int AimAtAxis(cObj& obj, cCmdRun& run, cObj* pScrollTarget, double dTo, int bSyncObj, int bArrival,
              int bVertical) {
  const double dFrom = bVertical ? obj.ScreenCenterY() : obj.ScreenCenterX();
  const double s = run.m_dSpeed;
  cCmdWork& w = run.m_Work;
  double& dV = bVertical ? w.dVY : w.dVX;
  dV = dFrom >= dTo ? -s : s;
  w.nFaceReq = bVertical ? kAimDirNone : dFrom >= dTo ? kAimDirLeft : kAimDirRight;
  if (g_SystemData.m_bOld212 && !bSyncObj && pScrollTarget && pScrollTarget->m_bScrollSync) {
    dV += ScrollVelocity(bVertical ? World().m_ScrollY : World().m_ScrollX);
  }
  (bVertical ? w.dVX : w.dVY) = 0.0;
  if (!bArrival || !(std::fabs(s) > std::fabs(dFrom - dTo))) return 0;
  if (StopsAtPoint(run)) {
    obj.UpdateScreenRect();
    if (pScrollTarget) pScrollTarget->UpdateScreenRect();
    if (bVertical) {
      obj.SetCenterYForRun(dTo, &run);
    } else {
      obj.SetCenterXForRun(dTo, &run);
    }
  }
  return 1;
}

}  // namespace

int cObj::AimAtX(cCmdRun& run, cObj* pScrollTarget, double dToX, int bSyncObj, int bArrival) {
  return AimAtAxis(*this, run, pScrollTarget, dToX, bSyncObj, bArrival, 0);
}

int cObj::AimAtY(cCmdRun& run, cObj* pScrollTarget, double dToY, int bSyncObj, int bArrival) {
  return AimAtAxis(*this, run, pScrollTarget, dToY, bSyncObj, bArrival, 1);
}

void cObj::AimPoint(double& dX, double& dY, const cCmdRun& run) const {
  const cEdMove* pMove = run.m_pCmd ? run.m_pCmd->GetMove() : nullptr;
  if (!pMove || !pMove->m_bNoMoveX) dX = ScreenCenterX() + run.m_Work.nTargetX;
  if (!pMove || !pMove->m_bNoMoveY) dY = ScreenCenterY() + run.m_Work.nTargetY;
}

double CircleStepX(double dRadius, double dFactor, double& dAngle, double dStep, double dPhase) {
  const int32_t m = StageSubSteps();
  const double dOld = AdvanceAngle(dAngle, dStep, m);
  const double k = dFactor * kPlayPi / 180.0;
  return k * dRadius * Cos(k * (dOld / m + dPhase)) / m;
}

double CircleStepY(double dRadius, double dFactor, double& dAngle, double dStep, double dPhase) {
  const int32_t m = StageSubSteps();
  const double dOld = AdvanceAngle(dAngle, dStep, m);
  const double k = dFactor * kPlayPi / 180.0;
  return -k * dRadius * (k / m) * Sin(k * (dOld / m + dPhase)) / m;
}

double TicksToSeconds(double dTicks) {
  return dTicks / StageSubSteps() / 60.0;
}

double JumpSpeedForHeight(double dHeight, const cObj* pChara) {
  const double g = World().m_dGravityStep;
  double dRadicand = g * (g + 8.0 * dHeight);
  if (!(dRadicand > 0.0)) dRadicand = 0.0;
  double v = (-g - std::sqrt(dRadicand)) / 2.0;
  if (g_SystemData.m_bOld844Height && pChara && pChara->m_nSide == 0) v *= 0.99 - 0.025 * World().m_dGravity;
  return v;
}

double JumpSpeedForHbl(int32_t nHbl, const cObj* pChara) {
  return JumpSpeedForHeight(16.0 * nHbl, pChara);
}

int32_t JumpRiseTicks(double dSpeed) {
  const int32_t m = StageSubSteps();
  const double g = World().m_dGravityStep;
  if (g == 0.0) return m;
  return TruncChecked(m - dSpeed / g);
}

int32_t JumpTimeTenths(int32_t nHbl, const cObj* pChara) {
  return JumpRiseTicks(JumpSpeedForHbl(nHbl, pChara)) / StageSubSteps() / 6 + 1;
}
