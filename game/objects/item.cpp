/*
 * Prepares, places and draws stage items, and finds the palette entries they are made from. Setup
 * has to come before SetCellPos and Draw, because both read the scale from the entry it copies.
 * SetCellPos then computes the position afresh, and Draw uses the screen rectangle and the
 * animation frame held by the object.
 */
#include "game/objects/item.h"

#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/flow_run.h"
#include "game/objects/graphic_cell.h"
#include "game/objects/play_digest.h"
#include "game/objects/stage_world.h"

const cAnimeSeq::SequenceList& ItemAnimeSeq() {
  static const cAnimeSeq::SequenceList s_list = {
      {FrameEntry(0, 3, 0), FrameEntry(1, 3, 0), {cAnimeSeq::kRestart, 0, 0}}};
  return s_list;
}

void cItem::AdjustPosOnScale(int nNew, int nOld, int) {
  if (nNew == nOld) return;
  // Moves the item up by its base height plus cell offset for each step of scale: from 1 to 3 with
  // height 24 and offset 4, by 2 * 28 = 56.
  m_dY -= static_cast<double>(nNew - nOld) * (m_nBaseHeight + m_nBaseCellOfsY);
  KeepInAreaY(2);
}

void cItem::Setup(int32_t nSerial, cEdItem& entry, int32_t bPlaced) {
  // Corrected in the caller's entry before the copy, so both hold 1.
  if (entry.m_byGiant == 0) entry.m_byGiant = 1;
  m_Item = entry;
  const cStageWorld& world = World();
  const int32_t nW = world.m_nHit[cEdStage::kHitItemCharaW];
  const int32_t nH = world.m_nHit[cEdStage::kHitItemCharaH];
  // The offsets centre the hit box in a 32-pixel cell: a width of 24 gives 16 - 12 = 4 pixels on
  // either side.
  Init(nSerial, 0, 0, 0, m_Item.m_wGraphicNo, &ItemAnimeSeq(), 0, 16 - nW / 2, 16 - nH / 2, nW, nH,
       GraphicCell::kCell, GraphicCell::kCell, 0, kMoveFlyPass, 0);
  m_bScrollSync = 0;
  m_bPlaced = bPlaced;
  if (bPlaced) {
    m_bActive = 1;
  } else {
    SetScale(m_Item.m_byGiant, 1, 1);
  }
  ExpandLoops(m_Item.m_vCmd);
}

void cItem::SetCellPos(int nColumn, int nRow, int bFlag) {
  const cStageWorld& world = World();
  m_dX = (nColumn + world.m_ScrollX.m_nMargin) * 32.0 + m_nBaseCellOfsX + 0.5;
  m_dY = (nRow + world.m_ScrollY.m_nMargin) * 32.0 + m_nBaseCellOfsY;
  const int nScale = m_Item.m_byGiant;
  if (nScale != 1) {
    // Half of the added width goes to the left, which keeps the item centred: scale 3 and width 24
    // add 48 pixels and shift it by 2 * 12 = 24.
    m_dX -= (nScale - 1) * (m_nBaseWidth / 2);
    // The old scale is 1 because the position above was just computed for an unscaled item.
    AdjustPosOnScale(nScale, 1, bFlag);
  }
  KeepInAreaX(2);
  KeepInAreaY(2);
}

void cItem::Draw(const cSurfaceRef& target, int bStopped) const {
  // Leaves before the mark as well, so a hidden item shows neither.
  if (m_Item.m_bTransparent) return;
  // One sequencer holds the frame of the running and the stopped
  // animation alike.
  (void)bStopped;
  const int32_t nFrame = m_Anime.Seq.GetFrame();
  GraphicCell cell;
  const cDotRect& rc = m_rcScreen;
  if (cell.Resolve(GraphicCell::kUseItem, m_Item.m_byGraphicKind, m_nGraphic, m_Item.m_wFrame, this,
                   nFrame < 0 ? 0 : nFrame)) {
    const int32_t nSrc = cell.CellSize();
    const int nMul = nSrc / GraphicCell::kCell;
    if (m_Item.m_byGiant != nMul) {
      DrawSink().BltStretch(target, rc.nLeft, rc.nTop, m_nCellW, m_nCellH, cell.m_StretchSurface,
                            cell.m_nSrcX, cell.m_nSrcY, nSrc, nSrc, 1);
    } else {
      DrawSink().Blt(target, rc.nLeft, rc.nTop, nSrc, nSrc, cell.m_Surface, cell.m_nSrcX, cell.m_nSrcY, 1);
    }
  }
  if (m_Item.m_byMarkShow) DrawMark(target, rc, m_Item.m_byGiant, m_Item.m_wMark);
}

void cItem::AddToDigest(cPlayDigest& digest) const {
  cObj::AddToDigest(digest);
  digest.AddI32(m_nGraphic);
  digest.AddI32(m_bPlaced);
}

cEdItem* FindItemEntry(int nKind, int16_t sIndex) {
  cPltArrays* pPlt = nKind == cItem::kPaletteCommon  ? &g_CommonPlt
                     : nKind == cItem::kPaletteStage ? (g_pSceneStage ? g_pSceneStage->m_pStagePlt : nullptr)
                                                     : nullptr;
  if (!pPlt || sIndex < 0 || static_cast<size_t>(sIndex) >= pPlt->m_vItem.size()) return nullptr;
  // Points into the palette's own vector, so it must not be kept across a change that reallocates
  // the items.
  return &pPlt->m_vItem[static_cast<size_t>(sIndex)];
}
