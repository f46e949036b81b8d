// The title menu and the options in the real game program, run headless on
// the sample project: the title screen as its pictures make it, a new game
// handed to the world map, the options changed, saved and read again at
// the next start, and the quit command.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "data_model/system_data.h"
#include "game/records/game_option.h"
#include "tests/game/headless/run_lines.h"
#include "tests/support/game_run_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;

// The fade-in of the title takes frames 0 to 10; its menu runs from 11.
const char kIdle[] = "input 0 0 12\n";
// A wait.
const char kWait[] = "input 0 0 40\n";

class TitleRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(QV_SAMPLE_PROJECT, "project", fs::copy_options::recursive);
    WriteFileBytes("project/System.ini", "Direct3D=1\nWindowMode=1\nShowFps=0\nExit\n");
  }
  cGameRun Run(const std::string& strScript) {
    return RunGameScript(QV_GAME_EXE, "project", "stage title\n" + strScript, "results");
  }
  TempDir dir_;
};

TEST_F(TitleRun, TheTitleScreenShowsTitlePictureMenuAndCursor) {
  for (const char* pIni : {"Direct3D=1\nWindowMode=1\nShowFps=0\nExit\n",
                           "Direct3D=0\nWindowMode=1\nBpp=32\nShowFps=0\nExit\n"}) {
    SCOPED_TRACE(pIni);
    WriteFileBytes("project/System.ini", pIni);
    const cGameRun run = Run("dump 12\nstop frame 12");
    EXPECT_EQ(run.strEnd, "stop frame 12");
    EXPECT_TRUE(run.vBoxes.empty());
    ASSERT_EQ(run.vDigest.size(), 13u);
    EXPECT_EQ(SceneOf(run.vDigest[12]), "0");
    const std::string frame = ReadFileBytes(run.Frame(12));
    // Above the menu: the title picture as it is.
    const std::string title = PictureRegion("project/bmp/Title.bmp", 0, 0, 640, 240);
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(FrameRegion(frame, 0, 0, 640, 240), title);
    // The picture menu centred on 288: "NEW GAME" beside the cursor.
    EXPECT_EQ(FrameRegion(frame, 192, 240, 256, 32),
              PictureRegion("project/bmp/GameMode.bmp", 0, 0, 256, 32));
    EXPECT_EQ(FrameRegion(frame, 192, 272, 256, 32),
              PictureRegion("project/bmp/GameMode.bmp", 0, 32, 256, 32));
    EXPECT_NE(FrameRegion(frame, 160, 240, 32, 32), PictureRegion("project/bmp/Title.bmp", 160, 240, 32, 32));
  }
}

TEST_F(TitleRun, ANewGameGoesToTheWorldMap) {
  // New game, then the first (free) save slot; the fade-out follows.
  cGameRun run = Run(kIdle + Press(0, 1) + Press(0, 1) + "stop frame 60");
  EXPECT_EQ(run.strEnd, "stop frame 60");
  // Away from the title the stop's close asks first.
  EXPECT_EQ(run.vBoxes.size(), 1u);
  ASSERT_EQ(run.vDigest.size(), 61u);
  EXPECT_EQ(SceneOf(run.vDigest[14]), "0");
  EXPECT_EQ(SceneOf(run.vDigest.back()), "1");

  // Without the slot choice the new game starts at once.
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  cSystemData system;
  ASSERT_EQ(system.Load("project\\data\\System.dat"), 1);
  system.m_bNewGameSelect = 0;
  ASSERT_EQ(system.Save("project\\data\\System.dat"), 1);
  run = Run(kIdle + Press(0, 1) + "stop frame 40");
  ASSERT_EQ(run.vDigest.size(), 41u);
  EXPECT_EQ(SceneOf(run.vDigest[14]), "0");
  EXPECT_EQ(SceneOf(run.vDigest[30]), "1");
}

// On DirectDraw the fade-out blends the picture kept at its first step, not
// a back buffer darkened step on step: the title left by a decide on frame
// 12 shows that picture at (int)(256 sin a) / 256 of each colour, with the
// angle a falling by 9 degrees a frame from 90 on the fade's first frame,
// 14.
TEST_F(TitleRun, TheDirectDrawFadeOutBlendsThePictureKeptAtItsStart) {
  WriteFileBytes("project/System.ini", "Direct3D=0\nWindowMode=1\nBpp=32\nShowFps=0\nExit\n");
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  cSystemData system;
  ASSERT_EQ(system.Load("project\\data\\System.dat"), 1);
  system.m_bNewGameSelect = 0;
  ASSERT_EQ(system.Save("project\\data\\System.dat"), 1);
  const cGameRun run = Run(kIdle + Press(0, 1) + "dump 12 14 15 16 17 18\nstop frame 18");
  const std::string kept = FrameRegion(ReadFileBytes(run.Frame(12)), 0, 0, 640, 240);
  ASSERT_FALSE(kept.empty());
  for (int nFrame = 14; nFrame <= 18; ++nFrame) {
    SCOPED_TRACE(nFrame);
    const double dAngle = 90.0 - 9.0 * (nFrame - 14);
    const int k = static_cast<int>(256.0 * std::sin(dAngle * 3.14159265358979323846 / 180.0));
    const std::string shown = FrameRegion(ReadFileBytes(run.Frame(nFrame)), 0, 0, 640, 240);
    ASSERT_EQ(shown.size(), kept.size());
    size_t nWrong = 0;
    for (size_t i = 0; i < kept.size(); ++i)
      nWrong += static_cast<uint8_t>(shown[i]) == ((static_cast<uint8_t>(kept[i]) * k) >> 8) ? 0 : 1;
    EXPECT_EQ(nWrong, 0u) << "factor " << k;
  }
}

TEST_F(TitleRun, TheOptionsAreSavedAndReadAtTheNextStart) {
  // Up twice: "OPTION"; then the volume row, one step down, kept; back.
  const std::string strToOptions = kIdle + Press(4, 0) + Press(4, 0) + Press(0, 1) + kWait;
  const std::string strChange = Press(8, 0) + Press(8, 0) + Press(0, 1) + Press(8, 0) + Press(0, 1);
  cGameRun run = Run(strToOptions + strChange + Press(0, 2) + kWait + "stop frame 180");
  EXPECT_EQ(run.strEnd, "stop frame 180");
  EXPECT_TRUE(run.vBoxes.empty());
  EXPECT_EQ(SceneOf(run.vDigest.back()), "0");
  cGameOption saved;
  ASSERT_EQ(saved.Load("project\\user_data\\Option.dat"), 1);
  EXPECT_EQ(saved.m_nVolume, 6u);

  // Left again unchanged, the options write what they read at the start.
  run = Run(strToOptions + Press(0, 2) + kWait + "stop frame 150");
  EXPECT_EQ(run.strEnd, "stop frame 150");
  cGameOption again;
  ASSERT_EQ(again.Load("project\\user_data\\Option.dat"), 1);
  EXPECT_EQ(again.m_nVolume, 6u);
}

TEST_F(TitleRun, QuitEndsTheProgramWithoutAQuestion) {
  // Up from the first row wraps to "EXIT".
  const cGameRun run = Run(kIdle + Press(4, 0) + Press(0, 1) + "stop frame 200");
  EXPECT_EQ(run.dwExit, 0u);
  EXPECT_EQ(run.strEnd, "closed");
  EXPECT_TRUE(run.vBoxes.empty());
  // The close travels through the window's message queue, so a loaded
  // machine may draw a few more frames before it lands; well before the
  // stop line all the same.
  EXPECT_LT(run.vDigest.size(), 100u);
}

}  // namespace
}  // namespace qvtest
