// The per-tick physics of cCharaBase that the scene and the moves call:
// block contacts, gravity, landing, ceilings, riding and knock-back.
#include <algorithm>

#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/play_math.h"
#include "game/objects/stage_world.h"

void cCharaBase::ClearBlockContacts() {
  for (int32_t& b : m_bContact) b = 0;
}

void cCharaBase::SavePos() {
  m_PrevRect = {m_dX, m_dY, m_dRight, m_dBottom};
}

void cCharaBase::RestorePos() {
  m_dX = m_PrevRect.dX;
  m_dY = m_PrevRect.dY;
  m_dRight = m_PrevRect.dRight;
  m_dBottom = m_PrevRect.dBottom;
}

void cCharaBase::ApplyGravity() {
  // An upward knock-back suspends gravity until it has decayed to 0.
  if (!m_bFly && !m_bRide && !m_bNoGravity && m_dKnockY >= 0.0) m_dVY += World().m_dGravityStep;
}

int cCharaBase::OnSolidBlock() {
  return World().BlockHitKind(m_pFloorBlock, m_nForce) != 0;
}

int cCharaBase::IsOnGround() {
  return OnSolidBlock() || m_bRide;
}

// The triggers fire last, once state and position are settled. A bottom edge at 325 has 325 & 31 =
// 5, so the character rises by 6 to 319, just above the block row starting at 320.
void cCharaBase::Land() {
  m_dVY = 0.0;
  m_dWalkY = 0.0;
  m_bContact[kContactBottom] = 1;
  m_nFallCount = m_bAirborne = m_bJumping = m_nJumpPhase = m_bKnocked = 0;
  if (m_nSide == 1) m_bJumpBlocked = 0;
  // The bottom edge ends on the dot row just above the block row.
  m_dY -= (TruncPos(m_dBottom) & 31) + 1;
  OnMoveY();
  FireTrigger(kTrigBlock);
  FireTrigger(kTrigBlockUpDown);
  FireTrigger(kTrigBlockBelow);
}

void cCharaBase::HitCeiling() {
  m_nJumpPhase = m_bJumping = m_bContact[kContactTop] = m_bJumpBlocked = 1;
  m_dVY = 0.0;
  m_dWalkY = 0.0;
  if (!g_SystemData.m_bOld780) m_dKnockY = 0.0;
  // A top edge at 70 has 70 & 31 = 6 and moves down by 26 to 96, the first dot below the block
  // row.
  m_dY += 32 - (TruncPos(m_dY) & 31);
  OnMoveY();
  FireTrigger(kTrigBlock);
  FireTrigger(kTrigBlockUpDown);
  FireTrigger(kTrigBlockAbove);
}

void cCharaBase::LeaveRide(int bSetRideLeft) {
  m_bRide = 0;
  // A vertical knock-back still under way keeps its speed.
  if (m_dKnockY == 0.0) m_dVY = 0.0;
  if (bSetRideLeft) m_bRideLeft = 1;
}

void cCharaBase::MergeKnockY() {
  if (m_dKnockY != 0.0) {
    if (m_bFly) {
      m_dVY += m_dKnockY;
    } else if ((m_dKnockY > 0.0 && OnSolidBlock()) || m_bRide) {
      m_dKnockY = 0.0;
    } else if (g_SystemData.m_bOld840 || 1.0 / World().m_nSubSteps >= m_dPrevKnockY - m_dVY) {
      // Swaps the old knock-back share of the speed for the new one and keeps the rest: speed -5
      // with knock-back going from -6 to -5.75 becomes -4.75. Skipped when the speed is already
      // more than one decay step above the old knock-back in the upward direction.
      m_dVY = m_dKnockY + (m_dVY - m_dPrevKnockY);
    }
  }
  m_dPrevKnockY = m_dKnockY;
}

void cCharaBase::DecayKnockX() {
  MoveToZero(m_dKnockX, 1.0 / World().m_nSubSteps);
}

void cCharaBase::DecayKnockY() {
  MoveToZero(m_dKnockY, 1.0 / World().m_nSubSteps);
}

void cCharaBase::SetProbes() {
  const int32_t nSpanX = std::max(m_nWidth, 1) - 1;
  const int32_t nSpanY = std::max(m_nHeight, 1) - 1;
  // The longer side sets the count for both axes. Size 33 x 20 has spans 32 and 19, so k is 2 and
  // the stored spacings, each one more than the step, are 17 and 11.
  const int32_t k = std::max(nSpanX, nSpanY) / 32 + 1;
  m_nProbeLast = k;
  // A step of ceil(span / k) dots: k steps reach the far edge, none longer than 32.
  m_nProbeSpaceX = (nSpanX + k - 1) / k + 1;
  m_nProbeSpaceY = (nSpanY + k - 1) / k + 1;
}
