// The ranking board of one genre and the status box of a stage's results,
// drawn through the draw sink in font 16.
#pragma once

#include <cstdint>
#include <vector>

#include "game/graphics/draw_sink.h"

class cRanking;
class cRankingSet;

// What the boards show besides their records: the running play's game type
// (0 story, 1 challenge, 2 free, 3 replay), English mode, and in a test play
// started from the editor the test play's own five status flags.
struct cBoardView {
  int nGameType = 0;
  int bEnglish = 0;
  const std::vector<uint8_t>* pTestStatus = nullptr;  // null outside a test play
};

// The menu cursor of the boards: the 16 x 16 cell at (16, 48) of the
// accessory sheet.
const int kBoardCursorSheet = 50;

// The board of a genre's list onto the target: a 270 x 350 frame, the title
// with the genre's caption, the used entries' places, names and values
// (clear times as times), the genre hint when the game type ranks more than
// one genre, and the cursor at nCursor (-1: none).
void DrawRanking(const cRanking& list, const cSurfaceRef& target, int x, int y, int nGenre, int nCursor,
                 const cBoardView& view);
// The same for the set's list of the genre.
void DrawRankingOf(cRankingSet& set, const cSurfaceRef& target, int x, int y, int nGenre, int nCursor,
                   const cBoardView& view);
// The status box of the progress record's results: one row per genre the
// game type ranks (and per test status flag set), captions and values; then
// a cursor for each marker that is not -1, one row below the other from y.
void DrawStatus(const cSurfaceRef& target, int x, int y, const std::vector<int>& vMarker,
                const cBoardView& view);
