// The per-step movements of shots: straight, aiming once, homing, the wave
// and the fall.
#include <algorithm>
#include <cmath>

#include "game/objects/aim.h"
#include "game/objects/chara_search.h"
#include "game/objects/play_math.h"
#include "game/objects/shot.h"
#include "game/objects/stage_world.h"

namespace {

// The step number of a distance in half blocks at e dots per step.
int32_t StepsFor(int32_t nHbl, double e) {
  if (nHbl == 0 || e == 0.0) return 0;
  return TruncChecked(16.0 * nHbl / e);
}

void MotionStraight(cShot&) {}

cShotSearchScope* g_pSearchScope = nullptr;

// The first of the nearest by |dx| + |dy| to the cell centres on the screen.
cCharaBase* NearestIn(const std::vector<cCharaBase*>& v, double x, double y) {
  cCharaBase* pBest = nullptr;
  double dBest = 0.0;
  for (cCharaBase* p : v) {
    const double d = std::fabs(p->ScreenCenterX() - x) + std::fabs(p->ScreenCenterY() - y);
    if (!pBest || d < dBest) {
      pBest = p;
      dBest = d;
    }
  }
  return pBest;
}

// The nearest living character of a collision group to the shot's cell
// centre; none for a group outside the stage's.
cCharaBase* NearestOfGroup(const cShot& shot, int nGroup) {
  const std::vector<std::list<cCharaBase*>>& v = World().m_FactionCharas;
  if (nGroup < 0 || static_cast<size_t>(nGroup) >= v.size()) return nullptr;
  if (g_pSearchScope) return g_pSearchScope->Nearest(nGroup, shot.ScreenCenterX(), shot.ScreenCenterY());
  return FindNearestChara(shot.ScreenCenterX(), shot.ScreenCenterY(), v[static_cast<size_t>(nGroup)]);
}

cCharaBase* LivingTarget(const cShot& shot) {
  cCharaBase* p = shot.Target();
  return p && !p->m_bDead ? p : nullptr;
}

// The velocity toward an object's cell centre at the movement's speed.
void AimAt(const cShot& shot, const cObj& target, double& dVX, double& dVY) {
  int32_t nDir = 0;
  AimVelocity(dVX, dVY, nDir, &target, shot.ScreenCenterX(), shot.ScreenCenterY(), target.ScreenCenterX(),
              target.ScreenCenterY(), shot.m_dMoveSpeed, shot.m_bScrollSync, 1, 0);
}

// Sign of a number: -1, 0 or 1.
int SignOf(double d) {
  return d > 0.0 ? 1 : d < 0.0 ? -1 : 0;
}

// The movement's speed per step, on its first step.
double MoveSpeed(const cShot& shot) {
  const int32_t m = std::max(World().m_nSubSteps, 1);
  return 0.1 * (shot.m_Param.m_sSpeed + shot.m_Param.m_sSpeedClone * shot.m_sClone) / m;
}

void ShotMotionAim(cShot& shot) {
  if (shot.m_bMoveDone) return;
  if (shot.m_nMoveStep == 0) {
    shot.m_dMoveSpeed = MoveSpeed(shot);
    shot.m_nMoveStart = StepsFor(shot.m_Param.m_wMoveParam[0], shot.m_dMoveSpeed);
  }
  if (shot.m_nMoveStep == shot.m_nMoveStart) {
    shot.UpdateScreenRect();
    cCharaBase* pTarget = nullptr;
    switch (shot.m_nMove) {
      case cShot::kMoveAimHero:
        pTarget = World().Services().Hero();
        break;
      case cShot::kMoveAimNearest:
        pTarget = NearestOfGroup(shot, shot.m_Param.m_wMoveParam[1]);
        break;
      default:
        pTarget = LivingTarget(shot);
        break;
    }
    if (pTarget) {
      AimAt(shot, *pTarget, shot.m_dShotVX, shot.m_dShotVY);
      if (shot.m_bAccel) shot.SetAccel(shot.m_dAX, shot.m_dAY, shot.m_dShotVX, shot.m_dShotVY);
    }
    shot.m_bMoveDone = 1;
  }
  ++shot.m_nMoveStep;
}

}  // namespace

void cShot::HomeOn(const cObj& target) {
  double dVX = 0.0;
  double dVY = 0.0;
  AimAt(*this, target, dVX, dVY);
  if (!m_bAccel || m_nMoveStep == m_nMoveStart) {
    m_dShotVX = dVX;
    m_dShotVY = dVY;
  }
  if (m_bAccel) SetAccel(m_dAX, m_dAY, dVX, dVY);
}

namespace {

void ShotMotionHome(cShot& shot) {
  if (shot.m_bMoveDone) return;
  if (shot.m_nMoveStep == 0) {
    shot.m_dMoveSpeed = MoveSpeed(shot);
    shot.m_nMoveStart = StepsFor(shot.m_Param.m_wMoveParam[0], shot.m_dMoveSpeed);
    shot.m_nMoveEnd = StepsFor(shot.m_Param.m_wMoveParam[1], shot.m_dMoveSpeed);
  }
  if (shot.m_nMoveStep >= shot.m_nMoveEnd) {
    shot.m_bMoveDone = 1;
    return;
  }
  if (shot.m_nMoveStep >= shot.m_nMoveStart) {
    shot.UpdateScreenRect();
    const cCharaBase* pTarget = nullptr;
    switch (shot.m_nMove) {
      case cShot::kMoveHomeHero:
        pTarget = World().Services().Hero();
        break;
      case cShot::kMoveHomeTarget:
        pTarget = LivingTarget(shot);
        break;
      default:
        pTarget = NearestOfGroup(shot, shot.m_Param.m_wMoveParam[2]);
        break;
    }
    if (pTarget) shot.HomeOn(*pTarget);
  }
  ++shot.m_nMoveStep;
}

void ShotMotionWave(cShot& shot) {
  const int32_t p2 = shot.m_Param.m_wMoveParam[1];
  if (shot.m_nMoveStep == 0) {
    const int32_t m = std::max(World().m_nSubSteps, 1);
    shot.m_Param.m_wMoveParam[0] = static_cast<uint16_t>(16 * shot.m_Param.m_wMoveParam[0]);
    const double dLen = std::sqrt(shot.m_dShotVX * shot.m_dShotVX + shot.m_dShotVY * shot.m_dShotVY);
    // Without a wave speed or a path there is no wave: the shot flies
    // straight.
    shot.m_bWave = p2 != 0 && dLen > 0.0;
    if (shot.m_bWave) {
      const double dStart = shot.m_Param.m_wMoveParam[2] + (shot.m_nDir == 0 ? 180.0 : 0.0);
      shot.m_dWavePhase = m * (dStart / p2);
      // The path's direction turned by -90 degrees.
      shot.m_dWaveUX = shot.m_dShotVY / dLen;
      shot.m_dWaveUY = -shot.m_dShotVX / dLen;
    }
  }
  ++shot.m_nMoveStep;
  if (!shot.m_bWave) return;
  const double dAmp = shot.m_Param.m_wMoveParam[0];
  if (shot.m_nMoveStep == 1) {
    // The first step sets the wave's speed across the path.
    const double k = CircleStepX(dAmp, p2, shot.m_dWavePhase, 1.0, 0.0);
    shot.m_dShotVX += k * shot.m_dWaveUX;
    shot.m_dShotVY += k * shot.m_dWaveUY;
  } else {
    // Later steps change it; a component whose sign flips becomes 0 for
    // this step (the wave goes on from there).
    const double k = CircleStepY(dAmp, p2, shot.m_dWavePhase, 1.0, 0.0);
    const double dVX = shot.m_dShotVX + k * shot.m_dWaveUX;
    const double dVY = shot.m_dShotVY + k * shot.m_dWaveUY;
    shot.m_dShotVX = SignOf(dVX) * SignOf(shot.m_dShotVX) < 0 ? 0.0 : dVX;
    shot.m_dShotVY = SignOf(dVY) * SignOf(shot.m_dShotVY) < 0 ? 0.0 : dVY;
  }
  if (shot.m_bAccel) shot.SetAccel(shot.m_dAX, shot.m_dAY, shot.m_dShotVX, shot.m_dShotVY);
}

void ShotMotionFall(cShot& shot) {
  if (shot.m_bMoveDone) return;
  if (shot.m_nMoveStep == 0) {
    shot.m_dMoveSpeed = MoveSpeed(shot);
    shot.m_nMoveStart = StepsFor(shot.m_Param.m_wMoveParam[0], shot.m_dMoveSpeed);
  }
  if (shot.m_nMoveStep >= shot.m_nMoveStart) {
    shot.m_dVY = shot.m_dShotVY;
    shot.m_bFly = 0;
    shot.m_bMoveDone = 1;
  }
  ++shot.m_nMoveStep;
}

}  // namespace

cShotSearchScope::cShotSearchScope() : m_vGroup(World().m_FactionCharas.size()), m_pPrev(g_pSearchScope) {
  g_pSearchScope = this;
}

cShotSearchScope::~cShotSearchScope() {
  g_pSearchScope = m_pPrev;
}

cCharaBase* cShotSearchScope::Nearest(int nGroup, double x, double y) {
  cGroup& g = m_vGroup[static_cast<size_t>(nGroup)];
  if (!g.bBuilt) {
    cCharaFilter filter;
    filter.bExcludeInvincible2 = 1;
    for (cCharaBase* p : World().m_FactionCharas[static_cast<size_t>(nGroup)]) {
      if (!p || !p->m_bActive || !PassesFilter(*p, filter)) continue;
      (p->IsOnScreen() ? g.vOn : g.vOff).push_back(p);
    }
    g.bBuilt = 1;
  }
  cCharaBase* p = NearestIn(g.vOn, x, y);
  if (!p && !World().m_bNoDamageOffScreen) p = NearestIn(g.vOff, x, y);
  return p;
}

const ShotMotionFn ShotMotionTable[kShotMoveNum] = {
    MotionStraight, ShotMotionAim,  ShotMotionAim,  ShotMotionAim,  ShotMotionHome,
    ShotMotionHome, ShotMotionHome, ShotMotionHome, ShotMotionWave, ShotMotionFall,
};
