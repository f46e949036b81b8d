// The item take: what a character gets from an item it touched, was given
// by a shot, found in a block or took from a defeated character.
#include <cstdint>

#include "data_model/ed_item.h"
#include "game/objects/chara_base.h"
#include "game/objects/item.h"
#include "game/objects/msg_obj.h"
#include "game/objects/stage_world.h"

int TakeItem(cItem* pItem, cCharaBase& taker) {
  if (!pItem || !pItem->m_bActive) return 0;
  cEdItem& record = pItem->m_Item;
  if (record.m_wGraphicNo == 0 || record.m_byTakeType == cItem::kTakeNever) return 0;
  // The popup keeps the picture numbers, never the item: a temporary item
  // is gone long before its popup.
  if (record.m_bShowOverHead)
    ShowItemPopup(taker, record.m_byGraphicKind, record.m_wGraphicNo, record.m_wFrame);
  World().Services().PlayDbSE(record.m_wSound);
  return taker.ExecItemCmds(record.m_vCmd);
}

int TakeItemOfEntry(int nKind, int nIndex, cCharaBase& taker) {
  if (nIndex < INT16_MIN || nIndex > INT16_MAX) return 0;
  const cEdItem* pEntry = FindItemEntry(nKind, static_cast<int16_t>(nIndex));
  if (!pEntry) return 0;
  // Lives on this frame until the take and everything it started are over.
  cEdItem copy = *pEntry;
  cItem item;
  item.Setup(0, copy, 1);
  return World().Services().TakeItem(item, taker);
}
