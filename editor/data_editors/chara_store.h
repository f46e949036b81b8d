// Where an edited character goes when its data sheet is confirmed: the
// placed character, the stage or common palette (the whole palette copy the
// sheet stepped through, then the inheritance of the records that depend on
// it, once), or the project's default character.
#pragma once

#include <vector>

#include "data_model/ed_chara.h"

// Origins of a data sheet (g_StageEdit.g_nEditFrom).
enum : int { kEditFromMap = 0, kEditFromStagePlt = 1, kEditFromCommonPlt = 2, kEditFromDefault = 3 };

// The destination takes the source's count (new elements default records)
// and every element.
template <class T>
void AssignDataList(std::vector<T>& vDest, const std::vector<T>& vSource) {
  vDest.resize(vSource.size());
  for (size_t i = 0; i < vSource.size(); ++i) vDest[i] = vSource[i];
}

// Stores the record by g_StageEdit's origin: 0 pushes one undo step of the
// character layer and assigns *m_pEditChara; 1 and 2 put the record into
// entry m_nSelIndex of pPltCopy, assign the whole copy to the stage or
// common palette and apply inheritance again; 3 assigns *m_pEditChara. The
// stage or common palette is marked modified. For origins 1 and 2,
// m_pEditChara then names the stored entry.
void StoreCharaEdit(const cEdChara& record, std::vector<cEdChara>* pPltCopy);
