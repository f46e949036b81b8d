/*
 * Turns a drawing request into up to two clipped copies, the graphic and its mark. GraphicSource
 * picks a helper by sheet kind; the helper works out a source cell from index, frame and facing,
 * and Clip cuts it to the picture's real size. Helpers may fill part of a blit before failing, so
 * a blit counts only when its flag in the plan is true. No pixels are touched here.
 */
#include "editor/shell/graphic_source.h"

#include <algorithm>

#include "data_model/anime.h"
#include "data_model/chara_bmp.h"
#include "data_model/ed_chara.h"

namespace {

const int kSourceCell = 32;
const int kSmall = 16;
const int kColumnCells = 15;  // cells down one column of the block, character, item and mark sheets
const int kShotColumnCells = 30;
const int kSourceShotCell = 16;
const int kSourceItemColumn = 64;
const int kMirroredFrame = 20;  // frames of a non-character from here on: the mirrored sheet
const int kExcRowFrames = 16;
const int kExcMaxCells = 16;  // a large picture's frames fill rows of 16 cells
const int kMarkCount = 8 * kColumnCells;

// A source rectangle before clipping: wide enough for any field and offset.
struct Rect64 {
  // 64 bits, because a 32-bit frame number times the cell size can exceed 32 bits.
  int64_t x, y, w, h;
};

// Cuts src to the picture and dst with it, in proportion; false when
// nothing is left.
bool Clip(const Rect64& src, const GraphicRect& dst, PictureSize size, GraphicBlit& out) {
  // An empty source or a 0 x 0 picture leaves no overlap and returns here, before the divisions by
  // src.w and src.h.
  const int64_t x0 = std::max<int64_t>(src.x, 0), y0 = std::max<int64_t>(src.y, 0);
  const int64_t x1 = std::min<int64_t>(src.x + src.w, size.nWidth);
  const int64_t y1 = std::min<int64_t>(src.y + src.h, size.nHeight);
  if (x1 <= x0 || y1 <= y0) return false;
  // The target edges that the kept source edges map to.
  const int64_t dx0 = dst.x + (x0 - src.x) * dst.w / src.w;
  // With a source of 0 to 32 in a picture 16 wide and a target 32 wide at x 100, the kept edge 16
  // maps to 116, so the target is 16 wide. Mapping edges rather than widths keeps the scale.
  const int64_t dx1 = dst.x + (x1 - src.x) * dst.w / src.w;
  const int64_t dy0 = dst.y + (y0 - src.y) * dst.h / src.h;
  const int64_t dy1 = dst.y + (y1 - src.y) * dst.h / src.h;
  // Shrinking can round a thin strip away: one kept source pixel at the left of a 32-to-16 copy
  // maps to a target width of 0.
  if (dx1 <= dx0 || dy1 <= dy0) return false;
  out.src = GraphicRect{static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1 - x0),
                        static_cast<int32_t>(y1 - y0)};
  out.dst = GraphicRect{static_cast<int32_t>(dx0), static_cast<int32_t>(dy0), static_cast<int32_t>(dx1 - dx0),
                        static_cast<int32_t>(dy1 - dy0)};
  return true;
}

bool FromSheet(int nSheet, const Rect64& src, const GraphicRect& dst, const cGraphicSizes& sizes,
               GraphicBlit& out) {
  out.bCharaExc = false;
  out.nSheet = nSheet;
  return Clip(src, dst, sizes.Sheet(nSheet), out);
}

// The whole cell, or its top-right quarter.
GraphicRect CellTarget(const GraphicRequest& r) {
  return r.bSmall ? GraphicRect{r.x + kSmall, r.y, kSmall, kSmall} : GraphicRect{r.x, r.y, kSourceCell, kSourceCell};
}

// The animation set of a character record, or null when the record is
// missing or names no set (it then shows only its mark).
const cAnimeSet* CharaAnimeSet(const GraphicRequest& r, const std::vector<cAnimeSet>& vAnimeSet) {
  // The set number comes from loaded data, so it is checked against the list before use.
  if (r.pChara == nullptr || r.pChara->m_wAnimeSet >= vAnimeSet.size()) return nullptr;
  return &vAnimeSet[r.pChara->m_wAnimeSet];
}

// The frames the state switches move a character by: flying, invulnerable,
// blocking, in the record's field order.
int64_t StateShift(const cEdChara& chara, const cAnimeSet& set) {
  // The shifts add up, so a flying, blocking character moves by both amounts.
  int64_t n = 0;
  if (chara.m_byFly != 0) n += set.m_nFlyShift;
  if (chara.m_byInvincible != 0) n += set.m_nInvincibleShift;
  if (chara.m_bBlock != 0) n += set.m_nBlockShift;
  return n;
}

int Facing(const cEdChara& chara) {
  return chara.m_bRight != 0 ? 1 : 0;
}

bool CharaPicture(const GraphicRequest& r, const cGraphicSizes& sizes,
                  const std::vector<cAnimeSet>& vAnimeSet, GraphicBlit& out) {
  // Each file holds 15 characters, one per row, with frames running to the right. Index 31 is file
  // 2, row 1. Each file has two neighbouring sheets, plain and mirrored, hence the factor 2 in the
  // sheet number.
  const int64_t nFile = r.nIndex / kColumnCells;
  if (nFile >= kCharaSheetFiles) return false;
  int64_t nFrame = r.nFrame;
  int nMirrored = 0;
  if (r.nRecordKind == kGraphicRecChara) {
    const cAnimeSet* pSet = CharaAnimeSet(r, vAnimeSet);
    if (pSet == nullptr) return false;
    nFrame += StateShift(*r.pChara, *pSet);
    nMirrored = Facing(*r.pChara);
  } else if (nFrame >= kMirroredFrame) {
    // Without a character record the frame number also carries the facing: frame 23 means frame 3
    // of the mirrored sheet.
    nMirrored = 1;
    nFrame -= kMirroredFrame;
  }
  // A negative frame puts the cell left of the picture, where Clip rejects it.
  const Rect64 src{nFrame * kSourceCell, int64_t{r.nIndex % kColumnCells} * kSourceCell, kSourceCell, kSourceCell};
  return FromSheet(kEditSheetChara + static_cast<int>(nFile) * 2 + nMirrored, src, CellTarget(r), sizes, out);
}

bool ShotPicture(const GraphicRequest& r, const cGraphicSizes& sizes, GraphicBlit& out) {
  int nSheet = kEditSheetShot;
  if (r.nRecordKind == kGraphicRecChara) {
    if (r.pChara == nullptr) return false;
    // The small form keeps the plain sheet whatever the facing.
    if (!r.bSmall && Facing(*r.pChara) == 1) nSheet = kEditSheetShotMirrored;
  }
  // Index 65 is column 2, row 5, so the source starts at (64, 80); columns are 32 pixels apart
  // though a shot is 16 wide.
  const Rect64 src{int64_t{r.nIndex / kShotColumnCells} * kSourceCell,
                   int64_t{r.nIndex % kShotColumnCells} * kSourceShotCell, kSourceShotCell, kSourceShotCell};
  // Centres the shot: 16 x 16 in the full cell, or 8 x 8 in its top-right quarter.
  const GraphicRect dst =
      r.bSmall ? GraphicRect{r.x + 20, r.y + 4, 8, 8} : GraphicRect{r.x + 8, r.y + 8, 16, 16};
  return FromSheet(nSheet, src, dst, sizes, out);
}

bool CharaExcPicture(const GraphicRequest& r, const cGraphicSizes& sizes,
                     const std::vector<cAnimeSet>& vAnimeSet, const std::vector<cBmp_CharaExc>& vCharaExc,
                     GraphicBlit& out) {
  // The index is positive here, since GraphicSource returns early otherwise, so the cast to an
  // unsigned type can't wrap.
  if (static_cast<size_t>(r.nIndex) >= vCharaExc.size()) return false;
  int64_t nFrame = r.nFrame;
  int nFacing = 0;
  if (r.nRecordKind == kGraphicRecChara) {
    const cAnimeSet* pSet = CharaAnimeSet(r, vAnimeSet);
    if (pSet == nullptr) return false;
    nFrame += StateShift(*r.pChara, *pSet);
    nFacing = Facing(*r.pChara);
  }
  const cBmp_CharaExc& rec = vCharaExc[static_cast<size_t>(r.nIndex)];
  Rect64 src{};
  GraphicRect dst = CellTarget(r);
  if (rec.m_bGiant != 0) {
    // A size from a damaged file leaves no frame to find.
    const int64_t n = rec.m_nGiantSize;
    // This also keeps nPerRow at 1 or more, so the divisions below never divide by zero.
    if (n < 1 || n > kExcMaxCells) return false;
    // With size 3 a row holds 5 frames, so frame 7 is column 2, row 1, and its 96 x 96 source
    // starts at (192, 96). The target stays one cell, so a large picture is scaled down.
    const int64_t nPerRow = kExcMaxCells / n;
    src = Rect64{nFrame % nPerRow * n * kSourceCell, nFrame / nPerRow * n * kSourceCell, n * kSourceCell, n * kSourceCell};
  } else {
    src = Rect64{nFrame % kExcRowFrames * kSourceCell, nFrame / kExcRowFrames * kSourceCell, kSourceCell, kSourceCell};
  }
  out.bCharaExc = true;
  // Each record has two consecutive pictures, one per facing: record 4 uses 8 and 9.
  out.nSheet = 2 * r.nIndex + nFacing;
  return Clip(src, dst, sizes.CharaExc(static_cast<size_t>(out.nSheet)), out);
}

}  // namespace

bool MarkSource(int32_t x, int32_t y, int32_t nMark, int32_t bSmall, const cGraphicSizes& sizes,
                GraphicBlit& out) {
  // The mark sheet holds 8 columns of 15.
  if (nMark < 0 || nMark >= kMarkCount) return false;
  // Mark 17 is column 1, row 2, so its source starts at (32, 64).
  const Rect64 src{nMark / kColumnCells * kSourceCell, nMark % kColumnCells * kSourceCell, kSourceCell, kSourceCell};
  const GraphicRect dst =
      bSmall ? GraphicRect{x + kSmall, y, kSmall, kSmall} : GraphicRect{x, y, kSourceCell, kSourceCell};
  return FromSheet(kEditSheetMark, src, dst, sizes, out);
}

GraphicPlan GraphicSource(const GraphicRequest& r, const cGraphicSizes& sizes,
                          const std::vector<cAnimeSet>& vAnimeSet,
                          const std::vector<cBmp_CharaExc>& vCharaExc) {
  GraphicPlan plan;
  // Index 0 or below suppresses the mark as well, and the helpers can rely on a positive index.
  if (r.nIndex <= 0) return plan;
  switch (r.nSheetKind) {
    case kGraphicBlock: {
      const Rect64 src{int64_t{r.nIndex / kColumnCells} * kSourceCell, int64_t{r.nIndex % kColumnCells} * kSourceCell,
                       kSourceCell, kSourceCell};
      plan.bPicture = FromSheet(kEditSheetBlock, src, CellTarget(r), sizes, plan.picture);
      break;
    }
    case kGraphicChara:
      plan.bPicture = CharaPicture(r, sizes, vAnimeSet, plan.picture);
      break;
    case kGraphicItem:
      if (r.bSmall) {
        // The mini sheet already has 16 x 16 pictures, so the small form is copied unscaled. Index
        // 16 starts at (32, 16) here, but at (64, 32) on the full-size sheet.
        const Rect64 src{int64_t{r.nIndex / kColumnCells} * kSourceCell, int64_t{r.nIndex % kColumnCells} * kSmall,
                         kSmall, kSmall};
        plan.bPicture = FromSheet(kEditSheetItemMini, src, CellTarget(r), sizes, plan.picture);
      } else {
        const Rect64 src{int64_t{r.nIndex / kColumnCells} * kSourceItemColumn,
                         int64_t{r.nIndex % kColumnCells} * kSourceCell, kSourceCell, kSourceCell};
        plan.bPicture = FromSheet(kEditSheetItem, src, CellTarget(r), sizes, plan.picture);
      }
      break;
    case kGraphicShot:
      plan.bPicture = ShotPicture(r, sizes, plan.picture);
      break;
    case kGraphicCharaExc:
      plan.bPicture = CharaExcPicture(r, sizes, vAnimeSet, vCharaExc, plan.picture);
      break;
    // An unknown sheet kind draws no graphic but can still get its mark.
    default:
      break;
  }
  // Independent of bPicture: a record whose graphic can't be found still shows its mark.
  if (r.nMarkShow != 0) plan.bMark = MarkSource(r.x, r.y, r.nMark, r.bSmall, sizes, plan.mark);
  return plan;
}
