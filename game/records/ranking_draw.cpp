/*
 * Draws the ranking board and the status box through the shared draw sink. Both lay out their rows
 * in steps of one cell and work out column widths from digit counts before they place values. The
 * board shows the list it is given, while the status box takes its values from the progress
 * record. The genre index selects the caption and decides whether a value is written as a time or
 * as a plain number.
 */
#include "game/records/ranking_draw.h"

#include <algorithm>
#include <string>

#include "base/guarded_access.h"
#include "data_model/system_data.h"
#include "game/records/number_format.h"
#include "game/records/ranking.h"
#include "game/records/save_data.h"

namespace {

const int kCell = 16;
const int kBoardWidth = 270;
const int kBoardHeight = 350;
// Terms of the system data: the first genre caption, the genre hint.
const int kTermGenre = 5;
const int kTermGenreHint = 25;
// Places a clear time takes on the board and in the status box.
const int kTimeWidth = 8;
// The board's name column: from x + 64 to the values at x + 144.
const int kNameX = 64;
// (144 - 64) / 8 gives 10 bytes: ten single-byte or five double-byte characters before the values
// begin.
const int kNameBytes = (144 - kNameX) / (kCell / 2);

// Font 16 gives a byte of code page 932 text half a cell: a double-byte
// character fills a whole one.
int TextWidth(const std::string& strText) {
  return static_cast<int>(strText.size()) * kCell / 2;
}

void DrawCursor(const cSurfaceRef& target, int x, int y) {
  DrawSink().Blt(target, x, y, kCell, kCell, OffScreenSurface(kBoardCursorSheet), 16, 48, 1);
}

const std::string& Term(int nTerm) {
  return VecAtFw(g_SystemData.m_strTerm, nTerm);
}

std::string Decimal(int32_t nValue) {
  return std::to_string(nValue);
}

// The progress record's result of a genre.
int32_t GenreValue(int nGenre) {
  const cSaveData& r = g_SaveData;
  switch (nGenre) {
    case cRankingSet::kGenreScore:
      return r.m_nScore;
    case cRankingSet::kGenreTime:
      return r.m_nTimeLeft;
    case cRankingSet::kGenreClearTime:
      return r.m_nClearTime;
    case cRankingSet::kGenreHP:
      return r.m_nHPLeft;
    // Remaining SP, and also any index outside the enum.
    default:
      return r.m_nSPLeft;
  }
}

// The test play's flags can add genres to those of the game type but not hide one. A flag list too
// short for the genre counts as not set.
bool StatusShown(const cBoardView& view, int nGenre) {
  if (GenreUsed(view.nGameType, nGenre)) return true;
  const std::vector<uint8_t>* p = view.pTestStatus;
  return p != nullptr && static_cast<size_t>(nGenre) < p->size() && (*p)[static_cast<size_t>(nGenre)] != 0;
}

}  // namespace

void DrawRanking(const cRanking& list, const cSurfaceRef& target, int x, int y, int nGenre, int nCursor,
                 const cBoardView& view) {
  cDrawSink& sink = DrawSink();
  sink.DrawFrame(target, kFont16, x + 1, y + 1, kBoardWidth, kBoardHeight);
  const std::string& strCaption = Term(kTermGenre + nGenre);
  if (view.bEnglish) {
    const std::string strTitle = "Ranking     " + strCaption;
    // The symbol pictures would replace letters of the English title.
    if (g_SystemData.m_bSymbol)
      sink.DrawPlainText(target, kFont16, x, y, strTitle);
    else
      sink.DrawString(target, kFont16, x, y, strTitle);
  } else {
    sink.DrawString(target, kFont16, x, y, "ランキング    " + strCaption);
  }

  const bool bTime = nGenre == cRankingSet::kGenreClearTime;
  // The first entry sets the width, since in a higher-first list of values from 0 up none below
  // has more digits. Each digit fewer starts one cell further right: when the first value has 5
  // digits it starts at x + 144, and one of 3 digits at x + 176. An empty list takes 1, so that
  // entry 0 is not read.
  const int nWidth = bTime ? kTimeWidth : list.m_vEntry.empty() ? 1 : CountDigits(list.m_vEntry[0].m_nValue);
  for (size_t r = 0; r < list.m_vEntry.size(); ++r) {
    const cRankEntry& e = list.m_vEntry[r];
    // Place and row both come from the index, so a skipped entry would leave its row blank.
    if (!e.m_bUsed) continue;
    const int nTop = y + kCell * (static_cast<int>(r) + 1);
    sink.DrawString(target, kFont16, x + 16, nTop, Decimal(static_cast<int32_t>(r) + 1));
    // The cut is made on a copy, so the list keeps its full name. It is needed because
    // AddRankingEntry stores a name of any length.
    std::string strName = e.m_strName;
    CutRankName(strName, kNameBytes);
    sink.DrawString(target, kFont16, x + kNameX, nTop, strName);
    if (bTime)
      sink.DrawString(target, kFont16, x + 144, nTop, FormatTime(e.m_nValue));
    else  // right-aligned: the last digit in column nWidth + 8
      sink.DrawString(target, kFont16, x + (nWidth + 9 - CountDigits(e.m_nValue)) * kCell, nTop,
                    Decimal(e.m_nValue));
  }
  if (GenresUsed(view.nGameType) > 1) {
    const std::string& strHint = Term(kTermGenreHint);
    // Row 21, at y + 336, stays below the twenty entry rows however many are used.
    const int nTop = y + kCell * (static_cast<int>(cRanking::kEntries) + 1);
    // Centred on x + 136, the middle of the frame, which starts at x + 1 and is 270 wide.
    sink.DrawString(target, kFont16, x + 136 - TextWidth(strHint) / 2, nTop, strHint);
  }
  // The title takes the first row, so cursor 0 is drawn one cell down, beside the first entry.
  if (nCursor >= 0) DrawCursor(target, x, y + kCell * (nCursor + 1));
}

void DrawRankingOf(cRankingSet& set, const cSurfaceRef& target, int x, int y, int nGenre, int nCursor,
                   const cBoardView& view) {
  DrawRanking(VecAtFw(set.m_vList, nGenre), target, x, y, nGenre, nCursor, view);
}

void DrawStatus(const cSurfaceRef& target, int x, int y, const std::vector<int>& vMarker,
                const cBoardView& view) {
  cDrawSink& sink = DrawSink();
  // The shown genres are collected first, because the frame is sized from their number and widths
  // before any row is drawn.
  std::vector<int> vShown;
  for (int k = 0; k < cRankingSet::kGenres; ++k)
    if (StatusShown(view, k)) vShown.push_back(k);
  int nLabel = 1;
  int nNumber = 0;
  for (int k : vShown) {
    // Rounded up to whole cells: a caption of 5 bytes is 40 pixels wide and takes 3 cells.
    const int nCaption = (TextWidth(Term(kTermGenre + k)) + kCell - 1) / kCell;
    nLabel = std::max(nLabel, nCaption);
    nNumber = std::max(nNumber, k == cRankingSet::kGenreClearTime ? kTimeWidth : CountDigits(GenreValue(k)));
  }
  // The three extra cells are the cursor column on the left, the gap between caption and value,
  // and one after the value. With 4 caption cells and a time of 8, the box is 15 cells or 240
  // pixels wide and the values start at x + 96.
  sink.DrawFrame(target, kFont16, x, y, (nNumber + nLabel + 3) * kCell,
                 static_cast<int>(vShown.size()) * kCell);
  int nTop = y;
  for (int k : vShown) {
    sink.DrawString(target, kFont16, x + 16, nTop, Term(kTermGenre + k));
    const int32_t nValue = GenreValue(k);
    sink.DrawString(target, kFont16, x + kCell * nLabel + 32, nTop,
                  k == cRankingSet::kGenreClearTime ? FormatTime(nValue) : Decimal(nValue));
    nTop += kCell;
  }
  int nCursorY = y;
  for (int nMarker : vMarker) {
    // A skipped marker takes no row, and the other markers' values do not matter: -1, 0, 2 draws
    // two cursors, in the first and second rows.
    if (nMarker == -1) continue;
    DrawCursor(target, x, nCursorY);
    nCursorY += kCell;
  }
}
