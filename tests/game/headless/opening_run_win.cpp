#include "tests/game/headless/opening_run_win.h"

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/game/headless/run_lines.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

namespace {

namespace fs = std::filesystem;

// The folder of the opening runs: one copy of the sample for both back
// ends, as one test's loop over them had; removed when the program ends.
struct cOpeningFolder {
  fs::path path;
  cOpeningFolder() {
    path = fs::temp_directory_path() / ("qvtest_opening_" + std::to_string(GetCurrentProcessId()));
    std::error_code ec;
    fs::remove_all(path, ec);
    fs::create_directories(path / "results");
    fs::copy(QV_SAMPLE_PROJECT, path / "project", fs::copy_options::recursive);
  }
  ~cOpeningFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

}  // namespace

const cGameRun& FirstStageOpening(bool bDirect3D) {
  static cOpeningFolder folder;
  static std::optional<cGameRun> runs[2];
  std::optional<cGameRun>& run = runs[bDirect3D ? 1 : 0];
  if (!run) {
    WriteFileBytes(folder.path / "project" / "System.ini", bDirect3D ? kDirect3D : kDirectDraw);
    run = RunGameScript(QV_GAME_EXE, folder.path / "project",
                        "stage data\\lumd\\c01-1.lumd\nseed 1\ndump 6 12 90 91 169 170\nstop frame 170",
                        folder.path / "results" / (bDirect3D ? "d3d" : "dd"));
  }
  return *run;
}

}  // namespace qvtest
