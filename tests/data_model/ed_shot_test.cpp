// The shot part: its layout at the version gates, the upgrade steps, the
// normalisation and the parameter-name tables.
#include "data_model/ed_shot.h"

#include <gtest/gtest.h>

#include <functional>

#include "data_model/database.h"
#include "tests/data_model/record_bytes.h"

namespace qvtest {
// Its samples are the file's own; the other record tests have theirs.
namespace ed_shot {
namespace {

using namespace qvtest;

// Checks the shot part against hand-built bytes: the current layout, the layouts around the
// version gates, the upgrade steps and the normalisation of two members. Sample() and
// SampleFields() describe the same part as an object and as file bytes, so a change to one needs
// the same change in the other. The fixture sets the current version and gives the global database
// ten effects, because the effect number is checked against that list. The last test reads
// constant tables and does without the fixture.
class EdShotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    g_Database.Init();
    g_Database.m_vEffect.resize(10);
  }
  // The database is global, so the ten effects would otherwise still be there for tests that run
  // later in the same program.
  void TearDown() override { g_Database.Init(); }
};

// Every member a distinct value that the normalisation keeps.
cEdShot Sample() {
  cEdShot s;
  s.m_byNum = 127;
  // Out of step with the plain defaults on purpose: a member that is lost in a round trip then
  // shows up in the comparison.
  s.m_byForm = 3;
  s.m_wFormParam[0] = 1;
  s.m_wFormParam[1] = 50;
  s.m_wFormParam[2] = 999;
  s.m_byOrigin = 2;
  s.m_byDir = 11;
  s.m_bAimTarget = 1;
  s.m_byAimTargetNo = 3;
  s.m_sAngle = -7200;
  s.m_sAngleClone = 9;
  s.m_bMirrorRotate = 0;
  s.m_sSpread = 180;
  s.m_bPosByAngle = 1;
  s.m_byClone = 20;
  s.m_sPosX = -640;
  s.m_sPosXClone = 5;
  s.m_sPosY = 640;
  s.m_sPosYClone = -5;
  s.m_bMirrorX = 0;
  s.m_bMirrorY = 1;
  s.m_sGraphic = 120;
  s.m_byZ = 7;
  s.m_bTransparent = 1;
  s.m_bSameForce = 0;
  s.m_byForce = 6;
  // The reserved members get values too, since they are stored like the rest and must come back
  // unchanged.
  s.m_byReserved1 = 0xA1;
  s.m_cGiant = 10;
  s.m_byReserved2 = 0xA2;
  // Movement type 8 is not a homing one, which decides what the 212 step does to m_bSyncScroll
  // below.
  s.m_byMove = 8;
  s.m_wMoveParam[0] = 100;
  s.m_wMoveParam[1] = 4;
  s.m_wMoveParam[2] = 359;
  s.m_byMoveTarget = 2;
  s.m_bSyncScroll = 1;
  s.m_sSpeed = -200;
  s.m_sSpeedClone = 3;
  s.m_bAccel = 1;
  s.m_sAccel = 200;
  s.m_sAccelClone = -2;
  s.m_sRange = 64;
  s.m_bRange = 1;
  s.m_sRangeClone = -40;
  s.m_bNoVanishEnd = 1;
  s.m_bLife = 1;
  s.m_sLife = 999;
  s.m_sLifeClone = -99;
  s.m_bPierceBlock = 1;
  s.m_bPierceChara = 0;
  s.m_bPierceBlockChara = 1;
  s.m_bVanishByShot = 1;
  s.m_byVanishValue = 9;
  s.m_nPower = -999999;
  s.m_wReserved = 0xBEEF;
  s.m_cImpact = -20;
  // The highest number that is valid with ten effects; 10 would be written as 0.
  s.m_wEffect = 9;
  s.m_byItemPalette = 2;
  s.m_wItem = 300;
  s.m_bySummonType = 2;
  s.m_bFailHero = 0;
  s.m_bFailEnemy = 1;
  s.m_byPalette = 1;
  s.m_wEntry = 1000;
  s.m_byForceMode = 2;
  s.m_bNoScore = 1;
  s.m_bReverse = 1;
  s.m_bAttack = 1;
  s.m_byFlowId = 26;
  return s;
}

// Gated fields sit in the middle of the record, at their place in the current order, so an old
// file is the same sequence with gaps. A new member needs its line here at the right place, and
// the field counts in the tests must grow with it.
std::string SampleFields(uint32_t v) {
  std::string s = B(127) + B(3) + W(1) + W(50) + W(999);
  if (v >= 671) s += B(2);
  s += B(11) + B(1);
  if (v >= 767) s += B(3);
  s += W(-7200) + W(9);
  if (v >= 158) s += B(0);
  s += W(180) + B(1) + B(20) + W(-640) + W(5) + W(640) + W(-5) + B(0) + B(1) + W(120) + B(7) + B(1) + B(0) +
       B(6) + B(0xA1) + B(10) + B(0xA2) + B(8) + W(100) + W(4) + W(359);
  if (v >= 767) s += B(2);
  // Present from 211 on, although the step that recalculates it runs for files older than 212. A
  // version 211 file therefore holds a value that the reader replaces.
  if (v >= 211) s += B(1);
  s += W(-200) + W(3);
  if (v >= 213) s += B(1) + W(200) + W(-2);
  s += W(64) + B(1) + W(-40) + B(1) + B(1) + W(999) + W(-99) + B(1) + B(0);
  if (v >= 636) s += B(1);
  s += B(1) + B(9) + D(-999999) + W(0xBEEF) + B(-20) + W(9) + B(2) + W(300) + B(2) + B(0);
  if (v >= 197) s += B(1);
  s += B(1) + W(1000) + B(2) + B(1) + B(1);
  if (v >= 762) s += B(1) + B(26);
  return s;
}

TEST_F(EdShotTest, DefaultsOfANewPart) {
  cEdShot s;
  EXPECT_EQ(s.m_bSameForce, 1);
  EXPECT_EQ(s.m_bMirrorRotate, 1);
  EXPECT_EQ(s.m_bMirrorX, 1);
  EXPECT_EQ(s.m_bMirrorY, 0);
  EXPECT_EQ(s.m_cGiant, 1);
  EXPECT_EQ(s.m_byNum, 0);
}

TEST_F(EdShotTest, CurrentLayout) {
  cEdShot s = Sample();
  // The three values of m_wFormParam count as one field, and so do those of m_wMoveParam, which is
  // how the list comes to 64.
  const std::string bytes = D(64) + SampleFields(896) + D(0);
  EXPECT_EQ(WriteBytes(s), bytes);
  cEdShot r;
  ASSERT_TRUE(ReadBytesAs(r, bytes, 896));
  EXPECT_EQ(r, s);
  r.m_wMoveParam[1] = 5;  // the second element of a three-element entry
  EXPECT_NE(r, s);
}

TEST_F(EdShotTest, LayoutAtEachGate) {
  struct Gate {
    uint32_t v;
    int nFields;
  };
  // The counts grow by the fields behind each gate: 213 adds the three acceleration members, so 55
  // becomes 58, while 762 and 767 add two each. 212 appears for its upgrade step and as the
  // version before 213, and leaves the count at 55.
  const Gate gates[] = {{157, 52}, {158, 53}, {196, 53}, {197, 54}, {210, 54}, {211, 55},
                        {212, 55}, {213, 58}, {635, 58}, {636, 59}, {670, 59}, {671, 60},
                        {761, 60}, {762, 62}, {766, 62}, {767, 64}};
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.v);
    cEdShot s;
    ASSERT_TRUE(ReadBytesAs(s, D(g.nFields) + SampleFields(g.v) + D(0), g.v));
    cEdShot expected = Sample();
    cEdShot fresh;
    // The file lacks the flag and a new part has it at 1, so this 0 comes from the upgrade step
    // and not from the default.
    if (g.v < 158) expected.m_bMirrorRotate = 0;
    // The step copies the hero flag. Sample() has 0 there and 1 for the enemy flag, so the copy is
    // visible.
    if (g.v < 197) expected.m_bFailEnemy = expected.m_bFailHero;
    if (g.v < 212) expected.m_bSyncScroll = 0;  // movement type 8 does not home
    if (g.v < 213) expected.m_bAccel = 0, expected.m_sAccel = 0, expected.m_sAccelClone = 0;
    if (g.v < 636) expected.m_bPierceBlockChara = expected.m_bPierceChara;
    if (g.v < 671) expected.m_byOrigin = 0;
    // No step fills these members, so they keep what a new part holds; the same goes for the two
    // target members below.
    if (g.v < 762) expected.m_bAttack = fresh.m_bAttack, expected.m_byFlowId = fresh.m_byFlowId;
    if (g.v < 767)
      expected.m_byAimTargetNo = fresh.m_byAimTargetNo, expected.m_byMoveTarget = fresh.m_byMoveTarget;
    EXPECT_EQ(s, expected);
  }
}

// One upgrade step as a small script. setup prepares a part, checkBefore sees it after a trip
// through version dwVersion - 1, and checkAt after a trip through dwVersion itself.
struct UpgradeRow {
  uint32_t dwVersion;
  std::function<void(cEdShot&)> setup;
  std::function<void(const cEdShot&)> checkBefore;
  std::function<void(const cEdShot&)> checkAt;
};

TEST_F(EdShotTest, UpgradeStepsOneVersionBeforeAndAt) {
  // Each part is read into a copy of itself, so a member the old file lacks
  // shows what the step did with it.
  const UpgradeRow rows[] = {
      {158, [](cEdShot& s) { s.m_bMirrorRotate = 1; },
       [](const cEdShot& s) { EXPECT_EQ(s.m_bMirrorRotate, 0); },
       [](const cEdShot& s) { EXPECT_EQ(s.m_bMirrorRotate, 1); }},
      {197,
       [](cEdShot& s) {
         // Opposite values, so that the copy from the hero flag to the enemy flag can be told from
         // an untouched member.
         s.m_bFailHero = 1;
         s.m_bFailEnemy = 0;
       },
       [](const cEdShot& s) { EXPECT_EQ(s.m_bFailEnemy, 1); },
       [](const cEdShot& s) { EXPECT_EQ(s.m_bFailEnemy, 0); }},
      {212,
       [](cEdShot& s) {
         // Type 5 homes, so the step turns the flag on; the next row has type 8, which does not,
         // and the flag goes off. Both start from the opposite value.
         s.m_byMove = 5;
         s.m_bSyncScroll = 0;
       },
       [](const cEdShot& s) { EXPECT_EQ(s.m_bSyncScroll, 1); },
       [](const cEdShot& s) { EXPECT_EQ(s.m_bSyncScroll, 0); }},
      {212,
       [](cEdShot& s) {
         s.m_byMove = 8;
         s.m_bSyncScroll = 1;
       },
       [](const cEdShot& s) { EXPECT_EQ(s.m_bSyncScroll, 0); },
       [](const cEdShot& s) { EXPECT_EQ(s.m_bSyncScroll, 1); }},
      {213,
       [](cEdShot& s) {
         // Version 212 does not store these three members. The copy that is read into still holds
         // 1, 5 and 6, so the zeros must come from the step.
         s.m_bAccel = 1;
         s.m_sAccel = 5;
         s.m_sAccelClone = 6;
       },
       [](const cEdShot& s) {
         EXPECT_EQ(s.m_bAccel, 0);
         EXPECT_EQ(s.m_sAccel, 0);
         EXPECT_EQ(s.m_sAccelClone, 0);
       },
       [](const cEdShot& s) {
         EXPECT_EQ(s.m_bAccel, 1);
         EXPECT_EQ(s.m_sAccelClone, 6);
       }},
      {636,
       [](cEdShot& s) {
         s.m_bPierceChara = 1;
         s.m_bPierceBlockChara = 0;
       },
       [](const cEdShot& s) { EXPECT_EQ(s.m_bPierceBlockChara, 1); },
       [](const cEdShot& s) { EXPECT_EQ(s.m_bPierceBlockChara, 0); }},
      {671, [](cEdShot& s) { s.m_byOrigin = 2; }, [](const cEdShot& s) { EXPECT_EQ(s.m_byOrigin, 0); },
       [](const cEdShot& s) { EXPECT_EQ(s.m_byOrigin, 2); }},
  };
  for (const UpgradeRow& row : rows) {
    SCOPED_TRACE(row.dwVersion);
    cEdShot s;
    row.setup(s);
    // Both trips start from the same s, so the first must not change it in a way that matters to
    // the second.
    row.checkBefore(ThroughVersion(s, row.dwVersion - 1));
    row.checkAt(ThroughVersion(s, row.dwVersion));
  }
}

TEST_F(EdShotTest, NormalisationOnReadAndWrite) {
  struct Case {
    int8_t cGiant;
    uint16_t wEffect;
    int8_t cGiantAfter;
    uint16_t wEffectAfter;
  };
  // A giant value below 1 becomes 1, while 127 shows that there is no upper limit here. An effect
  // number must be below the effect count of 10: 9 stays, and 10, 0x8000 and 65535 become 0.
  const Case cases[] = {
      {0, 9, 1, 9},         {static_cast<int8_t>(200), 0, 1, 0},  // -56 as signed
      {-128, 10, 1, 0},                                           // the Effect count itself
      {127, 65535, 127, 0},                                       // -1 as signed
      {1, 0x8000, 1, 0},    {10, 0, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wEffect);
    cEdShot s;
    s.m_cGiant = c.cGiant;
    s.m_wEffect = c.wEffect;
    // The call corrects s itself, which the next two checks rely on, and its bytes are already
    // normalised.
    const std::string bytes = WriteBytes(s);  // Write normalises first
    EXPECT_EQ(s.m_cGiant, c.cGiantAfter);
    EXPECT_EQ(s.m_wEffect, c.wEffectAfter);

    // The stored bytes as a damaged or foreign file might hold them.
    std::string rawBytes = bytes;
    // 4 bytes of field count come first, then m_wEffect at offset 81 of the fields. A new field in
    // front of it moves the offset, and this check stops the test before the wrong bytes are
    // patched. m_cGiant sits at offset 38 by the same count.
    ASSERT_EQ(rawBytes.substr(4 + 81, 2), W(c.wEffectAfter));
    rawBytes[4 + 38] = static_cast<char>(c.cGiant);
    // Low byte first: 0x8000 is stored as 00 80.
    rawBytes[4 + 81] = static_cast<char>(c.wEffect & 0xFF);
    rawBytes[4 + 82] = static_cast<char>(c.wEffect >> 8);
    cEdShot r;
    // The bytes were patched after the writer had corrected them, so the corrected values now come
    // from the reader.
    ASSERT_TRUE(ReadBytesAs(r, rawBytes, 896));
    EXPECT_EQ(r.m_cGiant, c.cGiantAfter);
    EXPECT_EQ(r.m_wEffect, c.wEffectAfter);
  }
}

TEST(EdShotTables, ParameterNamesAndLabels) {
  EXPECT_STREQ(g_FormParam[3][1].m_strLabel, "列の数");
  EXPECT_EQ(g_FormParam[3][1].m_sMin, 1);
  EXPECT_EQ(g_FormParam[2][0].m_sDefault, 30);
  EXPECT_STREQ(g_FormParam[4][0].m_strLabel, "");
  EXPECT_EQ(g_MoveParam[5][1].m_sDefault, 999);
  EXPECT_EQ(g_MoveParam[8][2].m_sMax, 359);
  // Forms run from 0 to 5 and parameters from 0 to 2. An index outside either range, negative ones
  // included, gives an entry with an empty label and not a read past the table.
  EXPECT_STREQ(FormParamAt(6, 0).m_strLabel, "");
  EXPECT_STREQ(FormParamAt(5, 3).m_strLabel, "");
  EXPECT_STREQ(FormParamAt(-1, 0).m_strLabel, "");
  EXPECT_STREQ(MoveParamAt(9, 0).m_strLabel, "軌道変更(hbl)");
  EXPECT_STREQ(MoveParamAt(10, 0).m_strLabel, "");
  EXPECT_STREQ(MoveParamAt(255, 0).m_strLabel, "");

  const cLabelTable* tables[] = {&g_strShotForm,    &g_strShotOrigin,    &g_strShotMove,
                                 &g_strBlockSummon, &g_strSummonPalette, &g_strSummonPalette1,
                                 &g_strSummonForce};
  // Same order as the tables above, and the loop runs over this list, so the two must be extended
  // together. Size() is one more than Count() because of the closing empty label.
  const int sizes[] = {6, 3, 10, 3, 2, 1, 3};
  for (size_t i = 0; i < sizeof(sizes) / sizeof(sizes[0]); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tables[i]->Count(), sizes[i]);
    EXPECT_EQ(tables[i]->Size(), sizes[i] + 1);
  }
  // The homing types are 4 to 7; both ends and their outer neighbours are tried.
  EXPECT_TRUE(IsHomingShotMove(4));
  EXPECT_TRUE(IsHomingShotMove(7));
  EXPECT_FALSE(IsHomingShotMove(8));
  EXPECT_FALSE(IsHomingShotMove(3));
}

}  // namespace
}  // namespace ed_shot
}  // namespace qvtest
