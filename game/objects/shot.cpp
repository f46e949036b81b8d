/*
 * Carries a shot or sword swing from creation to removal. Setup turns the command's parameters and
 * one emission record into per-step velocities and step counters. StepShot then lets Update settle
 * the velocity before gravity, MoveY and MoveX apply it, and tests range and blocks at the new
 * position. A nonzero result makes StepShots take the shot out of the stage list and its group
 * list and delete it.
 */
#include "game/objects/shot.h"

#include <algorithm>
#include <cmath>

#include "base/guarded_access.h"
#include "data_model/database.h"
#include "data_model/ed_stage.h"
#include "data_model/system_data.h"
#include "game/objects/aim.h"
#include "game/objects/play_digest.h"
#include "game/objects/play_math.h"
#include "game/objects/stage_world.h"

namespace {

// Shots at least as wide as the margin (10 blocks) are never held.
const int32_t kHoldWidth = 320;

// The automatic scroll's speed on an axis, 0 while it is held.
double ScrollSpeed(const cScrollAxis& a) {
  return a.m_bAtEdge ? 0.0 : a.m_dRate;
}

}  // namespace

const cAnimeSeq::SequenceList& ShotAnimeSeq() {
  static const cAnimeSeq::SequenceList s_list = {
      {{0, 7, 0}, {1, 7, 0}, {2, 7, 0}, {cAnimeSeq::kHold, 0, 0}},
      {{0, 8, 0}, {1, 8, 0}, {cAnimeSeq::kRestart, 0, 0}},
  };
  return s_list;
}

int32_t SwordDots(uint32_t n) {
  // The limit is applied before the cast, so a huge unsigned value cannot turn negative:
  // 4294967295 becomes 1048576.
  return static_cast<int32_t>(std::min<uint32_t>(n, 1u << 20));
}

int SwordPosCount(int nType) {
  std::vector<cSwordType>& v = g_Database.m_vSwordType;
  // The fallback to the first record needs a first record, so an empty table is answered before
  // VecAt is reached.
  if (v.empty()) return 0;
  return static_cast<int>(VecAt(v, nType).m_vPos.size());
}

// The result points into the database's own vector, so it is good only as long as that vector is
// not changed.
const cSwordPos* SwordPosAt(int nType, int nPos) {
  std::vector<cSwordType>& v = g_Database.m_vSwordType;
  if (v.empty()) return nullptr;
  std::vector<cSwordPos>& vPos = VecAt(v, nType).m_vPos;
  if (vPos.empty()) return nullptr;
  return &VecAt(vPos, nPos);
}

void cShot::ScaleHookX(int nNew) {
  ScaleHitBox(m_Hit, nNew);
  HoldInStage();
  KeepInAreaY(2);
}

void cShot::AdjustPosOnScale(int nNew, int nOld, int) {
  if (nNew == nOld) return;
  // With a base height of 16, going from scale 1 to 3 moves y up by 2 * 8 = 16 dots. The halving
  // is an integer division, so an odd base height loses its half dot.
  m_dY -= static_cast<double>(nNew - nOld) * (m_nBaseHeight / 2);
  KeepInAreaY(2);
}

void cShot::UpdateRectX() {
  BoxFollowX(m_Hit, m_dX);
}

void cShot::UpdateRectY() {
  BoxFollowY(m_Hit, m_dY);
}

void cShot::HoldInStage() {
  const int32_t nExtent = World().m_ScrollX.m_nExtent;
  if (m_nWidth < kHoldWidth) {
    if (m_dX < 0.0) {
      // With an extent of 1280 and a width of 16, x 1265 is set back to 1264, while 1264.5 still
      // passes, because the test looks at the last covered dot.
      m_dX = 0.0;
    } else if (m_dX + m_nWidth - 1 >= nExtent) {
      m_dX = nExtent - m_nWidth;
    }
  }
  // Runs even when x was not corrected, since the callers rely on it to bring the x rectangles up
  // to date after any move.
  FinishX();
}

void cShot::Setup(int32_t nSerial, cCharaBase& user, int nKind, const cEdShot& param, const ShotEmit& emit) {
  const cStageWorld& world = World();
  const int32_t m = StageSubSteps();
  // The shot works on its own copy, so the clamped scale and the group written below do not reach
  // the command's record.
  m_Param = param;
  // "巨大化" 1 to 10; 0 (and a damaged record's value) as the nearest.
  m_Param.m_cGiant = std::clamp<int8_t>(m_Param.m_cGiant, 1, 10);
  const int nScale = m_Param.m_cGiant;
  // The sign of the launch velocity decides the facing; a launch without horizontal speed takes
  // the user's.
  const int32_t nDir = emit.dVX > 0.0 ? 1 : emit.dVX < 0.0 ? 0 : user.m_nDir;

  m_bShot = nKind != kKindSword;
  int32_t nWidth = kShotCell;
  int32_t nHeight = kShotCell;
  if (!m_bShot) {
    // For a swing m_byMove is the sword type, not a movement kind. Its first position gives the
    // size, and a missing type or position gives a size of 0.
    const cSwordPos* pPos = SwordPosAt(m_Param.m_byMove, 0);
    nWidth = pPos ? SwordDots(pPos->m_nWidth) : 0;
    nHeight = pPos ? SwordDots(pPos->m_nHeight) : 0;
  }
  m_nUserSerial = user.m_nSerial;
  Init(nSerial, user.m_nSide, user.m_nPlayerNo, m_Param.m_byForce, m_Param.m_sGraphic, &ShotAnimeSeq(),
       m_bShot ? 1 : 0, 0, 0, nWidth, nHeight, kShotCell, kShotCell, nDir, kMoveFlyPass,
       static_cast<int16_t>(emit.nClone));
  // Has to follow Init, which is given the parameter's own group. ShotListAdd files the shot by
  // m_nForce, so the group must be final when Setup returns.
  if (m_Param.m_bSameForce) {
    m_nForce = user.m_Entry.m_byForce;
    m_Param.m_byForce = user.m_Entry.m_byForce;
  }

  RectClear(m_Hit);
  if (m_bShot) {
    const bool bPlayerSide = user.m_nSide == 0;
    const int32_t w = world.m_nHit[bPlayerSide ? cEdStage::kHitPlayerShotW : cEdStage::kHitEnemyShotW];
    const int32_t h = world.m_nHit[bPlayerSide ? cEdStage::kHitPlayerShotH : cEdStage::kHitEnemyShotH];
    // Centres the rectangle in the 16-dot cell: a width of 10 gives an offset of 8 - 5 = 3.
    m_Hit.nOfsX = m_Hit.nBaseOfsX = kShotCell / 2 - w / 2;
    m_Hit.nOfsY = m_Hit.nBaseOfsY = kShotCell / 2 - h / 2;
    m_Hit.nWidth = m_Hit.nBaseWidth = w;
    m_Hit.nHeight = m_Hit.nBaseHeight = h;
  } else {
    m_Hit.nWidth = m_Hit.nBaseWidth = nWidth;
    m_Hit.nHeight = m_Hit.nBaseHeight = nHeight;
  }

  // The scale is set before the position is written, so no shift made while scaling is left in the
  // launch point.
  SetScale(nScale, 1, 1);
  m_dX = emit.nX;
  HoldInStage();
  m_dY = emit.nY;
  KeepInAreaY(2);

  // The emission record counts in dots per frame, the shot in dots per update step: 6 with m = 3
  // becomes 2.
  m_dShotVX = emit.dVX / m;
  m_dShotVY = emit.dVY / m;
  m_bAccel = m_Param.m_bAccel ? 1 : 0;
  m_dAX = m_dAY = m_dAccel = 0.0;
  if (m_bAccel) {
    // An acceleration of 20 with 5 more per clone gives clone 2 with m = 3 a magnitude of 0.1 * 30
    // / 3 = 1.0.
    m_dAccel = 0.1 * (m_Param.m_sAccel + m_Param.m_sAccelClone * m_sClone) / m;
    SetAccel(m_dAX, m_dAY, emit.dVX, emit.dVY);
  }
  m_dVX = m_dVY = 0.0;

  m_bScrollSync = m_Param.m_bSyncScroll ? 1 : 0;
  // Tenths of a second times 6 are frames, times m update steps: a life of 5 with m = 3 lasts 90
  // steps.
  m_nLifeCount = m_Param.m_bLife ? TruncChecked(static_cast<double>(emit.nLife) * 6.0 * m) : 0;

  m_nDistCount = 0;
  if (m_Param.m_bRange) {
    // The range is in half blocks of 16 dots and includes the shot's own width. A range of 10 and
    // a width of 16 leave 144 dots, which at 2 dots a step take 72 steps.
    const double t = std::max(16.0 * emit.nDistance - m_nWidth, 0.0);
    const double c = std::fabs(emit.dSpeed / m);
    if (t > 0.0 && c > 0.0) {
      m_nDistCount = TruncChecked(t / c);
    } else {
      m_nDistCount = m;
      if (c > 0.0 && m_nWidth < TruncChecked(c * m)) m_nDistCount = TruncChecked(m_nWidth / c);
    }
    if (m_nDistCount < m) {
      // The whole distance within one frame; a shot at rest stays at rest.
      const double f = std::fabs(emit.dVX) + std::fabs(emit.dVY);
      if (f > 0.0) {
        // The two shares add up to t / m in size: t = 6, m = 3 and a velocity of (30, -10) give
        // 1.5 and -0.5 a step.
        m_dShotVX = (t / m) * emit.dVX / f;
        m_dShotVY = (t / m) * emit.dVY / f;
      }
      m_nDistCount = m;
    }
  }

  // A swing's m_byMove is already spent on the sword type, so it must not select a movement
  // function.
  m_nMove = m_bShot ? int32_t{m_Param.m_byMove} : int32_t{kMoveStraight};
  m_nMoveStep = m_nMoveStart = m_nMoveEnd = 0;
  m_dMoveSpeed = 0.0;
  m_bMoveDone = 0;
  m_nSwordStep = m_nSwordPos = 0;
  m_dWavePhase = m_dWaveUX = m_dWaveUY = 0.0;
  m_bWave = 0;
  m_bRemove = 0;
  m_bAttack = m_Param.m_bAttack;
  m_nFlowSel = m_Param.m_byFlowId;
  m_vHitSerial.clear();
}

void cShot::SetAccel(double& dAX, double& dAY, double dVX, double dVY) const {
  const double a = m_dAccel;
  // Splits the magnitude in proportion to the velocity, so a velocity of (3, 4) gives shares of
  // 0.6 and 0.8. Without any velocity there is no direction and the vector is zero.
  if (dVX != 0.0 && dVY != 0.0) {
    const double v = std::sqrt(dVX * dVX + dVY * dVY);
    dAX = TicksToSeconds(a * dVX / v);
    dAY = TicksToSeconds(a * dVY / v);
  } else if (dVX != 0.0) {
    dAX = dVX > 0.0 ? TicksToSeconds(a) : -TicksToSeconds(a);
    dAY = 0.0;
  } else if (dVY != 0.0) {
    dAX = 0.0;
    dAY = dVY > 0.0 ? TicksToSeconds(a) : -TicksToSeconds(a);
  } else {
    dAX = dAY = 0.0;
  }
}

int cShot::RunMotion() {
  // Guards the table index; a kind outside the table leaves the velocity as it is.
  if (m_nMove < 0 || m_nMove >= kShotMoveNum) return 0;
  ShotMotionTable[m_nMove](*this);
  return 0;
}

int cShot::Update() {
  if (!m_bShot) return UpdateSword();
  const cStageWorld& world = World();
  const bool bSync = !g_SystemData.m_bOld212 && m_bScrollSync;
  // The x velocity is rebuilt from the scroll in each step and the shot's own velocity is added
  // further down. The y velocity is rebuilt only for a flying shot; otherwise it carries the fall
  // from step to step.
  m_dVX = bSync ? ScrollSpeed(world.m_ScrollX) : 0.0;
  if (m_bFly) m_dVY = bSync ? ScrollSpeed(world.m_ScrollY) : 0.0;

  // Runs before m_dShotVX is added in, so a change the movement makes to it counts in this same
  // step.
  RunMotion();

  if (m_bAccel) {
    m_dShotVX += m_dAX;
    if (m_bFly) {
      m_dShotVY += m_dAY;
    } else {
      m_dVY += m_dAY;
    }
  }
  m_dVX += m_dShotVX;
  if (m_bFly) m_dVY += m_dShotVY;

  if (m_Param.m_bLife) {
    // A count of 2 lets two updates pass and ends the shot in the third.
    if (m_nLifeCount <= 0) return 1;
    --m_nLifeCount;
  }

  if (m_dVX > 0.0) {
    m_nDir = 1;
  } else if (m_dVX < 0.0) {
    m_nDir = 0;
  }

  if (m_Param.m_bRange) {
    if (m_nDistCount > 0) {
      --m_nDistCount;
    } else {
      if (!m_Param.m_bNoVanishEnd) return 1;
      // Stops where it is and stays; the acceleration ends with the motion.
      m_dShotVX = m_dShotVY = 0.0;
      // Cleared along with m_bAccel because MoveX and MoveY add these values without looking at
      // that flag. The counter stays at 0, so this branch is entered again in later updates.
      m_dAX = m_dAY = 0.0;
      m_bAccel = 0;
      m_nMove = kMoveStraight;
      if (bSync) {
        if (!world.m_ScrollX.m_bAtEdge) m_dVX = world.m_ScrollX.m_dRate;
        if (m_bFly && !world.m_ScrollY.m_bAtEdge) m_dVY = world.m_ScrollY.m_dRate;
      } else {
        m_dVX = m_dVY = 0.0;
      }
    }
  }
  return 0;
}

void cShot::MoveX() {
  if (m_dAX != 0.0) m_dVX += m_dAX;
  if (m_dVX != 0.0) {
    const double dLimit = World().m_dSpeedLimitStep;
    // The cap comes after the acceleration and before the position changes, so no step exceeds the
    // limit.
    m_dVX = std::clamp(m_dVX, -dLimit, dLimit);
  }
  m_dX += m_dVX;
  HoldInStage();
}

void cShot::MoveY() {
  if (m_dAY != 0.0) m_dVY += m_dAY;
  if (m_dVY != 0.0) {
    StepY(2);
    KeepInAreaY(2);
  }
}

int cShot::HitsBlock() {
  if (m_Param.m_bPierceBlock) return 0;
  if (m_nWidth <= 32) return TouchesSolidBlock();
  cStageWorld& world = World();
  const int32_t nLeft = TruncPos(m_dX);
  const int32_t nTop = TruncPos(m_dY);
  const int64_t nRight = int64_t{nLeft} + m_nWidth - 1;
  const int64_t nBottom = int64_t{nTop} + m_nHeight - 1;
  // Every 32 dots, and the last row and column.
  for (int64_t y = nTop;; y += 32) {
    if (y > nBottom) y = nBottom;
    for (int64_t x = nLeft;; x += 32) {
      if (x > nRight) x = nRight;
      if (world.IsSolidAt(static_cast<int>(x >> 5), static_cast<int>(y >> 5), m_nForce)) return 1;
      if (x == nRight) break;
    }
    if (y == nBottom) break;
  }
  return 0;
}

cShotHit cShot::HitRecord() const {
  cShotHit hit;
  hit.nPower = m_Param.m_nPower;
  hit.cImpact = m_Param.m_cImpact;
  hit.nHitEffect = m_Param.m_wEffect;
  hit.Rect = m_Hit;
  hit.nScale = m_Param.m_cGiant;
  hit.dVX = m_dShotVX;
  hit.dVY = m_dShotVY;
  hit.nDir = m_nDir;
  hit.bShot = m_bShot;
  hit.pOwner = User();
  hit.bOwnerCredit = m_bAttack;
  hit.byCreditData = static_cast<uint8_t>(m_nFlowSel);
  return hit;
}

void cShot::AddToDigest(cPlayDigest& digest) const {
  cObj::AddToDigest(digest);
  digest.AddI32(m_bShot);
  digest.AddF64(m_dShotVX);
  digest.AddF64(m_dShotVY);
  digest.AddF64(m_dAX);
  digest.AddF64(m_dAY);
  digest.AddI32(m_nMove);
  digest.AddI32(m_nLifeCount);
  digest.AddI32(m_nDistCount);
  digest.AddI32(m_nMoveStep);
  digest.AddI32(m_bMoveDone);
  digest.AddI32(m_nSwordStep);
  digest.AddI32(m_nSwordPos);
  digest.AddI32(m_bRemove);
}

void ShotListAdd(std::list<cShot*>& list, cShot* pShot) {
  list.push_back(pShot);
  std::vector<std::list<cShot*>>& vGroup = World().m_FactionShots;
  const bool bGroup = pShot->m_nForce >= 0 && static_cast<size_t>(pShot->m_nForce) < vGroup.size();
  // Remembers the list used now, so removal finds the same one even if m_nForce changes later; -1
  // means no group list. The stored iterator stays valid while other shots come and go.
  pShot->m_nGroupList = bGroup ? pShot->m_nForce : -1;
  if (bGroup) {
    std::list<cShot*>& group = vGroup[static_cast<size_t>(pShot->m_nForce)];
    pShot->m_itGroup = group.insert(group.end(), pShot);
  }
}

std::list<cShot*>::iterator ShotListRemove(std::list<cShot*>& list, std::list<cShot*>::iterator it) {
  cShot* pShot = *it;
  if (pShot->m_nGroupList >= 0)
    World().m_FactionShots[static_cast<size_t>(pShot->m_nGroupList)].erase(pShot->m_itGroup);
  // Both nodes are erased before the delete, since m_itGroup lives in the shot. The returned
  // iterator is what lets a caller continue its loop.
  it = list.erase(it);
  delete pShot;
  return it;
}

void ShotListClear(std::list<cShot*>& list) {
  // The newest first: their users find them at the end of their lists.
  while (!list.empty()) ShotListRemove(list, std::prev(list.end()));
}

int StepShot(cShot& shot, int bRangeTest) {
  // The removal mark is read first, so a marked shot gets no further update.
  if (shot.m_bRemove || shot.Update()) return 1;
  shot.ApplyGravity();
  shot.MoveY();
  shot.MoveX();
  // Swings are exempt from the range test; only shots are dropped for leaving it.
  if (shot.m_bShot && bRangeTest) {
    const cStageWorld& world = World();
    const int nRange = shot.m_nSide == 0 ? cStageWorld::kRangePlayerShot : cStageWorld::kRangeEnemyShot;
    if (shot.IsOutOfRange(world.m_Range[nRange])) return 1;
  }
  return shot.HitsBlock();
}

void StepShots(std::list<cShot*>& list, int bRangeTest) {
  cShotSearchScope scope;
  for (auto it = list.begin(); it != list.end();) {
    it = StepShot(**it, bRangeTest) ? ShotListRemove(list, it) : std::next(it);
  }
}
