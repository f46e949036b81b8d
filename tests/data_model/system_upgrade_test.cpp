// System data files of older versions: every member and every array step at
// the version before its change and at it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/system_data.h"
#include "tests/data_model/system_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::Base;
using qvtest::Cmds;
using qvtest::eOld;
using qvtest::Flags;
using qvtest::Ints;
using qvtest::IsStored;
using qvtest::Rankings;
using qvtest::Strs;
using qvtest::SysArrays;
using qvtest::SysBase;
using qvtest::SysMember;
using qvtest::SysMembers;
using qvtest::TempDir;
using qvtest::U32;
using qvtest::WriteFileBytes;

// Every stored number of the hand-made files holds this.
const uint32_t kStored = 7;

// The serializer stays at 896 while the files carry older versions, so each load goes through the
// upgrade steps. A member that reads 7 afterwards came from the file unless its own rule says
// otherwise.
class SystemUpgradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
  }

  // Loads a file of this version whose numbers are all kStored.
  cSystemData LoadVersion(uint32_t v, const SysArrays& a = SysArrays()) {
    // The same version goes to the numbers and the arrays, so both are laid out as a file of that
    // version had them. Arrays it did not store yet are left out even when the caller filled them
    // in.
    WriteFileBytes("System.dat", U32(v) + SysBase(v, [](const SysMember&) { return kStored; }) + a.Bytes(v));
    cSystemData s;
    // A fatal ASSERT returns without a value and cannot be used in a function that returns an
    // object, so a failed load is reported here and the test goes on.
    EXPECT_EQ(s.Load("System.dat"), 1) << v;
    return s;
  }
  TempDir dir_;
};

// Works out what a member should hold after loading a file of version v. The order of the checks
// matters: a stored number wins, a member no longer stored takes its default, and the old rule
// applies only to versions before the member existed.
uint32_t Expected(const SysMember& m, uint32_t v) {
  if (IsStored(m, v)) return kStored;
  if (v >= m.dwFrom) return m.nDefault;
  switch (m.old) {
    case eOld::kValue:
      return m.nOld;
    case eOld::kRange:
      // Both ends belong to the range: with 10 to 20, version 20 gives 1 and version 21 gives 0.
      return v >= m.nOld && v <= m.nOldTo ? 1 : 0;
    case eOld::kColorAnim:
      return v < 187 ? 1 : 0;  // bitmap format 0 before 187, else as stored (7)
    case eOld::kDefault:
      break;
  }
  return m.nDefault;
}

// Tests the versions at which some member changes its behaviour rather than all 896, and checks
// the whole table at each of them.
TEST_F(SystemUpgradeTest, EveryMemberBeforeAndAtItsVersion) {
  // The set drops the many versions that members share, so each is loaded once. 896 is put in by
  // hand to cover the current layout as well.
  std::set<uint32_t> versions = {896};
  for (const SysMember& m : SysMembers()) {
    // These are the first version that stores the member, the first that no longer does, and the
    // start and first version past the end of its old range. Where nOld is a plain value and not a
    // version, it merely adds two more versions to try.
    for (uint32_t g : {m.dwFrom, m.dwTo + 1, m.nOld, m.nOldTo + 1}) {
      // The lower limit keeps g - 1 at 1 or more, and the upper one leaves out versions newer than
      // the serializer, which Load refuses. A sum that wraps round to 0 is dropped here too.
      if (g >= 2 && g <= 896) {
        versions.insert(g - 1);
        versions.insert(g);
      }
    }
  }
  for (uint32_t v : versions) {
    cSystemData s = LoadVersion(v);
    for (const SysMember& m : SysMembers()) {
      if (m.p32 == nullptr && m.p8 == nullptr) continue;
      const uint32_t nValue = m.p8 != nullptr ? s.*m.p8 : s.*m.p32;
      EXPECT_EQ(nValue, Expected(m, v)) << m.pName << " in a file of version " << v;
    }
  }
}

// The expected values are written out here and do not come from the member table, so a mistake in
// the table or in Expected cannot hide itself.
TEST_F(SystemUpgradeTest, SpotChecksOfTheRangeSwitches) {
  struct Case {
    uint32_t v;
    uint32_t cSystemData::*p;
    uint32_t nExpected;
  } cases[] = {
      {620, &cSystemData::m_bOld616, 0},      {600, &cSystemData::m_bOld616, 1},
      {820, &cSystemData::m_bOld817to832, 1}, {816, &cSystemData::m_bOld817to832, 0},
      {650, &cSystemData::m_bOld656to844, 0}, {700, &cSystemData::m_bOld656to844, 1},
      {890, &cSystemData::m_bOld822to890, 1}, {821, &cSystemData::m_bOld822to890, 0},
      {889, &cSystemData::m_bOld890Code, 0},  {895, &cSystemData::m_bOld890Code, 1},
  };
  // The member is read from a temporary object, which lives until the end of the whole expression.
  for (const Case& c : cases) EXPECT_EQ(LoadVersion(c.v).*c.p, c.nExpected) << c.v;
}

// The terms in today's order with the version that added each inserted one
// and the text an older file gets there.
struct AddedTerm {
  size_t nIndex;
  uint32_t dwAdded;
  const char* pText;
};
// Sorted by today's index, not by version, which is why 756 stands before 193.
const AddedTerm kAddedTerms[] = {
    {8, 181, "残りHP"},
    {9, 181, "残りSP"},
    {14, 169, "オートセーブＯＮ"},
    {15, 169, "オートセーブＯＦＦ"},
    {16, 169, "保存先が不明です！一度は「セーブ」して下さい！"},
    {22, 756, "マップへ戻る"},
    {23, 193, "リトライ"},
    {24, 193, "マップへ戻る"},
};

// Returns the row of term i if a file of version v lacks it, otherwise null. The version that
// added a term already stores it: term 14 is missing at 168 and present at 169.
const AddedTerm* TermAddedAfter(size_t i, uint32_t v) {
  for (const AddedTerm& t : kAddedTerms) {
    if (t.nIndex == i && v < t.dwAdded) return &t;
  }
  return nullptr;
}

// Uses the version before and at each change, plus 167, where all eight inserted terms are missing
// and the file holds 21.
TEST_F(SystemUpgradeTest, TermsMoveUpAroundTheInsertedOnes) {
  for (uint32_t v : {167u, 168u, 169u, 180u, 181u, 192u, 193u, 755u, 756u}) {
    SCOPED_TRACE(v);
    std::vector<std::string> vStored;
    for (size_t i = 0; i < 29; ++i) {
      // Each text carries its index of today, so after the upgrade it must stand at its own
      // number. At version 167, "t10" is the ninth text in the file and has to move from position
      // 8 to 10.
      if (!TermAddedAfter(i, v)) vStored.push_back("t" + std::to_string(i));
    }
    SysArrays a;
    a.term = Strs(vStored);
    cSystemData s = LoadVersion(v, a);
    ASSERT_EQ(s.m_strTerm.size(), 29u);
    for (size_t i = 0; i < 29; ++i) {
      const AddedTerm* pAdded = TermAddedAfter(i, v);
      EXPECT_EQ(s.m_strTerm[i], pAdded ? pAdded->pText : "t" + std::to_string(i)) << i;
    }
  }
}

TEST_F(SystemUpgradeTest, StockFlagsMoveUpAroundTheInsertedOnes) {
  // Today's index, the version that added it and the flag an older file gets.
  const struct {
    size_t nIndex;
    uint32_t dwAdded;
    uint8_t byValue;
  } kAdded[] = {{9, 210, 0}, {15, 201, 0}, {18, 168, 1}};
  // Covers the versions on both sides of 168, 201 and 210. In a file of 167 three flags are
  // missing, so the flag for index 24 is stored at position 21.
  for (uint32_t v : {167u, 168u, 200u, 201u, 209u, 210u}) {
    SCOPED_TRACE(v);
    std::vector<uint8_t> vStored, vExpected;
    for (size_t i = 0; i < 25; ++i) {
      // -1 means the file stores this flag. The stored ones hold 100 and up, so they cannot be
      // mistaken for an inserted 0 or 1.
      int nAdded = -1;
      for (const auto& add : kAdded) {
        if (add.nIndex == i && v < add.dwAdded) nAdded = add.byValue;
      }
      if (nAdded < 0) vStored.push_back(static_cast<uint8_t>(100 + i));
      vExpected.push_back(nAdded < 0 ? static_cast<uint8_t>(100 + i) : static_cast<uint8_t>(nAdded));
    }
    SysArrays a;
    a.stock = Flags(vStored);
    EXPECT_EQ(LoadVersion(v, a).m_bbStock, vExpected);
  }
}

// The value an old file gets can differ from the one in new system data: Direct3D becomes 1 here,
// while a new object has 2.
TEST_F(SystemUpgradeTest, IniOptionsGainTheirNewKeysInOrder) {
  // Today's order, the version that added each key and the default an
  // older file gets for it.
  const struct {
    const char* pKey;
    uint32_t dwAdded;
    uint32_t nUpgraded;
  } kIni[] = {{"Direct3D", 286, 1},
              {"WindowMode", 0, 0},
              {"Bpp", 0, 0},
              {"VSync", 0, 0},
              {"D3D_FontCache", 568, 0},
              {"DD_FontCache", 568, 1},
              {"DD_VideoStretch", 567, 0},
              {"ShowFps", 0, 0},
              {"FreeStage", 0, 0},
              {"English", 672, 0},
              {"Midi_DirectMusic", 842, 1}};
  for (uint32_t v : {285u, 286u, 566u, 567u, 568u, 671u, 672u, 841u, 842u}) {
    SCOPED_TRACE(v);
    std::string strStored;
    uint32_t nStored = 0;
    for (size_t i = 0; i < 11; ++i) {
      if (v < kIni[i].dwAdded) continue;
      // Only keys the version knows are counted, since this number is written in front of the
      // list. A file of 285 lacks six of the eleven and stores five.
      ++nStored;
      const bool bText = std::string(kIni[i].pKey) == "FreeStage";
      // VSync 5 is stored; files before 286 get 2 instead.
      const uint32_t nValue = std::string(kIni[i].pKey) == "VSync" ? 5 : 20 + static_cast<uint32_t>(i);
      strStored += Base({bText ? 1u : 0u, nValue}, {kIni[i].pKey, bText ? "stage" : ""});
    }
    SysArrays a;
    a.ini = U32(nStored) + strStored;
    cSystemData s = LoadVersion(v, a);
    ASSERT_EQ(s.m_vIniOption.size(), 11u);
    for (size_t i = 0; i < 11; ++i) {
      const cSysOption& o = s.m_vIniOption[i];
      EXPECT_EQ(o.m_strKey, kIni[i].pKey) << i;
      // A stored option keeps 20 plus its index, so an option that slipped to a neighbouring place
      // shows a wrong number.
      uint32_t nExpected = v < kIni[i].dwAdded ? kIni[i].nUpgraded : 20 + static_cast<uint32_t>(i);
      if (i == 3) nExpected = v < 286 ? 2 : 5;
      // FreeStage is a text option, so its stored text is compared and its number is left
      // unchecked.
      if (i == 8) {
        EXPECT_EQ(o.m_bText, 1u);
        EXPECT_EQ(o.m_strDefault, "stage");
      } else {
        EXPECT_EQ(o.m_bText, 0u) << i;
        EXPECT_EQ(o.m_nDefault, nExpected) << i;
      }
    }
  }
}

// The new entry goes to index 1, between the save entry and the rest. All stored entries are
// disabled, so an enabled one at 168 must come from the upgrade.
TEST_F(SystemUpgradeTest, MapMenuGainsAutoSave) {
  for (uint32_t v : {168u, 169u}) {
    SysArrays a;
    a.map = v < 169 ? Cmds({{0, "S"}, {0, "B"}, {0, "T"}}) : Cmds({{0, "S"}, {0, "A"}, {0, "B"}, {0, "T"}});
    cSystemData s = LoadVersion(v, a);
    ASSERT_EQ(s.m_vMapMenu.size(), 4u);
    EXPECT_EQ(s.m_vMapMenu[1].m_strText, v < 169 ? "オートセーブ" : "A");
    EXPECT_EQ(s.m_vMapMenu[1].m_bEnable, v < 169 ? 1u : 0u);
    EXPECT_EQ(s.m_vMapMenu[2].m_strText, "B");
    EXPECT_EQ(s.m_vMapMenu[3].m_strText, "T");
  }
}

TEST_F(SystemUpgradeTest, RankingItemsBefore181) {
  // Before 186 the rankings are not stored at all.
  for (uint32_t v : {180u, 181u}) {
    // No ranking is in either file, so the items come from the upgrade alone: the first three
    // before 181 and all five from 181 on. The loop leaves out the fourth ranking, which has no
    // items by default.
    cSystemData s = LoadVersion(v);
    for (int nMode = 0; nMode < 3; ++nMode) {
      EXPECT_EQ(s.m_vRanking[nMode].m_bbItem,
                v < 181 ? std::vector<uint8_t>({1, 1, 1, 0, 0}) : std::vector<uint8_t>({1, 1, 1, 1, 1}))
          << v;
    }
  }
  SysArrays a;
  // From 186 the stored rankings count. Short item lists are filled with 0, and the fourth ranking
  // is switched on, which its default is not.
  a.ranking = Rankings({{1, {1, 1, 1}}, {1, {0, 1, 0}}, {0, {}}, {1, {1, 1, 1, 1, 1}}});
  cSystemData s = LoadVersion(186, a);
  EXPECT_EQ(s.m_vRanking[0].m_bbItem, (std::vector<uint8_t>{1, 1, 1, 0, 0}));
  EXPECT_EQ(s.m_vRanking[1].m_bbItem, (std::vector<uint8_t>{0, 1, 0, 0, 0}));
  EXPECT_EQ(s.m_vRanking[3].m_bRanking, 1u);
}

// Each array is loaded one version before it was stored and at that version: 191, 202 and 501. The
// earlier values are rules of their own, since infinite lives become 0, 0, 0, 1 and not the 1, 1,
// 1, 1 of new data.
TEST_F(SystemUpgradeTest, LivesLoopsAndStockResets) {
  SysArrays a;
  a.livesInf = Ints({1, 0, 1, 0});
  a.bgmLoop = Flags({0, 0, 1, 0});
  a.stockReset = Flags(std::vector<uint8_t>(25, 1));
  const std::vector<int32_t> kStoredInf{1, 0, 1, 0};
  EXPECT_EQ(LoadVersion(190, a).m_nnLivesInfinite, (std::vector<int32_t>{0, 0, 0, 1}));
  EXPECT_EQ(LoadVersion(191, a).m_nnLivesInfinite, kStoredInf);
  EXPECT_EQ(LoadVersion(201, a).m_bbBgmLoop, (std::vector<uint8_t>{1, 1, 1, 1}));
  EXPECT_EQ(LoadVersion(202, a).m_bbBgmLoop, (std::vector<uint8_t>{0, 0, 1, 0}));
  EXPECT_EQ(LoadVersion(500, a).m_bbStockReset, std::vector<uint8_t>(25, 0));
  EXPECT_EQ(LoadVersion(501, a).m_bbStockReset, std::vector<uint8_t>(25, 1));
}

TEST_F(SystemUpgradeTest, StatusItems) {
  for (uint32_t v : {203u, 204u, 586u, 587u}) {
    SCOPED_TRACE(v);
    SysArrays a;
    // The helper takes the version because the layout of a status item changed over time. The file
    // has three items, so the last two must be supplied on loading.
    a.status = qvtest::Status(v, {"a", "b", "c"});
    cSystemData s = LoadVersion(v, a);
    ASSERT_EQ(s.m_vStatus.size(), 5u);
    EXPECT_EQ(s.m_vStatus[0].m_strText, "a");
    // Version 203 gives 1 and the versions 204 to 586 give 0, so this flag needs both borders
    // tested.
    EXPECT_EQ(s.m_vStatus[0].m_bShowValue, v < 204 ? 1u : v < 587 ? 0u : 1u);
    for (size_t i : {0, 1}) EXPECT_EQ(s.m_vStatus[i].m_nBarLimit, v < 587 ? 0u : 50u);
    // From 587 on, item 2 is read from the file with a bar limit of 50, while item 3 is a default
    // item with 0. Before that the upgrade gives both a limit of 33 and a unit of 1.
    for (size_t i : {2, 3}) {
      EXPECT_EQ(s.m_vStatus[i].m_nBarLimit, v < 587 ? 33u : i == 2 ? 50u : 0u) << i;
      EXPECT_EQ(s.m_vStatus[i].m_nBarUnit, v < 587 ? 1u : 0u) << i;
    }
    // Items 3 and 4 were missing from the file: before 587 the upgrade added
    // them cleared, later the padding took today's default items.
    EXPECT_EQ(s.m_vStatus[3].m_strText, v < 587 ? "" : "SP");
    EXPECT_EQ(s.m_vStatus[4].m_strText, v < 587 ? "" : "人");
  }
}

// Version 285 lies before all the option changes, so many steps run on the first load. The second
// load reads a current file and must give the same data without them.
TEST_F(SystemUpgradeTest, UpgradedFileSavesInTheCurrentLayout) {
  cSystemData s = LoadVersion(285);
  ASSERT_EQ(s.Save("new.dat"), 1);
  cSystemData t;
  ASSERT_EQ(t.Load("new.dat"), 1);
  EXPECT_EQ(cSerial::IsEqual(s, t), 1);
  EXPECT_EQ(t.m_strTerm, s.m_strTerm);
  // The value was set by the upgrade from 285; reading 1 again shows that it was written to the
  // new file and not worked out a second time.
  EXPECT_EQ(t.m_bOld523, 1u);
  EXPECT_EQ(t.m_vIniOption[0].m_strKey, "Direct3D");
}

}  // namespace
