// bench_play_frame: how long one play frame of the stress stage takes
// without drawing. A 512 x 512 stage with a floor under every row of
// characters, 1000 characters, 2000 shots kept topped up and hit-test
// level 10 is played for the given number of frames; prints the mean and the
// largest milliseconds per frame, against the 16.67 ms of a frame at 60 fps.
//
//   bench_play_frame [frames] [shots]
//
// Take its figures from an optimised build without sanitizers:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF
//   cmake --build build/bench --target bench_play_frame && build/bench/bin/bench_play_frame
#include <algorithm>
#include <cstdio>
#include <cstdlib>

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

}  // namespace

int main(int argc, char** argv) {
  const int nFrames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
  if (argc > 2) kShots = static_cast<size_t>(std::max(0, std::atoi(argv[2])));
  cStartArgs args;
  InitSerializer(args);
  cEdStage& s = g_StageDoc;
  s.Init();
  if (!s.SetSize(cEdStage::kMaxSize, cEdStage::kMaxSize, 0, 0)) return 1;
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
  for (int i = 0; i < 1000; ++i) s.CharaAt(1 + i % 500, 1 + 2 * (i / 500)) = enemy;
  CopyRunStage(g_RunStage, s);
  g_PlayerChara = player;

  BenchStage scene;
  g_pSceneStage = &scene;
  scene.SetStage(0, 1);
  scene.m_nPhase = cSceneStage::kPhasePlay;
  if (g_PlayerList.empty() || g_CharaList.empty()) return 1;
  // The shots stay: no removal range.
  scene.m_Range[cStageWorld::kRangeEnemyShot] = cEdStageSub();
  cCharaBase& shooter = *g_CharaList.front();

  double dTotal = 0.0;
  double dMax = 0.0;
  for (int i = 0; i < nFrames; ++i) {
    bench::TopUpShots(scene, shooter, kShots);
    const auto t0 = bench::Clock::now();
    scene.PlayFrame();
    const double dMs = bench::Seconds(t0) * 1000.0;
    dTotal += dMs;
    dMax = std::max(dMax, dMs);
  }
  std::printf(
      "play frame of 512 x 512 blocks, %zu characters, %zu shots, %d steps a frame: "
      "mean %.3f ms, max %.3f ms over %d frames (a frame: 16.67 ms)\n",
      g_CharaList.size(), scene.m_Shots.size(), scene.m_nSubSteps, dTotal / nFrames, dMax, nFrames);
  ShotListClear(scene.m_Shots);
  while (!g_CharaList.empty()) EraseChara(g_CharaList, g_CharaList.begin());
  g_PlayerList.clear();
  g_pSceneStage = nullptr;
  return 0;
}
