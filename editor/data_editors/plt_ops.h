// What a palette window does to its palette, without the window: the
// clipboard (one record slot per kind, the filled flag, source number,
// source palette and cut flag shared by the kinds), pasting, inserting and
// deleting entries with the clipboard's and the selection's bookkeeping,
// the brush taken from the selection, the entry count, the pop-up menu's
// enabling, and the rules of the wheel, the size change and the cells.
// Entry 0 of a palette is the empty entry.
#pragma once

#include <utility>
#include <vector>

#include "data_model/ed_block.h"
#include "data_model/ed_chara.h"
#include "data_model/ed_item.h"

// The palette a window shows: its array, palette (0 common, 1 stage) and
// kind (0 block, 1 character, 2 item).
template <class T>
struct PltView {
  std::vector<T>* pPlt = nullptr;
  int bStage = 0;
  int nKind = 0;
};

// The view of a palette: bStage 0 the common palette, 1 the stage's.
PltView<cEdBlock> BlockPlt(int bStage);
PltView<cEdChara> CharaPlt(int bStage);
PltView<cEdItem> ItemPlt(int bStage);

// Entry n's copy into the kind's clipboard slot; filled, source number n,
// source palette the view's, cut as given. Nothing for n outside.
template <class T>
void CopyToClip(const PltView<T>& view, int n, int bCut);
// Entry n (clamped to the last) becomes a copy of the kind's clipboard
// record, its parent palette reset where the palette may not inherit
// from it (stage: the stage palette; common: any). Nothing while the
// kind's slot is empty.
template <class T>
void PasteAt(const PltView<T>& view, int n);
// A copy of the project's default record inserted before entry n
// (appended when n is past the end), in a stage palette linked to the
// common entry of its number by the defaults; the clipboard's source
// number follows.
template <class T>
void InsertNew(const PltView<T>& view, int n);
// InsertNew, then PasteAt; a cut source is deleted from its palette
// (this view's or twin's) and the clipboard's filled and cut flags are
// cleared. Nothing while the kind's slot is empty.
template <class T>
void InsertClip(const PltView<T>& view, const PltView<T>& twin, int n);
// Entry n removed; the clipboard's source and the selection follow (a
// deleted source empties the clipboard, a deleted selection becomes entry
// 0). 1 when the selection changed, so the brush must be loaded again.
template <class T>
int DeleteAt(const PltView<T>& view, int n);
// The palette resized to nCount + 1 entries (nCount 1..9999): new entries
// are default records, linked in a stage palette as by InsertNew. Then the
// stage re-inherits and the palette is marked modified, and the clipboard
// empties.
template <class T>
void SetEntryCount(const PltView<T>& view, int nCount);
// What a palette edit is followed by: the stage palette's entries, the
// placed records and the brush of the kind inherit again from both
// palettes, the palettes that changed are marked modified, the entries of
// both palettes are checked.
void AfterPltEdit(int nKind, int bStageChanged, int bCommonChanged);

// The brush of the kind from the selection (m_bSelFromStage,
// m_nSelIndex): a copy of the entry linked to it by the project's
// placement defaults, 1 x 1. A selection past its palette becomes entry 0
// with a plain copy of entry 0. Nothing without a selection.
void LoadPltBrush(int nKind);

// The pop-up items of a palette window with their enabling, for an entry
// and the clipboard's state.
std::vector<std::pair<int, int>> PltPopupEnables(int nEntry, int bClipValid, int bClipCut);

// Rows the wheel scrolls for a turn: negative up, positive down.
int PltWheelRows(int nDelta);
// The first visible row after a size change: nHeight the window's height,
// nContent the content height it was made with.
int PltFirstRowAfterSize(int nFirstRow, int nHeight, int nContent);
// Rows a palette of nEntries fills, 8 cells a row.
int PltRows(int nEntries);
// The entry number under a point of the canvas.
int PltCellAt(int x, int y, int nFirstRow);

extern template void CopyToClip(const PltView<cEdBlock>&, int, int);
extern template void CopyToClip(const PltView<cEdChara>&, int, int);
extern template void CopyToClip(const PltView<cEdItem>&, int, int);
extern template void PasteAt(const PltView<cEdBlock>&, int);
extern template void PasteAt(const PltView<cEdChara>&, int);
extern template void PasteAt(const PltView<cEdItem>&, int);
extern template void InsertNew(const PltView<cEdBlock>&, int);
extern template void InsertNew(const PltView<cEdChara>&, int);
extern template void InsertNew(const PltView<cEdItem>&, int);
extern template void InsertClip(const PltView<cEdBlock>&, const PltView<cEdBlock>&, int);
extern template void InsertClip(const PltView<cEdChara>&, const PltView<cEdChara>&, int);
extern template void InsertClip(const PltView<cEdItem>&, const PltView<cEdItem>&, int);
extern template int DeleteAt(const PltView<cEdBlock>&, int);
extern template int DeleteAt(const PltView<cEdChara>&, int);
extern template int DeleteAt(const PltView<cEdItem>&, int);
extern template void SetEntryCount(const PltView<cEdBlock>&, int);
extern template void SetEntryCount(const PltView<cEdChara>&, int);
extern template void SetEntryCount(const PltView<cEdItem>&, int);
