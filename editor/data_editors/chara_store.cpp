/*
 * Writes a confirmed record back to where it was opened from, and moves a sheet through its
 * palette copy. One template serves characters, blocks and items; StoreKind supplies the members
 * and the undo layer that differ. The origin, the selected entry and the pointer to the edited
 * record are shared through g_StageEdit, so they must be set before a call.
 */
#include "editor/data_editors/chara_store.h"

#include "base/guarded_access.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/palette_labels.h"
#include "editor/data_editors/add_wrap.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_host.h"

namespace {

// What the store needs to know of a record class.
template <class T>
struct StoreKind {
  T* cStageEdit::*pmEdit;
  std::vector<T> cPltArrays::*pmPlt;
  int nLayer;
  // Run after a store to the stage palette; the next one after a store to the common palette.
  void (cEdStage::*pfnInheritStage)();
  void (cEdStage::*pfnInheritCommon)();
};

template <class T>
void StoreEdit(const StoreKind<T>& kind, const T& record, std::vector<T>* pPltCopy) {
  cStageEdit& edit = g_StageEdit;
  const int nFrom = edit.g_nEditFrom;
  if (nFrom == kEditFromMap || nFrom == kEditFromDefault) {
    // Pushed before the assignment, so that the undo step holds the old record. The default record
    // gets no undo step and leaves the stage's modified flag alone.
    if (nFrom == kEditFromMap) StageEditHost().PushUndo(kind.nLayer);
    if (edit.*kind.pmEdit != nullptr) *(edit.*kind.pmEdit) = record;
    if (nFrom == kEditFromMap) edit.g_bStageModified = 1;
    return;
  }
  if (!IsPltOrigin(nFrom) || pPltCopy == nullptr) return;
  VecAt(*pPltCopy, edit.m_nSelIndex) = record;
  std::vector<T>& vPlt = nFrom == kEditFromStagePlt ? g_Stage.*kind.pmPlt : g_CommonPlt.*kind.pmPlt;
  // Copies every entry, because earlier steps may have changed others besides the selected one.
  AssignDataList(vPlt, *pPltCopy);
  if (nFrom == kEditFromStagePlt) {
    (g_Stage.*kind.pfnInheritStage)();
    edit.g_bStageModified = 1;
  } else {
    (g_Stage.*kind.pfnInheritCommon)();
    edit.g_bCommonPltModified = 1;
  }
  // Stepping left this pointer inside the sheet's copy, and the resize may have moved the
  // palette's elements, so it is taken anew from the palette.
  edit.*kind.pmEdit = &VecAt(vPlt, edit.m_nSelIndex);
}

}  // namespace

int IsPltOrigin(int nFrom) {
  return nFrom == kEditFromStagePlt || nFrom == kEditFromCommonPlt;
}

const cLabelTable& ParentLabelsOf(int nFrom) {
  if (nFrom == kEditFromMap) return g_strInheritPlt;
  if (nFrom == kEditFromStagePlt) return g_strInheritPltCommon;
  return g_strInheritNone;
}

void StoreCharaEdit(const cEdChara& record, std::vector<cEdChara>* pPltCopy) {
  static const StoreKind<cEdChara> kKind = {&cStageEdit::m_pEditChara, &cPltArrays::m_vChara, kLayerChara,
                                            &cEdStage::InheritStageChara, &cEdStage::InheritCommonChara};
  StoreEdit(kKind, record, pPltCopy);
}

void StoreBlockEdit(const cEdBlock& record, std::vector<cEdBlock>* pPltCopy) {
  static const StoreKind<cEdBlock> kKind = {&cStageEdit::m_pEditBlock, &cPltArrays::m_vBlock, kLayerBlock,
                                            &cEdStage::InheritStageBlock, &cEdStage::InheritCommonBlock};
  StoreEdit(kKind, record, pPltCopy);
}

void StoreItemEdit(const cEdItem& record, std::vector<cEdItem>* pPltCopy) {
  static const StoreKind<cEdItem> kKind = {&cStageEdit::m_pEditItem, &cPltArrays::m_vItem, kLayerItem,
                                           &cEdStage::InheritStageItem, &cEdStage::InheritCommonItem};
  StoreEdit(kKind, record, pPltCopy);
}

template <class T>
void StepPltCopy(std::vector<T>& vPltCopy, T* cStageEdit::*pmEdit, T& record, int nDelta) {
  cStageEdit& edit = g_StageEdit;
  // Saved before the index moves, since the last line overwrites the record with the new entry.
  VecAt(vPltCopy, edit.m_nSelIndex) = record;
  // With four entries the range is 1 to 3: one step on from 3 gives 1, and one step back from 1
  // gives 3.
  edit.m_nSelIndex = AddWrap(edit.m_nSelIndex, nDelta, 1, static_cast<int>(vPltCopy.size()) - 1);
  edit.*pmEdit = &VecAt(vPltCopy, edit.m_nSelIndex);
  record = *(edit.*pmEdit);
}

// The template's body is visible only in this source file, so the versions other files link to are
// instantiated here; a new record class needs its own line.
template void StepPltCopy(std::vector<cEdBlock>&, cEdBlock* cStageEdit::*, cEdBlock&, int);
template void StepPltCopy(std::vector<cEdChara>&, cEdChara* cStageEdit::*, cEdChara&, int);
template void StepPltCopy(std::vector<cEdItem>&, cEdItem* cStageEdit::*, cEdItem&, int);
