// The inheritance mechanism shared by the palette entries, on a small
// record with three groups.
#include "data_model/inherit.h"

#include <gtest/gtest.h>

#include "base/report.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

// An entry takes groups of fields from a parent entry, and cToy is the smallest record that can do
// so: a parent kind and index name the source, and three flags switch the three copiers of
// kToyCopier. The fixture holds a common palette of 4 entries and a stage palette of 6 with
// distinct numbers, so a copied value tells where it came from. Apply runs the copying, while
// ValidateParentRef, FitInheritFlags and SetInheritRef are checked for how they deal with bad
// references and flag arrays of the wrong size.
struct cToy {
  uint8_t m_byParentKind = 0;
  uint16_t m_wParentIndex = 0;
  std::vector<uint8_t> m_bbInherit = std::vector<uint8_t>(3, 0);
  int a = 0, b = 0, c = 0;
};

void CopyA(cToy& h, const cToy& p) {
  h.a = p.a;
}
void CopyB(cToy& h, const cToy& p) {
  h.b = p.b;
}
void CopyC(cToy& h, const cToy& p) {
  h.c = p.c;
}
// The position in this table is the group number, so flag 1 governs CopyB. The order must match
// the flags that the cases set.
const InheritCopier<cToy> kToyCopier[3] = {CopyA, CopyB, CopyC};

// The fields differ by factors of ten, so a value names its group: stage entry 5 is Parent(55),
// with a = 55, b = 550 and c = 5500.
cToy Parent(int n) {
  cToy t;
  t.a = n;
  t.b = n * 10;
  t.c = n * 100;
  return t;
}

class InheritTest : public ::testing::Test {
 protected:
  InheritTest() {
    for (int i = 0; i < 4; ++i) common_.push_back(Parent(i));
    for (int i = 0; i < 6; ++i) stage_.push_back(Parent(50 + i));
  }
  void Apply(cToy& e) { ApplyInheritFrom(e, common_, stage_, kToyCopier); }

  std::vector<cToy> common_;
  std::vector<cToy> stage_;
};

TEST_F(InheritTest, CopiesOnlyFlaggedGroupsFromTheNamedPalette) {
  struct Case {
    uint8_t kind;
    uint16_t index;
    std::vector<uint8_t> flags;
    int a, b, c;
  };
  const Case cases[] = {
      {1, 2, {1, 0, 1}, 2, -1, 200},   // common entry 2, groups 0 and 2
      {2, 5, {0, 1, 0}, -1, 550, -1},  // stage entry 5, group 1
      {1, 0, {1, 1, 1}, -1, -1, -1},   // entry 0 never acts as a parent
      {0, 3, {1, 1, 1}, -1, -1, -1},   // no parent palette
      {3, 1, {1, 1, 1}, -1, -1, -1},   // no such palette
  };
  for (const Case& c : cases) {
    cToy e;
    // -1 occurs in neither palette and therefore marks a group that was not copied.
    e.a = e.b = e.c = -1;
    e.m_byParentKind = c.kind;
    e.m_wParentIndex = c.index;
    e.m_bbInherit = c.flags;
    Apply(e);
    EXPECT_EQ(e.a, c.a) << int(c.kind) << "/" << c.index;
    EXPECT_EQ(e.b, c.b) << int(c.kind) << "/" << c.index;
    EXPECT_EQ(e.c, c.c) << int(c.kind) << "/" << c.index;
  }
}

TEST_F(InheritTest, ShrunkParentPaletteTurnsTheReferenceOff) {
  cToy e;
  e.m_byParentKind = kParentStage;
  e.m_wParentIndex = 5;
  e.m_bbInherit = {1, 1, 1};
  // Indexes 0 to 4 remain, so the reference to 5 now lies one past the end.
  stage_.resize(5);
  Apply(e);
  EXPECT_EQ(e.m_byParentKind, kParentNone);
  EXPECT_EQ(e.m_wParentIndex, 5);  // kept until validated
  EXPECT_EQ(e.a, 0);

  // Applying has already switched the kind off, so it is set again to let ValidateParentRef meet
  // the bad reference itself. Unlike Apply, it clears the index too.
  e.m_byParentKind = kParentStage;
  ValidateParentRef(e, common_.size(), stage_.size());
  EXPECT_EQ(e.m_byParentKind, kParentNone);
  EXPECT_EQ(e.m_wParentIndex, 0);

  cToy ok;
  ok.m_byParentKind = kParentCommon;
  ok.m_wParentIndex = 3;
  ValidateParentRef(ok, common_.size(), stage_.size());
  EXPECT_EQ(ok.m_byParentKind, kParentCommon);
  EXPECT_EQ(ok.m_wParentIndex, 3);
}

TEST_F(InheritTest, TheCopierTableBoundsTheWalkNotTheFlags) {
  cToy big;
  big.m_byParentKind = kParentCommon;
  big.m_wParentIndex = 3;
  big.m_bbInherit.assign(5000, 1);
  Apply(big);  // would run past the three copiers
  EXPECT_EQ(big.a, 3);
  EXPECT_EQ(big.c, 300);

  cToy small;
  small.m_byParentKind = kParentCommon;
  small.m_wParentIndex = 3;
  // One flag for three groups: the groups without a flag count as not inherited, so b keeps its 0.
  small.m_bbInherit.assign(1, 1);
  Apply(small);
  EXPECT_EQ(small.a, 3);
  EXPECT_EQ(small.b, 0);

  std::vector<uint8_t> flags(5000, 1);
  FitInheritFlags(flags, 3);
  EXPECT_EQ(flags, std::vector<uint8_t>({1, 1, 1}));
  // Fitting works both ways: 5000 flags were cut to three, and a single one is filled up with
  // zeros.
  flags.assign(1, 1);
  FitInheritFlags(flags, 3);
  EXPECT_EQ(flags, std::vector<uint8_t>({1, 0, 0}));
}

TEST_F(InheritTest, SetInheritRefTakesValidReferencesAndFitsTheFlags) {
  qvtest::TempDir dir;
  ErrLogSet(1, "ec.txt");
  // Boxes left from earlier are taken out first, so the checks below see only those this test
  // causes.
  qvtest::TakeShownBoxes();

  cToy e;
  SetInheritRef(e, common_.size(), stage_.size(), kParentStage, 4, {1, 0, 1}, 3);
  EXPECT_EQ(e.m_byParentKind, kParentStage);
  EXPECT_EQ(e.m_wParentIndex, 4);
  EXPECT_EQ(e.m_bbInherit, std::vector<uint8_t>({1, 0, 1}));
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());

  // A flag array of another size is reported to the authors, then fitted.
  SetInheritRef(e, common_.size(), stage_.size(), kParentCommon, 1, std::vector<uint8_t>(7, 1), 3);
  EXPECT_EQ(e.m_bbInherit, std::vector<uint8_t>({1, 1, 1}));
  auto boxes = qvtest::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("デフォルトの継承設定がおかしい？"), std::string::npos);

  // Kind 0 takes any index.
  SetInheritRef(e, common_.size(), stage_.size(), kParentNone, 999, {1, 1, 1}, 3);
  EXPECT_EQ(e.m_byParentKind, kParentNone);
  EXPECT_EQ(e.m_wParentIndex, 999);

  // With 4 common and 6 stage entries, indexes 4 and 6 are each one past the end; -1 is negative
  // and kind 3 names no palette. A refused reference clears kind, index and flags together,
  // whereas kind 0 above kept its 999.
  const struct { int kind, index; } invalid[] = {{1, 4}, {2, 6}, {1, -1}, {3, 1}};
  for (const auto& c : invalid) {
    cToy f;
    f.m_bbInherit = {1, 1, 1};
    SetInheritRef(f, common_.size(), stage_.size(), c.kind, c.index, {1, 1, 1}, 3);
    EXPECT_EQ(f.m_byParentKind, kParentNone) << c.kind << "/" << c.index;
    EXPECT_EQ(f.m_wParentIndex, 0);
    EXPECT_EQ(f.m_bbInherit, std::vector<uint8_t>({0, 0, 0}));
  }
  // The report setting and the shown boxes outlive this test, so both are cleared for the tests
  // that follow.
  ErrLogSet(0, "ec.txt");
  qvtest::TakeShownBoxes();
}

}  // namespace
