// The project palette, the colour-table reader of palette files, mirroring
// within cells and the line tool's stepping.
#include "framework/pictures/bmp_palette.h"

#include <gtest/gtest.h>

#include "framework/pictures/pixel_ops.h"
#include "framework/pictures/step_toward_point.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

class BmpPaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (BmpColor& c : g_ProjectPalette) c = BmpColor{};
  }
  TempDir dir_;
};

// The entry counts themselves are the decoder's (bmp_decode_test.cpp); here
// the file is read and nothing past the table is touched.
TEST_F(BmpPaletteTest, ReadsTheTableOfAFileAndNothingMore) {
  BmpSpec spec;
  spec.wBits = 8;
  spec.dwInfoSize = 124;
  spec.dwColorsUsed = 3;
  spec.vTable = DistinctTable(3);
  WriteFileBytes("p.bmp", MakeBmp(spec));
  BmpColor table[256];
  for (BmpColor& e : table) e = BmpColor{9, 9, 9, 9};
  ASSERT_EQ(LoadBmpPalette(table, "p.bmp"), 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(table[i].g, 255 - i);
    EXPECT_EQ(table[i].a, i ^ 0x5A);
  }
  EXPECT_EQ(table[3].g, 9);  // untouched

  // The old core header's three-byte entries.
  spec.dwInfoSize = 12;
  spec.vTable = DistinctTable(256);
  WriteFileBytes("core.bmp", MakeBmp(spec));
  ASSERT_EQ(LoadBmpPalette(table, "core.bmp"), 1);
  EXPECT_EQ(table[200].r, static_cast<uint8_t>(200 * 7));
  EXPECT_EQ(table[200].a, 0);

  // A depth above 8 bits without a used-colour count reads nothing.
  spec.dwInfoSize = 40;
  spec.wBits = 24;
  spec.dwColorsUsed = 0;
  spec.vTable.clear();
  WriteFileBytes("rgb.bmp", MakeBmp(spec));
  table[0].g = 9;
  ASSERT_EQ(LoadBmpPalette(table, "rgb.bmp"), 1);
  EXPECT_EQ(table[0].g, 9);
}

TEST_F(BmpPaletteTest, DamagedOrMissingFilesReadNothing) {
  BmpColor table[256];
  EXPECT_EQ(LoadBmpPalette(table, "missing.bmp"), 0);
  BmpSpec spec;
  spec.wBits = 8;
  spec.vTable = DistinctTable(256);
  std::string file = MakeBmp(spec);
  WriteFileBytes("cut.bmp", file.substr(0, 14 + 40 + 1000));
  EXPECT_EQ(LoadBmpPalette(table, "cut.bmp"), 0);
  file[0] = 'P';
  WriteFileBytes("bad.bmp", file);
  EXPECT_EQ(LoadBmpPalette(table, "bad.bmp"), 0);
}

TEST_F(BmpPaletteTest, ProjectPaletteAndItsIndexes) {
  BmpSpec spec;
  spec.wBits = 8;
  spec.vTable = DistinctTable(256);
  spec.vTable[200] = spec.vTable[7];  // a colour twice: the first index wins
  WriteFileBytes("Palette.bmp", MakeBmp(spec));
  ASSERT_TRUE(LoadProjectPalette("Palette.bmp"));
  EXPECT_EQ(g_ProjectPalette[3].r, 21);

  g_byTransIndex = 0;
  SetTransIndex(spec.vTable[200]);
  EXPECT_EQ(g_byTransIndex, 7);
  SetTransIndex(BmpColor{1, 1, 1, 0});  // in no entry: unchanged
  EXPECT_EQ(g_byTransIndex, 7);
  BmpColor maskColor = spec.vTable[15];
  maskColor.a = 0xEE;  // the reserved byte does not count
  SetMaskIndex(maskColor);
  EXPECT_EQ(g_byMaskIndex, 15);
  SetTransColor(BmpColor{1, 2, 3, 0});
  EXPECT_EQ(g_TransColor.r, 3);

  BmpColor dib[256];
  DibColorTable(dib);
  EXPECT_TRUE(dib[0].SameRgb(BmpColor{0, 0, 0, 0}));
  EXPECT_TRUE(dib[255].SameRgb(BmpColor{255, 255, 255, 0}));
  EXPECT_EQ(dib[255].a, g_ProjectPalette[255].a);
  EXPECT_TRUE(dib[100].SameRgb(g_ProjectPalette[100]));

  EXPECT_FALSE(LoadProjectPalette("none.bmp"));
}

// A 64 x 32 sheet whose every pixel holds its own position.
std::vector<uint32_t> Sheet() {
  std::vector<uint32_t> v(64 * 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) v[y * 64 + x] = static_cast<uint32_t>(x | (y << 8));
  }
  return v;
}

PixelView ViewOf(std::vector<uint32_t>& v, int w, int h) {
  return PixelView{reinterpret_cast<uint8_t*>(v.data()), w, h, w * 4, ePixelFormat::Bgrx32};
}

TEST(PixelOpsTest, MirroringWithin32PixelCells) {
  struct Case {
    const char* name;
    int cw, ch;
    // Where the pixel now at (x, y) came from.
    std::function<uint32_t(int, int)> from;
  };
  const Case cases[] = {
      {"cell width", 32, 0,
       [](int x, int y) { return static_cast<uint32_t>((x / 32 * 32 + 31 - x % 32) | (y << 8)); }},
      {"cell height", 0, 16,
       [](int x, int y) { return static_cast<uint32_t>(x | ((y / 16 * 16 + 15 - y % 16) << 8)); }},
      {"both", 32, 32,
       [](int x, int y) { return static_cast<uint32_t>((x / 32 * 32 + 31 - x % 32) | ((31 - y) << 8)); }},
      {"negative is none", -32, 0, [](int x, int y) { return static_cast<uint32_t>(x | (y << 8)); }},
      // Cells that do not fit whole are left alone.
      {"cell width 48", 48, 0,
       [](int x, int y) { return static_cast<uint32_t>((x < 48 ? 47 - x : x) | (y << 8)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> v = Sheet();
    MirrorCells(ViewOf(v, 64, 32), c.cw, c.ch);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 64; ++x) ASSERT_EQ(v[y * 64 + x], c.from(x, y)) << x << "," << y;
    }
  }
}

TEST(PixelOpsTest, MirroringOtherDepthsAndThePitch) {
  // 3 bytes a pixel, rows of 8 bytes: the filler stays untouched.
  std::vector<uint8_t> v = {1, 2, 3, 4, 5, 6, 0xEE, 0xEE, 7, 8, 9, 10, 11, 12, 0xEE, 0xEE};
  MirrorCells(PixelView{v.data(), 2, 2, 8, ePixelFormat::Bgr24}, 2, 2);
  EXPECT_EQ(v, (std::vector<uint8_t>{10, 11, 12, 7, 8, 9, 0xEE, 0xEE, 4, 5, 6, 1, 2, 3, 0xEE, 0xEE}));
  std::vector<uint8_t> idx = {1, 2, 3, 4, 5, 6};
  MirrorCells(PixelView{idx.data(), 6, 1, 6, ePixelFormat::Index8}, 3, 0);
  EXPECT_EQ(idx, (std::vector<uint8_t>{3, 2, 1, 6, 5, 4}));
}

TEST(PixelOpsTest, EightBitMask) {
  std::vector<uint8_t> pic = {0, 5, 7, 0, 255, 7};
  std::vector<uint8_t> mask(pic.size());
  BuildMask(PixelView{pic.data(), 3, 2, 3, ePixelFormat::Index8},
            PixelView{mask.data(), 3, 2, 3, ePixelFormat::Index8}, 7, 15, BmpColor{});
  EXPECT_EQ(mask, (std::vector<uint8_t>{15, 15, 255, 15, 15, 255}));
  BlackenTransparent(PixelView{pic.data(), 3, 2, 3, ePixelFormat::Index8}, BmpColor{});
  EXPECT_EQ(pic, (std::vector<uint8_t>{0, 5, 7, 0, 255, 7}));  // indexes stay
}

TEST(PixelOpsTest, ThirtyTwoBitMaskKeepsTheFourthByte) {
  std::vector<uint32_t> pic = {0x11FF00FF, 0x22FF00FE};
  std::vector<uint32_t> mask(2);
  const BmpColor trans{0xFF, 0x00, 0xFF, 0};
  BuildMask(ViewOf(pic, 2, 1), ViewOf(mask, 2, 1), 0, 0, trans);
  BlackenTransparent(ViewOf(pic, 2, 1), trans);
  EXPECT_EQ(mask, (std::vector<uint32_t>{0x11FFFFFF, 0x22000000}));
  EXPECT_EQ(pic, (std::vector<uint32_t>{0x11000000, 0x22FF00FE}));
}

TEST(StepTowardPointTest, LineToolCells) {
  // From the middle of cell (0, 0) toward (3, 1): the third call arrives,
  // after passing (1, 0) and (2, 1).
  double px = 0.5, py = 0.5;
  std::vector<std::pair<int, int>> cells;
  bool bDone = false;
  int nCalls = 0;
  while (!bDone && nCalls < 200) {
    bDone = StepTowardPoint(px, py, 3, 1, 1.0);
    ++nCalls;
    cells.emplace_back(static_cast<int>(px), static_cast<int>(py));
  }
  EXPECT_EQ(nCalls, 3);
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 1}}));
}

TEST(StepTowardPointTest, Cases) {
  struct Case {
    double px, py;
    int tx, ty;
    double speed;
    bool bReached;
    double ex, ey;  // the point afterwards
  };
  const Case cases[] = {
      {0.5, 0.5, 0, 5, 1.0, false, 0.5, 1.5},   // straight down, y major
      {0.5, 0.5, 0, 1, 1.0, true, 0.5, 1.1},    // five tenths fall just short of 1.0
      {5.5, 0.5, 2, 0, 1.0, false, 4.5, 0.5},   // left
      {5.5, 5.5, 2, 2, 1.0, false, 4.5, 4.5},   // diagonal: y major, x every sub-step
      {0.5, 0.5, 0, 0, 1.0, true, 0.6, 0.6},    // already there: one sub-step
      {0.5, 0.5, 10, 0, 2.0, false, 2.5, 0.5},  // speed 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " -> " << c.tx << "," << c.ty);
    double px = c.px, py = c.py;
    EXPECT_EQ(StepTowardPoint(px, py, c.tx, c.ty, c.speed), c.bReached);
    EXPECT_NEAR(px, c.ex, 1e-9);
    EXPECT_NEAR(py, c.ey, 1e-9);
  }
}

}  // namespace
