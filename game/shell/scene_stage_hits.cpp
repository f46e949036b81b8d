// The hit pass of one processing step: shots against characters, the
// clean-up of vanished shots, characters against characters and shots
// against shots, always between different collision groups; and what a
// character whose life reached 0 means for the play.
//
// Flows started by the triggers of a pass run at once and may summon,
// defeat or mark objects for removal, but never take a character or a shot
// out of a list while the pass walks them: characters are only marked (the
// sweep after the pass removes them) and the vanish command only marks a
// shot while m_bInHitPass is set. So every walk below goes over the
// entries its list held when the walk began (appended ones wait for the
// next pass), and only the walk itself erases, and only the entry it has
// just left behind.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/item.h"
#include "game/objects/player.h"
#include "game/objects/shot.h"
#include "game/shell/scene_stage.h"
#include "game/shell/sound_requests.h"

namespace {

const int kTrigTouchChara = 4;  // "キャラに当たった時"
const int kTrigShotHit = 7;     // "ショットに当たった時"
const int kTrigAttackHit = 20;  // "アタックを当てた時"
const int kInvinciblePassShots = 2;

// Ordinary characters play the defeat sound; the players have their own.
bool IsOrdinary(const cCharaBase& chara) {
  return dynamic_cast<const cPlayer*>(&chara) == nullptr;
}

// A result that ends the pass: the stage cleared or the hero lost.
bool EndsPass(int nResult) {
  return nResult == 1 || nResult == 2;
}

// A shot that does something when it hits: power, impact or an item.
bool IsEffective(const cShot& shot) {
  return shot.m_Param.m_nPower != 0 || shot.m_Param.m_cImpact != 0 || shot.m_Param.m_byItemPalette != 0;
}

bool IsErasable(const cShot& shot) {
  return shot.m_Param.m_bVanishByShot != 0;
}

// The vanish value is signed.
int VanishValue(const cShot& shot) {
  return static_cast<int8_t>(shot.m_Param.m_byVanishValue);
}

bool BoxesMeet(const cObj& a, const cObj& b) {
  return a.OverlapsRect(b.m_dX, b.m_dY, b.m_dRight, b.m_dBottom) != 0;
}

// fn on each of the first n entries of a list (those it held when the walk
// began) until one returns non-zero; fn may erase the entry it was given,
// and only that one.
template <class T, class Fn>
int WalkFirst(std::list<T*>& list, size_t n, Fn fn) {
  auto it = list.begin();
  for (size_t k = 0; k < n && it != list.end(); ++k) {
    T* p = *it++;
    if (int r = fn(*p)) return r;
  }
  return 0;
}

// m_bInHitPass for the whole pass, early returns included.
class cInHitPass {
 public:
  explicit cInHitPass(int32_t& bFlag) : bFlag_(bFlag) { bFlag_ = 1; }
  ~cInHitPass() { bFlag_ = 0; }
  cInHitPass(const cInHitPass&) = delete;
  cInHitPass& operator=(const cInHitPass&) = delete;

 private:
  int32_t& bFlag_;
};

class cHitPass {
 public:
  explicit cHitPass(cSceneStage& scene) : scene_(scene) {}

  int Run() {
    if (int r = ShotsOnCharas()) return r;
    EraseVanishedShots();
    if (int r = CharasOnCharas()) return r;
    ShotsOnShots();
    return 0;
  }

 private:
  // The entry counts of the lists when a walk begins.
  template <class T>
  static std::vector<size_t> Counts(const std::vector<std::list<T*>>& vList) {
    std::vector<size_t> v;
    for (const std::list<T*>& list : vList) v.push_back(list.size());
    return v;
  }

  bool TakesPart(const cObj& obj) const {
    return obj.m_bActive && (!scene_.m_bNoDamageOffScreen || obj.m_bOnScreen);
  }
  bool TakesPart(const cCharaBase& chara) const {
    return !chara.m_bDead && TakesPart(static_cast<const cObj&>(chara));
  }
  bool TakesPartAgainstCharas(const cCharaBase& chara) const {
    return TakesPart(chara) && !chara.m_Entry.m_bBlock;
  }

  // Shots meet characters in every step unless the chara-against-shot
  // precision marks only some; a step outside the marks counts as marked.
  bool ShotStep() const {
    const int32_t nIndex = scene_.m_nStep - 1;
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= scene_.m_StepMarks.size()) return true;
    return scene_.m_StepMarks[static_cast<size_t>(nIndex)] != 0;
  }

  // Takes a shot out of its group's list and the stage's and destroys it.
  void EraseShot(cShot* pShot) {
    const auto it = std::find(scene_.m_Shots.begin(), scene_.m_Shots.end(), pShot);
    if (it != scene_.m_Shots.end()) ShotListRemove(scene_.m_Shots, it);
  }

  // The life of a character reached 0 by a hit.
  int LifeZero(cCharaBase& chara) {
    if (IsOrdinary(chara)) scene_.PlaySE(kSeEnemyDeath);
    const int r = scene_.OnLifeZero(chara);
    return EndsPass(r) ? r : 0;
  }

  // --- A: shots against characters ---
  int ShotsOnCharas() {
    if (!ShotStep()) return 0;
    const size_t nGroups = scene_.m_FactionShots.size();
    std::vector<size_t> vShots = Counts(scene_.m_FactionShots);
    const std::vector<size_t> vCharas = Counts(scene_.m_FactionCharas);
    for (size_t s = 0; s < nGroups; ++s) {
      for (size_t c = 0; c < nGroups && c < vCharas.size(); ++c) {
        if (c == s || vShots[s] == 0 || vCharas[c] == 0) continue;
        const int r = WalkFirst(scene_.m_FactionShots[s], vShots[s], [&](cShot& shot) {
          if (!TakesPart(shot) || shot.m_bRemove) return 0;
          int bGoes = 0;
          const int nResult = WalkFirst(scene_.m_FactionCharas[c], vCharas[c],
                                        [&](cCharaBase& chara) { return ShotOnChara(shot, chara, bGoes); });
          if (nResult) return nResult;
          if (bGoes && !shot.m_bRemove) {
            EraseShot(&shot);
            --vShots[s];
          }
          return 0;
        });
        if (r) return r;
      }
    }
    return 0;
  }

  int ShotOnChara(cShot& shot, cCharaBase& chara, int& bGoes) {
    if (!TakesPart(chara) || chara.m_Entry.m_byInvincible == kInvinciblePassShots) return 0;
    if (!RectHit(chara.m_HitShot, shot.m_Hit)) return 0;
    std::vector<int32_t>& vHit = shot.m_vHitSerial;
    if (std::find(vHit.begin(), vHit.end(), chara.m_nSerial) != vHit.end()) return 0;
    const bool bEffective = IsEffective(shot);
    if (bEffective && chara.IsInvincible()) return 0;

    chara.FireTriggerEx(kTrigShotHit, shot.User(), 0);
    // The character's flows may have unlinked the owner.
    if (cCharaBase* pOwner = shot.User(); pOwner && shot.m_bAttack)
      pOwner->FireTriggerEx(kTrigAttackHit, &chara, static_cast<uint8_t>(shot.m_nFlowSel));
    if (!bEffective && g_SystemData.m_bOld759Shot) return 0;

    const cShotHit hit = shot.HitRecord();
    const int bZero = chara.TakeShotHit(hit);
    chara.FireShotHitTriggers(hit);
    if (bZero) {
      if (int r = LifeZero(chara)) return r;
    } else {
      scene_.PlaySE(kSeDamage);
      if (bEffective) chara.StartInvulnerability();
    }

    // A swing hits each character once; a bullet goes on its first hit
    // unless it pierces this kind of target.
    const uint8_t byPierce =
        chara.m_Entry.m_bBlock ? shot.m_Param.m_bPierceBlockChara : shot.m_Param.m_bPierceChara;
    if (!shot.m_bShot || byPierce == 1) {
      vHit.push_back(chara.m_nSerial);
    } else {
      bGoes = 1;
    }

    if (shot.m_Param.m_byItemPalette != 0) {
      if (cCharaBase* pHero = scene_.Hero()) {
        if (int r = TakeItemOfEntry(shot.m_Param.m_byItemPalette, shot.m_Param.m_wItem, *pHero)) return r;
      }
    }
    return 0;
  }

  // --- B: shots vanished during the pass or before it ---
  void EraseVanishedShots() {
    std::list<cShot*>& shots = scene_.m_Shots;
    for (auto it = shots.begin(); it != shots.end();)
      it = (*it)->m_bRemove ? ShotListRemove(shots, it) : std::next(it);
  }

  // --- C: characters against characters ---
  int CharasOnCharas() {
    const std::vector<size_t> vCharas = Counts(scene_.m_FactionCharas);
    for (size_t i = 0; i < vCharas.size(); ++i) {
      for (size_t j = i + 1; j < vCharas.size(); ++j) {
        if (vCharas[i] == 0 || vCharas[j] == 0) continue;
        const int r = WalkFirst(scene_.m_FactionCharas[i], vCharas[i], [&](cCharaBase& n) {
          return WalkFirst(scene_.m_FactionCharas[j], vCharas[j], [&](cCharaBase& p) {
            // N is asked again for every pair: an earlier pair may have
            // defeated it.
            if (!TakesPartAgainstCharas(n) || !TakesPartAgainstCharas(p)) return 0;
            if (!RectHit(n.m_HitChara, p.m_HitChara)) return 0;
            return CharaOnChara(n, p);
          });
        });
        if (r) return r;
      }
    }
    return 0;
  }

  // Trigger 4 on the victim with the other (or, crediting, its owner, who
  // then gets trigger 20).
  static void Touch(cCharaBase& victim, cCharaBase& other) {
    cCharaBase* pOwner = other.m_bParentCredit ? other.m_pParent : nullptr;
    if (!pOwner) {
      victim.FireTriggerEx(kTrigTouchChara, &other, 0);
      return;
    }
    victim.FireTriggerEx(kTrigTouchChara, pOwner, 0);
    // The victim's flows may have unlinked the owner.
    if (other.m_pParent == pOwner) pOwner->FireTriggerEx(kTrigAttackHit, &victim, other.m_byParentCreditData);
  }

  static bool HasContactAttack(const cCharaBase& chara) {
    return chara.m_Entry.m_nBodyPower != 0 || chara.m_Entry.m_cBodyImpact != 0;
  }

  int CharaOnChara(cCharaBase& n, cCharaBase& p) {
    const bool bHitP = p.IsHitBy(n.m_nSerial) != 0;
    const bool bHitN = n.IsHitBy(p.m_nSerial) != 0;
    if (!bHitN) Touch(n, p);
    if (!bHitP) Touch(p, n);

    const bool bDamageN = !bHitN && HasContactAttack(p);
    const bool bDamageP = !bHitP && HasContactAttack(n);
    int bZeroN = 0;
    int bZeroP = 0;
    if (g_SystemData.m_bOld759Order) {
      if (bDamageN) {
        bZeroN = n.TakeBodyHit(p);
        n.FireBodyHitTriggers(p);
      }
      if (bDamageP) {
        bZeroP = p.TakeBodyHit(n);
        p.FireBodyHitTriggers(n);
      }
    } else {
      if (bDamageN) bZeroN = n.TakeBodyHit(p);
      if (bDamageP) bZeroP = p.TakeBodyHit(n);
      if (bDamageN) n.FireBodyHitTriggers(p);
      if (bDamageP) p.FireBodyHitTriggers(n);
    }

    if (!bDamageN && !bDamageP) return 0;
    scene_.PlaySE(kSeDamage);
    if (bDamageN) {
      if (int r = AfterContact(n, bZeroN, p.m_nSerial)) return r;
    }
    if (bDamageP) {
      if (int r = AfterContact(p, bZeroP, n.m_nSerial)) return r;
    }
    return 0;
  }

  int AfterContact(cCharaBase& victim, int bZero, int32_t nAttacker) {
    if (bZero) return LifeZero(victim);
    victim.RegisterHit(nAttacker);
    return 0;
  }

  // --- D: shots against shots ---
  void ShotsOnShots() {
    std::vector<size_t> vShots = Counts(scene_.m_FactionShots);
    for (size_t i = 0; i < vShots.size(); ++i) {
      for (size_t j = i + 1; j < vShots.size(); ++j) {
        if (vShots[i] == 0 || vShots[j] == 0) continue;
        WalkFirst(scene_.m_FactionShots[i], vShots[i], [&](cShot& o) {
          if (TakesPart(o) && !o.m_bRemove && ShotOnShots(o, j, vShots[j])) {
            EraseShot(&o);
            --vShots[i];
          }
          return 0;
        });
      }
    }
  }

  // O against the shots of group j: those it erases go at once; true when
  // O is to go too.
  bool ShotOnShots(cShot& o, size_t j, size_t& nP) {
    bool bErasesO = false;
    WalkFirst(scene_.m_FactionShots[j], nP, [&](cShot& p) {
      if (!TakesPart(p) || p.m_bRemove || !BoxesMeet(o, p)) return 0;
      const bool bO = IsErasable(o);
      const bool bP = IsErasable(p);
      if (!bO && !bP) return 0;
      bool bErasesP = false;
      if (bO && bP) {
        const int vO = VanishValue(o);
        const int vP = VanishValue(p);
        bErasesO = bErasesO || vO <= vP;
        bErasesP = vP <= vO;
      } else {
        bErasesO = bErasesO || bO;
        bErasesP = bP;
      }
      if (bErasesP) {
        EraseShot(&p);
        --nP;
      }
      return 0;
    });
    return bErasesO;
  }

  cSceneStage& scene_;
};

}  // namespace

int cSceneStage::ProcessHits() {
  const cInHitPass inPass(m_bInHitPass);
  return cHitPass(*this).Run();
}

int cSceneStage::OnLifeZero(cCharaBase& chara) {
  if (dynamic_cast<cPlayer*>(&chara)) return 2;
  if (chara.m_bDead) return 0;
  return chara.Defeat();
}

int cSceneStage::CheckDefeat(cCharaBase& chara) {
  const int r = OnLifeZero(chara);
  bool bCleared = r == 1;
  if (r == 2) {
    PlaySE(kSeHeroDeath);
    bCleared = chara.Defeat() == 1;
  }
  if (bCleared) {
    ComputeResults();
    m_nPhase = kPhaseResult;
  }
  return r;
}
