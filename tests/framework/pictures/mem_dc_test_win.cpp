// Drawing surfaces under Wine: pictures loaded from BMP files of every form
// the loader takes, drawings read back pixel by pixel, masked copies, and
// damaged files refused with nothing left behind.
#include <windows.h>
// windows.h first
#include <gtest/gtest.h>

#include "base/report.h"
#include "framework/pictures/bmp_palette.h"
#include "framework/pictures/mem_dc_win.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/input_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

const BmpColor kMagenta{0xFF, 0x00, 0xFF, 0};

// The palette, the transparent and mask indexes and the transparent colour are globals that
// outlive a test, so they are set again before each one. The expected pixels below depend on them.
class MemDCTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReportCreate("report.txt");
    // Drops boxes left over from an earlier test; the damaged-file test expects exactly one for
    // each load.
    TakeShownBoxes();
    const std::vector<BmpColor> table = DistinctTable(256);
    std::copy(table.begin(), table.end(), g_ProjectPalette);
    // An 8-bit pixel of index 7 gets 255 in the mask, any other gets the mask index 15.
    g_byTransIndex = 7;
    g_byMaskIndex = 15;
    SetTransColor(kMagenta);
  }
  std::string TakeReport() {
    std::string s = ReadFileBytes("report.txt");
    ReportCreate("report.txt");
    return s;
  }
  TempDir dir_;
};

// The colour at (x, y) of a 24 or 32-bit surface as 0xRRGGBB.
uint32_t Rgb(const PixelView& v, int x, int y) {
  // Bytes lie blue, green, red in memory, so 3, 2, 1 reads as 0x010203. A fourth byte is ignored,
  // which lets 24 and 32-bit surfaces share the same expected values. An 8-bit surface must not be
  // passed: the read would run into neighbouring pixels.
  const uint8_t* p = v.At(x, y);
  return p[0] | (p[1] << 8) | (p[2] << 16);
}

TEST_F(MemDCTest, EmptyPictureIsWhite) {
  cMemDC dc;
  BmpLoadInfo info = {};
  // No file is written under this name; the size and depth come from the fields below.
  std::strcpy(info.szPath, "E");
  info.dwEmptyDepth = 24;
  info.nEmptyW = 64;
  info.nEmptyH = 32;
  ASSERT_EQ(dc.LoadBmpFile(info), 1);
  EXPECT_EQ(dc.m_nWidth, 64);
  EXPECT_EQ(dc.m_nHeight, 32);
  EXPECT_EQ(dc.m_Bmp.bmBitsPixel, 24);
  EXPECT_EQ(dc.m_hMaskDC, nullptr);
  const PixelView v = dc.View();
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(Rgb(v, x, y), 0xFFFFFFu);
  }
  dc.Release();
  EXPECT_EQ(dc.m_hDC, nullptr);
  EXPECT_EQ(dc.m_pBits, nullptr);
}

TEST_F(MemDCTest, EightBitPictureKeepsItsIndexesAndMask) {
  BmpSpec spec;
  // BMP rows are padded to a multiple of 4 bytes, so 30 pixels take 32 and rows have to be stepped
  // by the pitch, not the width.
  spec.nWidth = 30;  // rows with filler in the file and in the surface
  spec.nHeight = 4;
  spec.wBits = 8;
  spec.vTable = std::vector<BmpColor>(256);  // the file's own table is not used
  // x + y runs from 0 to 32, so the ordinary indexes lie between 20 and 52 and cannot collide with
  // 7. Pixel (5, 0) is transparent, (6, 0) holds 26.
  spec.pixel = [](int32_t x, int32_t y) { return (x + y) % 5 == 0 ? 7u : static_cast<uint32_t>(20 + x + y); };
  WriteFileBytes("eight.bmp", MakeBmp(spec));
  cMemDC dc;
  ASSERT_EQ(dc.LoadBmpFileEx("eight.bmp", 8, 1, 0, 0), 1);
  const PixelView v = dc.View(), m = dc.MaskView();
  ASSERT_EQ(v.format, ePixelFormat::Index8);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 30; ++x) {
      const uint32_t idx = spec.pixel(x, y);
      ASSERT_EQ(*v.At(x, y), idx) << x << "," << y;
      ASSERT_EQ(*m.At(x, y), idx == 7 ? 255 : 15) << x << "," << y;
    }
  }
  // The surface's colour table is the project palette, black and white at the ends.
  RGBQUAD q[256];
  ASSERT_EQ(GetDIBColorTable(dc.m_hDC, 0, 256, q), 256u);
  // The table in the file is all zero, so a red of 20 * 7 = 140 can only have come from the
  // project palette.
  EXPECT_EQ(q[20].rgbRed, g_ProjectPalette[20].r);
  EXPECT_EQ(q[0].rgbGreen, 0);
  EXPECT_EQ(q[255].rgbBlue, 255);
}

TEST_F(MemDCTest, ColourPicturesMirroredMaskedAndBlackened) {
  for (uint16_t wBits : {24, 32}) {
    SCOPED_TRACE(wBits);
    BmpSpec spec;
    spec.nWidth = 64;
    spec.nHeight = 32;
    spec.wBits = wBits;
    spec.dwInfoSize = wBits == 32 ? 124 : 40;
    // Ordinary pixels carry x in green and y in blue. Column 0 is magenta, so no ordinary pixel is
    // black, and a black one in the loaded picture must be a blackened transparent one.
    spec.pixel = [](int32_t x, int32_t y) {
      return x % 9 == 0 ? 0xFF00FFu : static_cast<uint32_t>(x << 8 | y);
    };
    WriteFileBytes("sheet.bmp", MakeBmp(spec));
    cMemDC dc;
    // Cell width 32 with cell height 0 mirrors left to right only, so y is the same on both sides
    // of the comparison.
    ASSERT_EQ(dc.LoadBmpFileEx("sheet.bmp", 0, 1, 32, 0), 1);
    const PixelView v = dc.View(), m = dc.MaskView();
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 64; ++x) {
        // Each 32-pixel cell is mirrored on its own.
        const int32_t sx = x / 32 * 32 + 31 - x % 32;
        // For x = 0 the source is column 31, an ordinary pixel. For x = 4 it is column 27, a
        // multiple of 9, so the picture must be black and the mask white there: the mask has to
        // follow the mirrored picture.
        const uint32_t stored = spec.pixel(sx, y);
        ASSERT_EQ(Rgb(v, x, y), stored == 0xFF00FF ? 0u : stored) << x << "," << y;
        ASSERT_EQ(Rgb(m, x, y), stored == 0xFF00FF ? 0xFFFFFFu : 0u) << x << "," << y;
      }
    }
  }
}

TEST_F(MemDCTest, DamagedAndUnsupportedFilesAreRefusedCleanly) {
  struct Case {
    const char* name;
    std::string bytes;  // empty: no file
    const char* box;
  };
  BmpSpec rle;
  rle.wBits = 8;
  rle.dwCompression = 1;
  rle.vTable = DistinctTable(256);
  BmpSpec four;
  four.wBits = 4;
  four.vTable = DistinctTable(16);
  BmpSpec cut;
  cut.nWidth = 8;
  cut.nHeight = 8;
  std::string cutBytes = MakeBmp(cut);
  // The header still promises 8 full rows, but the pixel data ends 10 bytes early.
  cutBytes.resize(cutBytes.size() - 10);
  BmpSpec huge;
  huge.nWidth = 40000;
  // The cases keep pointers into this string, so it must outlive them and stay unchanged.
  const std::string kUnsupported =
      "の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。";
  const Case cases[] = {
      {"missing", "", "が読み込めません！"},
      {"RLE", MakeBmp(rle), kUnsupported.c_str()},
      {"4 bits", MakeBmp(four), kUnsupported.c_str()},
      {"short rows", cutBytes, "が読み込めません！"},
      {"too wide", MakeBmp(huge), "が読み込めません！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keeps a file from a previous case from standing in for one that should be missing.
    std::remove("pic.bmp");
    if (!c.bytes.empty()) WriteFileBytes("pic.bmp", c.bytes);
    cMemDC dc;
    ASSERT_EQ(dc.CreateDib(4, 4, 24, 1), 1);  // what the surface held is gone afterwards
    EXPECT_EQ(dc.LoadBmpFileEx("pic.bmp", 0, 1, 0, 0), 0);
    EXPECT_EQ(dc.m_hDC, nullptr);
    EXPECT_EQ(dc.m_hMaskDC, nullptr);
    EXPECT_EQ(dc.m_pBits, nullptr);
    const std::vector<ShownBox> boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, std::string("pic.bmp ") + c.box);
    EXPECT_EQ(boxes[0].caption, "エラー");
    // A search from the end limited to position 0 is a prefix test: the report must begin with
    // this text.
    EXPECT_EQ(TakeReport().rfind("LoadBmpFile pic.bmp : ", 0), 0u);
  }
}

TEST_F(MemDCTest, DrawingReadBack) {
  cMemDC dc;
  ASSERT_EQ(dc.CreateDib(40, 30, 32, 0), 1);
  dc.FillRgb(BmpColor{3, 2, 1, 0});
  // GDI may batch drawing calls, so they must be flushed before the surface's bits are read
  // directly.
  GdiFlush();
  // The view points into the surface's own memory, so it shows the later drawings too, as long as
  // the surface is not created anew.
  const PixelView v = dc.View();
  EXPECT_EQ(Rgb(v, 0, 0), 0x010203u);
  EXPECT_EQ(Rgb(v, 39, 29), 0x010203u);

  dc.SetPen(PS_SOLID, 1, RGB(255, 0, 0));
  dc.Line(2, 5, 10, 5);  // the end point is not drawn
  // The outline includes x + width and y + height: columns 20 to 25 and rows 10 to 14. The inside
  // keeps the background.
  dc.Rect(20, 10, 5, 4);
  GdiFlush();
  EXPECT_EQ(Rgb(v, 2, 5), 0xFF0000u);
  EXPECT_EQ(Rgb(v, 9, 5), 0xFF0000u);
  EXPECT_EQ(Rgb(v, 10, 5), 0x010203u);
  for (int x = 20; x <= 25; ++x) EXPECT_EQ(Rgb(v, x, 10), 0xFF0000u) << x;
  for (int y = 10; y <= 14; ++y) EXPECT_EQ(Rgb(v, 25, y), 0xFF0000u) << y;
  EXPECT_EQ(Rgb(v, 22, 12), 0x010203u);
  dc.DeletePen();

  // A grid of 10-pixel cells over 30 x 20 at (0, 0): lines at 0, 10, 20,
  // 30 and 29 across, 0, 10, 20 and 19 down.
  dc.Fill(RGB(0, 0, 0));
  dc.Grid(0, 0, 30, 20, 10, 10, RGB(255, 255, 255));
  GdiFlush();
  // Row 15 lies between the horizontal lines at 10 and 19, so only vertical lines can colour it.
  // Column 5 serves the other direction in the same way.
  for (int x : {0, 10, 20, 29}) EXPECT_EQ(Rgb(v, x, 15), 0xFFFFFFu) << x;
  for (int x : {5, 28, 31}) EXPECT_EQ(Rgb(v, x, 15), 0u) << x;
  for (int y : {0, 10, 19}) EXPECT_EQ(Rgb(v, 5, y), 0xFFFFFFu) << y;
  EXPECT_EQ(Rgb(v, 5, 15), 0u);
  EXPECT_EQ(dc.m_hPen, nullptr);  // the grid's pen is gone

  // Two lines of text: the second 20 pixels below the first.
  cMemDC text;
  ASSERT_EQ(text.CreateDib(60, 60, 24, 0), 1);
  text.Fill(RGB(0, 0, 0));
  text.TextF(0, 0, "%s\n%s", "I", "I");
  GdiFlush();
  const PixelView t = text.View();
  // Returns the first row from y0 down that has a pixel other than black, or -1 if there is none.
  auto firstRow = [&](int y0) {
    for (int y = y0; y < 60; ++y) {
      for (int x = 0; x < 60; ++x) {
        if (Rgb(t, x, y) != 0) return y;
      }
    }
    return -1;
  };
  const int y1 = firstRow(0);
  ASSERT_GE(y1, 0);
  // Starting at row 20 skips the first line's glyph. Both lines hold the same letter, so their top
  // rows differ by exactly the line spacing; if the first glyph reached row 20, the difference
  // would come out too small.
  const int y2 = firstRow(20);
  ASSERT_GE(y2, 20);
  EXPECT_EQ(y2 - y1, 20);
}

TEST_F(MemDCTest, MaskedCopyLeavesTheBackgroundWhereTransparent) {
  BmpSpec spec;
  spec.nWidth = 4;
  spec.nHeight = 1;
  spec.pixel = [](int32_t x, int32_t) { return x % 2 ? 0xFF00FFu : 0x00FF00u; };
  WriteFileBytes("sprite.bmp", MakeBmp(spec));
  cMemDC sprite, back;
  ASSERT_EQ(sprite.LoadBmpFileEx("sprite.bmp", 0, 1, 0, 0), 1);
  ASSERT_EQ(back.CreateDib(4, 1, 24, 0), 1);
  back.Fill(RGB(0x10, 0x20, 0x30));
  // Pixel 0 has a black mask and is copied as green. Pixel 1 has a white mask, so the background
  // 0x102030 stays.
  back.Blt(0, 0, 4, 1, sprite, 0, 0, 0);
  GdiFlush();
  EXPECT_EQ(Rgb(back.View(), 0, 0), 0x00FF00u);
  EXPECT_EQ(Rgb(back.View(), 1, 0), 0x102030u);
  // Without the mask: a plain copy, the transparent colour already black.
  back.Blt(0, 0, 4, 1, sprite, 0, 0, 1);
  GdiFlush();
  EXPECT_EQ(Rgb(back.View(), 1, 0), 0u);
  // Stretched twice as wide through the mask.
  cMemDC wide;
  ASSERT_EQ(wide.CreateDib(8, 1, 24, 0), 1);
  wide.Fill(RGB(0x10, 0x20, 0x30));
  // Each source pixel covers two columns: 0 and 1 come from the green pixel, 2 and 3 from the
  // transparent one. Columns 1 and 2 check both sides of that border.
  wide.StretchBlt(0, 0, 8, 1, sprite, 0, 0, 4, 1, 0);
  GdiFlush();
  EXPECT_EQ(Rgb(wide.View(), 1, 0), 0x00FF00u);
  EXPECT_EQ(Rgb(wide.View(), 2, 0), 0x102030u);
}

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  return DefWindowProcA(h, m, w, l);
}

TEST_F(MemDCTest, CopyToAWindow) {
  // Zeroing leaves the class without a background brush, so default erasing does not paint over
  // the copied picture.
  WNDCLASSA wc = {};
  wc.lpfnWndProc = PlainProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "QvTestCanvas";
  RegisterClassA(&wc);
  // A borderless popup has a client area of the full 16 x 16, and topmost keeps ordinary windows
  // from covering the pixels read back later.
  HWND h = CreateWindowExA(WS_EX_TOPMOST, "QvTestCanvas", "", WS_POPUP | WS_VISIBLE, 20, 20, 16, 16, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(h, nullptr);
  // The condition never holds, so messages are pumped until the time limit and the window can
  // settle before it is drawn on.
  PumpUntil([] { return false; }, 50);
  cMemDC picture;
  ASSERT_EQ(picture.CreateDib(16, 16, 24, 0), 1);
  picture.Fill(RGB(0x40, 0x80, 0xC0));
  // The window's own context as the destination: Release leaves it alone.
  cMemDC canvas;
  canvas.m_hDC = GetDC(h);
  EXPECT_TRUE(canvas.Blt(0, 0, 16, 16, picture, 0, 0, 0));
  // Release clears the member, so the handle is kept here for reading back and for ReleaseDC.
  HDC hWndDC = canvas.m_hDC;
  canvas.Release();
  EXPECT_EQ(canvas.m_hDC, nullptr);
  cMemDC readBack;
  ASSERT_EQ(readBack.CreateDib(16, 16, 24, 0), 1);
  // A window's context offers no bits to view, so its pixels are copied into a surface that does.
  BitBlt(readBack.m_hDC, 0, 0, 16, 16, hWndDC, 0, 0, SRCCOPY);
  GdiFlush();
  EXPECT_EQ(Rgb(readBack.View(), 8, 8), 0x4080C0u);
  EXPECT_EQ(ReleaseDC(h, hWndDC), 1);  // still the window's to release
  DestroyWindow(h);
}

}  // namespace
