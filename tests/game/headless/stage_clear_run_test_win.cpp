// The sample project's first stage played to its goal in the real game
// program, headless: the clear comes in the same frame in every run, on
// both back ends, with the same digest in every frame. The ranking follows:
// in mode 2 on leaving the result screen, in mode 0 on F3; each shows the
// result screen, the name dialog (typed into as a player would), the
// ranking board and writes the ranking file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "tests/data_model/hand_bytes.h"
#include "tests/game/headless/run_lines.h"
#include "tests/support/game_run_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;

// The play of c01-1 (frames count from 0; button 1 jumps, 2 shoots). The
// walkers each take two hits; the hero takes none and reaches the goal in
// frame 767 with 900 points: three walkers, a coin and the gem above the
// last gap.
const char kToTheGoal[] =
    "stage data\\lumd\\c01-1.lumd\nseed 1\n"
    "input 0 0 170\n"              // both banners
    "input 2 0 67\ninput 2 1 8\n"  // over the first gap, below the question block
    "input 2 0 20\ninput 0 2 2; input 0 0 10; input 0 2 2; input 0 0 10; input 0 2 2; input 0 0 10\n"
    "input 2 0 55\ninput 2 1 11\n"  // over the second gap, against the bricks
    "input 2 0 73\ninput 0 2 2; input 0 0 10; input 0 2 2; input 0 0 10\n"
    "input 0 2 2; input 0 0 10; input 0 2 2; input 0 0 10\n"
    "input 2 0 76\ninput 0 2 2; input 0 0 10; input 0 2 2; input 0 0 10\n"
    "input 0 2 2; input 0 0 10; input 0 2 2; input 0 0 10\n"
    "input 2 0 100\ninput 2 1 8\n"  // over the last gap, through the gem
    "input 2 0 100\n";
const size_t kClearFrame = 767;

// Then the result screen (ready 50 frames after the clear) is left with
// button 1 in frame 880: the name dialog, which gets "ABCD" typed, then
// the board, closed with button 1 in frame 943; the stage then starts
// again.
const char kThroughTheRanking[] =
    "input 0 0 60\ninput 0 1 3\ninput 0 0 60\ninput 0 1 3\n"
    "type ABCD\ndump 830 900 942\nstop frame 960";
// In mode 0 the same input, with F3 (key 114) in frames 830 and 910: the
// first enters the ranking (name "XY") and shows the board, which button 1
// closes in frame 880 back to the result screen; the second enters
// nothing; button 1 in frame 943 leaves.
const char kThroughF3[] =
    "input 0 0 60\ninput 0 1 3\ninput 0 0 60\ninput 0 1 3\n"
    "key 114 830 3\nkey 114 910 3\ntype XY\ndump 829 850 890 915\nstop frame 960";

struct cRect {
  int x, y, w, h;
};

// FNV-1a over the pixels of a dumped 640 x 480 frame of 24 bits, top row
// first, leaving out the rectangles given: the texts, which the back ends'
// fonts draw apart, and the clear's item icon above the hero, which their
// stretches sample apart.
uint64_t MaskedDigest(const std::string& bmp, std::initializer_list<cRect> masks) {
  uint64_t h = 0xcbf29ce484222325u;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      bool bMasked = false;
      for (const cRect& m : masks)
        bMasked = bMasked || (x >= m.x && x < m.x + m.w && y >= m.y && y < m.y + m.h);
      const size_t at = 54 + (static_cast<size_t>(479 - y) * 640 + static_cast<size_t>(x)) * 3;
      if (bMasked || at + 3 > bmp.size()) continue;
      for (size_t i = at; i < at + 3; ++i) {
        h ^= static_cast<uint8_t>(bmp[i]);
        h *= 0x100000001b3u;
      }
    }
  }
  return h;
}

const cRect kStatusText = {0, 4, 640, 12};
const cRect kHintLine = {0, 455, 640, 25};
const cRect kItemIcon = {560, 296, 24, 24};

// The result's values right of the place markers; the board's title, the
// entry's text right of its cursor and the genre hint.
const std::initializer_list<cRect> kResultMasks = {kStatusText, kHintLine, kItemIcon, {351, 224, 225, 80}};
const std::initializer_list<cRect> kBoardMasks = {
    kStatusText, kHintLine, kItemIcon, {176, 60, 200, 18}, {200, 78, 176, 18}, {216, 396, 212, 20}};
const uint64_t kResultDigest = 0xde342a43eae2df31u;
const uint64_t kBoardDigest = 0x2c85a6603617a109u;

// The ranking file of a free stage after its first entry: five lists of
// twenty (orders 1, 1, 0, 1, 1), each led by the name with the play's
// value.
std::string FirstEntryRanking(const std::string& strName, std::initializer_list<uint32_t> values) {
  const uint32_t kOrder[5] = {1, 1, 0, 1, 1};
  std::string s = U32(896) + Base({}, {}) + U32(5);
  int k = 0;
  for (uint32_t v : values) {
    s += Base({kOrder[k++]}, {}) + U32(20) + Base({1, v}, {strName});
    for (int i = 1; i < 20; ++i) s += Base({0, 0}, {""});
  }
  return s;
}

// The runs, made once for all tests: Direct3D stopped at the clear, both
// back ends through the ranking in mode 2, and Direct3D in mode 0, each
// with the ranking file it wrote.
class StageClearRun : public ::testing::Test {
 protected:
  struct cRanked {
    cGameRun run;
    std::string strRanking;
  };

  static void SetUpTestSuite() {
    s_pDir = new TempDir;
    fs::copy(QV_SAMPLE_PROJECT, "project", fs::copy_options::recursive);
    fs::create_directories("project/user_data");
    s_pToClear =
        new cGameRun(Run(kDirect3D, std::string(kToTheGoal) + "stop stage-end\nstop frame 1200", "clear"));
    const struct {
      const char* pIni;
      uint32_t nMode;
      const char* pScript;
      const char* pResults;
    } kRuns[3] = {{kDirect3D, 2, kThroughTheRanking, "d3d"},
                  {kDirectDraw, 2, kThroughTheRanking, "dd"},
                  {kDirect3D, 0, kThroughF3, "f3"}};
    for (int i = 0; i < 3; ++i) {
      // The options: palette 0, music on, volume 7, the ranking mode, the
      // fixed name "aaa" (used in neither mode).
      WriteFileBytes("project/user_data/Option.dat", U32(896) + Base({0, 1, 7, kRuns[i].nMode}, {"aaa"}));
      fs::remove("project/user_data/free/c01.rkg");
      s_Ranked[i].run = Run(kRuns[i].pIni, std::string(kToTheGoal) + kRuns[i].pScript, kRuns[i].pResults);
      s_Ranked[i].strRanking = ReadFileBytes("project/user_data/free/c01.rkg");
    }
  }
  static void TearDownTestSuite() {
    delete s_pToClear;
    s_pToClear = nullptr;
    for (cRanked& r : s_Ranked) r = cRanked();
    delete s_pDir;
    s_pDir = nullptr;
  }
  static cGameRun Run(const char* pIni, const std::string& strScript, const char* pResults) {
    WriteFileBytes("project/System.ini", pIni);
    return RunGameScript(QV_GAME_EXE, "project", strScript, pResults);
  }

  static TempDir* s_pDir;
  static cGameRun* s_pToClear;
  static cRanked s_Ranked[3];
};

TempDir* StageClearRun::s_pDir = nullptr;
cGameRun* StageClearRun::s_pToClear = nullptr;
StageClearRun::cRanked StageClearRun::s_Ranked[3];

// The clear stops the run at once; four runs on both back ends play the
// same digest in every frame up to it.
TEST_F(StageClearRun, TheClearComesInTheSameFrameWithTheSameDigests) {
  const cGameRun& run = *s_pToClear;
  EXPECT_EQ(run.dwExit, 0u);
  EXPECT_EQ(run.strEnd, "stop stage-end");
  EXPECT_TRUE(run.vBoxes.empty()) << BoxesText(run);
  ASSERT_EQ(run.vDigest.size(), kClearFrame + 1);
  for (const cRanked& r : s_Ranked) {
    ASSERT_GT(r.run.vDigest.size(), kClearFrame);
    EXPECT_TRUE(std::equal(run.vDigest.begin(), run.vDigest.end(), r.run.vDigest.begin()));
  }
}

// Leaving the result screen asks for the name, shows the board until
// button 1, and the file holds the play's five values.
TEST_F(StageClearRun, ResultNameEntryBoardAndRankingFile) {
  // Score 900, remaining time 0 (no limit), clear time 9.95 s (597
  // frames), HP 5, SP 0.
  const std::string strRanking = FirstEntryRanking("ABC", {900, 0, 995, 5, 0});
  for (int i = 0; i < 2; ++i) {
    const cRanked& r = s_Ranked[i];
    const cGameRun& run = r.run;
    SCOPED_TRACE(run.results.string());
    EXPECT_EQ(run.dwExit, 0u);
    EXPECT_EQ(run.strEnd, "stop frame 960");
    // One dialog: the name entry, answered with its typed name cut to the
    // field's three bytes.
    ASSERT_EQ(run.vBoxes.size(), 1u) << BoxesText(run);
    EXPECT_EQ(run.vBoxes[0].substr(run.vBoxes[0].find('\t')), "\tABC\t1000");
    ASSERT_EQ(run.vDigest.size(), 961u);
    // The result keeps the world still until the board is closed in frame
    // 943; then the stage is left.
    const std::string strStill = run.vDigest[kClearFrame + 1].substr(run.vDigest[kClearFrame + 1].find(' '));
    EXPECT_EQ(strStill.rfind(" scene 4 0 world ", 0), 0u);
    for (size_t n = kClearFrame + 2; n < 943; ++n)
      EXPECT_EQ(run.vDigest[n].substr(run.vDigest[n].find(' ')), strStill) << n;
    EXPECT_EQ(run.vDigest[943].rfind("943 scene 4 4 ", 0), 0u) << run.vDigest[943];
    // The single free stage starts again with fresh progress: its banner
    // shows the world of the first start.
    const auto world = [&](size_t n) {
      const std::string& str = run.vDigest[n];
      const size_t at = str.find(" world ") + 7;
      return str.substr(at, str.find(' ', at) - at);
    };
    EXPECT_EQ(world(960), world(12));

    // The result screen: the banner, the values' box with a place marker on
    // each of its five rows, and the stage behind; the board on its thread,
    // from the name entry until it is closed, its cursor on the new entry.
    EXPECT_EQ(MaskedDigest(ReadFileBytes(run.Frame(830)), kResultMasks), kResultDigest);
    EXPECT_EQ(MaskedDigest(ReadFileBytes(run.Frame(900)), kBoardMasks), kBoardDigest);
    EXPECT_EQ(MaskedDigest(ReadFileBytes(run.Frame(942)), kBoardMasks), kBoardDigest);
    EXPECT_EQ(r.strRanking, strRanking);
  }
  EXPECT_EQ(s_Ranked[0].run.vDigest, s_Ranked[1].run.vDigest);
}

// Mode 0: F3 on the result screen enters the ranking once, the board goes
// back to the result screen, and button 1 then leaves it. The frames
// count as in mode 2, so every digest line is the same.
TEST_F(StageClearRun, F3EntersTheRankingOnceAndTheBoardReturnsToTheResult) {
  const cGameRun& run = s_Ranked[2].run;
  EXPECT_EQ(run.dwExit, 0u);
  EXPECT_EQ(run.strEnd, "stop frame 960");
  ASSERT_EQ(run.vBoxes.size(), 1u) << BoxesText(run);
  EXPECT_EQ(run.vBoxes[0].substr(run.vBoxes[0].find('\t')), "\tXY\t1000");
  EXPECT_EQ(run.vDigest, s_Ranked[0].run.vDigest);
  EXPECT_EQ(MaskedDigest(ReadFileBytes(run.Frame(829)), kResultMasks), kResultDigest);
  EXPECT_EQ(MaskedDigest(ReadFileBytes(run.Frame(850)), kBoardMasks), kBoardDigest);
  EXPECT_EQ(MaskedDigest(ReadFileBytes(run.Frame(890)), kResultMasks), kResultDigest);
  EXPECT_EQ(MaskedDigest(ReadFileBytes(run.Frame(915)), kResultMasks), kResultDigest);
  EXPECT_EQ(s_Ranked[2].strRanking, FirstEntryRanking("XY", {900, 0, 995, 5, 0}));
}

}  // namespace
}  // namespace qvtest
