// Stage C played by the native stage harness through two deaths (the pit,
// then the enemy's shot) to its clear. Each attempt is kept as a replay:
// the two that end in a death as the previous play's record right after
// the restart that follows them, the clear as the current record when the
// run stops. Each replay, played back in a process forked before the
// recording, plays the recorded frames of play digest for digest, and so
// does the loop in which a replay that has run out starts itself again.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "game/headless/run_script.h"
#include "game/headless/stage_harness.h"
#include "game/objects/player.h"
#include "game/records/replay_file.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_load.h"
#include "tests/support/child_run_posix.h"
#include "tests/support/milestone_project_test.h"
#include "tests/support/milestone_stages.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_project/sample_project.h"

namespace qvtest {
namespace {

// The frames of play of each set-up of a run: "<frame number> <digest>".
class cAttemptLog {
 public:
  // After each frame; onSetup gets the number of each set-up after the
  // first.
  void Frame(const std::function<void(size_t)>& onSetup) {
    const cSceneStage* pScene = SceneStage();
    if (pScene == nullptr) return;
    const int32_t n = pScene->m_nFrameNo;
    if (n < m_nLast) {
      m_vAttempt.emplace_back();
      if (onSetup) onSetup(m_vAttempt.size() - 1);
    }
    if (n != m_nLast && n > 0) {
      char buf[40];
      std::snprintf(buf, sizeof(buf), "%d %016" PRIx64, n, pScene->m_qwFrameDigest);
      m_vAttempt.back().push_back(buf);
    }
    m_nLast = n;
  }
  std::vector<std::vector<std::string>> m_vAttempt{1};

 private:
  int32_t m_nLast = 0;
};

const char* const kReplay[] = {"user_data\\welm\\pit.welm_896", "user_data\\welm\\shot.welm_896",
                               "user_data\\welm\\clear.welm_896"};

// The replay played back for nLoops loops (or to the stage's end): each
// frame of play as "<loop> <frame number> <digest>".
std::vector<std::string> PlayBack(const std::string& strReplay, size_t nLoops) {
  cRunScript script;
  std::string strError;
  if (!ParseRunScript("seed 1\nreplay " + strReplay + "\nstop stage-end\nstop frame 3000\n", script,
                      strError))
    return {strError};
  cAttemptLog log;
  cHarnessOptions options;
  options.onFrame = [&](int64_t) {
    log.Frame(nullptr);
    return log.m_vAttempt.size() <= nLoops;
  };
  RunStageHarness(script, options);
  std::vector<std::string> v;
  for (size_t k = 0; k < log.m_vAttempt.size() && k < nLoops; ++k) {
    for (const std::string& s : log.m_vAttempt[k]) v.push_back(std::to_string(k) + " " + s);
  }
  return v;
}

class DeathReplayTest : public MilestoneProjectTest {};

TEST_F(DeathReplayTest, EveryAttemptReplaysFrameForFrameAcrossDeaths) {
  // The replays that end in a death run out and start again: two loops.
  std::vector<std::unique_ptr<cChildRun>> vChild;
  for (size_t i = 0; i < 3; ++i) {
    const size_t nLoops = i < 2 ? 2 : 1;
    vChild.push_back(std::make_unique<cChildRun>([i, nLoops] { return PlayBack(kReplay[i], nLoops); }));
  }
  // Left into the pit; still until the enemy's shot hits; Z held from the
  // hero's death through the restart, so that the play after it finds Z
  // pressed at its first frame (and shoots) only when the restart let go
  // of the keys held before it; then right to the goal.
  const std::string strScript = std::string("seed 1\nstage ") + kMilestoneStageC +
                                "\ninput 1 0 200\ninput 0 0 220\ninput 0 1 120\ninput 2 0 400\n"
                                "save-replay " +
                                kReplay[2] + "\nstop stage-end\nstop frame 1500\n";
  cRunScript script;
  std::string strError;
  ASSERT_TRUE(ParseRunScript(strScript, script, strError)) << strError;
  cAttemptLog log;
  std::vector<double> vDeathY;
  bool bWasDead = false;
  cHarnessOptions options;
  options.onFrame = [&](int64_t) {
    log.Frame([](size_t nSetup) {
      ASSERT_LT(nSetup, 3u);
      EXPECT_EQ(SaveChosenReplay(1, kReplay[nSetup - 1], g_StageDoc, g_RunStage), 1) << nSetup;
    });
    const bool bDead = !g_PlayerList.empty() && g_PlayerList[0].m_bDead;
    if (bDead && !bWasDead) vDeathY.push_back(g_PlayerList[0].m_dY);
    bWasDead = bDead;
    return true;
  };
  const cHarnessRun run = RunStageHarness(script, options);
  EXPECT_EQ(run.strEnd, "stop stage-end");
  ASSERT_EQ(log.m_vAttempt.size(), 3u);
  // The pit's death below the floor (row 6 of the stage, 10 rows of margin
  // above it), the shot's on it.
  ASSERT_EQ(vDeathY.size(), 2u);
  EXPECT_GT(vDeathY[0], 16 * 32);
  EXPECT_LT(vDeathY[1], 16 * 32);

  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(kReplay[i]);
    const std::vector<std::string>& vRecorded = log.m_vAttempt[i];
    EXPECT_GT(vRecorded.size(), 20u);
    const std::vector<std::string> vPlayed = vChild[i]->Run();
    const size_t nLoops = i < 2 ? 2 : 1;
    for (size_t k = 0; k < nLoops; ++k) {
      std::vector<std::string> vLoop;
      const std::string strLoop = std::to_string(k) + " ";
      for (const std::string& s : vPlayed) {
        if (s.rfind(strLoop, 0) == 0) vLoop.push_back(s.substr(strLoop.size()));
      }
      EXPECT_EQ(vLoop, vRecorded) << "loop " << k;
    }
  }
}

}  // namespace
}  // namespace qvtest
