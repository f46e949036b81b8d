// The object functions that movements, targets, jumps and shots share: the
// velocity toward a point with the automatic scroll taken into account, the
// per-tick steps of a point moving along a sine curve, the jump speed for a
// height and the times of a jump. The snapping forms that act on an object
// are cObj::AimAtPoint, AimAtX, AimAtY and AimPoint (obj.h, aim.cpp).
//
// Times are ticks (m per sixtieth of a second, cStageWorld::m_nSubSteps),
// speeds dots per tick, positions screen dots.
#pragma once

#include <cstdint>

class cObj;

// Direction codes of AimVelocity: 0 none, 1 left, 2 right (the facing
// requests of a command run).
enum : int32_t { kAimDirNone = 0, kAimDirLeft = 1, kAimDirRight = 2 };

// The velocity (dVX, dVY) of speed dSpeed from (dFromX, dFromY) toward
// (dToX, dToY) and its direction code.
// - bDirect clear and a negative speed: away from the point at |speed| / √2
//   on each axis (escape).
// - A scroll-synchronised pScrollTarget (the object aimed at, may be null)
//   with bSyncObj clear under a running automatic scroll: the velocity of
//   magnitude |speed| whose difference from the scroll velocity points at
//   the point; when none exists the plain velocity, and the result is 0
//   at once.
// - Then the scroll correction (m_bOld212 adds the moving axes' scroll
//   speeds; otherwise a target that is not synchronised, or one that is
//   with bSyncObj set, subtracts them).
// With bArrival, 1 when the point lies within one step on both axes.
int AimVelocity(double& dVX, double& dVY, int32_t& nDir, const cObj* pScrollTarget, double dFromX,
                double dFromY, double dToX, double dToY, double dSpeed, int bSyncObj, int bDirect,
                int bArrival);

// The sine motion of circle moves and wave shots. dAngle is kept by the
// caller in degrees x m; each call advances it by dStep, wrapping at 360m.
// R the radius (dots), b the angular factor, dPhase in degrees.
// CircleStepX: the velocity of the point R sin(k (θ / m + phase)) with
// k = b π / 180, per tick.
double CircleStepX(double dRadius, double dFactor, double& dAngle, double dStep, double dPhase);
// CircleStepY: the change of that velocity over one tick.
double CircleStepY(double dRadius, double dFactor, double& dAngle, double dStep, double dPhase);

// ticks / m / 60.
double TicksToSeconds(double dTicks);

// The upward (negative) initial speed with which the steps v, v + g, ...
// cover dHeight dots under the gravity per tick g. With m_bOld844Height a
// character of side 0 (pChara; null: none) gets it scaled by
// 0.99 - 0.025 x the stage's gravity setting. Negative heights or gravity
// count as a radicand of 0.
double JumpSpeedForHeight(double dHeight, const cObj* pChara);
// JumpSpeedForHeight (16 n).
double JumpSpeedForHbl(int32_t nHbl, const cObj* pChara);
// m - v / gravity per tick, as a whole number (m without gravity).
int32_t JumpRiseTicks(double dSpeed);
// The jump's time in tenths of a second:
// JumpRiseTicks (JumpSpeedForHbl (n)) / m / 6 + 1.
int32_t JumpTimeTenths(int32_t nHbl, const cObj* pChara);
