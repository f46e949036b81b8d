/*
 * Turns shot and summon commands into objects at computed launch points. The Emit functions fill a
 * ShotEmit and pass it by reference to the formation chosen by the command, once per clone for
 * shots and once for a summon. Formation geometry rests on the side, angle and aim helpers, which
 * read the user's screen rectangle and add the scroll to get stage dots, so that rectangle has to
 * be current. CreateEmitted makes the object for one launch point: a cShot put into the lists, or
 * a summon handed to the stage services.
 */
#include "game/objects/shot_emit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/guarded_access.h"
#include "data_model/ed_palette.h"
#include "game/objects/aim.h"
#include "game/objects/chara_base.h"
#include "game/objects/flow_run.h"
#include "game/objects/key_cond.h"
#include "game/objects/play_math.h"
#include "game/objects/stage_world.h"

namespace {

const double kRadToDeg = 57.29577951308232;

// The user's cell rectangle on the screen and its centre.
struct cCellBox {
  int32_t L, T, R, B, W, H, cx, cy;
};

// The right and bottom edges are inclusive, which is why the callers add 1 to step past them. The
// halves are integer divisions.
cCellBox CellBox(const cObj& obj) {
  const cDotRect& rc = obj.m_rcScreen;
  return {rc.nLeft,
          rc.nTop,
          rc.nRight,
          rc.nBottom,
          obj.m_nCellW,
          obj.m_nCellH,
          rc.nLeft + obj.m_nCellW / 2,
          rc.nTop + obj.m_nCellH / 2};
}

// The scroll position in whole dots.
int64_t ScrollDotsX() {
  return TruncPos(World().m_ScrollX.m_dPos);
}
int64_t ScrollDotsY() {
  return TruncPos(World().m_ScrollY.m_dPos);
}

// The character in one of the user's target slots (0 to 3); null when the
// slot is empty or outside the four.
cCharaBase* TargetSlot(const cCharaBase& user, int nSlot) {
  if (nSlot < 0 || static_cast<size_t>(nSlot) >= user.m_vTarget.size()) return nullptr;
  return user.m_vTarget[static_cast<size_t>(nSlot)];
}

void UpdateEnemyRect(cCharaBase* p) {
  // The launch and aim helpers read m_rcScreen, so it is refreshed before they run. Null and
  // characters of another side are passed over.
  if (p && p->m_nSide == 1) p->UpdateScreenRect();
}

// The running flow's input snapshot (the direction condition index).
int32_t InputSnapshot() {
  const cFlowRun* pRun = World().m_pCurRun;
  return pRun ? pRun->m_nInput : 0;
}

// The emission record of one group before the formation runs.
ShotEmit FirstEmit(const cCharaBase& user, const cEdShot& param, int32_t w, int32_t h) {
  ShotEmit e;
  e.nWidth = w;
  e.nHeight = h;
  e.nDir = ResolveShotDir(user, param.m_byDir);
  return e;
}

// The launch offset of clone i, mirrored for a user facing right.
void CloneOffset(const cCharaBase& user, const cEdShot& param, int i, ShotEmit& e) {
  const bool bRight = user.m_nDir == 1;
  // Position 10 with 5 more per clone puts clone 2 at 20, or at -20 when mirrored. The sum is 64
  // bits wide and is limited only by EmitDots.
  int64_t x = int64_t{i} * param.m_sPosXClone + param.m_sPosX;
  int64_t y = int64_t{i} * param.m_sPosYClone + param.m_sPosY;
  if (bRight && param.m_bMirrorX) x = -x;
  if (bRight && param.m_bMirrorY) y = -y;
  e.nOfsX = EmitDots(x);
  e.nOfsY = EmitDots(y);
}

void RunForm(std::list<cShot*>& list, cCharaBase& user, cCmdRun& run, const cEdShot& param, ShotEmit& e) {
  // A form number past the table emits nothing.
  if (param.m_byForm < kShotFormNum) ShotFormTable[param.m_byForm](list, user, run, param, e);
}

// The palette the summon names: 1 the stage's, 0 the common one.
cPltArrays* SummonPalette(const cEdShot& param) {
  return param.m_byPalette == 1 ? World().m_pStagePlt : &g_CommonPlt;
}

// The summon's entry of a palette array; null at or past its end.
template <class T>
T* SummonEntry(std::vector<T>& v, const cEdShot& param) {
  return param.m_wEntry < v.size() ? &v[param.m_wEntry] : nullptr;
}

// One group of a summon at the user.
void EmitSummon(cCharaBase& user, cCmdRun& run, const cEdShot& param, int32_t nSize) {
  user.UpdateScreenRect();
  ShotEmit e = FirstEmit(user, param, nSize, nSize);
  e.dSpeed = 1.0;
  CloneOffset(user, param, 0, e);
  // The formation's signature asks for a shot list, but the summon kinds in CreateEmitted go to
  // the stage services and leave it empty.
  std::list<cShot*> none;
  RunForm(none, user, run, param, e);
}

}  // namespace

int32_t EmitDots(int64_t n) {
  // Limiting before the cast keeps the value from wrapping: 3000000000 becomes 1073741824.
  const int64_t kLimit = 1073741824;  // 2^30
  return static_cast<int32_t>(std::clamp(n, -kLimit, kLimit));
}

int ResolveShotDir(const cCharaBase& user, int nDir) {
  const bool bRight = user.m_nDir == 1;
  // Codes 0 and 1 are ahead of and behind the user: facing right, 0 becomes 3 and 1 becomes 2.
  // Codes 4 and 5 give down and up when facing right and swap when facing left. 12 is read from
  // the input, and other codes pass through unchanged.
  switch (nDir) {
    case 0:
      return bRight ? 3 : 2;
    case 1:
      return bRight ? 2 : 3;
    case 4:
      return bRight ? 7 : 6;
    case 5:
      return bRight ? 6 : 7;
    case 12:
      return KeyDirToDirection(InputSnapshot(), 0, user.m_nDir, World().m_dwReplayVersion);
    default:
      return nDir;
  }
}

int IsPlacingDir(int nDir) {
  return nDir == 2 || nDir == 3 || (nDir >= 6 && nDir <= 11);
}

int32_t DirAngle(int nDir) {
  // The angles follow AngleVelocity, where 0 points left and 90 up, so code 3 (right) is 180 and
  // code 8 (left and up) is 45.
  static const int32_t kAngle[12] = {0, 0, 0, 180, 0, 0, 90, 270, 45, 315, 135, 225};
  return nDir >= 0 && nDir < 12 ? kAngle[nDir] : 0;
}

void DirVelocity(int nDir, double v, double& dVX, double& dVY) {
  // Both components of a diagonal are scaled by this factor so that it travels as fast as a
  // straight shot of speed v.
  const double d = v * kHalfSqrt2;
  switch (nDir) {
    case 2:
      dVX = -v, dVY = 0.0;
      break;
    case 3:
      dVX = v, dVY = 0.0;
      break;
    case 6:
      dVX = 0.0, dVY = -v;
      break;
    case 7:
      dVX = 0.0, dVY = v;
      break;
    case 8:
      dVX = -d, dVY = -d;
      break;
    case 9:
      dVX = -d, dVY = d;
      break;
    case 10:
      dVX = d, dVY = -d;
      break;
    case 11:
      dVX = d, dVY = d;
      break;
    // Codes that name no fixed direction, such as an unresolved 4 or 12, give a shot at rest.
    default:
      dVX = dVY = 0.0;
      break;
  }
}

void AngleVelocity(double dAngle, double dSpeed, double& dVX, double& dVY) {
  const double r = dAngle * kShotDegToRad;
  // Both signs are negative because angle 0 points left and screen y grows downward: speed 4 at
  // 180 degrees is (4, 0), at 90 degrees (0, -4).
  dVX = -dSpeed * Cos(r);
  dVY = -dSpeed * Sin(r);
}

int SidePoint(const cCharaBase& user, int nDir, int32_t w, int32_t h, int32_t& x, int32_t& y) {
  // On a 0 result x and y are left untouched, so the caller must have another way to place the
  // object.
  if (!IsPlacingDir(nDir)) return 0;
  const cCellBox b = CellBox(user);
  const int64_t sx = ScrollDotsX();
  const int64_t sy = ScrollDotsY();
  const double dSx = static_cast<double>(sx);
  const double dSy = static_cast<double>(sy);
  // The diagonal points: a sum with a term of s is truncated as a whole.
  const double dUpY = dSy + b.cy - kHalfSqrt2 * (b.H / 2 + h / 2) - h / 2;
  const double dDownY = dSy + b.cy + kHalfSqrt2 * (b.B + h / 2 - b.cy + 1) - h / 2;
  const double dLeftX = dSx + b.cx + kHalfSqrt2 * (1 - b.W / 2 - w / 2) - w / 2;
  const double dRightX = dSx + b.cx + kHalfSqrt2 * (b.R + w / 2 - b.cx + 1) - w / 2;
  switch (nDir) {
    case 2:
      x = EmitDots(sx + b.L - w + 1);
      y = EmitDots(sy + b.cy - h / 2);
      break;
    case 3:
      x = EmitDots(sx + b.R + 1);
      y = EmitDots(sy + b.cy - h / 2);
      break;
    case 6:
      x = EmitDots(sx + b.cx - w / 2);
      // The object ends on the row just above the cell: with T 200 and h 16 it covers 184 to 199.
      y = EmitDots(sy + b.T - h);
      break;
    case 7:
      x = EmitDots(sx + b.cx - w / 2);
      y = EmitDots(sy + b.B + 1);
      break;
    default:
      // Only 8 to 11 arrive here. 8 and 9 lie to the left, 8 and 10 above, so 9 takes the left x
      // and the lower y.
      x = TruncChecked(nDir <= 9 ? dLeftX : dRightX);
      y = TruncChecked(nDir == 8 || nDir == 10 ? dUpY : dDownY);
      break;
  }
  return 1;
}

void AnglePoint(const cCharaBase& user, double dAngle, int32_t w, int32_t h, int32_t& x, int32_t& y) {
  const cCellBox b = CellBox(user);
  const double dSx = static_cast<double>(ScrollDotsX());
  const double dSy = static_cast<double>(ScrollDotsY());
  const double hx = kHalfSqrt2 * (b.R + w / 2 - b.cx + 1);
  const double hy = kHalfSqrt2 * (b.B + h / 2 - b.cy + 1);
  // The 225 degrees turn the diagonal (hx, hy) so that angle 0 lands on the left. For a 32-dot
  // cell and a 16-dot object both are 24 * kHalfSqrt2, and angle 0 puts the object's centre 24
  // dots left of the user's at the same height, edge to edge.
  const double t = (dAngle + 225.0) * kShotDegToRad;
  const double sn = Sin(t);
  const double cs = Cos(t);
  x = TruncChecked(dSx + b.cx + hy * sn + hx * cs - w / 2);
  y = TruncChecked(dSy + b.cy + hx * sn - hy * cs - h / 2);
}

int32_t AimAngle(cCharaBase& user, const cEdShot& param, ShotEmit& emit, double px, double py) {
  cCharaBase* pTarget = TargetSlot(user, param.m_byAimTargetNo);
  // With nobody to aim at, the shot goes where the user faces: 180 is right, 0 is left.
  if (!pTarget) return user.m_nDir == 1 ? 180 : 0;
  const cStageWorld& world = World();
  const cScrollAxis& ax = world.m_ScrollX;
  const cScrollAxis& ay = world.m_ScrollY;
  // A rate alone is not enough: an axis held on its limit does not move and does not count.
  const bool bScrolling = (ax.m_dRate != 0.0 && !ax.m_bAtEdge) || (ay.m_dRate != 0.0 && !ay.m_bAtEdge);
  const double dSx = static_cast<double>(ScrollDotsX());
  const double dSy = static_cast<double>(ScrollDotsY());
  // This case is for a target that is carried along by the scroll while the shot is not, so their
  // relative motion enters the aim.
  if (bScrolling && !param.m_bSyncScroll && pTarget->m_bScrollSync) {
    // A scratch shot: never in a list, never linked.
    cShot probe;
    probe.Setup(0, user, cShot::kKindShot, param, emit);
    const int32_t m = std::max(world.m_nSubSteps, 1);
    // Worked out from the parameters again because emit.dSpeed may still hold the result an
    // earlier aim stored below. Speed 40 with 5 more per clone gives clone 2 a speed of 5 dots a
    // frame, before the division by m.
    const double dSpeed = 0.1 * (param.m_sSpeed + param.m_sSpeedClone * emit.nClone) / m;
    double vx = 0.0;
    double vy = 0.0;
    int32_t nDir = 0;
    // The launch point is in stage dots, so the scroll is taken off to match the target's screen
    // centre.
    AimVelocity(vx, vy, nDir, pTarget, px - dSx, py - dSy, pTarget->ScreenCenterX(), pTarget->ScreenCenterY(),
                dSpeed, probe.m_bScrollSync, 1, 0);
    emit.dSpeed = std::sqrt(vx * vx + vy * vy) * m;
    return TruncChecked(Atan2(vy, vx) * kRadToDeg + 180.0);
  }
  const cCellBox t = CellBox(*pTarget);
  const double tx = dSx + t.cx;
  const double ty = dSy + t.cy;
  // Adding 180 turns the mathematical angle into this code's, where 0 is left. The sum is
  // positive, so the extra 0.5 makes the truncation round to the nearest degree.
  return TruncChecked(Atan2(ty - py, tx - px) * kRadToDeg + 180.5);
}

void EmitShot(std::list<cShot*>& list, cCharaBase& user, cCmdRun& run, const cEdShot& param) {
  // Uses the same 1 to 10 limit as cShot::Setup, so the launch geometry fits the size the shot
  // will have.
  const int32_t nSize = 16 * std::clamp<int32_t>(param.m_cGiant, 1, 10);
  ShotEmit e = FirstEmit(user, param, nSize, nSize);
  if (user.m_nSide == 1) {
    user.UpdateScreenRect();
    UpdateEnemyRect(TargetSlot(user, param.m_byAimTargetNo));
    UpdateEnemyRect(TargetSlot(user, param.m_byMoveTarget));
  }
  const bool bReverse = param.m_bMirrorRotate && user.m_nDir == 1;
  const int32_t nSpread = std::abs(int32_t{param.m_sSpread});
  // No random number is drawn when the spread is 0, so such a command leaves the world's random
  // sequence alone.
  const auto spread = [&] { return nSpread != 0 ? World().RandRange(-nSpread, nSpread) : 0; };
  e.nAngle = (bReverse ? 360 - param.m_sAngle : param.m_sAngle) + spread();
  e.dSpeed = 0.1 * param.m_sSpeed;
  e.nDistance = param.m_sRange;
  e.nLife = param.m_sLife;
  // The clones come on top of the first launch, so a count of 20 makes 21 launches.
  const int nClones = std::clamp<int>(param.m_byClone, 0, 20);
  for (int i = 0; i <= nClones; ++i) {
    e.nClone = i;
    CloneOffset(user, param, i, e);
    RunForm(list, user, run, param, e);
    e.dSpeed += 0.1 * param.m_sSpeedClone;
    const int32_t nTurn = (i + 1) * param.m_sAngleClone;
    // Starts from the base angle again so that one clone's random spread does not carry into the
    // next. Base 30 with 15 per clone gives 60 after i = 1, or 300 when reversed. The draw also
    // happens after the last launch: 2 clones mean 3 launches and 4 draws, and changing that
    // number shifts later random results.
    e.nAngle = (bReverse ? 360 - param.m_sAngle - nTurn : param.m_sAngle + nTurn) + spread();
    e.nDistance += param.m_sRangeClone;
    e.nLife += param.m_sLifeClone;
  }
}

void EmitSummonChara(cCharaBase& user, cCmdRun& run, const cEdShot& param) {
  cPltArrays* pPlt = SummonPalette(param);
  const cEdChara* pEntry = pPlt ? SummonEntry(pPlt->m_vChara, param) : nullptr;
  // Only entries with control value 1 can be summoned; for others the command does nothing.
  if (!pEntry || pEntry->m_byControl != 1) return;
  EmitSummon(user, run, param, 32 * pEntry->m_byGiant);
}

void EmitSummonItem(cCharaBase& user, cCmdRun& run, const cEdShot& param) {
  cPltArrays* pPlt = SummonPalette(param);
  const cEdItem* pEntry = pPlt ? SummonEntry(pPlt->m_vItem, param) : nullptr;
  if (!pEntry) return;
  EmitSummon(user, run, param, 32 * pEntry->m_byGiant);
}

void EmitSummonBlock(cCharaBase& user, cCmdRun& run, const cEdShot& param) {
  cPltArrays* pPlt = SummonPalette(param);
  if (!pPlt || !SummonEntry(pPlt->m_vBlock, param)) return;
  // Cleared here, once per command, because CreateEmitted runs for single objects and would wipe
  // the cells of those before it.
  if (param.m_bySummonType == 2) World().m_ToggledCells.clear();
  EmitSummon(user, run, param, 32);
}

void CreateEmitted(std::list<cShot*>& list, ShotEmit& emit, cCharaBase& user, cCmdRun& run,
                   const cEdShot& param) {
  cStageWorld& world = World();
  IStageServices& services = world.Services();
  const double x = emit.nX;
  const double y = emit.nY;
  switch (run.m_cKind) {
    case kEmitShot: {
      cShot* pShot = new cShot;
      pShot->Setup(world.m_nNextShotNo++, user, cShot::kKindShot, param, emit);
      const int nMove = pShot->m_nMove;
      // Only these two movement kinds follow a chosen slot, so only they get a target link.
      if (nMove == cShot::kMoveAimTarget || nMove == cShot::kMoveHomeTarget) {
        pShot->m_Link.SetTarget(TargetSlot(user, param.m_byMoveTarget));
      }
      pShot->m_Link.SetOwner(&user);
      // Comes after Setup, which settles the group the shot is filed under. From here on the lists
      // own the shot.
      ShotListAdd(list, pShot);
      break;
    }
    case kEmitSummonBlock: {
      cPltArrays* pPlt = SummonPalette(param);
      if (pPlt) services.SummonBlock(x, y, &user, param, VecAt(pPlt->m_vBlock, param.m_wEntry));
      break;
    }
    case kEmitSummonChara: {
      cPltArrays* pPlt = SummonPalette(param);
      if (!pPlt) break;
      const cEdChara& entry = VecAt(pPlt->m_vChara, param.m_wEntry);
      // Reduces the user's facing to 1 for right and 0 for left, then flips it on request: a
      // right-facing user with m_bReverse summons a character facing left.
      const int nDir = param.m_bReverse ? 1 - (user.m_nDir == 1 ? 1 : 0) : (user.m_nDir == 1 ? 1 : 0);
      // Mode 1 takes the user's group, mode 2 the command's, and any other value the palette
      // entry's own.
      const int nGroup = param.m_byForceMode == 1   ? user.m_nForce
                         : param.m_byForceMode == 2 ? param.m_byForce
                                                    : entry.m_byForce;
      services.SummonChara(x, y, nDir, nGroup, &user, param, entry, nullptr);
      break;
    }
    case kEmitSummonItem: {
      cPltArrays* pPlt = SummonPalette(param);
      if (pPlt) services.SummonItem(x, y, &user, param, VecAt(pPlt->m_vItem, param.m_wEntry));
      break;
    }
    default:
      break;
  }
}
