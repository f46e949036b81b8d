// A golden frame of the sample project's first stage in the real game
// program, on both back ends: the first frame of the stage banner (drawn
// frozen, before any play frame) with its background layers, block layers,
// characters, items and the status bar. The rows of text (the status
// values and the hint line with the frame rate) are left out: the two
// back ends render fonts apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/game/headless/opening_run_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

TEST(StageFrame, BannerFrameMatchesTheGoldenDigest) {
  for (const bool bDirect3D : {true, false}) {
    SCOPED_TRACE(bDirect3D ? "Direct3D" : "DirectDraw");
    const cGameRun& run = FirstStageOpening(bDirect3D);
    EXPECT_EQ(run.dwExit, 0u);
    EXPECT_TRUE(run.vBoxes.empty());
    const std::string bmp = ReadFileBytes(run.Frame(12));
    ASSERT_EQ(bmp.size(), 54u + 640u * 480u * 3u);
    EXPECT_EQ(FrameDigest(bmp), 0x048b5aa5be2518bfu) << std::hex << FrameDigest(bmp);
  }
}

}  // namespace
}  // namespace qvtest
