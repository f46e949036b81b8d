// Ranking lists: places of new results, the file layout, old and damaged
// files, file names, the genre step, and the board and status box drawing.
#include "game/records/ranking.h"

#include <gtest/gtest.h>

#include "base/platform.h"
#include "game/records/ranking_draw.h"
#include "tests/data_model/hand_bytes.h"
#include "tests/game/records/records_fixture.h"
#include "tests/support/recording_draw_sink.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::Base;
using qvtest::ReadFileBytes;
using qvtest::U32;
using qvtest::WriteFileBytes;
using Calls = std::vector<std::string>;

using RankingTest = qvtest::RecordsTest;

std::string Entry(uint32_t bUsed, int32_t nValue, const std::string& strName) {
  return Base({bUsed, static_cast<uint32_t>(nValue)}, {strName});
}

// A list of the file: its order, then its entries.
std::string List(uint32_t nOrder, const std::vector<std::string>& vEntries) {
  std::string s = Base({nOrder}, {}) + U32(static_cast<uint32_t>(vEntries.size()));
  for (const std::string& e : vEntries) s += e;
  return s;
}

// The list count is taken from vLists, so a test can build files with too few or too many lists.
std::string SetFile(uint32_t dwVersion, const std::vector<std::string>& vLists) {
  std::string s = U32(dwVersion) + Base({}, {}) + U32(static_cast<uint32_t>(vLists.size()));
  for (const std::string& l : vLists) s += l;
  return s;
}

// Load reaches this file as long as g_SaveData.m_nGameType is 0; with 1 the name would gain the
// world and the stage.
const char kFile[] = "user_data/story/w1.rkg";

int Load(cRankingSet& set) {
  return LoadRanking(set, 0, "data\\lumd\\w1.", 0, 0);
}

// Five lists of twenty entries in the genres' orders, the first entries as
// given (name and value), the rest free.
void ExpectNormal(const cRankingSet& set,
                  const std::vector<std::vector<std::pair<std::string, int32_t>>>& vUsed, const char* pWhat) {
  // ASSERT leaves just this helper, not the calling test, and is needed here because the loops
  // index the lists and their entries.
  ASSERT_EQ(set.m_vList.size(), 5u) << pWhat;
  const int32_t kOrders[] = {1, 1, 0, 1, 1};
  for (size_t g = 0; g < 5; ++g) {
    const cRanking& list = set.m_vList[g];
    EXPECT_EQ(list.m_nOrder, kOrders[g]) << pWhat << g;
    ASSERT_EQ(list.m_vEntry.size(), 20u) << pWhat << g;
    for (size_t i = 0; i < 20; ++i) {
      const cRankEntry& e = list.m_vEntry[i];
      if (g < vUsed.size() && i < vUsed[g].size()) {
        EXPECT_EQ(e.m_bUsed, 1) << pWhat << g << i;
        EXPECT_EQ(e.m_strName, vUsed[g][i].first) << pWhat << g << i;
        EXPECT_EQ(e.m_nValue, vUsed[g][i].second) << pWhat << g << i;
      } else {
        EXPECT_EQ(e.m_bUsed, 0) << pWhat << g << i;
      }
    }
  }
}

// AddRankingEntry sorts each result in by m_nOrder, higher first by default, and fills the list to
// twenty. RankingPos tells where a value would go, below its equals: with 300, 100, 100 in the
// list another 100 gets index 3.
TEST_F(RankingTest, PlacesOfNewResults) {
  cRanking score;
  AddRankingEntry(score, "a", 100);
  AddRankingEntry(score, "b", 300);
  AddRankingEntry(score, "c", 100);  // an equal value goes below
  EXPECT_EQ(score.m_vEntry.size(), 20u);
  EXPECT_EQ(score.m_vEntry[0].m_strName, "b");
  EXPECT_EQ(score.m_vEntry[1].m_strName, "a");
  EXPECT_EQ(score.m_vEntry[2].m_strName, "c");
  EXPECT_EQ(RankingPos(score, 100), 3);

  cRanking time;
  time.m_nOrder = 0;
  // Each time is faster than the one before, so t0 with 1000 ends at the bottom of a full list.
  // Another 1000 would go below it and gets -1; 1001 drops out; 5 enters on top and pushes t0 out,
  // leaving 990 last.
  for (int i = 0; i < 20; ++i) AddRankingEntry(time, "t" + std::to_string(i), 1000 - i * 10);
  EXPECT_EQ(time.m_vEntry.front().m_nValue, 810);
  EXPECT_EQ(time.m_vEntry.back().m_nValue, 1000);
  EXPECT_EQ(RankingPos(time, 1000), -1);
  AddRankingEntry(time, "slow", 1001);
  EXPECT_EQ(time.m_vEntry.back().m_strName, "t0");
  AddRankingEntry(time, "fast", 5);
  EXPECT_EQ(time.m_vEntry.size(), 20u);
  EXPECT_EQ(time.m_vEntry.front().m_strName, "fast");
  EXPECT_EQ(time.m_vEntry.back().m_nValue, 990);
}

// Free entries are written too, and an empty name still makes a used entry. The name goes out
// whole as "Hero" but comes back as "Her", since reading cuts it to three bytes.
TEST_F(RankingTest, FileLayout) {
  cRankingSet set;
  AddRankingEntry(set.m_vList[0], "Hero", 500);
  AddRankingEntry(set.m_vList[2], "", 6543);
  ASSERT_EQ(SaveRanking(set, 0, "data\\lumd\\w1.", 0, 0), 1);
  std::vector<std::string> vLists;
  for (uint32_t g = 0; g < 5; ++g) {
    std::vector<std::string> vEntries(20, Entry(0, 0, ""));
    if (g == 0) vEntries[0] = Entry(1, 500, "Hero");
    if (g == 2) vEntries[0] = Entry(1, 6543, "");
    vLists.push_back(List(g == 2 ? 0 : 1, vEntries));
  }
  EXPECT_EQ(ReadFileBytes(kFile), SetFile(896, vLists));

  // Read back, the name keeps what the name entry could have given.
  cRankingSet back;
  ASSERT_EQ(Load(back), 1);
  ExpectNormal(back, {{{"Her", 500}}, {}, {{"", 6543}}}, "back");
}

// The third list is stored with order 1, yet genre 2 must have order 0 after loading, so the order
// does not come from the file. The two genres the file lacks are filled in with free entries.
TEST_F(RankingTest, OldFileWithThreeLists) {
  // Version 170 knew three genres, all ranked higher first.
  WriteFileBytes(kFile, SetFile(170, {List(1, {Entry(1, 90, "A"), Entry(1, 80, "B")}), List(1, {}),
                                      List(1, {Entry(1, 1234, "C")})}));
  cRankingSet set;
  ASSERT_EQ(Load(set), 1);
  ExpectNormal(set, {{{"A", 90}, {"B", 80}}, {}, {{"C", 1234}}}, "170");
}

TEST_F(RankingTest, CountsNormalise) {
  // Order 0 differs from that of four of the five genres, so these rows also check that loading
  // sets the order.
  const std::string kList = List(0, {Entry(1, 7, "x")});
  const struct {
    const char* pWhat;
    std::vector<std::string> vLists;
    size_t nUsed;  // lists whose first entry is "x"
  } kCases[] = {
      {"no lists", {}, 0},
      {"1000 lists", std::vector<std::string>(1000, kList), 5},
      {"no entries", std::vector<std::string>(5, List(1, {})), 0},
      {"500 entries", std::vector<std::string>(5, List(1, std::vector<std::string>(500, Entry(1, 7, "x")))),
       5},
  };
  for (const auto& c : kCases) {
    WriteFileBytes(kFile, SetFile(896, c.vLists));
    cRankingSet set;
    AddRankingEntry(set.m_vList[1], "old", 3);
    ASSERT_EQ(Load(set), 1) << c.pWhat;
    std::vector<std::vector<std::pair<std::string, int32_t>>> vUsed(c.nUsed, {{"x", 7}});
    // This is the size of the first list in bytes, which tells 500 entries, cut to twenty, from
    // one entry. nUsed is tested first because the row without lists has no element 0.
    if (c.nUsed > 0 && c.vLists[0].size() > 100) {
      for (auto& v : vUsed) v.assign(20, {"x", 7});
    }
    ExpectNormal(set, vUsed, c.pWhat);
  }
}

// A failed load returns 0 and leaves five lists of free entries, so the old entry is not kept. The
// files are one byte short, cut to 20 bytes, or claim 0x7FFFFFFF as a name's length.
TEST_F(RankingTest, DamagedFilesGiveDefaults) {
  const std::string good = SetFile(896, std::vector<std::string>(5, List(1, {Entry(1, 7, "x")})));
  std::string badName = good;
  badName.replace(good.size() - 4 - 4, 4, U32(0x7FFFFFFF));  // the last name's length
  for (const std::string& bytes : {good.substr(0, good.size() - 1), good.substr(0, 20), badName}) {
    WriteFileBytes(kFile, bytes);
    cRankingSet set;
    AddRankingEntry(set.m_vList[0], "old", 3);
    EXPECT_EQ(Load(set), 0);
    ExpectNormal(set, {}, "damaged");
  }
  ASSERT_TRUE(PlatformRemoveTree("user_data\\story"));
  cRankingSet set;
  EXPECT_EQ(Load(set), 0);
  EXPECT_EQ(SaveRanking(set, 0, "data\\lumd\\w1.", 0, 0), 0);
}

// Names come from the name entry, three bytes at most: longer ones in a
// damaged file are cut as they are read, never in a double-byte character.
TEST_F(RankingTest, LongNamesAreCutOnReading) {
  // With two bytes for each Japanese character, "表示" is cut from 4 bytes to 2 and "a表" fits
  // exactly in 3. In "ab表" the third byte would be half a character, so "ab" is left.
  const std::string kMegabyte(1 << 20, 'A');
  WriteFileBytes(kFile, SetFile(896, {List(1, {Entry(1, 9, kMegabyte), Entry(1, 8, "表示"),
                                               Entry(1, 7, "a表"), Entry(1, 6, "ab表"), Entry(1, 5, "")})}));
  cRankingSet set;
  ASSERT_EQ(Load(set), 1);
  ExpectNormal(set, {{{"AAA", 9}, {"表", 8}, {"a表", 7}, {"ab", 6}, {"", 5}}}, "cut");
}

// The stage's folder is replaced by the one for the game type; an unknown type returns 0 and
// empties the path. World 3 and stage 2 enter the name for nGameType 0 while the save data's game
// type is 1. The second byte of "表" equals a backslash and must not end a folder name.
TEST_F(RankingTest, FileNames) {
  g_SaveData.m_nGameType = 1;
  const struct {
    int nGameType;
    const char* pStage;
    int nRet;
    const char* pWant;
  } kCases[] = {
      {0, "data\\lumd\\w1.", 1, "user_data\\story\\w1_c003_2.rkg"},
      {1, "data\\lumd\\w1.", 1, "user_data\\challenge\\w1.rkg"},
      {2, "w1.", 1, "user_data\\free\\w1.rkg"},
      {2, "data\\lumd\\表.", 1, "user_data\\free\\表.rkg"},  // 0x5C as a trail byte
      {3, "data\\lumd\\w1.", 0, ""},
      {-1, "data\\lumd\\w1.", 0, ""},
  };
  for (const auto& c : kCases) {
    std::string strPath = "x";
    EXPECT_EQ(RankingFileName(strPath, c.nGameType, c.pStage, 3, 2), c.nRet) << c.pWant;
    EXPECT_EQ(strPath, c.pWant);
  }
  g_SaveData.m_nGameType = 0;
  std::string strPath;
  RankingFileName(strPath, 0, "data\\lumd\\w1.", 3, 2);
  EXPECT_EQ(strPath, "user_data\\story\\w1.rkg");
}

// Genres 0 and 2 are ranked for type 0, and steps move between them in a circle. A step of 0 stays
// on a ranked genre and otherwise goes on to the next: 1 to 2, 3 round to 0. With two genres, an
// odd step such as 1000001 changes genre and an even one such as INT_MIN does not. With none
// ranked the value stays.
TEST_F(RankingTest, GenreSteps) {
  g_SystemData.m_vRanking[0].m_bbItem = {1, 0, 1, 0, 0};
  g_SystemData.m_vRanking[1].m_bbItem = {0, 0, 0, 0, 0};
  const struct {
    int nGameType, nFrom, n, nWant;
  } kCases[] = {
      {0, 0, 1, 2},
      {0, 0, 2, 0},
      {0, 0, -1, 2},
      {0, 2, 1, 0},
      {0, 1, 0, 2},
      {0, 3, 0, 0},
      {0, 2, 0, 2},
      {0, 1, 1, 2},
      {0, 1, -1, 0},
      {0, 0, 1000001, 2},
      {0, 0, -2147483647 - 1, 0},
      {1, 3, 1, 3},
      {1, 3, 0, 3},
      {1, 3, -5, 3},
  };
  for (const auto& c : kCases) {
    g_SaveData.m_nRankGenre = c.nFrom;
    StepRankingGenre(c.nGameType, c.n);
    EXPECT_EQ(g_SaveData.m_nRankGenre, c.nWant) << c.nGameType << " " << c.nFrom << " " << c.n;
  }
}

TEST_F(RankingTest, Board) {
  g_SystemData.m_vRanking[0].m_bbItem = {1, 0, 0, 0, 0};
  cRanking list;
  AddRankingEntry(list, "Ann", 12345);
  AddRankingEntry(list, "Bo", 999);
  AddRankingEntry(list, "Cy", 5);
  qvtest::cRecordingDrawSink sink;
  // Rows lie 16 dots apart below the title, and free entries draw nothing. Values are set to the
  // right, each digit less moving the start by 16: 144, 176, 208. The mark goes to index 1, the
  // second row, at y 32; -1 draws none.
  DrawRanking(list, BackBufferSurface(), 0, 0, 0, 1, cBoardView());
  EXPECT_EQ(sink.m_vCall, (Calls{"frame back f1 1 1 270 350", "text back f1 0 0 ランキング    スコア",
                                 "text back f1 16 16 1", "text back f1 64 16 Ann",
                                 "text back f1 144 16 12345", "text back f1 16 32 2", "text back f1 64 32 Bo",
                                 "text back f1 176 32 999", "text back f1 16 48 3", "text back f1 64 48 Cy",
                                 "text back f1 208 48 5", "blt back 0 32 16 16 off50 16 48 t1"}));

  // Clear times as times; the hint with two genres ranked; English titles.
  g_SystemData.m_vRanking[2].m_bbItem = {1, 0, 1, 0, 0};
  cRankingSet set;
  AddRankingEntry(set.m_vList[2], "Dee", 6543);
  cBoardView view;
  view.nGameType = 2;
  view.bEnglish = 1;
  sink.m_vCall.clear();
  DrawRankingOf(set, BackBufferSurface(), 10, 20, 2, -1, view);
  EXPECT_EQ(sink.m_vCall,
            (Calls{"frame back f1 11 21 270 350", "text back f1 10 20 Ranking     クリア時間",
                   "text back f1 26 36 1", "text back f1 74 36 Dee", "text back f1 154 36 01:05.43",
                   "text back f1 46 356 Vキーでジャンルの切り替え"}));

  // Whatever a name holds, the board draws what fits its column (80 dots,
  // ten bytes), whole characters only.
  const struct {
    const char* pName;
    const char* pDrawn;
  } kNames[] = {{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJ"}, {"ABCDEFGHI表", "ABCDEFGHI"}, {"表示表示表示", "表示表示表"}};
  // Call 3 is the first name, after the frame, the title and the place. "ABCDEFGHI表" has eleven
  // bytes and its tenth is half of the last character, so nine are drawn.
  for (const auto& n : kNames) {
    list.m_vEntry[0].m_strName = n.pName;
    sink.m_vCall.clear();
    DrawRanking(list, BackBufferSurface(), 0, 0, 0, -1, cBoardView());
    EXPECT_EQ(sink.m_vCall.at(3), std::string("text back f1 64 16 ") + n.pDrawn) << n.pName;
  }

  // With m_bSymbol set the English title goes out as a plain call, while the Japanese one stays a
  // text call.
  g_SystemData.m_bSymbol = 1;
  sink.m_vCall.clear();
  DrawRankingOf(set, BackBufferSurface(), 0, 0, 4, -1, view);
  EXPECT_EQ(sink.m_vCall.at(1), "plain back f1 0 0 Ranking     残りSP");
  view.bEnglish = 0;
  sink.m_vCall.clear();
  DrawRankingOf(set, BackBufferSurface(), 0, 0, 4, -1, view);
  EXPECT_EQ(sink.m_vCall.at(1), "text back f1 0 0 ランキング    残りSP");
}

TEST_F(RankingTest, StatusBox) {
  g_SystemData.m_vRanking[0].m_bbItem = {1, 0, 1, 0, 0};
  g_SaveData.m_nScore = 1234;
  g_SaveData.m_nClearTime = 6543;
  g_SaveData.m_nSPLeft = 123456789;
  qvtest::cRecordingDrawSink sink;
  DrawStatus(BackBufferSurface(), 0, 0, {-1, 3, 0}, cBoardView());
  EXPECT_EQ(sink.m_vCall,
            (Calls{"frame back f1 0 0 256 32", "text back f1 16 0 スコア", "text back f1 112 0 1234",
                   "text back f1 16 16 クリア時間", "text back f1 112 16 01:05.43",
                   "blt back 0 0 16 16 off50 16 48 t1", "blt back 0 16 16 16 off50 16 48 t1"}));

  // A test play's own flags add rows; the widest value sets the width.
  const std::vector<uint8_t> vTest = {0, 0, 0, 0, 1};
  cBoardView view;
  view.pTestStatus = &vTest;
  g_SystemData.m_vRanking[0].m_bbItem = {1, 0, 0, 0, 0};
  sink.m_vCall.clear();
  // The values start 80 dots into the box; nine digits at 16 dots and a margin of 16 give 80 + 144
  // + 16 = 240.
  DrawStatus(BackBufferSurface(), 5, 5, {}, view);
  EXPECT_EQ(sink.m_vCall,
            (Calls{"frame back f1 5 5 240 32", "text back f1 21 5 スコア", "text back f1 85 5 1234",
                   "text back f1 21 21 残りSP", "text back f1 85 21 123456789"}));
  // Nothing shown: an empty frame of the least label width.
  g_SystemData.m_vRanking[0].m_bbItem = {0, 0, 0, 0, 0};
  sink.m_vCall.clear();
  DrawStatus(BackBufferSurface(), 0, 0, {}, cBoardView());
  EXPECT_EQ(sink.m_vCall, (Calls{"frame back f1 0 0 64 0"}));
}

}  // namespace
