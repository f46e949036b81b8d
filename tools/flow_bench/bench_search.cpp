// bench_search: how long the character searches of a crowded stage take.
// 1000 characters in the 8 collision groups, spread over a wide stage (a
// fifth of them on the screen); every tick of a drawn frame of m = 10 ticks
// makes 10 nearest searches in mode 0 (on screen first) and 10 searches by
// ID over a group's list, as shots and commands do. Prints microseconds
// per drawn frame (a frame lasts 16 667 microseconds).
//
//   bench_search [drawn frames]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "data_model/ed_chara.h"
#include "game/objects/chara.h"
#include "game/objects/chara_search.h"
#include "tools/flow_bench/bench_stage.h"

namespace {

const int kCharas = 1000;
const int kTicks = 10;
const int kCalls = 10;

}  // namespace

int main(int argc, char** argv) {
  const int nFrames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
  cBenchStage stage(kTicks);
  std::vector<std::unique_ptr<cChara>> vChara;
  for (int i = 0; i < kCharas; ++i) {
    vChara.push_back(std::make_unique<cChara>());
    cChara& c = *vChara.back();
    const int nGroup = i % cStageWorld::kGroups;
    c.Init(i, 1, 0, nGroup, 1, nullptr, 0, 0, 0, 32, 32, 32, 32, 0, cObj::kMoveWalk, 0);
    c.m_dX = (i * 97) % 3200;
    c.m_dY = (i * 61) % 480;
    c.m_dRight = c.m_dX + 31;
    c.m_dBottom = c.m_dY + 31;
    c.m_bActive = 1;
    c.m_Entry.m_byCharaId = static_cast<uint8_t>(i % 50);
    c.m_vVar[1] = i;
    c.UpdateScreenRect();
    stage.m_FactionCharas[nGroup].push_back(&c);
  }
  cCharaFilter nearFilter;
  nearFilter.bExcludeInvincible2 = 1;
  cCharaFilter idFilter;
  idFilter.bId = 1;
  idFilter.bVar = 1;
  idFilter.nVar = 1;
  idFilter.nValue = 500;
  idFilter.nOp = 2;  // >=
  long nFound = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < nFrames; ++f) {
    for (int t = 0; t < kTicks; ++t) {
      for (int k = 0; k < kCalls; ++k) {
        const std::list<cCharaBase*>& list = stage.m_FactionCharas[(f + t + k) % cStageWorld::kGroups];
        nFound += FindNearest(k * 60.0, t * 40.0, list, kSearchOnScreenFirst, nearFilter) != nullptr;
        idFilter.nId = (f + k) % 50;
        nFound += FindCharaInList(list, idFilter) != nullptr;
      }
    }
  }
  const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
  std::printf(
      "bench_search: %d characters in %d groups, %d nearest and %d ID searches per tick, m = %d: %.1f "
      "microseconds per drawn frame (%d frames, %ld found)\n",
      kCharas, cStageWorld::kGroups, kCalls, kCalls, kTicks, elapsed.count() / nFrames, nFrames, nFound);
  // The characters go before the stage: out of its lists first.
  for (std::list<cCharaBase*>& list : stage.m_FactionCharas) list.clear();
  return 0;
}
