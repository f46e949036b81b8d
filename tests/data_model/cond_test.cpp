// Conditions: their layouts at the version gates, the upgrade steps of old
// files, the comparisons and the combination of condition arrays.
#include "data_model/cond.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "tests/data_model/record_bytes.h"

namespace qvtest {
// Its samples are the file's own; the other record tests have theirs.
namespace cond {
namespace {

using namespace qvtest;

// Checks how conditions and condition lists are stored, upgraded from older file versions and
// evaluated. Layout tests compare written bytes with hand-built ones and read bodies under a
// chosen version. The upgrade table passes prepared records through the versions on both sides of
// each gate. The evaluation tests use plain values and a small callback in place of game state.
// The serial version is static state that reading and writing depend on, so the fixture sets it to
// 896 before each of its tests; the plain TEST cases do no serializing.
class CondTest : public ::testing::Test {
 protected:
  void SetUp() override { cSerial::SetSerialVersion(896, 0); }
};

// Gives each member a value other than its default, so that one left out of writing, reading or
// comparing is noticed. -70000 needs the full four bytes, and -15 shows that the two-byte variable
// keeps its sign.
cCond Sample() {
  cCond c;
  c.m_byKind = 4;
  c.m_nValue = -70000;
  c.m_nRandMin = -3;
  c.m_nRandMax = 300;
  c.m_bySubject = 5;
  c.m_byStatus = 2;
  c.m_byLeftType = 1;
  c.m_byLeftScope = 1;
  c.m_sVar = 999;
  c.m_byRightType = 3;
  c.m_byRightSubject = 4;
  c.m_byRightStatus = 16;
  c.m_byRightScope = 1;
  c.m_sRightVar = -15;
  c.m_byCompare = 6;
  c.m_bPercent = 1;
  c.m_byLeftCoord = 2;
  c.m_byRightCoord = 1;
  c.m_byLeftAnchor = 2;
  c.m_byRightAnchor = 1;
  c.m_byAxis = 6;
  return c;
}

TEST_F(CondTest, CurrentLayout) {
  cCond c = Sample();
  // The leading 21 is the number of values that follow, from the kind to the axis. A new member
  // changes this count as well as the bytes.
  const std::string bytes = D(21) + B(4) + D(-70000) + D(-3) + D(300) + B(5) + B(2) + B(1) + B(1) + W(999) +
                            B(3) + B(4) + B(16) + B(1) + W(-15) + B(6) + B(1) + B(2) + B(1) + B(2) + B(1) +
                            B(6) + D(0);
  EXPECT_EQ(WriteBytes(c), bytes);
  cCond r;
  ASSERT_TRUE(ReadBytesAs(r, bytes, 896));
  EXPECT_EQ(r, c);
  // The axis is the last value in the record. Changing it alone must be enough to make two
  // conditions differ.
  r.m_byAxis = 0;
  EXPECT_NE(r, c);
}

TEST_F(CondTest, OlderLayouts) {
  // Before 110: two 2-byte values where subject and status are now, thrown away.
  cCond c;
  ASSERT_TRUE(ReadBytesAs(c, D(7) + B(3) + D(12) + W(0x1234) + W(0x5678) + B(2) + B(1) + B(4) + D(0), 109));
  EXPECT_EQ(c.m_byKind, 3);
  EXPECT_EQ(c.m_nValue, 12);
  // The two discarded words still have to be read past. Otherwise the comparison would be taken
  // from the bytes of 0x1234.
  EXPECT_EQ(c.m_byCompare, 2);
  EXPECT_EQ(c.m_bPercent, 1);
  EXPECT_EQ(c.m_byAxis, 4);
  EXPECT_EQ(c.m_bySubject, 0);
  EXPECT_EQ(c.m_byStatus, 0);
  // Members that the old layout lacks keep the default they were constructed with.
  EXPECT_EQ(c.m_nRandMax, 0);

  // Before 43 there is no percent flag either.
  cCond c42;
  // Six values instead of seven: the byte after the comparison is already the axis, so the 3 must
  // not end up in the percent flag.
  ASSERT_TRUE(ReadBytesAs(c42, D(6) + B(1) + D(7) + W(0) + W(0) + B(1) + B(3) + D(0), 42));
  EXPECT_EQ(c42.m_byCompare, 1);
  EXPECT_EQ(c42.m_bPercent, 0);
  EXPECT_EQ(c42.m_byAxis, 3);

  // 110 to 882: all but the coordinate types and anchors.
  const std::string mid = B(1) + D(2) + D(3) + D(4) + B(0) + B(0) + B(0) + B(0) + W(9) + B(0) + B(0) + B(0) +
                          B(0) + W(0) + B(3) + B(0);
  // The part in mid holds 16 values, and the axis makes 17. The two coordinate types of version
  // 883 go in front of the axis and make 19, so the place of the axis moves with the version.
  cCond c882;
  ASSERT_TRUE(ReadBytesAs(c882, D(17) + mid + B(5) + D(0), 882));
  EXPECT_EQ(c882.m_sVar, 9);
  EXPECT_EQ(c882.m_byAxis, 5);
  // 883 to 892: the coordinate types, not the anchors.
  cCond c892;
  ASSERT_TRUE(ReadBytesAs(c892, D(19) + mid + B(1) + B(2) + B(5) + D(0), 892));
  EXPECT_EQ(c892.m_byLeftCoord, 1);
  EXPECT_EQ(c892.m_byRightCoord, 2);
  EXPECT_EQ(c892.m_byAxis, 5);
}

// One upgrade step, seen from both sides of its gate. A file also goes through the later steps, so
// the expected values on either side include those that still apply.
struct UpgradeRow {
  uint32_t dwVersion;  // the step applies to files older than this
  const char* pWhat;
  std::function<void(cCond&)> setup;
  std::function<void(const cCond&)> checkBefore;  // read from version - 1
  std::function<void(const cCond&)> checkAt;      // read from version
};

TEST_F(CondTest, UpgradeStepsOneVersionBeforeAndAt) {
  const UpgradeRow rows[] = {
      {160, "distance kind renumbered, then its later steps", [](cCond& c) { c.m_byKind = 5; },
       [](const cCond& c) {
         EXPECT_EQ(c.m_byKind, 7);
         // The right type and subject are filled in by the step for files before 746, which looks
         // for kind 7. It finds this record only because the renumbering from 5 to 7 has run
         // first, so the order of the steps matters.
         EXPECT_EQ(c.m_byRightType, 1);
         EXPECT_EQ(c.m_byRightSubject, 1);
       },
       [](const cCond& c) {
         EXPECT_EQ(c.m_byKind, 5);
         EXPECT_EQ(c.m_byRightType, 0);
       }},
      {161, "situation 2 comparison toggled",
       [](cCond& c) {
         c.m_byKind = 6;
         // The comparison is left at its default 0, so a toggled one reads as 1.
         c.m_byStatus = 2;
       },
       [](const cCond& c) { EXPECT_EQ(c.m_byCompare, 1); },
       [](const cCond& c) { EXPECT_EQ(c.m_byCompare, 0); }},
      {168, "status inserted at 10",
       [](cCond& c) {
         c.m_byKind = 4;
         c.m_byStatus = 10;
         c.m_byRightType = 2;
         c.m_byRightStatus = 10;
       },
       // 10 -> 11 (168) -> 12 (203) -> 14 (883)
       [](const cCond& c) {
         EXPECT_EQ(c.m_byStatus, 14);
         EXPECT_EQ(c.m_byRightStatus, 14);
       },
       [](const cCond& c) {
         // From 168 on, the first insertion no longer applies: 10 becomes 11 at 203 and 13 at 883,
         // where two statuses are inserted.
         EXPECT_EQ(c.m_byStatus, 13);
         EXPECT_EQ(c.m_byRightStatus, 13);
       }},
      {203, "status inserted at 5",
       [](cCond& c) {
         c.m_byKind = 4;
         // From 202 the status goes 5 to 6 at 203 and then to 8 at 883. From 203 it stays 5,
         // because it lies below the insertion point 6 of the 883 step.
         c.m_byStatus = 5;
       },
       [](const cCond& c) { EXPECT_EQ(c.m_byStatus, 8); },
       [](const cCond& c) { EXPECT_EQ(c.m_byStatus, 5); }},
      {210, "state inserted at 6",
       [](cCond& c) {
         c.m_byKind = 5;
         c.m_byStatus = 6;
       },
       [](const cCond& c) { EXPECT_EQ(c.m_byStatus, 7); },
       [](const cCond& c) { EXPECT_EQ(c.m_byStatus, 6); }},
      {657, "distance measured to the player",
       [](cCond& c) {
         c.m_byKind = 7;
         // The upgrade replaces the stored subject with 0. From 657 on, the 3 survives, which also
         // shows that the slot insertion at 767 leaves kind 7 alone.
         c.m_bySubject = 3;
       },
       [](const cCond& c) { EXPECT_EQ(c.m_bySubject, 0); },
       [](const cCond& c) { EXPECT_EQ(c.m_bySubject, 3); }},
      {745, "no range display",
       [](cCond& c) {
         c.m_byKind = 7;
         c.m_byLeftType = 2;
       },
       [](const cCond& c) { EXPECT_EQ(c.m_byLeftType, 0); },
       [](const cCond& c) { EXPECT_EQ(c.m_byLeftType, 2); }},
      {746, "range display members", [](cCond& c) { c.m_byKind = 7; },
       [](const cCond& c) {
         // Both members were 0 in the prepared record, so the 1s come from the upgrade step.
         EXPECT_EQ(c.m_byRightType, 1);
         EXPECT_EQ(c.m_byRightSubject, 1);
       },
       [](const cCond& c) {
         EXPECT_EQ(c.m_byRightType, 0);
         EXPECT_EQ(c.m_byRightSubject, 0);
       }},
      {767, "target slots inserted (status)",
       [](cCond& c) {
         c.m_byKind = 4;
         c.m_byLeftType = 1;
         c.m_bySubject = 2;
         c.m_byRightSubject = 3;
       },
       [](const cCond& c) {
         // Three slots are inserted at 2, so the old 2 becomes 5 and the old 3 becomes 6.
         EXPECT_EQ(c.m_bySubject, 5);
         EXPECT_EQ(c.m_byRightSubject, 6);
       },
       [](const cCond& c) {
         EXPECT_EQ(c.m_bySubject, 2);
         EXPECT_EQ(c.m_byRightSubject, 3);
       }},
      {767, "target slots inserted (state)",
       [](cCond& c) {
         c.m_byKind = 5;
         c.m_bySubject = 1;
         c.m_byRightSubject = 2;
       },
       [](const cCond& c) {
         // Subject 1 lies below the inserted slots and keeps its number, while 2 on the right side
         // moves to 5.
         EXPECT_EQ(c.m_bySubject, 1);
         EXPECT_EQ(c.m_byRightSubject, 5);
       },
       [](const cCond& c) { EXPECT_EQ(c.m_byRightSubject, 2); }},
      {883, "coordinate types and two statuses at 6",
       [](cCond& c) {
         c.m_byKind = 4;
         c.m_byStatus = 6;
         c.m_byLeftCoord = 1;
         c.m_byRightCoord = 1;
       },
       [](const cCond& c) {
         // Two statuses are inserted at 6, so 6 becomes 8. The coordinate types begin with 883, so
         // the 1s set above come back as 0.
         EXPECT_EQ(c.m_byStatus, 8);
         EXPECT_EQ(c.m_byLeftCoord, 0);
         EXPECT_EQ(c.m_byRightCoord, 0);
       },
       [](const cCond& c) {
         EXPECT_EQ(c.m_byStatus, 6);
         EXPECT_EQ(c.m_byLeftCoord, 1);
       }},
      {892, "anchors",
       [](cCond& c) {
         c.m_byKind = 4;
         c.m_byLeftAnchor = 1;
         c.m_byRightAnchor = 2;
       },
       [](const cCond& c) {
         EXPECT_EQ(c.m_byLeftAnchor, 0);
         EXPECT_EQ(c.m_byRightAnchor, 0);
       },
       [](const cCond& c) {
         EXPECT_EQ(c.m_byLeftAnchor, 1);
         EXPECT_EQ(c.m_byRightAnchor, 2);
       }},
  };
  for (const UpgradeRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.dwVersion) + " " + row.pWhat);
    cCond c;
    row.setup(c);
    // Both checks start from the same prepared record and differ only in the version, so a
    // difference between their results belongs to this gate.
    row.checkBefore(ThroughVersion(c, row.dwVersion - 1));
    row.checkAt(ThroughVersion(c, row.dwVersion));
  }
}

TEST_F(CondTest, OtherListsAreLeftAlone) {
  // Subject 2 was the system before 767: none of the character list steps apply.
  cCond c;
  c.m_byKind = 4;
  c.m_bySubject = 2;
  c.m_byStatus = 12;
  // Version 150 is older than the status insertions at 168, 203 and 883. A character status of 12
  // would have gone to 13, 14 and then 16. The system is subject 2 for the first two insertions
  // and 5 for the last, so each step has to test the number in use at its own point.
  cCond r = ThroughVersion(c, 150);
  EXPECT_EQ(r.m_bySubject, 5);
  EXPECT_EQ(r.m_byStatus, 12);
}

// The operands are 64 bits wide because a distance in dots can exceed 32 bits.
struct CompareCase {
  int nCompare;
  int64_t nLeft, nRight;
  int nExpected;
};

TEST(CondCompare, ComparisonsWithZeroNegativeAndExtremeOperands) {
  // Signs do not matter for multiples: -6 is a multiple of 3, and 6 of -3. The lowest value
  // divided by -1 overflows in C++, yet it has to count as a multiple. A comparison number outside
  // 0 to 7 gives 0 even for equal operands.
  const CompareCase cases[] = {
      {kCmpEqual, 5, 5, 1},
      {kCmpEqual, INT32_MIN, INT32_MIN, 1},
      {kCmpNotEqual, 5, 5, 0},
      {kCmpNotEqual, 0, -1, 1},
      {kCmpAtLeast, -1, -1, 1},
      {kCmpAtLeast, INT32_MIN, INT32_MAX, 0},
      {kCmpAtMost, INT32_MIN, INT32_MAX, 1},
      {kCmpAbove, 0, -1, 1},
      {kCmpBelow, -2, -1, 1},
      {kCmpBelow, 3, 3, 0},
      {kCmpMultiple, -6, 3, 1},
      {kCmpMultiple, 6, -3, 1},
      {kCmpMultiple, 7, 3, 0},
      {kCmpMultiple, 0, 5, 1},
      {kCmpMultiple, 7, 0, 1},  // no divisor: holds
      {kCmpNotMultiple, 7, 0, 0},
      {kCmpNotMultiple, 7, 3, 1},
      {kCmpMultiple, INT32_MIN, -1, 1},
      {kCmpNotMultiple, INT32_MIN, -1, 0},
      {kCmpMultiple, INT32_MIN, 3, 0},
      {kCmpMultiple, INT32_MIN, INT32_MIN, 1},
      {kCmpMultiple, INT64_MIN, -1, 1},
      {kCmpMultiple, INT64_MIN, INT64_MIN, 1},
      {kCmpNotMultiple, INT64_MAX, INT64_MIN, 1},
      {8, 1, 1, 0},
      {-1, 1, 1, 0},
      {255, 1, 1, 0},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.nCompare) + ": " + std::to_string(c.nLeft) + " " +
                 std::to_string(c.nRight));
    EXPECT_EQ(CompareValues(c.nCompare, c.nLeft, c.nRight), c.nExpected);
  }
}

TEST(CondCompare, DistanceInDots) {
  cCond c;
  c.m_nValue = 3;
  c.m_sRightVar = -5;
  // One unit of the value is 16 dots and the right variable adds single dots: 3 * 16 - 5 = 43.
  EXPECT_EQ(c.DistanceDots(), 43);
  c.m_nValue = INT32_MAX;
  c.m_sRightVar = 15;
  // This is 34359738367, far beyond 32 bits, so the product must be formed in 64 bits.
  EXPECT_EQ(c.DistanceDots(), static_cast<int64_t>(INT32_MAX) * 16 + 15);
}

TEST(CondArray, ModesAndEmptyArrays) {
  // Stands in for the evaluation of one condition: a nonzero value means that it holds.
  auto value = [](const cCond& c) { return c.m_nValue != 0; };
  std::vector<cCond> none;
  std::vector<cCond> mixed(2);
  mixed[1].m_nValue = 1;
  std::vector<cCond> all(2);
  all[0].m_nValue = all[1].m_nValue = 1;

  // With no conditions there is none that fails, so mode All holds, and none that holds, so mode
  // Any does not.
  EXPECT_EQ(EvalCondArray(none, kCondModeAll, value), 1);
  EXPECT_EQ(EvalCondArray(none, kCondModeAny, value), 0);
  EXPECT_EQ(EvalCondArray(mixed, kCondModeAll, value), 0);
  EXPECT_EQ(EvalCondArray(mixed, kCondModeAny, value), 1);
  EXPECT_EQ(EvalCondArray(all, kCondModeAll, value), 1);
  // Mode 2 is neither of the two known modes and gives 0 even though both conditions hold.
  EXPECT_EQ(EvalCondArray(all, 2, value), 0);

  // A flow's empty basic conditions hold even in mode 1; the once flag latches.
  bool bHeld = false;
  // The same arguments give 0 in the plain array evaluation above.
  EXPECT_EQ(EvalFlowCond(none, kCondModeAny, false, bHeld, value), 1);
  // These calls share bHeld, so their order matters. The failing one leaves it clear, the next
  // holds and sets it, and the third then returns 1 although its conditions fail. Without the once
  // flag the last call ignores the latch and returns 0.
  EXPECT_EQ(EvalFlowCond(mixed, kCondModeAll, true, bHeld, value), 0);
  EXPECT_EQ(EvalFlowCond(all, kCondModeAll, true, bHeld, value), 1);
  EXPECT_EQ(EvalFlowCond(mixed, kCondModeAll, true, bHeld, value), 1);
  EXPECT_EQ(EvalFlowCond(mixed, kCondModeAll, false, bHeld, value), 0);

  cCondList list;
  list.m_byMode = kCondModeAny;
  list.m_vCond = mixed;
  EXPECT_EQ(list.Eval(value), 1);
}

TEST_F(CondTest, CondListLayoutAndArrayFromVersion766) {
  cCondList list;
  list.m_bUse = 1;
  list.m_byMode = 1;
  list.m_vCond.resize(1);
  list.m_vCond[0].m_byKind = 2;
  // The zeros stand for the members left at their defaults: 24 bytes from the value to the right
  // variable, then seven single bytes from the comparison to the axis.
  const std::string cond =
      D(21) + B(2) + std::string(4 + 4 + 4 + 2 + 2 + 2 + 4 + 2, '\0') + std::string(7, '\0') + D(0);
  // Two numbers and no string come first. The array follows with its own count and is not part of
  // the leading 2.
  const std::string bytes = D(2) + B(1) + B(1) + D(0) + D(1) + cond;
  EXPECT_EQ(WriteBytes(list), bytes);
  cCondList r;
  ASSERT_TRUE(ReadBytesAs(r, bytes, 896));
  EXPECT_EQ(r, list);

  // A version-765 list has no array and keeps the one it had.
  cCondList old;
  // Filled beforehand, so that a read which clears or resizes the array at version 765 would be
  // noticed.
  old.m_vCond.resize(3);
  ASSERT_TRUE(ReadBytesAs(old, D(2) + B(1) + B(0) + D(0), 765));
  EXPECT_EQ(old.m_bUse, 1);
  EXPECT_EQ(old.m_vCond.size(), 3u);

  cCondList other = list;
  // Lists must differ both when a condition's content changes and when only their number does.
  other.m_vCond[0].m_nValue = 1;
  EXPECT_NE(other, list);
  other = list;
  other.m_vCond.clear();
  EXPECT_NE(other, list);
}

TEST_F(CondTest, DamagedArrayLeavesTheFileBad) {
  // A count far beyond the bytes left is refused before anything is allocated.
  cCondList r;
  // The part in front of the count is well formed, so the refusal is due to the count of
  // 1073741824 conditions alone.
  EXPECT_FALSE(ReadBytesAs(r, D(2) + B(1) + B(0) + D(0) + D(0x40000000), 896));
}

TEST(CondLabels, TablesEndInTheirEmptyLabel) {
  const cLabelTable* tables[] = {&g_strCondMode,    &g_strDistTarget,   &g_strDistAxis,
                                 &g_strDistIn,      &g_strRangeShow,    &g_strCharaState,
                                 &g_strSubjectHero, &g_strSubjectChara, &g_strSubjectHeroChara};
  // Paired with the tables by position, and the loop runs over this array. A new table needs its
  // size at the same place, or it goes unchecked.
  const int sizes[] = {2, 5, 7, 2, 3, 5, 6, 5, 5};
  for (size_t i = 0; i < sizeof(sizes) / sizeof(sizes[0]); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tables[i]->Count(), sizes[i]);
    EXPECT_EQ(tables[i]->Size(), sizes[i] + 1);
    EXPECT_STREQ(tables[i]->At(sizes[i]), "");
  }
  // The kind table starts with its empty label (no condition) instead.
  EXPECT_EQ(g_strCondKind.Size(), 8);
  EXPECT_STREQ(g_strCondKind.At(0), "");
  EXPECT_STREQ(g_strCondKind.At(7), "距離条件");
  EXPECT_STREQ(g_strCondKind.At(8), "");
  EXPECT_STREQ(g_strSubjectHero.At(0), "主人公");
}

}  // namespace
}  // namespace cond
}  // namespace qvtest
