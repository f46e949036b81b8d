#include "tests/support/game_run_win.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "framework/pictures/bmp_decode.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> v;
  std::ifstream in(file, std::ios::binary);
  for (std::string s; std::getline(in, s);) v.push_back(s);
  return v;
}

}  // namespace

cGameRun RunGameScript(const std::filesystem::path& exe, const std::filesystem::path& project,
                       const std::string& strScript, const std::filesystem::path& results,
                       DWORD dwStillMs) {
  namespace fs = std::filesystem;
  cGameRun run;
  run.results = fs::absolute(results);
  fs::remove_all(run.results);
  fs::create_directories(run.results);
  const fs::path script = run.results / "run.txt";
  {
    std::ofstream out(script, std::ios::binary);
    out << "project " << fs::absolute(project).string() << "\nresults " << run.results.string() << "\n"
        << strScript << "\n";
  }
  std::string strCmd = "\"" + exe.string() + "\" --run-script \"@" + script.string() + "\"";
  std::vector<char> cmd(strCmd.begin(), strCmd.end());
  cmd.push_back('\0');
  // Wine on a busy machine now and then loses a process as it starts: it
  // ends at once, before the game has opened its digest, with no exit code
  // of its own (STILL_ACTIVE). Such a start is tried again, twice.
  const fs::path digest = run.results / "digest.txt";
  for (int nTry = 0; nTry < 3; ++nTry) {
    if (nTry > 0) std::fprintf(stderr, "RunGameScript: the game ended as it started; starting it again\n");
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
      run.strEnd = "not started: error " + std::to_string(GetLastError());
      return run;
    }
    // Every frame is written to the digest at once, so its size is the run's
    // progress; a dialog the script answers is over well within the time.
    bool bStill = false;
    uintmax_t nSeen = 0;
    DWORD dwLastMove = GetTickCount();
    while (WaitForSingleObject(pi.hProcess, 1000) == WAIT_TIMEOUT) {
      std::error_code ec;
      const uintmax_t nNow = fs::file_size(digest, ec);
      if (!ec && nNow != nSeen) {
        nSeen = nNow;
        dwLastMove = GetTickCount();
      } else if (GetTickCount() - dwLastMove >= dwStillMs) {
        TerminateProcess(pi.hProcess, STILL_ACTIVE);
        WaitForSingleObject(pi.hProcess, 5000);
        bStill = true;
        break;
      }
    }
    GetExitCodeProcess(pi.hProcess, &run.dwExit);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    const bool bLost = !bStill && run.dwExit == STILL_ACTIVE && !fs::exists(digest) &&
                       !fs::exists(run.results / "end.txt");
    if (!bLost) break;
  }
  run.vDigest = Lines(run.results / "digest.txt");
  run.vBoxes = Lines(run.results / "boxes.txt");
  run.vSounds = Lines(run.results / "sounds.txt");
  const std::vector<std::string> vEnd = Lines(run.results / "end.txt");
  if (!vEnd.empty()) run.strEnd = vEnd[0];
  return run;
}

std::string BoxesText(const cGameRun& run) {
  std::string str;
  for (const std::string& box : run.vBoxes) str += "box: " + box + "\n";
  return str + "end: " + run.strEnd + "\n";
}

std::string PictureRegion(const std::filesystem::path& file, int x, int y, int w, int h) {
  const std::string bytes = ReadFileBytes(file);
  BmpImage img;
  if (DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), img, false) != eBmpError::None)
    return std::string();
  const PixelView v = img.View();
  if (x < 0 || y < 0 || x + w > v.nWidth || y + h > v.nHeight) return std::string();
  std::string out;
  for (int row = y; row < y + h; ++row) {
    const uint8_t* p = static_cast<const uint8_t*>(v.pBits) + row * v.nPitch + static_cast<ptrdiff_t>(x) * 4;
    for (int i = 0; i < w; ++i) out.append(reinterpret_cast<const char*>(p + 4 * i), 3);
  }
  return out;
}

std::string FrameRegion(const std::string& bmp, int x, int y, int w, int h) {
  std::string out;
  for (int row = y; row < y + h; ++row) {
    const size_t at = 54 + static_cast<size_t>(479 - row) * 640 * 3 + static_cast<size_t>(x) * 3;
    if (at + static_cast<size_t>(w) * 3 > bmp.size()) return std::string();
    out.append(bmp, at, static_cast<size_t>(w) * 3);
  }
  return out;
}

uint64_t FrameDigest(const std::string& bmp) {
  uint64_t h = 0xcbf29ce484222325u;
  const auto add = [&](int nRow) {
    const size_t at = 54 + static_cast<size_t>(479 - nRow) * 640 * 3;
    for (size_t i = at; i < at + 640 * 3 && i < bmp.size(); ++i) {
      h ^= static_cast<uint8_t>(bmp[i]);
      h *= 0x100000001b3u;
    }
  };
  for (int r = 0; r < 4; ++r) add(r);
  for (int r = 16; r < 455; ++r) add(r);
  return h;
}

}  // namespace qvtest
