// The status conditions of flows and palette entries: a status or a
// variable compared with a number, a random number, another status or a
// variable (kind 4), an on/off state (kind 5) and a situation of a
// character (kind 6).
#include <algorithm>

#include "data_model/cond.h"
#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/cond_eval.h"
#include "game/objects/stage_world.h"
#include "game/objects/status_value.h"

namespace {

int32_t Clamp(int32_t n, const cStatusRange& r) {
  return std::clamp(n, r.nMin, r.nMax);
}

// The right side; 0 when it cannot be read.
int RightSide(const cCond& c, cCharaBase* pSubject, int32_t& r) {
  switch (c.m_byRightType) {
    case 1:
      // Each evaluation draws again and moves the play's random sequence on, so one evaluation
      // more or less changes the later draws.
      r = World().RandRange(c.m_nRandMin, c.m_nRandMax);
      return 1;
    case 2:
      // The only source that can fail; the result is passed on and makes the whole condition fail.
      return ReadStatusOperand(pSubject, c.m_byRightSubject, c.m_byRightStatus, c.m_sRightVar,
                               c.m_byRightCoord, c.m_byRightAnchor, r);
    case 3:
      r = ScopeVariable(c.m_byRightScope, c.m_sRightVar);
      return 1;
    default:
      r = c.m_nValue;
      return 1;
  }
}

int SystemSide(const cCond& c, int32_t r) {
  const int nStatus = c.m_byStatus;
  if (nStatus >= kStSystemNum) return 0;
  int32_t nValue = 0;
  if (!SystemStatusValue(nStatus, nValue)) return 0;
  // A percentage of a system value is a percentage of nothing for the
  // score; the others keep the number within their range.
  if (c.m_bPercent) r = nStatus == kStGameScore ? 0 : Clamp(r, g_SystemStatusRange[nStatus]);
  return CompareValues(c.m_byCompare, nValue, r);
}

// A missing character, an unknown status number or a hidden status fails the condition whatever
// the comparison, so "not equal" does not hold for a character that is not there.
int CharaSide(const cCond& c, cCharaBase* pSubject, int32_t r) {
  cCharaBase* pChara = StatusObject(pSubject, c.m_bySubject);
  const int nStatus = c.m_byStatus;
  if (!pChara || nStatus >= kStCharaNum || IsHiddenStatus(*pChara, nStatus)) return 0;
  int32_t nValue = 0;
  if (nStatus == kStX) {
    if (!GetStatusX(nValue, pChara, c.m_byLeftCoord, pSubject)) return 0;
  } else if (nStatus == kStY) {
    if (!GetStatusY(nValue, pChara, c.m_byLeftCoord, c.m_byLeftAnchor, pSubject)) return 0;
  } else {
    nValue = CharaStatusValue(*pChara, nStatus, c.m_sVar);
  }
  if (c.m_bPercent) {
    // Only HP and SP have a maximum to take a percentage of: with a maximum of 200, 25 becomes 50.
    // For the other statuses the base is 0, and the clamp then brings the result into the status's
    // range.
    const int32_t nBase = nStatus == kStHP   ? pChara->m_Entry.m_nHP
                          : nStatus == kStSP ? pChara->m_Entry.m_nSP
                                             : 0;
    r = Clamp(PercentOf(nBase, r), g_CharaStatusRange[nStatus]);
  }
  return CompareValues(c.m_byCompare, nValue, r);
}

}  // namespace

int EvalStatusCond(const cCond& cond, cCharaBase* pSubject) {
  int32_t r = 0;
  // The right side is settled before the left is looked at, and a failure leaves m_nValue as it
  // was. The number stored next is the one before any percentage, so a plain-number condition,
  // which reads m_nValue back, compares with the same number each time.
  if (!RightSide(cond, pSubject, r)) return 0;
  // The condition keeps the number it was last compared with.
  const_cast<cCond&>(cond).m_nValue = r;
  if (cond.m_byLeftType == 1) {
    // A variable has no maximum, so a percentage of it counts as 0: a test against 50 percent
    // compares the variable with 0.
    if (cond.m_bPercent) r = 0;
    return CompareValues(cond.m_byCompare, ScopeVariable(cond.m_byLeftScope, cond.m_sVar), r);
  }
  if (cond.m_bySubject == kStatusObjSystem) return SystemSide(cond, r);
  return CharaSide(cond, pSubject, r);
}

// The state is compared with m_sVar, which holds a plain number here and not a variable's number.
// The status numbers match the operations of CmdStatus2; 0 has no state to read and fails for a
// character.
int EvalStatus2Cond(cCharaBase* pSubject, const cCond& cond) {
  int32_t nState = 0;
  if (cond.m_bySubject == kStatusObjSystem) {
    if (cond.m_byStatus > 1) return 0;
    nState = (cond.m_byStatus == 0 ? World().m_ScrollX : World().m_ScrollY).m_bAuto;
  } else {
    const cCharaBase* pChara = StatusObject(pSubject, cond.m_bySubject);
    if (!pChara) return 0;
    const cEdChara& e = pChara->m_Entry;
    switch (cond.m_byStatus) {
      case 1:
        nState = e.m_bTransparent;
        break;
      case 2:
        nState = e.m_bFixDir;
        break;
      case 3:
        nState = e.m_byFly;
        break;
      case 4:
        nState = e.m_byInvincible;
        break;
      case 5:
        // A size and not an on/off state, so it can be compared with numbers such as 3.
        nState = e.m_byGiant;
        break;
      case 6:
        nState = e.m_bAutoScrollSync;
        break;
      default:
        return 0;
    }
  }
  return CompareValues(cond.m_byCompare, nState, cond.m_sVar);
}

// A non-zero m_byCompare inverts the answer, but only for cases that reach the last line; the
// early returns give 0 either way.
int EvalStatus3Cond(cCharaBase* pSubject, const cCond& cond) {
  const cCharaBase* pChara = StatusObject(pSubject, cond.m_bySubject);
  int bState = 0;
  switch (cond.m_byStatus) {
    case 0:
    case 1:
    case 2:
    case 3:
      // Without a character, "not facing left" fails just as "facing left" does.
      if (!pChara) return 0;
      if (cond.m_byStatus == 0) {
        bState = pChara->m_nDir == 0;
      } else if (cond.m_byStatus == 1) {
        bState = pChara->m_nDir == 1;
      } else if (cond.m_byStatus == 2) {
        // On the ground: a rider counts even while its jumping or airborne flag is set, but a
        // flying character does not.
        bState = !pChara->m_bFly && (pChara->m_bRide || (!pChara->m_bJumping && !pChara->m_bAirborne));
      } else {
        bState = pChara->m_nSide == 1 ? pChara->m_bOnScreen != 0 : pChara->IsOnScreen() != 0;
      }
      break;
    case 4:
      // Does not return early on a missing character: it counts as not alive, so the inverted
      // condition holds for it. Subject 0 counts as alive without a look at the character.
      bState = cond.m_bySubject == 0 || (pChara && !pChara->m_bDead);
      break;
    default:
      return 0;
  }
  return cond.m_byCompare ? !bState : bState;
}
