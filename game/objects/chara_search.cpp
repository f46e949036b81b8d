/*
 * Picks characters out of lists by nearness, by list order or by key with the newest first. All
 * these searches share PassesFilter, which looks at death and the filter alone; NearestWalk adds
 * the active and on-screen tests itself. Null entries are skipped, and a null result means that
 * nobody passed.
 */
#include "game/objects/chara_search.h"

#include <cmath>

#include "data_model/cond.h"
#include "game/objects/chara_base.h"
#include "game/objects/stage_world.h"

int CmpByOp(int64_t nLeft, int64_t nRight, int nOp) {
  return CompareValues(nOp, nLeft, nRight);
}

int PassesFilter(const cCharaBase& chara, const cCharaFilter& filter) {
  // Tested before the filter, so a default filter accepts every living character and no filter can
  // find a dead one.
  if (chara.m_bDead) return 0;
  const cEdChara& e = chara.m_Entry;
  if (filter.bId && e.m_byCharaId != filter.nId) return 0;
  if (filter.bExcludeSerial && chara.m_nSerial == filter.nSerial) return 0;
  if (filter.bExcludeInvincible1 && e.m_byInvincible == 1) return 0;
  if (filter.bExcludeInvincible2 && e.m_byInvincible == 2) return 0;
  if (filter.bExcludeBlock && e.m_bBlock) return 0;
  if (filter.bVar) {
    // Variables are numbered from 1; a number from a damaged file finds
    // nobody.
    if (filter.nVar < 1 || filter.nVar >= static_cast<int32_t>(chara.m_vVar.size())) return 0;
    if (!CmpByOp(chara.m_vVar[filter.nVar], filter.nValue, filter.nOp)) return 0;
  }
  return 1;
}

namespace {

// One walk of FindNearest over the characters on screen (nScreen 1), off
// screen (0) or both (-1); keeps the nearest in pBest, dBest.
void NearestWalk(double x, double y, const std::list<cCharaBase*>& list, int nScreen,
                 const cCharaFilter& filter, cCharaBase*& pBest, double& dBest) {
  for (cCharaBase* pChara : list) {
    if (!pChara || !pChara->m_bActive) continue;
    // Compares for equality, so it counts on IsOnScreen giving exactly 0 or 1.
    if (nScreen >= 0 && pChara->IsOnScreen() != nScreen) continue;
    if (!PassesFilter(*pChara, filter)) continue;
    // Not the straight-line distance: from (100, 100), a character at (130, 100) scores 30 and
    // beats one at (120, 120), which scores 40 although it is closer in a straight line.
    const double d = std::fabs(pChara->ScreenCenterX() - x) + std::fabs(pChara->ScreenCenterY() - y);
    if (!pBest || d < dBest) {
      pBest = pChara;
      dBest = d;
    }
  }
}

}  // namespace

cCharaBase* FindNearest(double x, double y, const std::list<cCharaBase*>& list, int nMode,
                        const cCharaFilter& filter) {
  cCharaBase* pBest = nullptr;
  double dBest = 0.0;
  switch (nMode) {
    case kSearchOnScreenFirst:
      NearestWalk(x, y, list, 1, filter, pBest, dBest);
      // The first walk found nobody, so pBest is still null and the first passing character here
      // is taken whatever dBest holds.
      if (!pBest) NearestWalk(x, y, list, 0, filter, pBest, dBest);
      break;
    case kSearchAll:
      NearestWalk(x, y, list, -1, filter, pBest, dBest);
      break;
    case kSearchOnScreen:
      NearestWalk(x, y, list, 1, filter, pBest, dBest);
      break;
    default:
      break;
  }
  return pBest;
}

cCharaBase* FindNearestChara(double x, double y, const std::list<cCharaBase*>& list) {
  cCharaFilter filter;
  filter.bExcludeInvincible2 = 1;
  return FindNearest(x, y, list, World().m_bNoDamageOffScreen ? kSearchOnScreen : kSearchOnScreenFirst,
                     filter);
}

// Does not ask for m_bActive, so unlike FindNearest it can return an inactive character.
cCharaBase* FindCharaInList(const std::list<cCharaBase*>& list, const cCharaFilter& filter) {
  for (cCharaBase* pChara : list) {
    if (pChara && PassesFilter(*pChara, filter)) return pChara;
  }
  return nullptr;
}

cCharaBase* FindCharaInVector(const std::vector<cCharaKey>& vEntry, int32_t nKey, int32_t nGroup,
                              int bAllGroups, const cCharaFilter& filter) {
  // Keys may repeat; when the newest entry with the key fails a test, the search falls back to
  // older ones.
  for (auto it = vEntry.rbegin(); it != vEntry.rend(); ++it) {
    cCharaBase* pChara = it->pChara;
    if (it->nKey != nKey || !pChara) continue;
    if (!bAllGroups && pChara->m_nForce != nGroup) continue;
    if (PassesFilter(*pChara, filter)) return pChara;
  }
  return nullptr;
}
