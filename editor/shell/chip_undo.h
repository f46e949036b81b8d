// The world map editor's edit state, g_ChipUndo: which palette is in use
// (map chips or events) with the tool, selection and brush each palette
// keeps while the other is in use, the event a click places, the event
// clipboard, the right-drag selection, and the short undo and redo history
// of the map's cells and placed events.
//
// A snapshot is a whole copy of the cell vector and of the placed events;
// each history keeps the newest three. Everything runs on the editor's
// user-interface thread.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "data_model/world_event.h"

// What the world map editor window does when the palette kind changes: its
// menu check marks, tool-bar buttons and the palette window of the kind.
class cChipPltKindView {
 public:
  virtual ~cChipPltKindView() = default;
  virtual void ShowPltKind(int nKind) = 0;
};

// The values a palette kind keeps while the other kind is in use.
struct cChipPltState {
  int32_t m_nTool = 0;
  int32_t m_bRightDragUsed = 0;
  int32_t m_nSelIndex = 0;
  int32_t m_nListTop = 0;
  int32_t m_nBrushW = 1;
  int32_t m_nBrushH = 1;
};

// Snapshot lists, oldest first: entry k of a cells list and entry k of its
// events list form one snapshot.
using cCellSnapshots = std::list<std::vector<uint32_t>>;
using cEventSnapshots = std::list<std::vector<cEdWorldEvent>>;

enum : int { kChipPltChip = 0, kChipPltEvent = 1 };

class cChipUndo {
 public:
  // The brush covers the largest map the settings dialog makes.
  static constexpr int kBrushRows = 150;
  static constexpr int kBrushCols = 200;
  static constexpr size_t kHistoryLimit = 3;

  // Cleared as for a map without templates: the world map is built after
  // this object and is read only by Clear().
  cChipUndo();
  cChipUndo(const cChipUndo&) = delete;
  cChipUndo& operator=(const cChipUndo&) = delete;

  // The reset before the world map editor opens, with g_WorldMap's
  // templates.
  void Clear();
  // The reset with the given template list: chip palette, tool 0, 1 x 1
  // brush, no drag, no clipboard, empty history; the event palette's saved
  // state selects the first template (the current event becomes a copy of
  // it), or nothing (brush 0 x 0) when there is none.
  void Clear(const std::vector<cEdWorldEvent>& vTemplate);

  // The window that hears palette-kind changes; null tells nobody.
  void SetPltKindView(cChipPltKindView* pView) { m_pPltKindView = pView; }
  // Switches to kind 0 or 1: the values of the kind left are saved and
  // those of nKind loaded, then the window is told. Other kinds do nothing.
  void SetPltKind(int nKind);
  // Map chips and events alternate.
  void NextPltKind();
  // Tool 0 also clears the right-drag used flag.
  void SetTool(int nTool);

  // --- History ---

  // Bytes one snapshot costs: 4 per cell, and 76 plus 16 per entry for each
  // event. Saturates rather than wraps.
  static uint64_t EstimateSnapshotSize(const std::vector<uint32_t>& vCells,
                                       const std::vector<cEdWorldEvent>& vEvents);
  // Appends a copy of the cells and events to the lists, dropping the
  // oldest snapshot at the limit. With no more free memory than the
  // estimate the whole history is dropped instead and the result is false.
  bool PushSnapshot(cCellSnapshots& lsCells, cEventSnapshots& lsEvents, const std::vector<uint32_t>& vCells,
                    const std::vector<cEdWorldEvent>& vEvents);
  // The editor's push before a change: a snapshot onto the undo lists, and
  // the redo lists emptied.
  bool PushUndo(const std::vector<uint32_t>& vCells, const std::vector<cEdWorldEvent>& vEvents);
  // One step back (forward): the present state goes to the redo (undo)
  // lists and the newest undo (redo) snapshot replaces the cells and
  // events. False when the list was empty or memory dropped the history;
  // then nothing changes.
  bool Undo(std::vector<uint32_t>& vCells, std::vector<cEdWorldEvent>& vEvents);
  bool Redo(std::vector<uint32_t>& vCells, std::vector<cEdWorldEvent>& vEvents);
  void ClearHistory();

  // --- Fields ---
  int32_t m_nPltKind = kChipPltChip;
  int32_t m_nTool = 0;  // only the pen, 0, exists
  int32_t m_bRightDragUsed = 0;
  uint32_t m_nBrush[kBrushRows][kBrushCols] = {};  // chip numbers, row by row
  cEdWorldEvent m_CurEvent;                        // what a click places
  cEdWorldEvent* m_pCursorEvent = nullptr;         // under the popup menu
  int32_t m_bEventClipValid = 0;
  cEdWorldEvent m_EventClip;
  int32_t m_nSelIndex = 0;  // chip or template; -1 none
  int32_t m_nListTop = 0;   // the template list's line; -1 none
  int32_t m_nDragStartX = -1;
  int32_t m_nDragStartY = -1;
  int32_t m_nBrushW = 1;
  int32_t m_nBrushH = 1;
  int32_t m_bRightDrag = 0;
  cChipPltState m_SavedState[2];
  cCellSnapshots m_lsUndoCells;
  cEventSnapshots m_lsUndoEvents;
  cCellSnapshots m_lsRedoCells;
  cEventSnapshots m_lsRedoEvents;

 private:
  // Moves the newest snapshot of one history into the cells and events,
  // the present state going onto the other.
  bool Step(cCellSnapshots& lsFromCells, cEventSnapshots& lsFromEvents, cCellSnapshots& lsToCells,
            cEventSnapshots& lsToEvents, std::vector<uint32_t>& vCells, std::vector<cEdWorldEvent>& vEvents);
  void SaveState(int nKind);
  void LoadState(int nKind);

  cChipPltKindView* m_pPltKindView = nullptr;
};

extern cChipUndo g_ChipUndo;
