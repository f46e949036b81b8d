// Status values: the operations and the percent form, the status
// conditions of kinds 4 to 6 and the commands "ステータスの操作" and
// "ステータスの操作2".
#include <gtest/gtest.h>

#include <climits>

#include "data_model/cond.h"
#include "data_model/ed_stage.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/cond_eval.h"
#include "game/objects/player.h"
#include "game/objects/status_value.h"
#include "game/objects/target_link.h"
#include "tests/game/objects/objects_fixture.h"
#include "tests/support/milestone_stages.h"
#include "tests/support/platform_host.h"

namespace qvtest {
namespace {

// Runs the status operations on plain integers first, then the same values through conditions and
// commands on a small stage. The fixture makes the hero and the enemy each other's target in slot
// 0. Builders in the fixture make a condition or a command, which goes to an evaluator or handler
// together with the character it runs for. Results are read back from the characters, the stage,
// the save data and the system data, which conditions and commands share. Switches in the system
// data select older behaviour, so a test sets one only after checking the current behaviour.
TEST(StatusOp, OperationsClampToTheRange) {
  // Division truncates toward zero, so -9 by 2 gives -4 with remainder -1, and a zero divisor
  // leaves the 9 as it was. Percent rounds halves away from zero: 50 % of 7 is 3.5 and gives 4, of
  // -7 gives -4.
  const struct {
    int32_t v, a;
    int op;
    int32_t expected;
  } cases[] = {
      {5, 7, kOpSet, 7},
      {5, 7, kOpAdd, 12},
      {5, 7, kOpSub, -2},
      {999, 999999, kOpMul, 999999},     // beyond the range: the maximum
      {-999, 999999, kOpMul, -999999},   // negative expected sign: the minimum
      {-70000, -70000, kOpMul, 999999},  // a product past i32 is not wrapped
      {70000, INT32_MIN, kOpMul, -999999},
      {9, 0, kOpDiv, 9},
      {9, 0, kOpMod, 9},
      {-9, 2, kOpDiv, -4},
      {-9, 2, kOpMod, -1},
      {7, 50, kOpPercent, 4},
      {-7, 50, kOpPercent, -4},
      {3, 50, kOpPercent, 2},
      {5, INT32_MIN, kOpAdd, -999999},  // an operand from a variable
      {5, INT32_MIN, kOpSub, 999999},
      {INT32_MIN, -1, kOpDiv, 999999},
      {5, 3, 9, 5},  // an unknown operation
  };
  for (const auto& c : cases) {
    // The operation writes its result through the reference, so it works on a copy and c.v stays
    // available for the failure message.
    int32_t v = c.v;
    ApplyStatusOp(v, c.a, c.op, -999999, 999999);
    EXPECT_EQ(v, c.expected) << c.v << " op " << c.op << " " << c.a;
  }
}

TEST(StatusOp, NarrowWidthsSaturateInsteadOfWrapping) {
  uint8_t id = 50;
  ApplyStatusOp8(id, 10, kOpMul, 0, 99);
  EXPECT_EQ(id, 99);
  int8_t imp = -10;
  // The clamp has to come before the narrowing. -10 times 100 is -1000, whose low 8 bits read as
  // 24; clamping that would give 20, the wrong end of the range.
  ApplyStatusOp8(imp, 100, kOpMul, -20, 20);
  EXPECT_EQ(imp, -20);
  uint16_t stop = 100;
  ApplyStatusOp16(stop, 70000, kOpAdd, 0, 200);
  EXPECT_EQ(stop, 200);
  uint8_t sight = 30;
  ApplyStatusOp8(sight, 50, kOpPercent, 0, 40);
  EXPECT_EQ(sight, 15);
  // The percentage itself saturates too: the exact result is far above what 32 bits hold.
  EXPECT_EQ(PercentOf(INT32_MAX, INT32_MAX), INT32_MAX);
  EXPECT_EQ(PercentOf(-5, 10), -1);  // -0.5 away from zero
}

// Holds the two characters and the builders. The object number in a condition or command is 0 for
// the character it runs for, 1 for its target in slot 0, and higher numbers for slots that stay
// empty here; kStatusObjSystem addresses the stage and the save data.
class StatusTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    TakeCloseRequests();
    hero_ = stage_.m_pHero;
    // The layout has one P and one E, and index 1 is taken to be the E. Another character in the
    // layout could shift it.
    enemy_ = stage_.Charas()[1];
    SetTarget(*hero_, 0, enemy_, 0);
    SetTarget(*enemy_, 0, hero_, 0);
  }
  // The left and right types keep their defaults, which compares a status with the constant
  // nValue. Tests change the type members afterwards for variables, random values or another
  // object's status.
  cCond Status(int nSubject, int nStatus, int nCompare, int32_t nValue) {
    cCond c;
    c.m_byKind = kCondStatus;
    c.m_bySubject = static_cast<uint8_t>(nSubject);
    c.m_byStatus = static_cast<uint8_t>(nStatus);
    c.m_byCompare = static_cast<uint8_t>(nCompare);
    c.m_nValue = nValue;
    return c;
  }
  // A "ステータスの操作" command: object, status, operation, constant.
  cEdCmd Op(int nObject, int nStatus, int nOp, int32_t nValue) {
    cEdCmd cmd;
    cmd.m_cKind = kCmdStatus;
    // Unset parameters must be 0, the plain case. The tests fill in more of them: 0 makes the left
    // side a variable, 2 is its number, 6 set to 2 takes the operand from the object in 12 and the
    // status in 13, 14 makes the operand a percentage of the current value, 15 picks the share for
    // HP, 16 shows the HP bar and 17 respects invincibility.
    cmd.m_nnParam.assign(22, 0);
    cmd.m_nnParam[3] = nObject;
    cmd.m_nnParam[4] = nStatus;
    cmd.m_nnParam[5] = nOp;
    cmd.m_nnParam[7] = nValue;
    return cmd;
  }
  // Taking the command by value gives the handler a named object even when the caller passes the
  // temporary that Op returns.
  static void Do(cCharaBase& c, cEdCmd cmd) { CmdStatus(c, cmd); }
  static void Do2(cCharaBase& c, cEdCmd cmd) { CmdStatus2(c, cmd); }
  cEdCmd Op2(int nObject, int nIndex, int32_t nValue) {
    cEdCmd cmd;
    cmd.m_cKind = kCmdStatus2;
    cmd.m_nnParam = {nObject, nIndex, nValue, 0, 0};
    return cmd;
  }

  // The position tests depend on these columns: P in column 1 and E in column 5 are 4 cells of 32
  // dots apart, which is the 128 they expect.
  cFakeStage stage_{{
      "..........",
      ".P...E....",
      "..........",
      "##########",
  }};
  cTestChara* hero_ = nullptr;
  cTestChara* enemy_ = nullptr;
};

TEST_F(StatusTest, HpPercentComparesWithThatShareOfTheMaximum) {
  hero_->m_Entry.m_nHP = 40;
  hero_->m_nHP = 20;
  // With the percent flag the 50 means 50 % of the entry's 40, so 20 HP match and 21 do not.
  cCond c = Status(0, kStHP, kCmpEqual, 50);
  c.m_bPercent = 1;
  EXPECT_TRUE(EvalStatusCond(c, hero_));
  hero_->m_nHP = 21;
  EXPECT_FALSE(EvalStatusCond(c, hero_));
  // Any other value takes a percentage of nothing.
  cCond d = Status(0, kStDefence, kCmpEqual, 50);
  // 50 % of 0 is 0, and the condition holds because the hero's defence is 0 as well.
  d.m_bPercent = 1;
  EXPECT_TRUE(EvalStatusCond(d, hero_));
}

TEST_F(StatusTest, UnlimitedLivesReadAHundredUnlessTheOldSwitchIsOn) {
  g_SaveData.m_nLives = kLivesInfinite;
  const cCond c = Status(kStatusObjSystem, kStLives, kCmpEqual, 100);
  EXPECT_TRUE(EvalStatusCond(c, hero_));
  g_SystemData.m_bOld818 = 1;
  EXPECT_FALSE(EvalStatusCond(c, hero_));
  // Not-equal is false as well, so the switch makes the whole condition fail instead of changing
  // the number that is compared.
  cCond ne = Status(kStatusObjSystem, kStLives, kCmpNotEqual, 100);
  EXPECT_FALSE(EvalStatusCond(ne, hero_));
  // As an operand they are 0 then, and writing them changes nothing.
  cEdCmd cmd = Op(0, kStVar, kOpSet, 0);
  // Turns the command round: common variable 5 is set from the system's lives. It starts at 9 so
  // that the 0 afterwards proves a write took place.
  cmd.m_nnParam[0] = 1;
  cmd.m_nnParam[2] = 5;
  cmd.m_nnParam[6] = 2;
  cmd.m_nnParam[12] = kStatusObjSystem;
  cmd.m_nnParam[13] = kStLives;
  g_SaveData.m_vCommonVar[5] = 9;
  CmdStatus(*hero_, cmd);
  EXPECT_EQ(g_SaveData.m_vCommonVar[5], 0);
  Do(*hero_, Op(kStatusObjSystem, kStLives, kOpSub, 1));
  EXPECT_EQ(g_SaveData.m_nLives, kLivesInfinite);
}

TEST_F(StatusTest, AnEnemysSightIsNeitherReadNorWritten) {
  enemy_->m_Entry.m_byVisionRange = 5;
  cCond c = Status(0, kStHP, kCmpAtLeast, 0);
  // The right side becomes another object's status. If that cannot be read, the condition is false
  // without any comparison.
  c.m_byRightType = 2;
  c.m_byRightSubject = 1;
  c.m_byRightStatus = kStSight;
  EXPECT_FALSE(EvalStatusCond(c, hero_));
  c.m_byRightSubject = 0;  // the hero's own sight reads
  EXPECT_TRUE(EvalStatusCond(c, hero_));
  Do(*hero_, Op(1, kStSight, kOpSet, 9));
  EXPECT_EQ(enemy_->m_Entry.m_byVisionRange, 5);
  Do(*hero_, Op(0, kStSight, kOpSet, 9));
  // The running sight is kept in sixteenths of the entry's unit, so 9 becomes 144, and the stage
  // is told through its flag that a sight changed.
  EXPECT_EQ(hero_->m_nSight, 9 * 16);
  EXPECT_EQ(stage_.m_bSightChanged, 1);
}

TEST_F(StatusTest, PositionsByCoordinateType) {
  // The hero at stage cell (1, 1), the enemy at (5, 1).
  int32_t v = 0;
  ASSERT_TRUE(GetStatusX(v, enemy_, kCoordAbs, hero_));
  // Absolute positions are cell centres: 5 * 32 + 16 = 176. The relative form subtracts the
  // reference character's centre, 176 - 48 = 128.
  EXPECT_EQ(v, 5 * 32 + 16);
  ASSERT_TRUE(GetStatusX(v, enemy_, kCoordRel, hero_));
  EXPECT_EQ(v, 4 * 32);
  ASSERT_TRUE(GetStatusX(v, enemy_, kCoordScreen, hero_));
  EXPECT_EQ(v, enemy_->m_rcScreen.nLeft + 16);
  ASSERT_TRUE(GetStatusY(v, enemy_, kCoordAbs, kRefCentre, hero_));
  EXPECT_EQ(v, 1 * 32 + 16);
  // Without a subject, or without a reference character for the relative form, the functions
  // return false instead of a position.
  EXPECT_FALSE(GetStatusX(v, nullptr, kCoordAbs, hero_));
  EXPECT_FALSE(GetStatusY(v, enemy_, kCoordRel, kRefCentre, nullptr));
  // An enlarged walker: the bottom reference is its lowest block row.
  enemy_->m_nCellH = 64;
  // The box is now 64 dots high. Its centre lies 32 below the top and the centre of its lowest
  // 32-dot row 48 below, hence the difference of 16.
  enemy_->m_rcScreen.nBottom = enemy_->m_rcScreen.nTop + 63;
  int32_t nCentre = 0, nBottom = 0, nByMove = 0;
  GetStatusY(nCentre, enemy_, kCoordScreen, kRefCentre, hero_);
  GetStatusY(nBottom, enemy_, kCoordScreen, kRefBottom, hero_);
  GetStatusY(nByMove, enemy_, kCoordScreen, kRefByMove, hero_);
  EXPECT_EQ(nBottom - nCentre, 16);
  EXPECT_EQ(nByMove, nBottom);
  // kRefByMove follows the way of moving: the bottom row for a walker, the centre for a flier.
  enemy_->m_bFly = 1;
  GetStatusY(nByMove, enemy_, kCoordScreen, kRefByMove, hero_);
  EXPECT_EQ(nByMove, nCentre);

  cCond c = Status(1, kStX, kCmpEqual, 128);
  c.m_byLeftCoord = kCoordRel;
  EXPECT_TRUE(EvalStatusCond(c, hero_));
  // Clearing slot 0 leaves object 1 empty, and the same condition turns false.
  SetTarget(*hero_, 0, nullptr, 1);
  EXPECT_FALSE(EvalStatusCond(c, hero_));
}

TEST_F(StatusTest, SettingAPositionIsAOneOffWarpOnThatAxis) {
  // The second argument picks the axis, 0 for X and 1 for Y, and only that axis is marked as a
  // target. The 20000 is limited to 16384.
  const cEdCmd x = StatusWarpCmd(20000, 0, kCoordAbs, kRefCentre);
  const cEdMove& m = *x.GetMove();
  EXPECT_EQ(x.m_cKind, kCmdWarp);
  EXPECT_EQ(m.m_bySetType, 5);
  EXPECT_EQ(m.m_byTargetType, kCoordAbs);
  EXPECT_EQ(m.m_bTargetX, 1);
  EXPECT_EQ(m.m_bTargetY, 0);  // Y stays where it is
  EXPECT_EQ(m.m_bMirrorX + m.m_bMirrorY, 0);
  EXPECT_EQ(m.m_byTargetUnit, 1);
  EXPECT_EQ(m.m_sTargetX, 16384);
  const cEdCmd y = StatusWarpCmd(-40, 1, kCoordScreen, kRefBottom);
  EXPECT_EQ(y.GetMove()->m_bTargetX, 0);
  EXPECT_EQ(y.GetMove()->m_sTargetY, -40);
  EXPECT_EQ(y.GetMove()->m_byGiantAnchor, kRefBottom);
  // Version 8.90 put the value into the dot offset.
  g_SystemData.m_bOld890Pos = 1;
  const cEdCmd old = StatusWarpCmd(100, 1, kCoordAbs, kRefBottom);
  EXPECT_EQ(old.GetMove()->m_sTargetY, 0);
  // The old form stores 100 - 16 = 84 as the dot offset and leaves the target, unit and anchor at
  // 0, although the bottom reference was asked for.
  EXPECT_EQ(old.GetMove()->m_sTargetDotY, 84);
  EXPECT_EQ(old.GetMove()->m_byTargetUnit, 0);
  EXPECT_EQ(old.GetMove()->m_byGiantAnchor, 0);
}

TEST_F(StatusTest, Status2ComparesTheStatesByIndex) {
  cCond c;
  c.m_byKind = kCondStatusFlag;
  c.m_byCompare = kCmpEqual;
  // Indexes 1 to 6 stand for the entry members in the order they are assigned below, and nSet
  // repeats the value each one gets.
  const struct {
    int nIndex;
    int32_t nSet;
  } cases[] = {{1, 1}, {2, 0}, {3, 2}, {4, 1}, {5, 3}, {6, 1}};
  hero_->m_Entry.m_bTransparent = 1;
  hero_->m_Entry.m_bFixDir = 0;
  hero_->m_Entry.m_byFly = 2;
  hero_->m_Entry.m_byInvincible = 1;
  hero_->m_Entry.m_byGiant = 3;
  hero_->m_Entry.m_bAutoScrollSync = 1;
  for (const auto& k : cases) {
    c.m_byStatus = static_cast<uint8_t>(k.nIndex);
    c.m_sVar = static_cast<int16_t>(k.nSet);
    EXPECT_TRUE(EvalStatus2Cond(hero_, c)) << k.nIndex;
    // One more than the stored value must fail, which shows that the member is really compared.
    c.m_sVar = static_cast<int16_t>(k.nSet + 1);
    EXPECT_FALSE(EvalStatus2Cond(hero_, c)) << k.nIndex;
  }
  // Index 0 names no comparable state of a character, so even a comparison with 0 is false.
  c.m_byStatus = 0;
  c.m_sVar = 0;
  EXPECT_FALSE(EvalStatus2Cond(hero_, c));
  // For the system the same index 1 means something else, the automatic scrolling of the Y axis.
  c.m_bySubject = kStatusObjSystem;
  stage_.m_ScrollY.m_bAuto = 1;
  c.m_byStatus = 1;
  c.m_sVar = 1;
  EXPECT_TRUE(EvalStatus2Cond(hero_, c));
  c.m_bySubject = 2;  // an empty target
  EXPECT_FALSE(EvalStatus2Cond(hero_, c));
}

TEST_F(StatusTest, Status3SituationsAndMissingTargets) {
  cCond c;
  c.m_byKind = kCondCharaState;
  c.m_bySubject = 1;
  c.m_byStatus = 4;  // "存在している"
  EXPECT_TRUE(EvalStatus3Cond(hero_, c));
  enemy_->m_bDead = 1;
  EXPECT_FALSE(EvalStatus3Cond(hero_, c));
  // Compare 1 negates the situation. Existence is the one that still gives an answer for a missing
  // target: it does not exist, so the negated form is true.
  c.m_byCompare = 1;
  EXPECT_TRUE(EvalStatus3Cond(hero_, c));
  c.m_bySubject = 2;  // an empty slot does not exist
  EXPECT_TRUE(EvalStatus3Cond(hero_, c));
  c.m_bySubject = 0;  // the subject itself always does
  c.m_byCompare = 0;
  // The subject's own existence is answered without looking at the character, so a null one
  // passes.
  EXPECT_TRUE(EvalStatus3Cond(nullptr, c));
  // Facing, standing and on screen: false for a missing target whatever
  // the operator.
  for (int nState = 0; nState < 4; ++nState) {
    c.m_byStatus = static_cast<uint8_t>(nState);
    c.m_bySubject = 2;
    c.m_byCompare = 1;
    EXPECT_FALSE(EvalStatus3Cond(hero_, c)) << nState;
  }
  c.m_bySubject = 0;
  c.m_byCompare = 0;
  hero_->m_nDir = 1;
  c.m_byStatus = 1;
  EXPECT_TRUE(EvalStatus3Cond(hero_, c));
  c.m_byStatus = 2;
  hero_->m_bAirborne = 0;
  hero_->m_bJumping = 0;
  EXPECT_TRUE(EvalStatus3Cond(hero_, c));
  hero_->m_bAirborne = 1;
  EXPECT_FALSE(EvalStatus3Cond(hero_, c));
  // Riding counts as standing even while the airborne flag is set.
  hero_->m_bRide = 1;
  EXPECT_TRUE(EvalStatus3Cond(hero_, c));
  // An enemy is on screen by the scene's flag.
  c.m_byStatus = 3;
  enemy_->m_bOnScreen = 0;
  EXPECT_FALSE(EvalStatus3Cond(enemy_, c));
  enemy_->m_bOnScreen = 1;
  EXPECT_TRUE(EvalStatus3Cond(enemy_, c));
}

TEST_F(StatusTest, ARandomRightSideIsDrawnAndKept) {
  cCond c = Status(0, kStHP, kCmpAtLeast, 0);
  c.m_byRightType = 1;
  c.m_nRandMin = 70;
  // The bounds are given the wrong way round and still draw from 30 to 70. With 0 HP the
  // comparison is then false for any draw, so the test does not depend on chance.
  c.m_nRandMax = 30;
  hero_->m_nHP = 0;
  EXPECT_FALSE(EvalStatusCond(c, hero_));
  EXPECT_GE(c.m_nValue, 30);
  EXPECT_LE(c.m_nValue, 70);
  // Variables on either side.
  cCond v = Status(0, 0, kCmpEqual, 0);
  // Left scope 1 reads the stage's variables and right scope 0 the common ones. The right side's
  // value is also left in m_nValue, as a random draw is.
  v.m_byLeftType = 1;
  v.m_byLeftScope = 1;
  v.m_sVar = 7;
  v.m_byRightType = 3;
  v.m_byRightScope = 0;
  v.m_sRightVar = 9;
  stage_.m_StageVars[7] = 12;
  g_SaveData.m_vCommonVar[9] = 12;
  EXPECT_TRUE(EvalStatusCond(v, hero_));
  EXPECT_EQ(v.m_nValue, 12);
}

TEST_F(StatusTest, StatusCommandOnAnEmptyTargetChangesNothing) {
  const int32_t nHP = enemy_->m_nHP;
  // Setting HP to 0 would be a kill, so both the HP and the kill flag would show a command that
  // went to the wrong character.
  Do(*hero_, Op(3, kStHP, kOpSet, 0));
  EXPECT_EQ(nHP, enemy_->m_nHP);
  EXPECT_EQ(stage_.m_bStatusKill, 0);
  // A right side from an empty target ends the command, too.
  cEdCmd cmd = Op(0, kStHP, kOpSet, 0);
  cmd.m_nnParam[6] = 2;
  cmd.m_nnParam[12] = 4;
  const int32_t nOwn = hero_->m_nHP;
  CmdStatus(*hero_, cmd);
  EXPECT_EQ(hero_->m_nHP, nOwn);
}

TEST_F(StatusTest, KillingAnotherCharacterSetsTheFlag) {
  enemy_->m_Entry.m_nHP = 10;
  enemy_->m_nHP = 10;
  cEdCmd cmd = Op(1, kStHP, kOpSub, 4);
  cmd.m_nnParam[16] = 1;
  CmdStatus(*hero_, cmd);
  EXPECT_EQ(enemy_->m_nHP, 6);
  EXPECT_GT(enemy_->m_HPBar.nFrames, 0);
  EXPECT_EQ(stage_.m_bStatusKill, 0);
  // 6 - 50 stops at 0, and reaching 0 is what raises the stage's flag.
  Do(*hero_, Op(1, kStHP, kOpSub, 50));
  EXPECT_EQ(enemy_->m_nHP, 0);
  EXPECT_EQ(stage_.m_bStatusKill, 1);
  // Its own HP does not.
  stage_.m_bStatusKill = 0;
  Do(*hero_, Op(0, kStHP, kOpSet, 0));
  EXPECT_EQ(hero_->m_nHP, 0);
  EXPECT_EQ(stage_.m_bStatusKill, 0);
}

TEST_F(StatusTest, HpBySharesAndInvincibility) {
  enemy_->m_Entry.m_nHP = 200;
  enemy_->m_nHP = 50;
  cEdCmd cmd = Op(1, kStHP, kOpAdd, 10);
  // 10 % of 200 is 20, giving 50 + 20 = 70. With share 2 below, 10 % of 70 is 7, giving 77.
  cmd.m_nnParam[15] = 1;  // 10 % of the maximum
  CmdStatus(*hero_, cmd);
  EXPECT_EQ(enemy_->m_nHP, 70);
  cmd.m_nnParam[15] = 2;  // 10 % of the current value
  CmdStatus(*hero_, cmd);
  EXPECT_EQ(enemy_->m_nHP, 77);
  enemy_->m_Entry.m_byInvincible = 1;
  cmd.m_nnParam[17] = 1;
  CmdStatus(*hero_, cmd);
  EXPECT_EQ(enemy_->m_nHP, 77);
  cmd.m_nnParam[17] = 0;  // invincibility does not guard against the command
  Do(*hero_, Op(1, kStHP, kOpSet, 1));
  EXPECT_EQ(enemy_->m_nHP, 1);
  // A lower maximum lowers HP.
  Do(*hero_, Op(1, kStMaxHP, kOpPercent, 0));
  EXPECT_EQ(enemy_->m_Entry.m_nHP, 0);
  EXPECT_EQ(enemy_->m_nHP, 0);
}

TEST_F(StatusTest, SystemValues) {
  // With 10 sub-steps the rate is a hundredth of the speed: 480 gives 4.8 and -20 gives -0.2. The
  // 600 is first limited to 480.
  stage_.m_nSubSteps = 10;
  stage_.m_ScrollX.m_bAuto = 1;
  Do(*hero_, Op(kStatusObjSystem, kStScrollX, kOpSet, 600));
  EXPECT_EQ(stage_.m_ScrollX.m_nSpeed, 480);
  EXPECT_DOUBLE_EQ(stage_.m_ScrollX.m_dRate, 4.8);
  // A stopped axis keeps the speed for later.
  Do(*hero_, Op(kStatusObjSystem, kStScrollY, kOpSet, -20));
  EXPECT_EQ(stage_.m_ScrollY.m_nSpeed, -20);
  EXPECT_EQ(stage_.m_ScrollY.m_dRate, 0.0);
  // Index 1 on the system starts the Y axis, which now takes its rate from the speed stored while
  // it stood still.
  Do2(*hero_, Op2(kStatusObjSystem, 1, 1));
  EXPECT_EQ(stage_.m_ScrollY.m_bAuto, 1);
  EXPECT_DOUBLE_EQ(stage_.m_ScrollY.m_dRate, -0.2);

  g_SaveData.m_nScore = 10;
  cEdCmd score = Op(kStatusObjSystem, kStGameScore, kOpAdd, 50);
  score.m_nnParam[14] = 1;  // 50 % of the current value
  CmdStatus(*hero_, score);
  EXPECT_EQ(g_SaveData.m_nScore, 15);
  stage_.m_nTimeLeft = 10;
  Do(*hero_, Op(kStatusObjSystem, kStTime, kOpAdd, 5000));
  EXPECT_EQ(stage_.m_nTimeLeft, 999);
  // Without a time limit the time reads as 0, although m_nTimeLeft still holds 999.
  stage_.m_bNoTimeLimit = 1;
  EXPECT_TRUE(EvalStatusCond(Status(kStatusObjSystem, kStTime, kCmpEqual, 0), hero_));
}

TEST_F(StatusTest, OtherValuesInTheirWidthsWithTheirEffects) {
  cEdCmd var = Op(0, kStVar, kOpAdd, 3);
  var.m_nnParam[2] = 8;
  CmdStatus(*hero_, var);
  EXPECT_EQ(hero_->m_vVar[8], 3);
  // 300 is limited to 200, and the friction in use is worked out again at once from the limited
  // value, 2.0 for 200.
  Do(*hero_, Op(0, kStStop, kOpSet, 300));
  EXPECT_EQ(hero_->m_Entry.m_wStopEase, 200);
  EXPECT_DOUBLE_EQ(hero_->m_dFriction, 2.0 / stage_.m_dSubSteps2);
  Do(*hero_, Op(0, kStImpact, kOpSet, -99));
  EXPECT_EQ(hero_->m_Entry.m_cBodyImpact, -20);
  Do(*hero_, Op(0, kStZ, kOpAdd, 20));
  EXPECT_EQ(hero_->m_Entry.m_byZ, 7);
  // A variable on the left, the operand a share of its value.
  g_SaveData.m_vCommonVar[3] = 40;
  // 25 % of the variable's 40 is 10, so adding gives 50.
  cEdCmd pct = Op(0, 0, kOpAdd, 25);
  pct.m_nnParam[0] = 1;
  pct.m_nnParam[2] = 3;
  pct.m_nnParam[14] = 1;
  CmdStatus(*hero_, pct);
  EXPECT_EQ(g_SaveData.m_vCommonVar[3], 50);
}

TEST_F(StatusTest, Status2VanishBySideAndTheStates) {
  Do2(*hero_, Op2(1, 0, 0));
  EXPECT_EQ(enemy_->m_bRemoveReq, 1);
  EXPECT_EQ(stage_.m_bStatusKill, 1);
  stage_.m_bStatusKill = 0;
  // On the hero, index 0 takes the HP to 0 and makes no removal request, whereas the enemy above
  // was asked to be removed.
  Do2(*hero_, Op2(0, 0, 0));
  EXPECT_EQ(hero_->m_nHP, 0);
  EXPECT_EQ(hero_->m_bRemoveReq, 0);
  EXPECT_EQ(stage_.m_bStatusKill, 0);
  Do2(*hero_, Op2(2, 4, 1));  // an empty target
  Do2(*hero_, Op2(1, 4, 2));
  EXPECT_EQ(enemy_->m_Entry.m_byInvincible, 2);
  // The state is written both to the running flag and to the entry, so the two must be kept equal.
  Do2(*hero_, Op2(0, 6, 1));
  EXPECT_EQ(hero_->m_bScrollSync, 1);
  EXPECT_EQ(hero_->m_Entry.m_bAutoScrollSync, 1);
}

TEST_F(StatusTest, FlyingChangesOnlyThePlayer) {
  Do2(*enemy_, Op2(0, 3, 1));
  EXPECT_EQ(enemy_->m_Entry.m_byFly, 0);
  Do2(*hero_, Op2(0, 3, 1));  // side 0, but not the player
  EXPECT_EQ(hero_->m_Entry.m_byFly, 0);
  // The fixture's hero is a cTestChara, so a real cPlayer is needed to see the change go through.
  cPlayer player;
  cEdChara e = FakeEntry(0, 0);
  player.Setup(99, e, 400.0, 400.0);
  Do2(player, Op2(0, 3, 1));
  EXPECT_EQ(player.m_Entry.m_byFly, 1);
  EXPECT_EQ(player.m_bFly, 1);
}

TEST_F(StatusTest, EnlargingSetsTheChangeCounter) {
  Do2(*hero_, Op2(1, 5, 2));
  EXPECT_EQ(enemy_->m_Entry.m_byGiant, 2);
  EXPECT_EQ(enemy_->m_nWidth, 64);
  EXPECT_EQ(enemy_->m_nChangeCount, 2);
  // Reset by hand so that a command with the size already in force can be seen to leave the
  // counter alone.
  enemy_->m_nChangeCount = 0;
  Do2(*hero_, Op2(1, 5, 2));  // no change
  EXPECT_EQ(enemy_->m_nChangeCount, 0);
  // With the old switch the size still changes but the counter is not started.
  g_SystemData.m_bOld829 = 1;
  Do2(*hero_, Op2(1, 5, 3));
  EXPECT_EQ(enemy_->m_Entry.m_byGiant, 3);
  EXPECT_EQ(enemy_->m_nChangeCount, 0);
}

}  // namespace
}  // namespace qvtest

namespace qvtest {
namespace {

// The goal of the scripted stage A, taken: the score gains 100 and the list
// asks for the stage's end.
TEST_F(StatusTest, TheScriptedStagesGoalAddsToTheScoreAndClears) {
  cEdStage stage;
  BuildMilestoneStage(0, stage);
  std::vector<cEdCmd> vCmd = stage.ItemAt(8, 5).m_vCmd;
  g_SaveData.m_nScore = 0;
  // The return value 1 is the list's request to end the stage; the score is added on the way.
  EXPECT_EQ(hero_->ExecItemCmds(vCmd), 1);
  EXPECT_EQ(g_SaveData.m_nScore, 100);
}

}  // namespace
}  // namespace qvtest
