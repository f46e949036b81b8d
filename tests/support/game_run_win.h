// Runs the game program of a test build headless under Wine: a run script
// (game/headless/run_script.h) on a project folder, and what the run left:
// the exit code, the digest lines, the boxes answered, how it ended and the
// dumped frames.
//
//   cGameRun run = RunGameScript(QV_GAME_EXE, "project", "stop frame 5", "results");
//   EXPECT_EQ(run.dwExit, 0u);
//   EXPECT_EQ(run.strEnd, "stop frame 5");
//   std::string bmp = ReadFileBytes(run.Frame(3));
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qvtest {

struct cGameRun {
  DWORD dwExit = STILL_ACTIVE;       // STILL_ACTIVE: it stood still and was ended
  std::vector<std::string> vDigest;  // one line per frame
  std::vector<std::string> vBoxes;   // "<caption>\t<text>\t<button id>"
  std::vector<std::string> vSounds;  // "<frame> <sound>" per sound effect asked for
  std::string strEnd;                // "stop <reason>", "closed" or "error <what>"
  std::filesystem::path results;

  // The file a "dump" of frame n wrote.
  std::filesystem::path Frame(int64_t n) const { return results / ("frame_" + std::to_string(n) + ".bmp"); }
};

// The boxes a run answered, one a line, and how it ended: for a failure's
// message.
std::string BoxesText(const cGameRun& run);

// How long a run may go without a new frame before it counts as hung: a
// run is never cut for its length, only for standing still (a busy machine
// with two cores plays a few frames a second, and the start before the first
// frame takes the longest).
constexpr DWORD kRunHangMs = 5 * 60 * 1000;

// The script gets the project and results folders (made absolute; the
// results folder is emptied first) and runs in a file of the results folder.
// dwStillMs: how long the run may go without writing a frame.
cGameRun RunGameScript(const std::filesystem::path& exe, const std::filesystem::path& project,
                       const std::string& strScript, const std::filesystem::path& results,
                       DWORD dwStillMs = kRunHangMs);

// The rectangle (x, y, w, h) of a BMP file (a picture of a project) as BGR
// rows, top first, to compare with FrameRegion; empty when the file cannot
// be read or is too small.
std::string PictureRegion(const std::filesystem::path& file, int x, int y, int w, int h);

// The rectangle (x, y, w, h) of a dumped 640 x 480 frame of 24 bits as BGR
// rows, top first; empty when the dump is short.
std::string FrameRegion(const std::string& bmp, int x, int y, int w, int h);

// FNV-1a over the rows of a dumped 640 x 480 frame of 24 bits that hold no
// text, which the two back ends' fonts draw apart: 0 to 3 (the status
// bar's edge) and 16 to 454.
uint64_t FrameDigest(const std::string& bmp);

}  // namespace qvtest
