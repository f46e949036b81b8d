// bench_flow_frame: how long the flow frames of a crowded stage take.
// 1000 characters with 8 flows of 10 commands each (waits and commands
// whose handlers do nothing yet) run drawn frames of m = 10 ticks as the
// stage play scene runs them: the per-frame flags cleared, then every tick
// trigger 0 and the flow frame of every character. Prints milliseconds per
// drawn frame (a frame lasts 16.67 ms).
//
//   bench_flow_frame [drawn frames]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/ed_chara.h"
#include "game/objects/chara.h"
#include "game/objects/stage_world.h"
#include "tools/flow_bench/bench_stage.h"

namespace {

const int kCharas = 1000;
const int kFlows = 8;
const int kCmds = 10;
const int kTicks = 10;

// Flow j: waits of 0 to 2 tenths between commands of other kinds, two of
// them parallel.
cEdFlow BenchFlow(int j) {
  static const int kKind[kCmds] = {kCmdWait,     kCmdSound, kCmdStatus,  kCmdWait,        kCmdAnime,
                                   kCmdMoveLine, kCmdWait,  kCmdGraphic, kCmdScreenColor, kCmdWait};
  cEdFlow flow;
  flow.m_cTrigger = 0;
  for (int k = 0; k < kCmds; ++k) {
    cEdCmd cmd;
    cmd.m_cKind = static_cast<int8_t>(kKind[k]);
    if (kKind[k] == kCmdWait) cmd.m_wTime = static_cast<uint16_t>((j + k) % 3);
    cmd.m_bParallel = kKind[k] == kCmdStatus || kKind[k] == kCmdScreenColor;
    if (kKind[k] == kCmdMoveLine) cmd.NewEdMove();
    flow.m_vCmd.push_back(cmd);
  }
  return flow;
}

}  // namespace

int main(int argc, char** argv) {
  const int nFrames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
  cBenchStage stage(kTicks);
  cEdChara entry;
  for (int j = 0; j < kFlows; ++j) entry.m_vFlow.push_back(BenchFlow(j));
  std::vector<std::unique_ptr<cChara>> vChara;
  for (int i = 0; i < kCharas; ++i) {
    vChara.push_back(std::make_unique<cChara>());
    cChara& c = *vChara.back();
    c.Reset(&entry, 320.0 + i, 320.0, 0);
    c.m_nSerial = i;
    c.SetFlows(c.m_Entry.m_vFlow, 0, -1);
  }
  const auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < nFrames; ++f) {
    for (auto& p : vChara) p->ClearFlowFlags();
    for (int t = 1; t <= kTicks; ++t) {
      stage.m_nStep = t;
      for (auto& p : vChara) {
        p->FireTrigger(0);
        p->RunFlows(0);
      }
    }
  }
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  std::printf(
      "bench_flow_frame: %d characters x %d flows of %d commands, m = %d: %.3f ms per drawn frame (%d "
      "frames)\n",
      kCharas, kFlows, kCmds, kTicks, elapsed.count() / nFrames, nFrames);
  return 0;
}
