// The six formations of the shot emitter: where the objects of one clone
// start and how they fly.
#include <algorithm>

#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/play_math.h"
#include "game/objects/shot_emit.h"
#include "game/objects/stage_world.h"

namespace {

// "発射数" as a count: the data model's 1 to 127.
int32_t Count(const cEdShot& param) {
  // The lower bound matters to the formations, which use n - 1 for centring and 360.0 / n for the
  // circle: a stored 0 becomes 1 here, so neither goes negative or divides by zero.
  return std::clamp<int32_t>(param.m_byNum, 1, 127);
}

// D: the formation's spacing in dots.
int32_t Spacing(const cEdShot& param) {
  return 16 * param.m_wFormParam[0];
}

// Tells whether the flight follows an angle instead of the bare direction code. The two paths
// differ for a code that does not place: DirAngle gives it 0, which as an angle means flying left,
// while DirVelocity leaves it at rest.
int HasAngle(const cEdShot& param, const ShotEmit& e) {
  return param.m_bAimTarget || e.nAngle != 0;
}

// The cell centre of the user in stage dots, moved by the launch offset.
void UserCentre(const cCharaBase& user, const ShotEmit& e, double& x, double& y) {
  // m_rcScreen is relative to the screen, so the scroll position is added to reach stage dots.
  x = static_cast<double>(TruncPos(World().m_ScrollX.m_dPos)) + user.m_rcScreen.nLeft + user.m_nCellW / 2 +
      e.nOfsX;
  y = static_cast<double>(TruncPos(World().m_ScrollY.m_dPos)) + user.m_rcScreen.nTop + user.m_nCellH / 2 +
      e.nOfsY;
}

// The base angle: aimed from a point, or the direction's table angle.
double BaseAngle(cCharaBase& user, const cEdShot& param, ShotEmit& e, double px, double py) {
  return param.m_bAimTarget ? AimAngle(user, param, e, px, py) : DirAngle(e.nDir);
}

// The angle aimed from the centre of the object at the record's base.
double AngleFromBase(cCharaBase& user, const cEdShot& param, ShotEmit& e) {
  // The base is the object's top left corner, so half its size is added to aim from its middle.
  // SetBase must have run before this.
  return BaseAngle(user, param, e, e.nBaseX + e.nWidth / 2, e.nBaseY + e.nHeight / 2) + e.nAngle;
}

// Creates n objects from the base, one step apart.
void EmitLine(std::list<cShot*>& list, cCharaBase& user, cCmdRun& run, const cEdShot& param, ShotEmit& e,
              int32_t n) {
  e.nX = e.nBaseX;
  e.nY = e.nBaseY;
  // The position moves after each creation, so the first object stands on the base itself. The
  // sums are taken in 64 bits and limited by EmitDots, so a long line cannot overflow.
  for (int32_t k = 0; k < n; ++k) {
    CreateEmitted(list, e, user, run, param);
    e.nX = EmitDots(int64_t{e.nX} + e.nStepX);
    e.nY = EmitDots(int64_t{e.nY} + e.nStepY);
  }
}

// Adds the launch offset, so callers pass points that do not contain it yet. The 64-bit parameters
// let the sum be limited before it is narrowed.
void SetBase(ShotEmit& e, int64_t x, int64_t y) {
  e.nBaseX = EmitDots(x + e.nOfsX);
  e.nBaseY = EmitDots(y + e.nOfsY);
}

// The plain "直進A" placement: the objects centred on the side point across
// the direction; the velocity along the direction. 0 for a code that does
// not place (the base is then the launch offset, at rest).
int PlainPlacement(const cCharaBase& user, const cEdShot& param, ShotEmit& e, int32_t n) {
  const int32_t w = e.nWidth;
  const int32_t h = e.nHeight;
  const int64_t D = Spacing(param);
  e.nStepX = e.nStepY = 0;
  e.dVX = e.dVY = 0.0;
  int32_t px = 0;
  int32_t py = 0;
  // Steps and velocity are already zero here, so with a code that does not place, all n objects
  // land on one point.
  if (!SidePoint(user, e.nDir, w, h, px, py)) {
    SetBase(e, 0, 0);
    return 0;
  }
  // Half the length from the first object to the last, to centre the line on the side point. With
  // h = 32, D = 16 and n = 3 this is 2 * (8 + 16) = 48 and the step is 48, so the objects stand at
  // -48, 0 and +48.
  const int64_t nBackX = (n - 1) * (D / 2 + w / 2);
  const int64_t nBackY = (n - 1) * (D / 2 + h / 2);
  int64_t x = px;
  int64_t y = py;
  switch (e.nDir) {
    case 2:
    case 3:
      y -= nBackY;
      e.nStepY = EmitDots(D + h);
      break;
    case 6:
    case 7:
      x -= nBackX;
      e.nStepX = EmitDots(D + w);
      break;
    default: {
      // A diagonal flight needs a line on the other diagonal. Codes 8 (up left) and 11 (down
      // right) get one that starts at the lower left and rises to the right; 9 and 10 get one that
      // starts at the upper left and falls.
      const bool bRising = e.nDir == 8 || e.nDir == 11;
      x -= TruncChecked(kHalfSqrt2 * static_cast<double>(nBackX));
      const int32_t dy = TruncChecked(kHalfSqrt2 * static_cast<double>(nBackY));
      y += bRising ? dy : -dy;
      e.nStepX = TruncChecked(kHalfSqrt2 * static_cast<double>(D + w));
      const int32_t sy = TruncChecked(kHalfSqrt2 * static_cast<double>(D + h));
      e.nStepY = bRising ? -sy : sy;
      break;
    }
  }
  SetBase(e, x, y);
  DirVelocity(e.nDir, e.dSpeed, e.dVX, e.dVY);
  return 1;
}

// Lines the objects up across the flight. Without an angle, or without m_bPosByAngle, the line
// keeps the direction's fixed layout and at most the velocity turns; otherwise the whole line
// turns with the angle.
void FormStraightA(std::list<cShot*>& list, cCharaBase& user, cCmdRun& run, const cEdShot& param,
                   ShotEmit& e) {
  const int32_t n = Count(param);
  if (!HasAngle(param, e) || !param.m_bPosByAngle) {
    const int bPlaced = PlainPlacement(user, param, e, n);
    // An angle alone does not set a non-placing code in motion, but aiming does: those objects
    // start at the launch offset and fly toward the target.
    if (HasAngle(param, e) && (bPlaced || param.m_bAimTarget)) {
      AngleVelocity(AngleFromBase(user, param, e), e.dSpeed, e.dVX, e.dVY);
    }
    EmitLine(list, user, run, param, e, n);
    return;
  }
  // The line turns with the angle, starting on the user's edge.
  const int32_t w = e.nWidth;
  const int32_t h = e.nHeight;
  const double D = Spacing(param);
  double cx = 0.0;
  double cy = 0.0;
  UserCentre(user, e, cx, cy);
  // A first angle, taken from the user's centre, only serves to choose the point on the user's
  // edge.
  double c = BaseAngle(user, param, e, cx, cy) + e.nAngle;
  int32_t qx = 0;
  int32_t qy = 0;
  AnglePoint(user, c, w, h, qx, qy);
  if (param.m_bAimTarget) {
    // The edge point lies away from the centre, so the angle is aimed again from the middle of the
    // object at that point. The launch offset is added by hand because SetBase has not run yet.
    c = AimAngle(user, param, e, qx + e.nOfsX + w / 2, qy + e.nOfsY + h / 2) + e.nAngle;
  }
  const double sn = Sin(c * kShotDegToRad);
  const double cs = Cos(c * kShotDegToRad);
  const double bx = (D / 2 + w / 2) * (n - 1);
  const double by = (D / 2 + h / 2) * (n - 1);
  // The sign f turns the start and the step together, so it changes the order of creation and not
  // the places, apart from rounding. At angle 0 with h = 32, D = 16 and n = 3, f is 1, the start
  // is 48 below the edge point and the step is -48, giving +48, 0 and -48.
  const double f = (sn >= 0.0 && cs >= 0.0) || (sn < 0.0 && cs < 0.0) ? 1.0 : -1.0;
  SetBase(e, int64_t{qx} + TruncChecked(-f * sn * bx), int64_t{qy} + TruncChecked(f * cs * by));
  e.nStepX = TruncChecked(f * sn * (D + w));
  e.nStepY = TruncChecked(-f * cs * (D + h));
  AngleVelocity(c, e.dSpeed, e.dVX, e.dVY);
  EmitLine(list, user, run, param, e, n);
}

// Stacks the objects upward from the user's bottom edge, whatever the flight direction; an angle
// turns only the velocity and never the stack.
void FormStraightB(std::list<cShot*>& list, cCharaBase& user, cCmdRun& run, const cEdShot& param,
                   ShotEmit& e) {
  const int32_t n = Count(param);
  const int32_t w = e.nWidth;
  const int32_t h = e.nHeight;
  const int64_t sx = TruncPos(World().m_ScrollX.m_dPos);
  const int64_t sy = TruncPos(World().m_ScrollY.m_dPos);
  const cDotRect& rc = user.m_rcScreen;
  e.nStepX = 0;
  e.nStepY = 0;
  e.dVX = e.dVY = 0.0;
  const int bPlaced = IsPlacingDir(e.nDir);
  if (bPlaced) {
    const int nDir = e.nDir;
    // Codes 6 and 7 fly straight up or down and name no side, so the user's facing chooses it (1
    // is right).
    const bool bRightSide =
        nDir == 3 || nDir == 10 || nDir == 11 || ((nDir == 6 || nDir == 7) && user.m_nDir == 1);
    // nBottom belongs to the rectangle, hence the + 1. With the scroll at 0, nBottom = 299, h = 32
    // and D = 16, the first object covers rows 268 to 299 and the next starts at 268 - 48 = 220.
    SetBase(e, bRightSide ? sx + rc.nRight + 1 : sx + rc.nLeft - w + 1, sy + rc.nBottom - h + 1);
    e.nStepY = EmitDots(-(int64_t{Spacing(param)} + h));
    DirVelocity(nDir, e.dSpeed, e.dVX, e.dVY);
  } else {
    SetBase(e, 0, 0);
  }
  if (HasAngle(param, e) && (bPlaced || param.m_bAimTarget)) {
    AngleVelocity(AngleFromBase(user, param, e), e.dSpeed, e.dVX, e.dVY);
  }
  EmitLine(list, user, run, param, e, n);
}

// Starts all objects at one point and fans their angles out; m_wFormParam[0] is here the degrees
// between neighbours, not a spacing in dots.
void FormSpread(std::list<cShot*>& list, cCharaBase& user, cCmdRun& run, const cEdShot& param, ShotEmit& e) {
  const int32_t n = Count(param);
  const int32_t w = e.nWidth;
  const int32_t h = e.nHeight;
  int32_t px = 0;
  int32_t py = 0;
  if (HasAngle(param, e) && param.m_bPosByAngle) {
    double cx = 0.0;
    double cy = 0.0;
    UserCentre(user, e, cx, cy);
    AnglePoint(user, BaseAngle(user, param, e, cx, cy) + e.nAngle, w, h, px, py);
  } else {
    // A code that does not place leaves px and py at 0. The fan then starts at the launch offset
    // and, unless it aims, opens around angle 0, to the left.
    SidePoint(user, e.nDir, w, h, px, py);
  }
  SetBase(e, px, py);
  e.nStepX = e.nStepY = 0;
  // Taken once before the loop, so that the whole fan shares one aim and uses the speed the aiming
  // may have set in the record.
  const double b = BaseAngle(user, param, e, e.nBaseX + w / 2, e.nBaseY + h / 2);
  const double f = param.m_wFormParam[0];
  // Equals (n - 1) / 2 for both parities, which centres the fan on the base angle. With n = 4 and
  // f = 10 it is 1.5, so the angles are -15, -5, 5 and 15 from the base.
  const double dHalf = n % 2 ? n / 2 : n / 2 - 0.5;
  const double dFirst = b + e.nAngle - f * dHalf;
  e.nX = e.nBaseX;
  e.nY = e.nBaseY;
  for (int32_t k = 0; k < n; ++k) {
    AngleVelocity(dFirst + k * f, e.dSpeed, e.dVX, e.dVY);
    CreateEmitted(list, e, user, run, param);
  }
}

// The object a "落雷" or "包囲" forms around ("対象"): the target slot, the
// player or the user; null when there is none.
cCharaBase* FormOrigin(cCharaBase& user, const cEdShot& param) {
  switch (param.m_byOrigin) {
    case 0: {
      const size_t nSlot = param.m_byAimTargetNo;
      // A slot number beyond the user's target list counts as no target, and the formation then
      // creates nothing.
      return nSlot < user.m_vTarget.size() ? user.m_vTarget[nSlot] : nullptr;
    }
    case 1:
      return World().Services().Hero();
    case 2:
      return &user;
    default:
      return nullptr;
  }
}

// The start of a "落雷" line at the screen's edge behind the direction, in
// line with the origin's cell centre (screen values cx, cy), and its step.
int ThunderLine(const ShotEmit& e, double sx, double sy, int32_t cx, int32_t cy, int32_t d, int64_t& x,
                int64_t& y, int32_t& nStepX, int32_t& nStepY) {
  const int32_t w = e.nWidth;
  const int32_t h = e.nHeight;
  const int64_t nSx = TruncPos(sx);
  const int64_t nSy = TruncPos(sy);
  // Chooses where the diagonal through the origin's centre meets the 640 x 480 screen: (ax, ay) on
  // the side edge or (bx, by) on the top or bottom edge. The steps then lead back into the screen.
  const auto diag = [&](double ax, double ay, double bx, double by, bool bFirst, int nSignX, int nSignY) {
    x = TruncChecked(bFirst ? ax : bx);
    y = TruncChecked(bFirst ? ay : by);
    nStepX = TruncChecked(kHalfSqrt2 * nSignX * (w + d));
    nStepY = TruncChecked(kHalfSqrt2 * nSignY * (h + d));
  };
  switch (e.nDir) {
    case 2:
      x = TruncChecked(sx + 640 - w);
      y = nSy + cy - h / 2;
      nStepX = EmitDots(-int64_t{w} - d), nStepY = 0;
      return 1;
    case 3:
      x = nSx;
      y = nSy + cy - h / 2;
      nStepX = EmitDots(int64_t{w} + d), nStepY = 0;
      return 1;
    case 6:
      x = nSx + cx - w / 2;
      y = TruncChecked(sy + 480 - h);
      nStepX = 0, nStepY = EmitDots(-int64_t{h} - d);
      return 1;
    case 7:
      x = nSx + cx - w / 2;
      y = nSy;
      nStepX = 0, nStepY = EmitDots(int64_t{h} + d);
      return 1;
    case 8: {
      // g and f are the distances to the side and to the bottom; the nearer edge is met first.
      // With cx = 500 and cy = 300, g = 140 is below f = 180, so the line starts with the object's
      // lower right corner at (640, 440) on the screen.
      const int32_t g = 640 - cx, f = 480 - cy;
      diag(sx + 640 - w, sy + cy + g - h, sx + cx + f - w, sy + 480 - h, g < f, -1, -1);
      return 1;
    }
    case 9: {
      const int32_t g = 640 - cx, f = cy;
      diag(sx + 640 - w, sy + cy - g, sx + cx + f - w, sy, g < f, -1, 1);
      return 1;
    }
    case 10: {
      const int32_t g = cx, f = 480 - cy;
      diag(sx, sy + cy + g - h, sx + g - f, sy + 480 - h, g < f, 1, -1);
      return 1;
    }
    case 11: {
      const int32_t g = cx, f = cy;
      diag(sx, sy + cy - g, sx + g - f, sy, g < f, 1, 1);
      return 1;
    }
    default:
      return 0;
  }
}

// Builds a grid: n rows that follow each other along the flight direction from the screen's edge,
// and nCols columns side by side across it. The target slot only selects the origin; the velocity
// never aims.
void FormThunder(std::list<cShot*>& list, cCharaBase& user, cCmdRun& run, const cEdShot& param, ShotEmit& e) {
  const cCharaBase* pOrigin = FormOrigin(user, param);
  if (!pOrigin) return;
  const int32_t n = Count(param);
  const int32_t nCols = std::clamp<int32_t>(param.m_wFormParam[1], 1, 50);
  const int32_t C = 16 * param.m_wFormParam[2];
  // With m_bOld554 set the rows have no gap, whatever spacing the record holds.
  const int32_t d = g_SystemData.m_bOld554 ? 0 : Spacing(param);
  const cScrollAxis& ax = World().m_ScrollX;
  const cScrollAxis& ay = World().m_ScrollY;
  const int32_t cx = pOrigin->m_rcScreen.nLeft + pOrigin->m_nCellW / 2;
  const int32_t cy = pOrigin->m_rcScreen.nTop + pOrigin->m_nCellH / 2;
  int64_t x = 0;
  int64_t y = 0;
  e.nStepX = e.nStepY = e.nColStepX = e.nColStepY = 0;
  e.dVX = e.dVY = 0.0;
  // The step fields are passed as outputs while the same record is the const input. This works
  // because ThunderLine reads only the size and direction from it.
  const int bPlaced = ThunderLine(e, ax.m_dPos, ay.m_dPos, cx, cy, d, x, y, e.nStepX, e.nStepY);
  if (bPlaced && nCols >= 2) {
    // Centres the columns on the origin's line. C is the full distance between columns, without
    // the object's size added: with nCols = 4 and C = 32, F = 32 + 16 = 48 and the columns stand
    // at -48, -16, 16 and 48.
    const int64_t F = int64_t{(nCols - 1) / 2} * C + (nCols % 2 == 0 ? C / 2 : 0);
    const int32_t nDiagC = TruncChecked(C * kHalfSqrt2);
    const int32_t nDiagF = TruncChecked(kHalfSqrt2 * static_cast<double>(F));
    switch (e.nDir) {
      case 6:
      case 7:
        e.nColStepX = C;
        x -= F;
        break;
      case 2:
      case 3:
        e.nColStepY = C;
        y -= F;
        break;
      case 8:
      // Columns run across the flight, so the diagonals pair up as in PlainPlacement: 8 and 11
      // rise to the right, while 9 and 10, the codes left for the default, fall.
      case 11:
        e.nColStepX = nDiagC, e.nColStepY = -nDiagC;
        x -= nDiagF, y += nDiagF;
        break;
      default:
        e.nColStepX = nDiagC, e.nColStepY = nDiagC;
        x -= nDiagF, y -= nDiagF;
        break;
    }
  }
  SetBase(e, bPlaced ? x : 0, bPlaced ? y : 0);
  if (e.nAngle != 0) {
    AngleVelocity(DirAngle(e.nDir) + e.nAngle, e.dSpeed, e.dVX, e.dVY);
  } else {
    DirVelocity(e.nDir, e.dSpeed, e.dVX, e.dVY);
  }
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t j = 0; j < nCols; ++j) {
      // Each place is computed from the base in 64 bits, not summed up step by step, so a limited
      // value does not carry over into later places.
      e.nX = EmitDots(e.nBaseX + int64_t{r} * e.nStepX + int64_t{j} * e.nColStepX);
      e.nY = EmitDots(e.nBaseY + int64_t{r} * e.nStepY + int64_t{j} * e.nColStepY);
      CreateEmitted(list, e, user, run, param);
    }
  }
}

// Starts all objects at the user's centre and divides the full circle evenly: n = 8 gives one
// every 45 degrees, the first at the direction's angle plus nAngle. Aiming has no effect here.
void FormExplode(std::list<cShot*>& list, cCharaBase& user, cCmdRun& run, const cEdShot& param, ShotEmit& e) {
  const int32_t n = Count(param);
  const double sx = World().m_ScrollX.m_dPos;
  const double sy = World().m_ScrollY.m_dPos;
  const cDotRect& rc = user.m_rcScreen;
  SetBase(e, TruncChecked(sx + rc.nLeft + user.m_nCellW / 2 - e.nWidth / 2),
          TruncChecked(sy + rc.nTop + user.m_nCellH / 2 - e.nHeight / 2));
  e.nX = e.nBaseX;
  e.nY = e.nBaseY;
  const double dFirst = DirAngle(e.nDir) + e.nAngle;
  for (int32_t k = 0; k < n; ++k) {
    AngleVelocity(dFirst + k * (360.0 / n), e.dSpeed, e.dVX, e.dVY);
    CreateEmitted(list, e, user, run, param);
  }
}

// Sets the objects on a circle around the origin, flying inward at a positive speed.
void FormSurround(std::list<cShot*>& list, cCharaBase& user, cCmdRun& run, const cEdShot& param,
                  ShotEmit& e) {
  const cCharaBase* pOrigin = FormOrigin(user, param);
  if (!pOrigin) return;
  const int32_t n = Count(param);
  const double r = 16.0 * param.m_wFormParam[0];
  const double sx = World().m_ScrollX.m_dPos;
  const double sy = World().m_ScrollY.m_dPos;
  const cDotRect& rc = pOrigin->m_rcScreen;
  SetBase(e, TruncChecked(sx + rc.nLeft + pOrigin->m_nCellW / 2 - e.nWidth / 2),
          TruncChecked(sy + rc.nTop + pOrigin->m_nCellH / 2 - e.nHeight / 2));
  const double dFirst = DirAngle(e.nDir) + e.nAngle;
  for (int32_t k = 0; k < n; ++k) {
    const double o = dFirst + k * (360.0 / n);
    // The place is the centre plus r * (cos, sin) and the velocity is the speed times (-cos,
    // -sin), so the two oppose each other. At angle 0 with r = 160 an object starts 160 dots to
    // the right and flies left.
    e.nX = EmitDots(int64_t{e.nBaseX} + TruncChecked(r * Cos(o * kShotDegToRad) + 0.5));
    e.nY = EmitDots(int64_t{e.nBaseY} + TruncChecked(r * Sin(o * kShotDegToRad) + 0.5));
    AngleVelocity(o, e.dSpeed, e.dVX, e.dVY);
    CreateEmitted(list, e, user, run, param);
  }
}

}  // namespace

// The entries keep the order of the formation names at the table's declaration. If kShotFormNum
// grows without a new entry, the added slot holds a null pointer.
const ShotFormFn ShotFormTable[kShotFormNum] = {
    FormStraightA, FormStraightB, FormSpread, FormThunder, FormExplode, FormSurround,
};
