#include "editor/data_editors/chara_store.h"

#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_host.h"
#include "framework/guarded_access.h"

void StoreCharaEdit(const cEdChara& record, std::vector<cEdChara>* pPltCopy) {
  cStageEdit& edit = g_StageEdit;
  const int nFrom = edit.g_nEditFrom;
  if (nFrom == kEditFromMap || nFrom == kEditFromDefault) {
    if (nFrom == kEditFromMap) StageEditHost().PushUndo(kLayerChara);
    if (edit.m_pEditChara != nullptr) *edit.m_pEditChara = record;
    if (nFrom == kEditFromMap) edit.g_bStageModified = 1;
    return;
  }
  if ((nFrom != kEditFromStagePlt && nFrom != kEditFromCommonPlt) || pPltCopy == nullptr) return;
  VecAt(*pPltCopy, edit.m_nSelIndex) = record;
  std::vector<cEdChara>& vPlt = nFrom == kEditFromStagePlt ? g_Stage.m_vChara : g_CommonPlt.m_vChara;
  AssignDataList(vPlt, *pPltCopy);
  if (nFrom == kEditFromStagePlt) {
    g_Stage.InheritStageChara();
    edit.g_bStageModified = 1;
  } else {
    g_Stage.InheritCommonChara();
    edit.g_bCommonPltModified = 1;
  }
  edit.m_pEditChara = &VecAt(vPlt, edit.m_nSelIndex);
}
