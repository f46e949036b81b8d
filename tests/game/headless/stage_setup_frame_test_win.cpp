// A stage of our own set up by the real game program and drawn in its first
// full frame (the stage banner, before any play frame), on both back ends:
// every placed block, the hero, an enemy and the items appear at their
// cells as the sample project's sheets hold them, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "data_model/ed_stage.h"
#include "data_model/stage_file.h"
#include "framework/pictures/bmp_decode.h"
#include "tests/support/game_run_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;

const char kStageFile[] = "data\\lumd\\setup_frame.lumd";
const int kCell = 32;
const int kColumnCells = 15;  // cells down a sheet's column

struct cPlaced {
  int nColumn, nRow, nGraphic;
};
// Away from the status bar, the banner across the middle and the hint line.
const cPlaced kBlocks[] = {{4, 3, 3}, {15, 3, 8}, {10, 10, 15}, {0, 13, 1}, {7, 13, 1}, {19, 13, 1}};
const cPlaced kItems[] = {{6, 12, 1}, {12, 4, 2}};
const cPlaced kHero = {2, 12, 1};
const cPlaced kEnemy = {16, 12, 4};

void BuildStage(cEdStage& stage) {
  stage.Init();
  stage.SetSize(20, 15, 0, 0);
  stage.m_strName = "配置の確認";
  for (int x = 0; x < 20; ++x) {
    cEdBlock& b = stage.BlockAt(x, 13);
    b.m_wGraphicNo = 1;
    b.m_byBlockType = 1;
  }
  for (const cPlaced& p : kBlocks) {
    cEdBlock& b = stage.BlockAt(p.nColumn, p.nRow);
    b.m_wGraphicNo = static_cast<uint16_t>(p.nGraphic);
    b.m_byBlockType = 1;
  }
  for (const cPlaced& p : kItems)
    stage.ItemAt(p.nColumn, p.nRow).m_wGraphicNo = static_cast<uint16_t>(p.nGraphic);
  cEdChara hero;
  hero.m_wGraphicNo = static_cast<uint16_t>(kHero.nGraphic);
  hero.m_wAnimeSet = 1;
  hero.m_byControl = 0;
  hero.m_byForce = 0;
  hero.m_bFixDir = 0;
  hero.m_bRight = 1;
  hero.m_nHP = 5;
  stage.PutChara(kHero.nColumn, kHero.nRow, hero);
  cEdChara enemy;
  enemy.m_wGraphicNo = static_cast<uint16_t>(kEnemy.nGraphic);
  enemy.m_wAnimeSet = 2;
  enemy.m_nHP = 1;
  stage.PutChara(kEnemy.nColumn, kEnemy.nRow, enemy);
  stage.Validate();
}

BmpImage Sheet(const char* pName) {
  const std::string bytes = ReadFileBytes(fs::path("project") / "bmp" / pName);
  BmpImage img;
  DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), img, true);
  return img;
}

// The frame's pixel as a colour.
BmpColor FramePixel(const std::string& bmp, int x, int y) {
  const size_t at = 54 + static_cast<size_t>(479 - y) * 640 * 3 + static_cast<size_t>(x) * 3;
  BmpColor c;
  c.b = static_cast<uint8_t>(bmp[at]);
  c.g = static_cast<uint8_t>(bmp[at + 1]);
  c.r = static_cast<uint8_t>(bmp[at + 2]);
  return c;
}

// Every pixel of the sheet's cell at (sx, sy) but the transparent index 0
// is the frame's at the stage cell (read right to left when mirrored); the
// cell has some.
bool CellShown(const std::string& bmp, const BmpImage& sheet, int sx, int sy, const cPlaced& at,
               bool bMirrored) {
  int nOpaque = 0;
  for (int j = 0; j < kCell; ++j) {
    for (int i = 0; i < kCell; ++i) {
      const uint8_t n =
          sheet.vPixels[static_cast<size_t>(sy + j) * sheet.nWidth + sx + (bMirrored ? kCell - 1 - i : i)];
      if (n == 0) continue;
      ++nOpaque;
      if (!FramePixel(bmp, at.nColumn * kCell + i, at.nRow * kCell + j).SameRgb(sheet.vTable[n]))
        return false;
    }
  }
  return nOpaque > 0;
}

// Any frame of the graphic's row (of the frames from nFirst, nCount of
// them) shown at the cell.
bool AnyFrameShown(const std::string& bmp, const BmpImage& sheet, int nFirst, int nCount, const cPlaced& at,
                   bool bMirrored) {
  const int sy = (at.nGraphic % kColumnCells) * kCell;
  for (int f = nFirst; f < nFirst + nCount; ++f) {
    if (CellShown(bmp, sheet, f * kCell, sy, at, bMirrored)) return true;
  }
  return false;
}

TEST(StageSetupFrame, PlacedObjectsAppearAtTheirCells) {
  TempDir dir;
  fs::copy(QV_SAMPLE_PROJECT, "project", fs::copy_options::recursive);
  {
    const fs::path home = fs::current_path();
    fs::current_path("project");
    cEdStage stage;
    BuildStage(stage);
    const int bSaved = SaveStageFileWithBackup(stage, kStageFile);
    fs::current_path(home);
    ASSERT_EQ(bSaved, 1);
  }
  const BmpImage block = Sheet("Block.bmp");
  const BmpImage chara = Sheet("Character1.bmp");
  const BmpImage item = Sheet("Item.bmp");
  ASSERT_EQ(block.format, ePixelFormat::Index8);
  ASSERT_EQ(chara.format, ePixelFormat::Index8);
  ASSERT_EQ(item.format, ePixelFormat::Index8);
  for (const char* pIni : {"Direct3D=1\nWindowMode=1\nExit\n", "Direct3D=0\nWindowMode=1\nBpp=32\nExit\n"}) {
    SCOPED_TRACE(pIni);
    WriteFileBytes("project/System.ini", pIni);
    const cGameRun run =
        RunGameScript(QV_GAME_EXE, "project",
                      std::string("stage ") + kStageFile + "\nseed 1\ndump 12\nstop frame 12", "results");
    EXPECT_EQ(run.dwExit, 0u);
    EXPECT_TRUE(run.vBoxes.empty());
    const std::string bmp = ReadFileBytes(run.Frame(12));
    ASSERT_EQ(bmp.size(), 54u + 640u * 480u * 3u);
    for (const cPlaced& b : kBlocks) {
      EXPECT_TRUE(CellShown(bmp, block, (b.nGraphic / kColumnCells) * kCell,
                            (b.nGraphic % kColumnCells) * kCell, b, false))
          << "block " << b.nColumn << ", " << b.nRow;
    }
    // An item shows one of its two frames.
    for (const cPlaced& i : kItems) {
      EXPECT_TRUE(AnyFrameShown(bmp, item, (i.nGraphic / kColumnCells) * 2, 2, i, false))
          << "item " << i.nColumn << ", " << i.nRow;
    }
    // Characters show a frame of their row: the hero facing right mirrored.
    const int nFrames = chara.nWidth / kCell;
    EXPECT_TRUE(AnyFrameShown(bmp, chara, 0, nFrames, kHero, true)) << "hero";
    EXPECT_TRUE(AnyFrameShown(bmp, chara, 0, nFrames, kEnemy, false)) << "enemy";
    // An empty cell shows none of them.
    EXPECT_FALSE(AnyFrameShown(bmp, chara, 0, nFrames, cPlaced{9, 12, kEnemy.nGraphic}, false));
  }
}

}  // namespace
}  // namespace qvtest
