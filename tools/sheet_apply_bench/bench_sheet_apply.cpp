// Times what OK of the character, block and item data sheets does for a stage
// palette entry (origin 1) and a common palette entry (origin 2) on a
// 512 × 512 stage whose every cell holds a placed record of the kind, with
// stage and common palettes of 9999 entries: the whole palette copy, ten
// entries of it changed by stepping, goes back into the palette and the
// inheritance is applied once. Each store is printed next to one bare
// inheritance pass of the kind (InheritStageChara, InheritCommonChara and
// their block and item twins); the store should stay within 1.2 x the pass.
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

// Entry 0 of a palette.
void MakeEmpty(cEdChara& c) {
  c.SetEmpty();
}
void MakeEmpty(cEdBlock& b) {
  b = cEdBlock();
}
void MakeEmpty(cEdItem& i) {
  i = cEdItem();
}

// What the bench needs of a record class.
template <class T>
struct Kind {
  const char* pName;
  int nEntryKind;
  T (*pfnRecord)();
  std::vector<T> cPltArrays::*pmPlt;
  T& (cEdStage::*pfnAt)(int, int);
  T* cStageEdit::*pmEdit;
  void (*pfnStore)(const T&, std::vector<T>*);
  void (cEdStage::*pfnInheritStage)();
  void (cEdStage::*pfnInheritCommon)();
  const char* pStagePass;
  const char* pCommonPass;
};

// Stage entries inherit from common entries, placed records from stage
// entries, by the project's defaults.
template <class T>
void MakeStage(const Kind<T>& k) {
  std::vector<T>& vCommon = g_CommonPlt.*k.pmPlt;
  vCommon.assign(kEntries, k.pfnRecord());
  MakeEmpty(vCommon[0]);
  g_Stage.Init();
  g_Stage.SetSize(kStageSize, kStageSize, 0, 0);
  std::vector<T>& vStage = g_Stage.*k.pmPlt;
  vStage.assign(kEntries, k.pfnRecord());
  MakeEmpty(vStage[0]);
  for (int i = 1; i < kEntries; ++i) {
    InitInherit(vStage[static_cast<size_t>(i)], k.nEntryKind, kParentCommon, i,
                g_PrjOption.DefInheritCheck[cPrjOption::kRelStage][k.nEntryKind]);
  }
  T placed = vStage[1];
  InitInherit(placed, k.nEntryKind, kParentStage, 1,
              g_PrjOption.DefInheritCheck[cPrjOption::kRelStagePlace][k.nEntryKind]);
  bench::Place(g_Stage, k.pfnAt, placed, 1);
}

// The store of OK after ten steps, and one bare pass.
template <class T>
void TimeOrigin(const Kind<T>& k, int nFrom, int nRuns, double& dStore, double& dBare) {
  dStore = dBare = 1e9;
  std::vector<T>& vPlt = nFrom == kEditFromStagePlt ? g_Stage.*k.pmPlt : g_CommonPlt.*k.pmPlt;
  for (int nRun = 0; nRun < nRuns; ++nRun) {
    Clock::time_point t = Clock::now();
    (g_Stage.*(nFrom == kEditFromStagePlt ? k.pfnInheritStage : k.pfnInheritCommon))();
    dBare = std::min(dBare, Seconds(t));

    // What page 1 holds when OK comes: its palette copy, ten entries of it
    // changed on the way, and the record in front.
    std::vector<T> vCopy;
    AssignDataList(vCopy, vPlt);
    for (int i = 1; i <= kSteps; ++i) vCopy[static_cast<size_t>(i)].m_strName = "step " + std::to_string(i);
    g_StageEdit.g_nEditFrom = nFrom;
    g_StageEdit.m_nSelIndex = kSteps;
    g_StageEdit.*k.pmEdit = &vCopy[kSteps];
    const T record = vCopy[kSteps];
    t = Clock::now();
    k.pfnStore(record, &vCopy);
    dStore = std::min(dStore, Seconds(t));
  }
  g_StageEdit.*k.pmEdit = nullptr;
}

template <class T>
void Run(const Kind<T>& k, int nRuns) {
  MakeStage(k);
  for (int nFrom : {kEditFromStagePlt, kEditFromCommonPlt}) {
    double dStore = 0, dBare = 0;
    TimeOrigin(k, nFrom, nRuns, dStore, dBare);
    std::printf("%-9s %-13s store on OK %9.3f ms, bare %-18s %9.3f ms, ratio %5.2f (goal <= 1.20)\n", k.pName,
                nFrom == kEditFromStagePlt ? "stage entry" : "common entry", dStore * 1000.0,
                nFrom == kEditFromStagePlt ? k.pStagePass : k.pCommonPass, dBare * 1000.0,
                dBare > 0 ? dStore / dBare : 0.0);
    std::fflush(stdout);
  }
  g_Stage.Init();
}

}  // namespace

int main(int argc, char** argv) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  const int nRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const Kind<cEdChara> chara = {"character",
                                kEntryChara,
                                &bench::Enemy,
                                &cPltArrays::m_vChara,
                                &cEdStage::CharaAt,
                                &cStageEdit::m_pEditChara,
                                &StoreCharaEdit,
                                &cEdStage::InheritStageChara,
                                &cEdStage::InheritCommonChara,
                                "InheritStageChara",
                                "InheritCommonChara"};
  const Kind<cEdBlock> block = {"block",
                                kEntryBlock,
                                &bench::Block,
                                &cPltArrays::m_vBlock,
                                &cEdStage::BlockAt,
                                &cStageEdit::m_pEditBlock,
                                &StoreBlockEdit,
                                &cEdStage::InheritStageBlock,
                                &cEdStage::InheritCommonBlock,
                                "InheritStageBlock",
                                "InheritCommonBlock"};
  const Kind<cEdItem> item = {"item",
                              kEntryItem,
                              &bench::Item,
                              &cPltArrays::m_vItem,
                              &cEdStage::ItemAt,
                              &cStageEdit::m_pEditItem,
                              &StoreItemEdit,
                              &cEdStage::InheritStageItem,
                              &cEdStage::InheritCommonItem,
                              "InheritStageItem",
                              "InheritCommonItem"};
  Run(chara, nRuns);
  Run(block, nRuns);
  Run(item, nRuns);
  return 0;
}
