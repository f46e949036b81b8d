// The world map's pictures: the map built into the work surface, and each
// frame's map, walker, lives box, ranking board and stage information.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/mb_text.h"
#include "data_model/system_data.h"
#include "game/graphics/offscreen_table.h"
#include "game/records/ranking.h"
#include "game/records/ranking_draw.h"
#include "game/records/save_data.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_world_map.h"
#include "game/shell/world_map_walk.h"

int32_t g_nWalkerAnime = 0;
int32_t g_nMapBuiltX = -1;
int32_t g_nMapBuiltY = -1;

namespace {

// The view of 20 by 15 cells at 32 dots covers 640 by 480 dots.
const int kChipDots = 32;
const int kViewColumns = 20;
const int kViewRows = 15;
const int kChipsPerRow = 5;

// The walker's first picture by facing (down, up, left, right); the second
// lies 32 dots to its right.
const int kWalkerSource[kFacings][2] = {{0, 64}, {64, 64}, {64, 96}, {0, 96}};

const int kLivesY = 17;
const int kLivesH = 20;
const int kLivesTextY = 19;
const int kGlyph = 16;
const char kInfinite[] = "∞";

const int kInfoCentreX = 304;
const int kNameY = 184;
const int kNameAloneY = 204;
const int kInfoGap = 20;
// System word 2 ("スコア") before the best score.
const size_t kWordScore = 2;

// A framed text of font 16 centred on x 304, 16 dots a character.
void DrawCentredBox(const std::string& strText, int y) {
  // Characters are counted, not bytes, so multibyte names are centred properly. Six characters
  // make a box 96 dots wide that starts at x 256.
  const int nChars = CountMbChars(strText);
  const int x = kInfoCentreX - nChars * kGlyph / 2;
  cDrawSink& sink = DrawSink();
  sink.DrawFrame(BackBufferSurface(), kFont16, x, y, nChars * kGlyph, kGlyph);
  sink.DrawString(BackBufferSurface(), kFont16, x, y, strText);
}

void DrawLives(int32_t nLives) {
  cDrawSink& sink = DrawSink();
  const cSurfaceRef back = BackBufferSurface();
  const int x = LivesBoxX(nLives);
  // One glyph more than the digits makes room for the picture in front of the number: a two-digit
  // count gives a box 48 dots wide.
  sink.DrawFrame(back, kFont16, x, kLivesY, kGlyph * (LivesDigits(nLives) + 1), kLivesH);
  sink.Blt(back, x, kLivesTextY, kGlyph, kGlyph, OffScreenSurface(kOffScreenAccessory), 0, 48, 1);
  sink.DrawString(back, kFont16, x + kGlyph, kLivesTextY,
                nLives == kLivesInfinite ? std::string(kInfinite) : std::to_string(nLives));
}

}  // namespace

// Paints from back to front: the fill colour, the optional picture, the chips, then the event
// icons. The origin is noted first, which is what Step and BackToMap compare against to decide on
// a rebuild. The result is a still picture, so a change of view or of cleared stages shows only
// after another call.
void cSceneWorldMap::BuildMap(const cSurfaceRef& target) {
  cDrawSink& sink = DrawSink();
  const cEdWorldMap& map = g_WorldMap;
  g_nMapBuiltX = m_nViewX;
  g_nMapBuiltY = m_nViewY;
  sink.FillRect(target, 0, 0, kScreenW, kScreenH, static_cast<int>(map.m_nBackColor & 0xFF));
  if (map.m_bBackImage) {
    // A view left of or above the map moves the picture instead.
    const int64_t nSrcX = int64_t{kChipDots} * m_nViewX, nSrcY = int64_t{kChipDots} * m_nViewY;
    // A view origin of -2 gives dx 64 and sx 0, so the picture starts two cells in; an origin of 3
    // gives dx 0 and sx 96. The products are 64-bit and cut to the screen size or the int range,
    // so an extreme origin cannot overflow.
    const int dx = nSrcX < 0 ? static_cast<int>(std::min<int64_t>(-nSrcX, kScreenW)) : 0;
    const int dy = nSrcY < 0 ? static_cast<int>(std::min<int64_t>(-nSrcY, kScreenH)) : 0;
    const int sx = nSrcX > 0 ? static_cast<int>(std::min<int64_t>(nSrcX, INT32_MAX)) : 0;
    const int sy = nSrcY > 0 ? static_cast<int>(std::min<int64_t>(nSrcY, INT32_MAX)) : 0;
    sink.Blt(target, dx, dy, kScreenW - dx, kScreenH - dy, OffScreenSurface(kOffScreenWorldBack), sx, sy, 0);
  }

  sink.BatchBegin(0);
  for (int row = 0; row < kViewRows; ++row) {
    for (int col = 0; col < kViewColumns; ++col) {
      const int64_t x = int64_t{m_nViewX} + col, y = int64_t{m_nViewY} + row;
      // Cells beyond the map's edge are skipped, which leaves the fill colour or the picture
      // visible there.
      if (x < 0 || y < 0 || x >= map.m_nWidth || y >= map.m_nHeight) continue;
      const cWorldChip* pChip = map.GetChip(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
      if (pChip == nullptr) continue;
      // The chip sheet holds five chips a row: graphic 12 is column 2 of row 2, taken from (64,
      // 64).
      const int64_t g = pChip->m_nGraphic;
      sink.Blt(target, kChipDots * col, kChipDots * row, kChipDots, kChipDots, OffScreenSurface(kOffScreenWorldChips),
               static_cast<int>(kChipDots * (g % kChipsPerRow)),
               static_cast<int>(std::min<int64_t>(kChipDots * (g / kChipsPerRow), INT32_MAX)), 1);
    }
  }
  sink.BatchFlush();

  sink.BatchBegin(0);
  for (const cEdWorldEvent& ev : map.m_vEvent) {
    const int64_t col = int64_t{ev.m_nX} - m_nViewX, row = int64_t{ev.m_nY} - m_nViewY;
    if (col < 0 || row < 0 || col > kViewColumns || row > kViewRows) continue;
    // The icon comes from the page active under the current progress, and an event without one is
    // not drawn.
    const cEdWorldEntry* pEntry = FindEntry(&ev, g_SaveData);
    if (pEntry == nullptr) continue;
    // Each graphic has a row of its own on the sheet, with the cleared look 32 dots to the right:
    // graphic 3 is taken from (0, 96), or from (32, 96) once cleared.
    sink.Blt(target, static_cast<int>(kChipDots * col), static_cast<int>(kChipDots * row), kChipDots, kChipDots,
             OffScreenSurface(kOffScreenWorldEvents), IsCleared(*pEntry, g_SaveData) ? kChipDots : 0,
             static_cast<int>(std::min<int64_t>(int64_t{kChipDots} * pEntry->m_nGraphic, INT32_MAX)), 1);
  }
  sink.BatchFlush();
}

// Callers check m_bBoard first, as the target surface may not exist. The board is kept as a
// picture, so a new ranking list or genre needs another call before it shows.
void cSceneWorldMap::DrawBoard() {
  cDrawSink& sink = DrawSink();
  const cSurfaceRef board = SceneSurface(0);
  sink.FillRect(board, 0, 0, kBoardW, kBoardH, 0);
  cBoardView view;
  view.nGameType = g_SceneMgr.g_nGameMode;
  DrawRankingOf(g_RankingSet, board, 0, 0, g_SaveData.m_nRankGenre, -1, view);
}

void cSceneWorldMap::Draw(int bInfo) {
  cDrawSink& sink = DrawSink();
  const cSurfaceRef back = BackBufferSurface();
  const cSurfaceRef work = OffScreenSurface(kOffScreenWork);
  // If the work surface has lost its contents, the map is built again before it is copied to the
  // screen.
  if (sink.TakeLost(work)) BuildMap(work);
  sink.Blt(back, 0, 0, kScreenW, kScreenH, work, 0, 0, 0);

  // The count runs from 1 to 80 and back to 1: draws 1 to 40 show the first picture, 41 to 80 the
  // second.
  if (++g_nWalkerAnime > 2 * kWalkerFrameDraws) g_nWalkerAnime = 1;
  // A facing outside the table is drawn as down, which keeps the index into kWalkerSource in
  // range.
  const int nFacing = m_nFacing >= 0 && m_nFacing < kFacings ? m_nFacing : kFaceDown;
  // For facing 1 the source x is 64 during the first forty draws and 96 during the rest.
  const int u = kWalkerSource[nFacing][0] + (g_nWalkerAnime > kWalkerFrameDraws ? kChipDots : 0);
  sink.Blt(back, kWalkerX, kWalkerY, kChipDots, kChipDots, OffScreenSurface(kOffScreenAccessory), u,
           kWalkerSource[nFacing][1], 1);

  const cSaveData& progress = g_SaveData;
  if (g_SystemData.m_bMapShowLives) DrawLives(progress.m_nLives);

  // The page may be missing or not a stage, so nothing below may use m_pEntry before this check.
  if (!bInfo || !IsStageEntry(m_pEntry)) return;
  if (g_SceneMgr.g_bRankingOn && progress.m_bRankView && m_bBoard) {
    // The board surface can be lost separately from the work surface and is restored in the same
    // way.
    if (sink.TakeLost(SceneSurface(0))) DrawBoard();
    sink.Blt(back, kBoardX, kBoardY, kBoardW, kBoardH, SceneSurface(0), 0, 0, 1);
  }
  // A best score of zero counts as none, and its box is left out.
  const bool bBest = g_SystemData.m_bStoryHiScore && m_nBest > 0;
  const std::string& strName = m_pEntry->m_strWorldName;
  // With a score the name moves up to 184 and the score takes 204; without one the name itself
  // sits at 204. An empty name draws no box and leaves the score where it is.
  const int nNameY = bBest ? kNameY : kNameAloneY;
  if (!strName.empty()) DrawCentredBox(strName, nNameY);
  if (bBest) {
    const std::vector<std::string>& vTerm = g_SystemData.m_strTerm;
    // If the project lacks this word, the number is shown alone.
    const std::string strWord = kWordScore < vTerm.size() ? vTerm[kWordScore] : std::string();
    DrawCentredBox(strWord + std::to_string(m_nBest), nNameY + kInfoGap);
  }
}
