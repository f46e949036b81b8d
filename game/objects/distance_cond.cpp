// The evaluation of distance conditions.
#include "game/objects/distance_cond.h"

#include <algorithm>
#include <cstdint>

#include "base/report.h"
#include "data_model/cond.h"
#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/play_math.h"
#include "game/objects/stage_world.h"

namespace {

// Distances from a file are limited, so that every edge and line fits in
// 64 bits with room and the reaches in 32.
const int64_t kMaxDist = int64_t{1} << 24;

// The last version of the replay files whose play measured the subject
// from its screen rectangle of the previous tick.
const uint32_t kReplayOldSubjectRect = 781;

int32_t Sat32(int64_t n) {
  return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

// The subject's screen rectangle is recomputed before measuring, except
// where older plays did not.
bool RecomputesSubject() {
  if (g_SystemData.m_bOld781) return false;
  const uint32_t v = World().m_dwReplayVersion;
  return v == 0 || v > kReplayOldSubjectRect;
}

}  // namespace

int32_t DistanceOf(const cCond& cond) {
  return static_cast<int32_t>(std::clamp<int64_t>(cond.DistanceDots(), -kMaxDist, kMaxDist));
}

int DistanceReach(int nDir, int bFacingRight, int32_t nDist, cDistReach& reach) {
  reach = cDistReach();
  switch (nDir) {
    case kDistSide:
    case kDistVertical:
      reach.nBefore = reach.nAfter = nDist;
      reach.bBoth = 1;
      break;
    case kDistFront:
    case kDistFrontY:
      (bFacingRight ? reach.nAfter : reach.nBefore) = nDist;
      break;
    case kDistBack:
    case kDistBackY:
      (bFacingRight ? reach.nBefore : reach.nAfter) = nDist;
      break;
    default:
      return 0;
  }
  reach.bVertical = nDir >= kDistVertical;
  return 1;
}

void cObj::JudgeRange(int64_t& nNear, int64_t& nFar, int64_t nEdge, int64_t nSize, int64_t nBefore,
                      int64_t nAfter, int bBoth) {
  const int64_t h = nSize >> 1;
  nNear = nFar = nEdge + h;
  if (nBefore != 0) {
    nNear = nEdge - nBefore;
  } else if (bBoth && nAfter == 0) {
    nNear = nEdge;
  }
  if (nAfter != 0) {
    nFar = nEdge + 2 * h + nAfter;
  } else if (bBoth && nBefore == 0) {
    nFar = nEdge + 2 * h;
  }
}

int cObj::Judge(const cJudgeRec& rec) const {
  int64_t nJudgeLeft = 0;
  int64_t nJudgeRight = 0;
  JudgeRange(nJudgeLeft, nJudgeRight, rec.nOwnEdge, rec.nOwnSize, rec.nLenghLeft, rec.nLenghRight, rec.bBoth);
  if (m_nSide == 1 && ErrLogIsOn()) {
    // The owner's address, cut to 32 bits as the log has always shown it.
    const auto nAddr = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(this));
    ErrLogF(
        "Addr = %u\nnJudgeLeft(Up) = %d, nJudgeRight(Down) = %d\nnTargetBltLeft(Up) = %d, "
        "nTargetBltRight(Down) = %d, nTargetTrueToX(Y) = %d\nnLenghLeft(Up) = %d, nLenghRight(Down) = %d",
        nAddr, Sat32(nJudgeLeft), Sat32(nJudgeRight), rec.nTargetBltLeft, rec.nTargetBltRight,
        rec.nTargetTrueToX, rec.nLenghLeft, rec.nLenghRight);
  }
  const int64_t nNear = int64_t{rec.nTargetBltLeft} + rec.nTargetTrueToX;
  int64_t nFar = int64_t{rec.nTargetBltRight} - rec.nTargetTrueToX;
  if (rec.bVertical && !g_SystemData.m_bOld732 && rec.pTarget) {
    // A body standing at the bottom of its cell reaches down to the cell's
    // bottom edge.
    const cCharaBase& t = *rec.pTarget;
    if (int64_t{TruncChecked(t.m_dBottom - t.m_dY)} + rec.nTargetTrueToX + 1 >= t.m_nCellH) {
      nFar = rec.nTargetBltRight;
    }
  }
  return nJudgeLeft > nFar || nNear > nJudgeRight ? 0 : 1;
}

int cCharaBase::EvalDistanceCond(const cCond& cond) {
  cCharaBase* pSubject = nullptr;
  if (cond.m_bySubject == 0) {
    pSubject = World().Services().Hero();
  } else if (cond.m_bySubject <= kTargets) {
    pSubject = m_vTarget[cond.m_bySubject - 1];
  }
  if (!pSubject) return 0;
  UpdateScreenRect();
  if (RecomputesSubject()) pSubject->UpdateScreenRect();

  const int32_t nDist = DistanceOf(cond);
  int bIn = 0;
  cDistReach reach;
  if (cond.m_byAxis == kDistCircle) {
    // Body centres in stage dots; the squares in f64, which wide stages
    // would overflow in 32 bits.
    const double dx = (pSubject->m_dX + pSubject->m_nWidth / 2) - (m_dX + m_nWidth / 2);
    const double dy = (pSubject->m_dY + pSubject->m_nHeight / 2) - (m_dY + m_nHeight / 2);
    bIn = nDist >= 0 && dx * dx + dy * dy <= static_cast<double>(nDist) * nDist;
  } else if (DistanceReach(cond.m_byAxis, m_nDir == 1, nDist, reach)) {
    cJudgeRec rec;
    const cDotRect& own = m_rcScreen;
    const cDotRect& sub = pSubject->m_rcScreen;
    rec.nOwnEdge = reach.bVertical ? own.nTop : own.nLeft;
    rec.nOwnSize = reach.bVertical ? m_nCellH : m_nCellW;
    rec.nTargetBltLeft = reach.bVertical ? sub.nTop : sub.nLeft;
    rec.nTargetBltRight = reach.bVertical ? sub.nBottom : sub.nRight;
    rec.nTargetTrueToX = reach.bVertical ? pSubject->m_nCellOfsY : pSubject->m_nCellOfsX;
    rec.nLenghLeft = reach.nBefore;
    rec.nLenghRight = reach.nAfter;
    rec.bBoth = reach.bBoth;
    rec.bVertical = reach.bVertical;
    rec.pTarget = pSubject;
    bIn = Judge(rec);
  } else {
    // A direction no editor writes measures nothing.
    return 0;
  }
  return bIn ? cond.m_byCompare == 0 : cond.m_byCompare == 1;
}
