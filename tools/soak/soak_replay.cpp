/*
 * Plays a recorded attempt again in a child process and finds the first play frame that differs.
 * CheckAttempt starts the program and waits for it, while PlaybackMain on the child's side writes
 * numbered frame lines to a file that the parent then parses. The two sides share only the
 * arguments, that file and the exit code, so a change to the line format must be made in the
 * writer and in ParseFrame together.
 */
#include "tools/soak/soak_replay.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/report.h"
#include "game/headless/run_script.h"
#include "game/headless/stage_harness.h"
#include "game/shell/scene_stage.h"

extern char** environ;

namespace soak {

namespace {

// Playback stops by its loops or the stage's end long before this.
const int64_t kPlaybackFrameCap = 100000000;

// The %n is not counted by sscanf, so 2 means number and digest were both read. For "12 ff run"
// nUsed is 6 and the state text is "run".
bool ParseFrame(const std::string& s, cPlayFrame& f) {
  unsigned long long q = 0;
  int n = 0, nUsed = 0;
  if (std::sscanf(s.c_str(), "%d %llx %n", &n, &q, &nUsed) < 2) return false;
  f.nFrameNo = n;
  f.qwDigest = q;
  f.strState = s.substr(static_cast<size_t>(nUsed));
  return true;
}

std::string Quote(const std::string& s) {
  return "'" + s + "'";
}

}  // namespace

bool WriteFrames(const std::string& strPath, const std::vector<cPlayFrame>& v) {
  std::ofstream out(strPath);
  for (const cPlayFrame& f : v) out << f.Line() << "\n";
  return static_cast<bool>(out);
}

// Appends to v without clearing it; on a malformed line the frames read before it stay in v.
bool ReadFrames(const std::string& strPath, std::vector<cPlayFrame>& v) {
  std::ifstream in(strPath);
  if (!in) return false;
  for (std::string s; std::getline(in, s);) {
    cPlayFrame f;
    if (!ParseFrame(s, f)) return false;
    v.push_back(f);
  }
  return true;
}

// Reads to the end so that each matching line is printed, not just the first. A file that cannot
// be opened gives no lines and so false.
bool GuardReportSeen(const std::string& strReport) {
  std::ifstream in(strReport);
  bool bSeen = false;
  for (std::string s; std::getline(in, s);) {
    if (s.rfind("err V[", 0) == 0 || s.rfind("err L[", 0) == 0) {
      std::fprintf(stderr, "soak: guarded access report: %s\n", s.c_str());
      bSeen = true;
    }
  }
  return bSeen;
}

int PlaybackMain(const std::string& strReplay, int nLoops, int nScrEffect, const std::string& strOut) {
  const std::string strReport = strOut + ".report";
  ReportCreate(strReport.c_str());
  cRunScript script;
  std::string strError;
  if (!ParseRunScript("seed 0\nreplay " + strReplay + "\nstop stage-end\nstop frame " +
                          std::to_string(kPlaybackFrameCap) + "\n",
                      script, strError)) {
    std::fprintf(stderr, "soak: %s\n", strError.c_str());
    return 3;
  }
  FILE* f = std::fopen(strOut.c_str(), "w");
  if (f == nullptr) return 3;
  int nLoop = 0;
  int32_t nLast = 0;
  cHarnessOptions options;
  options.bDigest = false;
  options.onFrame = [&](int64_t) {
    const cSceneStage* pScene = SceneStage();
    // Without a scene nLast keeps its value, so a restart across such a gap still shows as a
    // falling frame number.
    if (pScene == nullptr) return true;
    const int32_t n = pScene->m_nFrameNo;
    // A falling frame number means the replay restarted. With nLoops 2 the first fall makes nLoop
    // 1 and play goes on; the second makes it 2 and ends the run before another line is written.
    if (n < nLast && ++nLoop >= nLoops) return false;
    // A frame number that has not moved since the last call is written once only, and frame 0 not
    // at all.
    if (n != nLast && n > 0) {
      std::fprintf(f, "%d %s\n", nLoop, CurrentPlayFrame().Line().c_str());
      // Done again in each loop, after frame 1 has been written, so that line shows the state
      // before the call.
      if (n == 1) KeepScrEffect(nScrEffect);
    }
    nLast = n;
    return true;
  };
  const cHarnessRun run = RunStageHarness(script, options);
  std::fprintf(f, "end %s\n", run.strEnd.c_str());
  std::fclose(f);
  // A harness error wins over the report, which is then not searched.
  if (run.strEnd.rfind("error", 0) == 0) return 3;
  return GuardReportSeen(strReport) ? 4 : 0;
}

cCheck CheckAttempt(const std::string& strExe, const cAttempt& attempt, int nScrEffect, int nLoops) {
  cCheck c;
  if (attempt.end == kEndClear) nLoops = 1;  // a cleared stage stays on its result
  const std::string strOut = attempt.strReplay + ".played";
  const std::string strLoops = std::to_string(nLoops);
  const std::string strEffect = std::to_string(nScrEffect);
  // The array only borrows the strings' memory, so the strings are named locals that outlive the
  // spawn.
  const char* argv[] = {strExe.c_str(),   "--playback", attempt.strReplay.c_str(), "--loops",
                        strLoops.c_str(), "--effect",   strEffect.c_str(),         "--out",
                        strOut.c_str(),   nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, strExe.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    c.strWhat = "cannot start " + strExe;
    return c;
  }
  int nStatus = 0;
  struct rusage usage {};
  if (wait4(pid, &nStatus, 0, &usage) != pid) {
    c.strWhat = "lost the playback process";
    return c;
  }
  // Linux gives ru_maxrss in KiB: 2048 becomes 2097152 bytes. It is set before the status check,
  // so a failed playback has its peak too.
  c.qwPeak = static_cast<uint64_t>(usage.ru_maxrss) * 1024;
  const std::string strRerun = Quote(strExe) + " --check " + Quote(attempt.strReplay) + " --loops " +
                               strLoops + " --effect " + strEffect + "   (in " +
                               std::filesystem::current_path().string() + ")";
  // nStatus is the raw wait status, so exit code 3 appears in the message as 768 and 4 as 1024; a
  // death by signal also lands here.
  if (!WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0) {
    c.strWhat = "the playback of " + attempt.strReplay + " failed (status " + std::to_string(nStatus) +
                "); rerun: " + strRerun;
    WriteFrames(attempt.strReplay + ".recorded", attempt.vFrame);
    return c;
  }
  std::ifstream in(strOut);
  std::vector<std::vector<cPlayFrame>> vLoops(static_cast<size_t>(nLoops));
  for (std::string s; std::getline(in, s);) {
    if (s.rfind("end ", 0) == 0) continue;
    int nLoop = 0, nUsed = 0;
    cPlayFrame f;
    // The tests run in this order because nUsed counts only after a successful scan, and the range
    // check guards the index into vLoops.
    if (std::sscanf(s.c_str(), "%d %n", &nLoop, &nUsed) < 1 || nLoop < 0 || nLoop >= nLoops ||
        !ParseFrame(s.substr(static_cast<size_t>(nUsed)), f)) {
      c.strWhat = "unreadable playback line: " + s;
      return c;
    }
    vLoops[static_cast<size_t>(nLoop)].push_back(f);
    ++c.nFrames;
  }
  std::remove(strOut.c_str());
  std::remove((strOut + ".report").c_str());
  const std::vector<cPlayFrame>& vRec = attempt.vFrame;
  for (int k = 0; k < nLoops; ++k) {
    const std::vector<cPlayFrame>& vPlay = vLoops[static_cast<size_t>(k)];
    size_t i = 0;
    // Only number and digest decide; the state text serves the message.
    while (i < vRec.size() && i < vPlay.size() && vRec[i].nFrameNo == vPlay[i].nFrameNo &&
           vRec[i].qwDigest == vPlay[i].qwDigest)
      ++i;
    // Both lists must be used up. If 98 of 100 recorded frames were played and all agree, i stops
    // at 98 and the playback counts as ended early.
    if (i == vRec.size() && i == vPlay.size()) {
      ++c.nLoops;
      continue;
    }
    const std::string strRec = i < vRec.size() ? vRec[i].Line() : std::string("(the recording had ended)");
    const std::string strPlay = i < vPlay.size() ? vPlay[i].Line() : std::string("(the playback had ended)");
    const int32_t nAt = i < vRec.size() ? vRec[i].nFrameNo : (i < vPlay.size() ? vPlay[i].nFrameNo : 0);
    c.strWhat = "replay mismatch in loop " + std::to_string(k + 1) + " of " + attempt.strReplay +
                ": first differing play frame " + std::to_string(nAt) + "\n  recorded: " + strRec +
                "\n  replayed: " + strPlay + "\n  rerun: " + strRerun;
    WriteFrames(attempt.strReplay + ".recorded", attempt.vFrame);
    return c;
  }
  // Reached only when all loops matched; the earlier returns leave bOk false and the reason in
  // strWhat.
  c.bOk = true;
  return c;
}

}  // namespace soak
