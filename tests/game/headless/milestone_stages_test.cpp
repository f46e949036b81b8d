// The two scripted stages of the whole-game tests: written through the data
// model, read back whole, with the behaviour their runs rely on; and their
// run scripts read by the headless driver's reader.
#include "tests/support/milestone_stages.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data_model/ed_stage.h"
#include "data_model/stage_file.h"
#include "game/headless/run_script.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

// The stages are written and read back through relative names, so the data folders are made in the
// temporary folder before anything is written.
TEST(MilestoneStages, WrittenAndReadBack) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "data" / "lumd");
  std::filesystem::create_directories(dir.path() / "data" / "work");
  ASSERT_EQ(WriteMilestoneStages(), 1);
  for (int i = 0; i < 2; ++i) {
    cEdStage built, read;
    BuildMilestoneStage(i, built);
    built.Validate();
    ASSERT_EQ(ReadStageRecord(read, i == 0 ? kMilestoneStageA : kMilestoneStageB), 1) << i;
    EXPECT_EQ(read.HasPlayer(), 1);
    EXPECT_EQ(read.CharaAt(1, 5).m_strName, "主人公");
    EXPECT_EQ(read.CharaAt(1, 5).m_byControl, 0);
    // The goal stands at 8 in stage A but at 14 in stage B, past the enemy at 8, so B's hero has
    // to get by the enemy first.
    const cEdItem& goal = read.ItemAt(i == 0 ? 8 : 14, 5);
    // The size is asserted because the next two lines index both commands. The status command
    // comes first, so the score is added before the stage is cleared.
    ASSERT_EQ(goal.m_vCmd.size(), 2u);
    EXPECT_EQ(goal.m_vCmd[0].CharaKind(), kCmdStatus);
    EXPECT_EQ(goal.m_vCmd[1].CharaKind(), kCmdStageClear);
    EXPECT_EQ(read.BlockAt(3, 6).m_byBlockType, 1);
  }
  cEdStage a;
  ASSERT_EQ(ReadStageRecord(a, kMilestoneStageA), 1);
  const cEdChara& hero = a.CharaAt(1, 5);
  ASSERT_EQ(hero.m_vFlow.size(), 1u);
  EXPECT_EQ(hero.m_vFlow[0].m_cTrigger, 0);
  EXPECT_EQ(hero.m_vFlow[0].m_vCmd[0].CharaKind(), kCmdMoveLine);
  // This 100 is the score that the run of stage A expects in the progress record at its end.
  EXPECT_EQ(a.ItemAt(8, 5).m_vCmd[0].Param(7), 100);

  cEdStage b;
  ASSERT_EQ(ReadStageRecord(b, kMilestoneStageB), 1);
  const cEdChara* pEnemy = &b.CharaAt(8, 5);
  EXPECT_EQ(pEnemy->m_strName, "撃つ敵");
  ASSERT_EQ(pEnemy->m_vFlow.size(), 2u);
  const std::vector<cEdCmd>& v = pEnemy->m_vFlow[0].m_vCmd;
  // The order matters to the run of stage B: the count follows the shot, so C1 at 1 when the enemy
  // is gone means that one pass of wait, shot and count was made.
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].CharaKind(), kCmdWait);
  EXPECT_EQ(v[1].CharaKind(), kCmdShot);
  EXPECT_EQ(v[2].m_strText, "C1 = C1 + 1");
  EXPECT_EQ(pEnemy->m_vFlow[1].m_vCmd[0].CharaKind(), kCmdMessage);
  EXPECT_EQ(pEnemy->m_vFlow[1].m_vCmd[0].Param(8), 0);  // no pause
  const cEdChara& heroB = b.CharaAt(1, 5);
  ASSERT_EQ(heroB.m_vFlow.size(), 2u);
  EXPECT_EQ(heroB.m_vFlow[0].m_vKeyCond.size(), 1u);
}

TEST(MilestoneStages, ScriptsReadAndStopAtTheStagesEnd) {
  for (int i = 0; i < 2; ++i) {
    cRunScript s;
    std::string strError;
    ASSERT_TRUE(ParseRunScript(MilestoneScript(i), s, strError)) << strError;
    EXPECT_EQ(s.strStage, i == 0 ? kMilestoneStageA : kMilestoneStageB);
    EXPECT_TRUE(s.bStopEvent[kRunEventStageEnd]);
    EXPECT_EQ(s.dwSeed, 1u);
    uint16_t wDir = 0, wButton = 0;
    int64_t nZ = -1;
    // Play returns 0 while steps remain, which ends the loop with the input. nZ keeps the first
    // step, counted from 0, whose button word is 1: stage A has none and stays at -1, stage B
    // presses after 180 steps without it.
    for (int64_t f = 0; s.input.Play(wDir, wButton) == 0; ++f) {
      if (wButton == 1 && nZ < 0) nZ = f;
    }
    EXPECT_EQ(nZ, i == 0 ? -1 : 180);
  }
}

}  // namespace
}  // namespace qvtest
