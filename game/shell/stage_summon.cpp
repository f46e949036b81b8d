// Summons of the shot code: characters, items and blocks put into the
// running stage at a shot's position.
#include "data_model/ed_block.h"
#include "data_model/ed_chara.h"
#include "data_model/ed_item.h"
#include "data_model/ed_shot.h"
#include "data_model/system_data.h"
#include "game/objects/block_map.h"
#include "game/objects/chara.h"
#include "game/objects/item.h"
#include "game/objects/player.h"
#include "game/objects/stage_objects.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_setup.h"

namespace {

// The summon's life time in tenths of a second, as ticks.
int32_t SummonLifeTicks(const cEdShot& summon, int32_t nSubSteps) {
  // A tenth of a second is 6 drawn frames at 60 a second, each of nSubSteps steps: a life of 25
  // with 4 sub-steps gives 25 * 4 * 6 = 600 ticks.
  return summon.m_sLife * nSubSteps * 6;
}

// Moves all four edges by the same amount, so the size stays, and renews the rectangles derived
// from them.
void ShiftBody(cObj& obj, double dx, double dy) {
  obj.m_dX += dx;
  obj.m_dRight += dx;
  obj.m_dY += dy;
  obj.m_dBottom += dy;
  obj.UpdateRectX();
  obj.UpdateRectY();
}

}  // namespace

void cSceneStage::SummonChara(double x, double y, int nDir, int nGroup, cCharaBase* pParent,
                              const cEdShot& summon, const cEdChara& entry, cShot*) {
  // The palette entry is shared and const, so direction, group and score are overridden in a copy.
  cEdChara copy = entry;
  copy.m_bRight = static_cast<uint8_t>(nDir);
  copy.m_byForce = static_cast<uint8_t>(nGroup);
  if (summon.m_bNoScore) copy.m_nScore = 0;
  const int nClones = copy.m_byCloneNum;
  // The original is number 0, so a clone count of 2 makes three characters and 0 still makes one.
  for (int i = 0; i <= nClones; ++i) {
    cChara* pChara = new cChara();
    pChara->Setup(m_nNextCharaNo, copy, nullptr, x + 16, y + 16, static_cast<int16_t>(i));
    const double dx = CloneOffsetX(copy, i, pChara->m_nDir);
    const double dy = CloneOffsetY(copy, i, pChara->m_nDir);
    pChara->m_dX = x + pChara->m_nCellOfsX + dx;
    pChara->m_dY = y + pChara->m_nCellOfsY + dy;
    // Right and bottom are the last dot inside the body: x 100 with width 32 ends at 131.
    pChara->m_dRight = pChara->m_dX + pChara->m_nWidth - 1;
    pChara->m_dBottom = pChara->m_dY + pChara->m_nHeight - 1;
    if (!g_SystemData.m_bOld759Line) {
      pChara->m_dStartX += dx;
      pChara->m_dStartY += dy;
    }
    // Not yet in any list here, so a character outside the stage can simply be deleted, and its
    // number goes to the next one.
    if (!pChara->IsInStage(1)) {
      delete pChara;
      continue;
    }
    pChara->UpdateRectX();
    pChara->UpdateRectY();
    g_CharaList.push_back(pChara);
    // Blocked where it appears: three positions a dot away are tried.
    static const double kTry[3][2] = {{0, -1}, {-1, 1}, {0, -1}};
    // The shifts add up: measured from the first position the tries are (0, -1), (-1, 0) and (-1,
    // -1).
    bool bBlocked = IsBlocked(*pChara) != 0;
    for (int t = 0; t < 3 && bBlocked; ++t) {
      ShiftBody(*pChara, kTry[t][0], kTry[t][1]);
      bBlocked = IsBlocked(*pChara) != 0;
    }
    // Still the last entry of the list, so pop_back takes out this one, before the delete would
    // leave a dangling pointer there.
    if (bBlocked) {
      g_CharaList.pop_back();
      delete pChara;
      continue;
    }
    // Parent link, life time and group list wait until the place is settled, so a dropped clone
    // leaves no trace in them.
    pChara->LinkParent(pParent);
    if (summon.m_bLife) pChara->m_nLifeTime = SummonLifeTicks(summon, m_nSubSteps);
    // Its hits count for the summoner's attack triggers of the chosen flows.
    pChara->m_bParentCredit = summon.m_bAttack;
    pChara->m_byParentCreditData = summon.m_byFlowId;
    if (pChara->m_nForce >= 0 && pChara->m_nForce < kGroups)
      m_FactionCharas[static_cast<size_t>(pChara->m_nForce)].push_back(pChara);
    ++m_nNextCharaNo;
  }
}

void cSceneStage::SummonItem(double x, double y, cCharaBase*, const cEdShot& summon, const cEdItem& entry) {
  cEdItem copy = entry;
  cItem* pItem = new cItem();
  pItem->Setup(m_nNextItemNo, copy, 0);
  pItem->m_dX = x + copy.m_sOfsX;
  pItem->m_dY = y + copy.m_sOfsY;
  pItem->m_dRight = pItem->m_dX + pItem->m_nWidth - 1;
  pItem->m_dBottom = pItem->m_dY + pItem->m_nHeight - 1;
  if (!pItem->IsInStage(1)) {
    delete pItem;
    return;
  }
  pItem->UpdateRectX();
  pItem->UpdateRectY();
  // Without the flag the item keeps the life time Setup gave it.
  if (summon.m_bLife) pItem->m_nLifeTime = SummonLifeTicks(summon, m_nSubSteps);
  g_ItemList.push_back(pItem);
  ++m_nNextItemNo;
}

int cSceneStage::SummonBlock(double x, double y, cCharaBase*, const cEdShot& summon, const cEdBlock& block) {
  // Rounds to the nearest 32-dot cell: x 47 gives 63 >> 5 = 1, x 48 gives 64 >> 5 = 2. The cast
  // cuts toward zero, so x -17 would also land in column 0; hence the sign is tested on the
  // unrounded sum.
  const int nColumn = static_cast<int>(x + 16.5) >> 5;
  const int nRow = static_cast<int>(y + 16.5) >> 5;
  // Column and row apart: a column past the row would land in the next row.
  if (x + 16.5 < 0 || y + 16.5 < 0 || nColumn >= m_ScrollX.m_nCells || nRow >= m_ScrollY.m_nCells) return 0;
  const int nCell = g_BlockMap.Index(nColumn, nRow);
  cBlockCell* pCell = g_BlockMap.Cell(nCell);
  if (pCell == nullptr) return 0;
  // A block marked against summons holds its cell only while its condition is met; under the old
  // setting it refuses regardless.
  if (pCell->HasBlock() && pCell->pBlock->m_bNoSummon) {
    if (g_SystemData.m_bOld616) return 0;
    cEdBlock& here = *pCell->pBlock;
    if (CheckCondOnce(here.m_vCond, here.m_byCondMode, here.m_bCondOnce, pCell->byFired)) return 0;
  }
  const int nMode = summon.m_bySummonType;
  // Mode 1 only clears the cell; the block passed in is not used.
  if (nMode == 1) {
    pCell->pBlock = nullptr;
    pCell->byFired = 0;
    return 0;
  }
  // Mode 2 toggles. A cell already listed is left alone, so a further summon cannot flip it back.
  // A present block whose condition holds is removed; otherwise the new block is placed below.
  if (nMode == 2) {
    for (int32_t n : m_ToggledCells) {
      if (n == nCell) return 0;
    }
    m_ToggledCells.push_back(nCell);
    if (pCell->HasBlock()) {
      cEdBlock& here = *pCell->pBlock;
      if (CheckCondOnce(here.m_vCond, here.m_byCondMode, here.m_bCondOnce, pCell->byFired)) {
        pCell->pBlock = nullptr;
        pCell->byFired = 0;
        return 0;
      }
    }
  }
  const cBlockCell kept = *pCell;
  // The palette entries stay where they are for the whole play; the map
  // never changes them through the cell.
  pCell->pBlock = const_cast<cEdBlock*>(&block);
  pCell->byFired = 0;
  // The new block must already be in the cell, since the overlap test reads it back from the map.
  // The test also marks the characters it touches, so it runs even when neither fail flag is set.
  const int bRefuse = CheckBlockOverlap(nCell, nColumn, nRow, summon);
  if ((summon.m_bFailHero || summon.m_bFailEnemy) && bRefuse) {
    pCell->pBlock = kept.pBlock;
    pCell->nValue = kept.nValue;
    // In mode 2 the old block returns with its fired mark cleared.
    if (nMode == 0) pCell->byFired = kept.byFired;
  }
  return 0;
}

// Returns 1 at the first overlap whose side has its fail flag set. Other overlapping characters
// are still marked through m_nChangeCount, but the walk ends at that first refusal.
int cSceneStage::CheckBlockOverlap(int nCell, int bx, int by, const cEdShot& summon) {
  cEdBlock* pBlock = g_BlockMap.Block(nCell);
  if (pBlock == nullptr) return 0;
  const double dLeft = bx * 32.0;
  const double dTop = by * 32.0;
  // Stops just short of the next cell: column 3 spans 96 to 127.9, so a body starting at 128 is
  // not touched.
  const double dRight = dLeft + 32 - 0.1;
  const double dBottom = dTop + 32 - 0.1;
  auto covers = [&](cCharaBase& chara) {
    if (chara.m_bDead) return false;
    if (cStageWorld::BlockHitKind(pBlock, chara.m_nForce) == 0) return false;
    // A flyer that passes through blocks is no obstacle (older projects
    // refused anyway).
    if (!g_SystemData.m_bOld836 && chara.m_bFly && chara.m_byBlockMode == cObj::kBlockPass) return false;
    if (!chara.OverlapsRect(dLeft, dTop, dRight, dBottom)) return false;
    chara.m_nChangeCount = 2;
    return true;
  };
  for (cPlayer& player : g_PlayerList) {
    if (covers(player) && summon.m_bFailHero) return 1;
  }
  for (cCharaBase* pChara : g_CharaList) {
    if (!pChara->m_bActive) continue;
    if (covers(*pChara) && summon.m_bFailEnemy) return 1;
  }
  return 0;
}
