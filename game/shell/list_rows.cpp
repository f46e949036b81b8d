/*
 * Turns counts and positions that may be out of range into ones a menu can use, with no state kept
 * between calls.
 */
#include "game/shell/list_rows.h"

#include <algorithm>

int SelectWorldCount(int bAllWorlds, int nWorlds, int nOpened) {
  // Raised to 0 first, because std::clamp needs a high bound that is not below its low one.
  nWorlds = std::max(nWorlds, 0);
  return bAllWorlds ? nWorlds : std::clamp(nOpened, 0, nWorlds);
}

cListRows ListRowsFrom(int nCount, int nTop) {
  nCount = std::max(nCount, 0);
  cListRows rows;
  // A kept top of 12 in a list now 11 long becomes 11 - 10 = 1, so rows 1 to 10 show.
  rows.nTop = nTop < 0 || nTop >= nCount ? std::max(nCount - kListRowsMax, 0) : nTop;
  rows.nRows = std::min(kListRowsMax, nCount - rows.nTop);
  return rows;
}

int SlotListRows(int nSlots) {
  return std::clamp(nSlots, 0, kListRowsMax);
}

int SlotInUse(int nSlot, int nSlots) {
  return nSlot >= 0 && nSlot < nSlots ? nSlot : -1;
}
