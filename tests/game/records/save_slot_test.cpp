// Saving and loading slots, the lives rules, the slot list and its drawing.
#include "game/records/save_slot.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/platform.h"
#include "tests/data_model/hand_bytes.h"
#include "tests/game/records/records_fixture.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/platform_host.h"
#include "tests/support/recording_draw_sink.h"

namespace {

using qvtest::HexFixture;
using qvtest::ReadFileBytes;
using qvtest::U32;
using qvtest::WriteFileBytes;
using qvtest::Written;

using SaveSlotTest = qvtest::RecordsTest;

TEST_F(SaveSlotTest, SaveThenLoad) {
  // With infinite lives on, loading would replace the saved count of 4.
  g_SystemData.m_nnLivesInfinite[0] = 0;
  g_SaveData.RecordStage("data\\lumd\\w2-1.lumd", 0, 0, 0);
  g_SaveData.m_nLives = 4;
  g_SaveData.m_vCommonVar[9] = 99;
  ASSERT_EQ(SaveSlot(2), 1);
  // File names count from 1, so slot 2 is Story03. The live record is written out after the save
  // because saving also stamps its time.
  EXPECT_EQ(ReadFileBytes("user_data/story/Story03.dat"), U32(896) + Written(g_SaveData));
  EXPECT_EQ(g_vSlotList[2].m_bUsed, 1);
  EXPECT_EQ(std::memcmp(&g_vSlotList[2].m_SaveTime, &g_SaveData.m_SaveTime, sizeof(cSysTime)), 0);
  EXPECT_EQ(g_vSlotList[1].m_bUsed, 0);

  // The reset wipes the live record, so the values checked next must come from the file.
  ResetProgress(g_SaveData, 0);
  ASSERT_EQ(LoadSlot(2), 1);
  EXPECT_EQ(g_SaveData.m_strStageName, "data\\lumd\\w2.");
  EXPECT_EQ(g_SaveData.m_nLives, 4);
  EXPECT_EQ(g_SaveData.m_vCommonVar[9], 99);
}

TEST_F(SaveSlotTest, FailedSaveLeavesTheListAlone) {
  // Without its folder the file cannot be written, and the slot must not be marked as used.
  ASSERT_TRUE(PlatformRemoveTree("user_data\\story"));
  EXPECT_EQ(SaveSlot(0), 0);
  EXPECT_EQ(g_vSlotList[0].m_bUsed, 0);
  // Slots outside the list are neither saved nor loaded.
  ASSERT_TRUE(PlatformCreateFolder("user_data\\story"));
  EXPECT_EQ(SaveSlot(-1), 0);
  EXPECT_EQ(SaveSlot(99), 0);
  // These are the names that slots -1 and 99 would get by the index plus one rule.
  EXPECT_FALSE(PlatformExists("user_data\\story\\Story00.dat"));
  EXPECT_FALSE(PlatformExists("user_data\\story\\Story100.dat"));
  EXPECT_EQ(LoadSlot(99), 0);
  qvtest::TakeCloseRequests();
}

TEST_F(SaveSlotTest, MissingSlotLoadsNothing) {
  g_SaveData.m_nLives = 7;
  EXPECT_EQ(LoadSlot(5), 0);
  EXPECT_EQ(g_SaveData.m_nLives, 7);
  EXPECT_EQ(LoadChallenge(), 0);
  EXPECT_EQ(g_SaveData.m_nLives, 7);
}

// If the game type has infinite lives, loading sets both counts to kLivesInfinite. If it has not,
// a saved kLivesInfinite gives way to the type's initial lives, 8 for story and 4 for challenge,
// while a finite count such as 2 stays. The start lives keep their saved 5 in these cases.
TEST_F(SaveSlotTest, LivesRules) {
  struct Case {
    int bChallenge;
    int32_t bInfinite;  // of the game type loaded
    int32_t nSavedLives;
    int32_t nStartLives, nLives;  // after loading
  } const kCases[] = {
      {0, 1, 3, kLivesInfinite, kLivesInfinite},
      {0, 0, kLivesInfinite, 5, 8},  // story: 8 initial lives
      {0, 0, 2, 5, 2},
      {1, 1, 2, kLivesInfinite, kLivesInfinite},
      {1, 0, kLivesInfinite, 5, 4},  // challenge: 4 initial lives
  };
  for (const Case& c : kCases) {
    ResetGlobals();
    g_SystemData.m_nnLives = {8, 4, 1, 1};
    g_SystemData.m_nnLivesInfinite = {0, 0, 1, 1};
    // Index 0 is story and 1 is challenge, so bChallenge picks the setting directly.
    g_SystemData.m_nnLivesInfinite[c.bChallenge] = c.bInfinite;
    g_SaveData.m_nStartLives = 5;
    g_SaveData.m_nLives = c.nSavedLives;
    if (c.bChallenge) {
      ASSERT_TRUE(g_SaveData.Save("user_data\\challenge\\Challenge.dat"));
    } else {
      ASSERT_EQ(SaveSlot(0), 1);
    }
    ResetProgress(g_SaveData, 0);
    ASSERT_EQ(c.bChallenge ? LoadChallenge() : LoadSlot(0), 1);
    // The loop variable is a reference into kCases, so the pointer difference is the row's index.
    const int n = static_cast<int>(&c - kCases);
    EXPECT_EQ(g_SaveData.m_nStartLives, c.nStartLives) << n;
    EXPECT_EQ(g_SaveData.m_nLives, c.nLives) << n;
  }
}

TEST_F(SaveSlotTest, ListMarksSlotsThatReadWhole) {
  const std::string good = HexFixture("save/Story_896.dat.hex");
  WriteFileBytes("user_data/story/Story01.dat", good);
  WriteFileBytes("user_data/story/Story03.dat", HexFixture("save/Story_165.dat.hex"));
  // One missing byte at the very end is enough to leave the slot unmarked.
  WriteFileBytes("user_data/story/Story06.dat", good.substr(0, good.size() - 1));
  WriteFileBytes("user_data/story/Story07.dat", U32(897) + good.substr(4));
  WriteFileBytes("user_data/story/Story99.dat", good);
  g_vSlotList[3].m_bUsed = 1;  // the old state does not count
  ReadSlotList(g_vSlotList);
  for (int i = 0; i < cSaveData::kSlotCount; ++i) {
    // The conditional binds weaker than ||, so the three slots with whole files expect 1 and the
    // rest 0.
    EXPECT_EQ(g_vSlotList[i].m_bUsed, i == 0 || i == 2 || i == 98 ? 1 : 0) << i;
  }
  EXPECT_EQ(g_vSlotList[0].m_SaveTime.wYear, 2026);
  EXPECT_EQ(g_vSlotList[0].m_SaveTime.wHour, 21);
  EXPECT_EQ(g_vSlotList[2].m_SaveTime.wYear, 2005);
  // The cut file still holds its time, but a slot that does not read whole gets none of it.
  EXPECT_EQ(g_vSlotList[5].m_SaveTime.wYear, 0);
}

TEST_F(SaveSlotTest, DrawingTheList) {
  std::vector<cSlotEntry> vList(cSaveData::kSlotCount);
  vList[1].m_bUsed = 1;
  vList[1].m_SaveTime.wYear = 2026;
  vList[1].m_SaveTime.wMonth = 3;
  vList[1].m_SaveTime.wDay = 4;
  vList[1].m_SaveTime.wHour = 5;
  vList[1].m_SaveTime.wMinute = 6;
  qvtest::cRecordingDrawSink sink;
  // Rows are 16 pixels high. Each row but the last one asked for has a line at its lower edge,
  // drawn before its text: 50 + 16 = 66, then 82. An unused slot shows only its number.
  DrawSlotList(BackBufferSurface(), 100, 50, vList, 0, 3);
  EXPECT_EQ(sink.m_vCall, (std::vector<std::string>{
                              "frame back f1 100 50 320 48",
                              "fill back 100 66 320 1 240",
                              "text back f1 116 50 1",
                              "fill back 100 82 320 1 240",
                              "text back f1 116 66 2",
                              "text back f1 164 66 2026/03/04 05:06\n",
                              "text back f1 116 82 3",
                          }));
  // The last rows: drawing stops where the list ends.
  sink.m_vCall.clear();
  // The frame takes its height from the ten rows asked for, 160 pixels, though only slots 98 and
  // 99 are left. Slot 99 is the second of ten rows, not the last, so it still gets its line at 32.
  DrawSlotList(OffScreenSurface(68), 0, 0, vList, 97, 10);
  EXPECT_EQ(sink.m_vCall, (std::vector<std::string>{
                              "frame off68 f1 0 0 320 160",
                              "fill off68 0 16 320 1 240",
                              "text off68 f1 16 0 98",
                              "fill off68 0 32 320 1 240",
                              "text off68 f1 16 16 99",
                          }));
}

}  // namespace
