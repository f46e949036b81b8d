// The characters and items placed on the stage, created at set-up.
#include "data_model/ed_chara.h"
#include "data_model/ed_item.h"
#include "data_model/system_data.h"
#include "game/objects/chara.h"
#include "game/objects/item.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_setup.h"

namespace {

// The body (and the home position relative moves count from) moved by a
// clone's display offset.
void MoveByCloneOffset(cChara& chara, const cEdChara& entry, int nClone, int bMoveHome) {
  // Needs m_nDir, so Setup must have run. With m_sOfsXClone 16 and m_sOfsX 4, clone 2 moves by 36,
  // or by -36 when m_nDir is 1 and m_bFlipX is set.
  const double dx = CloneOffsetX(entry, nClone, chara.m_nDir);
  const double dy = CloneOffsetY(entry, nClone, chara.m_nDir);
  chara.m_dX += dx;
  chara.m_dRight += dx;
  chara.m_dY += dy;
  chara.m_dBottom += dy;
  if (bMoveHome) {
    chara.m_dStartX += dx;
    chara.m_dStartY += dy;
  }
}

}  // namespace

void cSceneStage::PlaceChara(cCharaList& list, int cx, int cy, int32_t* pCounter, const cEdChara& entry,
                             const cItem* pHeldItem) {
  cEdChara copy = entry;
  const int nClones = copy.m_byCloneNum;
  // Index 0 is the character itself, so m_byCloneNum 3 creates up to four.
  for (int i = 0; i <= nClones; ++i) {
    cChara* pChara = new cChara();
    // The 10 is the margin in cells around the map and 16 is half a 32-dot cell: cx 0 gives 336.
    pChara->Setup(*pCounter, copy, pHeldItem, (cx + 10) * 32 + 16, (cy + 10) * 32 + 16,
                  static_cast<int16_t>(i));
    pChara->SetCellPos(cx, cy);
    MoveByCloneOffset(*pChara, copy, i, !g_SystemData.m_bOld759Line);
    // Tested after the offset, so each clone is judged where it will stand. A rejected one uses up
    // no number, because the counter advances only for characters kept.
    if (!pChara->IsInStage(1)) {
      delete pChara;
      continue;
    }
    pChara->UpdateRectX();
    pChara->UpdateRectY();
    list.push_back(pChara);
    pChara->UpdateScreenRect();
    ++*pCounter;
  }
}

void cSceneStage::PlaceItem(std::list<cItem*>& list, int cx, int cy, int32_t* pCounter,
                            const cEdItem& entry) {
  cEdItem copy = entry;
  cItem* pItem = new cItem();
  pItem->Setup(*pCounter, copy, 1);
  pItem->SetCellPos(cx, cy, 1);
  pItem->m_dX += copy.m_sOfsX;
  pItem->m_dRight += copy.m_sOfsX;
  pItem->m_dY += copy.m_sOfsY;
  pItem->m_dBottom += copy.m_sOfsY;
  if (!pItem->IsInStage(1)) {
    delete pItem;
    return;
  }
  pItem->UpdateRectX();
  pItem->UpdateRectY();
  // From here the list holds the item, and ClearPlayObjects deletes it at the next set-up.
  list.push_back(pItem);
  pItem->UpdateScreenRect();
  ++*pCounter;
}
