// "ターゲットの設定": fills one of the character's four target slots with the
// hero, itself, the nearest character, a character by ID, its parent, its
// children or another of its targets.
#include <cmath>
#include <list>

#include "data_model/ed_cmd.h"
#include "game/objects/chara_base.h"
#include "game/objects/chara_search.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/stage_world.h"
#include "game/objects/target_link.h"

namespace {

enum : int {
  kSetHero = 0,
  kSetSelf,
  kSetNearest,
  kSetById,
  kSetParent,
  kSetLastChild,
  kSetChild,
  kSetTarget1,
  kSetTarget4 = kSetTarget1 + 3,
};

// The filters of parameters 5 to 14 (bId: "キャラID" required).
cCharaFilter FilterOf(const cEdCmd& cmd, const cCharaBase& chara, int bId) {
  cCharaFilter f;
  f.bExcludeSerial = cmd.Param(5) != 0;
  f.nSerial = chara.m_nSerial;
  f.bExcludeInvincible1 = cmd.Param(6) != 0;
  f.bExcludeInvincible2 = cmd.Param(7) != 0;
  f.bExcludeBlock = cmd.Param(8) != 0;
  f.bId = bId;
  f.nId = cmd.Param(10);
  f.bVar = cmd.Param(11) != 0;
  f.nVar = cmd.Param(12);
  f.nValue = cmd.Param(13);
  f.nOp = cmd.Param(14);
  return f;
}

const std::list<cCharaBase*>* GroupList(int nGroup) {
  const auto& v = World().m_FactionCharas;
  return nGroup >= 0 && static_cast<size_t>(nGroup) < v.size() ? &v[static_cast<size_t>(nGroup)] : nullptr;
}

// The nearest passing character to the centre of the character's cell, in
// the group or (bAll) the nearest of each group's nearest.
cCharaBase* Nearest(const cCharaBase& chara, const cEdCmd& cmd, int bAll) {
  const double x = chara.ScreenCenterX();
  const double y = chara.ScreenCenterY();
  const cCharaFilter filter = FilterOf(cmd, chara, cmd.Param(9) != 0);
  const int nMode = cmd.Param(4);
  if (!bAll) {
    const std::list<cCharaBase*>* pList = GroupList(cmd.Param(2));
    return pList ? FindNearest(x, y, *pList, nMode, filter) : nullptr;
  }
  cCharaBase* pBest = nullptr;
  double dBest = 0.0;
  for (const std::list<cCharaBase*>& list : World().m_FactionCharas) {
    cCharaBase* p = FindNearest(x, y, list, nMode, filter);
    if (!p) continue;
    const double d = std::fabs(p->ScreenCenterX() - x) + std::fabs(p->ScreenCenterY() - y);
    if (!pBest || d < dBest) {
      pBest = p;
      dBest = d;
    }
  }
  return pBest;
}

// The first passing character of the group, or of the first group that
// has one.
cCharaBase* ById(const cCharaBase& chara, const cEdCmd& cmd, int bAll) {
  const cCharaFilter filter = FilterOf(cmd, chara, 1);
  if (!bAll) {
    const std::list<cCharaBase*>* pList = GroupList(cmd.Param(2));
    return pList ? FindCharaInList(*pList, filter) : nullptr;
  }
  for (const std::list<cCharaBase*>& list : World().m_FactionCharas) {
    if (cCharaBase* p = FindCharaInList(list, filter)) return p;
  }
  return nullptr;
}

// The newest child that passes the group (unless bAll) and the filters.
cCharaBase* Child(const cCharaBase& chara, const cEdCmd& cmd, int bAll) {
  const cCharaFilter filter = FilterOf(cmd, chara, cmd.Param(9) != 0);
  const int32_t nGroup = cmd.Param(2);
  for (auto it = chara.m_vReferrer.rbegin(); it != chara.m_vReferrer.rend(); ++it) {
    if (it->nSlot != kParentSlot || !it->pChara) continue;
    if (!bAll && it->pChara->m_nForce != nGroup) continue;
    if (PassesFilter(*it->pChara, filter)) return it->pChara;
  }
  return nullptr;
}

cCharaBase* LastChild(const cCharaBase& chara) {
  for (auto it = chara.m_vReferrer.rbegin(); it != chara.m_vReferrer.rend(); ++it) {
    if (it->nSlot == kParentSlot) return it->pChara;
  }
  return nullptr;
}

}  // namespace

void CmdTarget(cCharaBase& chara, cEdCmd& cmd) {
  const int nSlot = cmd.Param(0);
  if (nSlot < 0 || nSlot >= cCharaBase::kTargets) return;
  const int bAll = cmd.Param(3) != 0;
  const int nWhat = cmd.Param(1);
  cCharaBase* pFound = nullptr;
  switch (nWhat) {
    case kSetHero:
      pFound = World().Services().Hero();
      break;
    case kSetSelf:
      pFound = &chara;
      break;
    case kSetNearest:
      pFound = Nearest(chara, cmd, bAll);
      break;
    case kSetById:
      pFound = ById(chara, cmd, bAll);
      break;
    case kSetParent:
      pFound = chara.m_pParent;
      break;
    case kSetLastChild:
      pFound = LastChild(chara);
      break;
    case kSetChild:
      pFound = Child(chara, cmd, bAll);
      break;
    default:
      if (nWhat >= kSetTarget1 && nWhat <= kSetTarget4) {
        const size_t i = static_cast<size_t>(nWhat - kSetTarget1);
        pFound = i < chara.m_vTarget.size() ? chara.m_vTarget[i] : nullptr;
      }
      break;
  }
  SetTarget(chara, nSlot, pFound, cmd.Param(15) == 0);
}
