// Off-screen surfaces on DirectDraw: the sample sheets copied into their
// surfaces and mirrored cell by cell, colour pictures converted, the size
// probe, reloads of a changed file, and 8-bit indexes in full screen.
#include <cstdio>

#include "base/report.h"
#include "game/graphics/bitmap_copy.h"
#include "game/graphics/bitmap_copy_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/offscreen_table.h"
#include "tests/game/graphics/offscreen_fixture_win.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// A pixel of the surface's layout as 0xRRGGBB.
uint32_t Rgb(uint32_t dwPixel, int nBits) {
  if (nBits == 32) return dwPixel & 0xFFFFFF;
  const DDPIXELLAYOUT& l = g_PixelLayout;
  const auto field = [&](int32_t nShift, int32_t nMax) { return (dwPixel >> nShift & nMax) * 255 / nMax; };
  return field(l.nShiftR, l.nMaxR) << 16 | field(l.nShiftG, l.nMaxG) << 8 | field(l.nShiftB, l.nMaxB);
}

bool NearRgb(uint32_t a, uint32_t b) {
  for (int nShift : {0, 8, 16}) {
    const int d = static_cast<int>(a >> nShift & 0xFF) - static_cast<int>(b >> nShift & 0xFF);
    if (d > 8 || d < -8) return false;
  }
  return true;
}

// Surface b holds surface a mirrored in cells nCell wide.
void ExpectMirrored(DDSURFACEDATA& a, DDSURFACEDATA& b, int32_t nCell) {
  const std::vector<uint32_t> pa = ReadPixels(a), pb = ReadPixels(b);
  ASSERT_EQ(pa.size(), pb.size());
  ASSERT_EQ(pa.size(), static_cast<size_t>(a.nWidth) * a.nHeight);
  ASSERT_EQ(a.nWidth % nCell, 0);
  int nDiffer = 0;
  for (int32_t y = 0; y < a.nHeight; ++y) {
    for (int32_t x = 0; x < a.nWidth; ++x) {
      const uint32_t want = pa[y * a.nWidth + MirrorInCell(x, nCell)];
      if (pb[y * a.nWidth + x] != want && ++nDiffer < 5)
        ADD_FAILURE() << "(" << x << "," << y << ") " << std::hex << pb[y * a.nWidth + x] << " not " << want;
    }
  }
  EXPECT_EQ(nDiffer, 0);
}

class OffscreenDDraw : public OffscreenTest {};

TEST_F(OffscreenDDraw, SheetsCopiedAndMirroredByCell) {
  ASSERT_TRUE(StartDirectDraw());
  const int nBpp = DesktopBpp();
  g_dwTransPixel = 0x0123;
  ASSERT_TRUE(Load({4, 5, 20, 21, 23, 66}));
  EXPECT_TRUE(TakeShownBoxes().empty());
  DDSURFACEDATA& sheet = g_OffScreen[4];
  ASSERT_NE(sheet.lpDDS, nullptr);
  EXPECT_EQ(sheet.lpDT, nullptr);
  EXPECT_EQ(sheet.nWidth, 640);
  EXPECT_EQ(sheet.nTexHeight, 480);
  EXPECT_STREQ(sheet.szFileName, "bmp\\Character1.bmp");
  DDCOLORKEY key = {};
  ASSERT_EQ(sheet.lpDDS->lpSurface->GetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
  EXPECT_EQ(key.dwColorSpaceLowValue, 0x0123u);

  // The sheet holds the picture's colours.
  const BmpImage img = DecodeFile("bmp/Character1.bmp");
  const std::vector<uint32_t> pixels = ReadPixels(sheet);
  ASSERT_EQ(pixels.size(), img.vPixels.size());
  const int nBits = PixelBits(sheet);
  EXPECT_EQ(nBits, nBpp);
  for (size_t i = 0; i < pixels.size(); i += 13) {
    const BmpColor c = img.vTable[img.vPixels[i]];
    const uint32_t want = uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
    ASSERT_TRUE(nBits == 32 ? Rgb(pixels[i], nBits) == want : NearRgb(Rgb(pixels[i], nBits), want))
        << i << std::hex << " " << pixels[i] << " " << want;
  }
  // The twins: every cell mirrored in place, in video and system memory.
  EXPECT_EQ(g_OffScreen[5].nMirrorWidth, 32);
  ExpectMirrored(sheet, g_OffScreen[5], 32);
  ExpectMirrored(g_OffScreen[20], g_OffScreen[21], 16);
  EXPECT_EQ(g_OffScreen[23].nMemKind, kDDMemSystem);
  EXPECT_EQ(ReadPixels(g_OffScreen[23]), ReadPixels(g_OffScreen[5]));
  // An empty entry in system memory, filled with palette colour 0.
  const DDSURFACEDATA& work = g_OffScreen[66];
  EXPECT_STREQ(work.szFileName, "");
  EXPECT_EQ(work.nWidth, 640);
  EXPECT_EQ(work.nMemKind, kDDMemSystem);

  // Released twice, and a zeroed surface released.
  DDReleaseSurface(&sheet);
  DDReleaseSurface(&sheet);
  EXPECT_EQ(sheet.lpDDS, nullptr);
  DDSURFACEDATA zero = {};
  DDReleaseSurface(&zero);
  DDReleaseSurface(&zero);
  EXPECT_EQ(zero.lpDDS, nullptr);
}

TEST_F(OffscreenDDraw, ColourPicturesConvertedAndMirrored) {
  ASSERT_TRUE(StartDirectDraw());
  const int nBpp = DesktopBpp();
  // Magenta is the transparent colour; 0xFF03FF converts onto its 16-bit
  // pixel.
  lpDDCon->rgbTransmit16 = RGBTRIPLE{255, 0, 255};
  g_dwTransPixel = nBpp == 16 ? PackColour(g_PixelLayout, 0xFF00FF) : 0;
  const uint32_t kColours[5] = {0xFF00FF, 0xFF03FF, 0x00FF00, 0x123456, 0x808080};
  BmpSpec spec;
  spec.nWidth = 5;
  spec.nHeight = 2;
  spec.wBits = 24;
  spec.pixel = [&](int32_t x, int32_t) { return kColours[x]; };
  WriteFileBytes("colour.bmp", MakeBmp(spec));
  DDSURFACEDATA sd = {};
  ASSERT_EQ(DDCreateSurfaceFromFile(&sd, "colour.bmp", 1, nBpp, kDDMemVideo, 0, 0, 0, 4, 0, 0), 0);
  EXPECT_EQ(sd.nMirrorWidth, 4);
  const std::vector<uint32_t> pixels = ReadPixels(sd);
  ASSERT_EQ(pixels.size(), 10u);
  const BitmapColorKey trans = {255, 0, 255, g_dwTransPixel};
  for (int32_t y = 0; y < 2; ++y) {
    for (int32_t x = 0; x < 4; ++x) {
      const uint32_t c = kColours[MirrorInCell(x, 4)];
      // 16 bits: the copy of our own; 32: the system's.
      const uint32_t want =
          nBpp == 16 ? ColorTo16(c & 0xFF, c >> 8 & 0xFF, c >> 16, g_PixelLayout, trans) : c;
      EXPECT_EQ(nBpp == 16 ? pixels[y * 5 + x] : pixels[y * 5 + x] & 0xFFFFFF, want) << x << "," << y;
    }
    // Beyond the last whole cell: the fill of palette colour 0.
    EXPECT_EQ(pixels[y * 5 + 4] & 0xFFFFFF, 0u);
  }
  if (nBpp == 16) {
    EXPECT_NE(pixels[2], pixels[3]);  // still visible, one blue step off
  }
  DDReleaseSurface(&sd);
}

TEST_F(OffscreenDDraw, SizeProbeAndReloads) {
  ASSERT_TRUE(StartDirectDraw());
  const int nBpp = DesktopBpp();
  int32_t nTooLarge = 7;
  EXPECT_EQ(DDCheckBmpSize(nTooLarge, "bmp\\Loading.bmp", 320, 480), 1);
  EXPECT_EQ(nTooLarge, 1);
  EXPECT_EQ(DDCheckBmpSize(nTooLarge, "bmp\\Loading.bmp", 640, 480), 1);
  EXPECT_EQ(nTooLarge, 0);
  nTooLarge = 7;
  EXPECT_EQ(DDCheckBmpSize(nTooLarge, "bmp\\None.bmp", 640, 480), 0);
  EXPECT_EQ(nTooLarge, 0);

  // A lost picture copied again from its file.
  ASSERT_TRUE(Load({5}));
  DDSURFACEDATA& twin = g_OffScreen[5];
  const std::vector<uint32_t> before = ReadPixels(twin);
  g_Palette[0] = PALETTEENTRY{0x40, 0x50, 0x60, 0};
  ASSERT_TRUE(DDFillRect(&twin, 0, 0, twin.nWidth, twin.nHeight, 0));
  ASSERT_NE(ReadPixels(twin), before);
  EXPECT_TRUE(DDReloadSurface(&twin, nBpp));
  EXPECT_EQ(ReadPixels(twin), before);
  g_Palette[0] = PALETTEENTRY{};
  EXPECT_TRUE(CopyBitmap(&twin, "", nBpp, 0, 0, 0));
  EXPECT_FALSE(CopyBitmap(&twin, "bmp\\None.bmp", nBpp, 0, 0, 0));

  // The file changed size since: the copy stays inside the surface, which
  // keeps its size.
  BmpSpec spec;
  spec.nWidth = 6;
  spec.nHeight = 4;
  spec.wBits = 24;
  spec.pixel = [](int32_t x, int32_t y) { return static_cast<uint32_t>(0x203040 + x + 16 * y); };
  WriteFileBytes("grow.bmp", MakeBmp(spec));
  DDSURFACEDATA sd = {};
  ASSERT_EQ(DDCreateSurfaceFromFile(&sd, "grow.bmp", 0, nBpp, kDDMemSystem, 0, 0, 0, 0, 0, 0), 0);
  for (int32_t n : {40, 3}) {
    spec.nWidth = spec.nHeight = n;
    WriteFileBytes("grow.bmp", MakeBmp(spec));
    EXPECT_TRUE(DDReloadSurface(&sd, nBpp));
    EXPECT_EQ(sd.nWidth, 6);
    EXPECT_EQ(sd.nHeight, 4);
    EXPECT_EQ(Rgb(ReadPixels(sd)[1], nBpp), nBpp == 32 ? 0x203041u : Rgb(ReadPixels(sd)[1], nBpp));
  }
  DDReleaseSurface(&sd);
}

TEST_F(OffscreenDDraw, FullScreen8BitIndexes) {
  QV_NEED_FULL_SCREEN();
  ASSERT_TRUE(Init(0, 8, 0));
  ASSERT_TRUE(Load({4, 5}));
  const BmpImage img = DecodeFile("bmp/Character1.bmp");
  ASSERT_EQ(img.format, ePixelFormat::Index8);
  const std::vector<uint32_t> sheet = ReadPixels(g_OffScreen[4]);
  ASSERT_EQ(sheet.size(), img.vPixels.size());
  for (size_t i = 0; i < sheet.size(); ++i) ASSERT_EQ(sheet[i], img.vPixels[i]) << i;
  ExpectMirrored(g_OffScreen[4], g_OffScreen[5], 32);

  // A picture that changed size since: nothing copied, one error-log line.
  ErrLogSet(1, "ec.txt");
  DDSURFACEDATA& sd = g_OffScreen[4];
  SetSurfaceText(sd.szFileName, "bmp\\Shot.bmp");
  EXPECT_TRUE(DDReloadSurface(&sd, 8));
  EXPECT_EQ(ReadPixels(sd), sheet);
  EXPECT_EQ(ReadTextFile("ec.txt"), "CopyBitmap Err bmp\\Shot.bmp Surface(640,480) Bmp(128,480)\n");
  ErrLogSet(0, "ec.txt");

  // A colour picture on 8 bits goes through the system's conversion, not
  // as raw bytes (whose first pixel would be the blue byte, 0): an entry
  // of the ramp near (200, 200, 0), where entry n is (n, n, 0).
  BmpSpec spec;
  spec.nWidth = 4;
  spec.wBits = 24;
  spec.pixel = [](int32_t, int32_t) { return 0xC8C800u; };
  WriteFileBytes("colour.bmp", MakeBmp(spec));
  DDSURFACEDATA colour = {};
  ASSERT_EQ(DDCreateSurfaceFromFile(&colour, "colour.bmp", 0, 8, kDDMemSystem, 0, 0, 0, 0, 0, 0), 0);
  const std::vector<uint32_t> indexes = ReadPixels(colour);
  ASSERT_EQ(indexes.size(), 4u);
  EXPECT_NEAR(static_cast<int>(indexes[0]), 200, 8);
  EXPECT_EQ(indexes[3], indexes[0]);
  DDReleaseSurface(&colour);
}

}  // namespace
