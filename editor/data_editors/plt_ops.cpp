/*
 * Applies palette edits directly to the record arrays of the common palette or the stage and keeps
 * the shared editor state in step. A PltView picks one array; the templates copy, paste, insert
 * and delete through it, while clipboard, selection and brush live in g_StageEdit and are
 * corrected as entry numbers shift. InsertClip is built from InsertNew, PasteAt and DeleteAt, in
 * that order. SetEntryCount calls AfterPltEdit itself; after the other editing templates the
 * caller has to do so. The functions at the end compute menu states, rows and cell numbers from
 * their arguments alone.
 */
#include "editor/data_editors/plt_ops.h"

#include <algorithm>
#include <memory>

#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/inherit.h"
#include "data_model/prj_option.h"
#include "data_model/stage_palette.h"
#include "editor/data_editors/data_move.h"
#include "editor/shell/stage_edit.h"

namespace {

// The highest entry count, leaving out the empty entry 0: with it the array holds kPltEntryLimit
// records.
const int kMaxCount = static_cast<int>(kPltEntryLimit) - 1;

// What the operations need of a record class.
template <class T>
struct PltKind;
// Member pointers let one template body reach the array and clipboard slot of its record type. The
// primary template has no body, so a type without a specialization fails to compile.
template <>
struct PltKind<cEdBlock> {
  static constexpr std::vector<cEdBlock> cPltArrays::*pmPlt = &cPltArrays::m_vBlock;
  static constexpr std::shared_ptr<cEdBlock> cStageEdit::*pmClip = &cStageEdit::m_spClipBlock;
  static const cEdBlock& Default() { return g_PrjOption.m_DefBlock; }
};
template <>
struct PltKind<cEdChara> {
  static constexpr std::vector<cEdChara> cPltArrays::*pmPlt = &cPltArrays::m_vChara;
  static constexpr std::shared_ptr<cEdChara> cStageEdit::*pmClip = &cStageEdit::m_spClipChara;
  static const cEdChara& Default() { return g_PrjOption.m_DefChara; }
};
template <>
struct PltKind<cEdItem> {
  static constexpr std::vector<cEdItem> cPltArrays::*pmPlt = &cPltArrays::m_vItem;
  static constexpr std::shared_ptr<cEdItem> cStageEdit::*pmClip = &cStageEdit::m_spClipItem;
  static const cEdItem& Default() { return g_PrjOption.m_DefItem; }
};

// The view points to the global vector, not to its elements, so it stays usable after an insertion
// reallocates the storage.
template <class T>
PltView<T> ViewOf(int bStage, int nKind) {
  PltView<T> v;
  v.pPlt = bStage ? &(g_Stage.*PltKind<T>::pmPlt) : &(g_CommonPlt.*PltKind<T>::pmPlt);
  v.bStage = bStage;
  v.nKind = nKind;
  return v;
}

template <class T>
int Count(const PltView<T>& v) {
  return static_cast<int>(v.pPlt->size());
}

// A new stage entry k inherits from the common entry k by the defaults.
template <class T>
void LinkStageEntry(T& record, int nKind, int nIndex) {
  InitInherit(record, nKind, static_cast<int>(g_PrjOption.DefInheritPlt[cPrjOption::kRelStage][nKind]),
              nIndex, g_PrjOption.DefInheritCheck[cPrjOption::kRelStage][nKind]);
}

template <class T>
void LoadBrushOf(std::vector<T>& vBrush, int nKind) {
  cStageEdit& e = g_StageEdit;
  // Index -1 means no selection. The brush and its size then stay as they are, and likewise for an
  // empty palette.
  if (e.m_nSelIndex == -1) return;
  const std::vector<T>& vPlt = *ViewOf<T>(e.m_bSelFromStage, nKind).pPlt;
  if (vPlt.empty()) return;
  vBrush.assign(1, T());
  // A selection of 12 in a palette cut to 10 entries is rewritten to 0, and the brush gets entry 0
  // without a link.
  if (e.m_nSelIndex < 0 || e.m_nSelIndex >= static_cast<int>(vPlt.size())) {
    e.m_nSelIndex = 0;
    vBrush[0] = vPlt[0];
  } else {
    const int nRel = e.m_bSelFromStage ? cPrjOption::kRelStagePlace : cPrjOption::kRelCommonPlace;
    vBrush[0] = vPlt[static_cast<size_t>(e.m_nSelIndex)];
    InitInherit(vBrush[0], nKind, static_cast<int>(g_PrjOption.DefInheritPlt[nRel][nKind]), e.m_nSelIndex,
                g_PrjOption.DefInheritCheck[nRel][nKind]);
  }
  e.m_nBrushW = 1;
  e.m_nBrushH = 1;
}

// The stage's records of a kind inherit again, and so does the brush, which
// places copies of them.
template <class T>
void InheritAgain(std::vector<T>& vBrush, void (cEdStage::*pfnInherit)()) {
  (g_Stage.*pfnInherit)();
  // The binding has to be in scope while the brush inherits, and the stage comes first so that the
  // brush meets entries that are up to date.
  cPltBinding bind(cPltBinding::kStage, &g_Stage);
  InheritPlaced(vBrush);
}

}  // namespace

PltView<cEdBlock> BlockPlt(int bStage) {
  return ViewOf<cEdBlock>(bStage, kEntryBlock);
}
PltView<cEdChara> CharaPlt(int bStage) {
  return ViewOf<cEdChara>(bStage, kEntryChara);
}
PltView<cEdItem> ItemPlt(int bStage) {
  return ViewOf<cEdItem>(bStage, kEntryItem);
}

template <class T>
void CopyToClip(const PltView<T>& view, int n, int bCut) {
  if (n < 0 || n >= Count(view)) return;
  cStageEdit& e = g_StageEdit;
  // A separate copy, so later edits of the palette do not reach the clipboard. Cutting removes
  // nothing yet: it sets the flag, and InsertClip deletes the source.
  e.*PltKind<T>::pmClip = std::make_shared<T>((*view.pPlt)[static_cast<size_t>(n)]);
  e.m_bClipValid = 1;
  e.m_bClipCut = bCut ? 1 : 0;
  e.m_nClipIndex = n;
  e.m_bClipFromStage = view.bStage;
}

// Tests the slot but neither the filled nor the cut flag, which callers check first. Entry 0 is
// never overwritten. After an append to 10 entries, n = 9999 is clamped to 10, the new last entry.
template <class T>
void PasteAt(const PltView<T>& view, int n) {
  const std::shared_ptr<T>& spClip = g_StageEdit.*PltKind<T>::pmClip;
  if (!spClip || n < 1 || Count(view) < 2) return;
  T& entry = (*view.pPlt)[static_cast<size_t>(std::min(n, Count(view) - 1))];
  entry = *spClip;
  // A stage entry inherits only from the common palette, a common entry
  // from nothing.
  if (!view.bStage || entry.m_byParentKind == kParentStage) entry.m_byParentKind = 0;
}

template <class T>
void InsertNew(const PltView<T>& view, int n) {
  // Entry 0 stays the empty entry; entry numbers fit 16 bits.
  if (n < 1 || Count(view) < 1 || Count(view) >= static_cast<int>(kPltEntryLimit)) return;
  std::vector<T>& v = *view.pPlt;
  // The link below needs the real position, not n: with 10 entries, n = 9999 becomes 10.
  const int nAt = std::min(n, Count(view));
  v.insert(v.begin() + nAt, PltKind<T>::Default());
  if (view.bStage) LinkStageEntry(v[static_cast<size_t>(nAt)], view.nKind, nAt);
  cStageEdit& e = g_StageEdit;
  // A clipboard source at or behind n has moved up by one. The selection keeps its number, so a
  // selected n now denotes the new entry.
  if (e.m_bClipValid && e.m_bClipFromStage == view.bStage && e.m_nClipIndex >= n) ++e.m_nClipIndex;
}

template <class T>
void InsertClip(const PltView<T>& view, const PltView<T>& twin, int n) {
  cStageEdit& e = g_StageEdit;
  // The filled flag is shared by the kinds; this kind's slot may be empty.
  if (!e.m_bClipValid || !(e.*PltKind<T>::pmClip)) return;
  const int nBefore = Count(view);
  InsertNew(view, n);
  // At the size limit nothing was inserted, and pasting would overwrite an existing entry. The
  // clipboard stays filled.
  if (Count(view) == nBefore) return;
  PasteAt(view, n);
  if (!e.m_bClipCut) return;
  // InsertNew has already shifted the source number: cut 4 and insert at 2 in the same palette,
  // and the source to delete is 5.
  DeleteAt(e.m_bClipFromStage == view.bStage ? view : twin, e.m_nClipIndex);
  // DeleteAt refuses a source number of 0 and then leaves the flags set, so they are cleared here
  // too.
  e.m_bClipValid = 0;
  e.m_bClipCut = 0;
}

template <class T>
int DeleteAt(const PltView<T>& view, int n) {
  if (n < 1 || n >= Count(view)) return 0;
  std::vector<T>& v = *view.pPlt;
  v.erase(v.begin() + n);
  cStageEdit& e = g_StageEdit;
  if (e.m_bClipValid && e.m_bClipFromStage == view.bStage) {
    if (e.m_nClipIndex == n) {
      e.m_bClipValid = 0;
      e.m_bClipCut = 0;
    } else if (e.m_nClipIndex > n) {
      --e.m_nClipIndex;
    }
  }
  // A selection in the other palette, at entry 0 or before n still names the same entry. With 5
  // selected, deleting 3 selects 4 and deleting 5 selects 0; both rebuild the brush.
  if (e.m_bSelFromStage != view.bStage || e.m_nSelIndex < 1 || e.m_nSelIndex < n) return 0;
  e.m_nSelIndex = e.m_nSelIndex == n ? 0 : e.m_nSelIndex - 1;
  LoadPltBrush(view.nKind);
  return 1;
}

template <class T>
void SetEntryCount(const PltView<T>& view, int nCount) {
  nCount = std::max(1, std::min(nCount, kMaxCount));
  std::vector<T>& v = *view.pPlt;
  const int nOld = Count(view);
  // One more than nCount, for entry 0. The loop below links just the added numbers and makes no
  // pass when the palette shrinks.
  v.resize(static_cast<size_t>(nCount) + 1, PltKind<T>::Default());
  if (view.bStage) {
    for (int k = nOld; k <= nCount; ++k) LinkStageEntry(v[static_cast<size_t>(k)], view.nKind, k);
  }
  // The clipboard's source number could lie past the new end.
  g_StageEdit.ClearPltClipboard();
  AfterPltEdit(view.nKind, view.bStage, !view.bStage);
}

void AfterPltEdit(int nKind, int bStageChanged, int bCommonChanged) {
  cStageEdit& e = g_StageEdit;
  if (nKind < kEntryBlock || nKind > kEntryItem) return;
  // The whole chain, whichever palette changed: a cut entry inserted into
  // the other palette moves the entries of both, and a pasted stage entry
  // takes its own common parent's groups.
  if (nKind == kEntryBlock) InheritAgain(e.m_vBrushBlock, &cEdStage::InheritCommonBlock);
  if (nKind == kEntryChara) InheritAgain(e.m_vBrushChara, &cEdStage::InheritCommonChara);
  if (nKind == kEntryItem) InheritAgain(e.m_vBrushItem, &cEdStage::InheritCommonItem);
  if (bStageChanged) e.g_bStageModified = 1;
  if (bCommonChanged) e.g_bCommonPltModified = 1;
  g_Stage.ValidateEntries(1);
  g_CommonPlt.ValidateEntries(1);
}

void LoadPltBrush(int nKind) {
  cStageEdit& e = g_StageEdit;
  if (nKind == kEntryBlock) LoadBrushOf(e.m_vBrushBlock, nKind);
  if (nKind == kEntryChara) LoadBrushOf(e.m_vBrushChara, nKind);
  if (nKind == kEntryItem) LoadBrushOf(e.m_vBrushItem, nKind);
}

// Entry 0 leaves at most the two append items, 40151 and 40152, enabled. A cut record can be
// inserted but not pasted, because it is InsertClip that removes the source.
std::vector<std::pair<int, int>> PltPopupEnables(int nEntry, int bClipValid, int bClipCut) {
  const int bEntry = nEntry != 0;
  return {{40141, bEntry},
          {40142, bEntry},
          {40143, bEntry},
          {40144, bEntry && bClipValid && !bClipCut},
          {40147, bEntry && bClipValid},
          {40146, bEntry},
          {40145, bEntry},
          {40151, bClipValid ? 1 : 0},
          {40152, 1}};
}

// A wheel notch is 120: 240 gives -2, 60 gives 0, and -240 still gives 1.
int PltWheelRows(int nDelta) {
  // Every upward turn scrolls up by its notches; a downward one a row.
  if (nDelta > 0) return -(nDelta / 120);
  return 1;
}

// With nHeight 480 and nContent 320, row 2 stays (384 < 480) and row 7 becomes 160 / 32 = 5. A
// height no greater than nContent gives row 0.
int PltFirstRowAfterSize(int nFirstRow, int nHeight, int nContent) {
  if (nContent + nFirstRow * 32 < nHeight) return nFirstRow;
  return std::max(0, (nHeight - nContent) / 32);
}

// An empty palette still counts as one row; 8 entries fill one row and 9 need two.
int PltRows(int nEntries) {
  return (std::max(nEntries, 1) - 1) / 8 + 1;
}

// Point (70, 40) with first row 2 gives (2 + 1) * 8 + 2 = 26. Callers rule out negative points and
// x from 256 up, which would land in a neighbouring cell; the result may still lie past the last
// entry.
int PltCellAt(int x, int y, int nFirstRow) {
  return (nFirstRow + y / 32) * 8 + x / 32;
}

#define QV_PLT_OPS(T)                                                  \
  template void CopyToClip(const PltView<T>&, int, int);               \
  template void PasteAt(const PltView<T>&, int);                       \
  template void InsertNew(const PltView<T>&, int);                     \
  template void InsertClip(const PltView<T>&, const PltView<T>&, int); \
  template int DeleteAt(const PltView<T>&, int);                       \
  template void SetEntryCount(const PltView<T>&, int);
// The template bodies are visible in this source alone, and the header declares these instances
// extern. A further record type needs a line here and its extern lines there, or linking fails.
QV_PLT_OPS(cEdBlock)
QV_PLT_OPS(cEdChara)
QV_PLT_OPS(cEdItem)
#undef QV_PLT_OPS
