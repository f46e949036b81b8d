// bench_stage_setup: how long the stage set-up of the largest stage takes
// and what its block map holds. A 512 x 512 stage with a block on every
// cell and 1000 placed characters is set up the given number of times
// (a restart each after the first); prints milliseconds per set-up and the
// block map's bytes.
//
//   bench_stage_setup [set-ups]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "data_model/ed_stage.h"
#include "game/objects/block_map.h"
#include "game/objects/chara_base.h"
#include "game/objects/stage_objects.h"
#include "game/records/replay_file.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_load.h"

int main(int argc, char** argv) {
  const int nRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  cStartArgs args;
  InitSerializer(args);
  cEdStage& s = g_StageDoc;
  s.Init();
  if (!s.SetSize(cEdStage::kMaxSize, cEdStage::kMaxSize, 0, 0)) return 1;
  cEdBlock block;
  block.m_wGraphicNo = 1;
  for (int y = 0; y < s.m_nHeight; ++y) {
    for (int x = 0; x < s.m_nWidth; ++x) s.BlockAt(x, y) = block;
  }
  cEdChara player;
  player.m_wGraphicNo = 1;
  player.m_byControl = 0;
  player.m_nHoldItemNo = -1;
  s.CharaAt(0, 0) = player;
  cEdChara enemy = player;
  enemy.m_byControl = 1;
  for (int i = 0; i < 1000; ++i) s.CharaAt(1 + i % 500, 1 + i / 500) = enemy;
  CopyRunStage(g_RunStage, s);
  g_PlayerChara = player;

  cSceneStage scene;
  g_pSceneStage = &scene;
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < nRuns; ++i) scene.SetStage(i > 0 ? 1 : 0, 1);
  const auto t1 = std::chrono::steady_clock::now();
  const double dMs = std::chrono::duration<double, std::milli>(t1 - t0).count() / nRuns;
  std::printf("set-up of 512 x 512 blocks, %zu characters: %.2f ms, block map %zu bytes (%zu cells)\n",
              g_CharaList.size(), dMs, g_BlockMap.Bytes(), g_BlockMap.m_vCell.size());
  while (!g_CharaList.empty()) EraseChara(g_CharaList, g_CharaList.begin());
  g_pSceneStage = nullptr;
  return 0;
}
