// Stage loading and the fresh progress records, on stage files written into
// a temporary project.
#include "game/shell/stage_load.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/ed_flow.h"
#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "framework/program/system_ini.h"
#include "game/records/save_data.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_mgr.h"
#include "tests/support/error_boxes.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// The %s is filled in by LoadFailedText, so the message can be compared for any path.
const char kLoadFailed[] = "ステージファイル %s の読み込みに失敗しました！";

std::string LoadFailedText(const std::string& strPath) {
  std::string s = kLoadFailed;
  s.replace(s.find("%s"), 2, strPath);
  return s;
}

// The test's own file calls take '/' between folders.
std::string Slashed(std::string strPath) {
  // Game paths are written with backslashes throughout the tests, and Put and Get convert them
  // here just before touching the disk.
  for (char& c : strPath)
    if (c == '\\') c = '/';
  return strPath;
}
void Put(const std::string& strPath, const std::string& bytes) {
  WriteFileBytes(Slashed(strPath), bytes);
}
std::string Get(const std::string& strPath) {
  return ReadFileBytes(Slashed(strPath));
}

// A control value of 0 marks the player; the tests use 1 and 2 for other characters.
cEdChara Chara(uint16_t wGraphic, uint8_t byControl) {
  cEdChara c;
  c.m_wGraphicNo = wGraphic;
  c.m_byControl = byControl;
  return c;
}

// Runs the loader on real stage files in a temporary project. The set-up returns the global
// stages, paths and flags to a fresh state, because a load leaves its results there.
class StageLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    g_bFromEditor = 0;
    g_bFreeStage = 0;
    g_bFreeStageBoot = 0;
    cStartArgs args;
    InitSerializer(args);
    g_SystemData = cSystemData();
    // The defaults are taken from the option list of g_SystemData, so that has to be reset first.
    IniDefaults(g_SystemIni, g_SystemData.m_vIniOption);
    CreateFolders(g_strProjectFolder);
    g_StageDoc = cEdStage();
    g_RunStage = cEdStage();
    g_PlayerChara = cEdChara();
    g_strStagePath.clear();
    // Drops message boxes and close requests left from before, so the counts in a test are its
    // own.
    TakeShownBoxes();
    TakeCloseCounts();
  }

  // A stage named strName with a player at (1, 1) and, in its layers and
  // palettes, something to see.
  static cEdStage Stage(const std::string& strName) {
    cEdStage s;
    s.m_strName = strName;
    // The single player of the stage; the character at (4, 0) has control 1 and does not count as
    // one.
    s.CharaAt(1, 1) = Chara(3, 0);
    s.CharaAt(4, 0) = Chara(6, 1);
    s.BlockAt(2, 2).m_wGraphicNo = 4;
    s.ItemAt(3, 3).m_wGraphicNo = 5;
    s.m_vBack.resize(2);
    s.m_vValInfo.resize(3);
    s.m_vRanking = {1, 0, 1, 0, 1};
    return s;
  }
  // A failed ASSERT leaves this helper but not the test that called it, so the path is printed to
  // show which file could not be saved.
  static void Write(cEdStage s, const char* pPath) { ASSERT_EQ(s.Save(pPath), 1) << pPath; }

  // Taking the boxes also clears them, so each check sees those shown since the last one.
  std::vector<std::string> Boxes() { return TakeErrorBoxes(); }

  TempDir dir_;
};

TEST_F(StageLoadTest, TheNewestNumberedVersionIsLoaded) {
  Write(Stage("v999"), "data\\lumd\\s.lumd_999");
  Write(Stage("v896"), "data\\lumd\\s.lumd_896");
  Write(Stage("v512"), "data\\lumd\\t.lumd_512");
  Write(Stage("two"), "data\\lumd\\u.lumd_12");

  EXPECT_EQ(StageLoad("data\\lumd\\s.lumd", 1, &g_RunStage, &g_PlayerChara), 1);
  // With the latest flag set, the name is replaced by the one with the highest three-digit number,
  // and the global path holds the name really opened.
  EXPECT_EQ(g_strStagePath, "data\\lumd\\s.lumd_999");
  EXPECT_EQ(g_StageDoc.m_strName, "v999");
  EXPECT_EQ(g_RunStage.m_strName, "v999");
  // Any extension stands for the stage's.
  EXPECT_EQ(StageLoad("data\\lumd\\t.txt", 1, &g_RunStage, &g_PlayerChara), 1);
  EXPECT_EQ(g_strStagePath, "data\\lumd\\t.lumd_512");
  EXPECT_EQ(g_bStageLoaded.load(), 1);

  // Two digits are no version: nothing is found, nothing said, the path kept.
  EXPECT_EQ(StageLoad("data\\lumd\\u.lumd", 1, &g_RunStage, &g_PlayerChara), 0);
  EXPECT_EQ(g_strStagePath, "data\\lumd\\t.lumd_512");
  EXPECT_TRUE(Boxes().empty());

  // Without latest the name is taken as it stands.
  EXPECT_EQ(StageLoad("data\\lumd\\s.lumd_896", 0, nullptr, nullptr), 1);
  EXPECT_EQ(g_StageDoc.m_strName, "v896");
  // A null run-time stage is left out of the load, so it still has the content of the load before.
  EXPECT_EQ(g_RunStage.m_strName, "v512");  // not asked for
}

TEST_F(StageLoadTest, TheEndMarkerIsCheckedFromVersion174) {
  const std::string kMarker("\x15\xCD\x5B\x07", 4);
  const std::string kBroken("\x15\xCD\x5B\x08", 4);
  // The first four bytes are the version, lowest byte first: AE 00 00 00 is 174 and 80 03 00 00 is
  // 896. The strings are built with an explicit length because they contain zero bytes. The end
  // marker is tested for versions 174 to 896; other files pass here and are left to the read.
  struct Case {
    const char* pPath;
    std::string bytes;
    int nExpected;
  } cases[] = {
      {"data\\lumd\\a.lumd", std::string("\xAD\0\0\0", 4) + "junk" + kBroken, 1},  // 173: not tested
      {"data\\lumd\\b.lumd", std::string("\xAE\0\0\0", 4) + "junk" + kMarker, 1},
      {"data\\lumd\\c.lumd", std::string("\xAE\0\0\0", 4) + "junk" + kBroken, 0},
      {"data\\lumd\\d.lumd", std::string("\x80\x03\0\0", 4) + kBroken, 0},  // 896
      {"data\\lumd\\e.lumd", std::string("\x81\x03\0\0", 4) + kBroken, 1},  // newer: the read refuses it
      {"data\\lumd\\gone.lumd", "", 1},                                     // missing: likewise
      {"data\\lumd\\f.lumd", std::string("\xAE\0", 2), 1},                  // too short to open
  };
  for (const Case& c : cases) {
    // An entry without bytes is not written, which makes it the missing file.
    if (!c.bytes.empty()) Put(c.pPath, c.bytes);
    EXPECT_EQ(CheckStageFile(c.pPath), c.nExpected) << c.pPath;
    const std::vector<std::string> boxes = Boxes();
    const int nClosed = TakeCloseCounts().posted;
    if (c.nExpected) {
      EXPECT_TRUE(boxes.empty()) << c.pPath;
      EXPECT_EQ(nClosed, 0) << c.pPath;
    } else {
      EXPECT_EQ(boxes,
                std::vector<std::string>{"ステージファイル " + std::string(c.pPath) + " が破損しています！"});
      // Damage shows one box and also asks the game to close.
      EXPECT_EQ(nClosed, 1) << c.pPath;
    }
  }

  // A damaged stage is not read; the game never repairs it.
  Write(Stage("whole"), "data\\lumd\\g.lumd");
  std::string bytes = Get("data\\lumd\\g.lumd");
  // Flipping one bit of the last byte spoils the end marker and nothing else.
  bytes.back() ^= 1;
  Put("data\\lumd\\g.lumd", bytes);
  Put("data\\work\\g.lumd", Get("data\\lumd\\b.lumd"));
  EXPECT_EQ(StageLoad("data\\lumd\\g.lumd", 0, &g_RunStage, &g_PlayerChara), 0);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(TakeCloseCounts().posted, 1);
  // The file in the work folder passes the check, yet it is not copied over the damaged one.
  EXPECT_TRUE(Get("data\\lumd\\g.lumd") == bytes);
}

TEST_F(StageLoadTest, AFailedLoadLeavesBothStagesAsTheyWere) {
  Write(Stage("good"), "data\\lumd\\good.lumd");
  // A good load first, so that there is something for the failing loads to spoil.
  ASSERT_EQ(StageLoad("data\\lumd\\good.lumd", 0, &g_RunStage, &g_PlayerChara), 1);

  // A newer file passes the check and fails the read.
  Put("data\\lumd\\new.lumd", std::string("\x81\x03\0\0", 4) + std::string("\x15\xCD\x5B\x07", 4));
  // A file cut short fails the read.
  std::string bytes = Get("data\\lumd\\good.lumd");
  // Keeps the first 40 bytes, with the version, and the last 4, with the end marker. The check
  // therefore passes and the failure comes from the read.
  Put("data\\lumd\\cut.lumd", bytes.substr(0, 40) + bytes.substr(bytes.size() - 4));
  for (const char* pPath : {"data\\lumd\\new.lumd", "data\\lumd\\cut.lumd", "data\\lumd\\gone.lumd"}) {
    EXPECT_EQ(StageLoad(pPath, 0, &g_RunStage, &g_PlayerChara), 0) << pPath;
    const std::vector<std::string> boxes = Boxes();
    ASSERT_FALSE(boxes.empty()) << pPath;
    // The read may show boxes of its own before this one, so just the last is compared.
    EXPECT_EQ(boxes.back(), LoadFailedText(pPath));
    // Unlike a broken end marker, a failed read does not ask the game to close.
    EXPECT_EQ(TakeCloseCounts().posted, 0);
    // The path is the one that failed; the stages are the last good ones.
    EXPECT_EQ(g_strStagePath, pPath);
    EXPECT_EQ(g_StageDoc.m_strName, "good");
    EXPECT_EQ(g_RunStage.m_strName, "good");
    EXPECT_EQ(g_bStageLoaded.load(), 0);
  }

  // A path no buffer of the game holds is refused before anything happens.
  const std::string strLong = "data\\lumd\\" + std::string(290, 'x');
  EXPECT_EQ(StageLoad(strLong.c_str(), 0, &g_RunStage, &g_PlayerChara), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{LoadFailedText(strLong)});
  // The path is still that of the last file tried above: the refusal comes before the global path
  // is changed.
  EXPECT_EQ(g_strStagePath, "data\\lumd\\gone.lumd");
}

TEST_F(StageLoadTest, TheRunTimeStageHasNoPlacementsAndThePlayerIsTheFirst) {
  cEdStage s = Stage("run");
  // A second player later in storage order; an enemy before both.
  s.CharaAt(0, 3) = Chara(9, 0);
  s.CharaAt(0, 0) = Chara(8, 2);
  s.m_nTimeLimit = 321;
  s.m_Sub[4].m_nBottom = 7;
  Write(s, "data\\lumd\\run.lumd");

  // Leftovers in the run-time stage, which the load has to clear and not merely leave alone.
  g_RunStage.m_vChara.resize(5);
  ASSERT_EQ(StageLoad("data\\lumd\\run.lumd", 0, &g_RunStage, &g_PlayerChara), 1);
  // Graphic 3 is the player at (1, 1). The enemy stored earlier is passed over, and the second
  // player stored later does not replace the first.
  EXPECT_EQ(g_PlayerChara.m_wGraphicNo, 3);
  EXPECT_EQ(g_PlayerChara.m_byControl, 0);

  // The document keeps its layers and palettes; the run-time stage has none.
  const cEdStage& doc = g_StageDoc;
  EXPECT_EQ(doc.BlockAt(2, 2).m_wGraphicNo, 4);
  EXPECT_EQ(doc.ItemAt(3, 3).m_wGraphicNo, 5);
  EXPECT_FALSE(doc.m_vMapChara.empty());
  EXPECT_FALSE(doc.m_vChara.empty());
  EXPECT_TRUE(g_RunStage.m_vMapBlock.empty());
  EXPECT_TRUE(g_RunStage.m_vMapChara.empty());
  EXPECT_TRUE(g_RunStage.m_vMapItem.empty());
  EXPECT_TRUE(g_RunStage.m_vBlock.empty());
  EXPECT_TRUE(g_RunStage.m_vChara.empty());
  EXPECT_TRUE(g_RunStage.m_vItem.empty());
  // The rest is the document's.
  EXPECT_EQ(g_RunStage.m_nTimeLimit, 321);
  EXPECT_EQ(g_RunStage.m_nWidth, doc.m_nWidth);
  EXPECT_EQ(g_RunStage.m_vBack.size(), doc.m_vBack.size());
  EXPECT_EQ(g_RunStage.m_vValInfo.size(), doc.m_vValInfo.size());
  EXPECT_EQ(g_RunStage.m_vRanking, doc.m_vRanking);
  EXPECT_EQ(g_RunStage.m_Sub[4].m_nBottom, 7);
}

TEST_F(StageLoadTest, AStageWithoutPlayerIsNotPlayed) {
  cEdStage s = Stage("empty");
  // Blanks the player's cell; the other character stays, so the stage is not empty of characters.
  s.CharaAt(1, 1) = cEdChara();
  Write(s, "data\\lumd\\empty.lumd");
  g_RunStage.m_strName = "before";
  EXPECT_EQ(StageLoad("data\\lumd\\empty.lumd", 0, &g_RunStage, &g_PlayerChara), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"主人公が配置されていないのでプレイできません！"});
  EXPECT_EQ(TakeCloseCounts().posted, 1);
  // The missing player is noticed before the run-time stage is written.
  EXPECT_EQ(g_RunStage.m_strName, "before");
}

TEST_F(StageLoadTest, FreePlayStartsFromAFreshRecord) {
  Write(Stage("free"), "data\\lumd\\free.lumd_003");
  // nStart is the number of lives the run begins with and nKept what is left once the first is in
  // play: 3 becomes 2. The infinite value is not counted down, and a free stage gets it whatever
  // the settings say.
  struct Case {
    int bFreeStage;
    int32_t bInfinite;
    int32_t nLives;
    int32_t nStart, nKept;
  } cases[] = {
      {0, 1, 3, kLivesInfinite, kLivesInfinite},
      {0, 0, 3, 3, 2},
      {1, 0, 3, kLivesInfinite, kLivesInfinite},
  };
  for (const Case& c : cases) {
    g_bFreeStage = c.bFreeStage;
    // Index 2 holds the settings of this mode. Index 0 is given the opposite value, so reading the
    // wrong entry would show.
    g_SystemData.m_nnLivesInfinite[2] = c.bInfinite;
    g_SystemData.m_nnLives[2] = c.nLives;
    g_SystemData.m_nnLivesInfinite[0] = 1 - c.bInfinite;  // other modes do not count
    g_SystemData.m_nChallengeWorlds = static_cast<uint32_t>(-5);
    // Old values in the record, all of which a fresh record must replace.
    g_SaveData.m_nSlot = 4;
    g_SaveData.m_vWorldFlag.assign(3, 1);
    g_SaveData.m_nScore = 77;
    g_SaveData.m_strLastRankName = "zzz";

    ASSERT_EQ(OpenStage("data\\lumd\\free.lumd", 1), 1);
    EXPECT_EQ(g_strStagePath, "data\\lumd\\free.lumd_003");
    EXPECT_EQ(g_SaveData.m_nStartLives, c.nStart);
    EXPECT_EQ(g_SaveData.m_nLives, c.nKept);
    EXPECT_EQ(g_SaveData.m_nWorldNo, 1);
    EXPECT_EQ(g_SaveData.m_nStageNo, 1);
    EXPECT_EQ(g_SaveData.m_nSlot, -1);
    EXPECT_EQ(g_SaveData.m_nScore, 0);
    EXPECT_EQ(g_SaveData.m_strLastRankName, "aaa");
    // The old list of 3 flags set to 1 is replaced by 1000, of which the first world's is set.
    ASSERT_EQ(g_SaveData.m_vWorldFlag.size(), 1000u);
    EXPECT_EQ(g_SaveData.m_vWorldFlag[0], 1);
    EXPECT_EQ(g_SaveData.m_vWorldFlag[1], 0);
    // A negative world count from a damaged file counts as none.
    EXPECT_TRUE(g_SaveData.m_vChalWorld.empty());
    // The stage recorded under its stem.
    EXPECT_EQ(g_SaveData.m_strStageName, "data\\lumd\\free.");
  }
  g_SystemData.m_nChallengeWorlds = 7;
  ASSERT_EQ(OpenStage("data\\lumd\\free.lumd", 1), 1);
  EXPECT_EQ(g_SaveData.m_vChalWorld.size(), 7u);

  // The caller's string may be the path in play.
  ASSERT_EQ(OpenStage(g_strStagePath.c_str(), 0), 1);
  // The argument pointed into g_strStagePath itself, so the loader must not change that string
  // while it still needs the name.
  EXPECT_EQ(g_strStagePath, "data\\lumd\\free.lumd_003");

  // Failures: nothing beyond the fresh record.
  g_SaveData.m_nWorldNo = 5;
  EXPECT_EQ(OpenStage("data\\lumd\\none.lumd", 1), 0);
  // The record was reset from 5 to 0 before the load failed; the world number 1 is set after a
  // successful load.
  EXPECT_EQ(g_SaveData.m_nWorldNo, 0);
  const std::string strLong(300, 'p');
  EXPECT_EQ(OpenStage(strLong.c_str(), 0), 0);
  // One box, for the long path. The numbered version that was not found before it added none.
  EXPECT_EQ(Boxes(), std::vector<std::string>{LoadFailedText(strLong)});
}

TEST_F(StageLoadTest, ANewStoryGameStartsAtTheMapsStart) {
  g_WorldMap.m_nStartX = 6;
  g_WorldMap.m_nStartY = 2;
  g_SystemData.m_nChallengeWorlds = 500;
  for (int32_t bInfinite : {0, 1}) {
    // Story lives come from index 0 of the settings.
    g_SystemData.m_nnLivesInfinite[0] = bInfinite;
    g_SystemData.m_nnLives[0] = 5;
    g_SaveData.m_nPlayCount = 3;
    g_SaveData.m_vCommonVar.assign(4, 9);
    StartNewProgress();
    EXPECT_EQ(g_SaveData.m_nMapX, 6);
    EXPECT_EQ(g_SaveData.m_nMapY, 2);
    EXPECT_EQ(g_SaveData.m_nPlayCount, 0);
    EXPECT_EQ(g_SaveData.m_nStartLives, bInfinite ? kLivesInfinite : 5);
    // Starting takes one life from the 5, as in free play, and none from the infinite value.
    EXPECT_EQ(g_SaveData.m_nLives, bInfinite ? kLivesInfinite : 4);
    EXPECT_EQ(g_SaveData.m_vCommonVar, std::vector<int32_t>(1001, 0));
    // The 500 challenge worlds asked for are cut to 99.
    EXPECT_EQ(g_SaveData.m_vChalWorld.size(), 99u);
  }
  // The fixture does not reset the world map, so the test does it itself.
  g_WorldMap = cEdWorldMap();
}

TEST_F(StageLoadTest, TheFreeStageIsTheFirstScene) {
  Write(Stage("open"), "data\\lumd\\open.lumd_002");
  Write(Stage("old"), "data\\lumd\\open.lumd_001");
  // bBoot is 1 when the opening flag is set and the game was not started from the editor. The
  // ranking is on in exactly the other cases.
  struct Case {
    int bFromEditor;
    uint32_t bOpening;
    int bBoot, bRanking;
  } cases[] = {{0, 1, 1, 0}, {0, 0, 0, 1}, {1, 1, 0, 1}};
  for (const Case& c : cases) {
    g_bFromEditor = c.bFromEditor;
    g_bFreeStage = g_bFreeStageBoot = 0;
    g_SystemData.m_bFreeStageToTitle = c.bOpening;
    // Values none of the checks expect, so each of these fields must really have been set by the
    // start.
    g_SceneMgr.m_nCurrent = g_SceneMgr.m_nPrevious = g_SceneMgr.g_nGameMode = g_SceneMgr.g_nTitleChoice = -1;
    g_SaveData.m_bNewRun = 1;
    std::strcpy(g_SystemIni.FreeStage, "data\\lumd\\open.lumd");
    cStartArgs args;
    // Same order as here is needed: StartFreeStage fills the progress record, and a reset after it
    // would wipe that out.
    ASSERT_TRUE(ResetProgressAtStart(args));
    ASSERT_TRUE(StartFreeStage(args));
    EXPECT_EQ(g_bFreeStage, 1);
    EXPECT_EQ(g_bFreeStageBoot, c.bBoot);
    EXPECT_EQ(g_SceneMgr.g_bRankingOn, c.bRanking);
    EXPECT_EQ(g_strStagePath, "data\\lumd\\open.lumd_002");
    EXPECT_EQ(g_StageDoc.m_strName, "open");
    EXPECT_EQ(g_SceneMgr.m_nCurrent, kSceneStage);
    EXPECT_EQ(g_SceneMgr.m_nPrevious, kSceneMenu);
    EXPECT_EQ(g_SceneMgr.g_nGameMode, 2);
    EXPECT_EQ(g_SceneMgr.g_nTitleChoice, 3);
    EXPECT_EQ(g_SaveData.m_bNewRun, 0);
    EXPECT_EQ(g_SaveData.m_nLives, kLivesInfinite);
  }
  // A named stage without numbered versions is read as it stands.
  Write(Stage("plain"), "data\\lumd\\plain.lumd");
  std::strcpy(g_SystemIni.FreeStage, "data\\lumd\\plain.lumd");
  cStartArgs args;
  EXPECT_TRUE(StartFreeStage(args));
  EXPECT_EQ(g_StageDoc.m_strName, "plain");
  // A free stage that cannot be played stops the start.
  cEdStage s = Stage("none");
  s.CharaAt(1, 1) = cEdChara();
  Write(s, "data\\lumd\\none.lumd_005");
  std::strcpy(g_SystemIni.FreeStage, "data\\lumd\\none.lumd");
  // The missing player makes the start step return false, which is more than the message box
  // alone.
  EXPECT_FALSE(StartFreeStage(args));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"主人公が配置されていないのでプレイできません！"});
}

TEST_F(StageLoadTest, TheGameReadsFlowsAsAGame) {
  cStartArgs args;
  for (int bFromEditor : {0, 1}) {
    for (uint32_t bAlways : {0u, 1u}) {
      g_bFromEditor = bFromEditor;
      g_SystemData = cSystemData();
      g_SystemData.m_bTestFlowAlways = bAlways;
      // The setting goes through the saved file: it is written here, and LoadSystemData reads it
      // back before the flow flags are checked.
      ASSERT_EQ(g_SystemData.SaveFile(0), 1);
      ASSERT_TRUE(InitSerializer(args));
      ASSERT_TRUE(LoadSystemData(args));
      EXPECT_EQ(cEdFlow::m_bGameReader, 1u);
      // Test flows are kept when the game comes from the editor or when the setting asks for it,
      // so one of the four combinations drops them.
      EXPECT_EQ(cEdFlow::m_bKeepTestFlows, (bFromEditor || bAlways) ? 1u : 0u) << bFromEditor << bAlways;
    }
  }
  // These are static members shared by the whole test program, so they are put back to 0 for the
  // tests that follow.
  cEdFlow::m_bGameReader = 0;
  cEdFlow::m_bKeepTestFlows = 0;
}

}  // namespace
