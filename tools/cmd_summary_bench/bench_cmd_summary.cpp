// The flow page rebuilds its whole command list after every command: 999
// rows of every character kind in turn, with their parts and names from
// well-filled databases, palettes and variable names. Prints microseconds
// per row and milliseconds per list next to the budget, a quarter of a
// 16.7 ms frame. Take the figures from an optimised native build:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF
//   cmake --build build/bench --target bench_cmd_summary && build/bench/bin/bench_cmd_summary [lists]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/flow_editors/cmd_kind_buttons.h"
#include "editor/flow_editors/cmd_summary.h"
#include "tools/bench_util.h"

namespace {

const int kRows = 999;
const double kBudgetMs = 16.7 / 4;

template <class V>
void Fill(V& v, size_t n, const char* pName) {
  v.resize(n);
  for (size_t i = 0; i < n; ++i) v[i].m_strName = std::string(pName) + std::to_string(i);
}

void FillProject() {
  cDatabase& db = g_Database;
  Fill(db.m_vAnimeSet, 100, "アニメセット");
  Fill(db.m_vAnime, 100, "アニメ");
  for (cAnime& a : db.m_vAnime) a.m_vFrame.resize(20);
  Fill(db.m_vSwordType, 100, "ソード");
  Fill(db.m_vEffect, 100, "エフェクト");
  for (cEffect& e : db.m_vEffect) e.m_vFrame.resize(20);
  Fill(db.m_vCharaEffect, 100, "キャラエフェクト");
  Fill(db.m_vScrEffect, 100, "画面エフェクト");
  Fill(db.m_vPicture, 100, "ピクチャー");
  Fill(db.m_vSound, 100, "効果音");
  Fill(db.m_vBgm, 100, "BGM");
  Fill(g_CommonPlt.m_vBlock, 1000, "ブロック");
  Fill(g_CommonPlt.m_vChara, 1000, "キャラ");
  Fill(g_CommonPlt.m_vItem, 1000, "アイテム");
  Fill(g_vGValInfo, kValInfoCount, "変数");
  Fill(g_Stage.m_vValInfo, kValInfoCount, "ステージ変数");
}

// Kind k of the rows in turn, each with its part and parameters that name
// entries of the lists.
std::vector<cEdCmd> MakeList() {
  std::vector<cEdCmd> v;
  for (int i = 0; i < kRows; ++i) {
    cEdCmd cmd;
    cmd.m_cKind = static_cast<int8_t>(1 + i % kCmdKindsUsed);
    cmd.m_wTime = static_cast<uint16_t>(i);
    cmd.m_bParallel = static_cast<uint8_t>(i % 2);
    FitCmdParams(cmd);
    for (size_t p = 0; p < cmd.m_nnParam.size(); ++p) cmd.m_nnParam[p] = static_cast<int32_t>((i + p) % 5);
    const eCmdPart part = CmdPartOf(cmd.m_cKind);
    if (part == kPartMove) {
      cmd.NewEdMove();
      cmd.m_spMove->m_bySpeedMode = static_cast<uint8_t>(i % 3);
      cmd.m_spMove->m_sDist = 40;
    }
    if (part == kPartShot) {
      cmd.NewEdShot();
      cmd.m_spShot->m_wEntry = static_cast<uint16_t>(i);
    }
    if (part == kPartCondList) cmd.NewCondList();
    cmd.m_strText = "メッセージまたはコードの一行";
    v.push_back(cmd);
  }
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  const int nLists = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  FillProject();
  const std::vector<cEdCmd> vCmd = MakeList();
  std::vector<std::string> vRow(vCmd.size());
  size_t nBytes = 0;
  double dWorst = 0.0;
  const bench::Clock::time_point start = bench::Clock::now();
  for (int n = 0; n < nLists; ++n) {
    const bench::Clock::time_point list = bench::Clock::now();
    for (size_t i = 0; i < vCmd.size(); ++i) FormatCmdRow(vRow[i], static_cast<int>(i), vCmd[i]);
    dWorst = std::max(dWorst, bench::Seconds(list));
    nBytes += vRow.back().size();
  }
  const double dList = bench::Seconds(start) / nLists;
  std::printf("command summaries: %d lists of %d rows (%zu bytes checked)\n", nLists, kRows, nBytes);
  std::printf("  %.3f us per row\n", dList * 1e6 / kRows);
  std::printf("  %.3f ms per list (worst %.3f ms), budget %.2f ms: %s\n", dList * 1e3, dWorst * 1e3,
              kBudgetMs, dList * 1e3 <= kBudgetMs ? "within" : "OVER");
  return 0;
}
