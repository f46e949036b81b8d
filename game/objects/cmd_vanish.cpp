// "消滅": characters of a group, shots of a group, or the character's
// descendants and the shots they fired vanish. Enemies get the remove
// request, player-side characters lose their life; shots are only marked,
// the scene removes marked shots.
#include <list>
#include <unordered_set>
#include <vector>

#include "data_model/ed_cmd.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/shot.h"
#include "game/objects/stage_world.h"
#include "game/objects/target_link.h"

namespace {

enum : int {
  kVanishCharas = 0,
  kVanishShots,
  kVanishDescendants,
  kVanishOwnShots,
  kVanishDescendantsAndShots,
  kVanishDescendantsAndTheirShots,
};
enum : int { kRangeScreen = 0, kRangeAll = 1 };

// The deepest generation of descendants a command reaches.
const int kMaxGenerations = 1000;

void VanishChara(cCharaBase& c, const cCharaBase& self) {
  if (c.m_bDead) return;
  if (c.m_nSide == 0)
    c.m_nHP = 0;
  else
    c.m_bRemoveReq = 1;
  if (&c != &self) World().m_bVanished = 1;
}

// Marks every shot fired by one of the users.
void VanishShotsOf(const std::unordered_set<const cCharaBase*>& users) {
  if (users.empty()) return;
  for (cShot* pShot : World().m_Shots) {
    if (pShot && users.count(pShot->User())) pShot->m_bRemove = 1;
  }
}

// The children, grandchildren and so on, generation by generation, at most
// kMaxGenerations deep; each once, whatever the parent links hold.
std::vector<cCharaBase*> Descendants(const cCharaBase& root) {
  std::vector<cCharaBase*> vAll;
  std::unordered_set<const cCharaBase*> seen{&root};
  std::vector<const cCharaBase*> vGen{&root};
  for (int nLevel = 0; nLevel < kMaxGenerations && !vGen.empty(); ++nLevel) {
    std::vector<const cCharaBase*> vNext;
    for (const cCharaBase* pParent : vGen) {
      for (const cCharaRef& ref : pParent->m_vReferrer) {
        if (ref.nSlot != kParentSlot || !ref.pChara || !seen.insert(ref.pChara).second) continue;
        vAll.push_back(ref.pChara);
        vNext.push_back(ref.pChara);
      }
    }
    vGen.swap(vNext);
  }
  return vAll;
}

bool InRange(const cObj& o, int nRange) {
  return nRange != kRangeScreen || o.IsOnScreen();
}

}  // namespace

void CmdVanish(cCharaBase& chara, cEdCmd& cmd) {
  cStageWorld& world = World();
  const int nWhat = cmd.Param(0);
  const int nGroup = cmd.Param(1);
  const int nRange = cmd.Param(2);
  const bool bGroup = nGroup >= 0 && nGroup < cStageWorld::kGroups;
  switch (nWhat) {
    case kVanishCharas:
      if (!bGroup) break;
      for (cCharaBase* p : world.m_FactionCharas[static_cast<size_t>(nGroup)]) {
        if (p && p->m_bActive && InRange(*p, nRange)) VanishChara(*p, chara);
      }
      break;
    case kVanishShots:
      if (!bGroup) break;
      for (cShot* p : world.m_FactionShots[static_cast<size_t>(nGroup)]) {
        if (p && InRange(*p, nRange)) p->m_bRemove = 1;
      }
      break;
    case kVanishOwnShots:
      VanishShotsOf({&chara});
      break;
    case kVanishDescendants:
    case kVanishDescendantsAndShots:
    case kVanishDescendantsAndTheirShots: {
      std::unordered_set<const cCharaBase*> users;
      if (nWhat == kVanishDescendantsAndShots) users.insert(&chara);
      for (cCharaBase* p : Descendants(chara)) {
        VanishChara(*p, chara);
        if (nWhat != kVanishDescendants) users.insert(p);
      }
      VanishShotsOf(users);
      break;
    }
    default:
      break;
  }
}
