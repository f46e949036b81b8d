// soak: long random play of every stage of the sample project and the
// scripted stages through the native stage harness, each stage also with
// the hero's hit-range display and with each screen effect kept running.
// Every attempt of a play (from a set-up to a death's restart, a clear or
// the play's end) is saved as a replay, played back in a fresh process (for
// two loops unless it ended with a clear) and compared frame by frame by
// the play-state digest. It checks as it goes: the sanitizers (in their
// build a report ends the process), no report line of the guarded access,
// the same objects after every restart and no heap growth from one restart
// or play to the next beyond a small margin, and in an optimised build each
// frame of play within the 16.67 ms of a frame (the thread's processor
// time, so that other programs on the machine do not count; an overrun
// that a second run of the same play does not repeat is the machine's and
// is only counted). A fault
// prints the seed and the command that reruns it, keeps the replay and
// ends with exit code 1.
//
//   soak [--minutes M | --plays N] [--seed S] [--first-play P]
//        [--play-frames F] [--loops K] [--work DIR] [--stage TEXT]
//   soak --check <replay> [--loops K] [--effect E]     (in the work project)
//
// The optimised build:
//   cmake -S . -B build/soak -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/soak --target soak && build/soak/bin/soak --minutes 60
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/report.h"
#include "tools/soak/soak_play.h"
#include "tools/soak/soak_probe.h"
#include "tools/soak/soak_project.h"
#include "tools/soak/soak_replay.h"

namespace {

using namespace soak;

// Heap in use after a play may exceed that after the first round of every
// stage by this much.
const uint64_t kPlayHeapMargin = 16u << 20;
const double kFrameBudgetMs = 1000.0 / 60.0;

struct cOptions {
  double dMinutes = 0.0;
  int64_t nPlays = 0;  // 0: by the minutes (or one round of the stages)
  uint32_t dwSeed = 1;
  int64_t nFirstPlay = 0;
  int64_t nPlayFrames = 3000;
  int nLoops = 2;
  int nEffect = 0;
  std::string strWork;
  std::string strStage;
  std::string strPlayback, strCheck, strOut;
};

struct cTotals {
  int64_t nPlays = 0, nFrames = 0, nPlayFrames = 0, nPlayedBack = 0;
  int64_t nDeaths = 0, nRestarts = 0, nClears = 0, nReplays = 0, nLoops = 0;
  uint64_t qwPeakChild = 0, qwHeapBase = 0, qwHeapMax = 0;
  int64_t nOverrunsNotRepeated = 0;
  double dWorstCpu = 0.0, dWorstWall = 0.0;
  std::string strWorstAt;
};

double Mb(uint64_t n) {
  return static_cast<double>(n) / (1024.0 * 1024.0);
}

bool ParseOptions(int argc, char** argv, cOptions& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool bValue = i + 1 < argc;
    if (a == "--minutes" && bValue) {
      o.dMinutes = std::atof(argv[++i]);
    } else if (a == "--plays" && bValue) {
      o.nPlays = std::atoll(argv[++i]);
    } else if (a == "--seed" && bValue) {
      o.dwSeed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 0));
    } else if (a == "--first-play" && bValue) {
      o.nFirstPlay = std::atoll(argv[++i]);
    } else if (a == "--play-frames" && bValue) {
      o.nPlayFrames = std::max<int64_t>(1, std::atoll(argv[++i]));
    } else if (a == "--loops" && bValue) {
      o.nLoops = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--effect" && bValue) {
      o.nEffect = std::atoi(argv[++i]);
    } else if (a == "--work" && bValue) {
      o.strWork = argv[++i];
    } else if (a == "--stage" && bValue) {
      o.strStage = argv[++i];
    } else if (a == "--playback" && bValue) {
      o.strPlayback = argv[++i];
    } else if (a == "--check" && bValue) {
      o.strCheck = argv[++i];
    } else if (a == "--out" && bValue) {
      o.strOut = argv[++i];
    } else {
      std::fprintf(stderr, "soak: unknown argument %s\n", a.c_str());
      return false;
    }
  }
  return true;
}

std::string SelfPath() {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

// --check: a kept replay played again against its recorded frames.
int CheckKept(const cOptions& o) {
  cAttempt attempt;
  attempt.strReplay = o.strCheck;
  if (!ReadFrames(o.strCheck + ".recorded", attempt.vFrame)) {
    std::fprintf(stderr, "soak: cannot read %s.recorded\n", o.strCheck.c_str());
    return 2;
  }
  const cCheck c = CheckAttempt(SelfPath(), attempt, o.nEffect, o.nLoops);
  std::printf("%s\n", c.bOk ? "soak: the replay plays its recorded frames" : c.strWhat.c_str());
  return c.bOk ? 0 : 1;
}

int Fail(const cOptions& o, int64_t nPlay, uint32_t dwSeed, const std::string& strStage,
         const std::string& strWhat) {
  std::printf("soak: FAULT in play %lld (stage %s, seed %u): %s\n", static_cast<long long>(nPlay),
              strStage.c_str(), dwSeed, strWhat.c_str());
  std::printf(
      "soak: rerun the play: soak --work '%s' --seed %u --first-play %lld --plays 1 --play-frames %lld%s%s\n",
      o.strWork.c_str(), o.dwSeed, static_cast<long long>(nPlay), static_cast<long long>(o.nPlayFrames),
      o.strStage.empty() ? "" : " --stage ", o.strStage.c_str());
  std::fflush(stdout);
  return 1;
}

int Soak(cOptions& o) {
  const bool bOwnWork = o.strWork.empty();
  if (bOwnWork)
    o.strWork =
        (std::filesystem::temp_directory_path() / ("quorvane_soak_" + std::to_string(::getpid()))).string();
  const std::string strExe = SelfPath();
  cSoakProject project;
  std::string strFailed;
  if (!WriteSoakProject(o.strWork, project, strFailed)) {
    std::fprintf(stderr, "soak: cannot write the project: %s\n", strFailed.c_str());
    return 2;
  }
  if (!o.strStage.empty()) {
    std::vector<std::string> v;
    for (const std::string& s : project.vStage) {
      if (s.find(o.strStage) != std::string::npos) v.push_back(s);
    }
    project.vStage = v;
  }
  if (project.vStage.empty()) {
    std::fprintf(stderr, "soak: no stage matches %s\n", o.strStage.c_str());
    return 2;
  }
  const std::string strReport = "Report_Game.txt";
  ReportCreate(strReport.c_str());
  const int64_t nStages = static_cast<int64_t>(project.vStage.size());
  const bool bTimed = !Sanitized() && !soak::kDebugBuild;
  const auto start = std::chrono::steady_clock::now();
  auto minutes = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60.0;
  };
  cTotals t;
  for (int64_t p = o.nFirstPlay;; ++p) {
    const int64_t nDone = p - o.nFirstPlay;
    if (o.nPlays > 0 ? nDone >= o.nPlays : (nDone >= nStages && minutes() >= o.dMinutes)) break;
    cPlaySpec spec;
    spec.strStage = project.vStage[static_cast<size_t>(p % nStages)];
    spec.dwSeed = o.dwSeed * 1000003u + static_cast<uint32_t>(p);
    spec.nFrames = o.nPlayFrames;
    spec.nScrEffect = static_cast<int>((p / nStages) % project.nScrEffects);
    spec.strReplayBase = "soak_p" + std::to_string(p);
    std::printf("play %lld: %s seed %u screen effect %d\n", static_cast<long long>(p), spec.strStage.c_str(),
                spec.dwSeed, spec.nScrEffect);
    std::fflush(stdout);
    cPlayResult r = RecordPlay(spec);
    if (!r.strFault.empty()) return Fail(o, p, spec.dwSeed, spec.strStage, r.strFault);
    if (GuardReportSeen(strReport)) return Fail(o, p, spec.dwSeed, spec.strStage, "a guarded access failed");
    if (bTimed && r.dWorstFrameMs > kFrameBudgetMs) {
      // The play repeats its work exactly: an overrun that a second run of
      // it does not show came from the machine (a busy or virtual one
      // counts time taken from the thread as the thread's).
      const double dFirstMs = r.dWorstFrameMs;
      r = RecordPlay(spec);
      if (!r.strFault.empty()) return Fail(o, p, spec.dwSeed, spec.strStage, r.strFault);
      if (r.dWorstFrameMs > kFrameBudgetMs)
        return Fail(o, p, spec.dwSeed, spec.strStage,
                    "a frame of play took " + std::to_string(r.dWorstFrameMs) +
                        " ms of processor time, also when played again");
      std::printf(
          "soak: play %lld took %.3f ms in a frame, played again %.3f ms: the machine's, not the play's\n",
          static_cast<long long>(p), dFirstMs, r.dWorstFrameMs);
      ++t.nOverrunsNotRepeated;
    }
    for (const cAttempt& a : r.vAttempt) {
      if (a.vFrame.empty()) {
        std::remove(a.strReplay.c_str());
        continue;
      }
      const cCheck c = CheckAttempt(strExe, a, spec.nScrEffect, o.nLoops);
      if (!c.bOk) return Fail(o, p, spec.dwSeed, spec.strStage, c.strWhat);
      std::remove(a.strReplay.c_str());
      ++t.nReplays;
      t.nLoops += c.nLoops;
      t.nPlayedBack += c.nFrames;
      t.qwPeakChild = std::max(t.qwPeakChild, c.qwPeak);
      if (a.end == kEndClear) ++t.nClears;
    }
    ++t.nPlays;
    t.nFrames += r.nFrames;
    t.nPlayFrames += r.nPlayFrames;
    t.nDeaths += r.nDeaths;
    t.nRestarts += r.nRestarts;
    if (r.dWorstFrameMs > t.dWorstCpu) {
      t.dWorstCpu = r.dWorstFrameMs;
      t.strWorstAt = spec.strStage + " seed " + std::to_string(spec.dwSeed);
    }
    t.dWorstWall = std::max(t.dWorstWall, r.dWorstWallMs);
    // Every stage once: the heap holds what the stages keep; later plays
    // may not add to it beyond the margin.
    const uint64_t qwHeap = HeapInUse();
    t.qwHeapMax = std::max(t.qwHeapMax, qwHeap);
    if (nDone + 1 == nStages) t.qwHeapBase = qwHeap;
    if (t.qwHeapBase != 0 && qwHeap > t.qwHeapBase + kPlayHeapMargin)
      return Fail(
          o, p, spec.dwSeed, spec.strStage,
          "the heap in use grew from " + std::to_string(t.qwHeapBase) + " to " + std::to_string(qwHeap));
  }
  std::printf(
      "soak: passed in %.1f minutes (%s build): %lld plays of %lld stages, %lld frames run (%lld of play), "
      "%lld deaths, %lld restarts, %lld clears; %lld replays compared in fresh processes over %lld loops "
      "(%lld frames of play played back); peak memory %.1f MB (the soak), %.1f MB (a playback); heap in use "
      "after a play at most %.1f MB; worst frame of play %.3f ms processor time (%s), %.3f ms wall time; "
      "overruns that a second run did not repeat: %lld\n",
      minutes(), Sanitized() ? "sanitizer" : (soak::kDebugBuild ? "debug" : "optimised"),
      static_cast<long long>(t.nPlays), static_cast<long long>(nStages), static_cast<long long>(t.nFrames),
      static_cast<long long>(t.nPlayFrames), static_cast<long long>(t.nDeaths),
      static_cast<long long>(t.nRestarts), static_cast<long long>(t.nClears),
      static_cast<long long>(t.nReplays), static_cast<long long>(t.nLoops),
      static_cast<long long>(t.nPlayedBack), Mb(PeakResident()), Mb(t.qwPeakChild), Mb(t.qwHeapMax),
      t.dWorstCpu, t.strWorstAt.c_str(), t.dWorstWall, static_cast<long long>(t.nOverrunsNotRepeated));
  std::error_code ec;
  std::filesystem::current_path("/", ec);
  if (bOwnWork) std::filesystem::remove_all(o.strWork, ec);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  cOptions o;
  if (!ParseOptions(argc, argv, o)) return 2;
  if (!o.strPlayback.empty()) return PlaybackMain(o.strPlayback, o.nLoops, o.nEffect, o.strOut);
  if (!o.strCheck.empty()) return CheckKept(o);
  return Soak(o);
}
