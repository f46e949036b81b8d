// The start-up's palette steps on the real display, with the sample
// project's palette picture and half-blend tables: the palette and the
// transparent colour in each mode, a colour-keyed picture drawn
// see-through, and the 8-bit palette with a colour variant in full screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/report.h"
#include "data_model/system_data.h"
#include "framework/pictures/bmp_decode.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/graphics/palette_win.h"
#include "game/graphics/sd_lock_win.h"
#include "game/records/game_option.h"
#include "game/shell/flash_colors.h"
#include "game/shell/game_init.h"
#include "game/shell/palette_variant.h"
#include "tests/game/graphics/display_fixture_win.h"
#include "tests/game/shell/display_start_fixture_win.h"
#include "tests/game/shell/game_process_win.h"
#include "tests/support/platform_host.h"

namespace {

namespace fs = std::filesystem;
using namespace qvtest;

const char kPalettePicture[] = "bmp\\plt\\Palette.bmp";

bool FullScreenPossible() {
  return GetSystemMetrics(SM_CXSCREEN) == 640 && GetSystemMetrics(SM_CYSCREEN) == 480;
}

class PaletteStart : public DisplayStart {
 protected:
  void SetUp() override {
    DisplayStart::SetUp();
    CopyStartPictures();
    picture_ = DecodeFile(kPalettePicture);
    ASSERT_EQ(picture_.vTable.size(), 256u);
    g_dwTransPixel = 0x12345678;
  }
  // The display globals go back to zero, as the other tests expect them.
  void TearDown() override {
    DisplayStart::TearDown();
    std::memset(g_Palette, 0, sizeof(g_Palette));
    std::memset(g_PaletteCur, 0, sizeof(g_PaletteCur));
    g_dwTransPixel = 0;
    g_GameOption.m_nPalVariation = 0;
    g_SystemData = cSystemData();
  }

  bool Init(int bDirect3D, int nBpp, int nWindowMode) {
    ShowWindow(g_GameWnd.m_hWnd, SW_SHOWNORMAL);
    g_bWindowMode = nWindowMode;
    return DDInit(bDirect3D, g_GameWnd.m_hWnd, 640, 480, nBpp, 0, nWindowMode, 1, 60, 0, g_OffScreen,
                  g_OffScreenInfo, kOffScreenCount, 0);
  }

  static BmpImage DecodeFile(const char* pPath) {
    const std::string bytes = ReadFileBytes(pPath);
    BmpImage img;
    DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), img, true);
    return img;
  }

  // The picture's colour k as 0xRRGGBB.
  uint32_t Colour(int k) const {
    const BmpColor& c = picture_.vTable[k];
    return (static_cast<uint32_t>(c.r) << 16) | (c.g << 8) | c.b;
  }
  // The colour of the picture's top-left pixel.
  uint32_t TopLeftColour() const { return Colour(picture_.vPixels[0]); }

  // g_Palette and g_PaletteCur hold the picture's colours, each component
  // within what the display's fields keep (0 when exact).
  void ExpectPictureColours(int nSlack) const {
    for (int k = 0; k < 256; ++k) {
      SCOPED_TRACE(k);
      const BmpColor& c = picture_.vTable[k];
      EXPECT_NEAR(g_Palette[k].peRed, c.r, nSlack);
      EXPECT_NEAR(g_Palette[k].peGreen, c.g, nSlack);
      EXPECT_NEAR(g_Palette[k].peBlue, c.b, nSlack);
      ASSERT_EQ(0, std::memcmp(&g_Palette[k], &g_PaletteCur[k], sizeof(PALETTEENTRY)));
    }
  }

  BmpImage picture_;
};

TEST_F(PaletteStart, Direct3DInAWindow) {
  const int nBpp = DesktopBpp();
  if (nBpp != 32 && nBpp != 16) QV_DISPLAY_MISSING("16- or 32-bit desktop for a Direct3D window");
  if (!Init(1, nBpp, 1)) QV_DISPLAY_MISSING("Direct3D window");
  ASSERT_TRUE(LoadPalette(args_));
  ExpectPictureColours(nBpp == 32 ? 0 : 8);
  EXPECT_EQ(lpDTCon->dwTransTex, 0u);
  if (nBpp == 32) {
    EXPECT_EQ(lpDTCon->dwTransBack, 0xFF000000u | TopLeftColour());
    EXPECT_EQ(lpDTCon->rgbTransmit.rgbtRed, TopLeftColour() >> 16);
    EXPECT_EQ(g_dwTransPixel, 0u);
  }

  // Direct3D has no use for the half-blend table: nothing is read.
  std::vector<uint8_t> table(65536, 0xAA);
  EXPECT_TRUE(ReadPalFile(table.data(), "bmp\\hbt\\missing.dat"));
  EXPECT_EQ(table[0], 0xAA);
  EXPECT_EQ(LoadPaletteVariant(5), 1);
  EXPECT_EQ(g_HalfBlendTable[0], 0);

  // Colour mode 1 at 32 bits: the project's colour.
  g_SystemData.m_nBmpFormat = 1;
  g_SystemData.m_byKeyRed = 1, g_SystemData.m_byKeyGreen = 2, g_SystemData.m_byKeyBlue = 3;
  ASSERT_TRUE(LoadPalette(args_));
  if (nBpp == 32) {
    EXPECT_EQ(lpDTCon->dwTransBack, 0xFF010203u);
  }
}

TEST_F(PaletteStart, DirectDrawInAWindowKeysSpritesByTheTopLeftColour) {
  const int nBpp = DesktopBpp();
  ASSERT_TRUE(Init(0, nBpp, 1));
  ASSERT_TRUE(LoadPalette(args_));
  ExpectPictureColours(nBpp == 32 ? 0 : 8);
  if (nBpp == 32) {
    EXPECT_EQ(g_dwTransPixel, TopLeftColour());
  }
  // DirectDraw 16 bpp keeps raw fields: the entry is its pixel again.
  if (nBpp == 16) {
    EXPECT_EQ(DDPalToRGB16(g_Palette[16]), PalNumToRGB(16));
  }

  // A colour-keyed picture made now takes the key: its transparent pixels
  // leave the back buffer as it was.
  DDSURFACEDATA sprite = {};
  ASSERT_EQ(DDCreateSurfaceFromFile(&sprite, kPalettePicture, 1, g_nDDBpp, kDDMemSystem, 0, 0, 0, 0, 0, 0),
            0);
  ASSERT_TRUE(DDClear(&g_BackBuffer, 16 + 15));  // white
  ASSERT_TRUE(DDBlt(&g_BackBuffer, 0, 0, sprite.nWidth, sprite.nHeight, &sprite, 0, 0, 1));
  {
    cSDLock lock(&g_BackBuffer);
    ASSERT_TRUE(lock.IsLocked());
    const auto pixel = [&](int x, int y) {
      const uint8_t* p =
          lock.m_pBits + (static_cast<ptrdiff_t>(y) * lock.m_nPitch + x) * lock.m_nBytesPerPixel;
      uint32_t v = 0;
      std::memcpy(&v, p, lock.m_nBytesPerPixel);
      return lock.m_nBytesPerPixel == 4 ? v & 0xFFFFFF : v;
    };
    int nSeeThrough = 0, nDrawn = 0;
    for (int y = 0; y < picture_.nHeight; ++y) {
      for (int x = 0; x < picture_.nWidth; ++x) {
        const int k = picture_.vPixels[static_cast<size_t>(y) * picture_.nWidth + x];
        const uint32_t dwWant = k == picture_.vPixels[0] ? PalNumToRGB(31) : PalNumToRGB(k);
        ASSERT_EQ(pixel(x, y), dwWant & (lock.m_nBytesPerPixel == 4 ? 0xFFFFFF : 0xFFFF)) << x << "," << y;
        (k == picture_.vPixels[0] ? nSeeThrough : nDrawn)++;
      }
    }
    EXPECT_GT(nSeeThrough, 0);
    EXPECT_GT(nDrawn, 0);
  }
  DDReleaseSurface(&sprite);
}

TEST_F(PaletteStart, AMissingOrTooSmallPictureEndsTheStart) {
  ASSERT_TRUE(Init(0, DesktopBpp(), 1));
  fs::remove(fs::path("bmp") / "plt" / "Palette.bmp");
  EXPECT_FALSE(LoadPalette(args_));
  EXPECT_NE(ReadFileBytes("report.txt").find("DDLoadPaletteFromFile失敗"), std::string::npos);

  // 16 x 23: too small for the colour block.
  BITMAPINFOHEADER bih = {};
  bih.biSize = sizeof(bih);
  bih.biWidth = 16;
  bih.biHeight = 23;
  bih.biPlanes = 1;
  bih.biBitCount = 24;
  const std::string pixels(static_cast<size_t>(16 * 3 * 23), '\x40');
  BITMAPFILEHEADER bfh = {};
  bfh.bfType = 0x4D42;
  bfh.bfOffBits = sizeof(bfh) + sizeof(bih);
  bfh.bfSize = static_cast<DWORD>(bfh.bfOffBits + pixels.size());
  std::string file(reinterpret_cast<const char*>(&bfh), sizeof(bfh));
  file.append(reinterpret_cast<const char*>(&bih), sizeof(bih));
  file += pixels;
  FILE* fp = std::fopen("bmp\\plt\\Palette.bmp", "wb");
  ASSERT_NE(fp, nullptr);
  std::fwrite(file.data(), 1, file.size(), fp);
  std::fclose(fp);
  g_Palette[3] = PALETTEENTRY{9, 9, 9, 0};
  EXPECT_FALSE(DDLoadPaletteFromFile(g_Palette, kPalettePicture, 1));
  EXPECT_EQ(g_Palette[3].peRed, 9);
}

TEST_F(PaletteStart, FullScreenDirect3DAt16BitsStoresTheProjectColour) {
  if (!FullScreenPossible()) GTEST_SKIP() << "full screen runs on an Xvfb screen of exactly 640x480";
  ASSERT_TRUE(Init(1, 16, 0));
  ASSERT_TRUE(LoadPalette(args_));
  ExpectPictureColours(8);
  // The transparent colour from the picture's texel, its fields scaled to
  // 0-255 for the ARGB form, the texel itself with the alpha bit.
  const uint32_t dwKey = TopLeftColour();
  const uint16_t wTexel = static_cast<uint16_t>(g_dwTransPixel);
  EXPECT_EQ(lpDTCon->wTransBack_16, wTexel | 0x8000);
  for (int nShift : {0, 8, 16})
    EXPECT_NEAR(static_cast<int>(lpDTCon->dwTransBack >> nShift & 0xFF),
                static_cast<int>(dwKey >> nShift & 0xFF), 8);
  EXPECT_EQ(lpDTCon->dwTransBack >> 24, 0xFFu);
  // The palette picture is 8-bit: its colour 0 keys the 24-bit pictures.
  EXPECT_EQ(lpDTCon->rgbTransmit16.rgbtGreen, picture_.vTable[0].g);

  g_SystemData.m_nBmpFormat = 1;
  g_SystemData.m_byKeyRed = 255, g_SystemData.m_byKeyGreen = 0, g_SystemData.m_byKeyBlue = 255;
  ASSERT_TRUE(LoadPalette(args_));
  EXPECT_EQ(lpDTCon->rgbTransmit16.rgbtRed, 255);
  EXPECT_EQ(lpDTCon->rgbTransmit16.rgbtGreen, 0);
  EXPECT_EQ(lpDTCon->rgbTransmit16.rgbtBlue, 255);
  EXPECT_EQ(lpDTCon->wTransBack_16, wTexel | 0x8000);  // still the picture's
}

TEST_F(PaletteStart, FullScreenDirectDrawAt8BitsWithAVariant) {
  if (!FullScreenPossible()) GTEST_SKIP() << "full screen runs on an Xvfb screen of exactly 640x480";
  ASSERT_TRUE(Init(0, 8, 0));
  ASSERT_NE(g_lpDDPalette, nullptr);
  ASSERT_TRUE(LoadPalette(args_));
  PALETTEENTRY hw[256];
  ASSERT_EQ(g_lpDDPalette->GetEntries(0, 0, 256, hw), DD_OK);
  for (int k = 0; k < 256; ++k) {
    SCOPED_TRACE(k);
    const BmpColor& c = picture_.vTable[k];
    EXPECT_EQ(g_Palette[k].peRed, c.r);
    EXPECT_EQ(g_Palette[k].peGreen, c.g);
    EXPECT_EQ(g_Palette[k].peBlue, c.b);
    EXPECT_EQ(g_Palette[k].peFlags, k < 10 || k >= 246 ? PC_EXPLICIT : PC_RESERVED);
    EXPECT_EQ(hw[k].peRed, c.r);
    EXPECT_EQ(hw[k].peBlue, c.b);
  }
  EXPECT_EQ(g_dwTransPixel, picture_.vPixels[0]);

  g_GameOption.m_nPalVariation = 5;
  ASSERT_TRUE(LoadStartPaletteVariant(args_));
  const std::string table = ReadFileBytes("bmp\\hbt\\hbt05.dat");
  ASSERT_EQ(table.size(), 65536u);
  EXPECT_EQ(0, std::memcmp(g_HalfBlendTable, table.data(), table.size()));
  PALENTRY want[256];
  for (int k = 0; k < 256; ++k)
    want[k] = {picture_.vTable[k].r, picture_.vTable[k].g, picture_.vTable[k].b, 0};
  ApplyPaletteVariant(want, 5);
  ASSERT_EQ(g_lpDDPalette->GetEntries(0, 0, 256, hw), DD_OK);
  for (int k = 0; k < 256; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(g_PaletteCur[k].peRed, want[k].peRed);
    EXPECT_EQ(g_PaletteCur[k].peGreen, want[k].peGreen);
    EXPECT_EQ(hw[k].peRed, want[k].peRed);
    EXPECT_EQ(hw[k].peBlue, want[k].peBlue);
  }
  // Variant 5 gives entry 16 the colour of entry 96.
  EXPECT_EQ(g_PaletteCur[16].peRed, picture_.vTable[96].r);

  // The palette animation turns the hit-range groups on the hardware every
  // 6th frame.
  g_SystemData.m_bColorAnim = 1;
  ResetPaletteAnimation();
  for (int i = 0; i < 6; ++i) UpdateFlashColors();
  ASSERT_EQ(g_lpDDPalette->GetEntries(0, 0, 256, hw), DD_OK);
  for (int g = 208; g < 240; g += 4) {
    SCOPED_TRACE(g);
    EXPECT_EQ(hw[g].peRed, want[g + 3].peRed);
    EXPECT_EQ(hw[g].peGreen, want[g + 3].peGreen);
    EXPECT_EQ(hw[g + 1].peBlue, want[g].peBlue);
  }
}

}  // namespace
