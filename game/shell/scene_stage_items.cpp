// The hero's item pass and the scene's item take.
#include <cstddef>
#include <list>

#include "game/objects/item.h"
#include "game/objects/player.h"
#include "game/objects/stage_objects.h"
#include "game/shell/scene_stage.h"

namespace {

const int kTrigItemHit = 8;  // "アイテムに当たった時"

bool Touches(const cHitBox& box, const cItem& item) {
  return item.OverlapsRect(box.dLeft, box.dTop, box.dRight, box.dBottom) != 0;
}

}  // namespace

int cSceneStage::TakeItem(cItem& item, cCharaBase& taker) {
  return ::TakeItem(&item, taker);
}

int cSceneStage::TakeItems(cCharaBase& hero) {
  // Only a player has an item rectangle and a touched list.
  auto* pHero = dynamic_cast<cPlayer*>(&hero);
  if (!pHero) return 0;
  // Items summoned by the item commands wait for the next pass; the walk
  // itself is the only one that takes an item out of the list.
  const size_t nItems = g_ItemList.size();
  auto it = g_ItemList.begin();
  for (size_t k = 0; k < nItems && it != g_ItemList.end(); ++k) {
    cItem* pItem = *it;
    const int nType = pItem->m_Item.m_byTakeType;
    if (!pItem->m_bActive || nType == cItem::kTakeNever) {
      ++it;
      continue;
    }
    if (!Touches(pHero->m_HitItem, *pItem)) {
      // Left: an item taken again may be taken once more.
      if (nType == cItem::kTakeAgain) pHero->ForgetTouch(pItem->m_nSerial);
      ++it;
      continue;
    }
    hero.FireTrigger(kTrigItemHit);
    if (nType == cItem::kTakeAgain) {
      if (!pHero->IsNotTouching(pItem->m_nSerial)) {
        ++it;
        continue;
      }
      pHero->Touch(pItem->m_nSerial);
    }
    const int r = TakeItem(*pItem, hero);
    if (nType == cItem::kTakeOnce) {
      it = g_ItemList.erase(it);
      delete pItem;
    } else {
      ++it;
    }
    if (r) return r;
  }
  return 0;
}
