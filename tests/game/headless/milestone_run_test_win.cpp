// The scripted stages A and B played to their end by the game program
// under Wine, headless, on Direct3D and DirectDraw: they stop where the
// native stage harness stops, with the same golden digests
// (milestone_stages.h); two runs are alike; and a replay of B saved at its
// end plays back in a fresh process to the same frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/game_run_win.h"
#include "tests/support/milestone_stages.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;

const char* const kDisplays[] = {"Direct3D=1\nWindowMode=1\nExit\n",
                                 "Direct3D=0\nWindowMode=1\nBpp=32\nExit\n"};

// The runs, made once for both tests in one copy of the sample, as one
// test's loop had them: each stage on each display, a process each; the
// Direct3D run of B also saves its replay when it stops.
class MilestoneRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_pDir = new TempDir;
    fs::copy(QV_SAMPLE_PROJECT, "project", fs::copy_options::recursive);
    fs::current_path("project");
    s_bStages = WriteMilestoneStages() == 1;
    fs::current_path(s_pDir->path());
    for (int d = 0; s_bStages && d < 2; ++d) {
      WriteFileBytes("project/System.ini", kDisplays[d]);
      for (int i = 0; i < 2; ++i) {
        std::string strScript = MilestoneScript(i);
        if (d == 0 && i == 1) strScript += "save-replay user_data\\welm\\b.welm_896\n";
        s_Runs[d][i] =
            RunGameScript(QV_GAME_EXE, "project", strScript, "results" + std::to_string(2 * d + i));
      }
    }
  }
  static void TearDownTestSuite() {
    for (auto& runs : s_Runs)
      for (cGameRun& run : runs) run = cGameRun();
    delete s_pDir;
    s_pDir = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(s_bStages); }

  static TempDir* s_pDir;
  static bool s_bStages;
  static cGameRun s_Runs[2][2];  // [display][stage]
};

TempDir* MilestoneRunTest::s_pDir = nullptr;
bool MilestoneRunTest::s_bStages = false;
cGameRun MilestoneRunTest::s_Runs[2][2];

// Each run is a process of its own: the four runs agreeing with one golden
// digest per stage also shows that two runs play alike.
TEST_F(MilestoneRunTest, BothStagesEndWithTheGoldenDigestsOnBothDisplays) {
  for (int d = 0; d < 2; ++d) {
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(std::string(kDisplays[d]) + " stage " + std::to_string(i));
      const cGameRun& run = s_Runs[d][i];
      EXPECT_EQ(run.dwExit, 0u);
      EXPECT_EQ(run.strEnd, "stop stage-end");
      EXPECT_TRUE(run.vBoxes.empty());
      ASSERT_FALSE(run.vDigest.empty());
      EXPECT_EQ(static_cast<int64_t>(run.vDigest.size()) - 1, kMilestoneEndFrame[i]);
      EXPECT_EQ(LinesDigest(run.vDigest), kMilestoneDigest[i]) << std::hex << LinesDigest(run.vDigest);
    }
  }
}

// Run B recording, its replay saved when it stops; a fresh process plays
// the replay back through the same frames of play to the stage's end.
TEST_F(MilestoneRunTest, TheReplayOfStageBPlaysTheSameFramesInAFreshProcess) {
  const cGameRun& recorded = s_Runs[0][1];
  EXPECT_EQ(recorded.dwExit, 0u);
  EXPECT_EQ(recorded.strEnd, "stop stage-end");
  ASSERT_TRUE(fs::exists("project/user_data/welm/b.welm_896"));
  WriteFileBytes("project/System.ini", kDisplays[0]);
  const cGameRun played =
      RunGameScript(QV_GAME_EXE, "project", MilestoneReplayScript("user_data\\welm\\b.welm_896"), "played");
  EXPECT_EQ(played.dwExit, 0u);
  EXPECT_EQ(played.strEnd, "stop stage-end");
  // Outside a free play the close at the stop asks before it ends the game.
  ASSERT_EQ(played.vBoxes.size(), 1u);
  EXPECT_EQ(played.vBoxes[0], "終了確認\t終了しますか？\\n\t6");
  const std::vector<std::string> v = PlayFrames(recorded.vDigest);
  EXPECT_GT(v.size(), 100u);
  EXPECT_EQ(PlayFrames(played.vDigest), v);
}

}  // namespace
}  // namespace qvtest
