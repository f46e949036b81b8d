// The player's options record, its file and the volume table.
#include "game/records/game_option.h"

#include <gtest/gtest.h>

#include "tests/data_model/hand_bytes.h"
#include "tests/game/records/records_fixture.h"
#include "tests/support/hex_fixture.h"

namespace {

using qvtest::Base;
using qvtest::HexFixture;
using qvtest::ReadFileBytes;
using qvtest::U32;
using qvtest::WriteFileBytes;

using GameOptionTest = qvtest::RecordsTest;

// Checks the options record on its own, through its file and in the steps of its entries. The
// expected defaults are gathered in one helper, while the file tests write bytes, load them and
// compare the members. Loading either fails and leaves the record as it was, or succeeds and
// replaces each value outside its range by its default. The volume member is finally used as an
// index into the attenuation table.
void ExpectDefaults(const cGameOption& o) {
  EXPECT_EQ(o.m_nPalVariation, 0u);
  EXPECT_EQ(o.m_bMusic, 1u);
  EXPECT_EQ(o.m_nVolume, 7u);
  EXPECT_EQ(o.m_nRankMode, 0u);
  EXPECT_EQ(o.m_strRankName, "aaa");
}

TEST_F(GameOptionTest, DefaultsWriteTheFirstStartsFile) {
  cGameOption o;
  ExpectDefaults(o);
  // The path is given with a backslash and read back with a slash; both must lead to the same
  // file.
  ASSERT_EQ(o.Save("user_data\\Option.dat"), 1);
  const std::string bytes = ReadFileBytes("user_data/Option.dat");
  EXPECT_EQ(bytes.size(), 36u);
  EXPECT_EQ(bytes, HexFixture("user_data/Option_default.dat.hex"));
}

TEST_F(GameOptionTest, RoundTrip) {
  cGameOption o;
  // Each member differs from its default, so one that is not written or not read would show up in
  // the comparison.
  o.m_nPalVariation = 23;
  o.m_bMusic = 0;
  o.m_nVolume = 10;
  o.m_nRankMode = cGameOption::kRankAutoFixed;
  o.m_strRankName = "";
  ASSERT_EQ(o.Save("user_data\\Option.dat"), 1);
  // The file is the version number 896 followed by four numbers and one string.
  EXPECT_EQ(ReadFileBytes("user_data/Option.dat"), U32(896) + Base({23, 0, 10, 3}, {""}));
  cGameOption r;
  ASSERT_EQ(r.Load("user_data\\Option.dat"), 1);
  EXPECT_EQ(cSerial::IsEqual(o, r), 1);
}

TEST_F(GameOptionTest, EveryVersionReadsTheSameLayout) {
  WriteFileBytes("user_data/Option.dat", HexFixture("user_data/Option_165.dat.hex"));
  cGameOption o;
  ASSERT_EQ(o.Load("user_data\\Option.dat"), 1);
  EXPECT_EQ(o.m_nPalVariation, 23u);
  EXPECT_EQ(o.m_bMusic, 0u);
  EXPECT_EQ(o.m_nVolume, 10u);
  EXPECT_EQ(o.m_nRankMode, 3u);
  EXPECT_EQ(o.m_strRankName, "");
}

TEST_F(GameOptionTest, ValuesBeyondTheirRangesTakeTheirDefaults) {
  WriteFileBytes("user_data/Option.dat", HexFixture("user_data/Option_edited.dat.hex"));
  cGameOption o;
  // Neither the default nor a kept value would be told apart if this were 7: the 7 expected after
  // loading shows that a bad volume takes the default, not the earlier 3.
  o.m_nVolume = 3;
  ASSERT_EQ(o.Load("user_data\\Option.dat"), 1);
  EXPECT_EQ(o.m_nPalVariation, 0u);
  EXPECT_EQ(o.m_bMusic, 1u);
  EXPECT_EQ(o.m_nVolume, 7u);
  EXPECT_EQ(o.m_nRankMode, 0u);
  EXPECT_EQ(o.m_strRankName, "xyz");
  // Each member alone; the others keep what the file says.
  const uint32_t kStored[4][4] = {{24, 0, 2, 1}, {5, 5, 2, 1}, {5, 0, 11, 1}, {5, 0, 2, 9}};
  // Row by row, 24 is past the last palette 23, 5 is no switch value, 11 is past the loudest step
  // 10, and 9 is past the last rank mode 3.
  const uint32_t kWant[4][4] = {{0, 0, 2, 1}, {5, 1, 2, 1}, {5, 0, 7, 1}, {5, 0, 2, 0}};
  for (int i = 0; i < 4; ++i) {
    const uint32_t* n = kStored[i];
    WriteFileBytes("user_data/Option.dat", U32(896) + Base({n[0], n[1], n[2], n[3]}, {"abc"}));
    ASSERT_EQ(o.Load("user_data\\Option.dat"), 1) << i;
    const uint32_t got[4] = {o.m_nPalVariation, o.m_bMusic, o.m_nVolume, o.m_nRankMode};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(got[k], kWant[i][k]) << i << " " << k;
  }
}

TEST_F(GameOptionTest, MissingDamagedOrNewerFilesLeaveTheValues) {
  cGameOption o;
  // Differs from the default 7, so a failed load that reset the record would be noticed.
  o.m_nVolume = 2;
  EXPECT_EQ(o.Load("user_data\\Option.dat"), 0);
  const std::string good = HexFixture("user_data/Option_165.dat.hex");
  const std::string kFiles[] = {
      good.substr(0, good.size() - 1),            // cut short
      U32(897) + good.substr(4),                  // a newer version
      U32(896) + Base({1, 1, 1, 1}, {"a", "b"}),  // more strings than the record has
  };
  // In the last file the four numbers can be read and are in range, yet the volume stays 2: no
  // value is taken over from a file that is rejected.
  for (const std::string& bytes : kFiles) {
    WriteFileBytes("user_data/Option.dat", bytes);
    EXPECT_EQ(o.Load("user_data\\Option.dat"), 0);
    EXPECT_EQ(o.m_nVolume, 2u);
    EXPECT_EQ(o.m_strRankName, "aaa");
  }
}

TEST_F(GameOptionTest, StepsWrapWithinTheirRanges) {
  cGameOption o;
  struct Case {
    int nEntry;
    // A pointer to member lets one loop set and read a different option in each case.
    uint32_t cGameOption::*pValue;
    uint32_t nFrom;
    int nDir;
    uint32_t nTo;
  } const kCases[] = {
      {cGameOption::kEntryPalVariation, &cGameOption::m_nPalVariation, 23, 1, 0},
      {cGameOption::kEntryPalVariation, &cGameOption::m_nPalVariation, 0, -1, 23},
      {cGameOption::kEntryPalVariation, &cGameOption::m_nPalVariation, 5, 1, 6},
      {cGameOption::kEntryMusic, &cGameOption::m_bMusic, 1, 1, 0},
      {cGameOption::kEntryMusic, &cGameOption::m_bMusic, 0, -1, 1},
      {cGameOption::kEntryVolume, &cGameOption::m_nVolume, 10, 1, 0},
      {cGameOption::kEntryVolume, &cGameOption::m_nVolume, 7, -1, 6},
      {cGameOption::kEntryRankMode, &cGameOption::m_nRankMode, 3, 1, 0},
      // Outside the range: up to 0, down to the top.
      {cGameOption::kEntryVolume, &cGameOption::m_nVolume, 40, 1, 0},
      {cGameOption::kEntryVolume, &cGameOption::m_nVolume, 40, -1, 10},
      {cGameOption::kEntryRankMode, &cGameOption::m_nRankMode, 0xFFFFFFFF, 1, 0},
  };
  for (const Case& c : kCases) {
    o.*c.pValue = c.nFrom;
    EXPECT_EQ(o.Step(c.nEntry, c.nDir), 1);
    EXPECT_EQ(o.*c.pValue, c.nTo) << c.nEntry << " from " << c.nFrom;
  }
  // Entries without a number to step, and unknown ones, return 0 and must leave the whole record
  // equal to this copy.
  cGameOption same = o;
  EXPECT_EQ(o.Step(cGameOption::kEntryRankName, 1), 0);
  EXPECT_EQ(o.Step(cGameOption::kEntryBack, 1), 0);
  EXPECT_EQ(o.Step(-1, 1), 0);
  EXPECT_EQ(cSerial::IsEqual(o, same), 1);
}

TEST(VolumeTable, AttenuationOfEachStep) {
  const int32_t kWant[11] = {-10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(g_SeVolumeTable[i], kWant[i]);
    EXPECT_EQ(VolumeAttenuation(i), kWant[i]);
  }
  EXPECT_EQ(VolumeAttenuation(cGameOption().m_nVolume), -150);
  // A step outside the table takes the nearest end: silence below 0 and no attenuation above 10.
  EXPECT_EQ(VolumeAttenuation(-1), -10000);
  EXPECT_EQ(VolumeAttenuation(11), 0);
}

}  // namespace
