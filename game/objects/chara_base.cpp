/*
 * Holds the state common to characters: set-up, copying, placement, scaling and the HP and SP
 * values with their bars. Reset brings an object back to a fresh start and fills it from a palette
 * entry, after which the placement methods move m_dX and m_dY and call OnMoveX and OnMoveY, so
 * that a derived class can react. Links to other objects are dropped before the fields behind them
 * are overwritten, and a scratch copy takes no part in them. ChangeHP only reports that HP has run
 * out; acting on it is left to the caller.
 */
#include "game/objects/chara_base.h"

#include <algorithm>

#include "data_model/system_data.h"
#include "game/objects/play_digest.h"
#include "game/objects/stage_world.h"

namespace {

// value + nAmount within 0 .. nMax, computed in 64 bits (a heal cut to what
// is missing first); nAmount becomes the change actually asked for.
int32_t AddWithin(int32_t nValue, int32_t& nAmount, int32_t nMax) {
  const int64_t nTop = std::max<int64_t>(nMax, 0);
  // At 90 of 100 a heal of 30 becomes 10, so the bar shows the real gain. Damage is not cut: 5
  // less 20 gives 0, while nAmount stays -20.
  if (nAmount > 0) nAmount = static_cast<int32_t>(std::min<int64_t>(nAmount, int64_t{nMax} - nValue));
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{nValue} + nAmount, 0, nTop));
}

// A bar after a change: its length of 50 at the maximum. No bar without a
// maximum to divide by.
void ShowBar(cStatusBar& bar, int32_t nValue, int32_t nAmount, int32_t nMax) {
  if (nMax <= 0) return;
  bar.nFrames = 120;
  // A drop of 20 to 80 of 100 gives length 40, change -10 and a step of one sixth, so the change
  // is spread over 60 steps, half the time the bar is shown.
  bar.nLength = static_cast<int32_t>(int64_t{nValue} * 50 / nMax);
  bar.dChange = nAmount * 50.0 / nMax;
  bar.dStep = bar.dChange / 60.0;
}

}  // namespace

cCharaBase::cCharaBase()
    : m_vTarget(kTargets, nullptr),
      m_vGroupStarted(kFlowGroups),
      m_vGroupEnded(kFlowGroups),
      m_vGroupOn(kFlowGroups),
      m_vVar(kVars) {}

cCharaBase::cCharaBase(const cCharaBase& src, int bScratch) : cCharaBase() {
  // The flag must be set before the copy, because CopyFromChara reads it to decide whether to take
  // up links.
  m_bScratch = bScratch;
  CopyFromChara(src);
}

cCharaBase::~cCharaBase() {
  // A scratch copy has registered nothing and nobody can ride it, so it goes without touching the
  // lists.
  if (m_bScratch) return;
  Unlink();
  // Nobody rides a character that is gone.
  if (!g_pSceneStage) return;
  for (std::list<cCharaBase*>& list : g_pSceneStage->m_FactionCharas) {
    for (cCharaBase* p : list) {
      if (p->m_pRide != this) continue;
      p->m_pRide = nullptr;
      p->m_bRide = 0;
    }
  }
}

void cCharaBase::CopyFromChara(const cCharaBase& src) {
  if (&src == this) return;
  // The assignment below overwrites every member, so what must stay this character's own is saved
  // first and put back after it.
  const int32_t bScratch = m_bScratch;
  if (!bScratch) Unlink();
  // The walk state is this character's own, not the source's.
  const int32_t nRunWalk = m_nRunWalk;
  // Whether the lists still hold it is this character's own too.
  const int32_t bErased = m_bErased;
  // Flow changes still waiting belong to this character; they are swapped out and back so that the
  // source's do not take their place.
  std::vector<cFlowChange> vFlowChange;
  vFlowChange.swap(m_vFlowChange);
  cCharaBase::operator=(src);
  m_bScratch = bScratch;
  m_nRunWalk = nRunWalk;
  m_bErased = bErased;
  m_vFlowChange.swap(vFlowChange);
  // The copied runs point into the source's flows.
  RelinkRuns();
  // Links are taken up last, when the copied fields are final.
  if (!bScratch) AdoptLinks();
}

cItem* cCharaBase::GetDropItem() {
  return nullptr;
}
int cCharaBase::OnMoveX() {
  return 0;
}
int cCharaBase::OnMoveY() {
  return 0;
}
int cCharaBase::MoveX() {
  return 0;
}
int cCharaBase::MoveY() {
  return 0;
}
int cCharaBase::RunFlows(int) {
  return 0;
}
void cCharaBase::Jump(cCmdRun*) {}
void cCharaBase::FireTrigger(int nKind) {
  FireTriggerEx(nKind, nullptr, 0);
}
void cCharaBase::StartAppearEffect() {
  StartEffect(m_Entry.m_wInitEffect, m_Entry.m_byInitEffectRun, m_Entry.m_bInitEffectLoop);
}
void cCharaBase::StartDeathEffect() {
  StartEffect(m_Entry.m_wDeadEffect, m_Entry.m_byDeadEffectRun, 0);
}

void cCharaBase::AddToDigest(cPlayDigest& digest) const {
  cObj::AddToDigest(digest);
  digest.AddI32(m_nHP);
  digest.AddI32(m_nSP);
  for (int32_t n : m_vVar) digest.AddI32(n);
  digest.AddI32(m_bDead);
  digest.AddF64(m_dKnockX);
  digest.AddF64(m_dKnockY);
  // The count goes in before the runs, so one run more or less changes the input even when its
  // values are all 0.
  digest.AddI32(static_cast<int32_t>(m_vRun.size()));
  for (const cFlowRun& run : m_vRun) {
    digest.AddI32(run.m_bRunning);
    digest.AddI32(run.m_bPaused);
    digest.AddI32(run.m_nCur);
    digest.AddI32(run.m_nFrame);
  }
  digest.AddI32(m_Effect.m_nNo);
  digest.AddI32(m_Effect.m_bReversed);
  digest.AddI32(m_Effect.m_nCount);
  digest.AddF64(m_Effect.m_dValue);
  digest.AddF64(m_Effect.m_dElapsed);
  digest.AddI32(m_bBlink);
  digest.AddI32(static_cast<int32_t>(m_lAnime.size()));
  digest.AddI32(m_Anime.Seq.GetFrame());
}

void cCharaBase::Reset(const cEdChara* pEntry, double dStartX, double dStartY, int16_t sClone) {
  m_sClone = sClone;
  // Must come before the targets and the ride are cleared below, while the old links can still be
  // read.
  Unlink();
  m_vTarget.assign(kTargets, nullptr);
  m_nRunSerial = 0;
  m_vGroupStarted.assign(kFlowGroups, 0);
  m_vGroupEnded.assign(kFlowGroups, 0);
  m_vGroupOn.assign(kFlowGroups, 0);
  m_bGroupEndPending = m_bRunRemovePending = 0;
  m_dStartX = dStartX;
  m_dStartY = dStartY;
  m_bReqAnime = m_nReqAnime = 0;
  m_dKnockX = m_dKnockY = m_dPrevKnockY = 0.0;
  m_bKnocked = 0;
  m_nJumpPhase = m_bJumping = m_bJumpBlocked = m_nFallCount = m_bNoGravity = 0;
  m_pFloorBlock = m_pLandBlock = m_pPrevFloorBlock = nullptr;
  m_nChangeCount = 0;
  m_bDead = 0;
  ClearBlockContacts();
  m_bRideLeft = m_bRide = 0;
  m_pRide = nullptr;
  m_nRideNo = -1;
  m_RideCarry = cRideCarry();
  m_nLastBlockSide = -1;
  // A fresh character counts as airborne until a floor is found for it.
  m_bAirborne = 1;
  m_nHP = m_nSP = 0;
  m_HPBar = m_SPBar = cStatusBar();
  m_vVar.assign(kVars, 0);
  // The runs point into the flows of the entry copy about to be replaced;
  // the set-up prepares new ones.
  m_vRun.clear();
  // Without an entry the previous m_Entry stays in force for everything below, but HP and SP
  // remain 0.
  if (pEntry) {
    m_Entry = *pEntry;
    m_nHP = m_Entry.m_nHP;
    m_nSP = m_Entry.m_nSP;
  }
  m_bRemoveReq = 0;
  m_bScrollSync = m_Entry.m_bAutoScrollSync;
  // From here on the values derive from m_Entry, so these lines must follow the copy. A vision
  // range of 5 gives a sight of 80 dots.
  m_nSight = m_Entry.m_byVisionRange * 16;
  m_dFriction = m_Entry.m_wStopEase * 0.01 / World().m_dSubSteps2;
  m_Effect = cCharaEffectState();
  m_bBlink = 0;
  m_nDyingFrames = 0;
  m_bDyingEffectDone = 0;
  // The effect state is cleared above first; the other way round the appear effect would be lost.
  if (m_Entry.m_wInitEffect) StartAppearEffect();
  m_nInvulnerable = 0;
  m_HitMemo.clear();
  // Forced, since the set number may be the same as before while the sequences still have to start
  // afresh.
  SetAnimeSet(m_Entry.m_wAnimeSet, 1);
  m_lAnime.clear();
  m_bParentCredit = 0;
  m_byParentCreditData = 0;
}

void cCharaBase::PlayCmdSound(const cCmdRun& run) {
  if (!run.m_pCmd || (run.m_pCmd->m_bSoundInScreen && !IsOnScreen())) return;
  World().Services().PlayDbSE(run.m_pCmd->m_wSound);
}

void cCharaBase::SetCharaHitBox(int bBottom, int32_t nWidth, int32_t nHeight) {
  cHitBox& h = m_HitChara;
  // The offset counts from the body's corner, not the cell's. With a body offset of 4 and a width
  // of 16 it is 16 - 4 - 8 = 4, which puts the box at 8 to 24 of the 32-dot cell, centred.
  h.nOfsX = h.nBaseOfsX = 16 - m_nCellOfsX - nWidth / 2;
  h.nOfsY = h.nBaseOfsY = bBottom ? 32 - m_nCellOfsY - nHeight : 16 - m_nCellOfsY - nHeight / 2;
  h.nWidth = h.nBaseWidth = nWidth;
  h.nHeight = h.nBaseHeight = nHeight;
}

void cCharaBase::SetPos(double x, double y) {
  SetCenterX(x);
  SetCenterY(y);
}

// A command that places the character starts its movement afresh.
void cCharaBase::SetPosForRun(double x, double y, cCmdRun* pRun) {
  SetPos(x, y);
  if (pRun) pRun->ClearAccumulators();
}
void cCharaBase::SetCenterXForRun(double x, cCmdRun* pRun) {
  SetCenterX(x);
  if (pRun) pRun->ClearAccumulators();
}
void cCharaBase::SetCenterYForRun(double y, cCmdRun* pRun) {
  SetCenterY(y);
  if (pRun) pRun->ClearAccumulators();
}

void cCharaBase::SetCenterX(double x) {
  // The object is moved by the distance from its present screen centre, so m_rcScreen must be up
  // to date. A cell 32 wide at 100 has its centre at 116; asking for 120 adds 4 to m_dX.
  m_dX += x - (m_rcScreen.nLeft + m_nCellW / 2);
  OnMoveX();
}

void cCharaBase::SetCenterY(double y) {
  m_dY += y - (m_rcScreen.nTop + m_nCellH / 2);
  OnMoveY();
}

void cCharaBase::SetCellPos(int nColumn, int nRow, int bFlag) {
  SetCellX(nColumn);
  SetCellY(nRow, bFlag);
}

void cCharaBase::SetCellX(int nColumn) {
  m_dX = (nColumn + World().m_ScrollX.m_nMargin) * 32.0 + m_nBaseCellOfsX + 0.5;
  const int nScale = m_Entry.m_byGiant;
  if (nScale != 1) {
    // Half the extra width goes to the left, so a scaled body stays centred on its column.
    m_dX -= (nScale - 1) * (m_nBaseWidth / 2);
    KeepInAreaX(2);
  }
  OnMoveX();
}

void cCharaBase::SetCellY(int nRow, int bFlag) {
  m_dY = (nRow + World().m_ScrollY.m_nMargin) * 32.0 + m_nBaseCellOfsY;
  AdjustPosOnScale(m_Entry.m_byGiant, 1, bFlag);
  OnMoveY();
}

void cCharaBase::AdjustPosOnScale(int nNew, int nOld, int bFlag) {
  // Only the difference counts: growing moves the object up, shrinking moves it down, and an
  // unchanged scale returns without calling OnMoveY.
  const int d = nNew - nOld;
  if (d == 0) return;
  // The cell's offset form keeps the graphic in place, the body form the
  // body's bottom; older projects chose by their switches.
  bool bCellForm = bFlag;
  // With this switch set, the caller's bFlag is ignored.
  if (g_SystemData.m_bOld829) bCellForm = !g_SystemData.m_bOld260;
  if (bCellForm) {
    // From scale 1 to 2, a cell height of 32 with an offset of 4 moves the object up by 28,
    // whereas the body form with a height of 24 moves it by 24.
    m_dY = m_dY - d * m_nBaseCellH + d * m_nBaseCellOfsY;
  } else {
    m_dY -= d * m_nBaseHeight;
  }
  OnMoveY();
}

int cCharaBase::ChangeHP(int32_t nAmount, int bIgnoreInvincible, int bShowBar) {
  // Invincibility refuses damage and a change of 0, but lets healing through.
  if (nAmount <= 0 && !bIgnoreInvincible && m_Entry.m_byInvincible != 0) return 0;
  const int32_t nMax = m_Entry.m_nHP;
  m_nHP = AddWithin(m_nHP, nAmount, nMax);
  // Returns 1 whenever HP is 0 afterwards, even if it was 0 before or the maximum is 0, and then
  // shows no bar.
  if (m_nHP <= 0) {
    m_nHP = 0;
    return 1;
  }
  if (bShowBar && nAmount != 0) ShowBar(m_HPBar, m_nHP, nAmount, nMax);
  return 0;
}

// Shows a change already made: the length comes from the present HP, so call it after HP was
// altered.
void cCharaBase::ShowHPBar(int32_t nChange) {
  if (nChange != 0) ShowBar(m_HPBar, m_nHP, nChange, m_Entry.m_nHP);
}

void cCharaBase::ShowSPBar(int32_t nChange) {
  if (nChange != 0) ShowBar(m_SPBar, m_nSP, nChange, m_Entry.m_nSP);
}

int cCharaBase::ChangeSP(int32_t nAmount, int bShowBar) {
  const int32_t nMax = m_Entry.m_nSP;
  m_nSP = AddWithin(m_nSP, nAmount, nMax);
  // Unlike ChangeHP, 1 means that the character has no SP maximum at all; SP that has just run out
  // still returns 0.
  if (nMax <= 0) return 1;
  if (bShowBar && nAmount != 0) ShowBar(m_SPBar, m_nSP, nAmount, nMax);
  return 0;
}
