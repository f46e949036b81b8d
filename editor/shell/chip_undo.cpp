/*
 * Keeps the world map editor's palette state and its undo and redo history. The live tool,
 * selection and brush fields belong to the palette in use, and SetPltKind exchanges them with the
 * other palette's saved values. PushUndo records the present map before a change; Undo and Redo
 * both run through Step, which moves one snapshot out of a history and the present state into the
 * opposite one. Cells and events lie in separate lists that must be pushed, trimmed and popped
 * together, or their entries no longer match.
 */
#include "editor/shell/chip_undo.h"

#include <limits>
#include <utility>

#include "base/guarded_access.h"
#include "data_model/world_map.h"
#include "editor/shell/free_memory.h"

cChipUndo g_ChipUndo;

namespace {

const uint64_t kBytesPerCell = 4;
const uint64_t kBytesPerEvent = 76;
const uint64_t kBytesPerEntry = 16;

uint64_t AddSat(uint64_t a, uint64_t b) {
  // Compares with the maximum less b, because a + b could already have wrapped.
  return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max() : a + b;
}

uint64_t MulSat(uint64_t a, uint64_t b) {
  // The test for 0 comes first, as it guards the division.
  return b != 0 && a > std::numeric_limits<uint64_t>::max() / b ? std::numeric_limits<uint64_t>::max()
                                                                : a * b;
}

}  // namespace

cChipUndo::cChipUndo() {
  Clear(std::vector<cEdWorldEvent>());
}

void cChipUndo::Clear() {
  Clear(g_WorldMap.m_vTemplate);
}

void cChipUndo::Clear(const std::vector<cEdWorldEvent>& vTemplate) {
  m_pCursorEvent = nullptr;
  m_nPltKind = kChipPltChip;
  m_nTool = 0;
  m_bRightDragUsed = 0;
  m_nSelIndex = 0;
  m_nListTop = 0;
  m_nBrushW = 1;
  m_nBrushH = 1;
  m_nDragStartX = -1;
  m_nDragStartY = -1;
  m_bRightDrag = 0;
  m_bEventClipValid = 0;

  // Only the event palette's saved values need setting here: the chip palette is the live one
  // after a reset, and its slot is written when SetPltKind leaves it.
  cChipPltState& event = m_SavedState[kChipPltEvent];
  if (!vTemplate.empty()) {
    event.m_nSelIndex = 0;
    event.m_nListTop = 0;
    event.m_nBrushW = 1;
    event.m_nBrushH = 1;
    m_CurEvent = vTemplate[0];
  } else {
    event.m_nSelIndex = -1;
    event.m_nListTop = -1;
    event.m_nBrushW = 0;
    event.m_nBrushH = 0;
  }

  ClearHistory();
}

void cChipUndo::SaveState(int nKind) {
  cChipPltState& s = m_SavedState[nKind];
  s.m_nTool = m_nTool;
  s.m_bRightDragUsed = m_bRightDragUsed;
  s.m_nSelIndex = m_nSelIndex;
  s.m_nListTop = m_nListTop;
  s.m_nBrushW = m_nBrushW;
  s.m_nBrushH = m_nBrushH;
}

void cChipUndo::LoadState(int nKind) {
  const cChipPltState& s = m_SavedState[nKind];
  m_nTool = s.m_nTool;
  m_bRightDragUsed = s.m_bRightDragUsed;
  m_nSelIndex = s.m_nSelIndex;
  m_nListTop = s.m_nListTop;
  m_nBrushW = s.m_nBrushW;
  m_nBrushH = s.m_nBrushH;
}

void cChipUndo::SetPltKind(int nKind) {
  if (nKind != kChipPltChip && nKind != kChipPltEvent) return;
  // Choosing the kind already in use must not load, since its saved values are older than the live
  // ones. The window is told even then.
  if (nKind != m_nPltKind) {
    if (m_nPltKind == kChipPltChip || m_nPltKind == kChipPltEvent) SaveState(m_nPltKind);
    LoadState(nKind);
  }
  m_nPltKind = nKind;
  if (m_pPltKindView != nullptr) m_pPltKindView->ShowPltKind(nKind);
}

void cChipUndo::NextPltKind() {
  SetPltKind(m_nPltKind == kChipPltChip ? kChipPltEvent : kChipPltChip);
}

void cChipUndo::SetTool(int nTool) {
  m_nTool = nTool;
  if (nTool == 0) m_bRightDragUsed = 0;
}

uint64_t cChipUndo::EstimateSnapshotSize(const std::vector<uint32_t>& vCells,
                                         const std::vector<cEdWorldEvent>& vEvents) {
  uint64_t nBytes = MulSat(vCells.size(), kBytesPerCell);
  for (const cEdWorldEvent& event : vEvents) {
    // A map of 200 x 150 cells with one event of two entries comes to 120000 + 76 + 32 = 120108
    // bytes.
    nBytes = AddSat(nBytes, AddSat(kBytesPerEvent, MulSat(event.m_vEntry.size(), kBytesPerEntry)));
  }
  return nBytes;
}

bool cChipUndo::PushSnapshot(cCellSnapshots& lsCells, cEventSnapshots& lsEvents,
                             const std::vector<uint32_t>& vCells, const std::vector<cEdWorldEvent>& vEvents) {
  // Tested before anything is copied, and an exact fit counts as too little.
  if (FreeMemoryBytes() <= EstimateSnapshotSize(vCells, vEvents)) {
    ClearHistory();
    return false;
  }
  while (lsCells.size() >= kHistoryLimit) lsCells.pop_front();
  while (lsEvents.size() >= kHistoryLimit) lsEvents.pop_front();
  // The lists were trimmed below the limit first, so with three snapshots held a fourth push drops
  // the oldest and three remain.
  lsCells.push_back(vCells);
  lsEvents.push_back(vEvents);
  return true;
}

bool cChipUndo::PushUndo(const std::vector<uint32_t>& vCells, const std::vector<cEdWorldEvent>& vEvents) {
  const bool bPushed = PushSnapshot(m_lsUndoCells, m_lsUndoEvents, vCells, vEvents);
  // After a new change the redo snapshots no longer follow from the present map. If the push
  // failed, ClearHistory has already emptied these lists.
  m_lsRedoCells.clear();
  m_lsRedoEvents.clear();
  return bPushed;
}

bool cChipUndo::Step(cCellSnapshots& lsFromCells, cEventSnapshots& lsFromEvents, cCellSnapshots& lsToCells,
                     cEventSnapshots& lsToEvents, std::vector<uint32_t>& vCells,
                     std::vector<cEdWorldEvent>& vEvents) {
  if (lsFromCells.empty()) return false;
  // A failed push has emptied all the histories, lsFromCells included, so there is nothing left to
  // restore; returning here leaves the cells and events as they were.
  if (!PushSnapshot(lsToCells, lsToEvents, vCells, vEvents)) return false;
  // The pointer may refer to an event in the vector replaced below, so it is dropped first.
  m_pCursorEvent = nullptr;
  // The entry is popped straight afterwards, so its contents are moved out and the map is not
  // copied a second time.
  vCells = std::move(ListAt(lsFromCells, static_cast<int>(lsFromCells.size()) - 1));
  if (!lsFromCells.empty()) lsFromCells.pop_back();
  vEvents = std::move(ListAt(lsFromEvents, static_cast<int>(lsFromEvents.size()) - 1));
  if (!lsFromEvents.empty()) lsFromEvents.pop_back();
  return true;
}

bool cChipUndo::Undo(std::vector<uint32_t>& vCells, std::vector<cEdWorldEvent>& vEvents) {
  return Step(m_lsUndoCells, m_lsUndoEvents, m_lsRedoCells, m_lsRedoEvents, vCells, vEvents);
}

bool cChipUndo::Redo(std::vector<uint32_t>& vCells, std::vector<cEdWorldEvent>& vEvents) {
  return Step(m_lsRedoCells, m_lsRedoEvents, m_lsUndoCells, m_lsUndoEvents, vCells, vEvents);
}

void cChipUndo::ClearHistory() {
  m_lsUndoCells.clear();
  m_lsUndoEvents.clear();
  m_lsRedoCells.clear();
  m_lsRedoEvents.clear();
}
