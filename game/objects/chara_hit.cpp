// What a character does when it is hit: damage, knock-back, the hit
// triggers, invulnerability after hits, and defeat.
#include <algorithm>
#include <cmath>
#include <list>

#include "game/objects/chara_base.h"
#include "game/objects/item.h"
#include "game/objects/stage_world.h"
#include "game/records/save_data.h"

namespace {

const int32_t kDamageMax = 999999;
const int32_t kScoreMax = 999999;
const int kTrigDamaged = 1;
const int kTrigImpacted = 2;
const int kTrigGaveDamage = 18;
const int kTrigGaveImpact = 19;

// The side's guard time in ticks: the same-attacker or the all-hits one.
int32_t GuardTicks(int32_t nSide, bool bAll) {
  // The product is taken in 64 bits and clamped, so a large guard time cannot wrap: a time of 30
  // with 4 sub-steps gives 120 ticks.
  const cStageWorld& world = World();
  int nIndex = nSide == 0 ? cStageWorld::kGuardSide0Same : cStageWorld::kGuardSide1Same;
  // Relies on each side's all-hits entry standing directly after its same-attacker entry in the
  // index order.
  if (bAll) ++nIndex;
  return static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{world.m_nGuardTime[nIndex]} * world.m_nSubSteps, INT32_MIN, INT32_MAX));
}

// Power less defence within 0 .. 999999; a power of 0 or less stays (it
// heals).
int32_t Damage(int32_t nPower, int32_t nDefence) {
  // Defence never turns damage into healing: power 10 against defence 15 gives 0. Power -5 stays
  // -5 whatever the defence.
  if (nPower <= 0) return nPower;
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{nPower} - nDefence, 0, kDamageMax));
}

// The knock-back velocity that decays by 1/m per tick over about 16 |c|
// dots.
double KnockSpeed(double c, int32_t m) {
  if (c == 0.0) return 0.0;
  // The positive root of m·v² + v = 32|c|. Speeds v, v - 1/m, ... down to 0 add up to about v(mv +
  // 1)/2, which is then 16|c|. With m = 1 and c = 1, v is about 5.18 and the sum 5.18 · 6.18 / 2
  // is 16.
  const double v = (std::sqrt(1.0 + 128.0 * m * std::fabs(c)) - 1.0) / (2.0 * m);
  return c > 0.0 ? v : -v;
}

// Both values must be clearly non-zero, so a speed of 0 or a rounding remnant opposes nothing.
bool Against(double a, double b) {
  return (a > 1e-8 && b < -1e-8) || (a < -1e-8 && b > 1e-8);
}

}  // namespace

void cCharaBase::StartInvulnerability() {
  // Overwrites what is left of an earlier guard instead of adding to it.
  m_nInvulnerable = GuardTicks(m_nSide, true);
}

void cCharaBase::RegisterHit(int32_t nAttacker) {
  StartInvulnerability();
  // An attacker may have several entries, as none is looked up first; IsHitBy is satisfied by any
  // of them, so the longest one counts.
  m_HitMemo.push_back({nAttacker, GuardTicks(m_nSide, false)});
}

void cCharaBase::CountDownHits() {
  if (m_nInvulnerable > 0) --m_nInvulnerable;
  for (auto it = m_HitMemo.begin(); it != m_HitMemo.end();) {
    // Decremented before the test: an entry of 1 tick goes at this call, and one stored with 0
    // ticks still blocks its attacker until then.
    if (--it->nTicks <= 0) {
      it = m_HitMemo.erase(it);
    } else {
      ++it;
    }
  }
}

int cCharaBase::IsHitBy(int32_t nAttacker) const {
  if (IsInvincible()) return 1;
  return std::any_of(m_HitMemo.begin(), m_HitMemo.end(),
                     [&](const cHitMemo& h) { return h.nSerial == nAttacker; })
             ? 1
             : 0;
}

int cCharaBase::TakeBodyHit(cCharaBase& attacker) {
  const int32_t d = Damage(attacker.m_Entry.m_nBodyPower, m_Entry.m_nDefense);
  // The sign turns here: damage 7 changes HP by -7, while a power of -5 changes it by +5.
  const int r = ChangeHP(-d, 0, 1);
  if (attacker.m_Entry.m_wBodyEffect != 0) {
    World().Services().AddHitEffect(attacker.m_Entry.m_wBodyEffect, m_HitChara, attacker.m_HitChara,
                                    attacker.m_Entry.m_byGiant);
  }
  // Applied whatever ChangeHP returned, so a hit that defence absorbs completely still pushes.
  KnockBackByChara(attacker);
  return r;
}

int cCharaBase::TakeShotHit(const cShotHit& shot) {
  const int32_t d = Damage(shot.nPower, m_Entry.m_nDefense);
  const int r = ChangeHP(-d, 0, 1);
  if (shot.nHitEffect != 0)
    World().Services().AddHitEffect(shot.nHitEffect, m_HitShot, shot.Rect, shot.nScale);
  KnockBackByShot(shot);
  return r;
}

void cCharaBase::FireBodyHitTriggers(cCharaBase& attacker) {
  // With parent credit the parent takes the attacker's place in the victim's trigger and gets the
  // matching "gave" trigger. Without it the victim's trigger names the attacker itself, and no
  // "gave" trigger fires.
  cCharaBase* pParent = attacker.m_bParentCredit ? attacker.m_pParent : nullptr;
  const auto fire = [&](int nVictim, int nCredit) {
    if (pParent) {
      FireTriggerEx(nVictim, pParent, 0);
      // The victim's flows may have unlinked the parent.
      if (attacker.m_pParent == pParent) pParent->FireTriggerEx(nCredit, this, attacker.m_byParentCreditData);
    } else {
      FireTriggerEx(nVictim, &attacker, 0);
    }
  };
  // Tests the raw power, not the damage after defence: an absorbed hit and a healing one both fire
  // the trigger.
  if (attacker.m_Entry.m_nBodyPower != 0) fire(kTrigDamaged, kTrigGaveDamage);
  if (attacker.m_Entry.m_cBodyImpact != 0) fire(kTrigImpacted, kTrigGaveImpact);
}

void cCharaBase::FireShotHitTriggers(const cShotHit& shot) {
  cCharaBase* pOwner = shot.pOwner;
  // The victim's trigger fires even without an owner, with a null partner; only the owner's own
  // trigger needs this flag.
  const bool bCredit = pOwner && shot.bOwnerCredit;
  if (shot.nPower != 0) {
    FireTriggerEx(kTrigDamaged, pOwner, 0);
    if (bCredit) pOwner->FireTriggerEx(kTrigGaveDamage, this, shot.byCreditData);
  }
  if (shot.cImpact != 0) {
    FireTriggerEx(kTrigImpacted, pOwner, 0);
    if (bCredit) pOwner->FireTriggerEx(kTrigGaveImpact, this, shot.byCreditData);
  }
}

void cCharaBase::KnockBack(int8_t cImpact, double dX, double dY) {
  if (cImpact == 0) return;
  const int32_t nResist = m_Entry.m_byImpactResist;
  int32_t e;
  if (cImpact < 0) {
    // Resistance moves the impact towards 0 and never past it: -5 with resistance 2 gives -3, with
    // resistance 9 gives 0.
    e = std::clamp(cImpact + nResist, -20, 0);
  } else {
    e = std::clamp(cImpact - nResist, 0, 20);
  }
  const double f = std::fabs(dX) + std::fabs(dY);
  if (f == 0.0) {
    // Without a direction there is no push, yet the character still counts as knocked below.
    m_dKnockX = m_dKnockY = 0.0;
  } else {
    const int32_t m = std::max(World().m_nSubSteps, 1);
    // The strength is shared out by |dX| + |dY|: direction (3, -1) with e = 8 gives 6 and -2. A
    // negative e reverses both, pulling instead of pushing.
    m_dKnockX = KnockSpeed(dX * e / f, m);
    m_dKnockY = KnockSpeed(dY * e / f, m);
  }
  if (m_dWalkX != 0.0 && Against(m_dWalkX, m_dKnockX)) m_dWalkX = 0.0;
  if (m_dWalkY != 0.0 && Against(m_dWalkY, m_dKnockY)) m_dWalkY = 0.0;
  if (Against(m_dVY, m_dKnockY)) m_dVY = 0.0;
  m_bKnocked = 1;
}

void cCharaBase::KnockBackByChara(const cCharaBase& attacker) {
  double dY = attacker.m_dVY;
  const cStageWorld& world = World();
  // Drops a rise as well as a slow fall of a non-flying attacker, so that only its sideways speed
  // pushes; a fast fall keeps its downward part.
  if (!attacker.m_bFly && dY < world.m_dGravityStep * world.m_nSubSteps8) dY = 0.0;
  KnockBack(attacker.m_Entry.m_cBodyImpact, attacker.m_dVX, dY);
}

void cCharaBase::KnockBackByShot(const cShotHit& shot) {
  if (shot.bShot) {
    KnockBack(shot.cImpact, shot.dVX, shot.dVY);
  } else {
    // A hit that is no shot has no speed to go by and pushes level, right for direction 1 and left
    // for any other.
    KnockBack(shot.cImpact, shot.nDir == 1 ? 1.0 : -1.0, 0.0);
  }
}

int cCharaBase::Defeat() {
  cStageWorld& world = World();
  FireTrigger(kTrigDeath);
  // The death flows run while the character is still linked and not yet marked dead. They may
  // clear the stage, which is why the result is checked again below.
  RunFlows(1);
  g_SaveData.m_nScore = static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{g_SaveData.m_nScore} + m_Entry.m_nScore, 0, kScoreMax));
  cItem* pItem = GetDropItem();
  cCharaBase* pHero = world.Services().Hero();
  int nTaken = 0;
  if (pItem && pItem->m_Item.m_wGraphicNo != 0 && pHero) nTaken = world.Services().TakeItem(*pItem, *pHero);
  // Only a clear ends the stage here; a hero whose life the item took is
  // found by the play frame's own life check.
  if (nTaken == 1 || world.m_nStageResult == 1) return 1;
  // Reached only when the stage goes on; after a clear the character is neither unlinked nor
  // marked dead here.
  Unlink();
  m_bDead = 1;
  StartDeathEffect();
  return 0;
}

cCharaList::iterator EraseChara(cCharaList& list, cCharaList::iterator it) {
  cCharaBase* pChara = *it;
  // Both lists must let go of the pointer before the delete. For a character that MarkCharaErased
  // already took out of its group, the search below finds nothing and changes nothing.
  pChara->Unlink();
  cStageWorld& world = World();
  if (pChara->m_nForce >= 0 && pChara->m_nForce < static_cast<int32_t>(world.m_FactionCharas.size())) {
    std::list<cCharaBase*>& group = world.m_FactionCharas[static_cast<size_t>(pChara->m_nForce)];
    const auto pos = std::find(group.begin(), group.end(), pChara);
    if (pos != group.end()) group.erase(pos);
  }
  const auto next = list.erase(it);
  delete pChara;
  return next;
}
