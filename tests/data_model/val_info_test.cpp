// The common variable names file.
#include "data_model/val_info.h"

#include <gtest/gtest.h>

#include "base/report.h"
#include "tests/data_model/record_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::D;
using qvtest::ReadFileBytes;
using qvtest::Str;
using qvtest::WriteFileBytes;

// A name record has no number fields and one text, which are the two counts in front of the
// string.
std::string Name(const std::string& s) {
  return D(0) + D(1) + Str(s);
}

// Numbering the names shows after loading which ones were kept and at which place.
std::string NamesFile(int nCount) {
  std::string s = D(896) + D(static_cast<uint32_t>(nCount));
  for (int i = 0; i < nCount; ++i) s += Name("v" + std::to_string(i));
  return s;
}

class ValInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
  }
  qvtest::TempDir dir_;
};

// Empty names still take up a full record, so the position of a name in the file is its index.
TEST_F(ValInfoTest, BytesOfTheFile) {
  std::vector<cValInfo> v(3);
  v[1].m_strName = "体力";
  ASSERT_EQ(SaveGValInfo(v, "g.dat"), 1);
  EXPECT_EQ(ReadFileBytes("g.dat"), D(896) + D(3) + Name("") + Name("体力") + Name(""));
  std::vector<cValInfo> w;
  ASSERT_EQ(LoadGValInfo(w, "g.dat"), 1);
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[1].m_strName, "体力");
}

// LoadCommonValInfo always ends with 1000 names here: 998 stored ones gain two empty names, and of
// 1005 the last five are cut off.
TEST_F(ValInfoTest, ProjectHoldsExactlyAThousandNames) {
  for (int nStored : {998, 1005}) {
    WriteFileBytes("g.dat", NamesFile(nStored));
    std::vector<cValInfo> v;
    ASSERT_EQ(LoadCommonValInfo(v, "g.dat"), 1) << nStored;
    ASSERT_EQ(v.size(), 1000u);
    EXPECT_EQ(v[0].m_strName, "v0");
    EXPECT_EQ(v[997].m_strName, "v997");
    EXPECT_EQ(v[998].m_strName, nStored > 998 ? "v998" : "");
    EXPECT_EQ(v[999].m_strName, nStored > 998 ? "v999" : "");
  }
}

// A count of 0 is a successful load, yet it does not clear the list.
TEST_F(ValInfoTest, CountOfZeroKeepsWhatWasThere) {
  WriteFileBytes("g.dat", D(896) + D(0));
  std::vector<cValInfo> v(2);
  v[1].m_strName = "keep";
  EXPECT_EQ(LoadGValInfo(v, "g.dat"), 1);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[1].m_strName, "keep");
}

TEST_F(ValInfoTest, MissingNewerOrDamagedFilesChangeNothing) {
  const std::string kGood = NamesFile(3);
  std::string newer = kGood;
  // 0x81 and 3 are the low bytes of 0x0381, which is 897, one version above the serializer's.
  newer[0] = static_cast<char>(0x81);
  newer[1] = 3;
  const std::string kCases[] = {
      kGood.substr(0, kGood.size() - 2),              // cut short
      D(896) + D(5) + Name("a") + Name("b"),          // fewer names than counted
      D(896) + D(0x7FFFFFFF),                         // a count beyond the file
      D(896) + D(1) + D(1) + D(7) + D(1) + Str("x"),  // a number field no name has
      newer,
  };
  for (const std::string& k : kCases) {
    WriteFileBytes("g.dat", k);
    std::vector<cValInfo> v(1);
    v[0].m_strName = "keep";
    EXPECT_EQ(LoadCommonValInfo(v, "g.dat"), 0);
    // Even a failed load brings the list to 1000 entries, and the names it had stay in front.
    // LoadGValInfo below leaves the size alone.
    ASSERT_EQ(v.size(), 1000u);
    EXPECT_EQ(v[0].m_strName, "keep");
  }
  std::vector<cValInfo> v;
  EXPECT_EQ(LoadGValInfo(v, "missing.dat"), 0);
  EXPECT_TRUE(v.empty());
}

TEST_F(ValInfoTest, TheGameDropsCarriageReturns) {
  WriteFileBytes("g.dat", D(896) + D(1) + Name("a\r\nb"));
  std::vector<cValInfo> editor, game;
  ASSERT_EQ(LoadGValInfo(editor, "g.dat"), 1);
  EXPECT_EQ(editor[0].m_strName, "a\r\nb");
  // The second argument 1 selects the game's way of reading, in which "\r\n" arrives as "\n".
  cSerial::SetSerialVersion(896, 1);
  ASSERT_EQ(LoadGValInfo(game, "g.dat"), 1);
  EXPECT_EQ(game[0].m_strName, "a\nb");
  // The setting is shared by the whole program, so it goes back to the editor's mode.
  cSerial::SetSerialVersion(896, 0);
}

}  // namespace
