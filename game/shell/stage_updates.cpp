// The per-step updates of the stage play scene outside the block tests:
// which objects take part, the time limit and the play time, the effects
// of the floor block under the hero and of the item it carries, and the
// life check after damage.
#include <algorithm>

#include "data_model/ed_block.h"
#include "data_model/system_data.h"
#include "game/objects/aim.h"
#include "game/objects/chara.h"
#include "game/objects/cond_eval.h"
#include "game/objects/item.h"
#include "game/objects/player.h"
#include "game/objects/shot.h"
#include "game/objects/stage_objects.h"
#include "game/shell/frame_stats.h"
#include "game/shell/scene_stage.h"

namespace {

// Built-in sounds of this part.
enum : int { kSoundHeroDies = 8, kSoundCharaDies = 9, kSoundSpring = 10 };

// Floor effect kinds of a block's action.
enum : int { kActionJump = 1, kActionNoJump = 2, kActionSpeed = 3, kActionLeft = 4, kActionRight = 5 };

constexpr int32_t kTimeMax = 999;
constexpr int32_t kPlayTimeMax = 599999;  // hundredths of a second

// The item entry a block carries; null for none.
cEdItem* BlockItem(const cEdBlock& block) {
  cEdItem* pEntry = FindItemEntry(block.m_byItemPlt, static_cast<int16_t>(block.m_wItemIndex));
  return pEntry != nullptr && pEntry->m_wGraphicNo != 0 ? pEntry : nullptr;
}

}  // namespace

void cSceneStage::UpdateActivity() {
  if (cCharaBase* pHero = Hero()) {
    pHero->m_bActive = 1;
    pHero->m_bOnScreen = 1;
  }
  m_Signals.assign(kSignals, 0);
  const cCondContext ctx = StageCondContext(*this);
  for (cCharaBase* p : g_CharaList) {
    cChara& chara = static_cast<cChara&>(*p);
    if (CheckObjCond(ctx, chara)) {
      chara.m_bActive = 1;
      chara.m_bOnScreen = chara.IsOnScreen();
      chara.TestOnScreen(m_Signals);
    } else {
      chara.m_bActive = 0;
      chara.m_bOnScreen = 0;
    }
  }
  // Signals raised by any character wake the others of their mark.
  for (cCharaBase* p : g_CharaList) {
    cChara& chara = static_cast<cChara&>(*p);
    chara.m_bActiveTick = chara.m_bActive && chara.TestActive(m_Signals) ? 1 : 0;
  }
  for (cItem* pItem : g_ItemList) {
    const int bIn = CheckEntryCond(ctx, pItem->m_Item, pItem->m_byAppeared);
    pItem->m_bActive = bIn ? 1 : 0;
    pItem->m_bOnScreen = bIn ? pItem->IsOnScreen() : 0;
  }
  for (cShot* pShot : m_Shots) {
    pShot->m_bActive = 1;
    pShot->m_bOnScreen = pShot->IsOnScreen();
  }
}

int cSceneStage::CountDownTime(int nDelta) {
  if (m_bNoTimeLimit) return 0;
  // Once per 60 drawn frames, whatever the stage's frame rate.
  if (!EveryNFrames(1, 60)) return 0;
  m_nTimeLeft = std::min(m_nTimeLeft + nDelta, kTimeMax);
  if (m_nTimeLeft > 0) return 0;
  m_nTimeLeft = 0;
  return 1;
}

void cSceneStage::CountPlayTime() {
  if (m_nPlayTime >= kPlayTimeMax) return;
  ++m_nFrameCount;
  m_nPlayTime = static_cast<int32_t>(std::min<int64_t>(int64_t{m_nFrameCount} * 100 / 60, kPlayTimeMax));
}

int cSceneStage::FloorEffect(cCharaBase& chara) {
  cPlayer* pHero = dynamic_cast<cPlayer*>(&chara);
  if (pHero == nullptr || chara.m_bFly) return 0;
  cPlayer& hero = *pHero;
  const int32_t m = std::max(m_nSubSteps, 1);
  int nResult = 0;
  cEdBlock* pBlock = hero.m_pFloorBlock;
  if (pBlock != nullptr && hero.m_nBlockTimer == 0 && cStageWorld::BlockHitKind(pBlock, hero.m_nForce) != 0) {
    const int nAction = pBlock->m_byAction;
    const int32_t v = pBlock->m_nActionX;
    switch (nAction) {
      case kActionJump:
        PlaySE(kSoundSpring);
        hero.m_dVY = JumpSpeedForHeight(v * 16.0, &hero);
        hero.m_bJumping = 1;
        hero.m_nJumpPhase = 0;
        // The jump counts as one that has risen its whole way under the
        // key: the jump command neither starts another jump over it nor
        // cuts it short when the key is let go.
        hero.m_nJumpKeyCount = JumpRiseTicks(hero.m_dVY);
        if (BlockItem(*pBlock) != nullptr) nResult = FloorItem(hero);
        break;
      case kActionNoJump:
        hero.m_bJumpDisabled = 1;
        break;
      case kActionSpeed:
        hero.m_nBlockAction = nAction;
        hero.m_dBlockStrength = v * 0.01;
        hero.m_nBlockTimer = m;
        break;
      case kActionLeft:
      case kActionRight:
        hero.m_nBlockAction = nAction;
        hero.m_dBlockStrength = v * 0.1 / m;
        hero.m_nBlockTimer = m;
        break;
      default:
        break;
    }
    if (nAction != kActionNoJump) hero.m_bJumpDisabled = 0;
  }
  if (hero.m_nBlockTimer > 0) {
    switch (hero.m_nBlockAction) {
      case kActionSpeed:
        hero.m_dVX *= hero.m_dBlockStrength;
        break;
      case kActionLeft:
        hero.m_dVX -= hero.m_dBlockStrength;
        if (hero.m_dWalkX > 0.0) hero.m_dWalkX = 0.0;
        break;
      case kActionRight:
        hero.m_dVX += hero.m_dBlockStrength;
        if (hero.m_dWalkX < 0.0) hero.m_dWalkX = 0.0;
        break;
      default:
        break;
    }
    if (--hero.m_nBlockTimer == 0) SnapToFloor(hero);
  }
  return nResult;
}

int cSceneStage::FloorItem(cCharaBase& chara) {
  cPlayer* pHero = dynamic_cast<cPlayer*>(&chara);
  if (pHero == nullptr || chara.m_bFly) return 0;
  cPlayer& hero = *pHero;
  bool bTaken = false;
  cEdBlock* pBlock = hero.m_pFloorBlock;
  if (pBlock != nullptr && hero.m_nFloorItemWait == 0 &&
      cStageWorld::BlockHitKind(pBlock, hero.m_nForce) != 0) {
    if (cEdItem* pEntry = BlockItem(*pBlock)) {
      cEdItem entry = *pEntry;
      cItem item;
      item.Setup(0, entry, 0);
      item.m_bActive = 1;
      if (const int r = TakeItem(item, hero)) return r;
      hero.m_nFloorItemWait = std::max(m_nSubSteps, 1) * 60;
      bTaken = true;
    }
  }
  if (hero.m_nFloorItemWait > 0) {
    if (hero.m_bAirborne) {
      hero.m_nFloorItemWait = 0;
    } else {
      --hero.m_nFloorItemWait;
      // Another block gives its item at once.
      if (hero.m_pFloorBlock != nullptr && hero.m_pFloorBlock != hero.m_pPrevFloorBlock && !bTaken) {
        hero.m_nFloorItemWait = 0;
        SnapToFloor(hero);
      }
    }
  }
  return 0;
}

int cSceneStage::CheckHeroLife() {
  // Served once per request: a statement that kills again asks anew.
  m_bLifeCheck = 0;
  cCharaBase* pHero = Hero();
  if (pHero != nullptr && pHero->m_nHP <= 0) {
    if (!pHero->m_bDead) {
      PlaySE(kSoundHeroDies);
      if (pHero->Defeat() == 1) {
        ComputeResults();
        m_nPhase = kPhaseResult;
      }
    }
    return 1;
  }
  // Called from inside the play step's walks, and death flows may summon
  // or mark others: the gone are only marked, and the walk under way (or
  // the caller) sweeps them.
  const bool bDeathEffect = g_SystemData.m_bDeathEffectByCmd != 0;
  for (cCharaBase* pChara : g_CharaList) {
    if (pChara->m_bDead || pChara->m_bErased) continue;
    if (pChara->m_bRemoveReq) {
      MarkCharaErased(*pChara);
      continue;
    }
    if (pChara->m_nHP > 0) continue;
    const int r = CheckDefeat(*pChara);
    if (bDeathEffect && r != 1) {
      PlaySE(kSoundCharaDies);
      if (r == 2) return 1;
      continue;
    }
    MarkCharaErased(*pChara);
    if (r != 0) return 1;
  }
  return 0;
}
