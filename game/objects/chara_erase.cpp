// Removal of characters while g_CharaList is walked: a mark at once, the
// destruction by a sweep after the walk, so that no walk (nor a flow run
// inside one) ever reaches a character that is gone.
#include <algorithm>

#include "game/objects/chara_base.h"
#include "game/objects/stage_objects.h"
#include "game/objects/stage_world.h"

namespace {

// Marked characters not swept yet: the sweep skips the walk without them.
int g_nMarked = 0;

}  // namespace

void MarkCharaErased(cCharaBase& chara) {
  if (chara.m_bErased) return;
  chara.Unlink();
  if (g_pSceneStage != nullptr) {
    std::vector<std::list<cCharaBase*>>& groups = g_pSceneStage->m_FactionCharas;
    if (chara.m_nForce >= 0 && static_cast<size_t>(chara.m_nForce) < groups.size()) {
      std::list<cCharaBase*>& group = groups[static_cast<size_t>(chara.m_nForce)];
      const auto pos = std::find(group.begin(), group.end(), &chara);
      if (pos != group.end()) group.erase(pos);
    }
  }
  chara.m_bErased = 1;
  chara.m_bActive = 0;
  chara.m_bOnScreen = 0;
  ++g_nMarked;
}

int SweepErasedCharas() {
  if (g_nMarked == 0) return 0;
  int nSwept = 0;
  for (auto it = g_CharaList.begin(); it != g_CharaList.end();) {
    if ((*it)->m_bErased) {
      it = EraseChara(g_CharaList, it);
      ++nSwept;
    } else {
      ++it;
    }
  }
  g_nMarked = 0;
  return nSwept;
}
