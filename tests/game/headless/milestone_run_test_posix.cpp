// The scripted stages A and B played to their end by the native stage
// harness on a fresh sample project: where they end, their golden digests
// runs alike, and the replay of B round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data_model/data_path.h"
#include "data_model/system_data.h"
#include "game/headless/run_script.h"
#include "game/headless/stage_harness.h"
#include "game/objects/player.h"
#include "game/objects/stage_objects.h"
#include "game/objects/stage_world.h"
#include "game/records/save_data.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "tests/support/child_run_posix.h"
#include "tests/support/milestone_project_test.h"
#include "tests/support/milestone_stages.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_project/sample_project.h"

namespace qvtest {
namespace {

class MilestoneRunTest : public MilestoneProjectTest {
 protected:
  static cHarnessRun Run(const std::string& strScript) {
    cRunScript script;
    std::string strError;
    EXPECT_TRUE(ParseRunScript(strScript, script, strError)) << strError;
    return RunStageHarness(script);
  }
};

TEST_F(MilestoneRunTest, BothStagesEndAtTheirGoldenFramesWithTheGoldenDigests) {
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const cHarnessRun run = Run(MilestoneScript(i));
    EXPECT_EQ(run.strEnd, "stop stage-end");
    ASSERT_FALSE(run.vDigest.empty());
    EXPECT_EQ(static_cast<int64_t>(run.vDigest.size()) - 1, kMilestoneEndFrame[i]);
    EXPECT_EQ(LinesDigest(run.vDigest), kMilestoneDigest[i]) << std::hex << LinesDigest(run.vDigest);
    // A second run from the same script plays the same frames.
    EXPECT_EQ(Run(MilestoneScript(i)).vDigest, run.vDigest);
  }
}

// Stage A's goal adds 100 to the score and clears: the run stops in the
// frame the hero takes it, with the score in the progress record.
TEST_F(MilestoneRunTest, StageAClearsWithAScoreOf100) {
  cRunScript script;
  std::string strError;
  ASSERT_TRUE(ParseRunScript(MilestoneScript(0), script, strError)) << strError;
  int32_t nScore = -1;
  int32_t nResult = -1;
  cHarnessOptions options;
  options.onFrame = [&](int64_t) {
    nScore = g_SaveData.m_nScore;
    nResult = g_pSceneStage != nullptr ? g_pSceneStage->m_nStageResult : -1;
    return true;
  };
  const cHarnessRun run = RunStageHarness(script, options);
  EXPECT_EQ(run.strEnd, "stop stage-end");
  EXPECT_EQ(nScore, 100);
  EXPECT_EQ(nResult, 1);
}

// Stage B: the enemy's flow shoots and counts C1 up before the hero's shot
// (Z) defeats it; its death flow's message shows while the play goes on;
// the hero then walks into the goal.
TEST_F(MilestoneRunTest, StageBDefeatsTheEnemyWithItsMessageShownWithoutAPause) {
  cRunScript script;
  std::string strError;
  ASSERT_TRUE(ParseRunScript(MilestoneScript(1), script, strError)) << strError;
  int32_t nC1AtDefeat = -1;
  int nMessageFrames = 0;
  int32_t nLastPlay = 0;
  int32_t nEnemyShots = 0;
  cHarnessOptions options;
  options.onFrame = [&](int64_t) {
    const cSceneStage* pScene = SceneStage();
    if (pScene == nullptr) return true;
    if (!g_CharaList.empty())
      nEnemyShots = std::max<int32_t>(nEnemyShots, static_cast<int32_t>(pScene->m_Shots.size()));
    if (g_CharaList.empty() && pScene->m_nFrameNo > 0 && nC1AtDefeat < 0)
      nC1AtDefeat = g_SaveData.m_vCommonVar[1];
    // The message counts down in frames of play that go on.
    if (pScene->m_Overlays.Size() > 0 && pScene->m_nFrameNo > nLastPlay) ++nMessageFrames;
    nLastPlay = pScene->m_nFrameNo;
    return true;
  };
  const cHarnessRun run = RunStageHarness(script, options);
  EXPECT_EQ(run.strEnd, "stop stage-end");
  EXPECT_GT(nEnemyShots, 0);
  EXPECT_EQ(nC1AtDefeat, 1);
  EXPECT_EQ(g_SaveData.m_nScore, 100);  // the enemy's
  EXPECT_GE(nMessageFrames, 120);       // two seconds
}

// The run of a script in a child process: its end, then its digest lines.
std::vector<std::string> ChildLines(const std::string& strScript) {
  cRunScript script;
  std::string strError;
  if (!ParseRunScript(strScript, script, strError)) return {"error " + strError};
  const cHarnessRun run = RunStageHarness(script);
  std::vector<std::string> v = {run.strEnd};
  v.insert(v.end(), run.vDigest.begin(), run.vDigest.end());
  return v;
}

// Run B recording and saving its replay at the end; the replay played back
// in a fresh process gives the same play frames (the play-state digests of every frame of
// play, the last holding the frame number) and ends with the stage's end.
TEST_F(MilestoneRunTest, TheReplayOfStageBPlaysTheSameFrames) {
  cChildRun child([] { return ChildLines(MilestoneReplayScript("user_data\\welm\\b.welm_896")); });
  const cHarnessRun recorded = Run(MilestoneScript(1) + "save-replay user_data\\welm\\b.welm_896\n");
  EXPECT_EQ(recorded.strEnd, "stop stage-end");
  std::vector<std::string> played = child.Run();
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played[0], "stop stage-end");
  played.erase(played.begin());
  const std::vector<std::string> v = PlayFrames(recorded.vDigest);
  EXPECT_GT(v.size(), 100u);
  EXPECT_EQ(PlayFrames(played), v);
  // A replay that cannot be written ends the run with the reason.
  EXPECT_EQ(Run(MilestoneScript(0) + "save-replay no such folder\\a.welm_896\n").strEnd,
            "error cannot write the replay no such folder\\a.welm_896");
}

}  // namespace
}  // namespace qvtest

namespace qvtest {
namespace {

// A restart of stage B (as a death or a replay's end restarts it) while
// the enemy's shot is in flight: the set-up takes every shot away, and the
// play goes on as from the start.
TEST_F(MilestoneRunTest, ARestartWithAShotInFlightStartsAfresh) {
  cRunScript script;
  std::string strError;
  ASSERT_TRUE(ParseRunScript("seed 1\nstage " + std::string(kMilestoneStageB) + "\nstop frame 400", script,
                             strError));
  bool bRestarted = false;
  cHarnessOptions options;
  options.onFrame = [&](int64_t) {
    cSceneStage* pScene = SceneStage();
    if (pScene == nullptr || bRestarted || pScene->m_Shots.empty()) return true;
    pScene->StartStage(1, 1);
    bRestarted = true;
    EXPECT_TRUE(pScene->m_Shots.empty());
    EXPECT_EQ(pScene->m_nFrameNo, 0);
    EXPECT_EQ(g_CharaList.size(), 1u);
    return true;
  };
  const cHarnessRun run = RunStageHarness(script, options);
  EXPECT_TRUE(bRestarted);
  EXPECT_EQ(run.strEnd, "stop frame 400");
}

// The play's generator starts from the run script's seed, not the clock.
TEST_F(MilestoneRunTest, ThePlayTakesTheScriptsSeed) {
  for (uint32_t dwSeed : {7u, 4000000000u}) {
    cRunScript script;
    std::string strError;
    ASSERT_TRUE(ParseRunScript(
        "seed " + std::to_string(dwSeed) + "\nstage " + std::string(kMilestoneStageA) + "\nstop frame 100",
        script, strError));
    uint32_t dwPlaySeed = 0;
    cHarnessOptions options;
    options.onFrame = [&](int64_t) {
      if (const cSceneStage* pScene = SceneStage()) dwPlaySeed = pScene->m_dwSeed;
      return true;
    };
    RunStageHarness(script, options);
    EXPECT_EQ(dwPlaySeed, dwSeed);
  }
}

// Stage A as the project's opening stage ("FreeStage" with the switch
// that leads to the title after it): its clear and result screen lead to
// the title menu. Without the switch the single stage starts again. (The
// native harness makes no menu scene: the run stops where the manager
// turns to it.)
TEST_F(MilestoneRunTest, TheOpeningStageLeadsToTheTitleMenu) {
  for (uint32_t bOpening : {1u, 0u}) {
    SCOPED_TRACE(bOpening);
    ASSERT_EQ(g_SystemData.Load(g_DataPath[kPathSystem]), 1);
    g_SystemData.m_bFreeStageToTitle = bOpening;
    ASSERT_EQ(g_SystemData.Save(g_DataPath[kPathSystem]), 1);
    // Decide pressed every other frame from the clear on, through the
    // result screen.
    std::string strScript = "seed 1\nstage " + std::string(kMilestoneStageA) + "\ninput 0 0 " +
                            std::to_string(kMilestoneEndFrame[0]) + "\n";
    for (int i = 0; i < 150; ++i) strScript += "input 0 1 1\ninput 0 0 1\n";
    strScript += "stop frame 700\n";
    cRunScript script;
    std::string strError;
    ASSERT_TRUE(ParseRunScript(strScript, script, strError)) << strError;
    int64_t nTitleAt = -1;
    int nStarts = 0;
    int nPhase = -1;
    cHarnessOptions options;
    options.onFrame = [&](int64_t nFrame) {
      const cSceneStage* pScene = SceneStage();
      const int nNow = pScene != nullptr ? pScene->m_nPhase : -1;
      if (nNow == cSceneStage::kPhaseBanner && nPhase != cSceneStage::kPhaseBanner) ++nStarts;
      nPhase = nNow;
      if (g_SceneMgr.m_nCurrent != kSceneMenu) return true;
      nTitleAt = nFrame;
      return false;
    };
    const cHarnessRun run = RunStageHarness(script, options);
    if (bOpening) {
      EXPECT_EQ(run.strEnd, "stop caller");
      EXPECT_GT(nTitleAt, kMilestoneEndFrame[0]);
      EXPECT_EQ(nStarts, 1);
    } else {
      EXPECT_EQ(run.strEnd, "stop frame 700");
      EXPECT_EQ(nTitleAt, -1);
      EXPECT_GE(nStarts, 2);  // played again after its result
    }
  }
}

}  // namespace
}  // namespace qvtest
