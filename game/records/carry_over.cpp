// The player's status carried from one stage to the next: which items the
// system data's stock switches carry, where each is kept, and how a death
// drops some of them again.
#include "base/guarded_access.h"
#include "data_model/system_data.h"
#include "game/records/save_data.h"

namespace {

using S = cSaveData;

// Copies the character entry fields of one carry-over item; false for the
// items the carry record keeps as numbers.
bool CopyEntryItem(int nItem, cEdChara& to, const cEdChara& from) {
  // The entry fields belonging to one item are copied together, so a graphic number does not
  // arrive without its kind and shift. HP, SP, time, lives and BGM have no case here and reach the
  // default.
  switch (nItem) {
    case S::kItemGraphic:
      to.m_byGraphicKind = from.m_byGraphicKind;
      to.m_wGraphicNo = from.m_wGraphicNo;
      to.m_sGraphicShift = from.m_sGraphicShift;
      return true;
    case S::kItemAnimeSet:
      to.m_wAnimeSet = from.m_wAnimeSet;
      return true;
    case S::kItemZ:
      to.m_byZ = from.m_byZ;
      return true;
    case S::kItemTransparent:
      to.m_bTransparent = from.m_bTransparent;
      return true;
    case S::kItemEffect:
      to.m_wInitEffect = from.m_wInitEffect;
      to.m_byInitEffectRun = from.m_byInitEffectRun;
      to.m_bInitEffectLoop = from.m_bInitEffectLoop;
      return true;
    case S::kItemFixDir:
      to.m_bFixDir = from.m_bFixDir;
      return true;
    case S::kItemFly:
      to.m_byFly = from.m_byFly;
      return true;
    case S::kItemInvincible:
      to.m_byInvincible = from.m_byInvincible;
      to.m_byInvincibleColor = from.m_byInvincibleColor;
      return true;
    case S::kItemGiant:
      to.m_byGiant = from.m_byGiant;
      return true;
    case S::kItemScrollSync:
      to.m_bAutoScrollSync = from.m_bAutoScrollSync;
      return true;
    case S::kItemVision:
      to.m_byVisionShape = from.m_byVisionShape;
      to.m_byVisionRange = from.m_byVisionRange;
      return true;
    case S::kItemMaxHP:
      to.m_nHP = from.m_nHP;
      return true;
    case S::kItemMaxSP:
      to.m_nSP = from.m_nSP;
      return true;
    case S::kItemBodyRange:
      to.m_byBodyHitRange = from.m_byBodyHitRange;
      return true;
    case S::kItemBodyPower:
      to.m_nBodyPower = from.m_nBodyPower;
      return true;
    case S::kItemBodyImpact:
      to.m_cBodyImpact = from.m_cBodyImpact;
      return true;
    case S::kItemDefense:
      to.m_nDefense = from.m_nDefense;
      return true;
    case S::kItemImpactResist:
      to.m_byImpactResist = from.m_byImpactResist;
      return true;
    case S::kItemStopEase:
      to.m_wStopEase = from.m_wStopEase;
      return true;
    case S::kItemFlow:
      to.m_vFlow = from.m_vFlow;
      return true;
    default:
      return false;
  }
}

bool IsOn(const std::vector<uint8_t>& bbSwitch, int nItem) {
  // A switch list shorter than the item count reads as off for the rest, and a negative item
  // becomes a huge index and reads as off too.
  return static_cast<size_t>(nItem) < bbSwitch.size() && bbSwitch[static_cast<size_t>(nItem)] != 0;
}

}  // namespace

void cSaveData::StoreCarryOver(int nPlayer, const cEdChara& entry, int32_t nHP, int32_t nSP, int32_t nEffect,
                               int32_t nEffectRun, int32_t nEffectLoop, int32_t nTime, int32_t nLives,
                               int32_t nBgm) {
  m_bCarry = 1;
  cCarryRecord& carry = VecAtFw(m_vCarry, nPlayer);
  // The running effect, not the entry's start effect, is what goes on.
  cEdChara running = entry;
  running.m_wInitEffect = static_cast<uint16_t>(nEffect);
  running.m_byInitEffectRun = static_cast<uint8_t>(nEffectRun);
  running.m_bInitEffectLoop = static_cast<uint8_t>(nEffectLoop);
  for (int k = 0; k < static_cast<int>(kCarryItems); ++k) {
    // An item that is switched off keeps the value and flag of an earlier store.
    if (!IsOn(g_SystemData.m_bbStock, k)) continue;
    switch (k) {
      case kItemHP:
        carry.m_nHP = nHP;
        break;
      case kItemSP:
        carry.m_nSP = nSP;
        break;
      case kItemTime:
        carry.m_nTime = nTime;
        break;
      case kItemLives:
        carry.m_nLives = nLives;
        break;
      case kItemBgm:
        carry.m_nBgm = nBgm;
        break;
      default:
        // The result can be ignored: the five items without entry fields have their own cases
        // above.
        CopyEntryItem(k, carry.m_Chara, running);
    }
    // The flag is kept per item, not per player, while the values lie in each player's own record.
    VecAtFw(m_vCarryFlag, k) = 1;
  }
}

int cSaveData::RestoreCarryOver(int nPlayer, cEdChara& entry, cCarriedStage* pStage) {
  // Without a stored record the entry and pStage are left untouched.
  if (!m_bCarry) return 0;
  const cCarryRecord& carry = VecAtFw(m_vCarry, nPlayer);
  for (int k = 0; k < static_cast<int>(kCarryItems); ++k) {
    // Both must hold: the switch says the item is carried at all, the flag that a value was stored
    // and not dropped since.
    if (!IsOn(g_SystemData.m_bbStock, k) || VecAtFw(m_vCarryFlag, k) == 0) continue;
    if (k == kItemTime) {
      // A caller that passes no pStage skips time and BGM but still gets the lives, which go
      // straight into this save record.
      if (pStage != nullptr) {
        pStage->bTime = 1;
        pStage->nTime = carry.m_nTime;
      }
    } else if (k == kItemLives) {
      m_nLives = carry.m_nLives;
    } else if (k == kItemBgm) {
      if (pStage != nullptr) {
        pStage->bBgm = 1;
        pStage->nBgm = carry.m_nBgm;
      }
    } else if (CopyEntryItem(k, entry, carry.m_Chara) && k == kItemGraphic && entry.m_wGraphicNo == 0) {
      // Graphic 0 marks an empty entry; a player always has a picture.
      entry.m_wGraphicNo = 1;
    }
  }
  // 1 means a carry record exists, even if no item was copied. HP and SP do nothing in the loop,
  // as CopyEntryItem refuses them; CarriedHpSp supplies them.
  return 1;
}

// Each value is replaced only when its item is carried, so the caller passes in the HP and SP it
// would otherwise use. These are the current values; the maxima travel with the entry.
void cSaveData::CarriedHpSp(int nPlayer, int32_t& nHP, int32_t& nSP) {
  if (!m_bCarry) return;
  const cCarryRecord& carry = VecAtFw(m_vCarry, nPlayer);
  if (IsOn(g_SystemData.m_bbStock, kItemHP) && VecAtFw(m_vCarryFlag, kItemHP) != 0) nHP = carry.m_nHP;
  if (IsOn(g_SystemData.m_bbStock, kItemSP) && VecAtFw(m_vCarryFlag, kItemSP) != 0) nSP = carry.m_nSP;
}

void cSaveData::DropCarryOver() {
  for (int k = 0; k < static_cast<int>(kCarryItems); ++k) {
    // Only the flags are cleared. The old values stay in the records, unread until StoreCarryOver
    // sets the flag again, and m_bCarry is not touched, so RestoreCarryOver still returns 1 after
    // a store even when every item was dropped.
    if (IsOn(g_SystemData.m_bbStockReset, k)) VecAtFw(m_vCarryFlag, k) = 0;
  }
}
