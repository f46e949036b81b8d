// Item entries: layout, the version-219 upgrade, validation, comparison
// and inheritance.
#include "data_model/ed_item.h"

#include <gtest/gtest.h>

#include "tests/data_model/palette_fixture.h"
#include "tests/data_model/record_bytes.h"

namespace qvtest {
// Its samples are the file's own; the other record tests have theirs.
namespace ed_item {
namespace {

using namespace qvtest;

// Checks how an item entry is stored, upgraded, validated, compared and filled from a parent. Most
// tests start from Sample(), whose values differ from the defaults and lie within the limits that
// Validate() enforces. That matters because writing an entry validates it first and changes the
// object itself. The fixture supplies the stage whose item list serves as the parent in the
// inheritance test.
class ItemTest : public PaletteTest {};

cEdItem Sample() {
  cEdItem i;
  i.m_strName = "鍵";
  i.m_byCondMode = 1;
  i.m_bCondOnce = 1;
  i.m_sOfsX = -640;
  i.m_sOfsY = 640;
  i.m_wGraphicNo = 999;
  i.m_byGraphicKind = 4;
  i.m_wFrame = 12;
  i.m_byZ = 7;
  i.m_bTransparent = 1;
  i.m_byMarkShow = 1;
  i.m_wMark = 100;
  i.m_bShowOverHead = 0;
  i.m_byTakeType = 2;
  i.m_byGiant = 10;
  i.m_wSound = 1;
  i.m_wCellX = 5;
  i.m_wCellY = 6;
  return i;
}

TEST_F(ItemTest, Defaults) {
  cEdItem i;
  EXPECT_EQ(i.m_byGraphicKind, 2);  // "アイテム"
  EXPECT_EQ(i.m_byZ, 6);
  EXPECT_EQ(i.m_bShowOverHead, 1);
  EXPECT_EQ(i.m_byGiant, 1);
  EXPECT_EQ(i.m_byTakeType, 0);
  EXPECT_EQ(i.m_wGraphicNo, 0);
  EXPECT_EQ(i.m_bbInherit, std::vector<uint8_t>(13, 0));
}

TEST_F(ItemTest, LayoutRoundTrip) {
  cEdItem i = Sample();
  // The leading 17 counts the fields up to the sound number. The name follows under a count of its
  // own, then the two cell numbers, which are in neither count, and the 13 inheritance flags.
  const std::string bytes = D(17) + B(0) + W(0) + B(1) + B(1) + W(-640) + W(640) + W(999) + B(4) + W(12) +
                            B(7) + B(1) + B(1) + W(100) + B(0) + B(2) + B(10) + W(1) + D(1) + Str("鍵") +
                            W(5) + W(6) + D(13) + std::string(13, '\0') + D(0) + D(0);
  EXPECT_EQ(WriteBytes(i), bytes);
  cEdItem r;
  ASSERT_TRUE(ReadBytesAs(r, bytes, 896));
  EXPECT_EQ(r, i);
  // Checked by itself because the comparison ignores cell positions, as the m_wCellX case further
  // down shows, so the equality above would miss a lost cell.
  EXPECT_EQ(r.m_wCellY, 6);
}

TEST_F(ItemTest, ShotGraphicsMoveUpBeforeVersion219) {
  cEdItem i = Sample();
  i.m_byGraphicKind = 3;
  i.m_wGraphicNo = 3;
  EXPECT_EQ(ThroughVersion(i, 218).m_wGraphicNo, 4);
  EXPECT_EQ(ThroughVersion(i, 219).m_wGraphicNo, 3);
}

TEST_F(ItemTest, ValidateClampsSoundAndEnumerations) {
  // With three sounds the valid numbers are 0 to 2, so 3 is the first to be reset.
  g_Database.m_vSound.resize(3);
  cEdItem i = Sample();
  i.m_wSound = 3;
  // Called for its side effect: writing validates the entry in place.
  WriteBytes(i);
  EXPECT_EQ(i.m_wSound, 0);
  i.m_wSound = 2;
  i.Validate();
  EXPECT_EQ(i.m_wSound, 2);

  // Values just past a limit, such as 8 for m_byZ, go back to the member's default (6) and not to
  // the nearest valid value (7).
  i.m_byCondMode = 9;
  i.m_byGraphicKind = 5;
  i.m_byZ = 8;
  i.m_bTransparent = 2;
  i.m_byMarkShow = 3;
  i.m_byTakeType = 3;
  i.m_byGiant = 0;
  i.Validate();
  EXPECT_EQ(i.m_byCondMode, 0);
  EXPECT_EQ(i.m_byGraphicKind, 2);
  EXPECT_EQ(i.m_byZ, 6);
  EXPECT_EQ(i.m_bTransparent, 0);
  EXPECT_EQ(i.m_byMarkShow, 0);
  EXPECT_EQ(i.m_byTakeType, 0);
  EXPECT_EQ(i.m_byGiant, 1);
  i.m_byGiant = 11;
  i.Validate();
  EXPECT_EQ(i.m_byGiant, 1);
}

TEST_F(ItemTest, ComparisonAndInheritance) {
  cEdItem a, b;
  b.m_wSound = 1;
  EXPECT_EQ(a, b);  // both empty
  a = Sample();
  b = Sample();
  b.m_wCellX = 0;
  EXPECT_EQ(a, b);
  b.m_vCmd.resize(1);
  EXPECT_NE(a, b);
  a.m_vCmd = b.m_vCmd;
  a.m_vCmd[0].m_nnParam.assign(3, 1);
  b.m_vCmd[0].m_nnParam.assign(3, 1);
  EXPECT_EQ(a, b);
  b.m_vCmd[0].m_nnParam[2] = 2;
  EXPECT_NE(a, b);

  Fill(stage_.m_vItem, 4);
  stage_.m_vItem[3] = Sample();
  stage_.m_vItem[3].m_vCmd.resize(2);
  // Three flags are set and three members arrive from the parent: name, commands and m_byGiant.
  // The entry keeps its own graphic number 2 and default m_byZ of 6, though the parent has 999 and
  // 7.
  std::vector<uint8_t> flags(13, 0);
  flags[0] = flags[12] = flags[8] = 1;
  cEdItem e;
  e.m_wGraphicNo = 2;
  InitInherit(e, kEntryItem, kParentStage, 3, flags);
  EXPECT_EQ(e.m_strName, "鍵");
  EXPECT_EQ(e.m_vCmd.size(), 2u);
  EXPECT_EQ(e.m_byGiant, 10);
  EXPECT_EQ(e.m_wGraphicNo, 2);
  EXPECT_EQ(e.m_byZ, 6);
}

}  // namespace
}  // namespace ed_item
}  // namespace qvtest
