// The world map in the real game program, run headless on the sample
// project from a new game of the title menu: the map with its chips, event
// icons, walker and lives box against the sample's sheets on both back ends,
// the view following the walker and the stage's name box, the walk onto the
// first world's stage that starts stage play, and cancel with sound 4
// handing over to the save menu (scene type 2).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/headless/run_lines.h"
#include "tests/support/game_run_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;

// New game on the title (its menu runs from frame 11), the first save slot,
// then the world map: its scene from frame 27, its fade-in over by 40.
const std::string kToMap = "input 0 0 12\n" + Press(0, 1) + Press(0, 1) + "input 0 0 44\n";
const int kMapFrame = 59;  // the last frame of kToMap
// The sample's transparent colour as the frames store it (B, G, R).
const std::string kKey("\x00\xB1\x00", 3);

// A sprite drawn with its transparent colour over a picture of its size.
std::string Over(std::string under, const std::string& sprite) {
  for (size_t i = 0; i + 3 <= sprite.size() && i + 3 <= under.size(); i += 3) {
    if (sprite.compare(i, 3, kKey) != 0) under.replace(i, 3, sprite, i, 3);
  }
  return under;
}

// The 32 x 32 cell (c, r) of a sheet.
std::string Cell(const char* pSheet, int c, int r) {
  return PictureRegion(fs::path("project") / pSheet, 32 * c, 32 * r, 32, 32);
}

// FNV-1a over the rows of a dumped frame, leaving out the rows [nSkipFirst,
// nSkipEnd) of each pair (text, which the two back ends render apart).
uint64_t RowsDigest(const std::string& bmp, std::initializer_list<std::pair<int, int>> skip) {
  uint64_t h = 0xcbf29ce484222325u;
  for (int row = 0; row < 480; ++row) {
    bool bSkip = false;
    for (const auto& s : skip) bSkip = bSkip || (row >= s.first && row < s.second);
    if (bSkip) continue;
    const std::string line = FrameRegion(bmp, 0, row, 640, 1);
    for (char c : line) {
      h ^= static_cast<uint8_t>(c);
      h *= 0x100000001b3u;
    }
  }
  return h;
}

// The current and the next scene of a digest line.
std::string ScenesOf(const std::string& strDigest) {
  // "<frame> scene <current> <next> world ..."
  const size_t at = strDigest.find(" scene ");
  return at == std::string::npos ? std::string() : strDigest.substr(at + 7, 3);
}

class WorldMapRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(QV_SAMPLE_PROJECT, "project", fs::copy_options::recursive);
    WriteFileBytes("project/System.ini", "Direct3D=1\nWindowMode=1\nShowFps=0\nExit\n");
  }
  cGameRun Run(const std::string& strScript) {
    return RunGameScript(QV_GAME_EXE, "project", "stage title\n" + kToMap + strScript, "results");
  }
  TempDir dir_;
};

TEST_F(WorldMapRun, TheMapShowsChipsIconsWalkerAndNameBox) {
  for (const char* pIni : {"Direct3D=1\nWindowMode=1\nShowFps=0\nExit\n",
                           "Direct3D=0\nWindowMode=1\nBpp=32\nShowFps=0\nExit\n"}) {
    SCOPED_TRACE(pIni);
    WriteFileBytes("project/System.ini", pIni);
    // Right onto the first world's gate: the confirm menu from the next frame.
    const cGameRun run = Run(Press(2, 0) + "input 0 0 4\ndump " + std::to_string(kMapFrame) + " " +
                             std::to_string(kMapFrame + 4) + "\nstop frame " + std::to_string(kMapFrame + 4));
    ASSERT_EQ(run.strEnd, "stop frame " + std::to_string(kMapFrame + 4));
    ASSERT_EQ(ScenesOf(run.vDigest[kMapFrame]), "1 1");
    const std::string map = ReadFileBytes(run.Frame(kMapFrame));
    const std::string menu = ReadFileBytes(run.Frame(kMapFrame + 4));
    ASSERT_EQ(map.size(), 54u + 640u * 480u * 3u);
    ASSERT_EQ(menu.size(), map.size());

    // The walker stands on the start (2, 4): the view's corner is cell
    // (-7, -3). Chips by their sheet cells: mountain 1, grass 5, road 7.
    const auto At = [&](const std::string& bmp, int x, int y) {
      return FrameRegion(bmp, 32 * (x + 7), 32 * (y + 3), 32, 32);
    };
    EXPECT_EQ(At(map, 3, 3), Cell("bmp/WorldMapChip.bmp", 1, 0));
    EXPECT_EQ(At(map, 5, 4), Cell("bmp/WorldMapChip.bmp", 2, 1));
    // The walker facing down, first picture, over the grass.
    EXPECT_EQ(At(map, 2, 4), Over(Cell("bmp/WorldMapChip.bmp", 0, 1), Cell("bmp/Accessory.bmp", 0, 2)));
    // The gate of uncleared world 1 and the closed wall (a cleared page).
    EXPECT_EQ(At(map, 3, 4), Over(Cell("bmp/WorldMapChip.bmp", 2, 1), Cell("bmp/WorldEvent.bmp", 0, 0)));
    EXPECT_EQ(At(map, 7, 4), Over(Cell("bmp/WorldMapChip.bmp", 2, 1), Cell("bmp/WorldEvent.bmp", 1, 2)));
    // Beyond the map's picture (left of it and above it) the map's colour
    // goes on with the picture's sea.
    const std::string sea = PictureRegion(fs::path("project") / "bmp/WorldBack.bmp", 0, 0, 1, 1);
    const std::string beyond = FrameRegion(map, 0, 40, 224, 56) + FrameRegion(map, 0, 0, 580, 14);
    for (size_t i = 0; i < beyond.size(); i += 3) ASSERT_EQ(beyond.substr(i, 3), sea) << i / 3;
    // The lives box in the top right corner, the walker's cell without it.
    EXPECT_NE(FrameRegion(map, 589, 17, 32, 20), FrameRegion(map, 0, 17, 32, 20));

    // One step right moves the view one cell: the map's rows away from the
    // name box and the menu are the same 32 dots further left.
    for (int row : {100, 150, 300, 400, 479})
      EXPECT_EQ(FrameRegion(menu, 0, row, 608, 1), FrameRegion(map, 32, row, 608, 1)) << row;
    // The name box "はじまりの草原" (7 characters) centred on 304 at y 204,
    // and beside it the map as it was.
    EXPECT_NE(FrameRegion(menu, 248, 204, 112, 16), FrameRegion(map, 280, 204, 112, 16));
    EXPECT_EQ(FrameRegion(menu, 0, 204, 240, 16), FrameRegion(map, 32, 204, 240, 16));
    EXPECT_EQ(FrameRegion(menu, 368, 204, 240, 16), FrameRegion(map, 400, 204, 240, 16));

    // Golden: both frames without their text rows (the lives box, the name
    // box and the menu) are the same on both back ends.
    EXPECT_EQ(RowsDigest(map, {{17, 37}}), 0x3f22259101fc09bdu) << std::hex << RowsDigest(map, {{17, 37}});
    EXPECT_EQ(RowsDigest(menu, {{17, 37}, {200, 224}, {256, 296}}), 0xd388008263428accu)
        << std::hex << RowsDigest(menu, {{17, 37}, {200, 224}, {256, 296}});
  }
}

TEST_F(WorldMapRun, DecidingOnAnUnclearedStageStartsStagePlay) {
  // Right onto world 1, up to "ステージに挑む", decide; the fade-out follows.
  const cGameRun run = Run(Press(2, 0) + Press(4, 0) + Press(0, 1) + "input 0 0 30\nstop frame 100");
  EXPECT_EQ(run.strEnd, "stop frame 100");
  ASSERT_EQ(run.vDigest.size(), 101u);
  // The confirm menu's frame plays the decide sound and loads the stage;
  // the decide plays it again.
  const std::string f = std::to_string(kMapFrame + 1);
  EXPECT_EQ(run.vSounds, (std::vector<std::string>{
                             "12 1", "14 1", f + " 0", std::to_string(kMapFrame + 2) + " 1",
                             std::to_string(kMapFrame + 3) + " 0", std::to_string(kMapFrame + 5) + " 1"}));
  EXPECT_EQ(ScenesOf(run.vDigest[kMapFrame + 5]), "1 4");
  // Stage play runs its world.
  EXPECT_EQ(ScenesOf(run.vDigest[100]), "4 4");
  EXPECT_EQ(run.vDigest[100].find("world -"), std::string::npos);
  // Only the stop's close question was answered.
  EXPECT_EQ(run.vBoxes.size(), 1u);
}

TEST_F(WorldMapRun, CancelPlaysSound4AndHandsOverToTheSaveMenu) {
  const cGameRun run = Run(Press(0, 2) + "input 0 0 20\nstop frame 80");
  EXPECT_EQ(run.strEnd, "stop frame 80");
  ASSERT_EQ(run.vDigest.size(), 81u);
  const int f = kMapFrame + 1;
  EXPECT_EQ(run.vSounds.back(), std::to_string(f) + " 4");
  EXPECT_EQ(ScenesOf(run.vDigest[f - 1]), "1 1");
  EXPECT_EQ(ScenesOf(run.vDigest[f]), "1 2");
  // After the fade-out (11 frames) the save menu is the scene.
  EXPECT_EQ(ScenesOf(run.vDigest[f + 11]), "2 2");
  EXPECT_EQ(ScenesOf(run.vDigest[80]), "2 2");
}

}  // namespace
}  // namespace qvtest
