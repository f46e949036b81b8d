// The game program on a machine without D3DX (Wine is told not to load
// d3dx9_43.dll, as a Windows without the DirectX end-user runtime has
// none), run headless on the sample project: one notice that names the
// runtime, then the title drawn with DirectDraw; the player's choice
// becomes DirectDraw, so the next start asks nothing more of it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/game/headless/run_lines.h"
#include "tests/support/game_run_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;

const char kNotice[] =
    "Direct3D\tDirect3D に必要な d3dx9_43.dll が見つかりません。このまま DirectDraw で描画します。\\n"
    "Direct3D で描画するには、Microsoft の「DirectX エンド ユーザー "
    "ランタイム」をインストールして下さい。\\n\\n"
    "d3dx9_43.dll, which Direct3D needs, is missing: the game draws with DirectDraw.\\n"
    "To draw with Direct3D, install Microsoft's DirectX End-User Runtime.\t1";
const char kReportLine[] =
    "d3dx9_43.dll を読み込めません。Direct3D には DirectX エンド ユーザー ランタイム (DirectX End-User "
    "Runtime) が要ります。DirectDraw で描画します\r\n";

class NoD3DXRun : public ::testing::Test {
 protected:
  // Wine reads its overrides when a program starts: the game_without_d3dx
  // test entry starts this program with D3DX kept from loading, and the
  // games it starts inherit that.
  void SetUp() override {
    HMODULE h = LoadLibraryA("d3dx9_43.dll");
    if (h != nullptr) {
      FreeLibrary(h);
      GTEST_SKIP() << "d3dx9_43.dll loads: the game_without_d3dx test entry runs this without it";
    }
    fs::copy(QV_SAMPLE_PROJECT, "project", fs::copy_options::recursive);
  }

  // The title's 13th frame; the run's boxes and report are checked against
  // what the start must have done.
  void RunToTheTitle(const char* pIni, int nNotices, int nQuestions) {
    WriteFileBytes("project/System.ini", pIni);
    const cGameRun run =
        RunGameScript(QV_GAME_EXE, "project", "stage title\ndump 12\nstop frame 12", "results");
    EXPECT_EQ(run.strEnd, "stop frame 12") << BoxesText(run);
    EXPECT_EQ(run.dwExit, 0u);
    EXPECT_EQ(std::count(run.vBoxes.begin(), run.vBoxes.end(), std::string(kNotice)), nNotices)
        << BoxesText(run);
    EXPECT_EQ(run.vBoxes.size(), static_cast<size_t>(nNotices + nQuestions)) << BoxesText(run);
    ASSERT_EQ(run.vDigest.size(), 13u);
    EXPECT_EQ(SceneOf(run.vDigest[12]), "0");
    const std::string title = PictureRegion("project/bmp/Title.bmp", 0, 0, 640, 240);
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(FrameRegion(ReadFileBytes(run.Frame(12)), 0, 0, 640, 240), title);
    // DirectDraw reports its monitor's rate, Direct3D its devices.
    const std::string report = ReadFileBytes("project/Report_Game.txt");
    EXPECT_NE(report.find("\r\nRR : "), std::string::npos) << report;
    EXPECT_EQ(report.find("---デバイス"), std::string::npos) << report;
    EXPECT_EQ(report.find(kReportLine) != std::string::npos, nNotices == 1) << report;
  }

  // The drawing mode and the no-ask switch kept in "user_data\Boot.dat".
  std::string BootData() {
    const std::string bytes = ReadFileBytes("project/user_data/Boot.dat");
    return bytes.size() == 20 ? std::to_string(bytes[8]) + " " + std::to_string(bytes[12])
                              : "(" + bytes + ")";
  }

  TempDir dir_;
};

TEST_F(NoD3DXRun, OneNoticeThenDirectDrawAndTheChoiceIsKept) {
  const char kAsk[] = "Direct3D=2\nWindowMode=1\nShowFps=0\nExit\n";
  // The question's Start keeps Direct3D; without D3DX the game says so once
  // and draws with DirectDraw, which becomes the choice.
  RunToTheTitle(kAsk, 1, 1);
  EXPECT_EQ(BootData(), "0 0");
  // The next start proposes DirectDraw: no notice.
  RunToTheTitle(kAsk, 0, 1);
  EXPECT_EQ(BootData(), "0 0");
  // "System.ini" that asks for Direct3D has the notice at every start and
  // leaves the player's choice alone.
  RunToTheTitle("Direct3D=1\nWindowMode=1\nShowFps=0\nExit\n", 1, 0);
  EXPECT_EQ(BootData(), "0 0");
}

}  // namespace
}  // namespace qvtest
