/*
 * Gives the numbered status values of characters and of the system one way to be read and changed.
 * Reading ends in CharaStatusValue, SystemStatusValue or the X and Y functions; ReadStatusOperand
 * picks among them once StatusObject has turned an object number into a character. Changes go
 * through ApplyOp, which computes in 64 bits and limits the result to a table row and the field's
 * width; dependent values such as friction or scroll rate are then brought up to date. X and Y are
 * set by carrying out a warp command instead.
 */
#include "game/objects/status_value.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "base/guarded_access.h"
#include "data_model/ed_move.h"
#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/play_math.h"
#include "game/objects/stage_world.h"
#include "game/records/save_data.h"

namespace {

const int32_t kStatusMax = 999999;
const int32_t kPosLimit = 16384;

int32_t Saturate32(int64_t n) {
  return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

int64_t Percent64(int64_t nBase, int64_t nPercent) {
  const int64_t x = nBase * nPercent;  // both within i32: exact
  // Half the divisor is added to the magnitude and the sign restored afterwards, because integer
  // division cuts towards zero: 5 x -50 is -250, then 300 / 100 = 3, result -3.
  const int64_t q = (x < 0 ? -x + 50 : x + 50) / 100;
  return x < 0 ? -q : q;
}

// The operation on a value widened to 64 bits: exact for every operand of
// 32 bits.
int64_t Operate(int64_t v, int64_t a, int nOp) {
  switch (nOp) {
    case kOpSet:
      return a;
    case kOpAdd:
      return v + a;
    case kOpSub:
      return v - a;
    case kOpMul:
      return v * a;
    case kOpDiv:
      // The 64-bit width also covers INT32_MIN / -1, whose result 2147483648 does not fit 32 bits.
      // Quotients are cut towards zero, -7 / 2 giving -3.
      return a == 0 ? v : v / a;
    case kOpMod:
      return a == 0 ? v : v % a;
    case kOpPercent:
      return Percent64(v, a);
    default:
      return v;
  }
}

template <class T>
void ApplyOp(T& v, int32_t a, int nOp, int32_t nMin, int32_t nMax) {
  // The range never reaches beyond the width.
  const int64_t lo = std::max<int64_t>(nMin, std::numeric_limits<T>::min());
  const int64_t hi = std::min<int64_t>(nMax, std::numeric_limits<T>::max());
  const int64_t n = Operate(v, a, nOp);
  // std::clamp requires lo <= hi, so a range that does not meet the width of T is caught first. An
  // 8-bit unsigned v of 200 plus 100 with nMax 400 ends at 255.
  v = static_cast<T>(lo > hi ? lo : std::clamp(n, lo, hi));
}

int32_t CellCentreX(const cCharaBase& c) {
  return Saturate32(int64_t{c.m_rcScreen.nLeft} + c.m_nCellW / 2);
}
int32_t CellCentreY(const cCharaBase& c) {
  return Saturate32(int64_t{c.m_rcScreen.nTop} + c.m_nCellH / 2);
}

}  // namespace

// Indexed by eCharaStatus, so the rows must stay in the order of that enum; row kStSight, for
// example, is {0, 40}.
const cStatusRange g_CharaStatusRange[kStCharaNum] = {
    {-kStatusMax, kStatusMax},
    {0, kStatusMax},
    {0, kStatusMax},
    {0, kStatusMax},
    {0, kStatusMax},
    {0, 99},
    {-kPosLimit, kPosLimit},
    {-kPosLimit, kPosLimit},
    {0, 7},
    {0, 119},
    {0, 40},
    {-kStatusMax, kStatusMax},
    {-20, 20},
    {0, kStatusMax},
    {0, 20},
    {0, 200},
    {-kStatusMax, kStatusMax},
};

const cStatusRange g_SystemStatusRange[kStSystemNum] = {
    {0, 999}, {-480, 480}, {-480, 480}, {0, kStatusMax}, {0, 99},
};

int32_t PercentOf(int32_t nBase, int32_t nPercent) {
  return Saturate32(Percent64(nBase, nPercent));
}

void ApplyStatusOp(int32_t& v, int32_t a, int nOp, int32_t nMin, int32_t nMax) {
  ApplyOp(v, a, nOp, nMin, nMax);
}
void ApplyStatusOp8(uint8_t& v, int32_t a, int nOp, int32_t nMin, int32_t nMax) {
  ApplyOp(v, a, nOp, nMin, nMax);
}
void ApplyStatusOp8(int8_t& v, int32_t a, int nOp, int32_t nMin, int32_t nMax) {
  ApplyOp(v, a, nOp, nMin, nMax);
}
void ApplyStatusOp16(uint16_t& v, int32_t a, int nOp, int32_t nMin, int32_t nMax) {
  ApplyOp(v, a, nOp, nMin, nMax);
}

int32_t SightToDots(int32_t nSight) {
  // A half block is 16 dots, so the largest sight of 40 gives 640.
  return nSight * 16;
}

double StopToFriction(int32_t nStop) {
  return nStop * 0.01 / World().m_dSubSteps2;
}

int GetStatusX(int32_t& nResult, const cCharaBase* pChara, int nCoord, const cCharaBase* pExec) {
  if (!pChara) return 0;
  const int64_t x = CellCentreX(*pChara);
  if (nCoord == kCoordRel) {
    // nResult keeps its old content on a return of 0, so a caller must preset it or test the
    // result.
    if (!pExec) return 0;
    nResult = Saturate32(x - CellCentreX(*pExec));
  } else if (nCoord == kCoordAbs) {
    const cScrollAxis& a = World().m_ScrollX;
    // The scroll position minus the axis margin turns the screen coordinate into a stage
    // coordinate; the sum is formed in 64 bits and limited at the end.
    nResult = Saturate32(TruncPos(a.m_dPos) + x - a.MarginDots());
  } else {
    nResult = Saturate32(x);
  }
  return 1;
}

int GetStatusY(int32_t& nResult, const cCharaBase* pChara, int nCoord, int nRef, const cCharaBase* pExec) {
  if (!pChara) return 0;
  const cCharaBase& c = *pChara;
  if (nCoord == kCoordRel) {
    if (!pExec) return 0;
    nResult = Saturate32(int64_t{CellCentreY(c)} - CellCentreY(*pExec));
    return 1;
  }
  // kRefByMove takes the bottom for a character that does not fly and the centre for one that
  // does.
  const bool bBottom = nRef == kRefBottom || (nRef == kRefByMove && !c.m_bFly);
  const int64_t y = bBottom ? int64_t{c.m_rcScreen.nBottom} - 15 : CellCentreY(c);
  if (nCoord == kCoordAbs) {
    const cScrollAxis& a = World().m_ScrollY;
    nResult = Saturate32(TruncPos(a.m_dPos) + y - a.MarginDots());
  } else {
    nResult = Saturate32(y);
  }
  return 1;
}

cEdCmd StatusWarpCmd(int32_t nValue, int bY, int nCoord, int nRef) {
  // The limit of 16384 keeps the value, and the value minus 16 below, inside int16_t.
  const int16_t v = static_cast<int16_t>(std::clamp(nValue, -kPosLimit, kPosLimit));
  cEdCmd cmd;
  cmd.m_bySet = kCmdSetChara;
  cmd.m_cKind = kCmdWarp;
  cmd.NewEdMove();
  cEdMove& m = *cmd.GetMove();
  m.m_bySetType = 5;  // "目標座標で指定"
  m.m_byTargetType = static_cast<uint8_t>(nCoord);
  m.m_bTargetX = bY ? 0 : 1;
  m.m_bTargetY = bY ? 1 : 0;
  m.m_bMirrorX = m.m_bMirrorY = 0;
  int16_t& sCoord = bY ? m.m_sTargetY : m.m_sTargetX;
  int16_t& sDot = bY ? m.m_sTargetDotY : m.m_sTargetDotX;
  if (g_SystemData.m_bOld890Pos) {
    // Version 8.90 put the value into the dot offset; X kept dots, Y the
    // record's unit and anchor.
    sCoord = 0;
    // Away from the relative type 16 dots come off: 100 is stored as 84.
    sDot = static_cast<int16_t>(nCoord == kCoordRel ? v : v - 16);
    if (!bY) m.m_byTargetUnit = 1;
  } else {
    m.m_byTargetUnit = 1;
    sCoord = v;
    sDot = 0;
    if (bY) m.m_byGiantAnchor = static_cast<uint8_t>(nRef);
  }
  return cmd;
}

void SetStatusX(int32_t nValue, cCharaBase& chara, int nCoord) {
  cEdCmd cmd = StatusWarpCmd(nValue, 0, nCoord, kRefCentre);
  CmdWarp(chara, cmd, 1);
}

void SetStatusY(int32_t nValue, cCharaBase& chara, int nCoord, int nRef) {
  cEdCmd cmd = StatusWarpCmd(nValue, 1, nCoord, nRef);
  CmdWarp(chara, cmd, 1);
}

int IsHiddenStatus(const cCharaBase& chara, int nStatus) {
  return nStatus == kStSight && chara.m_nSide == 1;
}

// Current HP and SP lie in the character itself, their maxima in its entry under the same member
// names. X and Y fall to the default and read 0; they need GetStatusX and GetStatusY.
int32_t CharaStatusValue(cCharaBase& c, int nStatus, int nVar) {
  const cEdChara& e = c.m_Entry;
  switch (nStatus) {
    case kStVar:
      return VecAt(c.m_vVar, nVar);
    case kStHP:
      return c.m_nHP;
    case kStSP:
      return c.m_nSP;
    case kStMaxHP:
      return e.m_nHP;
    case kStMaxSP:
      return e.m_nSP;
    case kStCharaId:
      return e.m_byCharaId;
    case kStZ:
      return e.m_byZ;
    case kStMark:
      return e.m_wMark;
    case kStSight:
      return e.m_byVisionRange;
    case kStPower:
      return e.m_nBodyPower;
    case kStImpact:
      return e.m_cBodyImpact;
    case kStDefence:
      return e.m_nDefense;
    case kStImpactResist:
      return e.m_byImpactResist;
    case kStStop:
      return e.m_wStopEase;
    case kStScore:
      return e.m_nScore;
    default:
      return 0;
  }
}

void ApplyCharaStatusOp(cCharaBase& c, int nStatus, int nVar, int32_t a, int nOp) {
  if (nStatus < 0 || nStatus >= kStCharaNum) return;
  cEdChara& e = c.m_Entry;
  const cStatusRange r = g_CharaStatusRange[nStatus];
  switch (nStatus) {
    case kStVar:
      return ApplyStatusOp(VecAt(c.m_vVar, nVar), a, nOp, r.nMin, r.nMax);
    case kStMaxHP:
      ApplyStatusOp(e.m_nHP, a, nOp, r.nMin, r.nMax);
      // Lowering a maximum of 100 by 30 brings HP 80 down to 70; raising the maximum leaves HP
      // alone.
      c.m_nHP = std::min(c.m_nHP, e.m_nHP);
      return;
    case kStMaxSP:
      ApplyStatusOp(e.m_nSP, a, nOp, r.nMin, r.nMax);
      c.m_nSP = std::min(c.m_nSP, e.m_nSP);
      return;
    case kStCharaId:
      return ApplyStatusOp8(e.m_byCharaId, a, nOp, r.nMin, r.nMax);
    case kStZ:
      return ApplyStatusOp8(e.m_byZ, a, nOp, r.nMin, r.nMax);
    case kStMark:
      return ApplyStatusOp16(e.m_wMark, a, nOp, r.nMin, r.nMax);
    case kStSight:
      if (IsHiddenStatus(c, nStatus)) return;
      ApplyStatusOp8(e.m_byVisionRange, a, nOp, r.nMin, r.nMax);
      // m_nSight is derived from the entry's range, so the two have to change together;
      // m_bSightChanged then marks the change in the world.
      c.m_nSight = SightToDots(e.m_byVisionRange);
      World().m_bSightChanged = 1;
      return;
    case kStPower:
      return ApplyStatusOp(e.m_nBodyPower, a, nOp, r.nMin, r.nMax);
    case kStImpact:
      return ApplyStatusOp8(e.m_cBodyImpact, a, nOp, r.nMin, r.nMax);
    case kStDefence:
      return ApplyStatusOp(e.m_nDefense, a, nOp, r.nMin, r.nMax);
    case kStImpactResist:
      return ApplyStatusOp8(e.m_byImpactResist, a, nOp, r.nMin, r.nMax);
    case kStStop:
      ApplyStatusOp16(e.m_wStopEase, a, nOp, r.nMin, r.nMax);
      c.m_dFriction = StopToFriction(e.m_wStopEase);
      return;
    case kStScore:
      return ApplyStatusOp(e.m_nScore, a, nOp, r.nMin, r.nMax);
    default:
      return;  // HP, SP, X and Y have their own ways
  }
}

int SystemStatusValue(int nStatus, int32_t& nValue) {
  const cStageWorld& w = World();
  switch (nStatus) {
    case kStTime:
      nValue = w.m_bNoTimeLimit ? 0 : w.m_nTimeLeft;
      return 1;
    case kStScrollX:
      nValue = w.m_ScrollX.m_nSpeed;
      return 1;
    case kStScrollY:
      nValue = w.m_ScrollY.m_nSpeed;
      return 1;
    case kStGameScore:
      nValue = g_SaveData.m_nScore;
      return 1;
    case kStLives:
      if (g_SaveData.m_nLives != kLivesInfinite) {
        nValue = g_SaveData.m_nLives;
        return 1;
      }
      // Unlimited lives read as 100, one above the top of the table's range for lives; under
      // m_bOld818 they count as unreadable.
      nValue = g_SystemData.m_bOld818 ? 0 : 100;
      return g_SystemData.m_bOld818 ? 0 : 1;
    default:
      nValue = 0;
      return 1;
  }
}

void SetAutoScroll(cScrollAxis& axis, int bOn, int32_t nSpeed) {
  axis.SetAutoScroll(bOn, nSpeed, World().m_nSubSteps);
}

void ApplySystemStatusOp(int nStatus, int32_t a, int nOp) {
  if (nStatus < 0 || nStatus >= kStSystemNum) return;
  cStageWorld& w = World();
  const cStatusRange r = g_SystemStatusRange[nStatus];
  switch (nStatus) {
    case kStTime:
      return ApplyStatusOp(w.m_nTimeLeft, a, nOp, r.nMin, r.nMax);
    case kStScrollX:
    case kStScrollY: {
      cScrollAxis& axis = nStatus == kStScrollX ? w.m_ScrollX : w.m_ScrollY;
      // Works on a copy, since the new speed has to go through SetAutoScroll for the axis's rate
      // to follow; passing m_bAuto back keeps the scroll on or off as it was.
      int32_t nSpeed = axis.m_nSpeed;
      ApplyStatusOp(nSpeed, a, nOp, r.nMin, r.nMax);
      SetAutoScroll(axis, axis.m_bAuto, nSpeed);
      return;
    }
    case kStGameScore:
      return ApplyStatusOp(g_SaveData.m_nScore, a, nOp, r.nMin, r.nMax);
    default:
      // Only kStLives arrives here after the range test above. An operation would treat the
      // unlimited marker as a count and limit it to 0 .. 99.
      if (g_SaveData.m_nLives == kLivesInfinite) return;
      ApplyStatusOp(g_SaveData.m_nLives, a, nOp, r.nMin, r.nMax);
      return;
  }
}

cCharaBase* StatusObject(cCharaBase* pSelf, int nObject) {
  if (!pSelf || nObject < 0 || nObject >= kStatusObjSystem) return nullptr;
  if (nObject == 0) return pSelf;
  // Objects 1 to 4 are entries 0 to 3 of the target list; an index beyond the list gives null.
  const size_t i = static_cast<size_t>(nObject - 1);
  return i < pSelf->m_vTarget.size() ? pSelf->m_vTarget[i] : nullptr;
}

int ReadStatusOperand(cCharaBase* pSelf, int nObject, int nStatus, int nVar, int nCoord, int nRef,
                      int32_t& nValue) {
  // Set first because the X and Y functions leave it alone when they fail.
  nValue = 0;
  if (nObject == kStatusObjSystem) {
    SystemStatusValue(nStatus, nValue);
    return 1;
  }
  cCharaBase* pChara = StatusObject(pSelf, nObject);
  if (!pChara || IsHiddenStatus(*pChara, nStatus)) return 0;
  if (nStatus == kStX) return GetStatusX(nValue, pChara, nCoord, pSelf);
  if (nStatus == kStY) return GetStatusY(nValue, pChara, nCoord, nRef, pSelf);
  nValue = CharaStatusValue(*pChara, nStatus, nVar);
  return 1;
}

int32_t& ScopeVariable(int nScope, int nIndex) {
  // Any scope other than 0 means the stage variables. The caller gets the element itself, so
  // writing through the reference changes the variable.
  return nScope == 0 ? VecAt(g_SaveData.m_vCommonVar, nIndex) : VecAt(World().m_StageVars, nIndex);
}
