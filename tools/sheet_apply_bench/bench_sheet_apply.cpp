// Times what OK of the character data sheet does for a stage palette entry
// (origin 1) and a common palette entry (origin 2) on a 512 × 512 stage
// whose every cell holds a placed character, with stage and common
// palettes of 9999 entries: the whole palette copy, ten entries of it
// changed by stepping, goes back into the palette and the inheritance is
// applied once. Each store is printed next to one bare InheritStageChara
// or InheritCommonChara pass; the store should stay within 1.2 x the pass.
//   bench_sheet_apply [runs, default 3]
// Every figure is the best of the runs. Run it by hand on an optimised
// native build without sanitizers, e.g.
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF
//   cmake --build build/bench --target bench_sheet_apply && build/bench/bin/bench_sheet_apply
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/inherit.h"
#include "data_model/prj_option.h"
#include "data_model/serial.h"
#include "editor/data_editors/chara_store.h"
#include "editor/shell/stage_edit.h"
#include "tools/bench_stage_records.h"
#include "tools/bench_util.h"

namespace {

using bench::Clock;
using bench::Seconds;

const int kStageSize = 512;
const int kEntries = 9999;
const int kSteps = 10;

// Stage entries inherit from common entries, placed characters from stage
// entries, by the project's defaults.
void MakeStage() {
  g_CommonPlt.m_vChara.assign(kEntries, bench::Enemy());
  g_CommonPlt.m_vChara[0].SetEmpty();
  g_Stage.Init();
  g_Stage.SetSize(kStageSize, kStageSize, 0, 0);
  g_Stage.m_vChara.assign(kEntries, bench::Enemy());
  g_Stage.m_vChara[0].SetEmpty();
  for (int i = 1; i < kEntries; ++i) {
    InitInherit(g_Stage.m_vChara[static_cast<size_t>(i)], kEntryChara, kParentCommon, i,
                g_PrjOption.DefInheritCheck[cPrjOption::kRelStage][kEntryChara]);
  }
  cEdChara placed = g_Stage.m_vChara[1];
  InitInherit(placed, kEntryChara, kParentStage, 1,
              g_PrjOption.DefInheritCheck[cPrjOption::kRelStagePlace][kEntryChara]);
  bench::Place(g_Stage, &cEdStage::CharaAt, placed, 1);
}

// The store of OK after ten steps, and one bare pass.
void TimeOrigin(int nFrom, int nRuns, double& dStore, double& dBare) {
  dStore = dBare = 1e9;
  std::vector<cEdChara>& vPlt = nFrom == kEditFromStagePlt ? g_Stage.m_vChara : g_CommonPlt.m_vChara;
  for (int nRun = 0; nRun < nRuns; ++nRun) {
    Clock::time_point t = Clock::now();
    if (nFrom == kEditFromStagePlt) {
      g_Stage.InheritStageChara();
    } else {
      g_Stage.InheritCommonChara();
    }
    dBare = std::min(dBare, Seconds(t));

    // What page 1 holds when OK comes: its palette copy, ten entries of it
    // changed on the way, and the record in front.
    std::vector<cEdChara> vCopy;
    AssignDataList(vCopy, vPlt);
    for (int i = 1; i <= kSteps; ++i) vCopy[static_cast<size_t>(i)].m_strName = "step " + std::to_string(i);
    g_StageEdit.g_nEditFrom = nFrom;
    g_StageEdit.m_nSelIndex = kSteps;
    g_StageEdit.m_pEditChara = &vCopy[kSteps];
    const cEdChara record = vCopy[kSteps];
    t = Clock::now();
    StoreCharaEdit(record, &vCopy);
    dStore = std::min(dStore, Seconds(t));
  }
}

}  // namespace

int main(int argc, char** argv) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  const int nRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  MakeStage();
  struct {
    const char* pName;
    const char* pPass;
    int nFrom;
  } const kCase[] = {{"stage entry", "InheritStageChara", kEditFromStagePlt},
                     {"common entry", "InheritCommonChara", kEditFromCommonPlt}};
  for (const auto& c : kCase) {
    double dStore = 0, dBare = 0;
    TimeOrigin(c.nFrom, nRuns, dStore, dBare);
    std::printf("%-13s store on OK %9.3f ms, bare %-18s %9.3f ms, ratio %5.2f (goal <= 1.20)\n", c.pName,
                dStore * 1000.0, c.pPass, dBare * 1000.0, dBare > 0 ? dStore / dBare : 0.0);
    std::fflush(stdout);
  }
  g_StageEdit.m_pEditChara = nullptr;
  g_Stage.Init();
  return 0;
}
