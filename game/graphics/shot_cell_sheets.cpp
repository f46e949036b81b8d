/*
 * For each of the two shot sheets, clears the cell sheet to colour 0 and copies 8 x 30 small
 * pictures into the middle of larger cells.
 */
#include "game/graphics/shot_cell_sheets.h"

#include "game/graphics/draw_sink.h"
#include "game/graphics/offscreen_table.h"

namespace {

const int kCell = 32;
const int kMiniCell = 16;
const int kColumns = 8;
const int kRows = 30;

}  // namespace

void BuildShotCellSheets() {
  cDrawSink& sink = DrawSink();
  for (int n = 0; n < 2; ++n) {
    const cSurfaceRef src = OffScreenSurface(kOffScreenShot + n);
    const cSurfaceRef dst = OffScreenSurface(kOffScreenShotCells + n);
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    sink.SurfaceSize(dst, nWidth, nHeight);
    sink.FillRect(dst, 0, 0, nWidth, nHeight, 0);
    // The margin is (32 - 16) / 2 = 8, so the picture in column 2, row 1 moves from (32, 16) to
    // (72, 40).
    const int nMargin = (kCell - kMiniCell) / 2;
    for (int c = 0; c < kRows; ++c) {
      for (int k = 0; k < kColumns; ++k)
        sink.Blt(dst, kCell * k + nMargin, kCell * c + nMargin, kMiniCell, kMiniCell, src, kMiniCell * k,
                 kMiniCell * c, 1);
    }
  }
}
