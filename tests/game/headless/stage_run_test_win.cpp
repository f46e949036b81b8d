// The stage play scene in the real game program, run headless on a stage of
// the sample project with both back ends: it is entered, fades in, shows
// the stage banner and then the start banner for 79 frames each, and the
// game closes cleanly at the stop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/game/headless/opening_run_win.h"
#include "tests/support/game_run_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;

bool Uniform(const std::string& pixels) {
  for (size_t i = 3; i < pixels.size(); ++i) {
    if (pixels[i] != pixels[i % 3]) return false;
  }
  return true;
}

TEST(StageRun, EntersFadesInAndShowsBothBanners) {
  // Frame 0 is the loading picture; 11 fade steps follow, then the stage
  // banner (frames 12 to 90) and the start banner (91 to 169).
  for (const bool bDirect3D : {true, false}) {
    SCOPED_TRACE(bDirect3D ? "Direct3D" : "DirectDraw");
    const cGameRun& run = FirstStageOpening(bDirect3D);
    EXPECT_EQ(run.dwExit, 0u);
    EXPECT_EQ(run.strEnd, "stop frame 170");
    EXPECT_TRUE(run.vBoxes.empty());
    ASSERT_EQ(run.vDigest.size(), 171u);
    for (size_t i = 0; i < run.vDigest.size(); ++i)
      EXPECT_EQ(run.vDigest[i].rfind(std::to_string(i) + " scene 4 0 world ", 0), 0u) << run.vDigest[i];

    const std::string first = ReadFileBytes(run.Frame(12));
    const std::string last = ReadFileBytes(run.Frame(90));
    const std::string ready = ReadFileBytes(run.Frame(91));
    const std::string readyLast = ReadFileBytes(run.Frame(169));
    const std::string stage = FrameRegion(first, 256, 224, 128, 32);
    ASSERT_FALSE(stage.empty());
    EXPECT_FALSE(Uniform(stage));
    EXPECT_EQ(FrameRegion(last, 256, 224, 128, 32), stage);
    // The start banner covers the middle of the stage banner.
    const std::string start = FrameRegion(ready, 280, 224, 80, 32);
    EXPECT_FALSE(Uniform(start));
    EXPECT_NE(start, FrameRegion(last, 280, 224, 80, 32));
    EXPECT_EQ(FrameRegion(readyLast, 280, 224, 80, 32), start);
  }
}

// Past the banners the play frames run: two runs of the same input give the
// same digest in every frame, and the play changes the world.
TEST(StageRun, TheSameInputPlaysTheSameFrames) {
  TempDir dir;
  fs::copy(QV_SAMPLE_PROJECT, "project", fs::copy_options::recursive);
  WriteFileBytes("project/System.ini", "Direct3D=1\nWindowMode=1\nExit\n");
  const std::string strScript =
      "stage data\\lumd\\c01-1.lumd\nseed 7\ninput 0 0 170\ninput 2 0 20\ninput 0 1 10\ninput 1 0 20\nstop "
      "frame 220";
  const cGameRun first = RunGameScript(QV_GAME_EXE, "project", strScript, "results1");
  const cGameRun second = RunGameScript(QV_GAME_EXE, "project", strScript, "results2");
  EXPECT_EQ(first.dwExit, 0u);
  EXPECT_EQ(first.strEnd, "stop frame 220");
  ASSERT_EQ(first.vDigest.size(), 221u);
  EXPECT_EQ(second.vDigest, first.vDigest);
  // The play after the banners (frame 170 on) changes the world.
  auto world = [&](size_t n) { return first.vDigest[n].substr(first.vDigest[n].find(" world ")); };
  size_t nChanged = 0;
  for (size_t n = 171; n < first.vDigest.size(); ++n) nChanged += world(n) != world(170) ? 1 : 0;
  EXPECT_GT(nChanged, 0u);
}

}  // namespace
}  // namespace qvtest
