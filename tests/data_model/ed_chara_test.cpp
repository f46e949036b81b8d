// Character entries: the record layout at its version gates, the upgrades
// of older files, validation, comparison and inheritance.
#include "data_model/ed_chara.h"

#include <gtest/gtest.h>

#include "tests/data_model/palette_fixture.h"
#include "tests/data_model/record_bytes.h"

namespace qvtest {
// Its samples are the file's own; the other record tests have theirs.
namespace ed_chara {
namespace {

using namespace qvtest;

// Besides the palettes from PaletteTest, these tests use the lists in g_Database, because
// validation checks animation set, effect and graphic numbers against their sizes. The test of
// those limits resizes the lists itself.
class CharaTest : public PaletteTest {};

// Every registered member a value of its own.
cEdChara Sample() {
  cEdChara c;
  c.m_strName = "敵ソ";
  c.m_byCondMode = 1;
  c.m_bCondOnce = 1;
  c.m_bRight = 1;
  c.m_byCloneNum = 32;
  c.m_sOfsX = -640;
  c.m_sOfsXClone = 3;
  c.m_sOfsY = 640;
  c.m_sOfsYClone = -4;
  c.m_bFlipX = 1;
  c.m_bFlipY = 1;
  c.m_wGraphicNo = 999;
  c.m_byGraphicKind = 3;
  c.m_sGraphicShift = -999;
  c.m_wAnimeSet = 0;
  c.m_byZ = 7;
  c.m_bTransparent = 1;
  // Effect numbers are checked against the database lists, so a 1 survives only where the list has
  // at least two entries.
  c.m_wInitEffect = 1;
  c.m_byInitEffectRun = 2;
  c.m_bInitEffectLoop = 0;
  c.m_wDeadEffect = 1;
  c.m_byDeadEffectRun = 1;
  c.m_byMarkShow = 2;
  c.m_wMark = 119;
  // Control must not be 0 here: writing such an entry clears m_bBlock and m_byCloneNum, and the
  // bytes would no longer match the sample.
  c.m_byControl = 1;
  c.m_byPlayerNo = 0;
  c.m_byForce = 7;
  c.m_byCharaId = 99;
  c.m_byFly = 3;
  c.m_bFixDir = 0;
  c.m_byInvincible = 2;
  c.m_byInvincibleColor = 9;
  c.m_bBlock = 1;
  c.m_byGiant = 10;
  c.m_bAutoScrollSync = 1;
  c.m_byVisionShape = 4;
  c.m_byVisionRange = 40;
  c.m_nHP = 999999;
  c.m_nSP = 5;
  c.m_wStopEase = 200;
  c.m_byBodyHitRange = 3;
  c.m_nBodyPower = -999999;
  c.m_cBodyImpact = -20;
  c.m_wBodyEffect = 1;
  c.m_nDefense = 123;
  c.m_byImpactResist = 20;
  c.m_nScore = -5;
  c.m_bHoldItem = 0;
  c.m_bGroup = 1;
  c.m_wGroupNo = 59;
  c.m_byActRange = 3;
  c.m_byActJudge = 2;
  // The cells and m_nHoldItemNo are stored behind the name, outside the 53 counted values, and the
  // comparison ignores them.
  c.m_wCellX = 12;
  c.m_wCellY = 34;
  c.m_nHoldItemNo = -1;
  return c;
}

// The first number counts the single values that follow, up to the string count of 1 before the
// name. A member added to the record changes this count, its place in the row and the table of
// version gates below.
const std::string kSampleBase = D(53) + B(0) + W(0) + B(1) + B(1) + B(1) + B(32) + W(-640) + W(3) + W(640) +
                                W(-4) + B(1) + B(1) + W(999) + B(3) + W(-999) + W(0) + B(7) + B(1) + W(1) +
                                B(2) + B(0) + W(1) + B(1) + B(2) + W(119) + B(1) + B(0) + B(7) + B(99) +
                                B(3) + B(0) + B(2) + B(9) + B(1) + B(10) + B(1) + B(4) + B(40) + D(999999) +
                                D(5) + W(200) + B(3) + D(-999999) + B(-20) + W(1) + D(123) + B(20) + D(-5) +
                                B(0) + B(1) + W(59) + B(3) + B(2) + D(1) + Str("敵ソ");

TEST_F(CharaTest, Defaults) {
  cEdChara c;
  EXPECT_EQ(c.m_byControl, 1);
  EXPECT_EQ(c.m_byForce, 1);
  EXPECT_EQ(c.m_byZ, 3);
  EXPECT_EQ(c.m_bInitEffectLoop, 1);
  EXPECT_EQ(c.m_nHP, 10);
  EXPECT_EQ(c.m_byGraphicKind, 1);
  EXPECT_EQ(c.m_wGraphicNo, 0);
  EXPECT_EQ(c.m_byGiant, 1);
  EXPECT_EQ(c.m_wStopEase, 10);
  EXPECT_EQ(c.m_bFixDir, 1);
  EXPECT_EQ(c.m_bHoldItem, 1);
  EXPECT_EQ(c.m_byInvincibleColor, 0);  // "なし"
  EXPECT_EQ(c.m_nHoldItemNo, 0);
  // There are 37 inheritance groups here, against 11 for a block.
  EXPECT_EQ(c.m_bbInherit, std::vector<uint8_t>(37, 0));
}

TEST_F(CharaTest, LayoutRoundTrip) {
  cEdChara c = Sample();
  // Behind the base come the cells, the held item number, the flags with their length, and two
  // zero counts for empty arrays.
  const std::string bytes = kSampleBase + W(12) + W(34) + D(-1) + D(37) + std::string(37, '\0') + D(0) + D(0);
  EXPECT_EQ(WriteBytes(c), bytes);
  cEdChara r;
  ASSERT_TRUE(ReadBytesAs(r, bytes, 896));
  EXPECT_EQ(r, c);
  // These two need their own checks, since equality would hold even if they were lost.
  EXPECT_EQ(r.m_nHoldItemNo, -1);
  EXPECT_EQ(r.m_wCellY, 34);
}

// The first four bytes of a record are its value count. Each gate is tested with the last version
// before it and the first one after: version 168 adds one value, 196 two, and 201, 210 and 285 one
// each, which takes 47 up to 53.
TEST_F(CharaTest, MembersAtTheirVersionGates) {
  const struct {
    uint32_t version;
    uint32_t fields;
  } cases[] = {{167, 47}, {168, 48}, {195, 48}, {196, 50}, {200, 50},
               {201, 51}, {209, 51}, {210, 52}, {284, 52}, {285, 53}};
  for (const auto& c : cases) {
    cEdChara e = Sample();
    EXPECT_EQ(WriteBytesAsVersion(e, c.version).substr(0, 4), D(c.fields)) << c.version;
  }
}

TEST_F(CharaTest, UpgradesOfOlderFiles) {
  cEdChara src = Sample();
  // Flag 30 lies above the three groups inserted later and has to move. Flag 36 is the last one,
  // and moving it pushes it past the end.
  src.m_bbInherit[30] = 1;
  src.m_bbInherit[36] = 1;

  cEdChara v167 = ThroughVersion(src, 167);
  // The sample's 123 is not in a version 167 file, so it can't come back.
  EXPECT_EQ(v167.m_nDefense, 0);
  // Groups are inserted at 21, 25 and 29, and each insertion shifts the flags behind it: 30 goes
  // to 31, 32 and 33. Flag 36 would land on 39, beyond the 37 flags, and is dropped.
  std::vector<uint8_t> flags(37, 0);
  flags[21] = flags[25] = flags[29] = 1;  // new groups, inherited from now on
  flags[33] = 1;                          // the stored flag 30, moved up three times
  EXPECT_EQ(v167.m_bbInherit, flags);
  EXPECT_EQ(v167.m_byInitEffectRun, 0);
  EXPECT_EQ(v167.m_byBodyHitRange, 0);
  EXPECT_EQ(v167.m_bAutoScrollSync, 0);
  EXPECT_EQ(v167.m_byInvincibleColor, 1);  // "白"

  // A stored 2 becomes 3 when read from version 203 but stays 2 from 206; a 1 is not touched.
  // Version 200 doesn't store the member, so 0 comes back whatever the source held.
  src.m_byBodyHitRange = 2;
  EXPECT_EQ(ThroughVersion(src, 203).m_byBodyHitRange, 3);
  EXPECT_EQ(ThroughVersion(src, 206).m_byBodyHitRange, 2);
  EXPECT_EQ(ThroughVersion(src, 200).m_byBodyHitRange, 0);
  src.m_byBodyHitRange = 1;
  EXPECT_EQ(ThroughVersion(src, 203).m_byBodyHitRange, 1);

  // Version 285 is the first to store the colour; older files get 1 instead of the sample's 9.
  EXPECT_EQ(ThroughVersion(src, 284).m_byInvincibleColor, 1);
  EXPECT_EQ(ThroughVersion(src, 285).m_byInvincibleColor, 9);

  // Shot graphics follow the same rule as in the block entries: up by one before version 219, and
  // never past 119.
  src.m_byGraphicKind = 3;
  src.m_wGraphicNo = 5;
  EXPECT_EQ(ThroughVersion(src, 218).m_wGraphicNo, 6);
  EXPECT_EQ(ThroughVersion(src, 219).m_wGraphicNo, 5);
  src.m_wGraphicNo = 119;
  EXPECT_EQ(ThroughVersion(src, 218).m_wGraphicNo, 119);
}

TEST_F(CharaTest, ValidateKeepsThePlayerSingleAndEnumerationsInRange) {
  cEdChara c = Sample();
  // Control 0 makes the entry the player. Writing it clears the block flag and the clone count in
  // c itself.
  c.m_byControl = 0;
  c.m_bBlock = 1;
  c.m_byCloneNum = 5;
  WriteBytes(c);
  EXPECT_EQ(c.m_bBlock, 0);
  EXPECT_EQ(c.m_byCloneNum, 0);

  // Most values lie one past the last accepted one; the dead effect's 200 lies far outside.
  cEdChara bad = Sample();
  bad.m_byCondMode = 2;
  bad.m_byGraphicKind = 5;
  bad.m_byZ = 8;
  bad.m_bTransparent = 2;
  bad.m_byInitEffectRun = 3;
  bad.m_byDeadEffectRun = 200;
  bad.m_byMarkShow = 3;
  bad.m_byControl = 2;
  bad.m_byPlayerNo = 1;
  bad.m_byForce = 8;
  bad.m_byFly = 4;
  bad.m_byInvincible = 3;
  bad.m_byInvincibleColor = 10;
  bad.m_bBlock = 2;
  bad.m_byGiant = 11;
  bad.m_byVisionShape = 5;
  bad.m_byBodyHitRange = 4;
  bad.m_byActRange = 4;
  bad.m_byActJudge = 3;
  bad.Validate();
  // Some members fall back to their default, which is not 0 for graphic kind, Z, control and
  // force. Comparing with a new entry keeps these checks right if a default changes.
  const cEdChara d;
  EXPECT_EQ(bad.m_byCondMode, 0);
  EXPECT_EQ(bad.m_byGraphicKind, d.m_byGraphicKind);
  EXPECT_EQ(bad.m_byZ, d.m_byZ);
  EXPECT_EQ(bad.m_bTransparent, 0);
  EXPECT_EQ(bad.m_byInitEffectRun, 0);
  EXPECT_EQ(bad.m_byDeadEffectRun, 0);
  EXPECT_EQ(bad.m_byMarkShow, 0);
  EXPECT_EQ(bad.m_byControl, d.m_byControl);
  EXPECT_EQ(bad.m_byPlayerNo, 0);
  EXPECT_EQ(bad.m_byForce, d.m_byForce);
  EXPECT_EQ(bad.m_byFly, 0);
  EXPECT_EQ(bad.m_byInvincible, 0);
  EXPECT_EQ(bad.m_byInvincibleColor, 0);
  EXPECT_EQ(bad.m_bBlock, 0);
  EXPECT_EQ(bad.m_byGiant, 1);
  EXPECT_EQ(bad.m_byVisionShape, 0);
  EXPECT_EQ(bad.m_byBodyHitRange, 0);
  EXPECT_EQ(bad.m_byActRange, 0);
  EXPECT_EQ(bad.m_byActJudge, 0);

  // Giant runs from 1 to 10, so it also has a lower limit: 0 is raised to 1.
  cEdChara small = Sample();
  small.m_byGiant = 0;
  cEdChara r = ThroughVersion(small, 896);
  EXPECT_EQ(r.m_byGiant, 1);
}

TEST_F(CharaTest, DatabaseReferencesBeyondTheirListsBecomeZero) {
  // The sizes all differ, so a number checked against the wrong list would show. The initial and
  // the dead effect share m_vCharaEffect, the body effect uses m_vEffect, and graphic kind 4 uses
  // m_vBmp_CharaExc.
  g_Database.m_vAnimeSet.resize(2);
  g_Database.m_vCharaEffect.resize(3);
  g_Database.m_vEffect.resize(4);
  g_Database.m_vBmp_CharaExc.resize(5);
  cEdChara c = Sample();
  c.m_wAnimeSet = 1;
  c.m_wInitEffect = 2;
  c.m_wDeadEffect = 2;
  c.m_wBodyEffect = 3;
  c.m_byGraphicKind = 4;
  c.m_wGraphicNo = 4;
  c.Validate();
  EXPECT_EQ(c.m_wAnimeSet, 1);
  EXPECT_EQ(c.m_wInitEffect, 2);
  EXPECT_EQ(c.m_wBodyEffect, 3);
  EXPECT_EQ(c.m_wGraphicNo, 4);
  c.m_wAnimeSet = 2;
  c.m_wInitEffect = 3;
  c.m_wDeadEffect = 65535;
  c.m_wBodyEffect = 4;
  c.m_wGraphicNo = 5;
  c.Validate();
  EXPECT_EQ(c.m_wAnimeSet, 0);
  EXPECT_EQ(c.m_wInitEffect, 0);
  EXPECT_EQ(c.m_wDeadEffect, 0);
  EXPECT_EQ(c.m_wBodyEffect, 0);
  // A graphic number out of range goes to 1, unlike the other references, which go to 0.
  EXPECT_EQ(c.m_wGraphicNo, 1);
}

TEST_F(CharaTest, EmptyFlowsDisappear) {
  cEdChara c = Sample();
  // Only the third of the four flows has an id, so it alone remains and moves to the front.
  c.m_vFlow.resize(4);
  c.m_vFlow[2].m_byId = 3;
  c.Validate();
  ASSERT_EQ(c.m_vFlow.size(), 1u);
  EXPECT_EQ(c.m_vFlow[0].m_byId, 3);

  c.m_vFlow.resize(2);
  // A memo is enough to keep a flow whose id was never set.
  c.m_vFlow[1].m_strMemo = "memo";
  c.Validate();
  EXPECT_EQ(c.m_vFlow.size(), 2u);
}

TEST_F(CharaTest, ComparisonAndCopy) {
  cEdChara a, b;
  b.m_nHP = 5;
  EXPECT_EQ(a, b);  // both empty
  a = Sample();
  a.m_vFlow.resize(1);
  a.m_vFlow[0].m_byId = 1;
  a.m_wCellX = 3;
  a.m_wCellY = 4;
  b = a;
  EXPECT_EQ(b.m_vFlow.size(), 1u);
  EXPECT_EQ(b.m_nHoldItemNo, -1);
  EXPECT_EQ(b.m_wCellX, 3);
  EXPECT_EQ(b.m_wCellY, 4);
  EXPECT_EQ(b.m_strName, a.m_strName);
  EXPECT_EQ(a, b);
  // The held item number and the cells are copied by assignment but left out of the comparison.
  b.m_nHoldItemNo = 7;
  b.m_wCellX = 1;
  EXPECT_EQ(a, b);
  b.m_vFlow[0].m_byId = 2;
  EXPECT_NE(a, b);
  b = a;
  b.m_bbInherit[36] = 1;
  EXPECT_NE(a, b);
  cEdChara empty = Sample();
  cEdChara copy(empty);
  EXPECT_TRUE(copy.m_vFlow.empty());  // a plain copy adds no flow
}

TEST_F(CharaTest, InheritsGroupsAndGetsAFlowWithTheFlowGroup) {
  Fill(g_CommonPlt.m_vChara, 2);
  // The reference is taken after Fill() because resizing the palette would leave it dangling.
  cEdChara& parent = g_CommonPlt.m_vChara[1];
  parent = Sample();
  parent.m_bbInherit.assign(37, 0);

  std::vector<uint8_t> flags(37, 1);
  cEdChara e;
  // The child's own cell is set beforehand to show that inheriting leaves it alone.
  e.m_wCellX = 99;
  InitInherit(e, kEntryChara, kParentCommon, 1, flags);
  cEdChara expected = parent;
  expected.m_byParentKind = kParentCommon;
  expected.m_wParentIndex = 1;
  expected.m_bbInherit = flags;
  expected.m_vFlow.resize(1);  // the parent had none
  EXPECT_EQ(e, expected);
  EXPECT_EQ(e.m_wCellX, 99);

  flags.assign(37, 0);
  flags[23] = 1;  // HP
  cEdChara f;
  f.m_wGraphicNo = 3;
  InitInherit(f, kEntryChara, kParentCommon, 1, flags);
  EXPECT_EQ(f.m_nHP, 999999);
  // The parent has 5 here; with only the HP group asked for, the child keeps its default.
  EXPECT_EQ(f.m_nSP, 0);
  EXPECT_EQ(f.m_wGraphicNo, 3);
  // A first flow is added only together with the flow group.
  EXPECT_TRUE(f.m_vFlow.empty());
}

}  // namespace
}  // namespace ed_chara
}  // namespace qvtest
