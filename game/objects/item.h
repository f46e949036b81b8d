// cItem: an item of stage play, taken by the player on touch (or dropped by
// a defeated character) and carrying a copy of its item palette entry, whose
// item commands then run on the taker. Every character holds one as its
// drop item.
#pragma once

#include <cstdint>

#include "data_model/ed_item.h"
#include "game/graphics/draw_sink.h"
#include "game/objects/obj.h"

class cCharaBase;
class cPlayDigest;

class cItem : public cObj {
 public:
  // Palette kinds of FindItemEntry.
  enum : int { kPaletteCommon = 1, kPaletteStage = 2 };
  // Take types of the record: taken once (the item goes), taken again
  // after the taker has left it, never taken.
  enum : int { kTakeOnce = 0, kTakeAgain = 1, kTakeNever = 2 };

  cItem() = default;
  cItem(const cItem&) = default;
  cItem& operator=(const cItem&) = default;

  // Slot 4: the item grows upward, its bottom kept.
  void AdjustPosOnScale(int nNew, int nOld, int bFlag) override;

  // A scale of 0 in the entry becomes 1 (the entry changes); the record
  // becomes a copy of it, the object a standard item of the system's item
  // size. A placed item is at once in the active range and is not scaled
  // here. The item commands get their loops expanded.
  void Setup(int32_t nSerial, cEdItem& entry, int32_t bPlaced);
  // Onto a stage cell (column and row of the stage proper), the record's
  // scale applied.
  void SetCellPos(int nColumn, int nRow, int bFlag);
  // The item's cell (nothing when hidden), stretched when its scale differs
  // from the sheet's cell multiplier, then its mark. bStopped: the frame of
  // the stopped animation (else the running one).
  void Draw(const cSurfaceRef& target, int bStopped) const;

  // The object part, the graphic and the placed flag.
  void AddToDigest(cPlayDigest& digest) const;

  cEdItem m_Item;
  int32_t m_bPlaced = 0;
};

// The timeline every item animates with: its two columns in turn.
const cAnimeSeq::SequenceList& ItemAnimeSeq();

// The item entry of the common palette (kind 1) or the running stage's
// palette (kind 2) at sIndex; null for other kinds and indexes outside the
// palette.
cEdItem* FindItemEntry(int nKind, int16_t sIndex);

// The taker gets the item: its popup above the taker, its sound, then its
// item commands on the taker. 0 for no item, an empty record, an item of
// take type 2 or an inactive one; else the commands' result (1 the stage
// is cleared, 2 the taker's life ran out, or a command's own non-zero
// result).
int TakeItem(cItem* pItem, cCharaBase& taker);
// The same for a temporary, active item made from a palette entry (kind 1
// common, 2 the stage's), through the stage's item take; 0 when there is
// no such entry.
int TakeItemOfEntry(int nKind, int nIndex, cCharaBase& taker);
