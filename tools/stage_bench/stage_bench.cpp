// Writes and loads three stages and prints, for each, the file size, the
// save time, the best and the worst of several loads (each in a process of
// its own) next to the time a raw read of the same bytes takes, and the
// memory a load needs above what the program held before it. The full
// stage's figures are set against their goals: a load within 10 times the
// raw read and within twice its own save, its peak memory within twice the
// file. Beside them: the time new memory of the peak's size, and of the
// file's own size, takes to be first written on this machine, each in a
// process of its own as the loads are (memory a process freed a moment ago
// comes back far cheaper). No load that keeps the stage in as much memory
// as its file goes below the second. On Linux the full stage is loaded again
// with the C library's heap in huge pages: new memory then comes in 2 MB
// pieces instead of 4 KB pages, each of which costs a machine that gives
// freed memory back to its host a fault of its own, and the figures show
// what the load's own work costs apart from the machine's memory.
//   stage_bench [--keep] [folder for the files, default the current one] [loads, default 3]
// --keep leaves the files there, e.g. for profiling one load by hand with
//   stage_bench --load <file>
// (--load-over <file> loads it twice and measures the second load;
// --touch <bytes> <figures file> times new memory). The full stage is also
// loaded once over itself.
// Run it by hand on an optimised native build without sanitizers, e.g.
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF
//   cmake --build build/bench --target stage_bench && build/bench/bin/stage_bench /dev/shm
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/platform.h"
#include "base/process_memory.h"
#include "data_model/ed_stage.h"
#include "data_model/serial.h"
#include "tools/bench_stage_records.h"
#include "tools/bench_util.h"

namespace {

const int kRuns = 3;

// What starts a load with the C library's heap in huge pages, or null
// where there is no such setting.
#ifdef _WIN32
const char* const kHugePages = nullptr;
#else
const char* const kHugePages = "GLIBC_TUNABLES=glibc.malloc.hugetlb=1";
#endif

using bench::Clock;
using bench::FileSize;
using bench::Mb;
using bench::Seconds;

using bench::Block;
using bench::Enemy;
using bench::Item;
using bench::Place;

std::unique_ptr<cEdStage> EmptyStage() {
  std::unique_ptr<cEdStage> p(new cEdStage());
  p->SetSize(cEdStage::kMaxSize, cEdStage::kMaxSize, 0, 0);
  return p;
}

std::unique_ptr<cEdStage> FullStage() {
  std::unique_ptr<cEdStage> p = EmptyStage();
  Place(*p, &cEdStage::BlockAt, Block(), 1);
  Place(*p, &cEdStage::CharaAt, Enemy(), 1);
  Place(*p, &cEdStage::ItemAt, Item(), 1);
  return p;
}

// Ground and platforms, some enemies and items.
std::unique_ptr<cEdStage> TypicalStage() {
  std::unique_ptr<cEdStage> p(new cEdStage());
  p->SetSize(64, 64, 0, 0);
  Place(*p, &cEdStage::BlockAt, Block(), 3);
  Place(*p, &cEdStage::CharaAt, Enemy(), 29);
  Place(*p, &cEdStage::ItemAt, Item(), 37);
  return p;
}

// The time to read the whole file in large pieces, best of three.
double RawReadSeconds(const std::string& strPath) {
  std::vector<char> vBuf(1 << 20);
  double dBest = 1e9;
  for (int nRun = 0; nRun < 3; ++nRun) {
    Clock::time_point t = Clock::now();
    FILE* f = PlatformOpenFile(strPath.c_str(), "rb");
    if (f == nullptr) return 0;
    while (std::fread(vBuf.data(), 1, vBuf.size(), f) == vBuf.size()) {
    }
    std::fclose(f);
    dBest = std::min(dBest, Seconds(t));
  }
  return dBest;
}

struct Case {
  const char* pName;
  std::unique_ptr<cEdStage> (*pMake)();
  bool bGoals;  // the goals hold for this stage
};

// What one load in a process of its own gave.
struct LoadFigures {
  double dLoad = 0;
  uint64_t nAbove = 0;  // peak memory above the base
  uint64_t nHeld = 0;   // memory held after the load above the base
  bool bLoaded = false;
  bool bPeak = false;  // the peak is the load's own, not the process's since its start
};

// Loads a stage file into a new stage, as the program loads into its own;
// run in a process of its own, so that no memory of the stage built before
// is there to be reused. With bOver the stage holds the file's stage
// already, as when the editor opens it again or the game restarts it, and
// the figures are those of the second load. Writes the figures to pFigures
// (when given) and prints them.
int Load(const char* pPath, const char* pFigures, bool bOver) {
  std::unique_ptr<cEdStage> pStage(new cEdStage());
  if (bOver && !pStage->Load(pPath)) return 1;
  const uint64_t nBase = ProcessMemoryNow();
  LoadFigures f;
  f.bPeak = ResetProcessMemoryPeak();
  Clock::time_point t = Clock::now();
  f.bLoaded = pStage->Load(pPath) != 0;
  f.dLoad = Seconds(t);
  const uint64_t nPeak = ProcessMemoryPeak();
  const uint64_t nHeld = ProcessMemoryNow();
  f.nAbove = nPeak > nBase ? nPeak - nBase : 0;
  f.nHeld = nHeld > nBase ? nHeld - nBase : 0;
  std::printf("load %.3f s, peak %.1f MB above the base%s\n", f.dLoad, Mb(f.nAbove),
              f.bLoaded ? "" : ", failed");
  if (pFigures != nullptr) {
    FILE* fp = PlatformOpenFile(pFigures, "w");
    if (fp == nullptr) return 1;
    std::fprintf(fp, "%.6f %llu %llu %d %d\n", f.dLoad, static_cast<unsigned long long>(f.nAbove),
                 static_cast<unsigned long long>(f.nHeld), f.bLoaded ? 1 : 0, f.bPeak ? 1 : 0);
    std::fclose(fp);
  }
  return f.bLoaded ? 0 : 1;
}

// Runs this program in a new process with the arguments and the figures
// file as its last one, its printing kept out of the bench's, with the
// environment setting pEnv when given: the exit status.
int RunApart(const char* pProgram, const std::string& strArgs, const std::string& strFigures,
             const char* pEnv = nullptr) {
  const std::string strCommand = (pEnv != nullptr ? std::string(pEnv) + " " : std::string()) + "\"" +
                                 std::string(pProgram) + "\" " + strArgs + " \"" + strFigures + "\" > \"" +
                                 strFigures + ".out\"";
  const int nResult = std::system(strCommand.c_str());
  PlatformRemoveFile((strFigures + ".out").c_str());
  return nResult;
}

// Loads the file in a new process of this program: false when it failed.
bool LoadApart(const char* pProgram, const std::string& strPath, LoadFigures& f, bool bOver = false,
               const char* pEnv = nullptr) {
  const std::string strFigures = strPath + ".figures";
  const int nResult = RunApart(
      pProgram, std::string(bOver ? "--load-over" : "--load") + " \"" + strPath + "\"", strFigures, pEnv);
  FILE* fp = PlatformOpenFile(strFigures.c_str(), "r");
  if (fp == nullptr) return false;
  unsigned long long nAbove = 0, nHeld = 0;
  int nLoaded = 0, nPeak = 0;
  const bool bRead = std::fscanf(fp, "%lf %llu %llu %d %d", &f.dLoad, &nAbove, &nHeld, &nLoaded, &nPeak) == 5;
  std::fclose(fp);
  PlatformRemoveFile(strFigures.c_str());
  f.nAbove = nAbove;
  f.nHeld = nHeld;
  f.bLoaded = nLoaded != 0;
  f.bPeak = nPeak != 0;
  return bRead && nResult == 0 && f.bLoaded;
}

// Loads the file nRuns times, each in a new process of this program with
// the environment setting pEnv when given; a failed load sets bFailed.
std::vector<LoadFigures> LoadRuns(const char* pProgram, const std::string& strPath, int nRuns,
                                  const char* pEnv, bool& bFailed) {
  std::vector<LoadFigures> vRun;
  for (int n = 0; n < nRuns; ++n) {
    LoadFigures f;
    if (!LoadApart(pProgram, strPath, f, false, pEnv)) bFailed = true;
    vRun.push_back(f);
  }
  return vRun;
}

// Times the first writing of nBytes of new memory in this fresh process.
int Touch(const char* pBytes, const char* pFigures) {
  const double d = bench::FirstTouchSeconds(std::strtoull(pBytes, nullptr, 10));
  FILE* fp = PlatformOpenFile(pFigures, "w");
  if (fp == nullptr) return 1;
  std::fprintf(fp, "%.6f\n", d);
  std::fclose(fp);
  return 0;
}

// The same in a new process of this program: the seconds, or -1.
double TouchApart(const char* pProgram, const std::string& strFolder, uint64_t nBytes) {
  const std::string strFigures = strFolder + "bench_touch.figures";
  double d = -1;
  if (RunApart(pProgram, "--touch " + std::to_string(nBytes), strFigures) == 0) {
    if (FILE* fp = PlatformOpenFile(strFigures.c_str(), "r")) {
      if (std::fscanf(fp, "%lf", &d) != 1) d = -1;
      std::fclose(fp);
    }
  }
  PlatformRemoveFile(strFigures.c_str());
  return d;
}

const Case kCase[] = {
    {"empty 512x512", EmptyStage, false},
    {"full 512x512", FullStage, true},
    {"typical 64x64", TypicalStage, false},
};

// Writes the case's stage, times a raw read of the file, then loads it
// nRuns times, each in a new process, and prints the best and the worst.
int Run(const Case& c, const std::string& strFolder, const char* pProgram, bool bKeep, int nRuns) {
  const std::string strPath = strFolder + "bench_" + std::to_string(&c - kCase) + ".lumd_896";
  double dSave = 0;
  {
    std::unique_ptr<cEdStage> pStage = c.pMake();
    Clock::time_point t = Clock::now();
    if (!pStage->Save(strPath.c_str())) {
      std::printf("%-14s cannot write %s\n", c.pName, strPath.c_str());
      return 1;
    }
    dSave = Seconds(t);
  }
  const uint64_t nSize = FileSize(strPath);
  const double dRaw = RawReadSeconds(strPath);
  bool bFailed = false;
  const std::vector<LoadFigures> vRun = LoadRuns(pProgram, strPath, nRuns, nullptr, bFailed);
  LoadFigures over;
  if (c.bGoals && !LoadApart(pProgram, strPath, over, true)) bFailed = true;
  std::vector<LoadFigures> vHuge;
  if (c.bGoals && kHugePages != nullptr) vHuge = LoadRuns(pProgram, strPath, nRuns, kHugePages, bFailed);
  if (!bKeep) PlatformRemoveFile(strPath.c_str());
  auto byLoad = [](const LoadFigures& a, const LoadFigures& b) { return a.dLoad < b.dLoad; };
  auto byPeak = [](const LoadFigures& a, const LoadFigures& b) { return a.nAbove < b.nAbove; };
  const LoadFigures& best = *std::min_element(vRun.begin(), vRun.end(), byLoad);
  const LoadFigures& worst = *std::max_element(vRun.begin(), vRun.end(), byLoad);
  const uint64_t nLeast = std::min_element(vRun.begin(), vRun.end(), byPeak)->nAbove;
  const uint64_t nMost = std::max_element(vRun.begin(), vRun.end(), byPeak)->nAbove;
  std::printf(
      "%-14s %8.2f MB  save %7.3f s  load %7.3f / %7.3f s  raw read %7.4f s  peak %7.1f MB above the "
      "base%s%s\n",
      c.pName, Mb(nSize), dSave, best.dLoad, worst.dLoad, dRaw, Mb(nMost),
      best.bPeak ? "" : " (peak since start)", bFailed ? "  a load FAILED" : "");
  if (c.bGoals) {
    std::printf("  loaded over the same stage: load %.3f s, peak %.1f MB above the stage it replaces\n",
                over.dLoad, Mb(over.nAbove));
  }
  if (c.bGoals && nSize > 0 && dRaw > 0 && dSave > 0) {
    const double dFile = static_cast<double>(nSize);
    bench::PrintGoal("load / raw read", best.dLoad / dRaw, worst.dLoad / dRaw, 10);
    bench::PrintGoal("load / its save", best.dLoad / dSave, worst.dLoad / dSave, 2);
    bench::PrintGoal("peak memory / file", static_cast<double>(nLeast) / dFile,
                     static_cast<double>(nMost) / dFile, 2);
    if (!vHuge.empty()) {
      const double dHugeBest = std::min_element(vHuge.begin(), vHuge.end(), byLoad)->dLoad;
      const double dHugeWorst = std::max_element(vHuge.begin(), vHuge.end(), byLoad)->dLoad;
      std::printf("  with the heap in huge pages (%s): load %.3f / %.3f s, peak %.1f MB\n", kHugePages,
                  dHugeBest, dHugeWorst, Mb(std::max_element(vHuge.begin(), vHuge.end(), byPeak)->nAbove));
      bench::PrintGoal("load / raw read", dHugeBest / dRaw, dHugeWorst / dRaw, 10);
      bench::PrintGoal("load / its save", dHugeBest / dSave, dHugeWorst / dSave, 2);
    }
    const double dTouch = TouchApart(pProgram, strFolder, nMost);
    std::printf(
        "  new memory of the peak's size, first written: %.3f s = %.2f of the best load, %.1f x the raw "
        "read\n",
        dTouch, dTouch / best.dLoad, dTouch / dRaw);
    const double dFloor = TouchApart(pProgram, strFolder, nSize);
    std::printf(
        "  new memory of the file's size, first written: %.3f s = %.1f x the raw read, %.2f x the save\n",
        dFloor, dFloor / dRaw, dFloor / dSave);
  }
  return bFailed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  if (argc >= 4 && std::strcmp(argv[1], "--touch") == 0) return Touch(argv[2], argv[3]);
  if (argc >= 3 && (std::strcmp(argv[1], "--load") == 0 || std::strcmp(argv[1], "--load-over") == 0))
    return Load(argv[2], argc > 3 ? argv[3] : nullptr, std::strcmp(argv[1], "--load-over") == 0);
  int nArg = 1;
  const bool bKeep = argc > nArg && std::strcmp(argv[nArg], "--keep") == 0;
  if (bKeep) ++nArg;
  std::string strFolder = argc > nArg ? argv[nArg] : ".";
  const int nRuns = argc > nArg + 1 ? std::max(1, std::atoi(argv[nArg + 1])) : kRuns;
  if (!strFolder.empty() && strFolder.back() != '/' && strFolder.back() != '\\') strFolder += '/';
  std::printf("each stage saved once and loaded %d times, each load in a process of its own (best / worst)\n",
              nRuns);
  int nResult = 0;
  for (const Case& c : kCase) nResult |= Run(c, strFolder, argv[0], bKeep, nRuns);
  return nResult;
}
