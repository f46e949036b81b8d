/*
 * Keeps the palette kind, the selection, the tool and the palette clipboard in step with each
 * other. SetPltKind, SetPltKindTemp and NextPltKind all lead to SwitchPltKind, which swaps the
 * saved selections, tells the view and reapplies tool and click mode.
 */
#include "editor/shell/stage_edit.h"

cStageEdit g_StageEdit;
bool g_bTestPlay = false;

namespace {

bool IsKind(int nKind) {
  // Relies on the kinds being consecutive; the selection methods use it to guard their index into
  // m_SavedSel.
  return nKind >= kPltBlock && nKind <= kPltItem;
}

}  // namespace

cStageLayers LiveLayers(cEdStage& stage) {
  return cStageLayers{&stage.m_vMapBlock, &stage.m_vMapChara, &stage.m_vMapItem};
}

cStageEdit::cStageEdit() {
  Init();
}

void cStageEdit::Init() {
  g_bStageOpen = 0;
  g_bStageModified = 0;
  g_bCommonPltModified = 0;
  g_bWorldMapModified = 0;
  m_nPltKind = 0;
  m_nPltKindRet = 0;
  m_nPenTool = 0;
  m_nEditMode = 0;
  m_nRightClickMode = 0;

  m_bSelFromStage = 0;
  m_nSelIndex = 0;
  m_nAnchorX = -1;
  m_nAnchorY = -1;
  m_nBrushW = 1;
  m_nBrushH = 1;
  m_bSelecting = 0;
  m_bPenTrail = 0;

  m_pEditBlock = nullptr;
  m_pEditChara = nullptr;
  m_pEditItem = nullptr;
  m_pBlockSheet = nullptr;
  m_pCharaSheet = nullptr;
  m_pItemSheet = nullptr;

  ClearPltClipboard();

  // One default record per kind matches the brush size of 1 by 1 set above.
  m_vBrushBlock.assign(1, cEdBlock());
  m_vBrushChara.assign(1, cEdChara());
  m_vBrushItem.assign(1, cEdItem());

  m_strStagePath.clear();
}

void cStageEdit::SetPltKind(int nKind) {
  m_nPltKindRet = nKind;
  SwitchPltKind(nKind);
}

void cStageEdit::SetPltKindTemp(int nKind) {
  // Must come before the switch, which overwrites m_nPltKind.
  m_nPltKindRet = m_nPltKind;
  SwitchPltKind(nKind);
}

void cStageEdit::NextPltKind() {
  // A kind set outside 0..2 by hand still leads back into the cycle.
  const int nNext = (m_nPltKind + 1) % 3;
  // The remainder keeps the sign in C++: kind -5 gives -4 % 3 = -1 and so 0, while kind 7 gives 8
  // % 3 = 2.
  SetPltKind(nNext < 0 ? 0 : nNext);
}

void cStageEdit::SwitchPltKind(int nKind) {
  if (IsKind(nKind)) {
    if (nKind != m_nPltKind) {
      // Saving comes first because loading overwrites the same three fields.
      SavePltSelection(m_nPltKind);
      LoadPltSelection(nKind);
    }
    m_nPltKind = nKind;
    if (m_pPltKindView != nullptr) m_pPltKindView->ShowPltKind(nKind);
    // A selection on the map (mode 5) falls back to the tool's mode.
    SetTool(m_nPenTool);
    if (m_pPltKindView != nullptr) m_pPltKindView->SyncPenButtons(nKind);
    SetPltClickMode(m_nRightClickMode);
    if (m_pPltKindView != nullptr) m_pPltKindView->SyncClickButtons(nKind);
  }
  // A filled clipboard always belongs to the kind shown.
  ClearPltClipboard();
}

void cStageEdit::SetTool(int nTool) {
  static const int32_t kMode[] = {0, 1, 2, 3, 3};
  m_nPenTool = nTool;
  // A tool outside the table is still stored; only the mode stays as it was.
  if (nTool >= 0 && nTool <= 4) m_nEditMode = kMode[nTool];
}

void cStageEdit::SetPltClickMode(int nMode) {
  m_nRightClickMode = nMode;
  ClearPltClipboard();
}

void cStageEdit::ClearPltClipboard() {
  // m_nClipIndex and m_bClipFromStage keep their values, so m_bClipValid alone says whether they
  // apply.
  m_bClipValid = 0;
  m_bClipCut = 0;
  m_spClipBlock.reset();
  m_spClipChara.reset();
  m_spClipItem.reset();
}

void cStageEdit::SavePltSelection(int nKind) {
  if (!IsKind(nKind)) return;
  m_SavedSel[nKind] = PltSelection{m_nSelIndex, m_nBrushW, m_nBrushH};
}

void cStageEdit::LoadPltSelection(int nKind) {
  if (!IsKind(nKind)) return;
  m_nSelIndex = m_SavedSel[nKind].m_nSelIndex;
  m_nBrushW = m_SavedSel[nKind].m_nBrushW;
  m_nBrushH = m_SavedSel[nKind].m_nBrushH;
}
