// The rules of the world map that the scene walks by, over the world map
// and the progress record: which page of an event is active, which cells the
// walker may enter, one step of the walker, and the lives shown beside the
// map. No drawing and no input here (scene_world_map.* uses them).
#pragma once

#include <cstdint>

class cEdWorldMap;
class cEdWorldEntry;
class cEdWorldEvent;
class cSaveData;
class cSystemData;

// Facings of the walker, as the progress record keeps them.
enum eWalkerFacing : int32_t { kFaceDown = 0, kFaceUp = 1, kFaceLeft = 2, kFaceRight = 3, kFacings = 4 };

// The index of cell (x, y) in the map's cell list: x clamped to the map's
// columns; a negative y gives x alone; a y beyond the map its last row.
// 0 for a map without cells.
uint32_t CellIndex(const cEdWorldMap& map, int64_t x, int64_t y);

// The first event placed on cell (x, y), or null.
const cEdWorldEvent* EventAt(const cEdWorldMap& map, int32_t x, int32_t y);

// The active page of an event: the first whose required world is cleared
// (or none required), whose common variable compares true (operators 0 to
// 7, in 64 bits) and whose required total score the best-score total
// reaches. Null for no event or when no page passes.
const cEdWorldEntry* FindEntry(const cEdWorldEvent* pEvent, const cSaveData& progress);
// The cleared flag of the page's world (world 0 counts as cleared).
bool IsCleared(const cEdWorldEntry& entry, const cSaveData& progress);
// Passable without clearing, or cleared.
bool IsPassable(const cEdWorldEntry& entry, const cSaveData& progress);
// A page that starts a stage ("ワールド").
bool IsStageEntry(const cEdWorldEntry* pEntry);

// Whether the walker may stand on a cell: not when its event's active page
// is a wall, nor, without an active page, when its chip is impassable.
// Cells outside the map are refused.
bool CellOpen(const cEdWorldMap& map, const cSaveData& progress, int32_t x, int32_t y);

// One step of the walker from (x, y) by the direction bits (1 left, 2
// right, 4 up, 8 down): the first set in that order turns the facing and
// moves one cell, stopping at the map's edges.
struct cWalkStep {
  bool bTurned = false;  // a direction was set: nFacing is the new facing
  bool bMoved = false;   // the walker stands on (x, y) now; else it stays
  int32_t nFacing = kFaceDown;
  int32_t x = 0;
  int32_t y = 0;
};
cWalkStep StepWalker(const cEdWorldMap& map, const cSaveData& progress, int32_t x, int32_t y, uint16_t wDir);

// A walker cell or facing read from a saved game brought inside the map
// (the cell as CellIndex clamps it; a facing outside 0 to 3 faces down).
void ClampWalker(const cEdWorldMap& map, int32_t& x, int32_t& y, int32_t& nFacing);

// The lives box: the digits it holds (one for unlimited lives, shown as
// "∞") and its left edge, 16 dots a digit left of x 605.
int LivesDigits(int32_t nLives);
int LivesBoxX(int32_t nLives);

// The lives a story stage started from the map begins with: unlimited when
// the story mode's lives are, else with lives shared over the story the
// kept lives plus the one in play, else the story mode's initial lives.
int32_t StageStartLives(const cSystemData& system, const cSaveData& progress);
