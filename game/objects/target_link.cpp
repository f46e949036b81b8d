#include "game/objects/target_link.h"

#include <algorithm>
#include <vector>

#include "base/guarded_access.h"
#include "game/objects/chara_base.h"
#include "game/objects/stage_world.h"

namespace {

template <class T>
void AddOnce(std::vector<T>& v, const T& pair) {
  for (const T& e : v) {
    if (PairEquals(e, pair)) return;
  }
  v.push_back(pair);
}

template <class T>
void RemoveAll(std::vector<T>& v, const T& pair) {
  v.erase(std::remove_if(v.begin(), v.end(), [&](const T& e) { return PairEquals(e, pair); }), v.end());
}

}  // namespace

void SetTarget(cCharaBase& chara, int nSlot, cCharaBase* pObj, int bClear) {
  if (!bClear && !pObj) return;
  cCharaBase*& pTarget = VecAt(chara.m_vTarget, nSlot);
  // A bad slot went on with slot 0.
  const int32_t nUsed = static_cast<int32_t>(&pTarget - chara.m_vTarget.data());
  if (pTarget) RemoveAll(pTarget->m_vReferrer, cCharaRef{&chara, nUsed});
  pTarget = pObj;
  if (pObj) AddOnce(pObj->m_vReferrer, cCharaRef{&chara, nUsed});
}

void cCharaBase::LinkParent(cCharaBase* pParent) {
  SetTarget(*this, 0, World().Services().Hero(), 1);
  if (m_pParent) RemoveAll(m_pParent->m_vReferrer, cCharaRef{this, kParentSlot});
  m_pParent = pParent;
  if (pParent) AddOnce(pParent->m_vReferrer, cCharaRef{this, kParentSlot});
}

void cCharaBase::Unlink() {
  // Only a pointer that names this character is cleared: an entry copied
  // from another character leaves that one's links alone.
  for (const cCharaRef& r : m_vReferrer) {
    if (r.nSlot == kParentSlot) {
      if (r.pChara->m_pParent == this) r.pChara->m_pParent = nullptr;
    } else if (r.nSlot >= 0 && r.nSlot < kTargets && r.pChara->m_vTarget[r.nSlot] == this) {
      r.pChara->m_vTarget[r.nSlot] = nullptr;
    }
  }
  m_vReferrer.clear();
  for (int32_t nSlot = 0; nSlot < static_cast<int32_t>(m_vTarget.size()); ++nSlot) {
    if (!m_vTarget[nSlot]) continue;
    RemoveAll(m_vTarget[nSlot]->m_vReferrer, cCharaRef{this, nSlot});
    m_vTarget[nSlot] = nullptr;
  }
  if (m_pParent) {
    RemoveAll(m_pParent->m_vReferrer, cCharaRef{this, kParentSlot});
    m_pParent = nullptr;
  }
  for (const cShotRef& r : m_vShotReferrer) {
    cCharaBase*& pField = r.nKind == kShotOwner ? r.pShot->m_pOwner : r.pShot->m_pTarget;
    if (pField == this) pField = nullptr;
  }
  m_vShotReferrer.clear();
}

void cCharaBase::AdoptLinks() {
  m_vReferrer.clear();
  m_vShotReferrer.clear();
  for (int32_t nSlot = 0; nSlot < static_cast<int32_t>(m_vTarget.size()); ++nSlot) {
    if (m_vTarget[nSlot]) AddOnce(m_vTarget[nSlot]->m_vReferrer, cCharaRef{this, nSlot});
  }
  if (m_pParent) AddOnce(m_pParent->m_vReferrer, cCharaRef{this, kParentSlot});
}

cShotLink::cShotLink(const cShotLink& other) {
  SetTarget(other.m_pTarget);
  SetOwner(other.m_pOwner);
}

cShotLink& cShotLink::operator=(const cShotLink& other) {
  SetTarget(other.m_pTarget);
  SetOwner(other.m_pOwner);
  return *this;
}

cShotLink::~cShotLink() {
  SetTarget(nullptr);
  SetOwner(nullptr);
}

void cShotLink::SetTarget(cCharaBase* pChara) {
  Link(m_pTarget, pChara, kShotTarget);
}

void cShotLink::SetOwner(cCharaBase* pChara) {
  Link(m_pOwner, pChara, kShotOwner);
}

// A character lists a link's entry exactly while the link holds it, so the
// entry is added without a search and removed at its one place, searched
// from the newest: a character may be the user of many thousand shots.
void cShotLink::Link(cCharaBase*& pField, cCharaBase* pChara, int32_t nKind) {
  if (pField == pChara) return;
  const cShotRef ref{this, nKind};
  if (pField) {
    std::vector<cShotRef>& v = pField->m_vShotReferrer;
    const auto it = std::find_if(v.rbegin(), v.rend(), [&](const cShotRef& e) { return PairEquals(e, ref); });
    if (it != v.rend()) v.erase(std::next(it).base());
  }
  pField = pChara;
  if (pChara) pChara->m_vShotReferrer.push_back(ref);
}
