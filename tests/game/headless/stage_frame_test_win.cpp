// A golden frame of the sample project's first stage in the real game
// program, on both back ends: the first frame of the stage banner (drawn
// frozen, before any play frame) with its background layers, block layers,
// characters, items and the status bar. The rows of text (the status
// values and the hint line with the frame rate) are left out: the two
// back ends render fonts apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/game_run_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;

TEST(StageFrame, BannerFrameMatchesTheGoldenDigest) {
  TempDir dir;
  fs::copy(QV_SAMPLE_PROJECT, "project", fs::copy_options::recursive);
  for (const char* pIni : {"Direct3D=1\nWindowMode=1\nExit\n", "Direct3D=0\nWindowMode=1\nBpp=32\nExit\n"}) {
    SCOPED_TRACE(pIni);
    WriteFileBytes("project/System.ini", pIni);
    const cGameRun run = RunGameScript(
        QV_GAME_EXE, "project", "stage data\\lumd\\c01-1.lumd\nseed 1\ndump 12\nstop frame 12", "results");
    EXPECT_EQ(run.dwExit, 0u);
    EXPECT_TRUE(run.vBoxes.empty());
    const std::string bmp = ReadFileBytes(run.Frame(12));
    ASSERT_EQ(bmp.size(), 54u + 640u * 480u * 3u);
    EXPECT_EQ(FrameDigest(bmp), 0x048b5aa5be2518bfu) << std::hex << FrameDigest(bmp);
  }
}

}  // namespace
}  // namespace qvtest
