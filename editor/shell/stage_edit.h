// The stage editor's edit state, g_StageEdit: what the editor knows of the
// open stage beyond its file (path, modified flags), the palette kind with a
// remembered selection per kind, the map tool and palette click mode, the
// brushes painting places, the palette clipboard, the editors' working
// clipboards, and the undo and redo history of the stage's three placement
// layers.
//
// A history slot holds copies of the layers its mask names, each a whole
// cStageGrid of g_Stage: four bytes per cell, a record only where the cell
// held one. Restoring a slot gives every cell back exactly what it held, so
// a cell that was empty comes back as the kind's empty default record.
// Undo and Redo exchange whole grids with g_Stage: references into its
// placed records do not outlive them (a push leaves them alone).
//
// Everything runs on the editor's user-interface thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_model/cond.h"
#include "data_model/ed_block.h"
#include "data_model/ed_chara.h"
#include "data_model/ed_cmd.h"
#include "data_model/ed_flow.h"
#include "data_model/ed_item.h"
#include "data_model/ed_stage.h"
#include "data_model/stage_grid.h"

class cBlockDataSheet;
class cCharaDataSheet;
class cItemDataSheet;

// Layer mask bits of a snapshot.
enum : int { kLayerBlock = 1, kLayerChara = 2, kLayerItem = 4, kLayerAll = 7 };

// The selection a palette kind had when the kind was left.
struct PltSelection {
  int32_t m_nSelIndex = 0;
  int32_t m_nBrushW = 1;
  int32_t m_nBrushH = 1;
};

// A cell of the map (column, row), or a size in cells.
struct cCellPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// Three placement layers: the live ones of a stage, or one history slot.
struct cStageLayers {
  cStageGrid<cEdBlock>* pBlock = nullptr;
  cStageGrid<cEdChara>* pChara = nullptr;
  cStageGrid<cEdItem>* pItem = nullptr;
};
cStageLayers LiveLayers(cEdStage& stage);

// The three stacks of one history (undo or redo), newest slot first.
struct cLayerStacks {
  std::vector<cStageGrid<cEdBlock>>* pBlock = nullptr;
  std::vector<cStageGrid<cEdChara>>* pChara = nullptr;
  std::vector<cStageGrid<cEdItem>>* pItem = nullptr;
};

// What the stage editor window does when the palette kind changes; the
// edit state tells it, in this order, on every switch to a kind 0..2.
class cPltKindView {
 public:
  virtual ~cPltKindView() = default;
  // Menu check marks, tool-bar buttons and the palette windows of nKind.
  virtual void ShowPltKind(int nKind) = 0;
  // The kind's palette windows show the tool (m_nPenTool).
  virtual void SyncPenButtons(int nKind) = 0;
  // The kind's palette windows show the click mode (m_nRightClickMode).
  virtual void SyncClickButtons(int nKind) = 0;
};

class cStageEdit {
 public:
  // Empty history and clipboards, three selections {0, 1, 1}, then Init.
  // Reads no other global.
  cStageEdit();
  cStageEdit(const cStageEdit&) = delete;
  cStageEdit& operator=(const cStageEdit&) = delete;

  // Resets the flags, palette kind, tool, brushes, selection, clipboard and
  // path. The edit origin, the working lists, the saved selections and the
  // history stay.
  void Init();

  // The window that hears palette-kind changes; null tells nobody.
  void SetPltKindView(cPltKindView* pView) { m_pPltKindView = pView; }
  cPltKindView* GetPltKindView() const { return m_pPltKindView; }

  // Kind to return to := nKind, then SwitchPltKind.
  void SetPltKind(int nKind);
  // Kind to return to := the current kind, then SwitchPltKind: for a data
  // editor that shows another kind while it is open.
  void SetPltKindTemp(int nKind);
  // The next kind of 0, 1, 2, 0, ...
  void NextPltKind();
  // Switches to kind 0..2: the selection of the kind left is saved and that
  // of nKind loaded, the window told, tool and click mode applied again.
  // Any kind, one outside 0..2 too, empties the palette clipboard.
  void SwitchPltKind(int nKind);
  // Tool 0..4 gives edit mode 0, 1, 2, 3, 3; any other tool keeps the mode.
  void SetTool(int nTool);
  // Stores the click mode and empties the palette clipboard.
  void SetPltClickMode(int nMode);
  void ClearPltClipboard();
  void SavePltSelection(int nKind);
  void LoadPltSelection(int nKind);

  // --- History ---

  // Bytes one snapshot costs at nWidth × nHeight cells: a step copies the
  // layers it changes, one for every edit of the map, a palette or a data
  // editor, so the dearest layer of g_Stage prices it: its index of cells
  // at that size and what a copy of its records really takes
  // (editor/shell/snapshot_price.h). Saturates rather than wraps.
  static uint64_t EstimateSnapshotSize(int nWidth, int nHeight);
  // Stores a snapshot of the masked live layers as slot 0 of stacks, the
  // older ones moving down (the oldest drops out at g_Stage's undo limit).
  // Stores nothing at limit 0, during a test play, or when the history was
  // not sized for g_Stage's present shape. A copy that finds no memory drops
  // the oldest snapshot and tries once more; failing again it stores
  // nothing, writes a report line and gives 0. Else 1.
  int PushSnapshot(int nMask, const cLayerStacks& stacks, const cStageLayers& live, int32_t& nCount,
                   std::vector<int32_t>& vMask);
  // The stage editor window's push before an edit: a snapshot onto the undo
  // history of g_Stage's layers, and the redo history dropped.
  int PushUndo(int nMask);
  // One step back or forward on the live layers (g_Stage's): the present
  // state of the slot's layers goes to the other history, the slot's
  // layers become the live ones, inheritance is applied again to their
  // placed records and g_Stage keeps one player.
  void Undo(const cStageLayers& live);
  void Redo(const cStageLayers& live);
  // Both histories empty, their memory freed; the mask lists keep their
  // length.
  void ClearHistory();
  // Empties the history and sizes it for nLimit snapshots of a stage of
  // nPitch × nHeight cells. With less free memory than one snapshot plus
  // two per step, the limit is lowered (and stored as g_Stage's undo
  // limit) to what fits, and the undo notice says so.
  void ResizeHistory(int nLimit, int nPitch, int nHeight);
  // The notice the stage editor's status line shows while the history
  // keeps fewer steps than the author asked for (empty when it keeps them
  // all): "元に戻せる回数を %d回 に強制変更！" with the steps asked for.
  std::string UndoNotice() const;
  // A new ask (a stage opened, made or closed, the stage options' OK):
  // the notice goes until the history falls short again.
  void ClearUndoNotice();
  // The masked layers of source copied over those of target, whole.
  static void CopyLayers(const cStageLayers& target, const cStageLayers& source, int nMask);
  // Applies inheritance again to the placed records of the masked layers.
  static void ReapplyInherit(const cStageLayers& layers, int nMask);

  cLayerStacks UndoStacks();
  cLayerStacks RedoStacks();
  // The number of snapshots each history can hold now: g_Stage's undo
  // limit when the history was sized for g_Stage's pitch and height, else 0.
  int HistoryLimit() const;

  // --- Fields ---
  std::string m_strStagePath;
  int32_t g_bStageOpen = 0;
  int32_t g_bStageModified = 0;
  int32_t g_bCommonPltModified = 0;
  int32_t g_bWorldMapModified = 0;
  int32_t m_nPltKind = 0;         // 0 blocks, 1 characters, 2 items
  int32_t m_nPltKindRet = 0;      // the kind a temporary switch returns to
  int32_t m_nPenTool = 0;         // 0 normal, 1 line, 2 rectangle, 3 fill, 4 edit
  int32_t m_nEditMode = 0;        // the tool's mode; 5 while selecting on the map
  int32_t m_nRightClickMode = 0;  // 0 edit the entry, 1 pop-up menu / pick the cell
  std::vector<cEdBlock> m_vBrushBlock;
  std::vector<cEdChara> m_vBrushChara;
  std::vector<cEdItem> m_vBrushItem;
  cEdBlock* m_pEditBlock = nullptr;
  cEdChara* m_pEditChara = nullptr;
  cEdItem* m_pEditItem = nullptr;
  int32_t g_nEditFrom = 0;  // 0 map, 1 stage palette, 2 common palette, 3 project defaults
  cBlockDataSheet* m_pBlockSheet = nullptr;
  cCharaDataSheet* m_pCharaSheet = nullptr;
  cItemDataSheet* m_pItemSheet = nullptr;
  std::vector<cCond> m_vCondClip;
  std::vector<cEdFlow> m_vFlowClip;
  std::vector<cCond> m_vFlowCondClip;
  std::vector<cEdKeyCond> m_vKeyCondClip;
  std::vector<cEdCmd> m_vCmdClip;
  std::vector<cEdCmd> m_vItemCmdClip;
  std::shared_ptr<cEdBlock> m_spClipBlock;
  std::shared_ptr<cEdChara> m_spClipChara;
  std::shared_ptr<cEdItem> m_spClipItem;
  int32_t m_bClipValid = 0;
  int32_t m_nClipIndex = 0;
  int32_t m_bClipFromStage = 0;
  int32_t m_bClipCut = 0;
  int32_t m_bSelFromStage = 0;
  int32_t m_nSelIndex = 0;  // -1 while the brush comes from the map
  int32_t m_nAnchorX = -1;
  int32_t m_nAnchorY = -1;
  int32_t m_nBrushW = 1;
  int32_t m_nBrushH = 1;
  int32_t m_bSelecting = 0;
  // The cell the pen last stamped while its stroke stayed over the view.
  int32_t m_bPenTrail = 0;
  cCellPoint m_PenLast;
  cCellPoint m_LineStart;
  cCellPoint m_RectStart;
  cCellPoint m_RectSize;
  PltSelection m_SavedSel[3];
  std::vector<cStageGrid<cEdBlock>> m_vUndoBlock;
  std::vector<cStageGrid<cEdChara>> m_vUndoChara;
  std::vector<cStageGrid<cEdItem>> m_vUndoItem;
  std::vector<cStageGrid<cEdBlock>> m_vRedoBlock;
  std::vector<cStageGrid<cEdChara>> m_vRedoChara;
  std::vector<cStageGrid<cEdItem>> m_vRedoItem;
  std::vector<int32_t> m_vUndoMask;
  std::vector<int32_t> m_vRedoMask;
  int32_t m_nUndoCount = 0;
  int32_t m_nRedoCount = 0;
  // The steps asked for and the fewer the history kept, while it falls
  // short (both 0 otherwise).
  int32_t m_nUndoAsked = 0;
  int32_t m_nUndoKept = 0;
  // The item command "フローの変更" runs the flow page on these flows.
  std::vector<cEdFlow>* m_pEditFlows = nullptr;
  int32_t m_nFlowChangeOp = 0;
  int32_t m_nFlowChangeId = 0;

 private:
  // Steps back (bUndo) or forward.
  void Step(bool bUndo, const cStageLayers& live);
  // A push found no memory and the undo history now holds nKept steps:
  // the notice, when that is fewer than g_Stage's limit.
  void FallShort(int nKept);

  cPltKindView* m_pPltKindView = nullptr;
  // The stage shape the history was sized for; 0 while it holds no slots.
  int32_t m_nHistoryPitch = 0;
  int32_t m_nHistoryHeight = 0;
};

extern cStageEdit g_StageEdit;

// A test play was launched and its end has not been reported.
extern bool g_bTestPlay;

#ifdef QV_TEST_HOOKS
// The next this many snapshot copies fail as if memory had run out.
extern int g_nFailSnapshotCopies;
#endif
