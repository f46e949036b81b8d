// Damaged files cost no more than their size warrants: a count larger than
// what follows, or counts nested inside each other, are refused without the
// reader first taking room for every record they claim, and a file whose
// records grow in memory far beyond their stored bytes is refused once its
// read passes the budget of its size. Natively the test also measures the
// process's peak memory while the file is read.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/process_memory.h"
#include "base/report.h"
#include "data_model/anime.h"
#include "data_model/database.h"
#include "data_model/ed_stage.h"
#include "data_model/prj_option.h"
#include "data_model/sword_type.h"
#include "tests/data_model/cmd_fixture.h"
#include "tests/support/temp_dir.h"

// Sets the floor of the read budget (16 bytes for each byte of the file
// plus the floor) for the life of the object, so that a file of a few MB
// shows what a large one would cost.
class cReadBudgetForTest {
 public:
  explicit cReadBudgetForTest(uint64_t nFloor) : m_nWas(cSerialFile::s_nBudgetFloor) {
    cSerialFile::s_nBudgetFloor = nFloor;
  }
  ~cReadBudgetForTest() { cSerialFile::s_nBudgetFloor = m_nWas; }
  cReadBudgetForTest(const cReadBudgetForTest&) = delete;
  cReadBudgetForTest& operator=(const cReadBudgetForTest&) = delete;

 private:
  uint64_t m_nWas;
};

namespace {

using namespace qvtest;

// What a file of n bytes may cost at most.
uint64_t MemoryBound(size_t nFileBytes) {
  return 16u * static_cast<uint64_t>(nFileBytes) + (64u << 20);
}

// Runs f; false when the system cannot measure, otherwise true with the rise
// of the process's resident memory at its peak above what it held before.
bool PeakRise(const std::function<void()>& f, uint64_t& nRise) {
  const uint64_t nBase = ProcessMemoryNow();
  if (nBase == 0 || !ResetProcessMemoryPeak()) {
    f();
    return false;
  }
  f();
  const uint64_t nPeak = ProcessMemoryPeak();
  nRise = nPeak > nBase ? nPeak - nBase : 0;
  return true;
}

// The base part a record of this release writes.
template <class T>
std::string BaseBytes(T& record) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  record.cSerial::Write(fp.get());
  return fp->Bytes();
}

// The bytes of the data a stage stores before its placed records.
std::string StageBefore(cEdStage& stage) {
  stage.Validate();
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  stage.cSerial::Write(fp.get());
  WriteNumVector(stage.m_vRanking, fp.get());
  for (cEdStageSub& sub : stage.m_Sub) sub.Write(fp.get());
  stage.WriteEntries(fp.get());
  return fp->Bytes();
}

// A flow, or an item's command "フローの変更", whose array of commands (or of
// flows) claims nClaim records and holds one, which holds the next level in
// the same way, nLevels deep.
std::string NestedFlow(int nLevels, uint32_t nClaim);
std::string NestedCmd(int nLevels, uint32_t nClaim) {
  std::string s = CmdBase(kCmdSetItem, 1) + D(0) + D(0) + D(0);
  s += nLevels > 0 ? D(nClaim) + NestedFlow(nLevels - 1, nClaim) : D(0);
  return s + D(0);
}
std::string NestedFlow(int nLevels, uint32_t nClaim) {
  cEdFlow flow;
  std::string s = BaseBytes(flow) + D(0) + D(0);
  return s + (nLevels > 0 ? D(nClaim) + NestedCmd(nLevels - 1, nClaim) : D(0));
}

class ReadBoundsTest : public ::testing::Test {
 protected:
  ReadBoundsTest() : database_(g_Database), option_(g_PrjOption) {}
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
  }
  void TearDown() override {
    g_Database = database_;
    g_PrjOption = option_;
  }

  // Reads a file through load, expects it refused and the memory rise within
  // the bound of its size.
  void ExpectRefusedWithin(const std::string& bytes, const std::function<int()>& load) {
    WriteFileBytes("bad.dat", bytes);
    int nResult = -1;
    uint64_t nRise = 0;
    if (PeakRise([&] { nResult = load(); }, nRise)) {
      EXPECT_LE(nRise, MemoryBound(bytes.size())) << "peak rise " << (nRise >> 20) << " MB";
    }
    EXPECT_EQ(nResult, 0);
  }

  TempDir dir_;

 private:
  cDatabase database_;
  cPrjOption option_;
};

TEST_F(ReadBoundsTest, NestedClaimsInAStageAreRefusedWithinTheBound) {
  // A placed item whose commands and flows each claim thousands of records
  // and hold one, 70 levels deep, in a 64 KB file.
  const size_t nFile = 64 << 10;
  cEdStage model;
  model.SetSize(20, 15, 0, 0);
  cEdItem item;
  item.m_wGraphicNo = 1;
  std::string bytes = D(896) + StageBefore(model) + D(0) + D(0) + D(1) + D(0);
  bytes += BaseBytes(item) + W(0) + W(0) + D(0) + D(0);
  bytes += D(7000) + NestedCmd(70, 7000);
  ASSERT_LT(bytes.size(), nFile);
  bytes.resize(nFile, '\0');

  cEdStage stage;
  stage.BlockAt(1, 1).m_wGraphicNo = 3;
  const std::string before = WriteBytes(stage);
  ExpectRefusedWithin(bytes, [&] { return stage.Load("bad.dat"); });
  EXPECT_EQ(WriteBytes(stage), before);
}

TEST_F(ReadBoundsTest, FlatClaimsAreRefusedWithinTheBound) {
  // A 1 MB file whose count claims as many records as the file could hold
  // at the least, followed by one good record and then junk or zeros.
  const size_t nFile = 1 << 20;
  const uint32_t nClaim = (nFile - 8) / static_cast<uint32_t>(kMinRecordBytes);
  cAnimeSet set;
  const std::string strSet = WriteBytes(set);
  cEdBlock block;
  block.m_wGraphicNo = 2;
  const std::string strBlock = WriteBytes(block);
  struct Case {
    const char* pWhat;
    std::string bytes;
    std::function<int()> load;
  };
  std::vector<cAnimeSet> vSet(3);
  cEdStage stage;
  const std::string strStageBefore = WriteBytes(stage);
  const Case cases[] = {
      {"animation sets, then junk", D(896) + D(nClaim) + strSet + std::string(nFile, '\xff'),
       [&] { return LoadVector(vSet, "bad.dat"); }},
      {"animation sets, then zeros", D(896) + D(nClaim) + strSet + std::string(nFile, '\0'),
       [&] { return LoadVector(vSet, "bad.dat"); }},
      {"stage palette blocks, then zeros", D(896) + D(nClaim) + strBlock + std::string(nFile, '\0'),
       [&] { return stage.LoadPalette("bad.dat", 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    std::string bytes = c.bytes;
    bytes.resize(nFile);
    ExpectRefusedWithin(bytes, c.load);
    EXPECT_EQ(vSet.size(), 3u);
    EXPECT_EQ(WriteBytes(stage), strStageBefore);
  }
}

TEST_F(ReadBoundsTest, ACountTheBudgetCannotAffordIsRefusedBeforeItsRecords) {
  // A count, one good record, then bytes the next record cannot be read
  // from. Where the budget cannot afford the count, the read is refused for
  // its memory as soon as the first record shows what one costs, before it
  // reaches the broken one; where it can, it goes on to that one.
  const uint32_t nCount = 4096;
  const std::string strJunk(nCount * kMinRecordBytes, '\xff');
  cAnimeSet set;
  cEdBlock block;
  block.m_wGraphicNo = 2;
  const std::string files[] = {
      D(896) + D(nCount) + WriteBytes(set) + strJunk,
      D(896) + D(nCount) + WriteBytes(block) + strJunk,
  };
  std::vector<cAnimeSet> vSet;
  cEdStage stage;
  const std::string strStageBefore = WriteBytes(stage);
  const std::function<int()> loads[] = {
      [&] { return LoadVector(vSet, "bad.dat"); },
      [&] { return stage.LoadPalette("bad.dat", 0); },
  };
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    WriteFileBytes("bad.dat", files[i]);
    for (const bool bAfford : {false, true}) {
      cReadBudgetForTest budget(bAfford ? 64u << 20 : 0);
      ReportCreate("report.txt");
      EXPECT_EQ(loads[i](), 0);
      const std::string strReport = ReadFileBytes("report.txt");
      EXPECT_EQ(strReport.find("more memory") != std::string::npos, !bAfford) << strReport;
      EXPECT_EQ(strReport.find("more number fields") != std::string::npos, bAfford) << strReport;
    }
    EXPECT_TRUE(vSet.empty());
    EXPECT_EQ(WriteBytes(stage), strStageBefore);
  }
}

// n copies of a record's bytes.
std::string Repeat(const std::string& record, size_t n) {
  std::string s;
  s.reserve(record.size() * n);
  for (size_t i = 0; i < n; ++i) s += record;
  return s;
}

TEST_F(ReadBoundsTest, FilesThatGrowInMemoryAreRefusedPastTheirBudget) {
  // Well-formed 1 MB files whose records each take many times their stored
  // bytes once made: empty animation sets of version 127, which their
  // upgrade gives four animations each, and records of this version that
  // store nothing but empty counts. With the budget's floor scaled down as
  // the file is, each is refused for its memory, as a file 64 times the
  // size would be with the real floor, and the object stays as it was.
  const size_t nFile = 1 << 20;
  const std::string strEmpty = D(0) + D(0) + D(0);  // numbers, strings, animations or positions
  // Numbers, strings, cell, held item, inherit flags, conditions, flows.
  const std::string strEmptyChara = D(0) + D(0) + W(0) + W(0) + D(0) + D(0) + D(0) + D(0);
  const size_t nEmpty = (nFile - 8) / strEmpty.size();
  const size_t nCharas = (nFile - 16) / strEmptyChara.size();
  const std::string strEmpties = D(static_cast<int64_t>(nEmpty)) + Repeat(strEmpty, nEmpty);

  std::vector<cAnimeSet> vSet(3);
  vSet[1].m_strName = "kept";
  std::vector<cSwordType> vSword(2);
  cEdStage stage;
  stage.BlockAt(1, 1).m_wGraphicNo = 3;
  const std::string strStageBefore = WriteBytes(stage);
  struct Case {
    const char* pWhat;
    std::string bytes;
    std::function<int()> load;
  };
  const Case cases[] = {
      {"animation sets of version 127", D(127) + strEmpties, [&] { return LoadVector(vSet, "bad.dat"); }},
      {"sword types", D(896) + strEmpties, [&] { return LoadVector(vSword, "bad.dat"); }},
      {"stage palette characters",
       D(896) + D(0) + D(static_cast<int64_t>(nCharas)) + Repeat(strEmptyChara, nCharas) + D(0),
       [&] { return stage.LoadPalette("bad.dat", 0); }},
  };
  cReadBudgetForTest budget(1 << 20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    ReportCreate("report.txt");
    ExpectRefusedWithin(c.bytes, c.load);
    EXPECT_NE(ReadFileBytes("report.txt").find("bad.dat : the read would take more memory"),
              std::string::npos);
    EXPECT_EQ(vSet.size(), 3u);
    EXPECT_EQ(vSet[1].m_strName, "kept");
    EXPECT_EQ(vSword.size(), 2u);
    EXPECT_TRUE(WriteBytes(stage) == strStageBefore);
  }
}

TEST_F(ReadBoundsTest, GoodFilesLoadWithinTheBudgetOfTheirSizeAlone) {
  // Without the floor the budget is 16 bytes per byte of the file; good
  // files of real size take a few.
  cReadBudgetForTest budget(0);
  cEdStage stage;
  stage.SetSize(64, 64, 0, 0);
  cEdCmd walk;
  walk.m_cKind = kCmdMoveLine;
  walk.Validate();
  cEdFlow flow;
  flow.m_vCmd.assign(2, walk);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if ((x + y) % 3 == 0) stage.BlockAt(x, y).m_wGraphicNo = 3;
      if ((x * 7 + y) % 29 == 0) {
        cEdChara& e = stage.CharaAt(x, y);
        e.m_wGraphicNo = 5;
        e.m_vFlow.assign(1, flow);
      }
      if ((x + y * 5) % 37 == 0) stage.ItemAt(x, y).m_wGraphicNo = 2;
    }
  }
  ASSERT_TRUE(stage.Save("stage.dat"));
  cEdStage loaded;
  EXPECT_TRUE(loaded.Load("stage.dat"));
  EXPECT_EQ(WriteBytes(loaded), WriteBytes(stage));

  // Animation sets with named animations of several frames, of this
  // version and of one whose sets are upgraded.
  cAnimeSet set;
  set.m_strName = "歩く敵";
  for (cAnime& anime : set.m_vAnime) anime.m_vFrame.assign(8, cAnimeFrame());
  for (uint32_t dwVersion : {127u, 896u}) {
    SCOPED_TRACE(dwVersion);
    WriteFileBytes("AnimeSet.dat", D(dwVersion) + D(64) + Repeat(WriteBytesAsVersion(set, dwVersion), 64));
    std::vector<cAnimeSet> vSet;
    EXPECT_TRUE(LoadVector(vSet, "AnimeSet.dat"));
    EXPECT_EQ(vSet.size(), 64u);
  }
}

// Saves n default records of T as a list file and loads them back.
template <class T>
void ExpectListLoads(size_t n) {
  SCOPED_TRACE(typeid(T).name());
  std::vector<T> v(n);
  ASSERT_TRUE(SaveVector(v, "list.dat"));
  std::vector<T> loaded;
  EXPECT_TRUE(LoadVector(loaded, "list.dat"));
  EXPECT_EQ(loaded.size(), n);
}

TEST_F(ReadBoundsTest, ListsOfDefaultRecordsLoadWithinTheBudgetOfTheirSizeAlone) {
  // A record this program writes stores every member, however little it
  // holds, so a good file's size keeps up with what its records cost.
  cReadBudgetForTest budget(0);
  ExpectListLoads<cAnimeSet>(256);
  ExpectListLoads<cAnime>(256);
  ExpectListLoads<cBmp_CharaExc>(256);
  ExpectListLoads<cSwordType>(256);
  ExpectListLoads<cEffect>(256);
  ExpectListLoads<cCharaEffect>(256);
  ExpectListLoads<cScrEffect>(256);
  ExpectListLoads<cPicture>(256);
  ExpectListLoads<cSound>(256);
  ExpectListLoads<cBgm>(256);

  cEdStage stage;
  stage.m_vBlock.resize(256);
  stage.m_vChara.resize(256);
  stage.m_vItem.resize(256);
  ASSERT_TRUE(stage.SavePalette("palette.dat"));
  cEdStage loaded;
  EXPECT_TRUE(loaded.LoadPalette("palette.dat", 0));
  EXPECT_EQ(loaded.m_vChara.size(), 256u);
}

}  // namespace
