// Moving, copying and deleting a run of palette entries, and the character
// groups a stage's placed characters use. Entry 0 of a palette is the empty
// entry: no operation touches it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data_model/ed_block.h"
#include "data_model/ed_chara.h"
#include "data_model/ed_item.h"
#include "data_model/stage_grid.h"

enum : int32_t { kDataMove = 0, kDataCopyInsert = 1, kDataDelete = 2 };

// A palette holds at most this many entries, entry 0 with them: "データ数"
// shows and sets at most 9999, and the records store entry numbers in 16
// bits.
const size_t kPltEntryLimit = 10000;

// The run from..to (entry numbers), the position and the operation.
struct DataMoveArgs {
  int32_t nFrom = 1;
  int32_t nTo = 1;
  int32_t nPosition = 1;
  int32_t nOperation = kDataMove;
};

// True when "コピー＆挿入" would take a palette of nCount entries past
// kPltEntryLimit.
bool DataMoveExceedsLimit(size_t nCount, const DataMoveArgs& args);

// Performs the operation on the palette array. Nothing happens for an
// empty run (to < from), a run outside 1..count-1 or a position below 1;
// a position at or past the end appends.
//  "移動": a run moved to its own place or just after it stays; else the
//   run goes before the entry numbered position.
//  "コピー＆挿入": copies of the run inserted at the position.
//  "削除": the run erased.
template <class T>
void DoOperation(std::vector<T>& v, const DataMoveArgs& args);

extern template void DoOperation(std::vector<cEdBlock>&, const DataMoveArgs&);
extern template void DoOperation(std::vector<cEdChara>&, const DataMoveArgs&);
extern template void DoOperation(std::vector<cEdItem>&, const DataMoveArgs&);

// The character groups 0..59.
const int kCharaGroupCount = 60;
using CharaGroupFlags = std::array<bool, kCharaGroupCount>;

// The groups of the placed characters that have "グループあり" set. A group
// number of 60 or more (only a damaged file holds one) is ignored.
CharaGroupFlags UsedCharaGroups(const cStageGrid<cEdChara>& grid);
