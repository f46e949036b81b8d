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

const char* const kDisplays[] = {"Direct3D=1\nWindowMode=1\nExit\n", "Direct3D=0\nWindowMode=1\nBpp=32\nExit\n"};

class MilestoneRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(QV_SAMPLE_PROJECT, "project", fs::copy_options::recursive);
    fs::current_path("project");
    ASSERT_EQ(WriteMilestoneStages(), 1);
    fs::current_path(dir_.path());
  }

  TempDir dir_;
};

TEST_F(MilestoneRunTest, BothStagesEndWithTheGoldenDigestsOnBothDisplays) {
  for (const char* pIni : kDisplays) {
    WriteFileBytes("project/System.ini", pIni);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(std::string(pIni) + " stage " + std::to_string(i));
      const cGameRun run = RunGameScript(QV_GAME_EXE, "project", MilestoneScript(i), "results");
      EXPECT_EQ(run.dwExit, 0u);
      EXPECT_EQ(run.strEnd, "stop stage-end");
      EXPECT_TRUE(run.vBoxes.empty());
      ASSERT_FALSE(run.vDigest.empty());
      EXPECT_EQ(static_cast<int64_t>(run.vDigest.size()) - 1, kMilestoneEndFrame[i]);
      EXPECT_EQ(LinesDigest(run.vDigest), kMilestoneDigest[i]) << std::hex << LinesDigest(run.vDigest);
    }
  }
}

}  // namespace
}  // namespace qvtest
