// Project options: defaults, the file layout, and files of older versions
// with their dropped members and inserted inherit groups.
#include "data_model/prj_option.h"

#include <gtest/gtest.h>

#include "tests/data_model/palette_fixture.h"
#include "tests/data_model/record_bytes.h"

namespace {

using namespace qvtest;

// Project options are checked for their defaults, their byte layout, and the way old or
// out-of-range files are brought into today's form. Flags and FlagBytes build flag arrays and
// their stored form, and OldHead builds the part of an old file that comes before them; a test
// joins the pieces and reads them with ReadBytesAs under a chosen version. Where options only have
// to pass through a version, ThroughVersion is used instead. The palette fixture puts the global
// palettes and options back after each test.
class PrjOptionTest : public PaletteTest {};

// The listed groups get the opposite of v, so Flags(11, 1, {1}) is eleven ones with a zero at
// group 1. Because of the 1 - v, v has to be 0 or 1.
std::vector<uint8_t> Flags(size_t n, uint8_t v, std::initializer_list<int> other) {
  std::vector<uint8_t> f(n, v);
  for (int g : other) f[static_cast<size_t>(g)] = static_cast<uint8_t>(1 - v);
  return f;
}

// The count is the array's own size and not the group count, which lets a test store arrays that
// are too short or too long.
std::string FlagBytes(const std::vector<uint8_t>& f) {
  return D(static_cast<int64_t>(f.size())) + std::string(f.begin(), f.end());
}

// The parts of a file of an older version, before its flag arrays.
std::string OldHead(uint32_t v, bool bRel1Plt) {
  std::string nums = D(1234) + D(0) + D(0) + D(0);  // the dropped 4 bytes, relation 0
  int n = 4;
  // n is the count written in front of the numbers and has to grow with them: 8 without relation
  // 1, 11 with it.
  if (bRel1Plt) {
    nums += D(1) + D(0) + D(1);
    n += 3;
  }
  nums += D(2) + D(0) + D(2) + D(1);  // relation 2, automatic game path
  n += 4;
  // Four strings are stored, and only the last, the game path, is checked after reading.
  std::string strs = D(4) + Str("x") + Str("") + Str("y") + Str("game.exe");
  std::string head = D(n) + nums + strs;
  // From version 71 on, eleven records of five numbers and no strings stand here, and the reader
  // has to get past them to reach the flags.
  if (v >= 71) {
    for (int i = 0; i < 11; ++i) head += D(5) + D(1) + D(10) + D(20) + D(30) + D(40) + D(0);
  }
  return head;
}

TEST_F(PrjOptionTest, Defaults) {
  cPrjOption o;
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(o.DefInheritPlt[0][k], 0u);
    EXPECT_EQ(o.DefInheritPlt[1][k], 1u);
    EXPECT_EQ(o.DefInheritPlt[2][k], 2u);
  }
  EXPECT_EQ(o.m_bAutoGamePath, 1u);
  EXPECT_EQ(o.m_strGamePath, "");
  EXPECT_EQ(o.m_nOldStageFile, 2u);
  EXPECT_EQ(o.m_DefBlock.m_wGraphicNo, 1);
  EXPECT_EQ(o.m_DefChara.m_wGraphicNo, 1);
  EXPECT_EQ(o.m_DefChara.m_nHP, 10);
  EXPECT_EQ(o.m_DefItem.m_wGraphicNo, 1);
  EXPECT_EQ(o.DefInheritCheck[0][0], std::vector<uint8_t>(11, 0));
  EXPECT_EQ(o.DefInheritCheck[0][1], std::vector<uint8_t>(37, 0));
  EXPECT_EQ(o.DefInheritCheck[0][2], std::vector<uint8_t>(13, 0));
  // Relation 0 inherits nothing by default. Relations 1 and 2 inherit everything but group 1 of
  // blocks and items and groups 4, 5, 33 and 35 of characters.
  for (int r = 1; r < 3; ++r) {
    EXPECT_EQ(o.DefInheritCheck[r][0], Flags(11, 1, {1}));
    EXPECT_EQ(o.DefInheritCheck[r][1], Flags(37, 1, {4, 5, 33, 35}));
    EXPECT_EQ(o.DefInheritCheck[r][2], Flags(13, 1, {1}));
  }
}

TEST_F(PrjOptionTest, CurrentLayoutRoundTrip) {
  cPrjOption o;
  o.DefInheritPlt[1][2] = 0;
  o.m_bAutoGamePath = 0;
  o.m_strGamePath = "C:\\ゲーム\\Quorvane_Game.exe";
  o.m_nOldStageFile = 1;
  o.m_DefChara.m_nHP = 55;
  o.DefInheritCheck[2][1][36] = 0;
  // The eleven numbers are the nine of DefInheritPlt, relation by relation, with the changed
  // [1][2] = 0 in sixth place, then m_bAutoGamePath 0 and m_nOldStageFile 1. A single string
  // follows them.
  std::string bytes = D(11) + D(0) + D(0) + D(0) + D(1) + D(1) + D(0) + D(2) + D(2) + D(2) + D(0) + D(1) +
                      D(1) + Str(o.m_strGamePath) + WriteBytes(o.m_DefBlock) + WriteBytes(o.m_DefChara) +
                      WriteBytes(o.m_DefItem);
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 3; ++k) bytes += FlagBytes(o.DefInheritCheck[r][k]);
  }
  EXPECT_EQ(WriteBytes(o), bytes);

  ASSERT_EQ(o.Save("PrjOption.dat"), 1);
  cPrjOption r;
  ASSERT_EQ(r.Load("PrjOption.dat"), 1);
  EXPECT_EQ(WriteBytes(r), bytes);
  EXPECT_EQ(r.m_DefChara.m_nHP, 55);
}

TEST_F(PrjOptionTest, Version60HasNoRelationOneAndNoDefaultRecords) {
  std::string bytes = OldHead(60, false);
  std::vector<uint8_t> block(9, 0), chara(30, 0), item(10, 0);
  block[5] = 1;  // moves to 6 when group 5 is inserted
  // Only two rounds, since this version stores no relation 1: the first is read as relation 0 and
  // the second as relation 2, while relation 1 keeps its defaults.
  for (int r = 0; r < 2; ++r) bytes += FlagBytes(block) + FlagBytes(chara) + FlagBytes(item);
  cPrjOption o;
  ASSERT_TRUE(ReadBytesAs(o, bytes, 60));
  EXPECT_EQ(o.DefInheritPlt[1][0], 1u);
  EXPECT_EQ(o.DefInheritCheck[1][0], Flags(11, 1, {1}));
  EXPECT_EQ(o.DefInheritCheck[1][1], Flags(37, 1, {4, 5, 33, 35}));
  EXPECT_EQ(o.DefInheritCheck[1][2], Flags(13, 1, {1}));
  // Relation 0 takes the inserted groups as its own, relation 2 inherits them.
  EXPECT_EQ(o.DefInheritCheck[0][0], Flags(11, 0, {6}));
  // The stored 1 moves from 5 to 6 as in relation 0; the extra 1 at 5 is the inserted group.
  EXPECT_EQ(o.DefInheritCheck[2][0], Flags(11, 0, {5, 6}));
  // The positions are final ones. Thirty stored flags and five inserted make 35, and the last two
  // of the 37 are filled with 0.
  EXPECT_EQ(o.DefInheritCheck[2][1], Flags(37, 0, {3, 15, 21, 25, 29}));
  EXPECT_EQ(o.DefInheritCheck[0][1], std::vector<uint8_t>(37, 0));
  EXPECT_EQ(o.DefInheritCheck[2][2], Flags(13, 0, {7}));
  EXPECT_EQ(o.m_strGamePath, "game.exe");
  // The numbers of this file end with the automatic path, and the choice that is absent reads as
  // 0, not as the 2 of a new object.
  EXPECT_EQ(o.m_nOldStageFile, 0u);
  EXPECT_EQ(o.m_DefBlock.m_wGraphicNo, 1);
}

TEST_F(PrjOptionTest, Version104InsertsCharacterGroups) {
  std::string bytes = OldHead(104, true);
  std::vector<uint8_t> chara(33, 0);
  // Alternating values reveal a flag that lands one place off.
  for (int g = 0; g < 33; ++g) chara[static_cast<size_t>(g)] = static_cast<uint8_t>(g % 2);
  for (int r = 0; r < 3; ++r)
    bytes += FlagBytes(std::vector<uint8_t>(11, 1)) + FlagBytes(chara) + FlagBytes(Flags(13, 1, {}));
  cPrjOption o;
  ASSERT_TRUE(ReadBytesAs(o, bytes, 104));
  // Stored flags in their shifted places, the inserted ones set.
  std::vector<uint8_t> expected;
  for (int g = 0; g < 33; ++g) expected.push_back(static_cast<uint8_t>(g % 2));
  // The positions go upwards, each counting the flags inserted before it. Stored flag 2 stays at
  // 2, flag 3 moves to 4, flag 20 to 22 and the last one, 32, to 36. Another order would put the
  // ones in the wrong places.
  for (int pos : {3, 21, 25, 29}) expected.insert(expected.begin() + pos, 1);
  EXPECT_EQ(o.DefInheritCheck[1][1], expected);
  EXPECT_EQ(o.DefInheritCheck[1][1].size(), 37u);
  EXPECT_EQ(o.m_DefChara.m_wGraphicNo, 1);  // no default records before 120
}

TEST_F(PrjOptionTest, OldStageFileChoiceAndDefaultRecordsNeverInherit) {
  cPrjOption src;
  src.m_DefBlock.m_bbInherit.assign(11, 1);
  src.m_DefChara.m_bbInherit.assign(37, 1);
  src.m_DefItem.m_bbInherit.assign(13, 1);
  src.m_nOldStageFile = 1;
  // 141 is the last version without the old stage file choice, so the 1 set above comes back as 0,
  // while 142 keeps it.
  cPrjOption v141 = ThroughVersion(src, 141);
  EXPECT_EQ(v141.m_nOldStageFile, 0u);
  EXPECT_EQ(v141.m_DefBlock.m_bbInherit, std::vector<uint8_t>(11, 0));
  EXPECT_EQ(v141.m_DefChara.m_bbInherit, std::vector<uint8_t>(37, 0));
  EXPECT_EQ(v141.m_DefItem.m_bbInherit, std::vector<uint8_t>(13, 0));
  EXPECT_EQ(ThroughVersion(src, 142).m_nOldStageFile, 1u);
}

TEST_F(PrjOptionTest, FlagArraysAndValuesAreBroughtIntoRange) {
  cPrjOption o;
  // The palette numbers are 7 0 0, 0 1 9 and 2 1 0 for the three relations, followed by 1 for the
  // automatic path and 5 for the old stage file. 7, 9 and 5 are outside 0 to 2.
  std::string bytes = D(11) + D(7) + D(0) + D(0) + D(0) + D(1) + D(9) + D(2) + D(1) + D(0) + D(1) + D(5) +
                      D(1) + Str("game.exe") + WriteBytes(o.m_DefBlock) + WriteBytes(o.m_DefChara) +
                      WriteBytes(o.m_DefItem);
  for (int r = 0; r < 3; ++r) {
    // One array is too long, one too short and one empty, so that cutting, filling up and keeping
    // are all seen in the same file.
    bytes += FlagBytes(std::vector<uint8_t>(200, 1)) + FlagBytes(std::vector<uint8_t>(2, 1)) + D(0);
  }
  ASSERT_TRUE(ReadBytesAs(o, bytes, 896));
  EXPECT_EQ(o.DefInheritCheck[0][0], std::vector<uint8_t>(11, 1));
  // The 200 flags are cut to eleven, and the two character flags are filled up with zeros to 37.
  EXPECT_EQ(o.DefInheritCheck[0][1], Flags(37, 0, {0, 1}));
  EXPECT_EQ(o.DefInheritCheck[0][2], std::vector<uint8_t>(13, 0));  // count 0 kept the Init flags
  EXPECT_EQ(o.DefInheritPlt[0][0], 0u);                             // 7 is no palette
  EXPECT_EQ(o.DefInheritPlt[1][0], 0u);
  EXPECT_EQ(o.DefInheritPlt[1][2], 1u);  // 9 is no palette
  EXPECT_EQ(o.DefInheritPlt[2][0], 2u);
  EXPECT_EQ(o.DefInheritPlt[2][1], 1u);  // a parent kind, though the editor offers it only elsewhere
  EXPECT_EQ(o.DefInheritPlt[2][2], 0u);
  EXPECT_EQ(o.m_nOldStageFile, 1u);  // 5 is no choice: the older file is kept, never deleted
}

TEST_F(PrjOptionTest, StoredValuesOfTheTablesAreNeverChanged) {
  // Bringing values into range must not touch valid ones, so the nine pairs of 0, 1 and 2 have to
  // come back as stored.
  for (uint32_t nOld : {0u, 1u, 2u}) {
    for (uint32_t nPlt : {0u, 1u, 2u}) {
      SCOPED_TRACE(testing::Message() << nOld << ", " << nPlt);
      cPrjOption o;
      o.m_nOldStageFile = nOld;
      for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) o.DefInheritPlt[r][k] = nPlt;
      }
      const cPrjOption r = ThroughVersion(o, 896);
      EXPECT_EQ(r.m_nOldStageFile, nOld);
      for (int rel = 0; rel < 3; ++rel) {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(r.DefInheritPlt[rel][k], nPlt);
      }
    }
  }
}

TEST_F(PrjOptionTest, GameProgramPathIsBounded) {
  cPrjOption o;
  // 259 characters and the ending zero fill a buffer of 260, which makes this the longest path
  // that is kept.
  o.m_strGamePath = std::string(259, 'a');
  cPrjOption kept = ThroughVersion(o, 896);
  EXPECT_EQ(kept.m_strGamePath.size(), 259u);
  o.m_strGamePath = std::string(4000, 'a');
  std::string bytes = WriteBytes(o);
  // Writing empties a path that is too long in the object itself, not just in the bytes.
  EXPECT_EQ(o.m_strGamePath, "");
  cPrjOption r;
  std::string longPath = std::string(4000, 'b');
  cPrjOption src;
  src.m_strGamePath = "x";
  bytes = WriteBytes(src);
  const std::string strOld = Str("x");
  // Since writing would drop the long path, a short one is written and its stored form, length
  // included, is exchanged for that of 4000 characters. This way the reader meets the long path
  // too.
  bytes.replace(bytes.find(strOld), strOld.size(), Str(longPath));
  ASSERT_TRUE(ReadBytesAs(r, bytes, 896));
  EXPECT_EQ(r.m_strGamePath, "");
  EXPECT_NE(ReadFileBytes("report.txt").find("game program path"), std::string::npos);

  // Into the editor's path buffer, never past its end.
  char buf[260];
  r.m_strGamePath = std::string(259, 'c');
  EXPECT_EQ(r.CopyGamePath(buf, sizeof buf), 1);
  EXPECT_EQ(std::string(buf), r.m_strGamePath);
  // 260 characters need 261 places with the ending zero. The copy is refused and the buffer left
  // as an empty string, not filled with a path cut short.
  r.m_strGamePath += 'c';
  EXPECT_EQ(r.CopyGamePath(buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");
}

}  // namespace
