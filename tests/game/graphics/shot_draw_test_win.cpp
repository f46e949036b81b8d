// A shot of stage play drawn through the display's draw sink from the
// sample project's shot sheets, read back at its screen rectangle on both
// back ends.
#include <d3d9.h>

#include <vector>

#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/display_draw_sink_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/shot.h"
#include "tests/game/graphics/offscreen_fixture_win.h"
#include "tests/support/fake_stage.h"

namespace {

using namespace qvtest;

class ShotDraw : public OffscreenTest {
 protected:
  // The back buffer's pixel as the fixture reads it on either back end.
  static uint32_t BackPixel(bool bD3D, int x, int y) {
    return bD3D ? BackBufferPixel(x, y) : SurfacePixel(g_BackBuffer.lpDDS->lpSurface, x, y);
  }

  // A shot of graphic 31 facing right, at screen (80, 60), drawn still:
  // cell (32, 16) of sheet 21. Each pixel of its rectangle is the cell's,
  // or, where the cell is see-through, the cleared colour.
  void DrawAndCompare(bool bD3D) {
    // The mirrored twin as the display's start links it (21 reads 20).
    InitSurfaceTable();
    ASSERT_TRUE(Load({kOffScreenShot, kOffScreenShot + 1}));
    cFakeStage stage(std::vector<std::string>(20, std::string(30, '.')));
    stage.m_ScrollX.m_dPos = 320.0;
    stage.m_ScrollY.m_dPos = 320.0;
    cTestChara* pUser = stage.AddChara(FakeEntry(0, 0), 5, 5);
    cEdShot param;
    param.m_sGraphic = 31;
    ShotEmit emit;
    emit.nX = 400;
    emit.nY = 380;
    emit.dVX = 1.0;
    cShot shot;
    shot.Setup(1, *pUser, cShot::kKindShot, param, emit);
    shot.UpdateScreenRect();
    ASSERT_EQ(shot.m_rcScreen.nLeft, 80);
    ASSERT_EQ(shot.m_rcScreen.nTop, 60);

    DDClear(&g_BackBuffer, 6);
    shot.Draw(BackBufferSurface(), 1);
    if (bD3D) D3DEndScene();
    const uint32_t dwClear = BackPixel(bD3D, 0, 0);
    // Direct3D draws sheet 21 as sheet 20 with each 16-dot cell mirrored.
    DDSURFACEDATA& sheet = g_OffScreen[bD3D ? kOffScreenShot : kOffScreenShot + 1];
    const std::vector<uint32_t> pixels = ReadPixels(sheet);
    const int nBits = PixelBits(sheet);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(sheet.nWidth) * sheet.nHeight);
    const auto cell = [&](int x, int y) {
      const int sx = bD3D ? (x & ~15) + 15 - (x & 15) : x;
      return pixels[static_cast<size_t>(y) * sheet.nWidth + sx];
    };
    const auto back = [](uint32_t dwArgb) {
      if (lpDTCon->fmtBack == D3DFMT_X8R8G8B8) return dwArgb & 0xFFFFFF;
      return (dwArgb >> 19 & 31) << 10 | (dwArgb >> 11 & 31) << 5 | (dwArgb >> 3 & 31);
    };
    int nDrawn = 0;
    int nOtherFrame = 0;  // pixels that frame 1 would have drawn alike
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const uint32_t dwCell = cell(32 + x, 16 + y);
        const uint32_t dwNext = cell(48 + x, 16 + y);
        const uint32_t dwBack = BackPixel(bD3D, 80 + x, 60 + y);
        if (bD3D) {
          const uint32_t dwTexel = TexelArgb(dwCell, nBits);
          EXPECT_EQ(dwBack, dwTexel >> 24 ? back(dwTexel) : dwClear) << x << ", " << y;
          nDrawn += dwTexel >> 24 && back(dwTexel) != dwClear;
          nOtherFrame += dwBack == back(TexelArgb(dwNext, nBits));
        } else {
          const uint32_t dwRaw = nBits == 32 ? dwCell & 0xFFFFFF : dwCell;
          const uint32_t dwNextRaw = nBits == 32 ? dwNext & 0xFFFFFF : dwNext;
          EXPECT_TRUE(dwBack == dwRaw || dwBack == dwClear) << x << ", " << y;
          nDrawn += dwBack == dwRaw && dwRaw != dwClear;
          nOtherFrame += dwBack == dwNextRaw;
        }
      }
    }
    EXPECT_GE(nDrawn, 16);
    EXPECT_LT(nOtherFrame, 256);
    // Outside the rectangle nothing changed.
    EXPECT_EQ(BackPixel(bD3D, 79, 60), dwClear);
    EXPECT_EQ(BackPixel(bD3D, 96, 75), dwClear);
    EXPECT_EQ(BackPixel(bD3D, 80, 76), dwClear);
  }
};

TEST_F(ShotDraw, AShotCellOnDirect3D) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  DrawAndCompare(true);
}

TEST_F(ShotDraw, AShotCellOnDirectDraw) {
  ASSERT_TRUE(StartDirectDraw());
  DrawAndCompare(false);
}

}  // namespace
