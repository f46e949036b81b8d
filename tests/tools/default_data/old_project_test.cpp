// A project written by older versions: hand-made files of the layouts those
// versions wrote, loaded with the rest of a new project, upgraded, and
// written again in this version's layout.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/database.h"
#include "data_model/default_data.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "data_model/project_files.h"
#include "data_model/serial.h"
#include "data_model/stage_palette.h"
#include "data_model/stage_save.h"
#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/default_data/project_data.h"
#include "tests/tools/default_data/template_files.h"

namespace {

namespace fs = std::filesystem;
using qvtest::ReadFileBytes;

const char* const kOldFiles[] = {"System.dat", "CommonPalette.tosva", "WorldMap.dat", "database/AnimeSet.dat",
                                 "lumd/Old.lumd_180"};

class OldProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(cSerial::kVersion, 0);
    ReportCreate("report.txt");
    fs::copy(qvtest::BuiltTemplate(), "default", fs::copy_options::recursive);
    qvtest::SetBoxAnswer(QV_IDYES);
    ASSERT_EQ(CreateDefaultData(nullptr), 1);
    CreateFolders(g_strProjectFolder);
    qvtest::TakeShownBoxes();
    for (const char* pName : kOldFiles) {
      qvtest::WriteFileBytes(fs::path("data") / pName,
                             qvtest::HexFixture(std::string("old_project/") + pName + ".hex"));
    }
    // A program that has loaded nothing yet.
    qvtest::ResetDataObjects();
    ASSERT_EQ(LoadProjectFiles(), 1);
  }
  void TearDown() override { qvtest::SetBoxAnswer(QV_IDOK); }

  // The bytes a record of this version writes.
  static std::string Saved(cSerial& record) {
    EXPECT_EQ(record.Save("expected.dat"), 1);
    return ReadFileBytes("expected.dat");
  }
  template <class T>
  static std::string SavedList(std::vector<T>& v) {
    EXPECT_EQ(SaveVector(v, "expected.dat"), 1);
    return ReadFileBytes("expected.dat");
  }

  qvtest::TempDir dir_;
};

TEST_F(OldProjectTest, UpgradingRewritesExactlyTheOlderFilesItHandles) {
  auto before = qvtest::ReadTree("data");
  ASSERT_EQ(UpgradeProject(), 1);
  auto after = qvtest::ReadTree("data");
  const std::string kThisVersion("\x80\x03\0\0", 4);
  for (const char* pName : {"System.dat", "WorldMap.dat", "database/AnimeSet.dat"}) {
    EXPECT_EQ(after[pName].substr(0, 4), kThisVersion) << pName;
  }
  // The common palette is saved with a stage, not by the upgrade.
  EXPECT_TRUE(after["CommonPalette.tosva"] == before["CommonPalette.tosva"]);
  // Files of this version are left as they were.
  for (const auto& file : before) {
    if (file.second.substr(0, 4) == kThisVersion) {
      EXPECT_TRUE(after[file.first] == file.second) << file.first;
    }
  }
  EXPECT_EQ(after.size(), before.size());
}

// Two animations of version 118 become the four slots, the flying ones
// named; the flying offset is new.
TEST_F(OldProjectTest, AnimationSetsGainTheirFlyingSlots) {
  ASSERT_EQ(UpgradeProject(), 1);
  std::vector<cAnimeSet> expected(1);
  cAnimeSet& set = expected[0];
  set.m_nInvincibleShift = 5;
  set.m_nBlockShift = 9;
  set.m_nFlyShift = 0;
  set.m_strName = "Hero";
  set.m_vAnime[0].m_wSampleNo = 7;
  set.m_vAnime[0].m_bySampleKind = 1;
  set.m_vAnime[0].m_wSampleCell = 2;
  set.m_vAnime[0].m_strName = "Stand";
  set.m_vAnime[0].m_vFrame.assign(2, cAnimeFrame());
  set.m_vAnime[0].m_vFrame[0].m_nTime = 5;
  set.m_vAnime[0].m_vFrame[1].m_nCell = 1;
  set.m_vAnime[0].m_vFrame[1].m_nTime = 5;
  set.m_vAnime[1].m_wSampleNo = 8;
  set.m_vAnime[1].m_bySampleKind = 1;
  set.m_vAnime[1].m_strName = "Walk";
  set.m_vAnime[1].m_vFrame[0].m_nCell = 2;
  set.m_vAnime[1].m_vFrame[0].m_nTime = 3;
  set.m_vAnime[1].m_vFrame[0].m_bRunCmd = 1;
  EXPECT_TRUE(ReadFileBytes("data/database/AnimeSet.dat") == SavedList(expected));
}

// A map of version 811 is given the ten standard chips of a new project,
// and what the chips and the smaller grid leave out of range is mended.
TEST_F(OldProjectTest, TheWorldMapGetsTheStandardChips) {
  ASSERT_EQ(UpgradeProject(), 1);
  cEdWorldMap fresh;
  ASSERT_EQ(fresh.Load((qvtest::BuiltTemplate() / "WorldMap.dat").string().c_str()), 1);
  cEdWorldMap expected;
  ASSERT_EQ(expected.SetSize(4, 2), 1);
  expected.m_nStartX = 3;
  expected.m_nStartY = 1;
  expected.m_nBackColor = 20;
  expected.m_bBackImage = 1;
  expected.m_strName = "Old";
  expected.m_strBackImage = "sky.bmp";
  expected.m_vChip = fresh.m_vChip;
  // Of the stored chips only the reserved number is kept.
  expected.m_vChip[0].m_nReserved = 7;
  expected.m_vCell = {0, 1, 0, 3, 9, 5, 2, 7};
  expected.m_vEvent.assign(1, cEdWorldEvent());
  cEdWorldEvent& gate = expected.m_vEvent[0];
  gate.m_nX = 1;
  gate.m_nY = 1;
  gate.m_strName = "Gate";
  cEdWorldEntry& page = gate.m_vEntry[0];
  page.m_nGraphic = 2;
  page.m_nWorldNo = 1;
  page.m_bReplayable = 1;
  page.m_nCondScore = 50;
  page.m_bVariation = 1;
  page.m_nVarVar = 3;
  page.m_nVarValue = -2;
  page.m_strWorldName = "World 1";
  page.m_strStartStage = "data\\lumd\\W1-1.lumd";
  expected.m_vTemplate.clear();
  EXPECT_TRUE(ReadFileBytes("data/WorldMap.dat") == Saved(expected));
}

// The common palette of version 218: a shot graphic counted from 0 moves up
// by one, the empty entry and inheritance are taken from nowhere, and the
// missing characters and items come from the project's default records.
TEST_F(OldProjectTest, TheCommonPaletteComesOutInThisLayout) {
  ASSERT_EQ(g_CommonPlt.Save(g_DataPath[kPathCommonPlt]), 1);
  cEdPalette expected;
  expected.m_vBlock.resize(2);
  cEdBlock& rock = expected.m_vBlock[1];
  rock.m_strName = "Rock";
  rock.m_byCondMode = 1;
  rock.m_wGraphicNo = 6;
  rock.m_byGraphicKind = 3;
  rock.m_wFrame = 2;
  rock.m_bFront = 1;
  rock.m_byMarkShow = 1;
  rock.m_wMark = 4;
  rock.m_byAction = 1;
  rock.m_nActionX = 3;
  rock.m_bNoSummon = 1;
  rock.m_bbInherit.assign(cEdBlock::kInheritGroups, 0);
  EXPECT_TRUE(ReadFileBytes("data/CommonPalette.tosva") == Saved(expected));
  ASSERT_EQ(g_CommonPlt.m_vChara.size(), 2u);
  EXPECT_EQ(g_CommonPlt.m_vChara[1].m_wGraphicNo, 1);
  EXPECT_EQ(g_CommonPlt.m_vItem[1].m_wGraphicNo, 1);
}

// System data of version 180 gains every setting added since, each with the
// value that keeps the behaviour that version had.
TEST_F(OldProjectTest, SystemDataOfVersion180KeepsItsBehaviour) {
  ASSERT_EQ(UpgradeProject(), 1);
  cSystemData e;
  e.m_strTitle = "Old Game";
  e.m_n1UpScore = 300;
  e.m_bPauseHide = 0;
  e.m_bSymbol = 1;
  e.m_bUniformPitch = 1;
  e.m_bTestFlowAlways = 1;
  e.m_bTitleImage = 1;
  e.m_bShareLives = 0;
  e.m_nChallengeWorlds = 12;
  e.m_bAllWorlds = 0;
  e.m_bStoryHiScore = 0;
  e.m_bStoryTotal = 1;
  e.m_bChalHiScore = 1;
  e.m_bChalTotal = 0;
  // Settings added since, at the values of the older behaviour.
  e.m_b1UpClear = 1;
  e.m_bSpacePause = 1;
  e.m_nFont = 60;
  e.m_nCharaDrawType = 1;
  e.m_bReplayKey = 1;
  e.m_bNewGameSelect = 0;
  e.m_bDeathToMap = 0;
  e.m_bMapShowLives = 0;
  e.m_bStoryResetVar = 1;
  e.m_bStoryRetry = 0;
  e.m_bChalResetVar = 1;
  e.m_bChalRetry = 0;
  e.m_bFreeResetVar = 1;
  e.m_bTestResetVar = 1;
  e.m_nBmpFormat = 0;
  e.m_byKeyRed = 0;
  e.m_byKeyGreen = 177;
  e.m_byKeyBlue = 0;
  e.m_bDeathEffectByCmd = 0;
  e.m_bInvincibleEffect = 0;
  e.m_nInvincibleSpeed = 16;
  e.m_bColorAnim = 1;
  e.m_bStoryToMap = 0;
  e.m_nBpp0D3D = 0;
  e.m_nBpp0DD = 2;
  for (uint32_t* p :
       {&e.m_bOld212,       &e.m_bOld260,      &e.m_bOld523,       &e.m_bOld554,     &e.m_bOld616,
        &e.m_bOld668,       &e.m_bOld676,      &e.m_bOld694,       &e.m_bOld695,     &e.m_bOld696,
        &e.m_bOld720,       &e.m_bOld722,      &e.m_bOld732,       &e.m_bOld734,     &e.m_bOld747,
        &e.m_bOld751,       &e.m_bOld759Order, &e.m_bOld759Shot,   &e.m_bOld759Line, &e.m_bOld772,
        &e.m_bOld780,       &e.m_bOld781,      &e.m_bOld782,       &e.m_bOld792,     &e.m_bOld804,
        &e.m_bOld807,       &e.m_bOld816,      &e.m_bOld817,       &e.m_bOld818,     &e.m_bOld821,
        &e.m_bOld825,       &e.m_bOld829,      &e.m_bOld836,       &e.m_bOld837,     &e.m_bOld840,
        &e.m_bOld844Player, &e.m_bOld844Enemy, &e.m_bOld844Height, &e.m_bOld860,     &e.m_bOld873,
        &e.m_bOld890Pos}) {
    *p = 1;
  }
  // Switches for ranges of versions that do not include 180.
  e.m_bOld817to832 = 0;
  e.m_bOld656to844 = 0;
  e.m_bOld822to890 = 0;
  e.m_bOld890Code = 0;
  // The stock targets, with the two inserted since; nothing reset after a
  // death.
  e.m_bbStock.assign(25, 0);
  for (int i : {0, 1, 13, 14, 17, 18, 20, 21, 22}) e.m_bbStock[i] = 1;
  e.m_bbStockReset.assign(25, 0);
  const char* const kStatus[] = {"Score", "Sc", "HP", "SP", "Life"};
  const uint32_t kShow[] = {1, 1, 1, 0, 1}, kSymbol[] = {1, 0, 1, 1, 1}, kDigits[] = {6, 5, 0, 0, 2};
  for (int i = 0; i < 5; ++i) {
    cSysParam& item = e.m_vStatus[i];
    item.m_bShow = kShow[i];
    item.m_bShowSymbol = kSymbol[i];
    item.m_strText = kStatus[i];
    item.m_nDigits = kDigits[i];
    item.m_bShowValue = 1;
    item.m_nBarLimit = i == 2 || i == 3 ? 33 : 0;
    item.m_nBarUnit = i == 2 || i == 3 ? 1 : 0;
  }
  e.m_nnLives = {3, 4, 5, 9};
  e.m_nnLivesInfinite = {0, 0, 0, 1};
  // No ranking of HP or SP left in a file of its time.
  for (cSysFlagSet& ranking : e.m_vRanking) {
    ranking.m_bbItem[3] = 0;
    ranking.m_bbItem[4] = 0;
  }
  // The fixed words, with those added since at their places.
  e.m_strTerm.clear();
  for (int i = 0; i < 24; ++i) {
    std::string strWord;
    e.m_strTerm.push_back(StrFormat(strWord, "T%02d", i));
  }
  e.m_strTerm.insert(e.m_strTerm.begin() + 20, {"マップへ戻る", "リトライ", "マップへ戻る"});
  e.m_strTerm.insert(e.m_strTerm.begin() + 8, {"残りHP", "残りSP"});
  e.m_strSound.assign(17, "");
  e.m_strSound[1] = "ok.wav";
  // Music 2 and 5 are beyond the two pieces of the music list.
  e.m_nnBgm = {0, 1, 0, 0};
  e.m_bbBgmLoop = {1, 1, 1, 1};
  const char* const kTitle[] = {"New", "Load", "Chal", "Free", "Replay", "Option", "Quit"};
  const uint32_t kTitleOn[] = {1, 1, 0, 1, 0, 1, 1};
  for (int i = 0; i < 7; ++i) {
    e.m_vTitleMenu[i].m_strText = kTitle[i];
    e.m_vTitleMenu[i].m_bEnable = kTitleOn[i];
  }
  const char* const kMap[] = {"Save", "Auto", "Back", "Title"};
  for (int i = 0; i < 4; ++i) {
    e.m_vMapMenu[i].m_strText = kMap[i];
    e.m_vMapMenu[i].m_bEnable = i < 3 ? 1 : 0;
  }
  const char* const kOption[] = {"Color", "BGM", "SE", "Rank", "Name", "Back"};
  for (int i = 0; i < 6; ++i) e.m_vOptionMenu[i].m_strText = kOption[i];
  // "System.ini": the five settings of the time among those added since.
  e.m_vIniOption[0].SetNumber("Direct3D", 1);
  e.m_vIniOption[1].SetNumber("WindowMode", 1);
  e.m_vIniOption[2].SetNumber("Bpp", 16);
  e.m_vIniOption[3].SetNumber("VSync", 2);
  e.m_vIniOption[4].SetNumber("D3D_FontCache", 0);
  e.m_vIniOption[5].SetNumber("DD_FontCache", 1);
  e.m_vIniOption[6].SetNumber("DD_VideoStretch", 0);
  e.m_vIniOption[7].SetNumber("ShowFps", 0);
  e.m_vIniOption[8].SetString("FreeStage", "data\\lumd\\Free.lumd");
  e.m_vIniOption[9].SetNumber("English", 0);
  e.m_vIniOption[10].SetNumber("Midi_DirectMusic", 1);
  EXPECT_TRUE(ReadFileBytes("data/System.dat") == Saved(e));
}

// A stage of version 180, opened and saved again as the stage editor does:
// the settings added since take the values of that version's behaviour, and
// the older file goes as the project options say (a new project deletes it).
TEST_F(OldProjectTest, AStageOfVersion180IsSavedInThisLayout) {
  ASSERT_EQ(g_Stage.Load("data\\lumd\\Old.lumd_180"), 1);
  g_Stage.m_strPath = "data\\lumd\\Old.lumd_180";
  ASSERT_EQ(SaveStageFile(g_Stage, g_Stage.m_strPath.c_str(), g_PrjOption.m_nOldStageFile), 1);
  EXPECT_FALSE(fs::exists("data/lumd/Old.lumd_180"));
  EXPECT_EQ(g_Stage.m_strPath, "data\\lumd\\Old.lumd_896");

  cEdStage e;
  e.m_strName = "Old Stage";
  e.m_bScrollLimit[0] = 1;
  e.m_bScrollLimit[3] = 1;
  // Limits beyond a 20 x 15 stage are pulled in.
  e.m_nLimitLeft = 0;
  e.m_nLimitRight = 19;
  e.m_nLimitTop = 0;
  e.m_nLimitBottom = 14;
  e.m_bTimeLimit = 1;
  e.m_nTimeLimit = 300;
  e.m_nWarnTime = 30;
  e.m_nScrollModeX = 1;
  e.m_nAutoScrollX = 120;
  e.m_nAutoScrollY = -60;
  e.m_dGravity = 0.5;
  e.m_nHitLevel = 15;
  e.m_nShotPrecision = 2;
  e.m_nBgm = 1;
  e.m_bBgmLoop = 1;
  e.m_bBgmKeep = 0;
  e.m_bZ = 0;
  e.m_bStatusFromStock = 1;
  e.m_bStatusWindow = 1;
  e.m_bNoKeyAfterClear = 0;
  e.m_bTextStage = 1;
  e.m_bTextReady = 0;
  e.m_bTextClear = 0;
  e.m_bTextGameOver = 1;
  // The ranges stored, and those added since with their first values.
  const int32_t kHit[cEdStage::kHitRanges] = {16, 24, 16, 16, 14, 22, 12, 14, 10, 6,  18, 18, 1,  0,  1,  0,
                                              0,  1,  2,  0,  5,  3,  4,  7,  16, 30, 16, 30, 12, 20, 10, 12,
                                              28, 28, 1,  1,  1,  0,  26, 26, 14, 14, 12, 12, 10, 10, 8,  8};
  std::copy(std::begin(kHit), std::end(kHit), e.m_nHit);
  e.m_nUndoSteps = 3;
  e.m_bNoDamageOffScreen = 0;
  e.m_nPlayerCharaGuard = 20;
  e.m_nPlayerDamageGuard = 5;
  e.m_nEnemyCharaGuard = 40;
  e.m_nEnemyDamageGuard = 10;
  // HP and SP left were not ranked then.
  e.m_vRanking = {1, 0, 1, 0, 0};
  const int32_t kSub[cEdStage::kSubRecords][8] = {{1, 1, 0, 0, 3, 3, 0, 0},
                                                  {0},
                                                  {0, 0, 0, 1, 0, 0, 0, 2},
                                                  {1, 1, 1, 1, 0, 0, 0, 0},
                                                  {1, 1, 1, 1, 10, 10, 10, 10}};
  for (int i = 0; i < cEdStage::kSubRecords; ++i) {
    cEdStageSub& sub = e.m_Sub[i];
    int32_t* pField[] = {&sub.m_bLeft, &sub.m_bRight, &sub.m_bTop, &sub.m_bBottom,
                         &sub.m_nLeft, &sub.m_nRight, &sub.m_nTop, &sub.m_nBottom};
    for (int k = 0; k < 8; ++k) *pField[k] = kSub[i][k];
  }
  cEdBlock& wall = e.BlockAt(3, 2);
  wall.m_strName = "Wall";
  wall.m_wGraphicNo = 2;
  wall.m_bbInherit.assign(cEdBlock::kInheritGroups, 0);
  e.m_vBack.assign(2, cEdStageBack());
  e.m_vBack[0].m_bUseColor = 1;
  e.m_vBack[0].m_nColor = 40;
  e.m_vBack[0].m_dScrollX = 0.25;
  e.m_vBack[0].m_dScrollY = 0.5;
  // A layer that scrolled by itself keeps its speed as such, and moves
  // with the player otherwise.
  cEdStageBack& sky = e.m_vBack[1];
  sky.m_bShowAtStart = 0;
  sky.m_bFront = 1;
  sky.m_dScrollX = 1.0;
  sky.m_dScrollY = -1.0;
  sky.m_bAutoScrollX = 1;
  sky.m_dAutoSpeedX = 2.5;
  sky.m_strPicture = "bmp\\back\\sky.bmp";
  e.m_vValInfo.assign(kValInfoCount, cValInfo());
  e.m_vValInfo[0].m_strName = "Coins";
  EXPECT_TRUE(ReadFileBytes("data/lumd/Old.lumd_896") == Saved(e));
}

// The files that are seeds of the fuzz targets as well: a stage palette of
// version 218, three variable names, editor configurations.
TEST_F(OldProjectTest, OtherOlderFilesLoad) {
  cPltArrays plt;
  qvtest::WriteFileBytes("data/kavr/Rock.kavr", qvtest::HexFixture("old_project/kavr/Rock.kavr.hex"));
  ASSERT_EQ(LoadStagePalette(plt, "data\\kavr\\Rock.kavr", 0), 1);
  ASSERT_EQ(plt.m_vBlock.size(), 2u);
  EXPECT_EQ(plt.m_vBlock[1].m_strName, "Rock");
  EXPECT_EQ(plt.m_vBlock[1].m_wGraphicNo, 6);
  EXPECT_EQ(plt.m_vBlock[1].m_byItemPlt, 0);
  EXPECT_EQ(plt.m_vBlock[1].m_bbInherit, std::vector<uint8_t>({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_TRUE(plt.m_vChara.empty());

  qvtest::WriteFileBytes("data/GValInfo.dat", qvtest::HexFixture("old_project/GValInfo.dat.hex"));
  std::vector<cValInfo> vNames;
  ASSERT_EQ(LoadCommonValInfo(vNames, g_DataPath[kPathGValInfo]), 1);
  ASSERT_EQ(vNames.size(), 1000u);
  EXPECT_EQ(vNames[0].m_strName, "Score");
  EXPECT_EQ(vNames[1].m_strName, "");
  EXPECT_EQ(vNames[2].m_strName, "Lives");

  // The configuration as version 500 wrote it, and as this one writes it.
  for (const char* pName : {"editor/EditConfig_500.dat.hex", "editor/EditConfig_896.dat.hex"}) {
    SCOPED_TRACE(pName);
    qvtest::WriteFileBytes("EditConfig.dat", qvtest::HexFixture(pName));
    cEditConfig config;
    ASSERT_EQ(config.Load("EditConfig.dat"), 1);
    EXPECT_EQ(config.m_strLastStage, "data\\lumd\\Stage1.lumd_500");
    EXPECT_EQ(config.m_nPltSource, 2);
    EXPECT_EQ(config.m_nExpandWidth, 1);
    EXPECT_EQ(config.m_nConvLineOut, 12);
    EXPECT_EQ(config.m_vWndPos[kWndStageEdit].m_nX, 0);
    EXPECT_EQ(config.m_vWndPos[kWndStageEdit].m_nY, 10);
    // The palette windows of one kind share the block palette's shown flag.
    EXPECT_EQ(config.m_vWndPos[kWndCommonChara].m_bShow, 0);
    EXPECT_EQ(config.m_vWndPos[kWndCommonItem].m_bShow, 0);
    EXPECT_EQ(config.m_vWndPos[kWndStageItem].m_bShow, 1);
    EXPECT_EQ(config.m_vWndPos[kWndWorldEvent].m_nX, 128);
  }
}

}  // namespace
