// The common palette and stage palette files, and inheritance passed on
// through a stage in its fixed order.
#include <gtest/gtest.h>

#include <filesystem>

#include "data_model/ed_palette.h"
#include "data_model/stage_palette.h"
#include "tests/data_model/palette_fixture.h"
#include "tests/data_model/record_bytes.h"

namespace {

using namespace qvtest;

// Palettes are carried through their files, and edits to a palette are followed into the entries
// that inherit from it. The common palette file has a version, two more numbers and then the
// block, character and item arrays; in the stage palette file the arrays come right after the
// version. Damaged files are loaded too, and the palette being loaded must then stay as it was.
// The inheritance tests refer to the global common palette or the fixture's stage palette, change
// the source, and pass the change on with InheritStage or InheritCommon.
const char kCommonPath[] = "data\\CommonPalette.tosva";
const char kStagePath[] = "data\\kavr\\test.kavr";

class PltFileTest : public PaletteTest {
 protected:
  void SetUp() override {
    PaletteTest::SetUp();
    // This makes "data" on the way, which the common palette file needs as well.
    std::filesystem::create_directories("data/kavr");
  }
};

// Entry 0 of each array stays the empty entry. Block 2 yields item 1 of the common palette, which
// exists here because m_vItem has two entries, so the sample holds no reference that validation
// would clear.
cEdPalette SamplePalette() {
  cEdPalette p;
  p.m_vBlock.resize(3);
  p.m_vBlock[1].m_wGraphicNo = 4;
  p.m_vBlock[1].m_strName = "土";
  p.m_vBlock[2].m_wGraphicNo = 9;
  p.m_vBlock[2].m_byItemPlt = 1;
  p.m_vBlock[2].m_wItemIndex = 1;
  p.m_vChara.resize(2);
  p.m_vChara[1].m_wGraphicNo = 1;
  p.m_vChara[1].m_nHP = 30;
  p.m_vItem.resize(2);
  p.m_vItem[1].m_wGraphicNo = 2;
  return p;
}

// The expected bytes of an array are its count and then each entry as it is written on its own.
// The array comes by value because WriteBytes gets its elements as non-const, and the caller's
// palette must not change.
template <class T>
std::string Array(std::vector<T> v) {
  std::string s = D(static_cast<int64_t>(v.size()));
  for (T& e : v) s += WriteBytes(e);
  return s;
}

TEST_F(PltFileTest, CommonPaletteFileLayoutAndRoundTrip) {
  cEdPalette p = SamplePalette();
  ASSERT_EQ(p.Save(kCommonPath), 1);
  const std::string bytes = ReadFileBytes("data/CommonPalette.tosva");
  EXPECT_EQ(bytes, D(896) + D(0) + D(0) + Array(p.m_vBlock) + Array(p.m_vChara) + Array(p.m_vItem));

  cEdPalette q;
  ASSERT_EQ(q.Load(kCommonPath), 1);
  EXPECT_EQ(q.m_vBlock, p.m_vBlock);
  EXPECT_EQ(q.m_vChara, p.m_vChara);
  EXPECT_EQ(q.m_vItem, p.m_vItem);
  // Equal bytes also cover a field that the comparisons above might leave out.
  ASSERT_EQ(q.Save("data\\again.tosva"), 1);
  EXPECT_EQ(ReadFileBytes("data/again.tosva"), bytes);
}

TEST_F(PltFileTest, ReadingCompletesResetsAndClearsFlags) {
  g_PrjOption.m_DefBlock.m_strName = "既定";
  cEdBlock first;
  first.m_wGraphicNo = 5;  // entry 0 must be the empty entry
  cEdChara c0, c1;
  c1.m_wGraphicNo = 1;
  // Loading the common palette must clear these flags, even though the reference beside them names
  // an entry that exists. 37 and 13 are the group counts of characters and items.
  c1.m_bbInherit.assign(37, 1);
  c1.m_byParentKind = kParentCommon;
  c1.m_wParentIndex = 1;
  cEdItem i0, i1, i2;
  i1.m_wGraphicNo = 1;
  i2.m_wGraphicNo = 2;
  i2.m_bbInherit.assign(13, 1);
  WriteFileBytes("data/CommonPalette.tosva", D(896) + D(0) + D(0) + Array(std::vector<cEdBlock>{first}) +
                                                 Array(std::vector<cEdChara>{c0, c1}) +
                                                 Array(std::vector<cEdItem>{i0, i1, i2}));
  cEdPalette p;
  ASSERT_EQ(p.Load(kCommonPath), 1);
  // The file holds a single block. Loading makes it the empty entry 0 and adds the project's
  // default block as entry 1, so one entry becomes two.
  ASSERT_EQ(p.m_vBlock.size(), 2u);
  EXPECT_EQ(p.m_vBlock[0].m_wGraphicNo, 0);
  EXPECT_EQ(p.m_vBlock[1], g_PrjOption.m_DefBlock);
  EXPECT_EQ(p.m_vBlock[1].m_strName, "既定");
  EXPECT_EQ(p.m_vChara[1].m_bbInherit, std::vector<uint8_t>(37, 0));
  EXPECT_EQ(p.m_vItem[2].m_bbInherit, std::vector<uint8_t>(13, 0));
}

TEST_F(PltFileTest, DamagedCommonPaletteLeavesThePaletteAsItWas) {
  cEdPalette p = SamplePalette();
  ASSERT_EQ(p.Save(kCommonPath), 1);
  const std::string good = ReadFileBytes("data/CommonPalette.tosva");
  // The cases are a file without its last three bytes, a block count of 0x40000000 with nothing
  // behind it, and version 897, one above the 896 that the fixture sets.
  const std::string cases[] = {
      good.substr(0, good.size() - 3),
      good.substr(0, 12) + D(0x40000000),
      D(897) + good.substr(4),
  };
  for (const std::string& bytes : cases) {
    WriteFileBytes("data/CommonPalette.tosva", bytes);
    cEdPalette q = SamplePalette();
    // The good file was saved before this change, so "keep" survives only if the failed load
    // replaced nothing.
    q.m_vBlock[1].m_strName = "keep";
    EXPECT_EQ(q.Load(kCommonPath), 0);
    EXPECT_EQ(q.m_vBlock.size(), 3u);
    EXPECT_EQ(q.m_vBlock[1].m_strName, "keep");
  }
}

TEST_F(PltFileTest, StagePaletteFileRoundTrip) {
  // Block 2 of the stage palette refers to common entry 2 below, so the common palette needs three
  // entries for that reference to be valid.
  Fill(g_CommonPlt.m_vBlock, 3);
  Fill(stage_.m_vBlock, 4);
  Fill(stage_.m_vChara, 2);
  Fill(stage_.m_vItem, 3);
  stage_.m_vBlock[2].m_byParentKind = kParentCommon;
  stage_.m_vBlock[2].m_wParentIndex = 2;
  stage_.m_vItem[1].m_strName = "a\r\nb";
  ASSERT_EQ(SaveStagePalette(stage_, kStagePath), 1);
  const std::string bytes = ReadFileBytes("data/kavr/test.kavr");
  EXPECT_EQ(bytes, D(896) + Array(stage_.m_vBlock) + Array(stage_.m_vChara) + Array(stage_.m_vItem));

  cPltArrays loaded;
  ASSERT_EQ(LoadStagePalette(loaded, kStagePath, 0), 1);
  EXPECT_EQ(loaded.m_vBlock, stage_.m_vBlock);
  EXPECT_EQ(loaded.m_vItem[1].m_strName, "a\r\nb");
  ASSERT_EQ(SaveStagePalette(loaded, "data\\kavr\\again.kavr"), 1);
  EXPECT_EQ(ReadFileBytes("data/kavr/again.kavr"), bytes);

  // With 1 as the last argument, loading turns "\r\n" into "\n"; with 0 above, the text came back
  // byte for byte.
  ASSERT_EQ(LoadStagePalette(loaded, kStagePath, 1), 1);
  EXPECT_EQ(loaded.m_vItem[1].m_strName, "a\nb");
}

TEST_F(PltFileTest, StagePaletteLoadTakesNothingFromABadFile) {
  Fill(stage_.m_vBlock, 3);
  Fill(stage_.m_vChara, 3);
  Fill(stage_.m_vItem, 3);
  ASSERT_EQ(SaveStagePalette(stage_, kStagePath), 1);
  const std::string good = ReadFileBytes("data/kavr/test.kavr");
  // The damage sits at different depths: the last byte gone, a count with no entries after it, a
  // version that is too new, and an end right where the first count belongs.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut short", good.substr(0, good.size() - 1)},
      {"huge count", D(896) + D(0x7FFFFFFF)},
      {"newer", D(897) + good.substr(4)},
      {"header only", D(896)},
  };
  for (const auto& c : cases) {
    WriteFileBytes("data/kavr/bad.kavr", c.bytes);
    cPltArrays plt;
    // Five entries against the three in the good file, so the size alone would show that something
    // was taken.
    Fill(plt.m_vBlock, 5);
    plt.m_vBlock[4].m_strName = "keep";
    EXPECT_EQ(LoadStagePalette(plt, "data\\kavr\\bad.kavr", 0), 0) << c.what;
    ASSERT_EQ(plt.m_vBlock.size(), 5u) << c.what;
    EXPECT_EQ(plt.m_vBlock[4].m_strName, "keep");
  }
  cPltArrays plt;
  EXPECT_EQ(LoadStagePalette(plt, "data\\kavr\\missing.kavr", 0), 0);
}

TEST_F(PltFileTest, StagePaletteLoadResetsEntryZero) {
  cPltArrays src;
  Fill(src.m_vBlock, 2);
  Fill(src.m_vChara, 2);
  Fill(src.m_vItem, 2);
  src.m_vBlock[0].m_wGraphicNo = 7;
  src.m_vChara[0].m_wGraphicNo = 7;
  // 300 flags are far more than the 37 groups; since entry 0 is reset as a whole, its flag array
  // must come back at its normal size.
  src.m_vChara[0].m_bbInherit.assign(300, 1);
  // Putting the bytes together by hand gets the wrong entry 0 into the file, whatever
  // SaveStagePalette might do with it.
  WriteFileBytes("data/kavr/zero.kavr",
                 D(896) + Array(src.m_vBlock) + Array(src.m_vChara) + Array(src.m_vItem));
  cPltArrays plt;
  ASSERT_EQ(LoadStagePalette(plt, "data\\kavr\\zero.kavr", 0), 1);
  EXPECT_EQ(plt.m_vBlock[0].m_wGraphicNo, 0);
  EXPECT_EQ(plt.m_vChara[0].m_wGraphicNo, 0);
  EXPECT_EQ(plt.m_vChara[0].m_bbInherit.size(), 37u);
  EXPECT_EQ(plt.m_vBlock[1].m_wGraphicNo, 1);
}

// The common palette's entry 1 is edited; a stage palette entry takes the
// name from it and a placed block takes the name from that stage entry.
TEST_F(PaletteTest, ChangesPassThroughTheStageInOrder) {
  // Group 0 of a block's eleven is its name, so only the name follows the parent here.
  std::vector<uint8_t> nameOnly(11, 0);
  nameOnly[0] = 1;
  Fill(g_CommonPlt.m_vBlock, 2);
  g_CommonPlt.m_vBlock[1].m_strName = "old";
  Fill(stage_.m_vBlock, 3);
  // InitInherit stores the reference and also copies the flagged groups at once, so the name is
  // there before any later pass.
  InitInherit(stage_.m_vBlock[2], kEntryBlock, kParentCommon, 1, nameOnly);
  EXPECT_EQ(stage_.m_vBlock[2].m_strName, "old");

  std::vector<cEdBlock> placed(3);
  // The copy gives the cell a graphic number. A cell whose number is 0 counts as empty and is
  // passed over, as placed[2] shows.
  placed[0] = stage_.m_vBlock[2];
  InitInherit(placed[0], kEntryBlock, kParentStage, 2, nameOnly);  // from the stage palette
  placed[1] = g_CommonPlt.m_vBlock[1];
  InitInherit(placed[1], kEntryBlock, kParentCommon, 1, nameOnly);  // from the common palette
  placed[2].m_strName = "mine";                                     // empty cell: left alone
  placed[2].m_byParentKind = kParentCommon;
  placed[2].m_wParentIndex = 1;
  placed[2].m_bbInherit = nameOnly;

  g_CommonPlt.m_vBlock[1].m_strName = "new";
  InheritStage(placed);  // the stage palette itself has not changed yet
  EXPECT_EQ(placed[0].m_strName, "old");
  // The stage palette has to be renewed from the common palette before the placed entries are.
  // "new" then goes from common entry 1 to stage entry 2 and on to placed[0] in one call; the
  // other way round, placed[0] would take the old name again.
  InheritCommon(stage_.m_vBlock, placed);
  EXPECT_EQ(stage_.m_vBlock[2].m_strName, "new");
  EXPECT_EQ(placed[0].m_strName, "new");
  EXPECT_EQ(placed[1].m_strName, "new");
  EXPECT_EQ(placed[2].m_strName, "mine");
}

TEST_F(PaletteTest, ShrinkingStagePaletteCutsPlacedReferences) {
  Fill(stage_.m_vChara, 6);
  stage_.m_vChara[5].m_nHP = 77;
  std::vector<cEdChara> placed(1);
  placed[0].m_wGraphicNo = 1;
  InitInherit(placed[0], kEntryChara, kParentStage, 5, std::vector<uint8_t>(37, 1));
  EXPECT_EQ(placed[0].m_nHP, 77);
  // 5 differs from the parent's 77, so it shows below that nothing was copied once the reference
  // was cut.
  placed[0].m_nHP = 5;
  stage_.m_vChara.resize(5);
  InheritStage(placed);
  EXPECT_EQ(placed[0].m_byParentKind, kParentNone);
  EXPECT_EQ(placed[0].m_wParentIndex, 5);
  EXPECT_EQ(placed[0].m_nHP, 5);
  // InheritStage switched the kind off but left the index at 5; clearing the index is left to
  // Validate.
  placed[0].Validate();
  EXPECT_EQ(placed[0].m_wParentIndex, 0);
}

TEST_F(PaletteTest, InitAndValidate) {
  cEdPalette p;
  EXPECT_EQ(p.m_vBlock.size(), 1u);
  EXPECT_EQ(p.m_vChara.size(), 1u);
  EXPECT_EQ(p.m_vItem.size(), 1u);
  p.m_vItem.clear();
  p.Validate();
  // An array without entries gets both back, the empty entry and the project's default. The block
  // and character arrays still had their entry 0 and gain only entry 1.
  ASSERT_EQ(p.m_vItem.size(), 2u);
  EXPECT_EQ(p.m_vItem[0].m_wGraphicNo, 0);
  EXPECT_EQ(p.m_vItem[1], g_PrjOption.m_DefItem);
  EXPECT_EQ(p.m_vChara[1], g_PrjOption.m_DefChara);

  // A block that yields common item 2 loses it once the palette has two items.
  p.m_vBlock[1].m_byItemPlt = 1;
  p.m_vBlock[1].m_wItemIndex = 2;
  // With 0 the item reference is left alone. With 1 it is checked against this palette's two
  // items, where index 2 is one past the end and becomes 0.
  p.ValidateEntries(0);
  EXPECT_EQ(p.m_vBlock[1].m_wItemIndex, 2);
  p.ValidateEntries(1);
  EXPECT_EQ(p.m_vBlock[1].m_wItemIndex, 0);
}

}  // namespace
