// The save data file: its bytes, the upgrades of older files and the refusal
// of damaged ones.
#include "game/records/save_data.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/records/save_slot.h"
#include "tests/data_model/hand_bytes.h"
#include "tests/game/records/records_fixture.h"
#include "tests/support/hex_fixture.h"

namespace {

using qvtest::Base;
using qvtest::HexFixture;
using qvtest::ReadAs;
using qvtest::ReadFileBytes;
using qvtest::Str;
using qvtest::U32;
using qvtest::WriteFileBytes;
using qvtest::Written;

using S = cSaveData;

// The number members by their place in the member list (6, 7 and 32 are the
// strings).
int32_t S::*const kMember[39] = {
    nullptr,           &S::m_bCarry,      &S::m_nMapX,       &S::m_nMapY,       &S::m_nMapEvent,
    &S::m_nPlayCount,  nullptr,           nullptr,           &S::m_nGameType,   &S::m_nWorldPart,
    &S::m_nStagePart,  &S::m_nWorldNo,    &S::m_nStageNo,    &S::m_nStartLives, &S::m_nLives,
    &S::m_nScore,      &S::m_nTotalScore, &S::m_nBestTotal,  &S::m_nTimeLeft,   &S::m_nClearTime,
    &S::m_nHPLeft,     &S::m_nSPLeft,     &S::m_bNewRun,     &S::m_nStageBgm,   &S::m_bStageBgmLoop,
    &S::m_nMapState,   &S::m_bMapReturn,  &S::m_nMapReturnX, &S::m_nMapReturnY, &S::m_nChalOpen,
    &S::m_nSlot,       &S::m_bAutoSave,   nullptr,           &S::m_bRankView,   &S::m_nRankGenre,
    &S::m_bForceStart, &S::m_nForceX,     &S::m_nForceY,     &S::m_nForceDir,
};

std::string Zeros(size_t nCount) {
  std::string s;
  for (size_t i = 0; i < nCount; ++i) s += U32(0);
  return s;
}

// The bytes the data model writes for a character entry of its defaults.
std::string DefaultCharaBytes() {
  cEdChara chara;
  return Written(chara);
}

// The file of a record right after ResetProgress (0), block by block.
struct ResetFile {
  std::string header = U32(896);
  // 35 numbers: all 0 but challenge worlds open 1 and slot -1.
  std::string base = Base({0, 0, 0, 0, 0, 0, 0, 0, 0, 0,          0, 0, 0, 0, 0, 0, 0, 0,
                           0, 0, 0, 0, 0, 0, 0, 0, 1, 0xFFFFFFFF, 0, 0, 0, 0, 0, 0, 0},
                          {"", "", "aaa"});
  std::string time = std::string(16, '\0');
  std::string flags = U32(25) + Zeros(25);
  std::string carry = U32(1) + Base({0, 0, 0, 0, 0}, {}) + DefaultCharaBytes();
  std::string stages = U32(0);
  std::string worlds = U32(0);
  std::string worldFlags = U32(1000) + U32(1) + Zeros(999);
  std::string vars = U32(1001) + Zeros(1001);

  std::string Bytes() const {
    return header + base + time + flags + carry + stages + worlds + worldFlags + vars;
  }
};

class SaveDataTest : public qvtest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    // Lives as the files hold them.
    g_SystemData.m_nnLivesInfinite.assign(4, 0);
  }
  // Puts bytes in a slot file and loads the slot into the live record.
  static int LoadBytes(int nSlot, const std::string& bytes) {
    std::string strPath = SaveSlotName(nSlot);
    std::replace(strPath.begin(), strPath.end(), '\\', '/');
    WriteFileBytes(strPath, bytes);
    return LoadSlot(nSlot);
  }
  // Every member and list of the live record, to see that nothing changed.
  static std::string LiveState() {
    cSaveData& r = g_SaveData;
    std::string s = Written(r);
    for (int32_t n : r.m_vKeptVar) s += U32(static_cast<uint32_t>(n));
    return s + U32(static_cast<uint32_t>(r.m_nKeptLives)) + U32(static_cast<uint32_t>(r.m_nKeptTotal));
  }
};

TEST_F(SaveDataTest, FileOfAResetRecord) {
  cSaveData r;
  r.m_nScore = 9;
  r.m_strLastRankName = "x";
  r.m_vStage.resize(1);
  ResetProgress(r, 0);
  ASSERT_EQ(r.Save("reset.dat"), 1);
  EXPECT_EQ(ReadFileBytes("reset.dat"), ResetFile().Bytes());
}

TEST_F(SaveDataTest, HandMadeFileOfThisVersion) {
  g_SystemData.m_nChallengeWorlds = 3;
  ASSERT_EQ(LoadBytes(0, HexFixture("save/Story_896.dat.hex")), 1);
  const cSaveData& r = g_SaveData;
  const int32_t kExpected[39] = {0,  1,  3, 2, 5, 7, 0, 0, 1, 2, 3, 4, 2, 5, 3, 1000, 2000, 3000, 300, 6535,
                                 10, 11, 1, 6, 0, 2, 1, 5, 6, 2, 8, 1, 0, 1, 3, 1,    12,   13,   1};
  for (int k = 1; k <= 38; ++k) {
    if (kMember[k] != nullptr) {
      EXPECT_EQ(r.*kMember[k], kExpected[k]) << "member " << k;
    }
  }
  EXPECT_EQ(r.m_strStageName, "data\\lumd\\w2.");
  EXPECT_EQ(r.m_strRankName, "data\\lumd\\w2_c002_3.");
  EXPECT_EQ(r.m_strLastRankName, "ABC");
  EXPECT_EQ(r.m_SaveTime.wYear, 2026);
  EXPECT_EQ(r.m_SaveTime.wHour, 21);
  EXPECT_EQ(r.m_SaveTime.wMilliseconds, 500);
  // Short lists are padded, a missing carry record is added.
  std::vector<int32_t> vFlags(25, 0);
  vFlags[0] = vFlags[2] = 1;
  EXPECT_EQ(r.m_vCarryFlag, vFlags);
  ASSERT_EQ(r.m_vCarry.size(), 1u);
  ASSERT_EQ(r.m_vStage.size(), 2u);
  EXPECT_EQ(r.m_vStage[0].m_strKey, "data\\lumd\\w2_c002_3.");
  EXPECT_EQ(r.m_vStage[0].m_nPos[2], 3);
  EXPECT_EQ(r.m_vStage[0].m_nBest, 100);
  EXPECT_EQ(r.m_vStage[1].m_strName, "s1.");
  EXPECT_EQ(r.m_vStage[1].m_nBest, 80);
  ASSERT_EQ(r.m_vChalWorld.size(), 3u);
  EXPECT_EQ(r.m_vChalWorld[0].m_bCleared, 1);
  EXPECT_EQ(r.m_vChalWorld[0].m_nBest, 500);
  EXPECT_EQ(r.m_vChalWorld[2].m_nBest, 0);
  ASSERT_EQ(r.m_vWorldFlag.size(), 1000u);
  EXPECT_EQ(r.m_vWorldFlag[1], 1);
  EXPECT_EQ(r.m_vWorldFlag[2], 0);
  ASSERT_EQ(r.m_vCommonVar.size(), 1001u);
  EXPECT_EQ(r.m_vCommonVar[2], -10);
  EXPECT_EQ(r.m_vCommonVar[3], 33);
  EXPECT_EQ(r.m_vKeptVar.size(), 1001u);
}

TEST_F(SaveDataTest, EveryValueRoundTrips) {
  cSaveData r;
  for (int k = 1; k <= 38; ++k) {
    if (kMember[k] != nullptr) r.*kMember[k] = k;
  }
  r.m_nMapX = 4;  // inside the map, so that reading keeps it
  r.m_nChalOpen = 0;
  r.m_nRankGenre = 4;
  r.m_strStageName = "data\\lumd\\ステージ.";
  r.m_strRankName = "r.";
  r.m_strLastRankName = "ソ";
  r.m_SaveTime.wYear = 2030;
  r.m_SaveTime.wSecond = 59;
  r.m_vCarryFlag[24] = 1;
  r.m_vCarry[0].m_nLives = 4;
  r.m_vCarry[0].m_Chara.m_wGraphicNo = 17;
  r.m_vCarry.resize(2);
  r.m_vChalWorld.resize(40);
  r.m_vChalWorld[39].m_nBest = 12345;
  r.AddStageScore("a.", "a_c001_1.", 1, -2, 3, 999999);
  r.m_vWorldFlag[999] = 1;
  r.m_vCommonVar[1000] = -1;
  const std::string bytes = Written(r);
  cSaveData back;
  ASSERT_TRUE(ReadAs(back, bytes, 896));
  EXPECT_EQ(Written(back), bytes);
  EXPECT_EQ(back.m_vCarry[0].m_Chara.m_wGraphicNo, 17);
  EXPECT_EQ(back.m_vStage[0].m_nPos[1], -2);
}

// Older files: each row lists the number members the version has; every
// member is stored as 1000 + its number, except those that reading
// validates, which get values that stand.
struct OldVersion {
  uint32_t dwVersion;
  bool bRankName;  // member 7
  std::vector<int> vMembers;
};

int32_t OldValue(int k) {
  switch (k) {
    case 2:
      return 5;
    case 3:
      return 6;
    case 29:
      return 17;
    case 30:
      return 42;
    case 34:
      return 3;
    default:
      return 1000 + k;
  }
}

std::string OldFile(const OldVersion& o, const std::string& strTail) {
  std::string s = U32(o.dwVersion) + U32(static_cast<uint32_t>(o.vMembers.size()));
  for (int k : o.vMembers) s += U32(static_cast<uint32_t>(OldValue(k)));
  s += U32(o.bRankName ? 3 : 2) + Str("s6") + (o.bRankName ? Str("s7") : "") + Str("s32");
  return s + strTail;
}

// Time and empty lists; carry flags only from 501 on.
std::string EmptyTail(uint32_t dwVersion) {
  return std::string(16, '\0') + (dwVersion >= 501 ? U32(0) : "") + Zeros(5);
}

TEST_F(SaveDataTest, OlderFilesGetTheMembersTheyLack) {
  const std::vector<int> v165 = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 23, 29, 30, 33, 34};
  auto With = [](std::vector<int> v, std::initializer_list<int> add) {
    v.insert(v.end(), add);
    return v;
  };
  const std::vector<int> v168 = With(v165, {24});
  const std::vector<int> v181 = With(v168, {31});
  const std::vector<int> v189 = With(v181, {20, 21});
  const std::vector<int> v190 = With(v189, {26});
  const std::vector<int> v193 = With(v190, {27, 28});
  const std::vector<int> v500 = With(v193, {25});
  const std::vector<int> v677 = v500;
  const std::vector<int> v678 = With(v500, {35, 36, 37});
  const std::vector<int> v723 = With(v678, {38});
  const std::vector<int> v758 = With(v723, {8, 9, 10});
  const OldVersion kVersions[] = {
      {165, false, v165}, {168, false, v168}, {181, false, v181}, {189, false, v189},
      {190, false, v190}, {193, false, v193}, {500, false, v500}, {677, false, v677},
      {678, false, v678}, {723, false, v723}, {724, true, v723},  {758, true, v758},
  };
  for (const OldVersion& o : kVersions) {
    // Sorted into file order: the order of the member numbers.
    OldVersion sorted = o;
    std::sort(sorted.vMembers.begin(), sorted.vMembers.end());
    // Whatever the live record held must not show through.
    for (int k = 1; k <= 38; ++k) {
      if (kMember[k] != nullptr) g_SaveData.*kMember[k] = 77;
    }
    g_SaveData.m_strRankName = "live";
    ASSERT_EQ(LoadBytes(0, OldFile(sorted, EmptyTail(o.dwVersion))), 1) << o.dwVersion;
    for (int k = 1; k <= 38; ++k) {
      if (kMember[k] == nullptr) continue;
      const bool bHas = std::find(o.vMembers.begin(), o.vMembers.end(), k) != o.vMembers.end();
      const int32_t nLacking = k == 24 ? 1 : 0;  // music loop on for files before it existed
      EXPECT_EQ(g_SaveData.*kMember[k], bHas ? OldValue(k) : nLacking)
          << "version " << o.dwVersion << " member " << k;
    }
    EXPECT_EQ(g_SaveData.m_strStageName, "s6");
    EXPECT_EQ(g_SaveData.m_strRankName, o.bRankName ? "s7" : "");
    EXPECT_EQ(g_SaveData.m_strLastRankName, "s32");
  }
}

TEST_F(SaveDataTest, CarryFlagsBefore501AreAllSet) {
  const OldVersion o500 = {500, false, {1}};
  ASSERT_EQ(LoadBytes(0, OldFile(o500, EmptyTail(500))), 1);
  EXPECT_EQ(g_SaveData.m_vCarryFlag, std::vector<int32_t>(25, 1));
  const OldVersion o501 = {501, false, {1}};
  ASSERT_EQ(LoadBytes(0, OldFile(o501, EmptyTail(501))), 1);
  EXPECT_EQ(g_SaveData.m_vCarryFlag, std::vector<int32_t>(25, 0));
}

TEST_F(SaveDataTest, StageRecordsBefore759TakeTheirNameAsKey) {
  // A longer list held before: no position value of it may stay.
  for (int i = 0; i < 3; ++i) g_SaveData.AddStageScore("old.", "k" + std::to_string(i), 7, 8, 9, 5);
  ASSERT_EQ(LoadBytes(0, HexFixture("save/Story_758.dat.hex")), 1);
  const cSaveData& r = g_SaveData;
  ASSERT_EQ(r.m_vStage.size(), 2u);
  EXPECT_EQ(r.m_vStage[0].m_strName, "w1.");
  EXPECT_EQ(r.m_vStage[0].m_strKey, "w1.");
  EXPECT_EQ(r.m_vStage[0].m_nBest, 100);
  EXPECT_EQ(r.m_vStage[1].m_strKey, "w2.");
  EXPECT_EQ(r.m_vStage[1].m_nBest, 50);
  for (const cStageRecord& rec : r.m_vStage) {
    EXPECT_EQ(rec.m_nPos[0], 0);
    EXPECT_EQ(rec.m_nPos[1], 0);
    EXPECT_EQ(rec.m_nPos[2], 0);
  }
  EXPECT_EQ(r.StageBestScore("w2."), 50);
  EXPECT_EQ(r.m_nBestTotal, 150);
  EXPECT_EQ(r.m_bStageBgmLoop, 1);
  EXPECT_EQ(r.m_vCommonVar[1], 7);
}

TEST_F(SaveDataTest, Version165File) {
  ASSERT_EQ(LoadBytes(4, HexFixture("save/Story_165.dat.hex")), 1);
  const cSaveData& r = g_SaveData;
  EXPECT_EQ(r.m_nWorldNo, 3);
  EXPECT_EQ(r.m_nClearTime, 10000);
  EXPECT_EQ(r.m_nStageBgm, 4);
  EXPECT_EQ(r.m_bStageBgmLoop, 1);
  EXPECT_EQ(r.m_nRankGenre, 1);
  EXPECT_EQ(r.m_strStageName, "w3.");
  EXPECT_EQ(r.m_strRankName, "");
  EXPECT_EQ(r.m_strLastRankName, "XYZ");
  EXPECT_EQ(r.m_SaveTime.wYear, 2005);
  EXPECT_EQ(r.m_SaveTime.wMinute, 20);
  EXPECT_EQ(r.m_vCarryFlag, std::vector<int32_t>(25, 1));
  EXPECT_EQ(r.m_vCarry.size(), 1u);
  EXPECT_EQ(r.m_vWorldFlag[0], 1);  // opened by the upgrade
  EXPECT_EQ(r.m_vWorldFlag[1], 1);
  EXPECT_EQ(r.m_vCommonVar, std::vector<int32_t>(1001, 0));
}

TEST_F(SaveDataTest, CommonVariablesAndWorldZeroOfOlderFiles) {
  // Files before 754 had 1000 common variables: a list of any length is
  // cut or filled to 1000 (the variable added since, 1000, starts at 0),
  // the stage-start copy likewise; from 754 on all 1001 are kept.
  struct Case {
    uint32_t dwVersion;
    size_t nStored;
    int32_t nWant999, nWant1000;
  } cases[] = {
      {753, 3, 0, 0}, {753, 1001, 8, 0}, {753, 1005, 8, 0}, {754, 1001, 8, 9}, {754, 1005, 8, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dwVersion << " " << c.nStored);
    std::vector<int32_t> vStored(c.nStored, 0);
    vStored[2] = 5;
    if (c.nStored > 1000) {
      vStored[999] = 8;
      for (size_t i = 1000; i < c.nStored; ++i) vStored[i] = 9;
    }
    std::string strVars = U32(static_cast<uint32_t>(c.nStored));
    for (int32_t n : vStored) strVars += U32(static_cast<uint32_t>(n));
    g_SaveData.m_vKeptVar.assign(1001, 6);
    const OldVersion o = {c.dwVersion, true, {1}};
    ASSERT_EQ(LoadBytes(0, OldFile(o, std::string(16, '\0') + Zeros(4) + U32(1) + U32(0) + strVars)), 1);
    ASSERT_EQ(g_SaveData.m_vCommonVar.size(), 1001u);
    EXPECT_EQ(g_SaveData.m_vCommonVar[2], 5);
    EXPECT_EQ(g_SaveData.m_vCommonVar[999], c.nWant999);
    EXPECT_EQ(g_SaveData.m_vCommonVar[1000], c.nWant1000);
    ASSERT_EQ(g_SaveData.m_vKeptVar.size(), 1001u);
    EXPECT_EQ(g_SaveData.m_vKeptVar[1000], c.dwVersion < 754 ? 0 : 6);
  }
  // World 0 is opened by files before 804 only.
  const OldVersion o803 = {803, true, {1}}, o804 = {804, true, {1}};
  const std::string strTail = std::string(16, '\0') + Zeros(4) + U32(2) + U32(0) + U32(1) + U32(0);
  ASSERT_EQ(LoadBytes(0, OldFile(o803, strTail)), 1);
  EXPECT_EQ(g_SaveData.m_vWorldFlag[0], 1);
  EXPECT_EQ(g_SaveData.m_vWorldFlag[1], 1);
  ASSERT_EQ(LoadBytes(0, OldFile(o804, strTail)), 1);
  EXPECT_EQ(g_SaveData.m_vWorldFlag[0], 0);
}

TEST_F(SaveDataTest, ReadingValidates) {
  // The default world map is 20 x 15 and starts at (9, 7).
  const int32_t kCases[][5] = {
      // x, y, challenge worlds open, slot, genre -> read back the same unless noted
      {19, 14, 40, 98, 4},
      {20, 15, 41, 99, 5},
      {-1, -1, -1, -2, -1},
  };
  // A slot outside the list is none.
  const int32_t kExpected[][5] = {{19, 14, 40, 98, 4}, {9, 7, 40, -1, 4}, {9, 7, 0, -1, 0}};
  for (int i = 0; i < 3; ++i) {
    cSaveData r;
    r.m_nMapX = kCases[i][0];
    r.m_nMapY = kCases[i][1];
    r.m_nChalOpen = kCases[i][2];
    r.m_nSlot = kCases[i][3];
    r.m_nRankGenre = kCases[i][4];
    cSaveData back;
    ASSERT_TRUE(ReadAs(back, Written(r), 896));
    EXPECT_EQ(back.m_nMapX, kExpected[i][0]) << i;
    EXPECT_EQ(back.m_nMapY, kExpected[i][1]) << i;
    EXPECT_EQ(back.m_nChalOpen, kExpected[i][2]) << i;
    EXPECT_EQ(back.m_nSlot, kExpected[i][3]) << i;
    EXPECT_EQ(back.m_nRankGenre, kExpected[i][4]) << i;
    EXPECT_EQ(back.m_vChalWorld.size(), 40u);
  }
  // The system data's count of challenge worlds, up to 99.
  g_SystemData.m_nChallengeWorlds = 500;
  cSaveData r;
  r.m_nChalOpen = 120;
  cSaveData back;
  ASSERT_TRUE(ReadAs(back, Written(r), 896));
  EXPECT_EQ(back.m_vChalWorld.size(), 99u);
  EXPECT_EQ(back.m_nChalOpen, 99);
}

TEST_F(SaveDataTest, EveryCutOfAFileIsRefused) {
  const std::string body = HexFixture("save/Story_896.dat.hex").substr(4);
  cSaveData whole;
  ASSERT_TRUE(ReadAs(whole, body, 896));
  for (size_t n = 0; n < body.size(); ++n) {
    cSaveData r;
    EXPECT_FALSE(ReadAs(r, body.substr(0, n), 896)) << n;
    // Even a damaged read leaves every list at its size.
    EXPECT_EQ(r.m_vCarryFlag.size(), 25u);
    EXPECT_EQ(r.m_vWorldFlag.size(), 1000u);
    EXPECT_EQ(r.m_vCommonVar.size(), 1001u);
  }
}

TEST_F(SaveDataTest, DamagedSlotLeavesTheLiveRecordAsItWas) {
  g_SaveData.RecordStage("data\\lumd\\live.lumd", 0, 0, 0);
  g_SaveData.m_nLives = 3;
  g_SaveData.m_vCommonVar[5] = 55;
  g_SaveData.KeepStageStart();
  const std::string strBefore = LiveState();

  const ResetFile f;
  const std::string bytes = f.Bytes();
  // Cut at each block boundary and inside the string "aaa".
  std::vector<size_t> vCuts;
  size_t nPos = 0;
  for (const std::string* p :
       {&f.header, &f.base, &f.time, &f.flags, &f.carry, &f.stages, &f.worlds, &f.worldFlags}) {
    nPos += p->size();
    vCuts.push_back(nPos);
  }
  vCuts.push_back(f.header.size() + f.base.size() - 2);
  for (size_t n : vCuts) {
    EXPECT_EQ(LoadBytes(1, bytes.substr(0, n)), 0) << n;
    EXPECT_EQ(LiveState(), strBefore) << n;
  }
  // Counts far beyond the file's end: numbers, strings, a string's length
  // and each list.
  const size_t nBaseEnd = f.header.size() + f.base.size();
  std::vector<size_t> vCounts = {4, nBaseEnd - 20, nBaseEnd - 8};
  nPos = f.header.size() + f.base.size() + f.time.size();
  for (const std::string* p : {&f.flags, &f.carry, &f.stages, &f.worlds, &f.worldFlags, &f.vars}) {
    vCounts.push_back(nPos);
    nPos += p->size();
  }
  for (size_t n : vCounts) {
    std::string damaged = bytes;
    damaged.replace(n, 4, U32(0x7FFFFFFF));
    EXPECT_EQ(LoadBytes(1, damaged), 0) << n;
    EXPECT_EQ(LiveState(), strBefore) << n;
  }
  // A file of a later version.
  EXPECT_EQ(LoadBytes(1, U32(897) + bytes.substr(4)), 0);
  EXPECT_EQ(LiveState(), strBefore);
  // The whole file loads.
  EXPECT_EQ(LoadBytes(1, bytes), 1);
  EXPECT_EQ(g_SaveData.m_strStageName, "");
}

}  // namespace
