// The stage editor window's commands from its menu, tool bar and
// accelerators.
#include <windows.h>

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_cmd_ids.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/stage_loader_win.h"
#include "framework/windows/wnd_list_win.h"

namespace {

// The mask bits are 1 blocks, 2 characters and 4 items, so 7 (1 + 2 + 4) clears all three.
// ClearLayers hands the same mask to PushUndo.
struct ClearCmd {
  WORD wId;
  int nMask;
  const char* pQuestion;
};

const ClearCmd kClearCmds[] = {
    {kCmdClearBlocks, 1, "全てのブロックをクリアしますか？"},
    {kCmdClearCharas, 2, "全てのキャラをクリアしますか？"},
    {kCmdClearItems, 4, "全てのアイテムをクリアしますか？"},
    {kCmdClearAll, 7, "全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？"},
};

const ClearCmd* FindClearCmd(WORD wId) {
  for (const ClearCmd& c : kClearCmds) {
    if (c.wId == wId) return &c;
  }
  return nullptr;
}

// The placement records of the view toggles: common, stage, group.
struct ViewCmd {
  WORD wId;
  int nWnd[3];
  // How many entries of nWnd count: the group row has 1, and its two filler zeros must not be used
  // as indices into m_vWndPos.
  int nCount;
};

const ViewCmd kViewCmds[] = {
    {kCmdViewCommon, {kWndCommonBlock, kWndCommonChara, kWndCommonItem}, 3},
    {kCmdViewStage, {kWndStageBlock, kWndStageChara, kWndStageItem}, 3},
    {kCmdViewGroup, {kWndCharaGroup, 0, 0}, 1},
};

bool StageOpen() {
  return g_StageEdit.g_bStageOpen != 0;
}

}  // namespace

// Handlers are tried in turn and the first that knows the id ends the command. A file, test play
// or opener command therefore never reaches the tables or the switch below.
void cStageEditWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  const WORD wId = LOWORD(wParam);
  if (OnFileCommand(wId) || OnTestPlayCommand(wId)) return;
  if (OpenerCommand(wId)) return;
  if (const ClearCmd* pClear = FindClearCmd(wId)) {
    ClearLayers(pClear->nMask, pClear->pQuestion);
    return;
  }
  for (const ViewCmd& v : kViewCmds) {
    if (v.wId == wId) {
      if (!StageOpen()) return;
      for (int i = 0; i < v.nCount; ++i) {
        // Each window flips on its own flag, so a mixed set stays mixed: 1, 0, 1 becomes 0, 1, 0.
        int32_t& bShow = EditConfig.m_vWndPos[v.nWnd[i]].m_bShow;
        bShow = bShow ? 0 : 1;
      }
      // A failed save is only reported; the new flags still hold in memory and the windows follow
      // them.
      if (!EditConfig.Save(g_DataPath[kPathEditConfig]))
        Report("%s を保存できません", g_DataPath[kPathEditConfig]);
      UpdateViewChecks();
      ShowEditorWnds();
      return;
    }
  }
  switch (wId) {
    case kCmdUndo:
    case kAccUndo:
    case kCmdRedo:
    case kAccRedo:
      if (!StageOpen()) return;
      if (wId == kCmdUndo || wId == kAccUndo) {
        // With nothing to undo the command ends here, before the stage is marked as modified.
        if (g_StageEdit.m_nUndoCount < 1) return;
        g_StageEdit.Undo(LiveLayers(g_Stage));
      } else {
        if (g_StageEdit.m_nRedoCount < 1) return;
        g_StageEdit.Redo(LiveLayers(g_Stage));
      }
      UpdateUndoRedo();
      RefreshPalettes();
      g_StageEdit.g_bStageModified = 1;
      return;
    case kCmdKindBlock:
    case kTbBlock:
      SetKindCmd(0);
      return;
    case kCmdKindChara:
    case kTbChara:
      SetKindCmd(1);
      return;
    case kCmdKindItem:
    case kTbItem:
      SetKindCmd(2);
      return;
  }
}

void cStageEditWnd::NextKindKey() {
  if (!StageOpen()) return;
  g_StageEdit.NextPltKind();
  SetFocus(m_hWnd);
}

void cStageEditWnd::SetKindCmd(int nKind) {
  if (!StageOpen()) return;
  // The edit state tells this window, which shows the kind.
  g_StageEdit.SetPltKind(nKind);
  SetFocus(m_hWnd);
}

// The window list is disabled only while the question is up and comes back before the answer is
// looked at, so a No leaves it enabled too.
void cStageEditWnd::ClearLayers(int nMask, const char* pQuestion) {
  EnableWndList(g_WndList, 0);
  const int nAnswer = MsgBoxOwned(m_hWnd, pQuestion, "データクリアの確認", MB_YESNO);
  EnableWndList(g_WndList, 1);
  if (nAnswer != IDYES) return;
  // The snapshot has to be taken before the resets, or undo would bring back the emptied layers.
  PushUndo(nMask);
  const int nCells = g_Stage.m_nPitch * g_Stage.m_nHeight;
  if (nMask & 1) g_Stage.ResetBlockList(nCells);
  if (nMask & 2) g_Stage.ResetCharaList(nCells);
  if (nMask & 4) g_Stage.ResetItemList(nCells);
  g_StageEdit.g_bStageModified = 1;
  RefreshPalettes();
}

void cStageEditWnd::CloseStage() {
  HCURSOR hOld = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  g_StageEdit.g_bStageOpen = 0;
  g_StageEdit.m_strStagePath.clear();
  // A large stage goes on a thread of its own: its frees take seconds.
  ReleaseProgramStage();
  g_Stage.Init();
  AfterStageChange();
  g_StageEdit.g_bStageModified = 0;
  // SetCursor gives null when no cursor was set before; the arrow then replaces the wait cursor.
  SetCursor(hOld != nullptr ? hOld : LoadCursorA(nullptr, IDC_ARROW));
}

// Sizes the undo history from g_Stage, so the new contents must be in place first: CloseStage
// calls Init before this.
void cStageEditWnd::AfterStageChange() {
  // Another stage, or the stage read anew: its own number of steps.
  g_StageEdit.ClearUndoNotice();
  g_StageEdit.ResizeHistory(g_Stage.m_nUndoSteps, g_Stage.m_nPitch, g_Stage.m_nHeight);
  UpdateUndoRedo();
  // Posted, not sent: the frame window handles it from the message queue, without holding up this
  // call.
  if (g_hFrameWnd != nullptr) PostMessageA(g_hFrameWnd, WM_USER, 1, 0);
}
