// Times the data move dialog's operations on a full 512 × 512 stage whose
// every cell holds a character inheriting from the stage palette of 9999
// entries (10000 with entry 0): "移動", "コピー＆挿入" and "削除" of 100
// entries, each with the stage's re-inheritance, printed next to one bare
// InheritStageChara pass (the goal: within 1.5 × that pass). The copy
// starts from 9900 entries, as a larger palette refuses it. "データ数" of the
// stage window goes from 9999 to 5 and back to 9999, each change with its
// re-inheritance and entry checks, against the same goal. Then the group
// window's scan of the placed characters: once right after the edits, then
// on repaints with nothing changed, printed next to a quarter of a 16.7 ms
// frame, as the window scans on every repaint.
//   bench_palette_ops [runs, default 3]
// Every figure is the best of the runs. Run it by hand on an optimised
// native build without sanitizers, e.g.
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF
//   cmake --build build/bench --target bench_palette_ops && build/bench/bin/bench_palette_ops
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "data_model/ed_stage.h"
#include "data_model/inherit.h"
#include "data_model/prj_option.h"
#include "data_model/serial.h"
#include "editor/data_editors/data_move.h"
#include "editor/data_editors/plt_ops.h"
#include "tools/bench_stage_records.h"
#include "tools/bench_util.h"

namespace {

using bench::Clock;
using bench::Seconds;

const int kSize = 512;
const int kEntries = 10000;
const int kRun = 100;
const double kFrameQuarterMs = 16.7 / 4.0;

// The stage palette: kEntries characters, entry i with HP i.
std::vector<cEdChara> Palette(int nCount) {
  std::vector<cEdChara> v(static_cast<size_t>(nCount), bench::Enemy());
  v[0] = cEdChara();
  for (int i = 0; i < nCount; ++i) v[static_cast<size_t>(i)].m_nHP = i;
  return v;
}

// Every cell a grouped character inheriting from one of the entries.
void MakeStage() {
  g_Stage.Init();
  g_Stage.SetSize(kSize, kSize, 0, 0);
  g_Stage.m_vChara = Palette(kEntries);
  int n = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x, ++n) {
      cEdChara e = g_Stage.m_vChara[1];
      InitInherit(e, kEntryChara, kParentStage, 1 + n % (kEntries - 1),
                  g_PrjOption.DefInheritCheck[cPrjOption::kRelStagePlace][kEntryChara]);
      e.m_bGroup = 1;
      e.m_wGroupNo = static_cast<uint16_t>(n % 60);
      g_Stage.CharaAt(x, y) = e;
    }
  }
}

struct Op {
  const char* pName;
  int nStart;  // entries before the operation
  DataMoveArgs args;
  double dBest = 1e9;
};

}  // namespace

int main(int argc, char** argv) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  const int nRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::vector<cEdChara> vFull = Palette(kEntries);
  const std::vector<cEdChara> vShort = Palette(kEntries - kRun);
  Op aOp[] = {
      {"move 100", kEntries, {5000, 5000 + kRun - 1, 10, kDataMove}},
      {"copy and insert 100", kEntries - kRun, {5000, 5000 + kRun - 1, 10, kDataCopyInsert}},
      {"delete 100", kEntries, {5000, 5000 + kRun - 1, 1, kDataDelete}},
  };
  double dBare = 1e9, dScan = 1e9, dFirstScan = 1e9, dDown = 1e9, dUp = 1e9;
  int nUsed = 0;
  for (int r = 0; r < nRuns; ++r) {
    // Every run starts from the full stage: the count going down to 5
    // cuts the placed characters off their parents, and a later pass over
    // them would copy nothing.
    MakeStage();
    Clock::time_point t = Clock::now();
    g_Stage.InheritStageChara();
    dBare = std::min(dBare, Seconds(t));
    for (Op& op : aOp) {
      g_Stage.m_vChara = op.nStart == kEntries ? vFull : vShort;
      if (DataMoveExceedsLimit(g_Stage.m_vChara.size(), op.args)) std::printf("%s refused\n", op.pName);
      t = Clock::now();
      DoOperation(g_Stage.m_vChara, op.args);
      g_Stage.InheritStageChara();
      op.dBest = std::min(op.dBest, Seconds(t));
    }
    MakeStage();
    t = Clock::now();
    SetEntryCount(CharaPlt(1), 5);
    dDown = std::min(dDown, Seconds(t));
    t = Clock::now();
    SetEntryCount(CharaPlt(1), kEntries - 1);
    dUp = std::min(dUp, Seconds(t));
    // The first scan after the edits above, then the repaints that follow
    // with nothing changed in between (the case the goal is about).
    for (int n = 0; n < 10; ++n) {
      t = Clock::now();
      const CharaGroupFlags used = UsedCharaGroups(g_Stage.m_vMapChara);
      double& dSlot = n == 0 ? dFirstScan : dScan;
      dSlot = std::min(dSlot, Seconds(t));
      nUsed = static_cast<int>(std::count(used.begin(), used.end(), true));
    }
  }
  std::printf("%d x %d stage, a character on every cell, %d palette entries\n", kSize, kSize, kEntries - 1);
  std::printf("%-22s %9.3f ms\n", "bare InheritStageChara", dBare * 1000.0);
  for (const Op& op : aOp) {
    const double dTimes = dBare > 0 ? op.dBest / dBare : 0.0;
    std::printf("%-22s %9.3f ms = %5.2f x the bare pass (goal 1.5) %s\n", op.pName, op.dBest * 1000.0, dTimes,
                dTimes <= 1.5 ? "ok" : "OVER");
  }
  for (const auto& c :
       {std::make_pair("entry count 9999 -> 5", dDown), std::make_pair("entry count 5 -> 9999", dUp)}) {
    const double dTimes = dBare > 0 ? c.second / dBare : 0.0;
    std::printf("%-22s %9.3f ms = %5.2f x the bare pass (goal 1.5) %s\n", c.first, c.second * 1000.0, dTimes,
                dTimes <= 1.5 ? "ok" : "OVER");
  }
  std::printf("%-22s %9.3f ms (after the edits; no goal)\n", "group scan, first", dFirstScan * 1000.0);
  std::printf("%-22s %9.3f ms (goal %.3f ms) %s, %d groups used\n", "group scan, repaint", dScan * 1000.0,
              kFrameQuarterMs, dScan * 1000.0 <= kFrameQuarterMs ? "ok" : "OVER", nUsed);
  return 0;
}
