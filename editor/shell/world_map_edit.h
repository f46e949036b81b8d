// What the world map editor does to g_WorldMap, apart from its window: the
// map cursor, the pen, the chip selection by right-drag, the event popup
// and its commands, undo and redo, the clear commands, saving and the save
// prompt. The window hands its mouse messages and commands here; what needs
// a window (the event dialog, the popup menu, buttons and the palette) it
// does through cWorldMapEditHost.
//
// Every stamp, brush copy and drag is bounded by the map and by the brush
// array: a map read from a file may be larger than the brush.
#pragma once

#include <cstdint>

#include "data_model/world_event.h"

// The mouse messages the editor hands on.
enum : int { kMapMouseMove = 0, kMapLButtonDown, kMapLButtonUp, kMapRButtonDown, kMapRButtonUp };

// Commands of the event popup menu.
enum : int {
  kCmdEventEdit = 50059,
  kCmdEventCut = 40038,
  kCmdEventCopy = 40039,
  kCmdEventPaste = 40040,
  kCmdEventNew = 40028,
  kCmdEventDelete = 40043,
};

// A map cell is this many pixels wide and high.
const int kMapCellSize = 32;

// What the popup menu enables: edit, cut, copy and delete need an event
// under the cursor, paste a filled clipboard; "new" is always there.
struct cEventPopupItems {
  int bEvent = 0;
  int bPaste = 0;
};

class cWorldMapEditHost {
 public:
  virtual ~cWorldMapEditHost() = default;
  // Runs the event dialog modally on an event (bNew: one about to be
  // placed). OK records its own undo step, writes the event and marks the
  // map modified: 1 after OK, 0 otherwise.
  virtual int RunEventDlg(cEdWorldEvent& event, int bNew) = 0;
  // Opens the event popup at the pointer: the chosen command, 0 when the
  // menu was dismissed.
  virtual int TrackEventPopup(const cEventPopupItems& items) = 0;
  // The undo and redo lists changed: buttons and menu items follow.
  virtual void UpdateUndoState() = 0;
  // The palette window of the current kind shows the new selection.
  virtual void RepaintPalette() = 0;
  // A cut or copied event also goes into the event palette list's own
  // clipboard, so that it can be pasted there.
  virtual void SetListClipboard(const cEdWorldEvent& event) = 0;
};

class cWorldMapEdit {
 public:
  explicit cWorldMapEdit(cWorldMapEditHost& host) : m_Host(host) {}
  cWorldMapEdit(const cWorldMapEdit&) = delete;
  cWorldMapEdit& operator=(const cWorldMapEdit&) = delete;

  // The map cursor (g_MenuCursor's top level) from a pointer at (nPx, nPy)
  // in a view of nViewW x nViewH scrolled to cell (nScrollX, nScrollY). A
  // pointer outside the view is pulled onto its edge first.
  static void UpdateMapCursor(int nPx, int nPy, int nViewW, int nViewH, int nScrollX, int nScrollY);

  // A mouse message at the map cursor (bLDown: the left button is held):
  // a press marks the map modified, the pen runs, and in the chip palette
  // the right-drag selection. bInView: the pointer lies over the view (a
  // drag that left it still brings its moves and its release, the cursor on
  // the view's edge).
  void OnMouse(int nMsg, int bLDown, int bInView = 1);
  // The pen: a left press records an undo step (for events, only when no
  // dialog will) and stamps the brush at the cursor; moves with the button
  // held stamp again, in every cell from the one stamped last, and pause
  // off the view. Only a press opens an event dialog, and a dialog ends the
  // stroke.
  void Pen(int nMsg, int bLDown, int bInView = 1);
  // Right press: a drag starts at the cursor cell; right release: it ends.
  void ChipSelect(int nMsg);
  // The drag ends at the cursor cell: the rectangle's chips become the brush.
  void EndRightDrag();
  // The drag ends and the brush keeps what it held.
  void CancelRightDrag();

  // The event popup on a completed right click: one map cursor level for the
  // menu's run, whatever it gave. Its commands act on the cell the level
  // below holds: the one clicked, wherever the pointer went since.
  void RunEventPopup();
  void PopupCommand(int nCmd);

  // An undo step before a change.
  void PushUndo();
  void Undo();
  void Redo();
  // After a Yes to their question: one undo step, then every cell chip 0 /
  // every placed event gone.
  void ClearChips();
  void ClearEvents();

  // The working event of the event dialog.
  cEdWorldEvent m_WorkEvent;

 private:
  // Places the current event at a cell of the pen's stamp, through the
  // event dialog as the flags say: false when a dialog ran (the stroke
  // ends).
  bool PenEvent(uint32_t x, uint32_t y, bool bPress);
  // The brush with its top-left at the cell: false when an event dialog
  // ran (the stroke ends).
  bool StampAt(int64_t nColumn, int64_t nRow, bool bPress);
  // Whether a left press at the cell will open an event dialog.
  static bool DialogFollows(int x, int y);
  // The working event gets world numbers when the flag says so, the event
  // at the cell not counted.
  void NumberWorkEvent(uint32_t x, uint32_t y);

  cWorldMapEditHost& m_Host;
  int m_bStroke = 0;  // a left press began a stroke that no dialog ended
  // The cell the pen stamped last while the stroke stayed over the view.
  int m_bTrail = 0;
  int m_nLastColumn = 0, m_nLastRow = 0;
};

// Writes g_WorldMap to "data\\WorldMap.dat": 1, and the modified flag
// cleared; 0 with a box naming the file, the flag and the old file kept.
int SaveWorldMap();
// The save prompt: 1 to close (nothing changed, saved, or reloaded from
// its file), 0 to stay (Cancel, a failed save or a failed reload).
int AskSaveWorldMap();
