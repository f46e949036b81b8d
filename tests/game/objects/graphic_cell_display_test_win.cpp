// Graphic cells drawn on the real display through its draw sink, on both
// back ends with the sample project's sheets: a block cell with its mark
// and a character cell from Resolve land on the back buffer as the sheets
// hold them.
#include <vector>

#include "data_model/ed_block.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/draw_sink.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/graphic_cell.h"
#include "game/objects/obj.h"
#include "tests/game/graphics/offscreen_fixture_win.h"

namespace {

using namespace qvtest;

class GraphicCellDisplay : public OffscreenTest {
 protected:
  // The back buffer's pixel as 0xRRGGBB (32-bit displays).
  static uint32_t Back(int x, int y) {
    if (lpDTCon != nullptr) return BackBufferPixel(x, y) & 0xFFFFFFu;
    return SurfacePixel(g_BackBuffer.lpDDS->lpSurface, x, y) & 0xFFFFFFu;
  }

  // Every opaque pixel of the sheet's 32 x 32 cell at (sx, sy), read
  // back at (x, y) of the back buffer; some must be opaque.
  static void ExpectCell(DDSURFACEDATA& sheet, int sx, int sy, int x, int y, bool bMirrored = false) {
    const std::vector<uint32_t> p = ReadPixels(sheet);
    const int nBits = PixelBits(sheet);
    int nOpaque = 0;
    for (int j = 0; j < 32; ++j)
      for (int i = 0; i < 32; ++i) {
        const uint32_t v = p[static_cast<size_t>((sy + j) * sheet.nWidth + sx + i)];
        uint32_t rgb;
        if (lpDTCon != nullptr) {
          const uint32_t argb = TexelArgb(v, nBits);
          if ((argb >> 24) == 0) continue;
          rgb = argb & 0xFFFFFFu;
        } else {
          if ((v & 0xFFFFFFu) == (g_dwTransPixel & 0xFFFFFFu)) continue;
          rgb = v & 0xFFFFFFu;
        }
        ++nOpaque;
        const int bx = bMirrored ? x + 31 - i : x + i;
        ASSERT_EQ(Back(bx, y + j), rgb) << "cell pixel " << i << "," << j;
      }
    EXPECT_GT(nOpaque, 0);
  }
};

TEST_F(GraphicCellDisplay, BlockAndCharacterCellsReachTheBackBuffer) {
  int nRuns = 0;
  for (int bDirect3D = 1; bDirect3D >= 0; --bDirect3D) {
    SCOPED_TRACE(bDirect3D);
    if (bDirect3D ? !StartDirect3D() : !StartDirectDraw()) continue;
    ++nRuns;
    if (g_nDDBpp != 32) QV_DISPLAY_MISSING("32-bit display to read back");
    ASSERT_TRUE(Load({2, 4, 5, 43}));
    if (bDirect3D) InitSurfaceTable();
    DDClear(&g_BackBuffer, 0);
    // Block graphic 15 is cell (32, 0); mark 16 is (32, 32) of the mark
    // sheet, drawn over it: a mark switch of 2 shows none.
    cEdBlock block;
    block.m_byGraphicKind = 0;
    block.m_wGraphicNo = 15;
    block.m_byMarkShow = 2;
    block.m_wMark = 16;
    DrawBlockCell(block, BackBufferSurface(), 64, 32);
    ExpectCell(g_OffScreen[2], 32, 0, 64, 32);
    block.m_byMarkShow = 1;
    DrawBlockCell(block, BackBufferSurface(), 128, 32);
    ExpectCell(g_OffScreen[43], 32, 32, 128, 32);
    // A character facing right draws from the mirrored sheet: frame 3 of
    // graphic 1 appears as the plain sheet's cell turned around.
    cObj chara;
    chara.m_nDir = 1;
    GraphicCell cell;
    ASSERT_EQ(cell.Resolve(GraphicCell::kUseFacing, GraphicCell::kChara, 1, 3, &chara, 0), 1);
    DrawSink().Blt(BackBufferSurface(), 200, 100, 32, 32, cell.m_Surface, cell.m_nSrcX, cell.m_nSrcY, 1);
    const bool bMirrored = cell.m_Surface == OffScreenSurface(5);
    ExpectCell(g_OffScreen[4], cell.m_nSrcX, cell.m_nSrcY, 200, 100, bMirrored);
    DDRelease();
  }
  EXPECT_EQ(nRuns, 2);
}

}  // namespace
