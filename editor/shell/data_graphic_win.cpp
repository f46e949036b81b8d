/*
 * Works out which rectangles of the loaded picture sheets show a palette entry or placed record,
 * then blits them. The record functions pull the graphic and mark fields out of a block, character
 * or item, PlanOf packs them into a request for GraphicSource, and DrawGraphicPlan carries out the
 * resulting plan. Planning needs no target surface, but both stages read the global sheets, so a
 * plan should be drawn before those sheets are reloaded.
 */
#include "editor/shell/data_graphic_win.h"

#include "data_model/database.h"
#include "data_model/ed_block.h"
#include "data_model/ed_chara.h"
#include "data_model/ed_item.h"
#include "editor/shell/edit_sheets_win.h"
#include "editor/shell/graphic_source.h"

namespace {

// Answers GraphicSource's size queries from the sheets as they are at that moment. It holds no
// state, so a temporary per call is enough; a bad index gives 0 x 0.
class cLoadedSizes : public cGraphicSizes {
 public:
  PictureSize Sheet(int nSheet) const override {
    if (nSheet < 0 || nSheet >= kEditSheetCount) return PictureSize{};
    return SizeOf(g_EditBmp[nSheet]);
  }
  PictureSize CharaExc(size_t nPicture) const override {
    // Each record owns two pictures, so with 3 records 0 to 5 are valid and 6 gives 0 x 0.
    if (nPicture >= g_vCharaExcBmp.size()) return PictureSize{};
    return SizeOf(g_vCharaExcBmp[nPicture]);
  }

 private:
  static PictureSize SizeOf(const cMemDC& dc) {
    // Without a device context the surface counts as empty, whatever its size fields hold.
    return dc.m_hDC != nullptr ? PictureSize{dc.m_nWidth, dc.m_nHeight} : PictureSize{};
  }
};

// The sheet number is not checked here: it must fit the table that bCharaExc selects.
void Draw(cMemDC& dc, const GraphicBlit& b) {
  const cMemDC& src = b.bCharaExc ? g_vCharaExcBmp[static_cast<size_t>(b.nSheet)] : g_EditBmp[b.nSheet];
  if (!b.Scaled()) {
    dc.Blt(b.dst.x, b.dst.y, b.dst.w, b.dst.h, src, b.src.x, b.src.y, 0);
    return;
  }
  // Shrinking drops whole rows and columns: merging the pixels of a
  // picture (or of its mask) would mix colours that are not in it.
  const int nOldMode = SetStretchBltMode(dc.m_hDC, COLORONCOLOR);
  dc.StretchBlt(b.dst.x, b.dst.y, b.dst.w, b.dst.h, src, b.src.x, b.src.y, b.src.w, b.src.h, 0);
  // SetStretchBltMode returns 0 on failure, and then there is no earlier mode to put back.
  if (nOldMode != 0) SetStretchBltMode(dc.m_hDC, nOldMode);
}

GraphicPlan PlanOf(int x, int y, int nRecordKind, int nSheetKind, int nIndex, int nFrame,
                   const cEdChara* pChara, int nMarkShow, int nMark, int bSmall) {
  GraphicRequest r;
  r.x = x;
  r.y = y;
  r.nRecordKind = nRecordKind;
  r.nSheetKind = nSheetKind;
  r.nIndex = nIndex;
  r.nFrame = nFrame;
  r.pChara = pChara;
  r.nMarkShow = nMarkShow;
  r.nMark = nMark;
  r.bSmall = bSmall;
  return GraphicSource(r, cLoadedSizes(), g_Database.m_vAnimeSet, g_Database.m_vBmp_CharaExc);
}

}  // namespace

void DrawDataGraphic(cMemDC& dc, int x, int y, int nRecordKind, int nSheetKind, int nIndex, int nFrame,
                     const cEdChara* pChara, int nMarkShow, int nMark, int bSmall) {
  DrawGraphicPlan(dc,
                  PlanOf(x, y, nRecordKind, nSheetKind, nIndex, nFrame, pChara, nMarkShow, nMark, bSmall));
}

void DrawBlockGraphic(cMemDC& dc, int x, int y, const cEdBlock& block, int bSmall) {
  DrawGraphicPlan(dc, BlockGraphicPlan(x, y, block, bSmall));
}

void DrawCharaGraphic(cMemDC& dc, int x, int y, const cEdChara& chara, int bSmall) {
  DrawGraphicPlan(dc, CharaGraphicPlan(x, y, chara, bSmall));
}

void DrawItemGraphic(cMemDC& dc, int x, int y, const cEdItem& item, int bSmall) {
  DrawGraphicPlan(dc, ItemGraphicPlan(x, y, item, bSmall));
}

GraphicPlan BlockGraphicPlan(int x, int y, const cEdBlock& block, int bSmall) {
  return PlanOf(x, y, kGraphicRecBlock, block.m_byGraphicKind, block.m_wGraphicNo, block.m_wFrame, nullptr,
                block.m_byMarkShow, block.m_wMark, bSmall);
}

// A character passes m_sGraphicShift where blocks and items pass m_wFrame, and also hands over its
// own record.
GraphicPlan CharaGraphicPlan(int x, int y, const cEdChara& chara, int bSmall) {
  return PlanOf(x, y, kGraphicRecChara, chara.m_byGraphicKind, chara.m_wGraphicNo, chara.m_sGraphicShift,
                &chara, chara.m_byMarkShow, chara.m_wMark, bSmall);
}

GraphicPlan ItemGraphicPlan(int x, int y, const cEdItem& item, int bSmall) {
  return PlanOf(x, y, kGraphicRecItem, item.m_byGraphicKind, item.m_wGraphicNo, item.m_wFrame, nullptr,
                item.m_byMarkShow, item.m_wMark, bSmall);
}

// The mark goes second so that it lies over the picture; either may be absent.
void DrawGraphicPlan(cMemDC& dc, const GraphicPlan& plan) {
  if (plan.bPicture) Draw(dc, plan.picture);
  if (plan.bMark) Draw(dc, plan.mark);
}

void DrawMark(cMemDC& dc, int x, int y, int nMark, int bSmall) {
  GraphicBlit b;
  if (MarkSource(x, y, nMark, bSmall, cLoadedSizes(), b)) Draw(dc, b);
}
