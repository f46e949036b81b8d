// The player's jump command: a fixed height, a height by how long the key
// is held, or a height by the walk speed; and riding starts.
#include <algorithm>
#include <cmath>

#include "data_model/system_data.h"
#include "game/objects/aim.h"
#include "game/objects/input.h"
#include "game/objects/key_cond.h"
#include "game/objects/player.h"
#include "game/objects/stage_world.h"

namespace {

int32_t Param(const cCmdRun& run, size_t n) {
  if (!run.m_pCmd || n >= run.m_pCmd->m_nnParam.size()) return 0;
  return run.m_pCmd->m_nnParam[n];
}

// The height in blocks for walk speed v (dots per tick) from the
// command's full-height speed S, full height, minimum speed T and minimum
// height; the speeds are tenths of a dot per sixtieth of a second.
double HeightForSpeed(const cCmdRun& run, double v, int32_t m) {
  const double dS = Param(run, 1) / (10.0 * m);
  const double dHmax = Param(run, 2);
  const double dT = Param(run, 3) / (10.0 * m);
  const double dHmin = Param(run, 4);
  // A full-height speed of 0 or less gives the full height at any speed.
  if (dS <= 0.0 || v >= dS) return dHmax;
  if (v <= dT) return dHmin;
  return std::trunc((dHmax - dHmin) * v / dS + dHmin);
}

}  // namespace

int cPlayer::JumpKeyHeld() const {
  const cFlowRun* pRun = World().m_pCurRun;
  if (!pRun || pRun->m_vKeyCond.empty() || !pRun->m_vKeyCond.back()) return 0;
  return KeyCondHeldNow(Input(), *pRun->m_vKeyCond.back());
}

void cPlayer::Jump(cCmdRun* pRun) {
  if (!pRun || m_bFly || m_bJumpRan) return;
  cCmdRun& run = *pRun;
  cCmdWork& w = run.m_Work;
  cStageWorld& world = World();
  const int32_t m = std::max(world.m_nSubSteps, 1);
  const int32_t nKind = Param(run, 0);
  const int bHeld = JumpKeyHeld();
  if (nKind == kJumpBySpeed) {
    const double dHeight = HeightForSpeed(run, std::fabs(m_dWalkX), m);
    w.dWork[kWorkJumpSpeed] = JumpSpeedForHeight(dHeight * 16.0, this);
  }
  const bool bKeyed = nKind == kJumpByKey || nKind == kJumpBySpeed;
  if ((bKeyed && !bHeld) || m_bJumpDisabled) {
    if (m_nJumpKeyCount >= 1 && m_nJumpKeyCount <= run.m_nDuration - 1 && !m_nJumpPhase && !m_bJumpBlocked &&
        !m_bJumpDisabled && !m_bKnocked) {
      m_bRide = 0;
      if (m_dVY < 0.0) m_dVY *= 0.3;
      m_nJumpPhase = 1;
    }
    ResetJumpKey();
  } else {
    ++m_nJumpKeyCount;
    const bool bFree = !m_nJumpPhase || m_bRide;
    if (m_nJumpKeyCount >= run.m_nDuration && bFree && m_bJumpKeyReleased && !m_bJumpBlocked &&
        (m_dVY < 0.0 || m_bRide)) {
      m_nJumpPhase = 1;
      m_bJumpKeyReleased = 0;
    } else if (!m_bAirborne && m_nJumpKeyCount <= m && bFree && m_bJumpKeyReleased && !m_bJumpBlocked &&
               !m_bKnocked && !w.bBegun) {
      const double dSpeed = w.dWork[kWorkJumpSpeed];
      // The older jump may start again while jumping, and starts faster
      // from a ride.
      const bool bOld = g_SystemData.m_bOld844Player != 0;
      bool bStart = bOld || !m_bJumping;
      if (bStart && m_bRide) {
        // A ride starts the jump on the last tick of the drawn frame only.
        bStart = world.m_nStep == m;
        if (bStart) {
          m_bRide = 0;
          m_dVY = dSpeed * (bOld ? 1.02 : 1.0);
        }
      } else if (bStart) {
        m_dVY = dSpeed;
      }
      if (bStart) {
        m_bJumping = 1;
        w.bBegun = 1;
        PlayCmdSound(run);
      }
    }
  }
  if (IsOnGround() && m_dVY >= 0.0) {
    const cFlowRun* pFlow = world.m_pCurRun;
    const bool bKeys = pFlow && !pFlow->m_vKeyCond.empty();
    if (!bKeys || !bHeld) {
      ResetJumpKey();
      m_bKnocked = 0;
      if (bKeys) {
        run.m_nRemain = 0;
      } else {
        w.bBegun = 0;
      }
    }
  }
  m_bJumpRan = 1;
}
