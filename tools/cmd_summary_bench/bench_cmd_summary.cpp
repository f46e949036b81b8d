// The flow page rebuilds its whole command list after every command: 999
// rows of every character kind in turn, with their parts and names from
// well-filled databases, palettes and variable names. Prints microseconds
// per row and milliseconds per list next to the budget, a quarter of a
// 16.7 ms frame, and sets the worst list against the mean (goal: within
// twice), by the processor time each list took where the system gives it.
// The process's very first list, which reads code and names for the first
// time, is printed apart.
// Take the figures from an optimised native build:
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
  const int nLists = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;
  FillProject();
  const std::vector<cEdCmd> vCmd = MakeList();
  // One list into vRows: its time and this thread's processor time (which a
  // busy machine's other work does not lengthen).
  auto formatList = [&vCmd](std::vector<std::string>& vRows, double& dWall, double& dCpu) {
    const bench::Clock::time_point t = bench::Clock::now();
    const double dCpuStart = bench::ThreadCpuSeconds();
    for (size_t i = 0; i < vCmd.size(); ++i) FormatCmdRow(vRows[i], static_cast<int>(i), vCmd[i]);
    dCpu = bench::ThreadCpuSeconds() - dCpuStart;
    dWall = bench::Seconds(t);
  };
  // The process's first list reads the formatting code and the names for
  // the first time: an editor pays that once, not after every command, so
  // it is printed apart and the lists below start warm (their rows' memory
  // still new).
  double dColdWall = 0, dCold = 0;
  {
    std::vector<std::string> vFirst(vCmd.size());
    formatList(vFirst, dColdWall, dCold);
  }
  std::vector<std::string> vRow(vCmd.size());
  size_t nBytes = 0;
  std::vector<double> vWall(static_cast<size_t>(nLists)), vCpu(static_cast<size_t>(nLists));
  const bench::Clock::time_point start = bench::Clock::now();
  for (size_t n = 0; n < vWall.size(); ++n) {
    formatList(vRow, vWall[n], vCpu[n]);
    nBytes += vRow.back().size();
  }
  const double dList = bench::Seconds(start) / nLists;
  auto mean = [](const std::vector<double>& v, size_t nFrom) {
    double d = 0;
    for (size_t i = nFrom; i < v.size(); ++i) d += v[i];
    return d / static_cast<double>(v.size() - nFrom);
  };
  auto worst = [](const std::vector<double>& v, size_t nFrom) {
    return *std::max_element(v.begin() + static_cast<std::ptrdiff_t>(nFrom), v.end());
  };
  const bool bCpu = vCpu.front() >= 0;
  std::printf("command summaries: %d lists of %d rows (%zu bytes checked)\n", nLists, kRows, nBytes);
  std::printf("  %.3f us per row\n", dList * 1e6 / kRows);
  std::printf("  %.3f ms per list, budget %.2f ms: %s\n", dList * 1e3, kBudgetMs,
              dList * 1e3 <= kBudgetMs ? "within" : "OVER");
  std::printf("  %-34s %8s %8s\n", "ms (time taken, processor time)", "time", bCpu ? "cpu" : "");
  std::printf("  %-34s %8.3f %8.3f\n", "the process's first list (apart)", dColdWall * 1e3,
              bCpu ? dCold * 1e3 : 0);
  std::printf("  %-34s %8.3f %8.3f\n", "the first list (its rows' memory)", vWall[0] * 1e3,
              bCpu ? vCpu[0] * 1e3 : 0);
  std::printf("  %-34s %8.3f %8.3f\n", "the lists after it, mean", mean(vWall, 1) * 1e3,
              bCpu ? mean(vCpu, 1) * 1e3 : 0);
  std::printf("  %-34s %8.3f %8.3f\n", "the lists after it, worst", worst(vWall, 1) * 1e3,
              bCpu ? worst(vCpu, 1) * 1e3 : 0);
  // Judged on the processor time where there is one: a list the machine
  // set aside for other work is not slow of itself.
  const std::vector<double>& v = bCpu ? vCpu : vWall;
  const double dRatio = worst(v, 0) / mean(v, 0);
  std::printf("  worst list / mean, all lists: time %.2f, cpu %.2f   goal <= 2: %s (by %s)\n",
              worst(vWall, 0) / mean(vWall, 0), bCpu ? dRatio : 0.0, dRatio <= 2.0 ? "within" : "OVER",
              bCpu ? "cpu" : "time");
  return 0;
}
