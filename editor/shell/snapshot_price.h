// What an undo snapshot costs in memory: a copy of a layer takes its cells'
// index and a whole copy of every record the layer holds, with all that a
// record owns on the heap (its name, conditions, flows and their commands).
// The history is sized by these figures, taken from the stage as it is.
#pragma once

#include <cstdint>

#include "data_model/ed_block.h"
#include "data_model/ed_chara.h"
#include "data_model/ed_item.h"
#include "data_model/stage_grid.h"

// One record's copy.
uint64_t CopyBytes(const cEdBlock& e);
uint64_t CopyBytes(const cEdChara& e);
uint64_t CopyBytes(const cEdItem& e);

// A layer's copy: its index of cells and its records.
template <class T>
uint64_t LayerCopyBytes(const cStageGrid<T>& grid) {
  uint64_t n = static_cast<uint64_t>(grid.size()) * sizeof(uint32_t);
  for (const T& e : grid.Records()) n += CopyBytes(e);
  return n;
}
