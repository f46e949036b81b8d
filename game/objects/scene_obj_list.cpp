#include "game/objects/scene_obj_list.h"

#include <utility>

cSceneObj* cSceneObjList::Add(std::unique_ptr<cSceneObj> pObj) {
  if (!pObj) return nullptr;
  m_List.push_back(std::move(pObj));
  return m_List.back().get();
}

void cSceneObjList::DrawAll(const cSurfaceRef& target, int bPaused, int bSweep,
                            const std::function<bool(const cSceneObj&)>& fnWhich) {
  // An update may add objects to this list (an effect started by a
  // message's variable text); std::list keeps the walk valid, and the new
  // ones are drawn in the same pass.
  for (auto& pObj : m_List) {
    if (pObj->m_bFinished || (fnWhich && !fnWhich(*pObj))) continue;
    if (pObj->Update(target, bPaused)) pObj->m_bFinished = 1;
  }
  if (bSweep) Sweep();
}

void cSceneObjList::Sweep() {
  m_List.remove_if(
      [](const std::unique_ptr<cSceneObj>& p) { return p->m_bFinished && p->m_pOwner == nullptr; });
}

void cSceneObjList::FinishAll() {
  for (auto& pObj : m_List) pObj->m_bFinished = 1;
  Sweep();
}

bool cSceneObjList::Remove(const cSceneObj* pObj) {
  for (auto it = m_List.begin(); it != m_List.end(); ++it) {
    if (it->get() == pObj) {
      m_List.erase(it);
      return true;
    }
  }
  return false;
}
