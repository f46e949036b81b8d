// What the stage editor's map view does to g_Stage, apart from its window:
// the map cursor, the five tools, the right-button selection with its keys,
// the data sheet of a placed object, the wheel and drags past the view's
// edge. The window hands its mouse messages, keys and idle steps here; what
// needs a window (undo buttons, palette windows, data sheets, the cursor
// shape) it does through cStageMapHost.
//
// Every stamp, line, rectangle and fill reads a brush element only when
// the brush vector holds it: during a right-drag the brush size changes on
// every move, the vectors only at the release. Looking at cells goes
// through a const g_Stage, so that it gives no cell a record.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/shell/stage_edit.h"

// The mouse messages the window hands on.
enum : int {
  kStageMouseMove = 0,
  kStageLButtonDown,
  kStageLButtonUp,
  kStageLButtonDblClk,
  kStageRButtonDown,
  kStageRButtonUp,
  kStageRButtonDblClk,
};

// The keys the map view answers (virtual-key codes).
enum : int { kStageKeyCut = 'D', kStageKeyClear = 'Q', kStageKeyTurn = 'R' };

// A map cell is this many pixels wide and high.
const int kStageCellSize = 32;
// The line tool stops after this many cells.
const int kStageLineCells = 200;

// The buttons as the window's mouse state read them: held, pressed since
// the last read, released since the last read.
struct cStageButtons {
  int bLDown = 0, bLPressed = 0, bLReleased = 0;
  int bRDown = 0, bRPressed = 0, bRReleased = 0;
};

// One cell of a line: where, and the brush column it takes.
struct cStageLineCell {
  int32_t x = 0;
  int32_t y = 0;
  int32_t nColumn = 0;
};

class cStageMapHost {
 public:
  virtual ~cStageMapHost() = default;
  // An undo snapshot of the masked layers; the undo and redo states follow.
  virtual void PushUndo(int nMask) = 0;
  // The palette windows of the current kind show the new brush.
  virtual void RefreshPalettes() = 0;
  // The hourglass while a tool works (bWait), the arrow after.
  virtual void SetWaitCursor(int bWait) = 0;
  // Window list off, and a new modeless data sheet of the kind (0 block,
  // 1 character, 2 item) on the record g_StageEdit names for it.
  virtual void OpenDataSheet(int nKind) = 0;
};

class cStageMapEdit {
 public:
  explicit cStageMapEdit(cStageMapHost& host);
  cStageMapEdit(const cStageMapEdit&) = delete;
  cStageMapEdit& operator=(const cStageMapEdit&) = delete;

  // The map cursor (g_MenuCursor's top level) from the mouse at (nMx, nMy)
  // in a view of nViewW x nViewH scrolled to (nScrollX, nScrollY). Inside
  // the view the cursor takes the cell only when it lies in the map;
  // outside, the mouse is pulled onto the view's edge and the cell onto the
  // map's last column and row.
  static void UpdateCursorCell(int nMx, int nMy, int nViewW, int nViewH, int nScrollX, int nScrollY);

  // A mouse message at the map cursor (the cursor already updated), only
  // while a stage is open: a left press marks the stage modified, the tool
  // runs unless a selection is being made, a right double click opens the
  // cell's data sheet and every other message goes to the selection.
  // bInView: the pointer lies over the view (a drag that left it still
  // brings its moves and its release, the cursor on the view's edge).
  void OnMouse(int nMsg, int bLDown, int bShift, int bInView = 1);
  // D, Q and R act on the selection being made (edit mode 5): 1 when the
  // key did something.
  int OnKeyDown(int nKey, int bShift);
  // A drag in progress with the mouse outside the view (the cursor already
  // pulled onto its edge): a new press cancels it, the button held moves,
  // the release completes. 1 when the view should scroll toward the mouse.
  int OnDragOutside(const cStageButtons& b, int bShift);

  // The cells the wheel scrolls the view by, from the message's wParam:
  // notches are the signed high word / 120, the view scrolls by -notches,
  // horizontally for setting 0 and vertically for 1, Ctrl swapping them;
  // other settings scroll nothing.
  static void WheelScroll(uint32_t dwWParam, int nSetting, int bCtrl, int& nDx, int& nDy);

  // --- The parts, for the window and the tests. ---

  // The current tool's handler.
  void RunTool(int nMsg, int bLDown, int bShift);
  void ToolNormal(int nMsg, int bLDown, int bShift);
  void ToolLine(int nMsg, int bLDown, int bShift);
  void ToolRect(int nMsg, int bLDown, int bShift);
  void ToolFill(int nMsg, int bLDown, int bShift);
  void ToolEdit(int nMsg, int bLDown, int bShift);
  // The right-button selection (edit mode 5).
  void Select(int nMsg, int bShift);

  // One undo snapshot before an edit: all three layers with Shift, else the
  // current kind's.
  void PushUndoForEdit(int bShift);
  // Brush element nIndex into the cell: with Shift every layer whose brush
  // holds that element, else the current kind's; characters keep one player.
  static void PutBrushCell(int x, int y, size_t nIndex, int bShift);
  // The selection's cells become the brush (all three layers with Shift).
  void CopySelection(int bShift);
  // The selection's cells emptied (all three layers with Shift).
  void ClearSelection(int bShift);
  // The facing of the selection's characters whose facing is their own.
  void TurnSelectedCharas(int bShift);
  // A copy of the cursor cell's record of the current kind into the palette
  // clipboard, as a copy.
  static void PickCellRecord();
  // The data sheet of the cursor cell's object: of the current kind, or of
  // the first other kind the cell holds.
  void EditCellObject();

  // The cells a line from start to end passes, at most kStageLineCells,
  // each with the brush column it takes (cycling within nBrushW).
  static std::vector<cStageLineCell> LinePath(cCellPoint start, cCellPoint end, int nBrushW);
  // The map cursor's cell.
  static cCellPoint CursorCell();
  // The selection's top-left cell: the smaller of anchor and cursor.
  static cCellPoint SelectionCorner();
  static bool InMap(int64_t x, int64_t y);
  // Whether an edit touches the layer of nKind: every layer with Shift,
  // else the current kind's.
  static bool UsesKind(int nKind, int bShift);
  // g_Stage to look at.
  static const cEdStage& Look() { return g_Stage; }
  // Brush element of cell (c, r) of a pattern tiled from its top-left.
  static size_t TileIndex(int64_t c, int64_t r);

 private:
  using Tool = void (cStageMapEdit::*)(int, int, int);

  // The fill of the current layer from the cursor cell: 0 when its memory
  // could not be had (the layer unchanged).
  int FillFromCursor();
  // The whole brush pattern with its top-left at the cell, up to the map's
  // right and bottom edges.
  void StampBrush(cCellPoint cell, int bShift);

  cStageMapHost& m_Host;
  Tool m_pfnTool[5];
  int m_bInView = 1;
};

#ifdef QV_TEST_HOOKS
// The next this many allocations of a fill fail as if memory had run out.
extern int g_nFailFillAllocs;
#endif
