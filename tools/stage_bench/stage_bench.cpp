// Writes and loads three stages and prints, for each, the file size, the
// save and load times next to the time a raw read of the same bytes takes,
// and the memory the load needs above what the program held before it.
//   stage_bench [--keep] [folder for the files, default the current one]
// --keep leaves the files there, e.g. for profiling one load by hand with
//   stage_bench --load <name> <file> 0 1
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

#include "data_model/ed_stage.h"
#include "data_model/serial.h"
#include "framework/platform.h"
#include "framework/process_memory.h"
#include "tools/bench_stage_records.h"
#include "tools/bench_util.h"

namespace {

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
};

// Loads a stage file into a new stage, as the program loads into its own,
// and prints the figures; run in a process of its own, so that no memory
// of the stage built before is there to be reused.
int Load(const char* pName, const char* pPath, double dSave, double dRaw) {
  const uint64_t nSize = FileSize(pPath);
  std::unique_ptr<cEdStage> pStage(new cEdStage());
  const uint64_t nBase = ProcessMemoryNow();
  const bool bPeak = ResetProcessMemoryPeak();
  Clock::time_point t = Clock::now();
  const int nLoaded = pStage->Load(pPath);
  const double dLoad = Seconds(t);
  const uint64_t nPeak = ProcessMemoryPeak();
  const uint64_t nHeld = ProcessMemoryNow();
  const uint64_t nAbove = nPeak > nBase ? nPeak - nBase : 0;
  if (!nLoaded) std::printf("%-14s the load failed\n", pName);
  std::printf("%-14s %8.2f MB  save %7.3f s = %6.1f x raw  load %7.3f s = %6.1f x raw  raw %7.4f s\n", pName,
              Mb(nSize), dSave, dSave / dRaw, dLoad, dLoad / dRaw, dRaw);
  std::printf("%-14s load peak %7.1f MB above the base = %5.2f x the file%s; %7.1f MB held after it\n", "",
              Mb(nAbove), nSize ? static_cast<double>(nAbove) / static_cast<double>(nSize) : 0.0,
              bPeak ? "" : " (peak since start)", Mb(nHeld > nBase ? nHeld - nBase : 0));
  return nLoaded ? 0 : 1;
}

// Writes the case's stage, times a raw read of the file, then loads it in a
// new process of this program.
const Case kCase[] = {
    {"empty 512x512", EmptyStage},
    {"full 512x512", FullStage},
    {"typical 64x64", TypicalStage},
};

int Run(const Case& c, const std::string& strFolder, const char* pProgram, bool bKeep) {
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
  const double dRaw = RawReadSeconds(strPath);
  char szCommand[1024];
  std::snprintf(szCommand, sizeof szCommand, "\"%s\" --load \"%s\" \"%s\" %.6f %.6f", pProgram, c.pName,
                strPath.c_str(), dSave, dRaw);
  std::fflush(stdout);
  const int nResult = std::system(szCommand);
  if (!bKeep) PlatformRemoveFile(strPath.c_str());
  return nResult == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  if (argc == 6 && std::strcmp(argv[1], "--load") == 0)
    return Load(argv[2], argv[3], std::atof(argv[4]), std::atof(argv[5]));
  const bool bKeep = argc > 1 && std::strcmp(argv[1], "--keep") == 0;
  std::string strFolder = argc > (bKeep ? 2 : 1) ? argv[bKeep ? 2 : 1] : ".";
  if (!strFolder.empty() && strFolder.back() != '/' && strFolder.back() != '\\') strFolder += '/';
  int nResult = 0;
  for (const Case& c : kCase) nResult |= Run(c, strFolder, argv[0], bKeep);
  return nResult;
}
