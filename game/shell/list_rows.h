// The row arithmetic of the save menu's slot list and the stage select's
// world list: lists of up to ten visible rows scrolled by the menu cursor.
#pragma once

#include <cstdint>

// Rows a scrolled list shows at most.
const int kListRowsMax = 10;

struct cListRows {
  int32_t nTop = 0;   // first row shown
  int32_t nRows = 0;  // rows shown, 0 to kListRowsMax
};

// The worlds the stage select lists: every world of the system data when
// all may be chosen from the start, else those opened (at most that many).
int SelectWorldCount(int bAllWorlds, int nWorlds, int nOpened);
// The visible rows from nTop of a list of nCount: ten, or what is left
// below the top. A top row that shows nothing (below 0, or beyond a
// shorter list than the one it was kept for) becomes max(count - 10, 0).
cListRows ListRowsFrom(int nCount, int nTop);
// The rows the slot list shows: min(slots, 10).
int SlotListRows(int nSlots);
// The save slot a record names as a menu may use it: the slot when the
// list has it, else -1 (none yet, or a damaged number).
int SlotInUse(int nSlot, int nSlots);
