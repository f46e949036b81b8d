// "ワープ": puts the character somewhere else at once: by direction and
// distance, from a target, or at coordinates (relative, on the stage or on
// the screen). A place in a wall, refused by the scene or outside the
// stage area leaves the character where it was. The status commands set X
// and Y through it.
#include <cmath>

#include "data_model/ed_cmd.h"
#include "data_model/ed_move.h"
#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/move_step.h"
#include "game/objects/play_math.h"
#include "game/objects/stage_world.h"

namespace {

enum : int { kWarpByDirection = 0, kWarpFromTarget1 = 1, kWarpFromTarget4 = 4, kWarpToPoint = 5 };
enum : int { kPointRelative = 0, kPointStage = 1, kPointScreen = 2 };
enum : int { kAnchorCentre = 0, kAnchorBottom = 1, kAnchorByMove = 2 };

// Where the move goes: the body's new top left, in f64 stage dots.
struct cWarpTo {
  double dX;
  double dY;
};

// The offset of a distance along a resolved direction code; diagonals go
// the distance / √2 on each axis.
void OffsetByDirection(int nCode, double d, double& dx, double& dy) {
  dx = dy = 0.0;
  const double e = d * kHalfSqrt2;
  switch (nCode) {
    case kDirLeft:
      dx = -d;
      break;
    case kDirRight:
      dx = d;
      break;
    case kDirUp:
      dy = -d;
      break;
    case kDirDown:
      dy = d;
      break;
    case kDirUpLeft:
      dx = dy = -e;
      break;
    case kDirDownLeft:
      dx = -e;
      dy = e;
      break;
    case kDirUpRight:
      dx = e;
      dy = -e;
      break;
    case kDirDownRight:
      dx = dy = e;
      break;
    default:
      break;
  }
}

// The direction of the record for a facing: "入力方向" makes diagonals
// left or right for walking characters only under the 7.20 switch.
int WarpDirection(const cEdMove& move, const cCharaBase& chara, int nDir) {
  return ResolveDirection(move.m_byDir, nDir, 0, chara.m_bFly || !g_SystemData.m_bOld720);
}

// The centre of the graphic cell on the screen.
double CellX(const cObj& o) {
  return o.m_rcScreen.nLeft + o.m_nCellW / 2;
}
double CellY(const cObj& o) {
  return o.m_rcScreen.nTop + o.m_nCellH / 2;
}

// One axis of the record's point: blocks x 32 + dots, or dots.
double PointValue(int16_t sValue, int16_t sDot, uint8_t byUnit) {
  return byUnit == 0 ? sValue * 32.0 + sDot : static_cast<double>(sValue) + sDot;
}

// Kind 5 on one axis, as the shift of the cell centre on the screen. bOld:
// the older placement by block cell (the cell's corner on the point).
double AxisShift(const cCharaBase& chara, const cEdMove& move, bool bY, bool bOld) {
  const cStageWorld& world = World();
  const cScrollAxis& axis = bY ? world.m_ScrollY : world.m_ScrollX;
  const double v = PointValue(bY ? move.m_sTargetY : move.m_sTargetX,
                              bY ? move.m_sTargetDotY : move.m_sTargetDotX, move.m_byTargetUnit);
  const double dCentre = bY ? CellY(chara) : CellX(chara);
  if (move.m_byTargetType == kPointRelative) {
    const bool bMirror = bY ? move.m_bMirrorY : move.m_bMirrorX;
    return chara.m_nDir == 1 && bMirror ? -v : v;
  }
  // The point on the screen; block units name the middle of the block.
  double p = move.m_byTargetUnit == 0 ? v + 16 : v;
  if (move.m_byTargetType == kPointStage) p += axis.MarginDots() - TruncPos(axis.m_dPos);
  const int32_t nCell = bY ? chara.m_nCellH : chara.m_nCellW;
  if (bOld) return p - 16 - (bY ? chara.m_rcScreen.nTop : chara.m_rcScreen.nLeft);
  if (!bY) return p - dCentre;
  const int nAnchor = move.m_byGiantAnchor;
  const bool bBottom = nAnchor == kAnchorBottom || (nAnchor == kAnchorByMove && !chara.m_bFly);
  if (!bBottom) return p - dCentre;
  // The cell's bottom 15 dots below the point (a 32-dot cell is centred on
  // it); on the screen the older giant rule used 32 for 16.
  const int nLift = move.m_byTargetType == kPointScreen && g_SystemData.m_bOld822to890 ? 32 : 16;
  const double dTop = p - (nCell - nLift);
  return dTop + nCell / 2 - dCentre;
}

// The body's new top left for the record; false when nothing moves.
bool WarpTarget(cCharaBase& chara, const cEdMove& move, int bStatus, cWarpTo& to) {
  to.dX = chara.m_dX;
  to.dY = chara.m_dY;
  const int nSet = move.m_bySetType;
  const double dDist = static_cast<double>(move.DistanceDots(chara.m_sClone));
  double dx = 0.0;
  double dy = 0.0;
  if (nSet == kWarpByDirection) {
    OffsetByDirection(WarpDirection(move, chara, chara.m_nDir), dDist, dx, dy);
  } else if (nSet >= kWarpFromTarget1 && nSet <= kWarpFromTarget4) {
    const size_t nSlot = static_cast<size_t>(nSet - kWarpFromTarget1);
    const cCharaBase* pTarget = nSlot < chara.m_vTarget.size() ? chara.m_vTarget[nSlot] : nullptr;
    if (!pTarget) return false;
    OffsetByDirection(WarpDirection(move, chara, pTarget->m_nDir), dDist, dx, dy);
    dx += CellX(*pTarget) - CellX(chara);
    dy += CellY(*pTarget) - CellY(chara);
  } else if (nSet == kWarpToPoint) {
    const bool bOld = move.m_byTargetType != kPointRelative &&
                      (bStatus ? g_SystemData.m_bOld890Pos != 0 : g_SystemData.m_bOld821 != 0);
    if (move.m_bTargetX) dx = AxisShift(chara, move, false, bOld);
    if (move.m_bTargetY) dy = AxisShift(chara, move, true, bOld);
  } else {
    return false;
  }
  to.dX += dx;
  to.dY += dy;
  return true;
}

// The parts of the character a refused warp gives back.
struct cWarpSaved {
  double dX, dY, dRight, dBottom;
  int32_t nCell[4];
  cDotRect rcScreen;
  cHitBox hitChara, hitShot;

  explicit cWarpSaved(const cCharaBase& c)
      : dX(c.m_dX),
        dY(c.m_dY),
        dRight(c.m_dRight),
        dBottom(c.m_dBottom),
        nCell{c.m_nCellLeft, c.m_nCellTop, c.m_nCellRight, c.m_nCellBottom},
        rcScreen(c.m_rcScreen),
        hitChara(c.m_HitChara),
        hitShot(c.m_HitShot) {}

  void Restore(cCharaBase& c) const {
    c.m_dX = dX;
    c.m_dY = dY;
    c.m_dRight = dRight;
    c.m_dBottom = dBottom;
    c.m_nCellLeft = nCell[0];
    c.m_nCellTop = nCell[1];
    c.m_nCellRight = nCell[2];
    c.m_nCellBottom = nCell[3];
    c.m_rcScreen = rcScreen;
    c.m_HitChara = hitChara;
    c.m_HitShot = hitShot;
    c.UpdateRectX();
    c.UpdateRectY();
  }
};

// The body at (x, y) lies inside the extended stage area.
bool InsideArea(const cCharaBase& chara, double x, double y) {
  const cStageWorld& world = World();
  return std::isfinite(x) && std::isfinite(y) && x >= 0.0 && y >= 0.0 &&
         x + chara.m_nWidth - 1 < world.m_ScrollX.m_nExtent &&
         y + chara.m_nHeight - 1 < world.m_ScrollY.m_nExtent;
}

}  // namespace

int CmdWarp(cCharaBase& chara, cEdCmd& cmd, int bStatus) {
  const cEdMove* pMove = cmd.GetMove();
  if (!pMove) return 0;
  cWarpTo to{};
  if (!WarpTarget(chara, *pMove, bStatus, to)) return 0;
  if (!InsideArea(chara, to.dX, to.dY)) return 0;
  const cWarpSaved saved(chara);
  chara.m_dX = to.dX;
  chara.OnMoveX();
  chara.m_dY = to.dY;
  chara.OnMoveY();
  chara.UpdateScreenRect();
  const bool bSolid = chara.m_byBlockMode != cObj::kBlockPass && chara.TouchesSolidBlock();
  if (bSolid || World().Services().IsBlocked(chara)) {
    saved.Restore(chara);
    return 0;
  }
  if (!chara.m_bFly) {
    chara.m_dVY = 0.0;
    chara.m_dWalkY = 0.0;
  }
  if (pMove->m_bySetType == kWarpToPoint && pMove->m_byTargetType == kPointScreen) {
    chara.m_bScreenPin = 1;
    return 1;
  }
  return 0;
}
