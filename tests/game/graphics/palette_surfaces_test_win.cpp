// The palette on DirectDraw surfaces at the desktop's depth, read back: the
// colour block of the palette picture, the transparent colour from RGB and
// the palette-less fade (16 bpp on the _16bit screen, 32 on the others).
#include <cstring>
#include <string>

#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/palette_win.h"
#include "tests/game/graphics/offscreen_fixture_win.h"

namespace {

using namespace qvtest;

// The palette and transparent colour are display globals the other tests
// expect zero.
class PaletteSurfaces : public OffscreenTest {
 protected:
  void TearDown() override {
    std::memset(g_Palette, 0, sizeof(g_Palette));
    g_dwTransPixel = 0;
    OffscreenTest::TearDown();
  }
};

uint32_t Field255(uint32_t dwPixel, int32_t nShift, int32_t nMax) {
  return FieldTo255(FieldOf(dwPixel, nShift, nMax), nMax);
}

TEST_F(PaletteSurfaces, DirectDrawBlockTransparentColourAndFade) {
  ASSERT_TRUE(StartDirectDraw());
  const int nBpp = g_nDDBpp;
  const DDPIXELLAYOUT& l = g_PixelLayout;
  const std::string strPicture = std::string(QV_SAMPLE_PROJECT) + "/bmp/plt/Palette.bmp";
  const BmpImage pic = DecodeFile(strPicture);
  ASSERT_EQ(pic.vTable.size(), 256u);
  ASSERT_TRUE(DDLoadPaletteFromFile(g_Palette, strPicture.c_str(), 1));
  for (int k = 0; k < 256; ++k) {
    SCOPED_TRACE(k);
    const PALETTEENTRY& e = g_Palette[k];
    if (nBpp == 16) {
      // Raw fields: the entry rebuilds a pixel near the picture's colour.
      const uint32_t px = DDPalToRGB16(e);
      EXPECT_NEAR(Field255(px, l.nShiftR, l.nMaxR), pic.vTable[k].r, 8);
      EXPECT_NEAR(Field255(px, l.nShiftG, l.nMaxG), pic.vTable[k].g, 8);
      EXPECT_NEAR(Field255(px, l.nShiftB, l.nMaxB), pic.vTable[k].b, 8);
    } else {
      EXPECT_EQ(e.peRed, pic.vTable[k].r);
      EXPECT_EQ(e.peGreen, pic.vTable[k].g);
      EXPECT_EQ(e.peBlue, pic.vTable[k].b);
    }
  }

  EXPECT_EQ(DDSetTransmit(255, 255, 255), 1);
  const uint32_t dwWhite = nBpp == 16 ? (static_cast<uint32_t>(l.nMaxR) << l.nShiftR) |
                                            (static_cast<uint32_t>(l.nMaxG) << l.nShiftG) |
                                            (static_cast<uint32_t>(l.nMaxB) << l.nShiftB)
                                      : 0xFFFFFFu;
  EXPECT_EQ(g_dwTransPixel, dwWhite);
  if (nBpp == 32) {
    EXPECT_EQ(lpDDCon->rgbTransmit.rgbtRed, 255);
  }

  // The fade over the area both surfaces cover: level 0 the colour, 256
  // the source.
  DDSURFACEDATA src = {}, dst = {};
  ASSERT_TRUE(DDCreateSurface(&src, 16, 8, 0, kDDMemSystem, 0, 0, 0));
  ASSERT_TRUE(DDCreateSurface(&dst, 24, 8, 0, kDDMemSystem, 0, 0, 0));
  ASSERT_TRUE(DDClearRGB(&src, dwWhite));
  ASSERT_TRUE(DDClearRGB(&dst, 0));
  ASSERT_EQ(DDFade_UnPal(&dst, 256, 0, 0, 0, &src), 1);
  std::vector<uint32_t> p = ReadPixels(dst);
  EXPECT_EQ(p[0] & 0xFFFFFF, dwWhite);
  EXPECT_EQ(p[7 * 24 + 15] & 0xFFFFFF, dwWhite);
  EXPECT_EQ(p[7 * 24 + 16], 0u);  // beyond the source
  ASSERT_EQ(DDFade_UnPal(&dst, 0, 0, 0, 0, &src), 1);
  p = ReadPixels(dst);
  EXPECT_EQ(p[0] & 0xFFFFFF, 0u);
  DDReleaseSurface(&src);
  DDReleaseSurface(&dst);
}

}  // namespace
