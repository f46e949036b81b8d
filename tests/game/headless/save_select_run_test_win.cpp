// The save menu and the challenge mode's stage select in the real game
// program, run headless on the sample project: their golden frames, the
// save menu opened from the world map with a save into the first slot, its
// file written and the list showing it, and world 1 chosen and started.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "data_model/serial.h"
#include "game/records/save_data.h"
#include "tests/game/headless/run_lines.h"
#include "tests/support/game_run_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;

const char kDirect3DNoFps[] = "Direct3D=1\nWindowMode=1\nShowFps=0\nExit\n";

// A wait.
std::string Idle(int nFrames) {
  return "input 0 0 " + std::to_string(nFrames) + "\n";
}

// FNV-1a over a whole dumped 640 x 480 frame of 24 bits (the shared
// FrameDigest leaves the text rows out; a batch compiles this file with the
// other run tests, so the name is its own).
uint64_t WholeFrameDigest(const std::string& bmp) {
  uint64_t h = 0xcbf29ce484222325u;
  for (size_t i = 54; i < bmp.size(); ++i) {
    h ^= static_cast<uint8_t>(bmp[i]);
    h *= 0x100000001b3u;
  }
  return h;
}

class SaveSelectRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(QV_SAMPLE_PROJECT, "project", fs::copy_options::recursive);
    WriteFileBytes("project/System.ini", kDirect3DNoFps);
  }
  TempDir dir_;
};

// Each back end with the golden digests of its frames: the save menu's
// commands, and the stage select's worlds.
struct cBackEnd {
  const char* pIni;
  uint64_t nSaveMenu;
  uint64_t nSelect;
};
const cBackEnd kBackEnds[] = {
    {kDirect3DNoFps, 0xdf3614a2f1570391u, 0x14fd28b679d7f943u},
    {"Direct3D=0\nWindowMode=1\nBpp=32\nShowFps=0\nExit\n", 0x6b5f650a621ceaf5u, 0x3753d3e2a7af9be7u},
};

TEST_F(SaveSelectRun, TheSaveMenuMatchesItsGoldenFrame) {
  // Started on the save menu itself: frames 0 to 10 fade in; 11 shows the
  // commands with the cursor on "セーブ".
  for (const cBackEnd& b : kBackEnds) {
    SCOPED_TRACE(b.pIni);
    WriteFileBytes("project/System.ini", b.pIni);
    const cGameRun run =
        RunGameScript(QV_GAME_EXE, "project", "scene 2\ndump 11\nstop frame 11\n", "results");
    EXPECT_EQ(run.strEnd, "stop frame 11");
    ASSERT_EQ(run.vDigest.size(), 12u);
    EXPECT_EQ(SceneOf(run.vDigest[11]), "2");
    const std::string menu = ReadFileBytes(run.Frame(11));
    ASSERT_EQ(menu.size(), 54u + 640u * 480u * 3u);
    EXPECT_EQ(WholeFrameDigest(menu), b.nSaveMenu) << std::hex << WholeFrameDigest(menu);
  }
}

TEST_F(SaveSelectRun, FromTheMapASlotSaveWritesTheSlotFileAndTheListShowsIt) {
  // New game on the title into the first slot, the world map from frame 27;
  // cancel there (60) hands over to the save menu, whose commands show well
  // before frame 99. "セーブ" (100) opens the list on the record's slot
  // (101); the slot (102), the question's "セーブする" (104, 106); the list
  // again (107).
  const std::string strScript = "stage title\n" + Idle(12) + Press(0, 1) + Press(0, 1) + Idle(44) +
                                Press(0, 2) + Idle(38) + Press(0, 1) + Press(0, 1) + Press(4, 0) +
                                Press(0, 1) + "dump 99 101 107\nstop frame 107\n";
  const cGameRun run = RunGameScript(QV_GAME_EXE, "project", strScript, "results");
  EXPECT_EQ(run.strEnd, "stop frame 107");
  ASSERT_EQ(run.vDigest.size(), 108u);
  EXPECT_EQ(SceneOf(run.vDigest[59]), "1");
  for (size_t i = 72; i < run.vDigest.size(); ++i) EXPECT_EQ(SceneOf(run.vDigest[i]), "2") << i;

  // The menu as the save menu's golden frame has it.
  const std::string menu = ReadFileBytes(run.Frame(99));
  ASSERT_EQ(menu.size(), 54u + 640u * 480u * 3u);
  EXPECT_EQ(WholeFrameDigest(menu), kBackEnds[0].nSaveMenu) << std::hex << WholeFrameDigest(menu);

  // The slot file holds the story record that names its slot.
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  cSaveData saved;
  ASSERT_EQ(saved.Load("project\\user_data\\story\\Story01.dat"), 1);
  EXPECT_EQ(saved.m_nSlot, 0);
  EXPECT_EQ(saved.m_bAutoSave, 1);
  EXPECT_FALSE(fs::exists("project/user_data/story/Story02.dat"));

  // The list shows the save time in the first row only.
  const std::string before = ReadFileBytes(run.Frame(101));
  const std::string after = ReadFileBytes(run.Frame(107));
  EXPECT_NE(FrameRegion(after, 216, 160, 256, 15), FrameRegion(before, 216, 160, 256, 15));
  EXPECT_EQ(FrameRegion(after, 152, 176, 320, 144), FrameRegion(before, 152, 176, 320, 144));
  EXPECT_EQ(FrameRegion(after, 168, 160, 32, 16), FrameRegion(before, 168, 160, 32, 16));
}

TEST_F(SaveSelectRun, TheStageSelectMatchesItsGoldenFrameAndStartsWorldOne) {
  // Down twice on the title: "CHALLENGE" (16); the stage select has faded
  // in well before frame 69; decide on world 1 (70) starts its stage.
  const std::string strScript = "stage title\n" + Idle(12) + Press(8, 0) + Press(8, 0) + Press(0, 1) +
                                Idle(53) + Press(0, 1) + "dump 69\nstop scene 4\nstop frame 200\n";
  for (const cBackEnd& b : kBackEnds) {
    SCOPED_TRACE(b.pIni);
    WriteFileBytes("project/System.ini", b.pIni);
    const cGameRun run = RunGameScript(QV_GAME_EXE, "project", strScript, "results");
    EXPECT_EQ(run.strEnd, "stop scene 4");
    ASSERT_GT(run.vDigest.size(), 71u);
    EXPECT_EQ(SceneOf(run.vDigest[69]), "3");
    // The stage is set up: its world has a digest.
    EXPECT_EQ(run.vDigest.back().find(" world -"), std::string::npos) << run.vDigest.back();
    for (const std::string& box : run.vBoxes) EXPECT_EQ(box.find("読み込めません"), std::string::npos) << box;

    const std::string select = ReadFileBytes(run.Frame(69));
    ASSERT_EQ(select.size(), 54u + 640u * 480u * 3u);
    EXPECT_EQ(WholeFrameDigest(select), b.nSelect) << std::hex << WholeFrameDigest(select);
  }
}

}  // namespace
}  // namespace qvtest
