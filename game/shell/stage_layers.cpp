// The stage's background layers (scrolled with their factors or by
// themselves, tiled over the screen) and its block layers behind and in
// front of the objects.
#include <algorithm>
#include <vector>

#include "data_model/ed_block.h"
#include "game/graphics/draw_sink.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/block_map.h"
#include "game/objects/graphic_cell.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_layout.h"
#include "game/shell/stage_load.h"

namespace {

const int kNoBackColor = 16;
const size_t kMaxLayers = cEdStage::kMaxBackLayers;

// Returns the stage document's own vector, not a copy, so offsets and shown flags written through
// it stay in the document until something resets them.
std::vector<cEdStageBack>& BackLayers() {
  return g_StageDoc.m_vBack;
}

// The layer's index picks its off-screen sheet, counted from kOffScreenBackLayer. DrawBacks takes
// a zero result as no usable picture.
int BackPictureSize(size_t nLayer, int32_t& nWidth, int32_t& nHeight) {
  return DrawSink().SurfaceSize(OffScreenSurface(kOffScreenBackLayer + static_cast<int>(nLayer)), nWidth,
                                nHeight);
}

}  // namespace

// Offsets are cleared for every layer in the document, while the stored count is capped at
// kMaxLayers, the limit ScrollBacks and DrawBacks also keep.
void cSceneStage::ResetBackScroll() {
  std::vector<cEdStageBack>& vBack = BackLayers();
  for (cEdStageBack& back : vBack) {
    back.m_dExtra1 = 0.0;
    back.m_dExtra2 = 0.0;
  }
  m_nBackLayers = static_cast<int32_t>(std::min<size_t>(vBack.size(), kMaxLayers));
}

// nLayer counts from 1, and a number outside the list is ignored. Action 0 shows, 1 hides, 2
// toggles, and other values change nothing. The flag written is the one DrawBacks tests, so it
// holds the current state and not just the starting one.
void cSceneStage::SetBackShown(int nLayer, int nAction) {
  std::vector<cEdStageBack>& vBack = BackLayers();
  if (nLayer < 1 || static_cast<size_t>(nLayer) > vBack.size()) return;
  int32_t& bShown = vBack[static_cast<size_t>(nLayer) - 1].m_bShowAtStart;
  if (nAction == 0)
    bShown = 1;
  else if (nAction == 1)
    bShown = 0;
  else if (nAction == 2)
    bShown = bShown ? 0 : 1;
}

void cSceneStage::ScrollBacks() {
  if (m_nPhase == kPhasePause) return;
  std::vector<cEdStageBack>& vBack = BackLayers();
  for (size_t i = 0; i < vBack.size() && i < kMaxLayers; ++i) {
    cEdStageBack& back = vBack[i];
    // The shown flag is not tested, so a hidden layer keeps moving and reappears further along.
    if (!back.m_bAutoScrollX && !back.m_bAutoScrollY) continue;
    // The result of the size query is not checked here. Should the sizes stay 0, WrapAutoOffset
    // moves the offset without wrapping it.
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    BackPictureSize(i, nWidth, nHeight);
    if (back.m_bAutoScrollX) back.m_dExtra1 = WrapAutoOffset(back.m_dExtra1, back.m_dAutoSpeedX, nWidth);
    if (back.m_bAutoScrollY) back.m_dExtra2 = WrapAutoOffset(back.m_dExtra2, back.m_dAutoSpeedY, nHeight);
  }
}

// Pass 0 draws the layers without m_bFront, any other layers belong to pass 1. Within a pass they
// go in list order, so a later layer covers an earlier one.
void cSceneStage::DrawBacks(int nPass) {
  cDrawSink& sink = DrawSink();
  const cSurfaceRef back = BackBufferSurface();
  const std::vector<cEdStageBack>& vBack = BackLayers();
  const size_t nLayers = std::min<size_t>(vBack.size(), kMaxLayers);
  if (nPass == 0 && std::none_of(vBack.begin(), vBack.begin() + static_cast<ptrdiff_t>(nLayers),
                                 [](const cEdStageBack& b) { return b.m_bShowAtStart != 0; })) {
    sink.FillRect(back, 0, 0, kScreenW, kScreenH, kNoBackColor);
    return;
  }
  // The screen position of the layers' origin: the map's corner lies a
  // margin beyond the stage proper's.
  const int64_t nPosX = static_cast<int64_t>(m_ScrollX.m_dPos + 0.5) - m_ScrollX.MarginDots();
  // Only the horizontal position gets the 0.5 before it is cut: 10.6 becomes 11 across but 10
  // down.
  const int64_t nPosY = static_cast<int64_t>(m_ScrollY.m_dPos) - m_ScrollY.MarginDots();
  bool bDrawn = false;
  sink.BatchBegin(0);
  for (size_t i = 0; i < nLayers; ++i) {
    const cEdStageBack& layer = vBack[i];
    if (!layer.m_bShowAtStart || (layer.m_bFront ? 1 : 0) != nPass) continue;
    if (layer.m_bUseColor) {
      sink.FillRect(back, 0, 0, kScreenW, kScreenH, layer.m_nColor);
      bDrawn = true;
      continue;
    }
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    // Skipping here leaves bDrawn unset, so the next picture is still copied without a key test,
    // or the fill at the end takes over.
    if (!BackPictureSize(i, nWidth, nHeight) || nWidth <= 0 || nHeight <= 0) continue;
    const cSurfaceRef pic = OffScreenSurface(kOffScreenBackLayer + static_cast<int>(i));
    const cTileRun runX = TileRunOf(
        TileOrigin(nPosX, layer.m_dScrollX, layer.m_bAutoScrollX, layer.m_dExtra1), nWidth, kScreenW);
    const cTileRun runY = TileRunOf(
        TileOrigin(nPosY, layer.m_dScrollY, layer.m_bAutoScrollY, layer.m_dExtra2), nHeight, kScreenH);
    // The first picture behind everything covers the screen: no key test.
    const int bTrans = nPass == 0 && !bDrawn ? 0 : 1;
    // Only the first tile of a run is cut at its near side. With a width of 200 and nSrc 150, 50
    // dots go to x 0, then whole tiles to 50, 250 and 450.
    for (int32_t r = 0; r < runY.nCount; ++r) {
      const int32_t sy = r == 0 ? runY.nSrc : 0;
      const int32_t y = r == 0 ? 0 : nHeight * r - runY.nSrc;
      for (int32_t c = 0; c < runX.nCount; ++c) {
        const int32_t sx = c == 0 ? runX.nSrc : 0;
        const int32_t x = c == 0 ? 0 : nWidth * c - runX.nSrc;
        sink.Blt(back, x, y, nWidth - sx, nHeight - sy, pic, sx, sy, bTrans);
      }
    }
    bDrawn = true;
  }
  sink.BatchFlush();
  // Reached when the layers shown are all in front or have no picture. Without the fill, pass 0
  // would leave the back buffer as it was.
  if (nPass == 0 && !bDrawn) sink.FillRect(back, 0, 0, kScreenW, kScreenH, kNoBackColor);
}

void cSceneStage::DrawBlockLayer(int nLayer) {
  cDrawSink& sink = DrawSink();
  const cSurfaceRef back = BackBufferSurface();
  sink.BatchBegin(1);
  sink.BatchBand(OffScreenSurface(kOffScreenMark));
  const cCellWindow winX = CellWindowAt(m_ScrollX.m_dPos);
  const cCellWindow winY = CellWindowAt(m_ScrollY.m_dPos);
  // The window is one cell larger than the view needs at shift 0: with a shift of 31, 21 by 16
  // cells still cover 641 by 481 dots.
  for (int r = 0; r < kVisibleRows; ++r) {
    const int32_t nRow = winY.nFirst + r;
    if (nRow < 0 || nRow >= m_ScrollY.m_nCells) continue;
    for (int c = 0; c < kVisibleColumns; ++c) {
      const int32_t nColumn = winX.nFirst + c;
      // Cells lie row after row at the map's pitch, so a column past it would read a cell of the
      // next row.
      if (nColumn < 0 || nColumn >= m_ScrollX.m_nCells || nColumn >= m_ScrollX.m_nPitch) continue;
      cBlockCell* pCell = g_BlockMap.Cell(g_BlockMap.Index(nColumn, nRow));
      if (pCell == nullptr || !pCell->HasBlock()) continue;
      const cEdBlock& block = *pCell->pBlock;
      if ((block.m_bFront ? 1 : 0) != nLayer || block.m_bTransparent) continue;
      // CellBlock makes the same test, so a block whose conditions fail neither shows nor
      // collides.
      if (!CheckCondOnce(block.m_vCond, block.m_byCondMode, block.m_bCondOnce, pCell->byFired)) continue;
      DrawBlockCell(block, back, kBlockDots * c - winX.nShift, kBlockDots * r - winY.nShift);
    }
  }
  sink.BatchFlush();
}
