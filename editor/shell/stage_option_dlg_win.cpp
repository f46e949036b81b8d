/*
 * Binds an edit with a spin and a combo straight to g_Stage's undo step count and wheel direction,
 * so reading the controls overwrites the stage's fields. Command 1000 runs Apply, which compares
 * the step count before and after that read and resizes the undo history only when it differs;
 * command 1001 closes without reading. The owner's undo and redo state is refreshed after either.
 */
#include "editor/shell/stage_option_dlg_win.h"

#include <new>

#include "base/report.h"
#include "base/safe_delete.h"
#include "data_model/ed_stage.h"
#include "data_model/stage_labels.h"
#include "editor/shell/free_memory.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_openers_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"

namespace {

const WORD kIdUndoSteps = 1036, kIdUndoSpin = 1037, kIdWheelDir = 1288;
const int kMaxUndoSteps = 9;

// Two snapshots per added step must fit the free memory: s × extra × 2 >
// free, asked without the product.
bool TooLittleMemory(int nExtra) {
  // nExtra must be above 0, as it divides. With 100 bytes free and 3 extra steps the limit is 100
  // / 6 = 16: a snapshot of 16 passes (96), one of 17 does not (102).
  const uint64_t s = cStageEdit::EstimateSnapshotSize(g_Stage.m_nPitch, g_Stage.m_nHeight);
  return s > FreeMemoryBytes() / (2 * static_cast<uint64_t>(nExtra));
}

}  // namespace

cStageOptionDlg::cStageOptionDlg(cWnd* pParent, cWndList* pWndList)
    : cDlg(IDD_STAGE_OPTION, pParent, kWndDialog, pWndList) {
  m_vEdit.Resize(1);
  SetCtrlDesc<int32_t>(m_vEdit.Desc(0), kIdUndoSteps, &g_Stage.m_nUndoSteps, 0, kMaxUndoSteps, kIdUndoSpin,
                       1);
  m_vCombo.Resize(1);
  SetCtrlDesc<int32_t>(m_vCombo.Desc(0), kIdWheelDir, &g_Stage.m_nWheelDir, g_strWheelDir, 0);
}

cStageOptionDlg::~cStageOptionDlg() = default;

LRESULT cStageOptionDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vEdit);
  CreateCtrls(this, m_vCombo);
  DataToCtrls();
  m_bInit = 1;
  return 0;
}

void cStageOptionDlg::Apply() {
  // Taken before CtrlsToData overwrites the bound field: it is the value put back when the memory
  // is short.
  const int nOld = g_Stage.m_nUndoSteps;
  CtrlsToData();
  g_StageEdit.g_bStageModified = 1;
  const int nNew = g_Stage.m_nUndoSteps;
  if (nNew == nOld) return;
  if (nNew > nOld && TooLittleMemory(nNew - nOld)) {
    g_Stage.m_nUndoSteps = nOld;
    ErrBoxOwned(m_hWnd, "%s", "メモリ不足により、「元に戻せる回数」が変更できませんでした！");
    return;
  }
  g_StageEdit.ClearUndoNotice();
  g_StageEdit.ResizeHistory(nNew, g_Stage.m_nPitch, g_Stage.m_nHeight);
  // Fewer steps fit than the check above reckoned: said here, where the
  // author asked for them (and on the status line after).
  if (g_Stage.m_nUndoSteps < nNew) ErrBoxOwned(m_hWnd, "%s", g_StageEdit.UndoNotice().c_str());
}

void cStageOptionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case 1000:
      Apply();
      Close(1);
      return;
    case 1001:
      Close(0);
      return;
  }
}

int RunStageOptionDlg(cStageEditWnd& owner) {
  RunModalInto<cStageOptionDlg>(&owner, owner.m_pStageOptionDlg);
  owner.UpdateUndoRedo();
  return 1;
}
