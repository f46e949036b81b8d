// The area, movement and screen primitives of cObj.
#include <cstdint>

#include "data_model/stage_parts.h"
#include "game/objects/obj.h"
#include "game/objects/play_math.h"
#include "game/objects/stage_world.h"

namespace {

// A sum of truncated positions, limited like the positions themselves.
int32_t DotSum(int64_t n) {
  const int64_t kLimit = 1073741824;  // 2^30
  return static_cast<int32_t>(n < -kLimit ? -kLimit : n > kLimit ? kLimit : n);
}

// The whole-dot cell column or row of a position.
int32_t CellOf(double d) {
  // The shift rounds down while TruncPos cuts toward zero: 31.9 gives cell 0, 32 gives cell 1,
  // -0.5 still gives cell 0 and -1 gives cell -1.
  return TruncPos(d) >> 5;
}

// Keeps [pos, pos + size - 1] inside [low, high): the low edge wins when the
// body is longer than the range. 1 when it moved.
int Clamp(double& dPos, int32_t nSize, int32_t nLow, int32_t nHigh) {
  const double dOld = dPos;
  // The high edge is tested first so that the low test has the last word. With size 32 and high
  // 640, a position of 609 ends at 640 and goes back to 608, while 608.5 ends at 639.5 and stays.
  if (dPos + nSize - 1 >= nHigh) dPos = nHigh - nSize;
  if (dPos < nLow) dPos = nLow;
  return dPos != dOld;
}

// A velocity cut to the speed limit per tick.
void CutToLimit(double& dV) {
  const double dLimit = World().m_dSpeedLimitStep;
  if (dV > dLimit) dV = dLimit;
  if (dV < -dLimit) dV = -dLimit;
}

int OutsideX(double dLow, double dHigh, int32_t nLow, int32_t nHigh) {
  return dLow < nLow || dHigh >= nHigh;
}

}  // namespace

void cObj::FinishX() {
  // Taken again here because a clamp may have moved m_dX since the caller worked out the right
  // edge. A 32-dot body at 10 ends at 41 and covers columns 0 and 1.
  m_dRight = m_dX + m_nWidth - 1;
  UpdateRectX();
  m_nCellLeft = CellOf(m_dX);
  m_nCellRight = CellOf(m_dRight);
}

void cObj::FinishY() {
  m_dBottom = m_dY + m_nHeight - 1;
  UpdateRectY();
  m_nCellTop = CellOf(m_dY);
  m_nCellBottom = CellOf(m_dBottom);
}

int cObj::KeepInAreaX(int nMode) {
  const cScrollAxis& a = World().m_ScrollX;
  int nCode = kAreaInside;
  // StepX changes m_dX alone, so the range tests below need a fresh right edge.
  m_dRight = m_dX + m_nWidth - 1;
  if (nMode == 0) {
    Clamp(m_dX, m_nWidth, a.m_nMin, a.m_nMax);
  } else if (nMode == 1) {
    // The code is given only when the clamp left the body alone; one pushed back into the stage
    // proper reports kAreaInside even if it is outside the movable range.
    if (!Clamp(m_dX, m_nWidth, a.m_nBaseMin, a.m_nBaseMax) && OutsideX(m_dX, m_dRight, a.m_nMin, a.m_nMax)) {
      nCode = kAreaOutOfRange;
    }
  } else if (m_dX < 0.0) {
    // Mode 2 tests from the outermost bound inward and the first match wins, so a body in the
    // margin reports kAreaMargin although it may be outside the movable range too.
    m_dX = 0.0;
    nCode = kAreaClamped;
  } else if (m_dRight >= a.m_nExtent) {
    // With an extent of 3200 and a width of 32 the body goes to 3168, its right edge on the last
    // dot, 3199.
    m_dX = a.m_nExtent - m_nWidth;
    nCode = kAreaClamped;
  } else if (OutsideX(m_dX, m_dRight, a.m_nBaseMin, a.m_nBaseMax)) {
    nCode = kAreaMargin;
  } else if (OutsideX(m_dX, m_dRight, a.m_nMin, a.m_nMax)) {
    nCode = kAreaOutOfRange;
  }
  FinishX();
  return nCode;
}

int cObj::KeepInAreaY(int nMode) {
  const cScrollAxis& a = World().m_ScrollY;
  // Bodies at least as high as the margin are never held vertically.
  const bool bHold = m_nHeight < a.MarginDots();
  int nCode = kAreaInside;
  m_dBottom = m_dY + m_nHeight - 1;
  if (nMode == 0 || nMode == 1) {
    const int32_t nLow = nMode == 0 ? a.m_nMin : a.m_nBaseMin;
    const int32_t nHigh = nMode == 0 ? a.m_nMax : a.m_nBaseMax;
    // The clamp stands first in the condition because it must run in mode 0 as well; only mode 1
    // goes on to the codes. m_dBottom still dates from before the clamp, but it is read only when
    // nothing moved.
    if (!Clamp(m_dY, m_nHeight, nLow, nHigh) && nMode == 1) {
      if (m_dY < a.m_nMin) {
        nCode = kAreaOutOfRange;
      } else if (m_dBottom >= a.m_nMax) {
        nCode = kAreaBelowRange;
      }
    }
  } else if (m_dY < 0.0) {
    // A body too high to be held keeps its position and reports kAreaInside: having entered this
    // branch it skips the margin and range tests.
    if (bHold) {
      m_dY = 0.0;
      nCode = kAreaClamped;
    }
  } else if (m_dBottom >= a.m_nExtent) {
    if (bHold) {
      m_dY = a.m_nExtent - m_nHeight;
      nCode = kAreaClampedBottom;
    }
  } else if (m_dY < a.m_nBaseMin) {
    nCode = kAreaMargin;
  } else if (m_dBottom >= a.m_nBaseMax) {
    nCode = kAreaBottomMargin;
  } else if (m_dY < a.m_nMin) {
    nCode = kAreaOutOfRange;
  } else if (m_dBottom >= a.m_nMax) {
    nCode = kAreaBelowRange;
  }
  FinishY();
  return nCode;
}

int cObj::StepX(int nMode) {
  // The cut is written back to m_dVX, so later readers of the velocity see the limited value too.
  CutToLimit(m_dVX);
  m_dX += m_dVX;
  const int nCode = KeepInAreaX(nMode);
  return nCode >= kAreaOutOfRange && nCode <= kAreaClamped ? nCode : kAreaInside;
}

int cObj::StepY(int nMode) {
  CutToLimit(m_dVY);
  m_dY += m_dVY;
  const int nCode = KeepInAreaY(nMode);
  return nCode >= kAreaOutOfRange && nCode <= kAreaClampedBottom ? nCode : kAreaInside;
}

void cObj::UpdateScreenRect() {
  const cScrollAxis& sx = World().m_ScrollX;
  const cScrollAxis& sy = World().m_ScrollY;
  int64_t nLeft;
  // The branches differ in where fractions are dropped. For x 10.2, scroll 3.7 and no cell offset,
  // cutting each gives 10 - 3 = 7, cutting the difference 6.5 gives 6, and the walking form cuts
  // 7.2 to 7. A flying object without m_bScrollSync uses the walking form while the screen
  // scrolls.
  if (m_bFly && (sx.m_dRate == 0.0 || sx.m_bAtEdge)) {
    nLeft = int64_t{TruncPos(m_dX)} - TruncPos(sx.m_dPos) - m_nCellOfsX;
  } else if (m_bFly && m_bScrollSync) {
    nLeft = int64_t{TruncPos(m_dX - sx.m_dPos)} - m_nCellOfsX;
  } else {
    nLeft = TruncPos((m_dX - m_nCellOfsX) - TruncPos(sx.m_dPos));
  }
  int64_t nTop;
  // Unlike x, this axis does not ask m_bScrollSync.
  if (!m_bFly) {
    nTop = TruncPos((m_dY - m_nCellOfsY) - TruncPos(sy.m_dPos));
  } else if (sy.m_dRate == 0.0 || sy.m_bAtEdge) {
    nTop = int64_t{TruncPos(m_dY)} - TruncPos(sy.m_dPos) - m_nCellOfsY;
  } else {
    // While the screen scrolls down on its own, flying objects sit one dot
    // lower.
    nTop = int64_t{TruncPos(m_dY - sy.m_dPos)} - m_nCellOfsY + 1;
  }
  m_rcScreen.nLeft = DotSum(nLeft);
  m_rcScreen.nTop = DotSum(nTop);
  // Built on the limited left edge and summed in 64 bits, so a huge position cannot overflow; at
  // the limit both edges become 2^30.
  m_rcScreen.nRight = DotSum(int64_t{m_rcScreen.nLeft} + m_nCellW - 1);
  m_rcScreen.nBottom = DotSum(int64_t{m_rcScreen.nTop} + m_nCellH - 1);
}

int cObj::IsOnScreenAxes(int bSkipX, int bSkipY) const {
  const double sx = World().m_ScrollX.m_dPos;
  const double sy = World().m_ScrollY.m_dPos;
  // The body is tested, not the graphic cell. A right edge exactly at the scroll position counts
  // as on screen, a left edge at scroll + 640 does not.
  if (!bSkipX && !(m_dRight >= sx && m_dX < sx + 640.0)) return 0;
  if (!bSkipY && !(m_dBottom >= sy && m_dY < sy + 480.0)) return 0;
  return 1;
}

int cObj::IsInStage(int bWhole) const {
  const cScrollAxis& ax = World().m_ScrollX;
  const cScrollAxis& ay = World().m_ScrollY;
  if (bWhole) return m_dX >= 0.0 && m_dRight < ax.m_nExtent && m_dY >= 0.0 && m_dBottom < ay.m_nExtent;
  return m_dX >= ax.m_nBaseMin && m_dRight < ax.m_nBaseMax && m_dY >= ay.m_nBaseMin &&
         m_dBottom < ay.m_nBaseMax;
}

int cObj::IsOutOfRange(const cEdStageSub& range) const {
  // This is the stored flag, not a fresh IsOnScreen(), so the answer is only as current as the
  // last update of m_bOnScreen.
  if (m_bOnScreen) return 0;
  const cScrollAxis& ax = World().m_ScrollX;
  const cScrollAxis& ay = World().m_ScrollY;
  // Each bound is taken as a whole number; the distances are in blocks.
  const double sx = ax.m_dPos;
  const double sy = ay.m_dPos;
  // With the scroll at 100 and a distance of 2 blocks the bound is 100 - 64 = 36, and a body whose
  // right edge is at 36 or less is out.
  if (range.m_bLeft && m_dRight <= TruncPos(sx - 32.0 * range.m_nLeft)) return 1;
  if (range.m_bRight && m_dX >= TruncPos(sx + 32.0 * range.m_nRight + 640.0)) return 1;
  if (range.m_bBottom && m_dY >= TruncPos(sy + 32.0 * range.m_nBottom + 480.0)) return 1;
  if (range.m_bTop && m_dBottom <= TruncPos(sy - 32.0 * range.m_nTop)) return 1;
  // Applies whichever ranges are enabled. A body that mode 2 holds at the right edge ends at
  // extent - 1, so it counts as touching.
  return m_dX <= 0.0 || m_dRight >= ax.m_nExtent - 1 || m_dY <= 0.0 || m_dBottom >= ay.m_nExtent - 1;
}

namespace {

int CornersSolid(int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom, int32_t nForce) {
  // Only the corner cells are asked, and the search ends at the first solid one. They may
  // coincide: a 32-dot body at (0, 0) has all four in cell (0, 0).
  cStageWorld& w = World();
  return w.IsSolidAt(nLeft, nTop, nForce) || w.IsSolidAt(nLeft, nBottom, nForce) ||
         w.IsSolidAt(nRight, nTop, nForce) || w.IsSolidAt(nRight, nBottom, nForce);
}

}  // namespace

int cObj::TouchesSolidBlock() const {
  // Reads the cells stored by FinishX and FinishY, so a position written directly to m_dX or m_dY
  // is not seen until one of the keep, step or place functions has run.
  return CornersSolid(m_nCellLeft, m_nCellTop, m_nCellRight, m_nCellBottom, m_nForce);
}

int cObj::TouchesSolidBlockAt(double dX, double dY) const {
  return CornersSolid(CellOf(dX), CellOf(dY), CellOf(dX + m_nWidth - 1), CellOf(dY + m_nHeight - 1),
                      m_nForce);
}

void cObj::PlaceX(double dX) {
  // No clamping takes place here, and the velocity is left as it is.
  m_dX = dX;
  FinishX();
}

void cObj::PlaceY(double dY) {
  m_dY = dY;
  FinishY();
}
