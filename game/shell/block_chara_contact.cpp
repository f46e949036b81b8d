// The contact of one character with the block characters after it moved:
// block characters stop it, push it, carry it and crush it.
//
// Four results are collected over the candidates (push right, push left,
// push down, land), then applied. A flying character meets them by its
// block mode (passes, stops or dies); any other one by the probe boxes of
// its upper half and feet and the boxes of the previous step, which tell a
// ceiling, a side and a landing apart.
#include <algorithm>

#include "data_model/system_data.h"
#include "game/objects/chara.h"
#include "game/objects/player.h"
#include "game/shell/block_chara.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_load.h"

using namespace blockchara;

namespace {

// Each nudge of a character out of the terrain toward the block character.
constexpr double kNudgeStep = 0.1;
constexpr int kNudgeTimes = 15;

struct cResults {
  cPush right;  // new left edge; contact on the character's left side
  cPush left;   // new left edge; contact on its right side
  cPush down;   // new top edge; contact on its top
  cPush land;   // new top edge; contact on its bottom
};

double OverlapWidth(const cBodyRect& a, const cBodyRect& b) {
  return std::min(a.dRight, b.dRight) - std::max(a.dX, b.dX);
}
double OverlapHeight(const cBodyRect& a, const cBodyRect& b) {
  return std::min(a.dBottom, b.dBottom) - std::max(a.dY, b.dY);
}

void SetContact(cCharaBase& chara, int nSide) {
  chara.m_bContact[nSide] = 1;
}

// The jump ends as on hitting a ceiling, without the ceiling's own hook.
void EndJumpAtCeiling(cCharaBase& chara) {
  chara.m_dWalkY = 0.0;
  chara.m_nJumpPhase = chara.m_bJumping = chara.m_bJumpBlocked = 1;
  if (!g_SystemData.m_bOld807) chara.m_dKnockY = 0.0;
}

// What a landing clears, without the landing's own hook.
void ClearForLanding(cCharaBase& chara) {
  chara.m_dVY = 0.0;
  chara.m_dWalkY = 0.0;
  chara.m_nFallCount = chara.m_bAirborne = chara.m_bJumping = chara.m_nJumpPhase = chara.m_bKnocked = 0;
  if (chara.m_nSide == 1) chara.m_bJumpBlocked = 0;
}

class cContact {
 public:
  cContact(cSceneStage& scene, cCharaBase& chara)
      : scene_(scene), chara_(chara), entry_(BoxOf(chara)), vCand_(Candidates(chara)) {}

  int Run() {
    if (chara_.m_bFly) return PassMode();
    if (vCand_.empty() && !chara_.m_bRide) return 0;
    return Normal();
  }

 private:
  bool IsHero() const { return &chara_ == scene_.Hero(); }
  // The hero's jump key counter starts afresh on what it stands on.
  void ClearHeroJump() {
    if (IsHero()) static_cast<cPlayer&>(chara_).m_nJumpKeyCount = 0;
  }
  // A candidate of the snapshot that still acts (flows may have removed it).
  bool Live(const cCharaBase* p) const { return Acts(*p, &chara_); }

  int PassMode();
  // A push of a flyer that stops at blocks; true when it was refused.
  bool StoppedPush(const cPush& push, int bVertical, int nSign, int nContact);
  int Normal();
  void Collect(const cBodyRect& upper, const cBodyRect& feet);
  void SideOfUpperHalf(cCharaBase* p, const cBodyRect& cand, double dUpperBottom);
  void PushRight(cCharaBase* p, const cBodyRect& cand) {
    res_.right.Larger(cand.dRight + 1.5, p);
    SetContact(chara_, cCharaBase::kContactLeft);
  }
  void PushLeft(cCharaBase* p, const cBodyRect& cand) {
    res_.left.Smaller(cand.dX - chara_.m_nWidth - 0.5, p);
    SetContact(chara_, cCharaBase::kContactRight);
  }
  void Ceiling(cCharaBase* p, const cBodyRect& cand) {
    res_.down.Larger(cand.dBottom + 1, p);
    if (p->m_dVY > 0.0) SetContact(chara_, cCharaBase::kContactTop);
    if (chara_.m_bRide && chara_.m_dVY < 0.0) SetContact(chara_, cCharaBase::kContactBottom);
  }
  void Landing(cCharaBase* p, const cBodyRect& cand) {
    if (p->m_dVY < 0.0) SetContact(chara_, cCharaBase::kContactBottom);
    res_.land.Smaller(cand.dY - chara_.m_nHeight, p);
  }
  // The first candidate overlapping the upper half pushes the character
  // below it, taking its vertical speed.
  void SqueezeDown(const cBodyRect& upper, int bTopFlag);
  bool ApplyLanding();
  int ApplyCeiling();
  void ApplySides();
  void Nudge();
  void KeepRiding();

  cSceneStage& scene_;
  cCharaBase& chara_;
  const cBodyRect entry_;
  const std::vector<cCharaBase*> vCand_;
  cResults res_;
  bool bTouched_ = false;
};

int cContact::PassMode() {
  if (chara_.m_byBlockMode == cObj::kBlockPass) return 0;
  const cBodyRect box = BoxOf(chara_);
  for (cCharaBase* p : vCand_) {
    const cBodyRect cand = BoxOf(*p);
    if (!Overlap(box, cand)) continue;
    bTouched_ = true;
    if (OverlapWidth(box, cand) > OverlapHeight(box, cand)) {
      if (Overlap(LineH(box.dY, box.dX + 1, box.dRight - 1), cand)) {
        res_.down.Larger(cand.dBottom + 1, p);
        SetContact(chara_, cCharaBase::kContactTop);
      }
      if (Overlap(LineH(box.dBottom, box.dX + 1, box.dRight - 1), cand)) {
        res_.land.Smaller(cand.dY - chara_.m_nHeight, p);
        SetContact(chara_, cCharaBase::kContactBottom);
      }
    } else {
      if (Overlap(LineV(box.dX, box.dY, box.dBottom), cand)) {
        res_.right.Larger(cand.dRight + 1, p);
        SetContact(chara_, cCharaBase::kContactLeft);
      }
      if (Overlap(LineV(box.dRight, box.dY, box.dBottom), cand)) {
        res_.left.Smaller(cand.dX - chara_.m_nWidth, p);
        SetContact(chara_, cCharaBase::kContactRight);
      }
    }
  }
  if (bTouched_) scene_.FireContactTrigger(chara_, kTrigBlockChara, nullptr);
  const bool bAny = res_.right.bOn || res_.left.bOn || res_.down.bOn || res_.land.bOn;
  if (chara_.m_byBlockMode == cObj::kBlockDie) return bAny ? 2 : 0;
  // Stopped: the pushes in this order; a refused landing ends it.
  StoppedPush(res_.right, 0, -1, cCharaBase::kContactLeft);
  StoppedPush(res_.left, 0, 1, cCharaBase::kContactRight);
  StoppedPush(res_.down, 1, -1, cCharaBase::kContactTop);
  StoppedPush(res_.land, 1, 1, cCharaBase::kContactBottom);
  return 0;
}

bool cContact::StoppedPush(const cPush& push, int bVertical, int nSign, int nContact) {
  if (!push.bOn) return false;
  cCharaBase& c = chara_;
  (bVertical ? c.m_dWalkY : c.m_dWalkX) = 0.0;
  // Refused when the candidate moves away (nSign: the away direction) on
  // the push's axis while the character does not move the push's way; it
  // is pushed out on the other axis instead.
  const double dBy = bVertical ? push.pBy->m_dVY : push.pBy->m_dVX;
  const double dOwn = bVertical ? c.m_dVY : c.m_dVX;
  if (nSign * dBy > 0.0 && nSign * dOwn <= 0.0) {
    c.m_bContact[nContact] = 0;
    scene_.RepushFromBlockCharas(c, !bVertical);
    return true;
  }
  if (bVertical) {
    c.PlaceY(push.dPos);
  } else {
    c.PlaceX(push.dPos);
    c.m_bRideLeft = 1;
  }
  return false;
}

void cContact::SideOfUpperHalf(cCharaBase* p, const cBodyRect& cand, double dUpperBottom) {
  const cBodyRect box = BoxOf(chara_);
  const bool bLeftFirst = chara_.m_dVX < 0.0;
  for (int i = 0; i < 2; ++i) {
    const bool bLeft = (i == 0) == bLeftFirst;
    if (!Overlap(LineV(bLeft ? box.dX : box.dRight, box.dY, dUpperBottom), cand)) continue;
    if (bLeft)
      PushRight(p, cand);
    else
      PushLeft(p, cand);
    return;
  }
}

void cContact::Collect(const cBodyRect& upper, const cBodyRect& feet) {
  const int nLevel = std::max(1, static_cast<int>(g_RunStage.m_nHitLevel));
  const double dMargin = 0.4 / nLevel;
  const double dFalling = 2.0 / nLevel;
  const bool bByTop = g_SystemData.m_bOld837 != 0;
  const cBodyRect box = BoxOf(chara_);
  const cBodyRect& prev = chara_.m_PrevRect;
  for (cCharaBase* p : vCand_) {
    const cBodyRect cand = BoxOf(*p);
    if (!Overlap(box, cand)) continue;
    bTouched_ = true;
    const double dWide = OverlapWidth(box, cand);
    const double dTall = OverlapHeight(box, cand);
    if (!Overlap(upper, cand)) {
      if (dWide < dTall) {
        // Beside it below the upper half: both whole edges, no landing.
        if (Overlap(LineV(box.dRight, box.dY, box.dBottom), cand)) PushLeft(p, cand);
        if (Overlap(LineV(box.dX, box.dY, box.dBottom), cand)) PushRight(p, cand);
      } else if (Overlap(feet, cand)) {
        Landing(p, cand);
      }
      continue;
    }
    const cBodyRect& candPrev = p->m_PrevRect;
    const bool bPrevX = OverlapX(prev, candPrev);
    const bool bFromAbove = chara_.m_dVY > dFalling && bPrevX && prev.dY < candPrev.dY &&
                            (bByTop || prev.dBottom < candPrev.dBottom);
    if (bFromAbove) {
      Landing(p, cand);
      continue;
    }
    const bool bCeiling =
        (dWide > dTall + dMargin && box.dBottom > cand.dBottom && (bByTop || box.dY > cand.dY)) ||
        (bPrevX && prev.dY > candPrev.dY && !OverlapX(prev, cand));
    if (bCeiling)
      Ceiling(p, cand);
    else
      SideOfUpperHalf(p, cand, upper.dBottom);
  }
}

void cContact::SqueezeDown(const cBodyRect& upper, int bTopFlag) {
  for (cCharaBase* p : vCand_) {
    if (!Live(p) || !Overlap(upper, BoxOf(*p))) continue;
    chara_.PlaceY(p->m_dBottom + 1);
    chara_.m_dVY = p->m_dVY;
    EndJumpAtCeiling(chara_);
    if (bTopFlag && p->m_dVY > 0.0) SetContact(chara_, cCharaBase::kContactTop);
    return;
  }
}

bool cContact::ApplyLanding() {
  if (!res_.land.bOn) return false;
  cCharaBase& ridden = *res_.land.pBy;
  // A block character moving down may not carry its rider into the
  // terrain.
  if (ridden.m_dVY > 0.0 && chara_.TouchesSolidBlockAt(chara_.m_dX, res_.land.dPos)) {
    chara_.m_bRide = 0;
    return false;
  }
  const bool bStarts = !chara_.m_bRide;
  chara_.m_bRide = 1;
  TakeRide(chara_, ridden);
  if (bStarts) {
    if (IsHero()) scene_.FireContactTrigger(ridden, kTrigRiddenByHero, &chara_);
    scene_.FireContactTrigger(ridden, kTrigRidden, &chara_);
  }
  chara_.PlaceY(res_.land.dPos);
  ClearForLanding(chara_);
  ClearHeroJump();
  return true;
}

int cContact::ApplyCeiling() {
  if (!res_.down.bOn || res_.land.bOn) return 0;
  const cCharaBase& by = *res_.down.pBy;
  const double y = res_.down.dPos;
  if (by.m_dVY < 0.0) {
    const cBodyRect trial{chara_.m_dX, y, chara_.m_dRight, y + chara_.m_nHeight - 1};
    if (chara_.TouchesSolidBlockAt(chara_.m_dX, y) || FirstIn(chara_, trial, by.m_nSerial)) return 0;
  }
  chara_.m_dVY = by.m_dVY;
  chara_.PlaceY(y);
  EndJumpAtCeiling(chara_);
  return scene_.HitFloorCeilingBoth(chara_) == 2 ? 2 : 0;
}

void cContact::ApplySides() {
  for (const cPush* pPush : {&res_.right, &res_.left}) {
    if (!pPush->bOn) continue;
    chara_.m_dWalkX = 0.0;
    chara_.PlaceX(pPush->dPos);
    MarkWallChanged(chara_, *pPush->pBy);
  }
}

void cContact::Nudge() {
  const int32_t* pFlag = chara_.m_bContact;
  const bool bSide[4] = {
      g_SystemData.m_bOld816 ? pFlag[cCharaBase::kContactLeft] != 0 : res_.right.bOn,
      g_SystemData.m_bOld816 ? pFlag[cCharaBase::kContactRight] != 0 : res_.left.bOn,
      g_SystemData.m_bOld816 ? pFlag[cCharaBase::kContactTop] != 0 : res_.down.bOn,
      g_SystemData.m_bOld816 ? pFlag[cCharaBase::kContactBottom] != 0 : res_.land.bOn,
  };
  // Toward the block character: left, right, up, down.
  static const double kMove[4][2] = {
      {-kNudgeStep, 0.0}, {kNudgeStep, 0.0}, {0.0, -kNudgeStep}, {0.0, kNudgeStep}};
  for (int i = 0; i < 4; ++i) {
    if (!bSide[i]) continue;
    for (int n = 0; n < kNudgeTimes && chara_.TouchesSolidBlock(); ++n) {
      if (kMove[i][0] != 0.0) chara_.PlaceX(chara_.m_dX + kMove[i][0]);
      if (kMove[i][1] != 0.0) chara_.PlaceY(chara_.m_dY + kMove[i][1]);
    }
  }
}

void cContact::KeepRiding() {
  if (chara_.m_dKnockY < 0.0) {
    chara_.LeaveRide(1);
    return;
  }
  cCharaBase* pRidden =
      scene_.IsStillRiding(chara_) ? FindBySerial(chara_.m_nRideNo, chara_) : scene_.FindRideTarget(chara_);
  if (!pRidden) {
    chara_.LeaveRide(1);
    return;
  }
  chara_.m_nFallCount = 0;
  chara_.m_bAirborne = 0;
  TakeRide(chara_, *pRidden);
}

int cContact::Normal() {
  cCharaBase& c = chara_;
  const cBodyRect box = BoxOf(c);
  const cBodyRect upper{box.dX, box.dY, box.dRight, box.dY + c.m_nHeight / 2};
  const cBodyRect feet{box.dX + 1, box.dBottom - c.m_nHeight / 3, box.dRight - 1, box.dBottom};
  Collect(upper, feet);
  // Terrain contacts alone are no business of this routine.
  if (!bTouched_ && !c.m_bRide) return 0;
  int nFatal = 0;
  bool bLanded = false;
  if (res_.right.bOn && res_.left.bOn && !res_.land.bOn) {
    // Squeezed from both sides: out below the first block above.
    if (!res_.down.bOn) {
      SqueezeDown(upper, 0);
      res_.right = res_.left = cPush();
    } else {
      nFatal = ApplyCeiling();
      ApplySides();
      c.PlaceX(entry_.dX);
      SqueezeDown(upper, 1);
    }
    c.m_bContact[cCharaBase::kContactLeft] = c.m_bContact[cCharaBase::kContactRight] = 0;
  } else {
    bLanded = ApplyLanding();
    nFatal = ApplyCeiling();
    ApplySides();
  }
  scene_.FireContactTrigger(c, kTrigBlockChara, nullptr);
  if (c.m_bRide) {
    ClearHeroJump();
    scene_.FireContactTrigger(c, kTrigRidingBlock, nullptr);
  }
  const int32_t* pFlag = c.m_bContact;
  if (nFatal || (pFlag[cCharaBase::kContactLeft] && pFlag[cCharaBase::kContactRight]) ||
      (pFlag[cCharaBase::kContactTop] && pFlag[cCharaBase::kContactBottom]) || scene_.IsCrushed(c, entry_))
    return 2;
  Nudge();
  if (c.m_bRide && !bLanded) KeepRiding();
  return 0;
}

}  // namespace

int cSceneStage::ResolveBlockCharas(cCharaBase& chara) {
  return cContact(*this, chara).Run();
}
