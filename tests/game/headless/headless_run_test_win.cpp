// The game program run headless under Wine from scripts, on a copy of the
// sample project: start-up, frames stepped without pacing, digests, frame
// dumps and a clean close at the stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "data_model/cmd_kind.h"
#include "data_model/ed_stage.h"
#include "data_model/serial.h"
#include "data_model/stage_file.h"
#include "tests/data_model/marked_stage.h"
#include "tests/game/headless/run_lines.h"
#include "tests/support/game_run_win.h"
#include "tests/support/milestone_stages.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_project/flow_builders.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;

uint32_t U32At(const std::string& bytes, size_t at) {
  uint32_t n = 0;
  if (bytes.size() >= at + 4) std::memcpy(&n, bytes.data() + at, 4);
  return n;
}

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy(QV_SAMPLE_PROJECT, "project", fs::copy_options::recursive); }

  cGameRun Run(const char* pIni, const std::string& strScript, const char* pResults = "results") {
    WriteFileBytes("project/System.ini", pIni);
    return RunGameScript(QV_GAME_EXE, "project", strScript, pResults);
  }

  // A dumped frame: a 640 x 480 picture of 24 bits.
  static void ExpectScreenBmp(const fs::path& file) {
    const std::string bmp = ReadFileBytes(file);
    ASSERT_EQ(bmp.size(), 54u + 640 * 480 * 3) << file;
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(U32At(bmp, 18), 640u);
    EXPECT_EQ(U32At(bmp, 22), 480u);
    EXPECT_EQ(U32At(bmp, 28) & 0xFFFF, 24u);
  }

  TempDir dir_;
};

// Both back ends start, step the script's frames, dump the ones asked for
// and close cleanly at the stop frame without a box.
TEST_F(HeadlessRunTest, RunsToTheStopFrameAndClosesCleanly) {
  for (const char* pIni : {kDirect3D, kDirectDraw}) {
    SCOPED_TRACE(pIni);
    const cGameRun run =
        Run(pIni, "stage title\nseed 1\ninput 0 0 3\ninput 2 1 2\ndump 0 4 99\nstop frame 5");
    EXPECT_EQ(run.dwExit, 0u);
    EXPECT_EQ(run.strEnd, "stop frame 5");
    ASSERT_EQ(run.vDigest.size(), 6u);
    // The title menu fades in meanwhile and takes no input yet.
    for (size_t i = 0; i < run.vDigest.size(); ++i)
      EXPECT_EQ(run.vDigest[i], std::to_string(i) + " scene 0 0 world -");
    EXPECT_TRUE(run.vBoxes.empty());
    ExpectScreenBmp(run.Frame(0));
    ExpectScreenBmp(run.Frame(4));
    EXPECT_FALSE(fs::exists(run.Frame(99)));
    EXPECT_TRUE(fs::exists("project/Report_Game.txt"));
  }
}

// The frame statistics in the corner: "ShowFps" 1 a framed text of the
// 16-dot font at (495, 463), 2 a plain one of the 10-dot font at
// (549, 469); the shut-down reports the glyphs of both glyph caches.
TEST_F(HeadlessRunTest, FrameStatisticsAndFontReport) {
  for (const char* pBackEnd : {"Direct3D=1\n", "Direct3D=0\nBpp=32\n"}) {
    SCOPED_TRACE(pBackEnd);
    std::string frames[3];
    for (int nShow = 1; nShow < 3; ++nShow) {
      const std::string ini =
          std::string(pBackEnd) +
          "WindowMode=1\nD3D_FontCache=1\nDD_FontCache=1\nShowFps=" + std::to_string(nShow) + "\nExit\n";
      const std::string results = "results" + std::to_string(nShow);
      const cGameRun run = Run(ini.c_str(), "stage title\nseed 1\ndump 4\nstop frame 5", results.c_str());
      EXPECT_EQ(run.strEnd, "stop frame 5");
      frames[nShow] = ReadFileBytes(run.Frame(4));
      ASSERT_EQ(frames[nShow].size(), 54u + 640 * 480 * 3);
      const std::string report = ReadFileBytes("project/Report_Game.txt");
      EXPECT_NE(report.find("Font10 : 258\r\n"), std::string::npos);
      EXPECT_NE(report.find("Font16 : 258\r\n"), std::string::npos);
    }
    // The framed text against the plain one: they differ only in the
    // corner, from the box's outline at (494, 462) to the screen's edge.
    int nMinX = 640, nMinY = 480, nMaxX = -1, nMaxY = -1;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const size_t at = 54 + static_cast<size_t>(479 - y) * 1920 + 3 * static_cast<size_t>(x);
        if (frames[1].compare(at, 3, frames[2], at, 3) == 0) continue;
        nMinX = std::min(nMinX, x);
        nMinY = std::min(nMinY, y);
        nMaxX = std::max(nMaxX, x);
        nMaxY = std::max(nMaxY, y);
      }
    EXPECT_EQ(nMinX, 494);
    EXPECT_EQ(nMinY, 462);
    EXPECT_EQ(nMaxX, 639);
    EXPECT_EQ(nMaxY, 479);
  }
}

// Equal scripts give equal digest lines, frame by frame.
TEST_F(HeadlessRunTest, SameScriptSameDigest) {
  const std::string strScript = "seed 7\ninput 1 0 10\ninput 0 3 10\nstop frame 30";
  const cGameRun a = Run(kDirect3D, strScript, "a");
  const cGameRun b = Run(kDirect3D, strScript, "b");
  ASSERT_EQ(a.dwExit, 0u);
  ASSERT_EQ(b.dwExit, 0u);
  ASSERT_EQ(a.vDigest.size(), 31u);
  EXPECT_EQ(a.vDigest, b.vDigest);
}

// A box or dialog the game shows is answered with its default button and
// logged: without "System.ini" the defaults ask for the drawing mode (Start
// keeps Direct3D) and for full screen, which this screen cannot give, so
// the game opens in a window instead and plays.
TEST_F(HeadlessRunTest, BoxesAreAnsweredAndLogged) {
  fs::remove("project/System.ini");
  const cGameRun run = RunGameScript(QV_GAME_EXE, "project", "stop frame 1", "results");
  EXPECT_EQ(run.dwExit, 0u);
  EXPECT_EQ(run.strEnd, "stop frame 1");
  ASSERT_EQ(run.vBoxes.size(), 2u);
  EXPECT_EQ(run.vBoxes[0], "エラー\tSystem.ini の読み込みに失敗しました！\t1");
  // The drawing-mode question carries the game's title.
  EXPECT_EQ(run.vBoxes[1].substr(run.vBoxes[1].find('\t')), "\t\t1000");
  EXPECT_EQ(ReadFileBytes("project/user_data/Boot.dat").substr(8, 8), std::string("\1\0\0\0\0\0\0\0", 8));
  EXPECT_FALSE(run.vDigest.empty());
}

TEST_F(HeadlessRunTest, ABadScriptRunsNothing) {
  const cGameRun run = Run(kDirect3D, "stop frame 1\njump 3");
  EXPECT_EQ(run.dwExit, 2u);
  // The helper puts the project and results lines first.
  EXPECT_EQ(run.strEnd, "error line 4: unknown statement \"jump\"");
  EXPECT_TRUE(run.vDigest.empty());
  EXPECT_FALSE(fs::exists("project/Report_Game.txt"));
}

// The run stops as soon as the title menu's scene runs: on the first frame
// of a start without a stage (its screen: title_run_test_win.cpp).
TEST_F(HeadlessRunTest, ReachesTheTitleMenu) {
  const cGameRun run = Run(kDirect3D, "stage title\nstop title\nstop frame 600");
  EXPECT_EQ(run.dwExit, 0u);
  EXPECT_EQ(run.strEnd, "stop title");
  ASSERT_EQ(run.vDigest.size(), 1u);
  EXPECT_TRUE(run.vBoxes.empty());
}

// The start settles what cut-off saves left, asking nothing: beside a whole
// stage file its temporary files and its copy go; a damaged stage file, one
// whose body the stage reader refuses though its end marker is in place
// included, keeps its whole copy for the editor's open to restore; a cut-off
// save of a project file leaves nothing.
TEST_F(HeadlessRunTest, TheStartSettlesWhatCutOffSavesLeft) {
  const std::string whole = ReadFileBytes("project/data/lumd/c01-1.lumd_896");
  const std::string other = ReadFileBytes("project/data/lumd/c02-1.lumd_896");
  const std::string third = ReadFileBytes("project/data/lumd/c03-1.lumd_896");
  ASSERT_FALSE(whole.empty());
  fs::create_directories("project/data/work");
  {
    const fs::path here = fs::current_path();
    fs::current_path("project");
    for (const char* pStage : {"data\\lumd\\c01-1.lumd_896", "data\\lumd\\c02-1.lumd_896"})
      LeaveCopy(pStage, other);
    LeaveCopy("data\\lumd\\c03-1.lumd_896", third);
    fs::current_path(here);
  }
  WriteFileBytes("project/data/lumd/c01-1.lumd_896.qvtmp", whole.substr(0, whole.size() / 2));
  const std::string damaged = other.substr(0, other.size() - 1), refused = cMarked::CutBody(third);
  WriteFileBytes("project/data/lumd/c02-1.lumd_896", damaged);
  WriteFileBytes("project/data/lumd/c03-1.lumd_896", refused);
  const std::string palette = ReadFileBytes("project/data/CommonPalette.tosva");
  WriteFileBytes("project/data/CommonPalette.tosva.qvtmp", palette.substr(0, palette.size() / 2));

  const cGameRun run = Run(kDirect3D, "stage title\nstop title\nstop frame 600");
  EXPECT_EQ(run.strEnd, "stop title");
  EXPECT_TRUE(run.vBoxes.empty());
  EXPECT_EQ(ReadFileBytes("project/data/lumd/c01-1.lumd_896"), whole);
  EXPECT_EQ(ReadFileBytes("project/data/lumd/c02-1.lumd_896"), damaged);
  EXPECT_EQ(ReadFileBytes("project/data/lumd/c03-1.lumd_896"), refused);
  EXPECT_EQ(ReadFileBytes("project/data/CommonPalette.tosva"), palette);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator("project/data/work"))
    left.push_back(e.path().filename().string());
  for (const char* pTmp :
       {"project/data/lumd/c01-1.lumd_896.qvtmp", "project/data/CommonPalette.tosva.qvtmp"})
    if (fs::exists(pTmp)) left.push_back(pTmp);
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"c02-1.lumd_896", "c02-1.lumd_896.qvcopy", "c03-1.lumd_896",
                                            "c03-1.lumd_896.qvcopy"}));
  EXPECT_EQ(ReadFileBytes("project/data/work/c02-1.lumd_896"), other);
  EXPECT_EQ(ReadFileBytes("project/data/work/c03-1.lumd_896"), third);
}

// The play takes the script's seed: stage A's hero, standing, draws a
// number into C1 each frame, which the digest's variables show.
TEST_F(HeadlessRunTest, ASeedChangesTheDraws) {
  cEdStage stage;
  BuildMilestoneStage(0, stage);
  cEdCmd draw = sample::Command(kCmdSetChara, kCmdCode);
  draw.m_strText = "C1 = rand(0, 1000000)";
  stage.CharaAt(1, 5).m_vFlow = {sample::Flow("引く", sample::kTriggerAlways, {draw})};
  stage.Validate();
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  ASSERT_EQ(SaveStageFileWithBackup(stage, "project\\data\\lumd\\draw.lumd"), 1);
  // The play begins at frame 170, after the banners; a few of its frames
  // draw enough.
  const std::string strPlay = "stage data\\lumd\\draw.lumd\nstop frame 180\nseed ";
  const cGameRun a = Run(kDirect3D, strPlay + "1", "a");
  const cGameRun a2 = Run(kDirect3D, strPlay + "1", "a2");
  const cGameRun b = Run(kDirect3D, strPlay + "2", "b");
  ASSERT_EQ(a.vDigest.size(), 181u);
  ASSERT_EQ(b.vDigest.size(), 181u);
  EXPECT_EQ(a.vDigest, a2.vDigest);
  EXPECT_NE(a.vDigest.back(), b.vDigest.back());
}

}  // namespace
}  // namespace qvtest
