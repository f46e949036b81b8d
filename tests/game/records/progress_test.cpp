// The progress operations: reset, new game, results, the stage-start copy,
// the recorded stage and the best scores.
#include <gtest/gtest.h>

#include "game/records/save_data.h"
#include "game/records/save_slot.h"
#include "tests/game/records/records_fixture.h"

namespace {

using ProgressTest = qvtest::RecordsTest;

TEST_F(ProgressTest, ResetState) {
  cSaveData r;
  r.m_nScore = 5;
  r.m_strStageName = "x.";
  r.m_vStage.resize(2);
  r.m_vCarry.resize(3);
  r.m_vCommonVar.resize(4);
  ResetProgress(r, 3);
  EXPECT_EQ(r.m_strLastRankName, "aaa");
  EXPECT_EQ(r.m_nSlot, -1);
  EXPECT_EQ(r.m_nChalOpen, 1);
  EXPECT_EQ(r.m_nScore, 0);
  EXPECT_EQ(r.m_strStageName, "");
  EXPECT_EQ(r.m_vCarryFlag, std::vector<int32_t>(25, 0));
  EXPECT_EQ(r.m_vCarry.size(), 1u);
  EXPECT_TRUE(r.m_vStage.empty());
  ASSERT_EQ(r.m_vChalWorld.size(), 3u);
  EXPECT_EQ(r.m_vChalWorld[2].m_bCleared, 0);
  // The flag of world 0 is the one set among the thousand; NewGame has to bring back the same
  // pattern.
  std::vector<int32_t> vWorlds(1000, 0);
  vWorlds[0] = 1;
  EXPECT_EQ(r.m_vWorldFlag, vWorlds);
  EXPECT_EQ(r.m_vCommonVar, std::vector<int32_t>(1001, 0));
  EXPECT_EQ(r.m_vKeptVar.size(), 1001u);
  // The world count stays within what the system data can hold.
  ResetProgress(r, 500);
  // Too high a count is held at 99, and a negative one becomes 0 rather than a huge vector size.
  EXPECT_EQ(r.m_vChalWorld.size(), 99u);
  ResetProgress(r, -4);
  EXPECT_TRUE(r.m_vChalWorld.empty());
  // A new record is a reset one.
  EXPECT_EQ(qvtest::Written(r), qvtest::Written(*std::make_unique<cSaveData>()));
}

// The slot index counts from 0 and the file number from 1 with two places, so index 98 gives
// Story99.
TEST_F(ProgressTest, SlotFileNames) {
  EXPECT_EQ(SaveSlotName(0), "user_data\\story\\Story01.dat");
  EXPECT_EQ(SaveSlotName(9), "user_data\\story\\Story10.dat");
  EXPECT_EQ(SaveSlotName(98), "user_data\\story\\Story99.dat");
}

// Type 0 leaves the name alone. Types 1 and 2 put the world, filled with zeros to three places,
// and the stage in front of the closing dot, or at the end when there is none. A world of 1000 is
// written whole and a stage of -1 keeps its sign.
TEST_F(ProgressTest, StageNameParts) {
  struct Case {
    const char* pName;
    int32_t nType, nWorld, nStage;
    const char* pResult;
  } const kCases[] = {
      {"stage.", 1, 2, 3, "stage_c002_3."},
      {"stage.", 0, 2, 3, "stage."},
      {"stage", 2, 12, 10, "stage_c012_10"},
      {"", 1, 1000, -1, "_c1000_-1"},
  };
  for (const Case& c : kCases) {
    std::string str = c.pName;
    StageNameParts(str, c.nType, c.nWorld, c.nStage);
    EXPECT_EQ(str, c.pResult) << c.pName;
  }
}

// The name keeps its folder and closing dot but loses the extension and a "-1" right before it;
// "-2" stays. The rank name is that result with the parts of StageNameParts put in, so type 0
// makes both names equal. A name with neither an extension nor "-1" comes out empty. In Shift-JIS
// the second byte of "ソ" is 0x5C, the same as a backslash.
TEST_F(ProgressTest, RecordStage) {
  struct Case {
    const char* pFile;
    int32_t nType;
    const char* pName;
    const char* pRankName;
  } const kCases[] = {
      {"data\\lumd\\w3-1.lumd", 0, "data\\lumd\\w3.", "data\\lumd\\w3."},
      {"data\\lumd\\w3-1.lumd", 1, "data\\lumd\\w3.", "data\\lumd\\w3_c002_3."},
      {"data\\lumd\\c03-1", 1, "data\\lumd\\c03.", "data\\lumd\\c03_c002_3."},
      {"data\\lumd\\a-1b-1.lumd", 0, "data\\lumd\\a-1b.", "data\\lumd\\a-1b."},  // the last "-1"
      {"data\\lumd\\stage.lumd", 0, "data\\lumd\\stage.", "data\\lumd\\stage."},
      {"data\\lumd\\w3-2.lumd", 0, "data\\lumd\\w3-2.", "data\\lumd\\w3-2."},
      {"a.b.lumd", 0, "a.b.", "a.b."},
      {"data\\lumd\\ソ.lumd", 0, "data\\lumd\\ソ.", "data\\lumd\\ソ."},
      {"noextension", 0, "", ""},
      {"noextension", 1, "", "_c002_3"},
      {"", 0, "", ""},
  };
  for (const Case& c : kCases) {
    cSaveData r;
    r.RecordStage(c.pFile, c.nType, 2, 3);
    EXPECT_EQ(r.m_strStageName, c.pName) << c.pFile;
    EXPECT_EQ(r.m_strRankName, c.pRankName) << c.pFile;
    EXPECT_EQ(r.m_nGameType, c.nType);
    EXPECT_EQ(r.m_nWorldPart, 2);
    EXPECT_EQ(r.m_nStagePart, 3);
  }
}

// The total takes in just what a stage gains: 100, then nothing for 80, then 50 more for 150.
// Records are told apart by the second name, so "w1_c001_2." adds a new one though its first name
// is again "w1."; new positions alone, as in the 150 call, do not.
TEST_F(ProgressTest, StageScores) {
  cSaveData& r = g_SaveData;
  r.AddStageScore("w1.", "w1.", 0, 0, 0, 100);
  r.AddStageScore("w1.", "w1.", 0, 0, 0, 80);
  EXPECT_EQ(r.StageBestScore("w1."), 100);
  EXPECT_EQ(r.m_nBestTotal, 100);
  r.AddStageScore("w1.", "w1.", 5, 5, 5, 150);
  EXPECT_EQ(r.StageBestScore("w1."), 150);
  EXPECT_EQ(r.m_nBestTotal, 150);
  ASSERT_EQ(r.m_vStage.size(), 1u);
  EXPECT_EQ(r.m_vStage[0].m_nPos[0], 0);  // a better score keeps the record's place
  r.AddStageScore("w1.", "w1_c001_2.", 1, 2, 3, 30);
  EXPECT_EQ(r.m_nBestTotal, 180);
  ASSERT_EQ(r.m_vStage.size(), 2u);
  EXPECT_EQ(r.m_vStage[1].m_strName, "w1.");
  EXPECT_EQ(r.m_vStage[1].m_nPos[2], 3);
  EXPECT_EQ(r.StageBestScore("unknown."), 0);
  // The total stays within 32 bits.
  r.m_nBestTotal = 2147483000;
  // 2147483000 + 999999 passes the largest int32_t, so the sum has to stop there instead of
  // wrapping to a negative total.
  r.AddStageScore("w9.", "w9.", 0, 0, 0, 999999);
  EXPECT_EQ(r.m_nBestTotal, 2147483647);
}

// The six scores add up to 1270 and the recount keeps 100 + 50. A record counts when a world entry
// on the map has its stage name, cut as RecordStage cuts it, and a variation flag, variable and
// value equal to the record's three position numbers: 1, 5, 7 for w2.
TEST_F(ProgressTest, RecountBestTotalCountsStagesOnTheMap) {
  cEdWorldEntry plain;
  plain.m_strStartStage = "data\\lumd\\w1-1.lumd";
  cEdWorldEntry varied;
  varied.m_strStartStage = "data\\lumd\\w2.lumd";
  varied.m_bVariation = 1;
  varied.m_nVarVar = 5;
  varied.m_nVarValue = 7;
  cEdWorldEntry road;
  road.m_nType = kWorldEntryRoad;
  road.m_strStartStage = "data\\lumd\\w3.lumd";
  cEdWorldEvent ev;
  ev.m_vEntry = {plain, varied, road};
  g_WorldMap.m_vEvent.push_back(ev);

  cSaveData& r = g_SaveData;
  r.AddStageScore("data\\lumd\\w1.", "a", 0, 0, 0, 100);
  r.AddStageScore("data\\lumd\\w2.", "b", 1, 5, 7, 50);
  r.AddStageScore("data\\lumd\\w2.", "c", 0, 0, 0, 20);  // the page has a variation
  r.AddStageScore("data\\lumd\\w2.", "d", 1, 5, 8, 40);  // another value
  r.AddStageScore("data\\lumd\\w3.", "e", 0, 0, 0, 60);  // a road, not a world
  r.AddStageScore("data\\lumd\\gone.", "f", 0, 0, 0, 1000);
  EXPECT_EQ(r.m_nBestTotal, 1270);
  r.RecountBestTotal();
  EXPECT_EQ(r.m_nBestTotal, 150);
}

// NewGame raises the play count and moves to the map's start. ClearResults then zeroes the results
// of the play, but the score, the best total and the lives survive it.
TEST_F(ProgressTest, NewGameAndResults) {
  cSaveData& r = g_SaveData;
  g_WorldMap.m_nStartX = 4;
  g_WorldMap.m_nStartY = 5;
  r.m_nPlayCount = 2;
  r.m_vWorldFlag[0] = 0;
  r.m_vWorldFlag[7] = 1;
  r.m_nMapX = r.m_nMapY = 1;
  r.NewGame();
  EXPECT_EQ(r.m_nPlayCount, 3);
  EXPECT_EQ(r.m_vWorldFlag[0], 1);
  EXPECT_EQ(r.m_vWorldFlag[7], 0);
  EXPECT_EQ(r.m_vWorldFlag.size(), 1000u);
  EXPECT_EQ(r.m_nMapX, 4);
  EXPECT_EQ(r.m_nMapY, 5);

  r.m_nScore = 1;
  r.m_nTotalScore = 2;
  r.m_nBestTotal = 3;
  r.m_nTimeLeft = 4;
  r.m_nClearTime = 5;
  r.m_nHPLeft = 6;
  r.m_nSPLeft = 7;
  r.m_nLives = 8;
  r.ClearResults();
  EXPECT_EQ(r.m_nScore, 1);
  EXPECT_EQ(r.m_nTotalScore, 0);
  EXPECT_EQ(r.m_nBestTotal, 3);
  EXPECT_EQ(r.m_nTimeLeft, 0);
  EXPECT_EQ(r.m_nClearTime, 0);
  EXPECT_EQ(r.m_nHPLeft, 0);
  EXPECT_EQ(r.m_nSPLeft, 0);
  EXPECT_EQ(r.m_nLives, 8);
}

// RestoreStageStart gives back the total score in each case, but the lives just with bAll. The
// common variables return with bAll, with game type 3, or when the switch for the game type is on;
// a test play of type 2 goes by its own switch.
TEST_F(ProgressTest, StageStartCopy) {
  struct Case {
    int bAll, nGameType, bTestPlay;
    uint32_t cSystemData::*pSwitch;  // the setting that decides, or null
    bool bVarsBack;
  } const kCases[] = {
      {1, 0, 0, nullptr, true},
      {0, 0, 0, &cSystemData::m_bStoryResetVar, true},
      {0, 0, 0, nullptr, false},
      {0, 1, 0, &cSystemData::m_bChalResetVar, true},
      {0, 1, 0, &cSystemData::m_bStoryResetVar, false},
      {0, 2, 0, &cSystemData::m_bFreeResetVar, true},
      {0, 2, 1, &cSystemData::m_bFreeResetVar, false},  // a test play has its own
      {0, 2, 1, &cSystemData::m_bTestResetVar, true},
      {0, 3, 0, nullptr, true},
  };
  for (const Case& c : kCases) {
    ResetGlobals();
    // The four switches are cleared by hand, so no default of the system data can decide a row.
    for (auto pSwitch : {&cSystemData::m_bStoryResetVar, &cSystemData::m_bChalResetVar,
                         &cSystemData::m_bFreeResetVar, &cSystemData::m_bTestResetVar}) {
      g_SystemData.*pSwitch = 0;
    }
    if (c.pSwitch != nullptr) g_SystemData.*c.pSwitch = 1;
    cSaveData& r = g_SaveData;
    r.m_vCommonVar[3] = 30;
    r.m_nLives = 4;
    r.m_nTotalScore = 500;
    r.KeepStageStart();
    r.m_vCommonVar[3] = 31;
    r.m_nLives = 2;
    r.m_nTotalScore = 900;
    r.RestoreStageStart(c.bAll, c.nGameType, c.bTestPlay);
    const int n = static_cast<int>(&c - kCases);
    EXPECT_EQ(r.m_vCommonVar[3], c.bVarsBack ? 30 : 31) << n;
    EXPECT_EQ(r.m_nLives, c.bAll ? 4 : 2) << n;
    EXPECT_EQ(r.m_nTotalScore, 500) << n;
  }
}

}  // namespace
