// The portable start-up steps on small projects written by the data model.
#include "game/shell/game_init.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/serial.h"
#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "framework/program/system_ini.h"
#include "game/objects/effect_state.h"
#include "game/objects/seq_tables.h"
#include "tests/support/error_boxes.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// Calls the start-up steps one by one on a small project written with the data model's own Save
// methods. A step returns whether the start may go on and hands its results over in globals, so
// the tests look at those, at the boxes shown and at report.txt. SetUp resets the globals it names
// because they outlive a test. A test that needs project files calls MakeProject first, then
// changes or removes single files.
class GameInitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    // Drops boxes left by an earlier test, so that Boxes gives only this test's own.
    TakeShownBoxes();
    cStartArgs args;
    InitSerializer(args);
    g_bFromEditor = 0;
    g_bStartCancelled = 0;
    g_bFreeStage = 0;
    g_bFreeStageBoot = 0;
    g_SystemData = cSystemData();
    // Must follow the reset of g_SystemData, whose option list supplies the defaults.
    IniDefaults(g_SystemIni, g_SystemData.m_vIniOption);
  }

  // A project whose files are the records' defaults.
  void MakeProject() {
    // The folders come first, as the saves below write into them. The system data is saved as it
    // stands, which is the default state from SetUp unless the test has changed it.
    CreateFolders(g_strProjectFolder);
    g_Database = cDatabase();
    ASSERT_EQ(g_Database.Save(0), 1);
    ASSERT_EQ(g_SystemData.SaveFile(0), 1);
    ASSERT_EQ(g_WorldMap.Save(g_DataPath[kPathWorldMap]), 1);
    ASSERT_EQ(g_CommonPlt.Save(g_DataPath[kPathCommonPlt]), 1);
  }

  // The texts of the boxes shown since the last call.
  std::vector<std::string> Boxes() { return TakeErrorBoxes(); }

  TempDir dir_;
  cStartArgs args_;
};

bool Succeed(cStartArgs&) {
  return true;
}
bool Fail(cStartArgs&) {
  return false;
}
int g_nRan = 0;
// Always succeeds, since the count starts at 0 and only grows; it serves to tell how many steps
// ran.
bool Count(cStartArgs&) {
  return ++g_nRan > 0;
}

TEST_F(GameInitTest, StepsRunInOrderUntilOneFails) {
  const cGameInitStep steps[] = {{"a", Count}, {"b", Succeed}, {"c", Count}, {"d", Fail}, {"e", Count}};
  g_nRan = 0;
  EXPECT_FALSE(RunInitSteps(steps, 5, args_));
  // "a" and "c" count, "b" only succeeds, "d" fails and "e" is not reached, so the count is 2.
  EXPECT_EQ(g_nRan, 2);
  // The report ends with the step where the start ended.
  EXPECT_EQ(ReadFileBytes("report.txt"), "起動に失敗しました（d）" + kEol);
  g_nRan = 0;
  // Passes only the first three steps, which leaves out the failing "d".
  EXPECT_TRUE(RunInitSteps(steps, 3, args_));
  EXPECT_EQ(g_nRan, 2);
}

TEST_F(GameInitTest, TheSerializerTakesTheGamesRules) {
  EXPECT_EQ(cSerial::m_dwVersion, 896u);
  EXPECT_EQ(cSerial::m_bDelCR, 1u);
  EXPECT_EQ(cEdStage::m_bGameValidate, 1u);
}

TEST_F(GameInitTest, AProjectOfDefaultsLoads) {
  MakeProject();
  // Changed in memory only, after the save, so the default title below can have come only from the
  // file.
  g_SystemData.m_strTitle = "changed";
  EXPECT_TRUE(InitDataFolder(args_));
  EXPECT_TRUE(LoadDatabases(args_));
  EXPECT_TRUE(LoadSystemData(args_));
  EXPECT_EQ(g_SystemData.m_strTitle, cSystemData().m_strTitle);
  EXPECT_TRUE(LoadWorldMapAndPalette(args_));
  EXPECT_TRUE(Boxes().empty());
  // Steps that succeed write nothing to the report.
  EXPECT_EQ(ReadFileBytes("report.txt"), "");
}

TEST_F(GameInitTest, TheRunTimeTablesFollowTheLoadedDatabases) {
  MakeProject();
  g_Database.m_vAnime.resize(3);
  g_Database.m_vAnime[2].m_vFrame.assign(2, cAnimeFrame());
  // A time of 3 becomes a wait of 18 in the sequence below, six for each unit. A time of 0 stays 0
  // and still gets its entry, and a kSeqEnd entry closes the list.
  g_Database.m_vAnime[2].m_vFrame[0].m_nTime = 3;
  g_Database.m_vAnime[2].m_vFrame[1].m_nTime = 0;
  g_Database.m_vEffect.resize(4);
  g_Database.m_vCharaEffect.resize(2);
  g_Database.m_vCharaEffect[1].m_nKind = 11;  // 拡大 from 32 to 64 dots
  g_Database.m_vCharaEffect[1].m_nParam[1] = 32;
  g_Database.m_vCharaEffect[1].m_nParam[2] = 64;
  g_Database.m_vScrEffect.resize(5);
  ASSERT_EQ(g_Database.Save(0), 1);
  // Emptied, so that the tables can only be built from what LoadDatabases reads back.
  g_Database = cDatabase();
  ASSERT_TRUE(LoadDatabases(args_));
  ASSERT_TRUE(BuildDatabaseTables(args_));
  ASSERT_EQ(g_AnimeSeqList.size(), 3u);
  EXPECT_EQ(g_AnimeSeqList[2], (cAnimeSeq::Sequence{{0, 18, 0}, {0, 0, 0}, {kSeqEnd, 0, 0}}));
  // Each table has one entry for each record, so a record's index in the database also finds its
  // run-time entry.
  EXPECT_EQ(g_EffectSeqList.size(), 4u);
  EXPECT_EQ(g_CharaEffectFwd.size(), 2u);
  EXPECT_EQ(g_CharaEffectRev.size(), 2u);
  EXPECT_EQ(g_ScrEffectFwd.size(), 5u);
  EXPECT_EQ(g_ScrEffectRev.size(), 5u);
  // The backward state runs from 64 to 32; only the working copy changed.
  EXPECT_DOUBLE_EQ(g_CharaEffectRev[1].m_dValue, 64.0);
  EXPECT_EQ(g_CharaEffectRev[1].m_nEnd, 32);
  // The working copy has start and end exchanged, 64 now standing in parameter 1, while the
  // database keeps 32 there for the forward state.
  EXPECT_EQ(g_CharaEffectWork[1].m_nParam[1], 64);
  EXPECT_EQ(g_Database.m_vCharaEffect[1].m_nParam[1], 32);
  EXPECT_DOUBLE_EQ(g_CharaEffectFwd[1].m_dValue, 32.0);
}

TEST_F(GameInitTest, MissingProjectFilesStopTheStart) {
  EXPECT_FALSE(InitDataFolder(args_));  // neither "data" nor "default"
  EXPECT_EQ(Boxes(), std::vector<std::string>{
                         "「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。"});

  MakeProject();
  // One missing file gives two boxes: the first names the file, the second tells that the
  // databases as a whole did not load.
  std::remove("data/database/Anime.dat");
  EXPECT_FALSE(LoadDatabases(args_));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"data\\database\\Anime.dat の読み込みに失敗しました！",
                                               "データベースの読み込みに失敗…"}));

  // A file of a newer program says so.
  WriteFileBytes("data/database/AnimeSet.dat", std::string("\x81\x03\0\0", 4));
  // The bytes written are 0x381 = 897 with the low byte first, one above the serializer's 896.
  // Anime.dat is still missing, yet the first box names AnimeSet.dat: that file is read earlier,
  // and loading stops at the first failure.
  EXPECT_FALSE(LoadDatabases(args_));
  std::vector<std::string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0],
            "data\\database\\AnimeSet.dat の読み込みに失敗しました！\n"
            "実行ファイル(.exe)より上位のバージョンのファイルは使用できません。");

  std::remove("data/System.dat");
  EXPECT_FALSE(LoadSystemData(args_));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"data\\System.dat の読み込みに失敗…"});

  std::remove("data/CommonPalette.tosva");
  EXPECT_FALSE(LoadWorldMapAndPalette(args_));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"data\\CommonPalette.tosva のロードに失敗！"});
  std::remove("data/WorldMap.dat");
  // The palette is still missing too, but only the world map is named: it is loaded first, and its
  // failure ends the step.
  EXPECT_FALSE(LoadWorldMapAndPalette(args_));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"data\\WorldMap.dat のロードに失敗！"});

  // Each box went to the report as well.
  const std::string report = ReadFileBytes("report.txt");
  // Searched for rather than compared whole, as the report also holds the lines of the other
  // failures.
  EXPECT_NE(report.find("データベースの読み込みに失敗…" + kEol), std::string::npos);
  EXPECT_NE(report.find("data\\WorldMap.dat のロードに失敗！" + kEol), std::string::npos);
}

TEST_F(GameInitTest, SystemIniFallsBackToTheDefaults) {
  // Option 1 is the one behind WindowMode, so its default has to show up there whenever the file
  // gives no valid value.
  g_SystemData.m_vIniOption[1].m_nDefault = 1;
  EXPECT_TRUE(LoadSystemIni(args_));  // missing: told, and the start goes on
  EXPECT_EQ(Boxes(), std::vector<std::string>{"System.ini の読み込みに失敗しました！"});
  EXPECT_EQ(g_SystemIni.WindowMode, 1);

  WriteFileBytes("System.ini", "Direct3D=0\nWindowMode=0\n");  // no "Exit"
  EXPECT_TRUE(LoadSystemIni(args_));
  EXPECT_EQ(Boxes().size(), 1u);
  // Without the "Exit" line the whole file is refused, including values already given: Direct3D is
  // back at 2 and WindowMode at 1, not at the 0 written for both.
  EXPECT_EQ(g_SystemIni.Direct3D, 2);
  EXPECT_EQ(g_SystemIni.WindowMode, 1);

  WriteFileBytes("System.ini", "Direct3D=0\nExit\n");
  EXPECT_TRUE(LoadSystemIni(args_));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(g_SystemIni.Direct3D, 0);
  // The complete file does not mention WindowMode, so that setting keeps its default while
  // Direct3D takes the 0.
  EXPECT_EQ(g_SystemIni.WindowMode, 1);
}

TEST_F(GameInitTest, TheEditorsStagePath) {
  struct Case {
    int bFromEditor;
    const char* pTail;
    uint32_t bOpening;
    const char* pResult;
  } cases[] = {
      {0, "other.lumd", 0, "ini.lumd"},  // only a test play takes the tail
      {1, "other.lumd", 0, "other.lumd"},
      {1, "other.lumd", 1, "other.lumd"},
      {1, "", 0, "ini.lumd"},
      {1, "", 1, ""},  // a whole-game test play skips the opening
      {0, "", 1, "ini.lumd"},
  };
  for (const Case& c : cases) {
    g_bFromEditor = c.bFromEditor;
    g_SystemData.m_bFreeStageToTitle = c.bOpening;
    // Set again for each case, because the step writes its result into this same buffer.
    std::strcpy(g_SystemIni.FreeStage, "ini.lumd");
    args_.strCmdLine = c.pTail;
    EXPECT_TRUE(ApplyCommandLineStage(args_));
    EXPECT_STREQ(g_SystemIni.FreeStage, c.pResult) << c.bFromEditor << c.pTail << c.bOpening;
  }

  // A tail that no buffer of a path holds names no stage file.
  for (size_t nLength : {259u, 260u, 300u}) {
    std::strcpy(g_SystemIni.FreeStage, "ini.lumd");
    args_.strCmdLine = std::string(nLength, 's');
    // The last case above left this at 0, and then the tail would not be looked at.
    g_bFromEditor = 1;
    EXPECT_TRUE(ApplyCommandLineStage(args_));
    // 259 characters and the closing zero fill 260 bytes and are kept. From 260 characters on, the
    // name is emptied and reported, but the step still succeeds and the start goes on.
    EXPECT_STREQ(g_SystemIni.FreeStage, nLength < 260 ? args_.strCmdLine.c_str() : "");
  }
  EXPECT_EQ(ReadFileBytes("report.txt"), "「" + std::string(260, 's') + "」の読み込みに失敗しました！" +
                                             kEol + "「" + std::string(300, 's') +
                                             "」の読み込みに失敗しました！" + kEol);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(GameInitTest, TheFreeStageIsItsNewestVersion) {
  CreateFolders(g_strProjectFolder);
  WriteFileBytes("data/lumd/open.lumd_001", "x");
  WriteFileBytes("data/lumd/open.lumd_010", "x");
  WriteFileBytes("data/lumd/plain.txt", "x");

  // Version 001 is asked for and 010, the highest number in the folder, is taken.
  std::strcpy(g_SystemIni.FreeStage, "data\\lumd\\open.lumd_001");
  g_SystemData.m_bFreeStageToTitle = 1;
  EXPECT_TRUE(LocateFreeStage());
  EXPECT_STREQ(g_SystemIni.FreeStage, "data\\lumd\\open.lumd_010");
  EXPECT_EQ(g_bFreeStage, 1);
  EXPECT_EQ(g_bFreeStageBoot, 1);

  // A test play of the opening stage stays in it.
  g_bFreeStage = g_bFreeStageBoot = 0;
  g_bFromEditor = 1;
  std::strcpy(g_SystemIni.FreeStage, "data\\lumd\\open.txt");  // any extension becomes the stage's
  EXPECT_TRUE(LocateFreeStage());
  EXPECT_STREQ(g_SystemIni.FreeStage, "data\\lumd\\open.lumd_010");
  EXPECT_EQ(g_bFreeStage, 1);
  EXPECT_EQ(g_bFreeStageBoot, 0);

  // Without numbered versions the name itself must exist.
  g_bFreeStage = 0;
  // The folder has no numbered version of "plain", so the name is kept with its own extension.
  std::strcpy(g_SystemIni.FreeStage, "data\\lumd\\plain.txt");
  EXPECT_TRUE(LocateFreeStage());
  EXPECT_STREQ(g_SystemIni.FreeStage, "data\\lumd\\plain.txt");
  EXPECT_EQ(g_bFreeStage, 1);

  // A missing stage is reported; the game starts at the title.
  g_bFreeStage = 0;
  std::strcpy(g_SystemIni.FreeStage, "data\\lumd\\gone.lumd");
  // A failed lookup empties the stage name and leaves g_bFreeStage at 0, so no later step takes
  // the missing stage for a chosen one.
  EXPECT_FALSE(LocateFreeStage());
  EXPECT_STREQ(g_SystemIni.FreeStage, "");
  EXPECT_EQ(g_bFreeStage, 0);
  // A name too long for a numbered version is looked up as it stands.
  std::string strLong = "data\\lumd\\" + std::string(249, 'n');
  // 10 characters of folder and 249 of name make 259, the longest text that fits with its closing
  // zero.
  std::strcpy(g_SystemIni.FreeStage, strLong.c_str());
  EXPECT_FALSE(LocateFreeStage());
  EXPECT_EQ(g_bFreeStage, 0);
  // Only the two failed lookups left a line; the successful ones above wrote nothing.
  EXPECT_EQ(ReadFileBytes("report.txt"), "「data\\lumd\\gone.lumd」の読み込みに失敗しました！" + kEol + "「" +
                                             strLong + "」の読み込みに失敗しました！" + kEol);
  EXPECT_TRUE(Boxes().empty());

  // No stage: nothing to do.
  EXPECT_FALSE(LocateFreeStage());
  // The failed lookup before has emptied the name, so this last call had no stage to look for.
  EXPECT_EQ(g_bFreeStage, 0);
}

}  // namespace
