/*
 * Answers the world map's questions from the map and the progress record passed in, keeping no
 * state of its own. StepWalker picks a neighbouring cell and asks CellOpen, which finds the cell's
 * event, then its active entry, and falls back to the chip when there is none. World flags and
 * variables beyond their lists read as 0, so a short progress record needs no special care from
 * callers.
 */
#include "game/shell/world_map_walk.h"

#include <algorithm>

#include "data_model/cond.h"
#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "game/records/number_format.h"
#include "game/records/save_data.h"

namespace {

const int kLivesRight = 605;
const int kDigitWidth = 16;
// The story mode's entry in the per-mode lists.
const size_t kWalkStoryMode = 0;

// The flag of a world, 0 beyond the list.
int32_t WorldFlag(const cSaveData& progress, int64_t nWorld) {
  const std::vector<int32_t>& v = progress.m_vWorldFlag;
  return nWorld >= 0 && static_cast<uint64_t>(nWorld) < v.size() ? v[static_cast<size_t>(nWorld)] : 0;
}

int64_t CommonVar(const cSaveData& progress, uint32_t nVar) {
  const std::vector<int32_t>& v = progress.m_vCommonVar;
  return nVar < v.size() ? v[nVar] : 0;
}

// All conditions must hold together. A required world of 0 or less and a variable number of 0
// switch their tests off, but the score is compared in every case that gets that far.
bool EntryActive(const cEdWorldEntry& e, const cSaveData& progress) {
  if (e.m_nCondWorld > 0 && WorldFlag(progress, e.m_nCondWorld) == 0) return false;
  // The operator is capped before the cast so a huge unsigned value stays a large positive int
  // instead of turning negative.
  if (e.m_nCondVar != 0 && !CompareValues(static_cast<int>(std::min<uint32_t>(e.m_nCondOp, 0x7FFFFFFF)),
                                          CommonVar(progress, e.m_nCondVar), e.m_nCondValue))
    return false;
  return progress.m_nBestTotal >= e.m_nCondScore;
}

bool MapHasCells(const cEdWorldMap& map) {
  return map.m_nWidth > 0 && map.m_nHeight > 0 && !map.m_vCell.empty();
}

// nSize must not be 0: the upper bound would be -1, below the lower one, which std::clamp does not
// allow. Callers test the size first.
int32_t ClampCoord(int64_t v, uint32_t nSize) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, 0, static_cast<int64_t>(nSize) - 1));
}

}  // namespace

uint32_t CellIndex(const cEdWorldMap& map, int64_t x, int64_t y) {
  if (map.m_nWidth == 0 || map.m_nHeight == 0) return 0;
  const uint32_t nX = static_cast<uint32_t>(ClampCoord(x, map.m_nWidth));
  if (y < 0) return nX;
  const uint32_t nY = static_cast<uint32_t>(std::min<int64_t>(y, map.m_nHeight - 1));
  // Rows lie 1 << m_nPitchShift cells apart, which need not equal the width. With a shift of 5,
  // cell (3, 2) is 3 + 64 = 67.
  return nX + (nY << map.m_nPitchShift);
}

const cEdWorldEntry* FindEntry(const cEdWorldEvent* pEvent, const cSaveData& progress) {
  if (pEvent == nullptr) return nullptr;
  // Order decides: an earlier entry that passes hides the later ones.
  for (const cEdWorldEntry& e : pEvent->m_vEntry) {
    if (EntryActive(e, progress)) return &e;
  }
  return nullptr;
}

const cEdWorldEvent* EventAt(const cEdWorldMap& map, int32_t x, int32_t y) {
  for (const cEdWorldEvent& e : map.m_vEvent) {
    if (static_cast<int64_t>(e.m_nX) == x && static_cast<int64_t>(e.m_nY) == y) return &e;
  }
  return nullptr;
}

bool IsCleared(const cEdWorldEntry& entry, const cSaveData& progress) {
  return WorldFlag(progress, entry.m_nWorldNo) != 0;
}

bool IsPassable(const cEdWorldEntry& entry, const cSaveData& progress) {
  return entry.m_bPassable != 0 || IsCleared(entry, progress);
}

bool IsStageEntry(const cEdWorldEntry* pEntry) {
  return pEntry != nullptr && pEntry->m_nType == kWorldEntryWorld;
}

bool CellOpen(const cEdWorldMap& map, const cSaveData& progress, int32_t x, int32_t y) {
  // The signs are tested before the casts, since -1 as unsigned would be a huge column.
  if (!MapHasCells(map) || x < 0 || y < 0 || static_cast<uint32_t>(x) >= map.m_nWidth ||
      static_cast<uint32_t>(y) >= map.m_nHeight)
    return false;
  // An active entry overrides the chip both ways, so a non-wall entry opens a cell whose chip
  // blocks.
  const cEdWorldEntry* pEntry = FindEntry(EventAt(map, x, y), progress);
  if (pEntry != nullptr) return pEntry->m_nType != kWorldEntryWall;
  const cWorldChip* pChip = map.GetChip(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
  return pChip == nullptr || pChip->m_bBlock == 0;
}

cWalkStep StepWalker(const cEdWorldMap& map, const cSaveData& progress, int32_t x, int32_t y, uint16_t wDir) {
  cWalkStep step;
  step.x = x;
  step.y = y;
  // Computed in 64 bits so a width of 0 gives -1 instead of wrapping, and no step to the right is
  // taken.
  const int64_t nRight = static_cast<int64_t>(map.m_nWidth) - 1;
  const int64_t nBottom = static_cast<int64_t>(map.m_nHeight) - 1;
  int64_t nx = x, ny = y;
  // One direction wins: bits 1 and 4 together step left, never diagonally.
  if (wDir & 1) {
    step.nFacing = kFaceLeft;
    if (nx > 0) --nx;
  } else if (wDir & 2) {
    step.nFacing = kFaceRight;
    if (nx < nRight) ++nx;
  } else if (wDir & 4) {
    step.nFacing = kFaceUp;
    if (ny > 0) --ny;
  } else if (wDir & 8) {
    step.nFacing = kFaceDown;
    if (ny < nBottom) ++ny;
  } else {
    return step;
  }
  step.bTurned = true;
  // A refused cell still turns the walker. At a map edge nx and ny name the walker's own cell, so
  // bMoved then says that this cell is open, not that the position changed.
  if (!CellOpen(map, progress, static_cast<int32_t>(nx), static_cast<int32_t>(ny))) return step;
  step.bMoved = true;
  step.x = static_cast<int32_t>(nx);
  step.y = static_cast<int32_t>(ny);
  return step;
}

void ClampWalker(const cEdWorldMap& map, int32_t& x, int32_t& y, int32_t& nFacing) {
  x = map.m_nWidth > 0 ? ClampCoord(x, map.m_nWidth) : 0;
  y = map.m_nHeight > 0 ? ClampCoord(y, map.m_nHeight) : 0;
  if (nFacing < 0 || nFacing >= kFacings) nFacing = kFaceDown;
}

int LivesDigits(int32_t nLives) {
  // The marker for unlimited lives is tested first, so its numeric value never reaches
  // CountDigits.
  return nLives == kLivesInfinite ? 1 : CountDigits(nLives);
}

int LivesBoxX(int32_t nLives) {
  // Two digits give 605 - 32 = 573; the right edge stays put as the number grows.
  return kLivesRight - kDigitWidth * LivesDigits(nLives);
}

int32_t StageStartLives(const cSystemData& system, const cSaveData& progress) {
  const std::vector<int32_t>& vInfinite = system.m_nnLivesInfinite;
  const std::vector<int32_t>& vLives = system.m_nnLives;
  if (kWalkStoryMode < vInfinite.size() && vInfinite[kWalkStoryMode] != 0) return kLivesInfinite;
  // Widened before the addition so one more than the largest int32_t cannot overflow on the way to
  // ClampedSum.
  if (system.m_bShareLives) return ClampedSum(static_cast<int64_t>(progress.m_nLives) + 1);
  return kWalkStoryMode < vLives.size() ? vLives[kWalkStoryMode] : 0;
}
