// What the stage editor window takes back when the other editors close: the
// data editors' records, the stage settings, the world map, the database,
// the system settings and the project options. A window that is no longer
// the current one (being destroyed, its pointer already null) takes
// nothing: a sheet closing after it must not call into it.
#include <windows.h>

#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/inherit.h"
#include "data_model/prj_option.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/side_wnd_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/wnd_list_win.h"

namespace {

// The brush of a kind from palette entry nIndex, linked to it with the
// project's defaults of the relation.
template <class T>
void BrushFromEntry(std::vector<T>& vBrush, const std::vector<T>& vPlt, int nKind, int nRelation,
                    int nIndex) {
  if (nIndex < 0 || static_cast<size_t>(nIndex) >= vPlt.size()) return;
  if (vBrush.empty()) vBrush.resize(1);
  vBrush[0] = vPlt[static_cast<size_t>(nIndex)];
  InitInherit(vBrush[0], nKind, static_cast<int>(g_PrjOption.DefInheritPlt[nRelation][nKind]), nIndex,
              g_PrjOption.DefInheritCheck[nRelation][nKind]);
}

void BrushFromPalette(const cPltArrays& plt, int nKind, int nRelation) {
  const int nIndex = g_StageEdit.m_nSelIndex;
  switch (nKind) {
    case kEntryBlock:
      BrushFromEntry(g_StageEdit.m_vBrushBlock, plt.m_vBlock, nKind, nRelation, nIndex);
      break;
    case kEntryChara:
      BrushFromEntry(g_StageEdit.m_vBrushChara, plt.m_vChara, nKind, nRelation, nIndex);
      break;
    case kEntryItem:
      BrushFromEntry(g_StageEdit.m_vBrushItem, plt.m_vItem, nKind, nRelation, nIndex);
      break;
  }
}

const int kStagePltWnd[3] = {kWndStageBlock, kWndStageChara, kWndStageItem};
const int kCommonPltWnd[3] = {kWndCommonBlock, kWndCommonChara, kWndCommonItem};

}  // namespace

void cStageEditWnd::ApplyBlockData() {
  ApplyData(kEntryBlock);
}

void cStageEditWnd::ApplyCharaData() {
  ApplyData(kEntryChara);
}

void cStageEditWnd::ApplyItemData() {
  ApplyData(kEntryItem);
}

void cStageEditWnd::ApplyData(int nKind) {
  if (g_pStageEditWnd != this) return;
  EnableWndList(g_WndList, 1);
  const int nFrom = g_StageEdit.g_nEditFrom;
  if (nFrom != 3) {
    // The block editor puts the kind back once more before the windows
    // show.
    if (nKind == kEntryBlock) g_StageEdit.SetPltKind(g_StageEdit.m_nPltKindRet);
    ShowEditorWnds();
    RefreshPalettes();
  }
  switch (nFrom) {
    case 0:
      SetActiveWindow(m_hWnd);
      break;
    case 1:
    case 2: {
      cSideWnd* p = SideWnd(nFrom == 1 ? kStagePltWnd[nKind] : kCommonPltWnd[nKind]);
      if (p != nullptr && p->m_hWnd != nullptr) SetActiveWindow(p->m_hWnd);
      if (nFrom == 1) {
        BrushFromPalette(g_Stage, nKind, cPrjOption::kRelStagePlace);
      } else {
        BrushFromPalette(g_CommonPlt, nKind, cPrjOption::kRelCommonPlace);
      }
      break;
    }
  }
  if (nFrom == 3) return;
  g_StageEdit.SetPltKind(g_StageEdit.m_nPltKindRet);
  // The edited record may show in any palette and on the map.
  RefreshAllPalettes();
  Repaint();
}

void cStageEditWnd::OnStageSettingsApplied() {
  if (g_pStageEditWnd != this) return;
  g_Stage.Validate();
  // New scroll ranges.
  RECT rc = {};
  ::GetClientRect(m_hWnd, &rc);
  SendMessageA(m_hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.right, rc.bottom));
  for (int nWnd = kWndCommonBlock; nWnd <= kWndStageItem; ++nWnd) {
    if (cSideWnd* p = SideWnd(nWnd)) p->Relayout();
  }
  RefreshPalettes();
  g_StageEdit.ResizeHistory(g_Stage.m_nUndoSteps, g_Stage.m_nPitch, g_Stage.m_nHeight);
  UpdateUndoRedo();
  g_nCurEditor = 0;
  ShowEditorWnds();
  EnableWndList(g_WndList, 1);
}

void cStageEditWnd::OnWorldMapClosed() {
  if (g_pStageEditWnd != this) return;
  g_nCurEditor = 0;
  ShowEditorWnds();
  EnableWndList(g_WndList, 1);
  // The world map window went while this one was hidden and disabled, and
  // the system found no window to activate: the keys would reach none.
  SetActiveWindow(m_hWnd);
}

void cStageEditWnd::OnDatabaseChanged() {
  if (g_pStageEditWnd != this) return;
  // Records may name database entries that are gone now.
  g_CommonPlt.Validate();
  g_Stage.Validate();
  g_CommonPlt.ValidateEntries(1);
  g_Stage.ValidateEntries(1);
  ShowEditorWnds();
  EnableWndList(g_WndList, 1);
  RefreshPalettes();
}

void cStageEditWnd::OnSystemSheetClosed() {
  OnDatabaseChanged();
}

void cStageEditWnd::OnPrjOptionClosed() {
  if (g_pStageEditWnd != this) return;
  g_Stage.Validate();
  ShowEditorWnds();
  EnableWndList(g_WndList, 1);
  RefreshPalettes();
}

void cStageEditWnd::Repaint() {
  OnPaint();
}

void cStageEditWnd::ForwardCommand(uint16_t wId) {
  if (m_hWnd != nullptr) SendMessageA(m_hWnd, WM_COMMAND, wId, 0);
}

void cStageEditWnd::OnSpaceKey() {
  if (m_hWnd != nullptr) SendMessageA(m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
}
