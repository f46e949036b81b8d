// The pictures of the sample project the build wrote: each an 8-bit BMP of
// the project palette at the size its readers take, with its cells where
// they look for them, each cell telling itself apart from the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "data_model/serial.h"
#include "data_model/system_data.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/sample_project/media_readers.h"

namespace {

namespace fs = std::filesystem;

// Project files are read as this version writes them.
class SamplePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override { cSerial::SetSerialVersion(cSerial::kVersion, 0); }
};
using qvtest::cBmp8;

struct cPictureSize {
  const char* pPath;
  int nWidth;
  int nHeight;
};

const cPictureSize kPictures[] = {
    {"bmp\\plt\\Palette.bmp", 144, 128},
    {"bmp\\plt\\Palette2.bmp", 144, 128},
    {"bmp\\Debug.bmp", 256, 16},
    {"bmp\\Block.bmp", 256, 480},
    {"bmp\\Character1.bmp", 640, 480},
    {"bmp\\Character2.bmp", 640, 480},
    {"bmp\\Character3.bmp", 640, 480},
    {"bmp\\Character4.bmp", 640, 480},
    {"bmp\\Character5.bmp", 640, 480},
    {"bmp\\Character6.bmp", 640, 480},
    {"bmp\\Character7.bmp", 640, 480},
    {"bmp\\Character8.bmp", 640, 480},
    {"bmp\\Shot.bmp", 128, 480},
    {"bmp\\Item.bmp", 512, 480},
    {"bmp\\Item_Mini.bmp", 256, 240},
    {"bmp\\Mark.bmp", 256, 480},
    {"bmp\\Loading.bmp", 640, 480},
    {"bmp\\Window.bmp", 640, 480},
    {"bmp\\StatusWindow.bmp", 640, 20},
    {"bmp\\Title.bmp", 640, 480},
    {"bmp\\GameMode.bmp", 256, 224},
    {"bmp\\Accessory.bmp", 128, 224},
    {"bmp\\Symbol.bmp", 416, 16},
    {"bmp\\Word.bmp", 320, 192},
    {"bmp\\WorldMapChip.bmp", 160, 480},
    {"bmp\\WorldEvent.bmp", 64, 320},
    {"bmp\\WorldBack.bmp", 640, 480},
    {"bmp\\back\\Sky.bmp", 640, 480},
    {"bmp\\back\\Hills.bmp", 640, 480},
    {"bmp\\effect\\Explosion.bmp", 256, 32},
    {"bmp\\effect\\Spark.bmp", 128, 32},
    {"bmp\\picture\\Sign.bmp", 256, 96},
    {"bmp\\chara_sp\\Golem.bmp", 512, 64},
    {"bmp\\sword\\SlashL.bmp", 128, 32},
    {"bmp\\sword\\SlashR.bmp", 128, 32},
    {"e_bmp\\ToolBar_Palette.bmp", 48, 15},
    {"e_bmp\\ToolBar_TestPlay.bmp", 32, 15},
    {"e_bmp\\ToolBar_WorldPalette.bmp", 32, 15},
    {"e_bmp\\ToolBar_Pen.bmp", 80, 15},
    {"e_bmp\\ToolBar_PltEdit.bmp", 32, 15},
};

cBmp8 Picture(const std::string& strPath) {
  cBmp8 bmp;
  std::string strError;
  EXPECT_TRUE(qvtest::ReadBmp8(qvtest::ReadFileBytes(qvtest::ProjectFile(qvtest::BuiltSample(), strPath)),
                               bmp, strError))
      << strPath << ": " << strError;
  return bmp;
}

// Every cell of a grid differs from every other one and holds a picture.
void ExpectDistinctCells(const cBmp8& bmp, int nCellW, int nCellH, const char* pWhat) {
  std::map<std::string, std::pair<int, int>> seen;
  for (int y = 0; y + nCellH <= bmp.nHeight; y += nCellH) {
    for (int x = 0; x + nCellW <= bmp.nWidth; x += nCellW) {
      std::string cell = bmp.Cell(x, y, nCellW, nCellH);
      EXPECT_FALSE(bmp.IsEmpty(x, y, nCellW, nCellH))
          << pWhat << " cell at " << x << ", " << y << " is empty";
      auto it = seen.find(cell);
      if (it != seen.end()) {
        ADD_FAILURE() << pWhat << ": cell at " << x << ", " << y << " repeats the one at " << it->second.first
                      << ", " << it->second.second;
      }
      seen.emplace(cell, std::make_pair(x, y));
    }
  }
}

TEST_F(SamplePicturesTest, EveryPictureIsAnEightBitBmpOfItsSizeAndOfTheProjectPalette) {
  const cBmp8 palette = Picture("bmp\\plt\\Palette.bmp");
  ASSERT_EQ(palette.vColor.size(), 256u);
  std::set<std::string> listed;
  for (const cPictureSize& p : kPictures) {
    listed.insert(qvtest::ProjectFile(".", p.pPath).lexically_normal().generic_string());
    const cBmp8 bmp = Picture(p.pPath);
    EXPECT_EQ(bmp.nWidth, p.nWidth) << p.pPath;
    EXPECT_EQ(bmp.nHeight, p.nHeight) << p.pPath;
    EXPECT_EQ(bmp.vColor, palette.vColor) << p.pPath;
  }
  // Nothing the table does not name.
  for (const auto& entry : fs::recursive_directory_iterator(qvtest::BuiltSample())) {
    if (entry.path().extension() != ".bmp") continue;
    EXPECT_EQ(listed.count(entry.path().lexically_relative(qvtest::BuiltSample()).generic_string()), 1u)
        << entry.path();
  }
}

// The 16 × 16 block of rows 8-23 carries colour k at row 8 + k / 16, column
// k mod 16, and the top-left pixel is the transparent colour: the one the
// system data gives 24-bit pictures, and no other colour's.
TEST_F(SamplePicturesTest, ThePaletteBlockSitsWhereThePaletteIsReadFrom) {
  for (const char* pPath : {"bmp\\plt\\Palette.bmp", "bmp\\plt\\Palette2.bmp"}) {
    const cBmp8 bmp = Picture(pPath);
    EXPECT_EQ(bmp.At(0, 0), 0) << pPath;
    for (int k = 0; k < 256; ++k) EXPECT_EQ(bmp.At(k % 16, 8 + k / 16), k) << pPath;
  }
  const cBmp8 bmp = Picture("bmp\\plt\\Palette.bmp");
  cSystemData data;
  ASSERT_EQ(data.Load(qvtest::ProjectFile(qvtest::BuiltSample(), "data\\System.dat").string().c_str()), 1);
  EXPECT_EQ(bmp.vColor[0],
            uint32_t(data.m_byKeyRed) << 16 | uint32_t(data.m_byKeyGreen) << 8 | data.m_byKeyBlue);
  for (int k = 1; k < 256; ++k) EXPECT_NE(bmp.vColor[k], bmp.vColor[0]) << k;
}

TEST_F(SamplePicturesTest, SheetCellsAreDistinctWhereTheStageLooksForThem) {
  // Blocks: 32-dot cells, 15 down each column; marks alike.
  ExpectDistinctCells(Picture("bmp\\Block.bmp"), 32, 32, "Block");
  ExpectDistinctCells(Picture("bmp\\Mark.bmp"), 32, 32, "Mark");
  // Items: two frames of 32 dots in each 64-dot column; their icons two of
  // 16 in each 32-dot column.
  ExpectDistinctCells(Picture("bmp\\Item.bmp"), 32, 32, "Item");
  ExpectDistinctCells(Picture("bmp\\Item_Mini.bmp"), 16, 16, "Item_Mini");
  // Shots: two frames of 16 dots in each 32-dot column, 30 down.
  ExpectDistinctCells(Picture("bmp\\Shot.bmp"), 16, 16, "Shot");
  // Map chips, 5 a row; symbols for the letters a to z; digits of the word
  // sheet's two strips.
  ExpectDistinctCells(Picture("bmp\\WorldMapChip.bmp"), 32, 32, "WorldMapChip");
  ExpectDistinctCells(Picture("bmp\\Symbol.bmp"), 16, 16, "Symbol");
  const cBmp8 word = Picture("bmp\\Word.bmp");
  std::set<std::string> digits;
  for (int y : {128, 160}) {
    for (int d = 0; d < 10; ++d) digits.insert(word.Cell(32 * d, y, 32, 32));
  }
  EXPECT_EQ(digits.size(), 20u);
}

// A character sheet: rows of graphic numbers, frames across. Rows differ,
// and in each row the standing frame differs from its invincible, block,
// flying and acting frames.
TEST_F(SamplePicturesTest, CharacterSheetsHoldFifteenGraphicsOfTwentyFrames) {
  std::set<std::string> rows;
  for (int s = 1; s <= 8; ++s) {
    const cBmp8 bmp = Picture("bmp\\Character" + std::to_string(s) + ".bmp");
    for (int r = 0; r < 15; ++r) {
      rows.insert(bmp.Cell(0, 32 * r, 32, 32));
      std::set<std::string> states;
      for (int f : {0, 2, 4, 8, 12, 16, 18}) {
        EXPECT_FALSE(bmp.IsEmpty(32 * f, 32 * r, 32, 32)) << s << " " << r << " " << f;
        states.insert(bmp.Cell(32 * f, 32 * r, 32, 32));
      }
      EXPECT_GE(states.size(), s == 1 && r >= 2 && r <= 4 ? 5u : 7u) << "sheet " << s << " row " << r;
    }
  }
  EXPECT_EQ(rows.size(), 8u * 15u);
}

// The status display and the banners read their parts from fixed places.
TEST_F(SamplePicturesTest, SystemSheetsHoldTheirPartsAtTheirPlaces) {
  const cBmp8 acc = Picture("bmp\\Accessory.bmp");
  const int kParts[][4] = {
      {0, 0, 32, 32},   {64, 0, 16, 16},   {96, 0, 32, 32},  {0, 32, 16, 16},   {16, 32, 16, 16},
      {32, 32, 16, 16}, {48, 32, 16, 16},  {64, 32, 16, 16}, {0, 48, 16, 16},   {16, 48, 16, 16},
      {0, 64, 32, 32},  {32, 64, 32, 32},  {64, 64, 32, 32}, {96, 64, 32, 32},  {0, 96, 32, 32},
      {32, 96, 32, 32}, {64, 96, 32, 32},  {96, 96, 32, 32}, {0, 128, 50, 16},  {64, 128, 50, 16},
      {0, 144, 50, 16}, {64, 144, 50, 16}, {0, 160, 50, 16}, {64, 160, 50, 16},
  };
  for (const auto& p : kParts) EXPECT_FALSE(acc.IsEmpty(p[0], p[1], p[2], p[3])) << p[0] << ", " << p[1];
  // The character gauges, 50 × 2 rows from 208 on (the sheet is taller
  // than 208 rows): five rows for HP at x 0 and for SP at x 64.
  EXPECT_GT(acc.nHeight, 208);
  for (int x : {0, 64}) {
    for (int y = 208; y < 218; ++y) EXPECT_FALSE(acc.IsEmpty(x, y, 50, 1)) << x << ", " << y;
  }
  const cBmp8 word = Picture("bmp\\Word.bmp");
  const int kBanners[][4] = {
      {0, 0, 128, 32}, {160, 0, 80, 32}, {0, 32, 128, 32}, {0, 64, 128, 32}, {0, 96, 144, 32}};
  for (const auto& b : kBanners) EXPECT_FALSE(word.IsEmpty(b[0], b[1], b[2], b[3])) << b[0] << ", " << b[1];
  EXPECT_TRUE(word.IsEmpty(128, 0, 32, 32));
  // The title and the title commands' strips are drawn opaque.
  for (const char* pPath :
       {"bmp\\Title.bmp", "bmp\\GameMode.bmp", "bmp\\WorldBack.bmp", "bmp\\back\\Sky.bmp"}) {
    const cBmp8 bmp = Picture(pPath);
    EXPECT_TRUE(bmp.Cell(0, 0, bmp.nWidth, bmp.nHeight).find('\0') == std::string::npos) << pPath;
  }
  ExpectDistinctCells(Picture("bmp\\GameMode.bmp"), 256, 32, "GameMode");
}

// The half-blend tables of the 24 palette variations: 65536 bytes, the
// same whichever colour comes first, a colour mixed with itself or with the
// transparent colour staying that colour.
TEST_F(SamplePicturesTest, HalfBlendTablesForEveryPaletteVariation) {
  for (int n = 0; n < 24; ++n) {
    std::string strName = std::string(n < 10 ? "hbt0" : "hbt") + std::to_string(n) + ".dat";
    const std::string table = qvtest::ReadFileBytes(qvtest::BuiltSample() / "bmp" / "hbt" / strName);
    ASSERT_EQ(table.size(), 65536u) << strName;
    for (int i = 0; i < 256; ++i) {
      EXPECT_EQ(static_cast<uint8_t>(table[i * 256 + i]), i);
      EXPECT_EQ(static_cast<uint8_t>(table[i]), i);
      for (int j = 1; j < 256; j += 7) EXPECT_EQ(table[i * 256 + j], table[j * 256 + i]);
    }
  }
  // Black and white mix to a grey of the first group in variation 0.
  const std::string table0 = qvtest::ReadFileBytes(qvtest::BuiltSample() / "bmp" / "hbt" / "hbt00.dat");
  const cBmp8 palette = Picture("bmp\\plt\\Palette.bmp");
  const uint32_t mix = palette.vColor[static_cast<uint8_t>(table0[16 * 256 + 31])];
  EXPECT_GE(mix & 0xFF, 0x70u);
  EXPECT_LE(mix & 0xFF, 0x90u);
}

}  // namespace
