// The editor's picture sheets under Wine, on a copy of the sample project's
// pictures: the table and the chip sheets read back pixel by pixel, one
// sheet reloaded alone, the exception pictures, missing files refused with
// their boxes, and records drawn into a small surface, also with the masks
// the project load sets.
#include <windows.h>
// windows.h first
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data_model/database.h"
#include "data_model/ed_chara.h"
#include "data_model/ed_item.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/shell/data_graphic_win.h"
#include "editor/shell/edit_sheets_win.h"
#include "editor/shell/project_load_win.h"
#include "framework/pictures/bmp_palette.h"
#include "tests/support/error_boxes.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace qvtest;

// The pixel bytes of a surface, row by row, without the rows' filler.
std::string Pixels(const cMemDC& dc) {
  const PixelView v = dc.View();
  std::string s;
  if (v.pBits == nullptr) return s;
  const size_t nRow = static_cast<size_t>(v.nWidth) * BytesPerPixel(v.format);
  for (int y = 0; y < v.nHeight; ++y) s.append(reinterpret_cast<const char*>(v.Row(y)), nRow);
  return s;
}

uint8_t Index(const cMemDC& dc, int x, int y) {
  return *dc.View().At(x, y);
}

uint32_t Rgb(const PixelView& v, int x, int y) {
  const uint8_t* p = v.At(x, y);
  return p[0] | (p[1] << 8) | (p[2] << 16);
}

// The colour an 8-bit sheet's index shows.
uint32_t ColorOf(uint8_t byIndex) {
  BmpColor table[256];
  DibColorTable(table);
  return table[byIndex].b | (table[byIndex].g << 8) | (table[byIndex].r << 16);
}

class EditSheetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(fs::path(QV_SAMPLE_PROJECT) / "bmp", "bmp", fs::copy_options::recursive);
    ASSERT_TRUE(LoadProjectPalette("bmp\\plt\\Palette.bmp"));
    SetTransIndex(g_ProjectPalette[0]);
    SetMaskIndex(BmpColor{0, 0, 0, 0});
    SetTransColor(g_ProjectPalette[0]);
    g_Stage.m_vBack.resize(2);
    g_Stage.m_vBack[0].m_strPicture = "bmp\\back\\Sky.bmp";
    g_Stage.m_vBack[1].m_strPicture = "bmp\\back\\Hills.bmp";
    g_WorldMap.m_strBackImage = "bmp\\WorldBack.bmp";
    TakeShownBoxes();
  }
  void TearDown() override {
    for (cMemDC& dc : g_EditBmp) dc.Release();
    std::vector<cMemDC>().swap(g_vCharaExcBmp);
    g_Stage.m_vBack.clear();
    g_WorldMap.m_strBackImage.clear();
    g_Database.m_vBmp_CharaExc.clear();
    g_Database.m_vAnimeSet.clear();
  }

  TempDir dir_;
};

TEST_F(EditSheetsTest, LoadsTheTableAndBuildsTheChipSheets) {
  ASSERT_TRUE(LoadEditSheets());
  EXPECT_TRUE(TakeShownBoxes().empty());
  struct Size {
    int nSheet, w, h;
  };
  for (const Size& s : {Size{0, 640, 480}, Size{1, 256, 480}, Size{2, 640, 480}, Size{17, 640, 480},
                        Size{18, 512, 480}, Size{19, 256, 240}, Size{21, 128, 480}, Size{23, 640, 480},
                        Size{24, 160, 480}, Size{27, 128, 224}, Size{28, 256, 480}, Size{32, 256, 480}}) {
    EXPECT_EQ(g_EditBmp[s.nSheet].m_nWidth, s.w) << s.nSheet;
    EXPECT_EQ(g_EditBmp[s.nSheet].m_nHeight, s.h) << s.nSheet;
  }
  EXPECT_EQ(g_EditBmp[28].m_Bmp.bmBitsPixel, 8);
  EXPECT_NE(ChipSheets[4].m_hMaskDC, nullptr);
  // The sample's sheets are 8-bit: the chip sheets hold the same indexes.
  const cMemDC& block = g_EditBmp[kEditSheetBlock];
  const cMemDC& item = g_EditBmp[kEditSheetItem];
  const cMemDC& shot = g_EditBmp[kEditSheetShot];
  for (int y = 0; y < kChipSheetH; ++y) {
    for (int x = 0; x < kChipSheetW; ++x) {
      ASSERT_EQ(Index(ChipSheets[0], x, y), Index(block, x, y)) << x << "," << y;
      ASSERT_EQ(Index(ChipSheets[1], x, y), Index(g_EditBmp[2 + x / 32 * 2], x % 32, y)) << x << "," << y;
      ASSERT_EQ(Index(ChipSheets[2], x, y), Index(item, x / 32 * 64 + x % 32, y)) << x << "," << y;
      ASSERT_EQ(Index(ChipSheets[4], x, y), Index(g_EditBmp[kEditSheetMark], x, y)) << x << "," << y;
      // Shot g = 30 i + j lies centred in chip g; the chip's rim is black.
      const int nChip = x / 32 * 15 + y / 32;
      const int i = nChip / 30, j = nChip % 30, cx = x % 32 - 8, cy = y % 32 - 8;
      const bool bInside = cx >= 0 && cx < 16 && cy >= 0 && cy < 16;
      const uint8_t byExpected = bInside ? Index(shot, 32 * i + cx, 16 * j + cy) : 0;
      ASSERT_EQ(Index(ChipSheets[3], x, y), byExpected) << x << "," << y;
    }
  }
  // The shot chip sheet is not all rim: shot 46 (the hero's ball's column)
  // shows something.
  bool bDrawn = false;
  for (int y = 40; y < 56; ++y) {
    for (int x = 104; x < 120; ++x) bDrawn |= Index(ChipSheets[3], x, y) != 0;
  }
  EXPECT_TRUE(bDrawn);
}

TEST_F(EditSheetsTest, MissingAndOptionalSheets) {
  fs::remove("bmp/Item.bmp");
  EXPECT_FALSE(LoadEditSheets());
  EXPECT_EQ(TakeErrorBoxes(), std::vector<std::string>{"bmp\\Item.bmp が読み込めません！"});
  EXPECT_EQ(g_EditBmp[kEditSheetItem].m_hDC, nullptr);

  // The two backgrounds may be absent.
  WriteFileBytes("bmp/Item.bmp", ReadFileBytes(fs::path(QV_SAMPLE_PROJECT) / "bmp" / "Item.bmp"));
  g_Stage.m_vBack[0].m_strPicture.clear();
  g_WorldMap.m_strBackImage = "bmp\\NoSuchBack.bmp";
  ASSERT_TRUE(LoadEditSheets());
  EXPECT_EQ(TakeErrorBoxes(), std::vector<std::string>{"bmp\\NoSuchBack.bmp が読み込めません！"});
  EXPECT_EQ(g_EditBmp[kEditSheetBack].m_hDC, nullptr);
  EXPECT_EQ(g_EditBmp[kEditSheetWorldBack].m_hDC, nullptr);
  EXPECT_NE(ChipSheets[3].m_hDC, nullptr);
  g_WorldMap.m_strBackImage = "bmp\\WorldBack.bmp";
  g_Stage.m_vBack.clear();  // a stage without layers
  EXPECT_TRUE(LoadEditSheets());
  EXPECT_EQ(g_EditBmp[kEditSheetBack].m_hDC, nullptr);

  // A name longer than a load record holds is refused, never cut.
  g_Stage.m_vBack.resize(1);
  g_Stage.m_vBack[0].m_strPicture = "bmp\\" + std::string(300, 'a') + ".bmp";
  EXPECT_TRUE(LoadEditSheets());
  EXPECT_EQ(g_EditBmp[kEditSheetBack].m_hDC, nullptr);
  EXPECT_EQ(TakeErrorBoxes(),
            std::vector<std::string>{g_Stage.m_vBack[0].m_strPicture + " が読み込めません！"});
  EXPECT_FALSE(ReloadEditSheet(kEditSheetBlock, g_Stage.m_vBack[0].m_strPicture.c_str()));
  EXPECT_EQ(TakeErrorBoxes().size(), 1u);
  EXPECT_EQ(g_EditBmp[kEditSheetBlock].m_hDC, nullptr);
}

TEST_F(EditSheetsTest, ReloadsOneSheetAlone) {
  ASSERT_TRUE(LoadEditSheets());
  std::vector<std::string> before;
  for (const cMemDC& dc : g_EditBmp) before.push_back(Pixels(dc));
  ASSERT_TRUE(ReloadEditSheet(kEditSheetWorldBack, "bmp\\Title.bmp"));
  EXPECT_TRUE(TakeShownBoxes().empty());
  cMemDC title;
  ASSERT_EQ(title.LoadBmpFileEx("bmp\\Title.bmp", 0, 0, 0, 0), 1);
  EXPECT_EQ(Pixels(g_EditBmp[kEditSheetWorldBack]), Pixels(title));
  EXPECT_NE(Pixels(title), before[kEditSheetWorldBack]);
  EXPECT_EQ(g_EditBmp[kEditSheetWorldBack].m_hMaskDC, nullptr);
  for (int k = 0; k < kEditSheetCount; ++k) {
    if (k != kEditSheetWorldBack) {
      EXPECT_EQ(Pixels(g_EditBmp[k]), before[k]) << k;
    }
  }

  EXPECT_FALSE(ReloadEditSheet(kEditSheetWorldBack, "bmp\\Gone.bmp"));
  EXPECT_EQ(TakeErrorBoxes(), std::vector<std::string>{"bmp\\Gone.bmp が読み込めません！"});
  EXPECT_FALSE(ReloadEditSheet(kEditSheetCount, "bmp\\Title.bmp"));
  EXPECT_FALSE(ReloadEditSheet(-1, "bmp\\Title.bmp"));
  EXPECT_TRUE(TakeShownBoxes().empty());
}

TEST_F(EditSheetsTest, LoadsTheExceptionPictures) {
  std::vector<cBmp_CharaExc> records(4);
  records[0].m_strPath = "bmp\\effect\\Spark.bmp";  // record 0 never has pictures
  records[1].m_strPath = "bmp\\effect\\Explosion.bmp";
  records[2].m_strPath = "bmp\\chara_sp\\Golem.bmp";
  records[2].m_bGiant = 1;
  records[2].m_nGiantSize = 2;
  records[3].m_strPath = "bmp\\chara_sp\\Golem.bmp";
  records[3].m_bGiant = 1;
  records[3].m_nGiantSize = 0;  // damaged: mirrored in single cells
  std::vector<cMemDC> pictures(1);
  ASSERT_TRUE(LoadBmpList(pictures, records));
  EXPECT_TRUE(TakeShownBoxes().empty());
  ASSERT_EQ(pictures.size(), 8u);
  EXPECT_EQ(pictures[0].m_hDC, nullptr);
  EXPECT_EQ(pictures[1].m_hDC, nullptr);
  EXPECT_EQ(pictures[2].m_nWidth, 256);
  EXPECT_EQ(pictures[4].m_nWidth, 512);
  EXPECT_NE(pictures[5].m_hMaskDC, nullptr);
  struct Mirror {
    size_t nPlain;
    int nCell;
  };
  for (const Mirror& m : {Mirror{2, 32}, Mirror{4, 64}, Mirror{6, 32}}) {
    const cMemDC& plain = pictures[m.nPlain];
    const cMemDC& mirrored = pictures[m.nPlain + 1];
    ASSERT_EQ(mirrored.m_nWidth, plain.m_nWidth);
    for (int y = 0; y < plain.m_nHeight; ++y) {
      for (int x = 0; x < plain.m_nWidth; ++x) {
        const int sx = x / m.nCell * m.nCell + m.nCell - 1 - x % m.nCell;
        ASSERT_EQ(Index(mirrored, x, y), Index(plain, sx, y)) << m.nPlain << ": " << x << "," << y;
      }
    }
  }

  // Loaded again: a record whose file and settings are unchanged keeps its
  // pictures (a mark put into them stays), a changed setting or a changed
  // file loads anew.
  for (size_t n : {2, 4, 5, 6}) *pictures[n].View().At(0, 0) = 77;
  records[2].m_nGiantSize = 1;
  const fs::path explosion = fs::path("bmp") / "effect" / "Explosion.bmp";
  const auto nSize = fs::file_size(explosion);
  {
    // The last pixel row's first byte, another colour index.
    FILE* pFile = std::fopen(explosion.string().c_str(), "r+b");
    ASSERT_NE(pFile, nullptr);
    std::fseek(pFile, static_cast<long>(nSize - static_cast<uintmax_t>(pictures[2].m_nWidth)), SEEK_SET);
    std::fputc(5, pFile);
    std::fclose(pFile);
  }
  ASSERT_TRUE(LoadBmpList(pictures, records));
  EXPECT_EQ(Index(pictures[4], 0, 0), 77);  // same file, same settings
  EXPECT_NE(Index(pictures[5], 0, 0), 77);  // mirrored in cells of 32 now
  EXPECT_EQ(Index(pictures[5], 0, 0), Index(pictures[4], 31, 0));
  EXPECT_EQ(Index(pictures[6], 0, 0), 77);
  EXPECT_NE(Index(pictures[2], 0, 0), 77);  // the file changed
  EXPECT_EQ(Index(pictures[2], 0, 0), 5);

  records[2].m_strPath = "bmp\\chara_sp\\Gone.bmp";
  EXPECT_FALSE(LoadBmpList(pictures, records));
  EXPECT_EQ(TakeErrorBoxes(), (std::vector<std::string>{"bmp\\chara_sp\\Gone.bmp が読み込めません！",
                                                        "bmp\\chara_sp\\Gone.bmp の読み込みに失敗！"}));
  EXPECT_EQ(pictures.size(), 8u);
  EXPECT_NE(pictures[2].m_hDC, nullptr);  // loaded before the failure
  EXPECT_EQ(pictures[4].m_hDC, nullptr);

  EXPECT_TRUE(LoadBmpList(pictures, {}));
  EXPECT_TRUE(pictures.empty());
}

TEST_F(EditSheetsTest, DrawsRecordsIntoASurface) {
  ASSERT_TRUE(LoadEditSheets());
  g_Database.m_vAnimeSet.resize(1);
  const uint32_t kBack = 0x123456;
  cMemDC target;
  ASSERT_EQ(target.CreateDib(32, 32, 32, 0), 1);
  auto clear = [&] {
    const PixelView v = target.View();
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) std::memcpy(v.At(x, y), &kBack, 4);
    }
  };

  // An item drawn small fills only the top-right quarter.
  clear();
  cEdItem coin;
  coin.m_wGraphicNo = 1;
  DrawItemGraphic(target, 0, 0, coin, 1);
  GdiFlush();
  int nQuarter = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const bool bQuarter = x >= 16 && y < 16;
      if (!bQuarter) {
        ASSERT_EQ(Rgb(target.View(), x, y), kBack) << x << "," << y;
      }
      nQuarter += bQuarter && Rgb(target.View(), x, y) != kBack;
    }
  }
  EXPECT_GT(nQuarter, 0);

  // A transparent sheet leaves the pixels of colour 0 untouched; the rest
  // shows the sheet's colours.
  clear();
  cEdChara hero;
  hero.m_wGraphicNo = 1;
  hero.m_sGraphicShift = 2;
  DrawCharaGraphic(target, 0, 0, hero, 0);
  GdiFlush();
  const cMemDC& sheet = g_EditBmp[kEditSheetChara];
  int nClear = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const uint8_t byIndex = Index(sheet, 64 + x, 32 + y);
      const uint32_t expected = byIndex == g_byTransIndex ? kBack : ColorOf(byIndex);
      ASSERT_EQ(Rgb(target.View(), x, y), expected) << x << "," << y;
      nClear += byIndex == g_byTransIndex;
    }
  }
  EXPECT_GT(nClear, 0);
  EXPECT_LT(nClear, 32 * 32);

  // Damaged fields draw nothing at all.
  clear();
  const std::string blank = Pixels(target);
  DrawDataGraphic(target, 0, 0, 1, 1, 65535, -5, &hero, 1, 500, 0);
  DrawDataGraphic(target, 0, 0, 0, 4, 1, 0, nullptr, 0, 0, 1);
  DrawMark(target, 0, 0, 120, 0);
  GdiFlush();
  EXPECT_EQ(Pixels(target), blank);
  // A mark alone.
  DrawMark(target, 0, 0, 1, 0);
  GdiFlush();
  EXPECT_NE(Pixels(target), blank);
}

// The project load takes the transparent colour from palette entry 0 and
// the mask colour from entry 15: a character cell of an 8-bit sheet drawn
// with its mask over a coloured ground shows its own colours in every
// opaque pixel and the ground in the others.
TEST_F(EditSheetsTest, AfterTheProjectLoadAMaskedCellShowsItsOwnColours) {
  for (const fs::directory_entry& e : fs::directory_iterator(QV_SAMPLE_PROJECT)) {
    if (e.path().filename() != "bmp") fs::copy(e.path(), e.path().filename(), fs::copy_options::recursive);
  }
  ASSERT_TRUE(LoadProject());
  EXPECT_TRUE(TakeShownBoxes().empty());
  const uint32_t kBack = 0x5A3C96;
  cMemDC target;
  ASSERT_EQ(target.CreateDib(32, 32, 32, 0), 1);
  const PixelView v = target.View();
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) std::memcpy(v.At(x, y), &kBack, 4);
  }
  // The hero's first cell, in the top left corner of the first sheet.
  const cMemDC& sheet = g_EditBmp[kEditSheetChara];
  ASSERT_NE(sheet.m_hMaskDC, nullptr);
  ASSERT_EQ(sheet.m_Bmp.bmBitsPixel, 8);
  target.Blt(0, 0, 32, 32, sheet, 0, 0, 0);
  GdiFlush();
  int nWrong = 0, nClear = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const uint8_t byIndex = Index(sheet, x, y);
      const uint32_t expected = byIndex == g_byTransIndex ? kBack : ColorOf(byIndex);
      nWrong += Rgb(v, x, y) != expected;
      nClear += byIndex == g_byTransIndex;
    }
  }
  EXPECT_EQ(nWrong, 0);
  EXPECT_GT(nClear, 0);
  EXPECT_LT(nClear, 32 * 32);
}

}  // namespace
