// The screen colour in the real game program, run headless: a still stage
// whose hero's flow sets a red colour of 100 % over 0.5 s in the first play
// frame.
// In Direct3D the back buffer read back at chosen play frames is the first
// play frame's picture tinted by the frame's alpha; in DirectDraw at 32 bits
// the colour has no effect and the picture stays as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data_model/cmd_kind.h"
#include "data_model/ed_flow.h"
#include "data_model/ed_stage.h"
#include "data_model/stage_file.h"
#include "game/objects/flow_run.h"
#include "game/shell/screen_color.h"
#include "tests/support/game_run_win.h"
#include "tests/support/milestone_stages.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_project/flow_builders.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;

const char kColourStage[] = "data\\lumd\\colour.lumd_896";
// The first play frame after the fade-in and both banners.
const int kFirstPlay = 170;
// Rows that hold no text (status values, hint line).
const int kTop = 40;
const int kRows = 400;

// The hero on a floor; nothing moves.
int WriteColourStage() {
  cEdStage stage;
  stage.Init();
  stage.SetSize(20, 8, 0, 0);
  stage.m_strName = "色";
  MilestoneFloor(stage, 20, 6);
  cEdCmd colour = sample::Command(kCmdSetChara, kCmdScreenColor);
  const int32_t params[] = {255, 0, 0, 100, 0, 5, 0, 1};
  for (size_t i = 0; i < 8 && i < colour.m_nnParam.size(); ++i) colour.m_nnParam[i] = params[i];
  // Set once: the flow then waits for the rest of the run.
  stage.PutChara(
      3, 5,
      MilestoneHero({sample::Flow("赤く", kTrigAlways, {colour, sample::CharaCommand(kCmdWait, 60000)})}));
  stage.Validate();
  return SaveStageFileWithBackup(stage, kColourStage);
}

// The largest difference of a channel between the tinted region and the
// base region tinted by nAlpha toward pure red.
int TintError(const std::string& base, const std::string& tinted, int nAlpha) {
  int nWorst = 0;
  const uint8_t colour[3] = {0, 0, 255};  // blue, green, red
  for (size_t i = 0; i < base.size() && i < tinted.size(); ++i) {
    const int p = static_cast<uint8_t>(base[i]);
    const int want = (p * nAlpha + colour[i % 3] * (255 - nAlpha)) / 255;
    nWorst = std::max(nWorst, std::abs(static_cast<uint8_t>(tinted[i]) - want));
  }
  return nWorst;
}

TEST(ScreenColorRun, TheFlowTintsTheStageFrameByFrame) {
  TempDir dir;
  fs::copy(QV_SAMPLE_PROJECT, "project", fs::copy_options::recursive);
  {
    const fs::path home = fs::current_path();
    fs::current_path("project");
    const int bWritten = WriteColourStage();
    fs::current_path(home);
    ASSERT_EQ(bWritten, 1);
  }
  const int kAt[] = {kFirstPlay, kFirstPlay + 15, kFirstPlay + 30, kFirstPlay + 45};
  const std::string strScript = std::string("stage ") + kColourStage + "\nseed 1\ndump " +
                                std::to_string(kAt[0]) + " " + std::to_string(kAt[1]) + " " +
                                std::to_string(kAt[2]) + " " + std::to_string(kAt[3]) + "\nstop frame " +
                                std::to_string(kAt[3]);

  WriteFileBytes("project/System.ini", "Direct3D=1\nWindowMode=1\nExit\n");
  const cGameRun d3d = RunGameScript(QV_GAME_EXE, "project", strScript, "results_d3d");
  EXPECT_EQ(d3d.dwExit, 0u);
  EXPECT_TRUE(d3d.vBoxes.empty());
  const std::string base = FrameRegion(ReadFileBytes(d3d.Frame(kAt[0])), 0, kTop, 640, kRows);
  ASSERT_FALSE(base.empty());
  for (int n = 1; n < 4; ++n) {
    const int k = kAt[n] - kFirstPlay;
    SCOPED_TRACE(k);
    const std::string tinted = FrameRegion(ReadFileBytes(d3d.Frame(kAt[n])), 0, kTop, 640, kRows);
    ASSERT_EQ(tinted.size(), base.size());
    EXPECT_LE(TintError(base, tinted, ScreenFadeAlpha(k, 30, 100)), 3);
  }

  WriteFileBytes("project/System.ini", "Direct3D=0\nWindowMode=1\nBpp=32\nExit\n");
  const cGameRun dd = RunGameScript(QV_GAME_EXE, "project", strScript, "results_dd");
  EXPECT_EQ(dd.dwExit, 0u);
  const std::string ddBase = FrameRegion(ReadFileBytes(dd.Frame(kAt[0])), 0, kTop, 640, kRows);
  ASSERT_FALSE(ddBase.empty());
  EXPECT_TRUE(FrameRegion(ReadFileBytes(dd.Frame(kAt[2])), 0, kTop, 640, kRows) == ddBase);
}

}  // namespace
}  // namespace qvtest
