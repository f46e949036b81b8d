#include "tests/support/game_run_win.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "framework/pictures/bmp_decode.h"
#include "tests/support/program_process_win.h"
#include "tests/support/run_events_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> v;
  std::ifstream in(file, std::ios::binary);
  for (std::string s; std::getline(in, s);) v.push_back(s);
  return v;
}

// The game's threads' stacks, through Wine's debugger, which writes every
// process's into the file; only the game's are printed.
void PrintThreads(DWORD dwPid, const std::filesystem::path& file) {
  SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, TRUE};
  HANDLE hOut = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS, 0, nullptr);
  if (hOut == INVALID_HANDLE_VALUE) return;
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = hOut;
  si.hStdError = hOut;
  PROCESS_INFORMATION pi = {};
  const bool bStarted =
      StartProcess("winedbg --command \"bt all\" " + std::to_string(dwPid), nullptr, si, pi, TRUE);
  CloseHandle(hOut);
  if (!bStarted) return;
  if (WaitForSingleObject(pi.hProcess, 60000) == WAIT_TIMEOUT) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  char szMark[32];
  std::snprintf(szMark, sizeof(szMark), " in process %04lx ", static_cast<unsigned long>(dwPid));
  bool bGame = false;
  for (std::string strLine : Lines(file)) {
    if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
    if (strLine.rfind("Backtracing for thread", 0) == 0) bGame = strLine.find(szMark) != std::string::npos;
    if (bGame) std::fprintf(stderr, "%s\n", strLine.c_str());
  }
}

// The results folder as a new run finds it: only the entries kept.
void ClearResults(const std::filesystem::path& results, std::initializer_list<std::filesystem::path> keep) {
  std::error_code ec;
  std::vector<std::filesystem::path> vGone;
  for (const auto& entry : std::filesystem::directory_iterator(results, ec)) {
    if (std::find(keep.begin(), keep.end(), entry.path()) == keep.end()) vGone.push_back(entry.path());
  }
  for (const auto& path : vGone) std::filesystem::remove_all(path, ec);
}

}  // namespace

cGameRun RunGameScript(const std::filesystem::path& exe, const std::filesystem::path& project,
                       const std::string& strScript, const std::filesystem::path& results, DWORD dwStillMs) {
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
  const std::string strCmd = "\"" + exe.string() + "\" --run-script \"@" + script.string() + "\"";
  // Wine on a busy machine now and then loses a process as it starts: it
  // ends at once, before the game has written a frame, with no exit code of
  // its own (STILL_ACTIVE). Such a start is tried again, twice. A run that
  // stood still (seen a few times in many hundreds of runs under heavy load,
  // never at the same frame) has its threads' stacks printed for the log and
  // kept, and is made once more: a game that hangs again still fails. Each
  // goes into the list of run events, so a test that passes at its second
  // run does not hide it.
  const fs::path digest = run.results / "digest.txt";
  // What a run writes into the project (saves, rankings, options) is put
  // back as it was before a run is made again.
  const fs::path userData = fs::absolute(project) / "user_data";
  const fs::path kept = run.results / "user_data.kept";
  std::error_code ecKeep;
  bool bKept = false;
  if (fs::is_directory(userData)) {
    fs::copy(userData, kept, fs::copy_options::recursive, ecKeep);
    bKept = !ecKeep;
  }
  int nLost = 0, nStill = 0;
  for (;;) {
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!StartProcess(strCmd, nullptr, si, pi)) {
      run.strEnd = "not started: error " + std::to_string(GetLastError());
      fs::remove_all(kept, ecKeep);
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
        const size_t nFrames = Lines(digest).size();
        std::fprintf(stderr, "RunGameScript: the game stood still after %zu frames; its threads:\n", nFrames);
        std::fflush(stderr);
        fs::path stacks = RunEventFile("stacks");
        if (stacks.empty()) stacks = run.results / "threads.txt";
        PrintThreads(pi.dwProcessId, stacks);
        NoteRunEvent("the game stood still after " + std::to_string(nFrames) + " frames (stacks: " +
                     HostPath(stacks) + ")" + (nStill < 1 ? "; started again" : "; the run fails"));
        TerminateProcess(pi.hProcess, STILL_ACTIVE);
        WaitForSingleObject(pi.hProcess, 5000);
        bStill = true;
        break;
      }
    }
    GetExitCodeProcess(pi.hProcess, &run.dwExit);
    if (bStill) run.dwExit = STILL_ACTIVE;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    const bool bEnded = fs::exists(run.results / "end.txt");
    std::error_code ec;
    const bool bNoFrame = fs::file_size(digest, ec) == 0 || ec;
    if (!bStill && !bEnded && run.dwExit == STILL_ACTIVE && !bNoFrame)
      std::fprintf(stderr, "RunGameScript: the game ended after %zu frames without an exit code\n",
                   Lines(digest).size());
    const bool bLost = !bStill && !bEnded && run.dwExit == STILL_ACTIVE && bNoFrame;
    if (!(bLost && nLost++ < 2) && !(bStill && nStill++ < 1)) break;
    std::fprintf(stderr, "RunGameScript: %s; starting it again\n",
                 bLost ? "the game ended as it started" : "the run stood still");
    if (bLost) NoteRunEvent("the game ended as it started, with no exit code and no frame; started again");
    ClearResults(run.results, {script, kept});
    if (bKept) {
      fs::remove_all(userData, ec);
      fs::copy(kept, userData, fs::copy_options::recursive, ec);
    }
  }
  fs::remove_all(kept, ecKeep);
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
