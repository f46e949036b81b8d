// A sword swing of the sample project drawn by the stage scene from the
// sword pictures its LoadSwordBitmaps made, read back at the swing's screen
// rectangle on both back ends, facing left and right and on two positions.
#include <d3d9.h>

#include <filesystem>
#include <vector>

#include "data_model/database.h"
#include "data_model/sword_type.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/draw_sink.h"
#include "game/objects/chara.h"
#include "game/objects/shot.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_host.h"
#include "game/shell/stage_host_win.h"
#include "game/shell/stage_pictures.h"
#include "tests/game/graphics/offscreen_fixture_win.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;

class SwingDraw : public OffscreenTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    OffscreenTest::SetUp();
    if (IsSkipped()) return;
    fs::copy(fs::path(QV_SAMPLE_PROJECT) / "bmp" / "sword", fs::path("bmp") / "sword");
    fs::copy(fs::path(QV_SAMPLE_PROJECT) / "data", "data", fs::copy_options::recursive);
    ASSERT_TRUE(g_Database.Load());
    InstallStageHost();
  }
  void TearDown() override {
    g_pSceneStage = nullptr;
    SetStageHost(nullptr);
    OffscreenTest::TearDown();
  }

  static bool D3D() { return GetParam() != 0; }
  static uint32_t BackPixel(int x, int y) {
    return D3D() ? BackBufferPixel(x, y) : SurfacePixel(g_BackBuffer.lpDDS->lpSurface, x, y);
  }

  // The scene's world: a stage of 30 x 20 blocks seen from its top left.
  static void SetAxes(cSceneStage& scene) {
    for (cScrollAxis* p : {&scene.m_ScrollX, &scene.m_ScrollY}) {
      cScrollAxis& a = *p;
      a.m_nAxis = p == &scene.m_ScrollX ? 0 : 1;
      a.m_nView = a.m_nAxis == 0 ? 640 : 480;
      a.m_nMargin = 10;
      a.m_nCells = (a.m_nAxis == 0 ? 30 : 20) + 20;
      a.m_nExtent = a.m_nCells * 32;
      a.m_nBaseMin = 320;
      a.m_nBaseMax = a.m_nExtent - 320;
      a.SetLimits(0, 0, 0, 0);
      a.m_dPos = 320;
    }
    scene.m_nSubSteps = 1;
  }

  // Each pixel of the swing's rectangle is the picture's, or where the
  // picture is see-through the cleared colour; some are drawn.
  static void ExpectSwing(const cShot& swing, DDSURFACEDATA& sheet, int sx, uint32_t dwClear) {
    const std::vector<uint32_t> pixels = ReadPixels(sheet);
    const int nBits = PixelBits(sheet);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(sheet.nWidth) * sheet.nHeight);
    const auto back = [](uint32_t dwArgb) {
      if (lpDTCon->fmtBack == D3DFMT_X8R8G8B8) return dwArgb & 0xFFFFFF;
      return (dwArgb >> 19 & 31) << 10 | (dwArgb >> 11 & 31) << 5 | (dwArgb >> 3 & 31);
    };
    const int x0 = swing.m_rcScreen.nLeft;
    const int y0 = swing.m_rcScreen.nTop;
    int nDrawn = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const uint32_t dwSrc = pixels[static_cast<size_t>(y) * sheet.nWidth + sx + x];
        const uint32_t dwBack = BackPixel(x0 + x, y0 + y);
        if (D3D()) {
          const uint32_t dwTexel = TexelArgb(dwSrc, nBits);
          ASSERT_EQ(dwBack, dwTexel >> 24 ? back(dwTexel) : dwClear) << x << ", " << y;
          nDrawn += dwTexel >> 24 && back(dwTexel) != dwClear;
        } else {
          const uint32_t dwRaw = nBits == 32 ? dwSrc & 0xFFFFFF : dwSrc;
          ASSERT_TRUE(dwBack == dwRaw || dwBack == dwClear) << x << ", " << y;
          nDrawn += dwBack == dwRaw && dwRaw != dwClear;
        }
      }
    }
    EXPECT_GE(nDrawn, 64);
    // Around the rectangle nothing changed.
    EXPECT_EQ(BackPixel(x0 - 1, y0 + 16), dwClear);
    EXPECT_EQ(BackPixel(x0 + 32, y0 + 16), dwClear);
    EXPECT_EQ(BackPixel(x0 + 16, y0 + 32), dwClear);
  }
};

TEST_P(SwingDraw, TheSampleSlashReadsBackFromItsFacingsPicture) {
  if (D3D()) {
    if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  } else {
    ASSERT_TRUE(StartDirectDraw());
  }
  cSceneStage scene;
  g_pSceneStage = &scene;
  SetAxes(scene);
  scene.LoadSwordBitmaps();
  ASSERT_EQ(scene.m_vSwordSurface.size(), 4u);
  ASSERT_EQ(g_SwordPictures.vSurface.size(), 4u);
  ASSERT_EQ(g_Database.m_vSwordType[0].m_vPos.size(), 4u);

  for (int nDir = 0; nDir < 2; ++nDir) {
    SCOPED_TRACE(nDir);
    // A 32 x 32 user in the middle of the screen.
    cChara user;
    user.m_nSerial = 7;
    user.m_nDir = nDir;
    user.m_nWidth = user.m_nBaseWidth = user.m_nCellW = user.m_nBaseCellW = 32;
    user.m_nHeight = user.m_nBaseHeight = user.m_nCellH = user.m_nBaseCellH = 32;
    user.m_dX = 320 + 304;
    user.m_dY = 320 + 224;
    user.m_dRight = user.m_dX + 31;
    user.m_dBottom = user.m_dY + 31;
    user.m_bFly = 1;
    user.UpdateScreenRect();
    cShot swing;
    swing.Setup(1, user, cShot::kKindSword, cEdShot(), ShotEmit());
    swing.m_Link.SetOwner(&user);
    // Position 0 lasts 7 steps (0.1 s at one step a frame), then 1.
    for (int nPos = 0; nPos < 2; ++nPos) {
      SCOPED_TRACE(nPos);
      ASSERT_EQ(swing.Update(), 0);
      ASSERT_EQ(swing.m_nSwordPos, nPos);
      DDClear(&g_BackBuffer, 6);
      scene.DrawShot(swing, -1, 1);
      if (D3D()) D3DEndScene();
      // Left of the user facing left, right of it facing right, 28 dots
      // apart (the offset mirrors).
      EXPECT_EQ(swing.m_rcScreen.nLeft, nDir ? 304 + 32 + 28 : 304 - 32 - 28);
      EXPECT_EQ(swing.m_rcScreen.nTop, 224);
      ExpectSwing(swing, g_SwordPictures.vSurface[static_cast<size_t>(nDir)], 32 * nPos, BackPixel(0, 0));
      for (int i = 0; i < 6; ++i) ASSERT_EQ(swing.Update(), 0);
    }
    swing.m_Link.SetOwner(nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, SwingDraw, ::testing::Values(0, 1));

}  // namespace
}  // namespace qvtest
