// The database window's pages of named files and of world chips, opened by
// the stage editor window's command on a fresh copy of the sample project
// and driven by real messages; the previews recorded, the lists and the
// files read back.
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/path_util.h"
#include "data_model/globals.h"
#include "editor/data_editors/media_pages_win.h"
#include "editor/data_editors/world_chip_page_win.h"
#include "editor/shell/edit_sheets_win.h"
#include "tests/editor/data_editors/database_fixture_win.h"
#include "tests/support/file_dialog_driver_win.h"

namespace qvtest {

namespace {

const char kPlayFailed[] = "読み込み失敗！";

// A tenth of a second of 8-bit mono silence at 8000 Hz.
void WriteWave(const char* pPath) {
  const uint32_t nData = 800;
  std::string s = "RIFF";
  const auto U32 = [&s](uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
  };
  const auto U16 = [&s](uint32_t v) {
    for (int i = 0; i < 2; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
  };
  U32(36 + nData);
  s += "WAVEfmt ";
  U32(16);
  U16(1);
  U16(1);
  U32(8000);
  U32(8000);
  U16(1);
  U16(8);
  s += "data";
  U32(nData);
  s += std::string(nData, '\x80');
  std::ofstream(pPath, std::ios::binary) << s;
}

// Presses a key on the control, as the keyboard would.
void Key(const DlgView& v, int nId, WPARAM vk, int nTimes) {
  for (int i = 0; i < nTimes; ++i) {
    SendMessageA(v.Item(nId), WM_KEYDOWN, vk, 0);
    SendMessageA(v.Item(nId), WM_KEYUP, vk, 0);
  }
}

}  // namespace

// "データ数" takes up to 9999 sound effects and up to 999 entries on the
// other pages of files: a larger number is brought to the limit.
TEST_F(DatabaseDlgTest, EntryCountLimits) {
  const struct {
    WORD wTemplate, wList;
    size_t nMost;
  } aCase[] = {{kIddSoundPage, kIdSoundList, 9999},
               {kIddBgmPage, kIdBgmList, 999},
               {kIddPicturePage, kIdPictureList, 999},
               {kIddBmpCharaExcPage, kIdBmpCharaExcList, 999}};
  for (const auto& c : aCase) {
    SCOPED_TRACE(c.wTemplate);
    Count(std::to_string(c.nMost + 1));
    size_t nRows = 0;
    RunOnPage(c.wTemplate, DlgScript()
                               .Click(11071)
                               .Then([&](const DlgView& v) { nRows = v.ListRows(c.wList).size(); })
                               .Click(1066)
                               .Then([&](const DlgView& v) { EXPECT_EQ(v.ListRows(c.wList).size(), nRows); })
                               .SheetButton(PSBTN_CANCEL));
    EXPECT_EQ(nRows, c.nMost + 1);  // and the end row
  }
}

// A new special bitmap is no giant: "×4" shown, the size disabled until
// "巨大キャラ" is ticked; "×16" stores a side of 4 blocks.
TEST_F(DatabaseDlgTest, GiantSizeOfASpecialBitmap) {
  g_Database.m_vBmp_CharaExc.resize(2);
  RunOnPage(kIddBmpCharaExcPage, DlgScript()
                                     .Click(1066)
                                     .Then([](const DlgView& v) {
                                       EXPECT_EQ(v.ComboSel(1266), 0);
                                       EXPECT_EQ(v.ComboItems(1266).front(), "×4");
                                       EXPECT_FALSE(v.Enabled(1266));
                                     })
                                     .Click(14391)
                                     .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1266)); })
                                     .SelectCombo(1266, 2)
                                     .SetText(1002, "Giant")
                                     .SheetButton(PSBTN_OK));
  ASSERT_EQ(g_Database.m_vBmp_CharaExc.size(), 3u);
  const cBmp_CharaExc& giant = g_Database.m_vBmp_CharaExc[2];
  EXPECT_EQ(giant.m_strName, "Giant");
  EXPECT_EQ(giant.m_bGiant, 1u);
  EXPECT_EQ(giant.m_nGiantSize, 4u);
}

// The volume box follows the track bar; "再生" plays slot 0 from its start
// at the volume shown, again when pressed again; a failing play shows the
// box and an empty path plays nothing. The volume is stored.
TEST_F(DatabaseDlgTest, MusicPreview) {
  g_Database.m_vBgm.resize(2);
  g_Database.m_vBgm[1].m_strPath = "bgm\\Title.ogg";
  g_Database.m_vBgm[1].m_nVolume = 75;
  const std::vector<std::string> vPlay = {"SetSlot 0 bgm\\Title.ogg 70", "Play 0 0 1 1"};
  RunOnPage(kIddBgmPage, DlgScript()
                             .Then([](const DlgView& v) {
                               EXPECT_EQ(v.Text(1490), "75");
                               Key(v, 1491, VK_LEFT, 5);
                               EXPECT_EQ(v.Text(1490), "70");
                             })
                             .Click(1309)
                             .Then([&](const DlgView&) { EXPECT_EQ(preview_.m_vCalls, vPlay); })
                             .Click(1309)
                             .Then([&](const DlgView&) {
                               EXPECT_EQ(preview_.m_vCalls.size(), 4u);
                               preview_.m_vCalls.clear();
                               preview_.m_bFail = 1;
                             })
                             .Click(1309)
                             .Then([&](const DlgView&) {
                               EXPECT_EQ(Boxes(), std::vector<std::string>{kPlayFailed});
                               preview_.m_vCalls.clear();
                             })
                             .SetText(1003, "")
                             .Click(1309)
                             .Then([&](const DlgView&) { EXPECT_TRUE(preview_.m_vCalls.empty()); })
                             .SheetButton(PSBTN_OK));
  EXPECT_EQ(g_Database.m_vBgm[1].m_nVolume, 70u);
  EXPECT_EQ(g_Database.m_vBgm[1].m_strPath, "");
}

// "ファイル名と同じ" names the entry after its file and locks the name.
TEST_F(DatabaseDlgTest, NameFromTheFile) {
  g_Database.m_vBgm.resize(2);
  RunOnPage(kIddBgmPage, DlgScript()
                             .SetText(1002, "Before")
                             .SetText(1003, "bgm\\Title.ogg")
                             .Click(14390)
                             .Then([](const DlgView& v) {
                               EXPECT_EQ(v.Text(1002), "Title");
                               EXPECT_FALSE(v.Enabled(1002));
                             })
                             .SheetButton(PSBTN_OK));
  EXPECT_EQ(g_Database.m_vBgm[1].m_strName, "Title");
  EXPECT_EQ(g_Database.m_vBgm[1].m_bNameFromFile, 1u);
}

// "参照" picks a sound through the system's dialog, relative to the
// project; "再生" asks the player for it, and the real wave device plays a
// file of the project without a box.
TEST_F(DatabaseDlgTest, SoundEffectPickedAndPlayed) {
  g_Database.m_vSound.resize(2);
  WriteWave("wave\\gen.wav");
  std::thread driver;
  RunOnPage(kIddSoundPage, DlgScript()
                               .Click(14390)
                               .Then([&](const DlgView&) {
                                 driver = DriveFileDialog("効果音の選択", "gen.wav", IDOK);
                               })
                               .Click(1055)
                               .Then([&](const DlgView& v) {
                                 driver.join();
                                 EXPECT_EQ(v.Text(1002), "gen");
                               })
                               .Click(1309)
                               .Then([&](const DlgView&) {
                                 ASSERT_EQ(preview_.m_vCalls.size(), 1u);
                                 EXPECT_NE(preview_.m_vCalls[0].find("PlayFile 0 "), std::string::npos);
                                 EXPECT_NE(preview_.m_vCalls[0].find("gen.wav 0"), std::string::npos);
                                 SetSoundPreview(nullptr);
                               })
                               .Click(1309)
                               .Then([](const DlgView&) { EXPECT_TRUE(Boxes().empty()); })
                               .SheetButton(PSBTN_OK));
  const cSound& sound = g_Database.m_vSound[1];
  EXPECT_EQ(sound.m_strName, "gen");
  std::string strPath = sound.m_strPath;
  EXPECT_EQ(PathToAbsolute(strPath), 1);
  EXPECT_EQ(IsSamePath(strPath, "wave\\gen.wav"), 1) << sound.m_strPath;
}

// OK rebuilds the special bitmaps although their page was never shown; a
// bitmap that does not load is named, then the rebuild's failure, and the
// database is written all the same.
TEST_F(DatabaseDlgTest, SpecialBitmapsReloadedOnCommit) {
  g_Database.m_vBmp_CharaExc.resize(3);
  g_Database.m_vBmp_CharaExc[1].m_strPath = "bmp\\chara_sp\\Golem.bmp";
  g_Database.m_vBmp_CharaExc[2].m_strPath = "bmp\\chara_sp\\Golem.bmp";
  g_vCharaExcBmp.clear();
  Run(DlgScript().SheetButton(PSBTN_OK));
  ASSERT_EQ(g_vCharaExcBmp.size(), 6u);
  EXPECT_NE(g_vCharaExcBmp[4].m_hDC, nullptr);
  EXPECT_GT(g_vCharaExcBmp[5].m_nWidth, 0);

  g_Database.m_vBmp_CharaExc[2].m_strPath = "bmp\\chara_sp\\Missing.bmp";
  Run(DlgScript()
          .Then([](const DlgView&) {
            for (const std::string& s : Files()) DeleteFileA(s.c_str());
          })
          .SheetButton(PSBTN_OK));
  // The loader's boxes first.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"bmp\\chara_sp\\Missing.bmp が読み込めません！",
                                               "bmp\\chara_sp\\Missing.bmp の読み込みに失敗！",
                                               "キャラの専用bmpの生成に失敗しました！"}));
  EXPECT_EQ(FileBytes(), Snapshot());
}

// Graphic 7 shows the sheet's cell in row 1, column 2.
TEST_F(DatabaseDlgTest, WorldChipPreview) {
  const cMemDC& sheet = g_EditBmp[kEditSheetWorldChip];
  ASSERT_GE(sheet.m_nWidth, 96);
  std::vector<uint32_t> vShown, vCell;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const COLORREF c = GetPixel(sheet.m_hDC, 64 + x, 32 + y);
      vCell.push_back(static_cast<uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c));
    }
  }
  RunOnPage(kIddWorldChipPage, DlgScript()
                                   .SetText(1488, "7")
                                   .Then([&](const DlgView& v) {
                                     for (int y = 0; y < 32; ++y) {
                                       for (int x = 0; x < 32; ++x) vShown.push_back(v.CanvasPixel(1070, x, y));
                                     }
                                   })
                                   .SheetButton(PSBTN_CANCEL));
  EXPECT_EQ(vShown, vCell);
}

// A sheet of 64 x 64 pixels has no cell 74: the preview stays black and
// nothing is reported.
TEST_F(DatabaseDlgTest, WorldChipBeyondASmallSheet) {
  cMemDC& sheet = g_EditBmp[kEditSheetWorldChip];
  ASSERT_EQ(sheet.CreateDib(64, 64, 24, 0), 1);  // white
  const std::string strReport = editor_.Report();
  std::vector<uint32_t> vShown, vCorner;
  RunOnPage(kIddWorldChipPage, DlgScript()
                                   .SetText(1488, "74")
                                   .Then([&](const DlgView& v) {
                                     for (int y = 0; y < 32; ++y) {
                                       for (int x = 0; x < 32; ++x) vShown.push_back(v.CanvasPixel(1070, x, y));
                                     }
                                   })
                                   .SetText(1488, "6")  // (32, 32): the sheet's last cell
                                   .Then([&](const DlgView& v) { vCorner.push_back(v.CanvasPixel(1070, 31, 31)); })
                                   .SheetButton(PSBTN_CANCEL));
  EXPECT_EQ(vShown, std::vector<uint32_t>(32 * 32, 0u));
  EXPECT_EQ(vCorner, std::vector<uint32_t>{0xFFFFFFu});
  EXPECT_EQ(editor_.Report(), strReport);
}

// Chips moved with cut and paste are numbered by their new places when
// committed, in the world map and in its file; a map without chips gets
// one.
TEST_F(DatabaseDlgTest, WorldChipsRenumbered) {
  g_WorldMap.m_vChip.assign(3, cWorldChip());
  const char* const aName[] = {"a", "b", "c"};
  for (size_t i = 0; i < 3; ++i) {
    g_WorldMap.m_vChip[i].m_strName = aName[i];
    g_WorldMap.m_vChip[i].m_nReserved = 7;
  }
  RunOnPage(kIddWorldChipPage, DlgScript()
                                   .SelectRows(kIdWorldChipList, {0})
                                   .Then([](const DlgView& v) { SetFocus(v.Item(kIdWorldChipList)); })
                                   .Command(40038)
                                   .SelectRows(kIdWorldChipList, {2})
                                   .Command(40040)
                                   .SheetButton(PSBTN_OK));
  ASSERT_EQ(g_WorldMap.m_vChip.size(), 3u);
  cEdWorldMap read;
  ASSERT_EQ(read.Load("data\\WorldMap.dat"), 1);
  ASSERT_EQ(read.m_vChip.size(), 3u);
  const char* const aMoved[] = {"b", "c", "a"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(g_WorldMap.m_vChip[i].m_strName, aMoved[i]);
    EXPECT_EQ(g_WorldMap.m_vChip[i].m_nReserved, i);
    EXPECT_EQ(read.m_vChip[i].m_strName, aMoved[i]);
    EXPECT_EQ(read.m_vChip[i].m_nReserved, i);
  }

  g_WorldMap.m_vChip.clear();
  Run(DlgScript().SheetButton(PSBTN_CANCEL));
  EXPECT_EQ(g_WorldMap.m_vChip.size(), 1u);
}

}  // namespace qvtest
