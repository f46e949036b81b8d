// "コードの実行" on the characters of a stage: members and system values,
// their ranges and after-effects, the silent stops and the error boxes.
#include "game/objects/code_exec.h"

#include <gtest/gtest.h>

#include "game/objects/cmd_handlers.h"
#include "game/objects/status_value.h"
#include "game/objects/target_link.h"
#include "tests/game/objects/objects_fixture.h"
#include "tests/support/error_boxes.h"
#include "tests/support/platform_host.h"

namespace qvtest {
namespace {

// Short code texts run through ExecCode on the hero of a small stage, and the tests then read what
// changed in the characters, the stage and the save data. The hero's first target slot holds the
// enemy, so "tg" and "tg1" in a text both reach it, while a bare member name is the hero's own. A
// result of 1 means the text ran to its end, 0 that it stopped, with or without an error box.
// SetUp drains the boxes and close requests first, because both are collected outside the fixture
// and are counted here.
class CodeExecTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    TakeShownBoxes();
    TakeCloseRequests();
    hero_ = stage_.m_pHero;
    enemy_ = stage_.Charas()[1];
    hero_->m_Entry.m_nHP = 30;
    hero_->m_nHP = 20;
    enemy_->m_Entry.m_nHP = 10;
    enemy_->m_nHP = 10;
    SetTarget(*hero_, 0, enemy_, 0);
  }
  static std::vector<std::string> Boxes() { return TakeErrorBoxes(); }

  cFakeStage stage_{{
      "..........",
      ".P...E....",
      "##########",
  }};
  cTestChara* hero_ = nullptr;
  cTestChara* enemy_ = nullptr;
};

TEST_F(CodeExecTest, HpIsLimitedByTheMaximumAndShowsTheBar) {
  // The top is the entry's maximum of 30, not the number written. Only the bar of the changed
  // value appears.
  EXPECT_EQ(ExecCode("hp = 999999", *hero_), 1);
  EXPECT_EQ(hero_->m_nHP, 30);
  EXPECT_GT(hero_->m_HPBar.nFrames, 0);
  EXPECT_EQ(hero_->m_SPBar.nFrames, 0);
  EXPECT_EQ(ExecCode("sp = -5", *hero_), 1);
  EXPECT_EQ(hero_->m_nSP, 0);
}

TEST_F(CodeExecTest, ALowerMaximumKeepsHpWithinOneAndIt) {
  // Starting from 0 shows the lower end: with the maximum set to 10, HP is brought into 1 to 10
  // and so rises to 1.
  hero_->m_nHP = 0;
  ExecCode("mhp = 10", *hero_);
  EXPECT_EQ(hero_->m_Entry.m_nHP, 10);
  EXPECT_EQ(hero_->m_nHP, 1);
  // A range read before the maximum fell still keeps HP within it.
  hero_->m_Entry.m_nHP = 30;
  // HP is 1 and the maximum 30 when the text starts. C1 receives that 1 although HP has been
  // assigned before it, and HP ends at 12, not at the 30 that applied at the start.
  ExecCode("mhp = 12 hp = 999999 C1 = hp", *hero_);
  EXPECT_EQ(hero_->m_nHP, 12);
  EXPECT_EQ(g_SaveData.m_vCommonVar[1], 1);  // read at the start
  hero_->m_nHP = 9;
  ExecCode("mhp = 0", *hero_);  // 1 at least
  EXPECT_EQ(hero_->m_Entry.m_nHP, 1);
  EXPECT_EQ(hero_->m_nHP, 1);
}

TEST_F(CodeExecTest, AnotherCharactersDeathAsksForTheDefeatCheck) {
  // 10 - 4 leaves 6, so the enemy lives and no check is asked for.
  EXPECT_EQ(ExecCode("tg.hp = tg.hp - 4", *hero_), 1);
  EXPECT_EQ(enemy_->m_nHP, 6);
  EXPECT_EQ(stage_.m_bLifeCheck, 0);
  EXPECT_EQ(ExecCode("tg1.hp = 0", *hero_), 1);
  EXPECT_EQ(stage_.m_bLifeCheck, 1);
  stage_.m_bLifeCheck = 0;
  // The hero runs the text, so its own HP reaching 0 does not set the flag.
  ExecCode("hp = 0", *hero_);
  EXPECT_EQ(stage_.m_bLifeCheck, 0);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(CodeExecTest, EmptySlotsAndMissingCharactersStopSilently) {
  // Only the first slot is filled. The result is 0 but no box appears, unlike the errors of the
  // next test.
  EXPECT_EQ(ExecCode("tg2.hp = 0", *hero_), 0);
  EXPECT_EQ(ExecCode("C1 = tg4.x_abs", *hero_), 0);
  EXPECT_EQ(g_SaveData.m_vCommonVar[1], 0);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(CodeExecTest, ErrorsShowTheirBoxAndSkipTheBars) {
  EXPECT_EQ(ExecCode("hp = 1 C1 = 7 / 0", *hero_), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"0除算が行われました！(hp = 1 C1 = 7 / 0)"});
  EXPECT_EQ(ExecCode("C1 = sys.hp", *hero_), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"sys のメンバーは使えません！"});
  // A long text is cut to the box, at a character boundary.
  std::string text = "C1 = 1 / 0 ";
  while (text.size() < 3000) text += "あ";
  EXPECT_EQ(ExecCode(text, *hero_), 0);
  const std::vector<std::string> v = Boxes();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_LE(v[0].size(), 1023u);
  // "あ" counts as two bytes, so a cut between characters leaves the length as odd or even as the
  // prefix before them. The closing bracket is left out because the cut falls before it.
  EXPECT_EQ(v[0].size() % 2, (std::string("0除算が行われました！(C1 = 1 / 0 ").size()) % 2);
}

TEST_F(CodeExecTest, MembersReadAndWriteTheStatusValues) {
  // Out-of-range values are limited, not refused: v8 stops at -999999, imp at 20 and mark at 119.
  ExecCode("v1 = 5 v8 = -2000000 tg.power = 12 imp = 30 stop = 150 cid = 7 mark = 500 z = 3", *hero_);
  EXPECT_EQ(hero_->m_vVar[1], 5);
  EXPECT_EQ(hero_->m_vVar[8], -999999);
  EXPECT_EQ(enemy_->m_Entry.m_nBodyPower, 12);
  EXPECT_EQ(hero_->m_Entry.m_cBodyImpact, 20);
  EXPECT_EQ(hero_->m_Entry.m_wStopEase, 150);
  // The stop value counts in hundredths: 150 gives 1.5, which is then divided by the stage's
  // substep value.
  EXPECT_DOUBLE_EQ(hero_->m_dFriction, 1.5 / stage_.m_dSubSteps2);
  EXPECT_EQ(hero_->m_Entry.m_byCharaId, 7);
  EXPECT_EQ(hero_->m_Entry.m_wMark, 119);
  EXPECT_EQ(hero_->m_Entry.m_byZ, 3);
  // The hero stands in column 1 and the enemy in column 5, so both ways of measuring give 4 cells
  // of 32 dots. C3 stays at the cid of 7 only if getsc adds 0.
  ExecCode("C1 = tg.x_abs - x_abs C2 = tg.x_rel C3 = pl.cid + getsc", *hero_);
  EXPECT_EQ(g_SaveData.m_vCommonVar[1], 4 * 32);
  EXPECT_EQ(g_SaveData.m_vCommonVar[2], 4 * 32);
  EXPECT_EQ(g_SaveData.m_vCommonVar[3], 7);
  // The sight of the player's side is recomputed.
  ExecCode("sight = 3 tg.sight = 4", *hero_);
  // One step of sight is 16 dots, so 3 gives 48. The enemy only stores its 4, and its computed
  // sight stays 0.
  EXPECT_EQ(hero_->m_nSight, 48);
  EXPECT_EQ(enemy_->m_Entry.m_byVisionRange, 4);
  EXPECT_EQ(enemy_->m_nSight, 0);
  EXPECT_EQ(stage_.m_bSightChanged, 1);
}

TEST_F(CodeExecTest, SystemValues) {
  stage_.m_nSubSteps = 10;
  stage_.m_ScrollX.m_bAuto = 1;
  g_SaveData.m_nLives = 3;
  // 500 is limited to 480 for the scroll speed, the score stops at 999999, and 3 + 200 lives stop
  // at 99.
  ExecCode("scrlx = 500 scrly = -30 score = score + 1234567 time = 5 life = life + 200", *hero_);
  EXPECT_EQ(stage_.m_ScrollX.m_nSpeed, 480);
  EXPECT_DOUBLE_EQ(stage_.m_ScrollX.m_dRate, 4.8);
  EXPECT_EQ(stage_.m_ScrollY.m_nSpeed, -30);
  EXPECT_EQ(stage_.m_ScrollY.m_bAuto, 0);
  EXPECT_EQ(g_SaveData.m_nScore, 999999);
  EXPECT_EQ(stage_.m_nTimeLeft, 5);
  EXPECT_EQ(g_SaveData.m_nLives, 99);
  // Unlimited lives read 100 (0 under the version 8.18 switch) and stay.
  g_SaveData.m_nLives = kLivesInfinite;
  ExecCode("C1 = life life = 2", *hero_);
  EXPECT_EQ(g_SaveData.m_vCommonVar[1], 100);
  EXPECT_EQ(g_SaveData.m_nLives, kLivesInfinite);
  g_SystemData.m_bOld818 = 1;
  ExecCode("C1 = life", *hero_);
  EXPECT_EQ(g_SaveData.m_vCommonVar[1], 0);
}

TEST_F(CodeExecTest, AVariableOutsideItsListGoesThroughTheGuardedAccess) {
  // The write lands in element 0 and the text still counts as run. The only sign of the bad number
  // is the request to close.
  EXPECT_EQ(ExecCode("S1000 = 4", *hero_), 1);
  EXPECT_EQ(TakeCloseRequests(), 1);
  EXPECT_EQ(stage_.m_StageVars[0], 4);
  // "C-5" is read as common variable number -5, not as a subtraction, hence the second request.
  EXPECT_EQ(ExecCode("C1 = C-5 + 1", *hero_), 1);
  EXPECT_EQ(TakeCloseRequests(), 1);
}

TEST_F(CodeExecTest, TheCommandRunsItsText) {
  cEdCmd cmd;
  cmd.m_cKind = kCmdCode;
  // Equal bounds leave rand only the 5, so the result is fixed at 10.
  cmd.m_strText = "S3 = rand(5, 5) * 2";
  CmdCode(*hero_, cmd);
  EXPECT_EQ(stage_.m_StageVars[3], 10);
}

}  // namespace
}  // namespace qvtest
