// Where an edited record goes when its data sheet is confirmed: the placed
// record, the stage or common palette (the whole palette copy the sheet
// stepped through, then the inheritance of the records that depend on it,
// once), or the project's default record; and the steps through that copy.
#pragma once

#include <vector>

#include "data_model/ed_block.h"
#include "data_model/ed_chara.h"
#include "data_model/ed_item.h"
#include "data_model/label_table.h"

// Origins of a data sheet (g_StageEdit.g_nEditFrom).
enum : int { kEditFromMap = 0, kEditFromStagePlt = 1, kEditFromCommonPlt = 2, kEditFromDefault = 3 };

// 1 for the origins that edit a palette entry (stage or common palette).
int IsPltOrigin(int nFrom);
// The parent palettes an origin offers: all three on the map, the common
// one for a stage entry, none for common entries and default records.
const cLabelTable& ParentLabelsOf(int nFrom);

// The destination takes the source's count (new elements default records)
// and every element.
template <class T>
void AssignDataList(std::vector<T>& vDest, const std::vector<T>& vSource) {
  vDest.resize(vSource.size());
  for (size_t i = 0; i < vSource.size(); ++i) vDest[i] = vSource[i];
}

// Stores the record by g_StageEdit's origin: 0 pushes one undo step of the
// record's layer and assigns the editing context's record (m_pEditChara,
// m_pEditBlock, m_pEditItem); 1 and 2 put the record into entry m_nSelIndex
// of pPltCopy, assign the whole copy to the stage or common palette and
// apply inheritance again; 3 assigns the context's record. The stage or
// common palette is marked modified. For origins 1 and 2, the context's
// record then names the stored entry.
void StoreCharaEdit(const cEdChara& record, std::vector<cEdChara>* pPltCopy);
void StoreBlockEdit(const cEdBlock& record, std::vector<cEdBlock>* pPltCopy);
void StoreItemEdit(const cEdItem& record, std::vector<cEdItem>* pPltCopy);

class cStageEdit;

// A sheet stepping through its palette copy of two entries or more: the
// record goes into entry m_nSelIndex, then the entry nDelta on (wrapping
// over entries 1 to n-1) becomes the context's record (edit.*pmEdit) and
// is copied into the record.
template <class T>
void StepPltCopy(std::vector<T>& vPltCopy, T* cStageEdit::*pmEdit, T& record, int nDelta);
