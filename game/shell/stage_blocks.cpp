// The stage play scene's tests of characters against the block map: the
// hit kind of a cell, the scans along the body's edges, the wall, floor and
// ceiling tests with their push-out and block triggers, the screen clamps
// of automatic scrolling and flying, and the blocked-position test of
// summons and warps.
//
// Every coordinate is clamped into the map before it becomes a cell index,
// so no scan reads outside the block map whatever the body's position.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data_model/ed_block.h"
#include "data_model/system_data.h"
#include "game/objects/block_map.h"
#include "game/objects/chara_base.h"
#include "game/objects/play_math.h"
#include "game/objects/player.h"
#include "game/shell/scene_stage.h"

namespace {

// A probed cell and its hit kind.
struct cProbe {
  int nCell = 0;
  int nKind = -1;  // below every kind: the first probe always wins
};

// A dot coordinate inside [0, nLimit - 1] (NaN and far-away values
// included).
int32_t ClampDot(double d, int32_t nLimit) {
  if (!(d > 0.0)) return 0;
  if (d >= nLimit - 1) return nLimit > 0 ? nLimit - 1 : 0;
  return static_cast<int32_t>(d);
}

// The map's extent along an axis in dots, never beyond its cells.
int32_t Extent(const cScrollAxis& axis) {
  return std::min(axis.m_nExtent, axis.m_nCells * 32);
}

// Walking characters and flyers that hit blocks take part; flyers that pass
// through blocks do not.
bool PassesBlocks(const cCharaBase& chara) {
  return chara.m_bFly && chara.m_byBlockMode == cObj::kBlockPass;
}

bool DiesOnBlocks(const cCharaBase& chara) {
  return chara.m_bFly && chara.m_byBlockMode == cObj::kBlockDie;
}

bool IsPlayerKind(const cCharaBase& chara) {
  return chara.m_nSide == 0;
}

// A hit kind that stops the character: solid, or deadly for a character
// of the computer kind.
bool Stops(const cCharaBase& chara, int nKind) {
  return nKind == 1 || (nKind == 2 && !IsPlayerKind(chara));
}

// A flyer may land while rising; a walker only with the old landing rule.
bool MayLand(const cCharaBase& chara) {
  return g_SystemData.m_bOld676 || chara.m_bFly || chara.m_dVY >= 0.0;
}

}  // namespace

cEdBlock* cSceneStage::CellBlock(int nCell) {
  cBlockCell* pCell = g_BlockMap.Cell(nCell);
  if (pCell == nullptr || !pCell->HasBlock()) return nullptr;
  cEdBlock& block = *pCell->pBlock;
  // A block whose appearance conditions fail is not there.
  return CheckCondOnce(block.m_vCond, block.m_byCondMode, block.m_bCondOnce, pCell->byFired) ? &block
                                                                                             : nullptr;
}

int cSceneStage::BlockHitKind(cEdBlock& block, int nGroup) {
  if (block.m_wGraphicNo == 0 || block.m_byIgnoreForce == nGroup) return 0;
  return block.m_byBlockType == 1 || block.m_byBlockType == 2 ? block.m_byBlockType : 0;
}

int cSceneStage::CellHitKind(int nCell, int nGroup) {
  return cStageWorld::BlockHitKind(CellBlock(nCell), nGroup);
}

namespace {

// The probe at dot (x, y) of the scene's map.
cProbe ProbeAt(cSceneStage& scene, int32_t x, int32_t y, int nGroup) {
  cProbe p;
  p.nCell = (x >> 5) + ((y >> 5) << scene.m_ScrollX.m_nPitchShift);
  p.nKind = scene.CellHitKind(p.nCell, nGroup);
  return p;
}

// Probes along one edge, the strongest kept: on ties the first, or with
// nMid >= 0 the one nearest to nMid.
class cScan {
 public:
  cScan(cSceneStage& scene, int nGroup) : m_Scene(scene), m_nGroup(nGroup) {}
  void Probe(int32_t x, int32_t y, int32_t nMid) {
    const cProbe p = ProbeAt(m_Scene, x, y, m_nGroup);
    const int32_t nDist = nMid >= 0 ? std::abs(x - nMid) : 0;
    if (p.nKind > m_Best.nKind || (p.nKind == m_Best.nKind && nDist < m_nDist)) {
      m_Best = p;
      m_nDist = nDist;
    }
  }
  cProbe Best() const { return m_Best.nKind < 0 ? cProbe{0, 0} : m_Best; }

 private:
  cSceneStage& m_Scene;
  int m_nGroup;
  cProbe m_Best;
  int32_t m_nDist = 0;
};

cProbe ScanEdge(cSceneStage& scene, cCharaBase& chara, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t nW = Extent(scene.m_ScrollX);
  const int32_t nH = Extent(scene.m_ScrollY);
  const int32_t k = chara.m_nProbeLast;
  if (k < 0) return {0, 0};
  cScan scan(scene, chara.m_nForce);
  x1 = ClampDot(x1, nW);
  y1 = ClampDot(y1, nH);
  y2 = ClampDot(y2, nH);
  if (x1 == ClampDot(x2, nW)) {
    // Down the edge; the last probe stops at its end.
    const int64_t nStep = std::max(chara.m_nProbeSpaceY - 1, 0);
    const int64_t nEnd = y2 >= y1 ? y2 : nH - 1;
    for (int64_t i = 0; i <= k; ++i)
      scan.Probe(x1, ClampDot(static_cast<double>(std::min(y1 + i * nStep, nEnd)), nH), -1);
    return scan.Best();
  }
  if (y1 != y2) return {0, 0};
  x2 = ClampDot(x2, nW);
  const int32_t nMid = (x1 + x2) / 2;
  const int64_t nStep = std::max(chara.m_nProbeSpaceX - 1, 0);
  const int64_t nEnd = x2 >= x1 ? x2 : nW - 1;
  for (int64_t i = 0; i <= k; ++i)
    scan.Probe(ClampDot(static_cast<double>(std::min(x1 + i * nStep, nEnd)), nW), y1, nMid);
  return scan.Best();
}

cProbe ScanFeet(cSceneStage& scene, cCharaBase& chara) {
  const int32_t k = chara.m_nProbeLast;
  if (k < 0) return {0, 0};
  const int32_t nW = Extent(scene.m_ScrollX);
  const int32_t nLeft = ClampDot(chara.m_dX, nW);
  const int32_t nRight = ClampDot(chara.m_dRight, nW);
  const int32_t y = ClampDot(chara.m_dBottom, Extent(scene.m_ScrollY));
  const int32_t nMid = (nLeft + nRight) / 2;
  cScan scan(scene, chara.m_nForce);
  // An odd count, so that one probe stands in the middle.
  const int64_t nGaps = (k % 2 != 0 ? k + 2 : k + 1) - 1;
  if (nGaps == 0) {
    scan.Probe(nMid, y, nMid);
    return scan.Best();
  }
  const int64_t nSpan = std::max<int64_t>(int64_t{nRight} - nLeft, 0);
  for (int64_t i = 0; i < nGaps; ++i) scan.Probe(static_cast<int32_t>(nLeft + i * nSpan / nGaps), y, nMid);
  scan.Probe(std::max(nRight, nLeft), y, nMid);
  return scan.Best();
}

cProbe Corners(cSceneStage& scene, double dLeft, double dTop, double dRight, double dBottom, int nGroup) {
  const int32_t nW = Extent(scene.m_ScrollX);
  const int32_t nH = Extent(scene.m_ScrollY);
  const int32_t l = ClampDot(dLeft, nW);
  const int32_t r = ClampDot(dRight, nW);
  const int32_t t = ClampDot(dTop, nH);
  const int32_t b = ClampDot(dBottom, nH);
  cScan scan(scene, nGroup);
  scan.Probe(l, t, -1);
  scan.Probe(r, t, -1);
  scan.Probe(l, b, -1);
  scan.Probe(r, b, -1);
  return scan.Best();
}

int32_t Dot(double d) {
  return ClampDot(d, 0x7fffffff);
}

}  // namespace

int cSceneStage::ScanBlocks(cCharaBase& chara, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return ScanEdge(*this, chara, x1, y1, x2, y2).nCell;
}

int cSceneStage::ScanFloor(cCharaBase& chara) {
  return ScanFeet(*this, chara).nCell;
}

int cSceneStage::CornerBlock(int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom, int nGroup) {
  return Corners(*this, nLeft, nTop, nRight, nBottom, nGroup).nCell;
}

int cSceneStage::HitSide(cCharaBase& chara, int bRight) {
  if (PassesBlocks(chara)) return 0;
  chara.SetProbes();
  const int32_t x = Dot(bRight ? chara.m_dRight : chara.m_dX);
  const int nKind = ScanEdge(*this, chara, x, Dot(chara.m_dY), x, Dot(chara.m_dBottom)).nKind;
  if (nKind == 2 && IsPlayerKind(chara)) return 2;
  if (!Stops(chara, nKind)) return 0;
  if (DiesOnBlocks(chara)) return 2;
  chara.m_bContact[bRight ? cCharaBase::kContactRight : cCharaBase::kContactLeft] = 1;
  chara.m_dWalkX = 0.0;
  if (bRight)
    chara.m_dX -= (TruncPos(chara.m_dRight) & 31) + 1;  // the right edge onto the last dot before the block
  else
    chara.m_dX += 32 - (TruncPos(chara.m_dX) & 31);  // on to the next block boundary
  chara.OnMoveX();
  chara.m_nLastBlockSide = bRight ? 1 : 0;
  chara.FireTrigger(cCharaBase::kTrigBlock);
  chara.FireTrigger(cCharaBase::kTrigBlockSide);
  chara.FireTrigger(bRight ? cCharaBase::kTrigBlockRight : cCharaBase::kTrigBlockLeft);
  return 0;
}

int cSceneStage::HitLeft(cCharaBase& chara) {
  return HitSide(chara, 0);
}

int cSceneStage::HitRight(cCharaBase& chara) {
  return HitSide(chara, 1);
}

int cSceneStage::HitWallX(cCharaBase& chara) {
  if (PassesBlocks(chara)) return 0;
  const bool bRightFirst = (chara.m_bFly && chara.m_byBlockMode == cObj::kBlockStop) || chara.m_dVX > 0.0;
  if (bRightFirst) return HitRight(chara) == 2 ? 2 : HitLeft(chara);
  return HitLeft(chara) == 2 ? 2 : HitRight(chara);
}

int cSceneStage::HitWallBoth(cCharaBase& chara) {
  const int r = HitRight(chara);
  const int l = HitLeft(chara);
  return r == 2 || l == 2 ? 2 : 0;
}

int cSceneStage::HitCeiling(cCharaBase& chara) {
  if (PassesBlocks(chara)) return 0;
  chara.SetProbes();
  const int32_t y = Dot(chara.m_dY);
  const int nKind = ScanEdge(*this, chara, Dot(chara.m_dX), y, Dot(chara.m_dRight), y).nKind;
  if (nKind == 2 && IsPlayerKind(chara)) return 2;
  if (!Stops(chara, nKind)) return 0;
  if (DiesOnBlocks(chara)) return 2;
  chara.HitCeiling();
  return 0;
}

int cSceneStage::HitFloor(cCharaBase& chara) {
  if (PassesBlocks(chara)) return 0;
  chara.SetProbes();
  const int32_t y = Dot(chara.m_dBottom);
  const cProbe p = ScanEdge(*this, chara, Dot(chara.m_dX), y, Dot(chara.m_dRight), y);
  chara.m_pFloorBlock = CellBlock(p.nCell);
  if (p.nKind != 1 && p.nKind != 2) {
    chara.m_pFloorBlock = nullptr;
    if (++chara.m_nFallCount >= 8 * m_nSubSteps) {
      if (IsPlayerKind(chara)) {
        if (chara.m_bRide) return 0;
        chara.m_nJumpPhase = 1;  // the hero's fall: no jump until it lands
      }
      chara.m_bAirborne = 1;
    }
    return 0;
  }
  if (p.nKind == 2) {
    chara.m_pLandBlock = chara.m_pFloorBlock;
    if (IsPlayerKind(chara)) return 2;
  }
  if (DiesOnBlocks(chara)) return 2;
  if (!MayLand(chara)) return 0;
  if (IsPlayerKind(chara)) chara.m_pFloorBlock = CellBlock(ScanFloor(chara));
  chara.m_pLandBlock = chara.m_pFloorBlock;
  chara.Land();
  return 0;
}

int cSceneStage::HitFloorCeiling(cCharaBase& chara) {
  if (PassesBlocks(chara)) return 0;
  chara.m_pFloorBlock = nullptr;
  const bool bFloorFirst = (chara.m_bFly && chara.m_byBlockMode == cObj::kBlockStop) || chara.m_dVY > 0.0;
  if (bFloorFirst) return HitFloor(chara) == 2 ? 2 : HitCeiling(chara);
  return HitCeiling(chara) == 2 ? 2 : HitFloor(chara);
}

int cSceneStage::HitFloorCeilingBoth(cCharaBase& chara) {
  if (PassesBlocks(chara)) return 0;
  chara.SetProbes();
  const int32_t y = Dot(chara.m_dBottom);
  const cProbe p = ScanEdge(*this, chara, Dot(chara.m_dX), y, Dot(chara.m_dRight), y);
  int bFatal = 0;
  if (p.nKind == 1 || p.nKind == 2) {
    chara.m_pFloorBlock = IsPlayerKind(chara) ? CellBlock(ScanFloor(chara)) : CellBlock(p.nCell);
    chara.m_pLandBlock = chara.m_pFloorBlock;
    if ((p.nKind == 2 && IsPlayerKind(chara)) || DiesOnBlocks(chara)) {
      bFatal = 1;
    } else if (MayLand(chara)) {
      chara.Land();
    } else {
      return 0;
    }
  } else {
    chara.m_pFloorBlock = nullptr;
  }
  return HitCeiling(chara) == 2 || bFatal ? 2 : 0;
}

namespace {

// The body kept on the screen along one axis: 0 inside, 1 pushed back at
// the low edge, 2 at the high edge (contacts and the position hook done).
int ClampToScreen(cCharaBase& chara, const cScrollAxis& axis) {
  if (!axis.m_bAuto && !chara.m_bFly) return 0;
  if (auto* pPlayer = dynamic_cast<cPlayer*>(&chara))
    pPlayer->UpdateScreenRect();
  else
    chara.UpdateScreenRect();
  const bool bX = axis.m_nAxis == 0;
  double& dPos = bX ? chara.m_dX : chara.m_dY;
  const int32_t nSize = bX ? chara.m_nWidth : chara.m_nHeight;
  int nSide = 0;
  if (dPos - axis.m_dPos < 0.0) {
    dPos = axis.m_dPos;
    nSide = 1;
  } else if (dPos - axis.m_dPos + nSize >= axis.m_nView) {
    dPos = axis.m_dPos + axis.m_nView - nSize - 1;
    nSide = 2;
  } else {
    return 0;
  }
  if (bX) {
    chara.m_bContact[nSide == 1 ? cCharaBase::kContactLeft : cCharaBase::kContactRight] = 1;
    chara.OnMoveX();
  } else {
    chara.m_bContact[nSide == 1 ? cCharaBase::kContactTop : cCharaBase::kContactBottom] = 1;
    chara.OnMoveY();
  }
  return nSide;
}

}  // namespace

void cSceneStage::ClampScreenX(cCharaBase& chara) {
  ClampToScreen(chara, m_ScrollX);
}

int cSceneStage::ClampScreenY(cCharaBase& chara) {
  // Pushed out of the screen at the bottom.
  return ClampToScreen(chara, m_ScrollY) == 2 && !chara.m_bFly ? 2 : 0;
}

int cSceneStage::IsBlocked(cCharaBase& chara) {
  if (PassesBlocks(chara)) return 0;
  if (Corners(*this, chara.m_dX, chara.m_dY, chara.m_dRight, chara.m_dBottom, chara.m_nForce).nKind != 0)
    return 1;
  return TouchesBlockChara(chara) ? 1 : 0;
}

void cSceneStage::SnapToFloor(cCharaBase& chara) {
  if (g_SystemData.m_bOld792) {
    if (chara.m_dVY >= 0.0) chara.m_dVY += 1.0;
    return;
  }
  const int32_t m = std::max(m_nSubSteps, 1);
  if (chara.m_dVY < 0.0 || chara.m_dVY > 1.0 / m || chara.m_bRide || chara.m_bAirborne) return;
  chara.SetProbes();
  // The cell a few dots below the feet, where the body is about to be.
  const int32_t y = Dot(chara.m_dBottom + 4);
  const cProbe p =
      ScanEdge(*this, chara, Dot(chara.m_dX + chara.m_dVX), y, Dot(chara.m_dRight + chara.m_dVX), y);
  if (p.nKind != 0) chara.m_dVY = 7.0 / m;
}
