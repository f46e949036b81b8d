// Block entries: the record layout, the version-219 upgrade, validation,
// comparison and inheritance from both palettes.
#include "data_model/ed_block.h"

#include <gtest/gtest.h>

#include "data_model/palette_labels.h"
#include "tests/data_model/palette_fixture.h"
#include "tests/data_model/record_bytes.h"

namespace qvtest {
// Its samples are the file's own; the other record tests have theirs.
namespace ed_block {
namespace {

using namespace qvtest;

// The fixture adds nothing to PaletteTest; it gives the block tests a name of their own and lets
// them reach the two palettes as stage_ and g_CommonPlt. A test that needs palette entries fills
// them itself before it calls the code that looks them up.
class BlockTest : public PaletteTest {};

// The enumerated values sit at the top of what Validate() accepts (mark show 2, block type 2,
// ignore force 7, action 5), so a round trip can't reset them. SampleBytes() spells out the same
// values by hand, so the two must be changed together.
cEdBlock Sample() {
  cEdBlock b;
  b.m_byParentKind = 0;
  b.m_wParentIndex = 0;
  b.m_strName = "岩ソ";
  b.m_byCondMode = 1;
  b.m_bCondOnce = 1;
  b.m_wGraphicNo = 300;
  b.m_byGraphicKind = 4;
  b.m_wFrame = 999;
  b.m_bFront = 1;
  b.m_bTransparent = 1;
  b.m_byMarkShow = 2;
  b.m_wMark = 119;
  b.m_byBlockType = 2;
  b.m_byIgnoreForce = 7;
  b.m_byAction = 5;
  b.m_nActionX = -999;
  b.m_bNoSummon = 1;
  b.m_wCellX = 511;
  b.m_wCellY = 3;
  b.m_bbInherit[10] = 1;
  b.m_vCond.resize(1);
  b.m_vCond[0].m_byKind = 1;
  return b;
}

// The leading 18 counts the single values up to the string count, so a new one changes both.
// strFlags must bring its own length prefix, which lets a test store a flag array of another size.
std::string SampleBytes(const std::string& strFlags) {
  cCond cond;
  cond.m_byKind = 1;
  return D(18) + B(0) + W(0) + B(1) + B(1) + W(300) + B(4) + W(999) + B(1) + B(1) + B(2) + W(119) + B(2) +
         B(7) + B(5) + D(-999) + B(0) + W(0) + B(1) + D(1) + Str("岩ソ") + W(511) + W(3) + strFlags + D(1) +
         WriteBytes(cond);
}

TEST_F(BlockTest, Defaults) {
  cEdBlock b;
  // Block type 1 and ignore force 255 are also what Validate() falls back to for values out of
  // range.
  EXPECT_EQ(b.m_byBlockType, 1);
  EXPECT_EQ(b.m_byIgnoreForce, 255);
  EXPECT_EQ(b.m_wGraphicNo, 0);
  EXPECT_EQ(b.m_bbInherit, std::vector<uint8_t>(11, 0));
  EXPECT_TRUE(b.m_vCond.empty());
}

TEST_F(BlockTest, LayoutRoundTrip) {
  cEdBlock b = Sample();
  // Ten clear flags and a set one match m_bbInherit[10] in the sample.
  const std::string flags = D(11) + std::string(10, '\0') + B(1);
  EXPECT_EQ(WriteBytes(b), SampleBytes(flags));
  cEdBlock r;
  ASSERT_TRUE(ReadBytesAs(r, SampleBytes(flags), 896));
  EXPECT_EQ(r, b);
  // The comparison skips the cells, so they need checks of their own.
  EXPECT_EQ(r.m_wCellX, 511);
  EXPECT_EQ(r.m_wCellY, 3);
  EXPECT_EQ(r.m_vCond.size(), 1u);
}

// The condition array stands right behind the flags, so a reader has to consume all 40 stored
// bytes even though it keeps 11. Stored arrays that are too short are filled up with zeros: three
// flags 1, 0, 1 are followed by eight clear ones.
TEST_F(BlockTest, FlagArraysOfAnySizeComeOutWithElevenFlags) {
  const struct {
    std::string stored;
    std::vector<uint8_t> flags;
  } cases[] = {
      {D(3) + B(1) + B(0) + B(1), {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {D(40) + std::string(40, '\1'), std::vector<uint8_t>(11, 1)},
      {D(0), std::vector<uint8_t>(11, 0)},
  };
  for (const auto& c : cases) {
    cEdBlock r;
    ASSERT_TRUE(ReadBytesAs(r, SampleBytes(c.stored), 896));
    EXPECT_EQ(r.m_bbInherit, c.flags);
  }
}

// Only graphic kind 3 moves, by one and no further than 119: 5 becomes 6, while 119 stays and 200
// ends at 119. Kind 0 keeps its 5, and so does kind 3 from version 219 on.
TEST_F(BlockTest, ShotGraphicsMoveUpBeforeVersion219) {
  const struct {
    uint32_t version;
    uint8_t kind;
    uint16_t no, expected;
  } cases[] = {
      {218, 3, 5, 6}, {218, 3, 119, 119}, {218, 3, 200, 119}, {218, 0, 5, 5}, {219, 3, 5, 5},
  };
  for (const auto& c : cases) {
    cEdBlock b;
    b.m_byGraphicKind = c.kind;
    b.m_wGraphicNo = c.no;
    cEdBlock r = ThroughVersion(b, c.version);
    // The cast makes the kind print as a number, not as a character.
    EXPECT_EQ(r.m_wGraphicNo, c.expected) << c.version << " " << int(c.kind) << " " << c.no;
  }
}

TEST_F(BlockTest, EmptyEntryIsWrittenWithoutCollisionAndSummonGuard) {
  cEdBlock b;
  b.m_byBlockType = 2;
  b.m_bNoSummon = 1;
  // The bytes don't matter here. Writing normalises the entry itself, and the checks look at what
  // that left in b.
  WriteBytes(b);
  EXPECT_EQ(b.m_byBlockType, 0);
  EXPECT_EQ(b.m_bNoSummon, 0);
}

// Each value lies one past the last accepted one, except the two indices, which fall together with
// their palette or parent kind.
TEST_F(BlockTest, ValidateBringsEnumerationsIntoTheirTables) {
  cEdBlock b;
  b.m_wGraphicNo = 1;
  b.m_byCondMode = 2;
  b.m_byGraphicKind = 5;
  b.m_bTransparent = 2;
  b.m_byMarkShow = 3;
  b.m_byBlockType = 3;
  b.m_byIgnoreForce = 8;
  b.m_byAction = 6;
  b.m_byItemPlt = 3;
  b.m_wItemIndex = 4;
  b.m_byParentKind = 3;
  b.m_wParentIndex = 1;
  b.Validate();
  EXPECT_EQ(b.m_byCondMode, 0);
  EXPECT_EQ(b.m_byGraphicKind, 0);
  EXPECT_EQ(b.m_bTransparent, 0);
  EXPECT_EQ(b.m_byMarkShow, 0);
  EXPECT_EQ(b.m_byBlockType, 1);
  EXPECT_EQ(b.m_byIgnoreForce, 255);
  EXPECT_EQ(b.m_byAction, 0);
  EXPECT_EQ(b.m_byItemPlt, 0);
  EXPECT_EQ(b.m_wItemIndex, 0);
  EXPECT_EQ(b.m_byParentKind, 0);
  EXPECT_EQ(b.m_wParentIndex, 0);

  // The last values in range have to survive, which pins the limits from the other side.
  b.m_byIgnoreForce = 7;
  b.m_byBlockType = 2;
  b.Validate();
  EXPECT_EQ(b.m_byIgnoreForce, 7);
  EXPECT_EQ(b.m_byBlockType, 2);
}

TEST_F(BlockTest, ComparisonIgnoresCellsAndEmptyEntries) {
  cEdBlock a, b;
  b.m_strName = "x";
  b.m_byAction = 3;
  b.m_bbInherit[0] = 1;
  // Name, action and flags differ, yet with graphic number 0 on both sides neither counts.
  EXPECT_EQ(a, b);  // both empty
  a = Sample();
  b = Sample();
  b.m_wCellX = 1;
  b.m_wCellY = 2;
  EXPECT_EQ(a, b);
  b.m_bbInherit[3] = 1;
  EXPECT_NE(a, b);
  b = Sample();
  b.m_vCond[0].m_nValue = 1;
  EXPECT_NE(a, b);
}

// Palette 2 is the stage and 1 the common one; an index must be below the palette's size, so 9 of
// 10 stays and 10 goes. A failed check clears palette and index together. Palette 0 is not looked
// up, so its index 50 stays.
TEST_F(BlockTest, ObtainedItemReferenceIsCheckedAgainstItsPalette) {
  Fill(stage_.m_vItem, 10);
  Fill(g_CommonPlt.m_vItem, 3);
  const struct {
    uint8_t plt;
    uint16_t index;
    bool kept;
  } cases[] = {{2, 10, false}, {2, 9, true}, {1, 3, false}, {1, 2, true}, {0, 50, true}};
  for (const auto& c : cases) {
    cEdBlock b;
    b.m_byItemPlt = c.plt;
    b.m_wItemIndex = c.index;
    b.ValidateItem();
    EXPECT_EQ(b.m_byItemPlt, c.kept ? c.plt : 0) << int(c.plt) << "/" << c.index;
    EXPECT_EQ(b.m_wItemIndex, c.kept ? c.index : 0);
  }
}

TEST_F(BlockTest, InheritsEveryGroupFromTheParent) {
  cEdBlock parent = Sample();
  // The sample's own flag 10 is cleared, so flags found in the child can only come from the call.
  parent.m_bbInherit.assign(11, 0);
  parent.m_byItemPlt = 1;
  parent.m_wItemIndex = 1;
  Fill(g_CommonPlt.m_vBlock, 3);
  g_CommonPlt.m_vBlock[2] = parent;

  cEdBlock e;
  InitInherit(e, kEntryBlock, kParentCommon, 2, std::vector<uint8_t>(11, 1));
  EXPECT_EQ(e.m_byParentKind, kParentCommon);
  EXPECT_EQ(e.m_wParentIndex, 2);
  // The child should equal the parent's data except for the link and the flags, which are its own.
  cEdBlock expected = parent;
  expected.m_byParentKind = kParentCommon;
  expected.m_wParentIndex = 2;
  expected.m_bbInherit.assign(11, 1);
  EXPECT_EQ(e, expected);
  // The parent's cell is 511, so a 0 here shows it was not copied; the comparison above would not
  // notice.
  EXPECT_EQ(e.m_wCellX, 0);  // cells are never inherited

  // Only group 6 (block type) from stage entry 1.
  Fill(stage_.m_vBlock, 2);
  stage_.m_vBlock[1].m_byBlockType = 2;
  stage_.m_vBlock[1].m_strName = "stage";
  std::vector<uint8_t> flags(11, 0);
  flags[6] = 1;
  cEdBlock f;
  f.m_wGraphicNo = 7;
  InitInherit(f, kEntryBlock, kParentStage, 1, flags);
  EXPECT_EQ(f.m_byBlockType, 2);
  // The parent is named "stage", but the name's group was not asked for.
  EXPECT_EQ(f.m_strName, "");
  EXPECT_EQ(f.m_wGraphicNo, 7);

  // An index beyond the palette: no parent, no flags.
  cEdBlock g;
  // The stage palette holds entries 0 and 1, so 2 is the first index beyond it.
  InitInherit(g, kEntryBlock, kParentStage, 2, std::vector<uint8_t>(11, 1));
  EXPECT_EQ(g.m_byParentKind, 0);
  EXPECT_EQ(g.m_wParentIndex, 0);
  EXPECT_EQ(g.m_bbInherit, std::vector<uint8_t>(11, 0));
}

}  // namespace
}  // namespace ed_block
}  // namespace qvtest
