// bench_play_frame: how long one play frame of the stress stage takes
// without drawing, at several character counts. A 512 x 512 stage with a
// floor under every row of characters (500 to a row), 2000 shots kept
// topped up and hit-test level 10 is played for the given number of frames
// at each count; prints a row per count with the mean and the largest
// milliseconds per frame and their growth against the 1000 row, against
// the 16.67 ms of a frame at 60 fps.
//
//   bench_play_frame [frames] [shots] [counts...]   (300, 2000, 250 1000 4000 16000)
//
// Take its figures from an optimised build without sanitizers:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF
//   cmake --build build/bench --target bench_play_frame && build/bench/bin/bench_play_frame
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data_model/ed_shot.h"
#include "data_model/ed_stage.h"
#include "game/objects/chara_base.h"
#include "game/objects/item.h"
#include "game/objects/player.h"
#include "game/objects/shot.h"
#include "game/objects/stage_objects.h"
#include "game/records/replay_file.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_load.h"
#include "tools/bench_rows.h"
#include "tools/bench_util.h"
#include "tools/stress_shots.h"

namespace {

size_t kShots = 2000;

// The play frame without its drawing.
class BenchStage : public cSceneStage {
 public:
  void DrawCharaBody(cCharaBase&, int) override {}
  int DrawDying(cCharaBase&, int) override { return 0; }
  void RunHidden(cCharaBase&, int) override {}
  void DrawGauges(cCharaBase&) override {}
  void DrawMarker(cChara&) override {}
  void DrawItem(cItem&, int) override {}
};

// The stress stage with nCharas enemies played for nFrames frames.
bool PlayRow(int nCharas, int nFrames, bench::cCountRow& row) {
  cEdStage& s = g_StageDoc;
  s.Init();
  if (!s.SetSize(cEdStage::kMaxSize, cEdStage::kMaxSize, 0, 0)) return false;
  s.SetHitLevel(10);
  cEdBlock block;
  block.m_wGraphicNo = 1;
  for (int y = 2; y < s.m_nHeight; y += 2) {
    for (int x = 0; x < s.m_nWidth; ++x) s.BlockAt(x, y) = block;
  }
  cEdChara player;
  player.m_wGraphicNo = 1;
  player.m_byControl = 0;
  player.m_nHoldItemNo = -1;
  player.m_nHP = 10;
  s.CharaAt(0, 1) = player;
  cEdChara enemy = player;
  enemy.m_byControl = 1;
  enemy.m_byForce = 1;
  for (int i = 0; i < nCharas && 1 + 2 * (i / 500) < s.m_nHeight; ++i)
    s.CharaAt(1 + i % 500, 1 + 2 * (i / 500)) = enemy;
  CopyRunStage(g_RunStage, s);
  g_PlayerChara = player;

  BenchStage scene;
  g_pSceneStage = &scene;
  scene.SetStage(0, 1);
  scene.m_nPhase = cSceneStage::kPhasePlay;
  const bool bPlaced = !g_PlayerList.empty() && !g_CharaList.empty();
  if (bPlaced) {
    // The shots stay: no removal range.
    scene.m_Range[cStageWorld::kRangeEnemyShot] = cEdStageSub();
    cCharaBase& shooter = *g_CharaList.front();
    double dTotal = 0.0;
    for (int i = 0; i < nFrames; ++i) {
      bench::TopUpShots(scene, shooter, kShots);
      const auto t0 = bench::Clock::now();
      scene.PlayFrame();
      const double dMs = bench::Seconds(t0) * 1000.0;
      dTotal += dMs;
      row.dMax = std::max(row.dMax, dMs);
    }
    row.nCount = nCharas;
    row.nPlaced = static_cast<int>(g_CharaList.size());
    row.dMean = dTotal / nFrames;
  }
  ShotListClear(scene.m_Shots);
  while (!g_CharaList.empty()) EraseChara(g_CharaList, g_CharaList.begin());
  g_PlayerList.clear();
  g_pSceneStage = nullptr;
  return bPlaced;
}

}  // namespace

int main(int argc, char** argv) {
  const int nFrames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
  if (argc > 2) kShots = static_cast<size_t>(std::max(0, std::atoi(argv[2])));
  cStartArgs args;
  InitSerializer(args);
  std::printf("play frame of 512 x 512 blocks, %zu shots, hit-test level 10, %d frames a row\n", kShots,
              nFrames);
  std::vector<bench::cCountRow> vRows;
  for (const int nCharas : bench::CountsFrom(argc, argv, 3)) {
    bench::cCountRow row;
    if (!PlayRow(nCharas, nFrames, row)) return 1;
    vRows.push_back(row);
  }
  bench::PrintCountRows(vRows);
  return 0;
}
