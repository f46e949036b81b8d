/*
 * Moves one scroll position by its per-tick rate and clamps it into the current limits, recording
 * whether it stands on one.
 */
#include "game/objects/scroll_axis.h"

void cScrollAxis::Clamp() {
  if (m_dPos > m_nMin && m_dPos + m_nView < m_nMax) {
    m_bAtEdge = 0;
    return;
  }
  m_bAtEdge = 1;
  if (m_dPos > m_nMin) {
    m_dPos = m_nMax - m_nView;
    if (m_dPos < m_nMin) m_dPos = m_nMin;
  } else {
    m_dPos = m_nMin;
  }
}

void cScrollAxis::Step() {
  m_dPos += m_dRate;
  Clamp();
}

int cScrollAxis::SetAutoScroll(int bOn, int32_t nSpeed, int32_t nSteps) {
  m_nSpeed = nSpeed;
  m_bAuto = bOn ? 1 : 0;
  // Speed 15 over 3 steps gives 15 * 0.1 / 3 = 0.5 dots a tick; a step count below 1 divides by 1.
  m_dRate = bOn ? nSpeed * 0.1 / (nSteps > 0 ? nSteps : 1) : 0.0;
  return 0;
}

void cScrollAxis::SetLimits(int32_t nMinBlock, int32_t nMaxBlock, int bUseMin, int bUseMax) {
  m_nMin = bUseMin ? m_nBaseMin + nMinBlock * 32 : m_nBaseMin;
  if (bUseMax) {
    // The maximum block is inclusive, hence the extra 32.
    m_nMax = m_nBaseMin + nMaxBlock * 32 + 32;
    if (m_nMax < m_nMin) m_nMax = m_nMin;
  } else {
    m_nMax = m_nBaseMax;
  }
}
