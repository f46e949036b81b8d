// bench_stage_frame: how long one drawn frame of the stress stage takes
// through the native stage harness (start-up, scene manager, stage scene,
// drawing into a sink that holds every picture but keeps no pixels), at
// several character counts. A 512 x 512 stage with a floor under every
// second row, enemies (500 to a row) whose flows walk to and fro, 2000
// shots kept topped up and hit-test level 10 is written into a fresh
// sample project and played from its start; the frames of play are timed.
// Prints a row per count with the mean and the largest milliseconds per
// frame and their growth against the 1000 row, against the 16.67 ms of a
// frame at 60 fps.
//
//   bench_stage_frame [frames] [shots] [counts...]   (300, 2000, 250 1000 4000 16000)
//
// Take its figures from an optimised native build:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build/bench --target bench_stage_frame && build/bench/bin/bench_stage_frame
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/ed_shot.h"
#include "data_model/ed_stage.h"
#include "data_model/stage_file.h"
#include "game/headless/harness_draw_sink.h"
#include "game/headless/run_script.h"
#include "game/headless/stage_harness.h"
#include "game/objects/shot.h"
#include "game/objects/stage_objects.h"
#include "game/shell/scene_stage.h"
#include "tools/bench_rows.h"
#include "tools/bench_util.h"
#include "tools/sample_project/flow_builders.h"
#include "tools/sample_project/sample_project.h"
#include "tools/stress_shots.h"

namespace {

namespace fs = std::filesystem;
using namespace sample;

const char kStressStage[] = "data\\lumd\\stress.lumd_896";

// Every sheet holds a 640 x 480 picture, so the drawing does its work; the
// calls are only counted.
class cCountingSink : public cHarnessDrawSink {
 public:
  int SurfaceSize(const cSurfaceRef& surface, int32_t& nWidth, int32_t& nHeight) const override {
    if (cHarnessDrawSink::SurfaceSize(surface, nWidth, nHeight)) return 1;
    nWidth = 640;
    nHeight = 480;
    return 1;
  }
  void Blt(const cSurfaceRef&, int, int, int, int, const cSurfaceRef&, int, int, int) override { ++m_nCalls; }
  void BltStretch(const cSurfaceRef&, int, int, int, int, const cSurfaceRef&, int, int, int, int,
                  int) override {
    ++m_nCalls;
  }
  void FillRect(const cSurfaceRef&, int, int, int, int, int) override { ++m_nCalls; }
  void DrawString(const cSurfaceRef&, int, int, int, const std::string&) override { ++m_nCalls; }
  void BltEffect(const cEffectBlt&) override { ++m_nCalls; }
  int64_t m_nCalls = 0;
};

cEdChara Chara(int nControl) {
  cEdChara c;
  c.m_wGraphicNo = 1;
  c.m_wAnimeSet = 1;
  c.m_byControl = static_cast<uint8_t>(nControl);
  c.m_byForce = nControl == 0 ? 0 : 1;
  c.m_nHoldItemNo = -1;
  c.m_nHP = 10;
  return c;
}

bool WriteStressStage(int nCharas) {
  cEdStage s;
  s.Init();
  if (!s.SetSize(cEdStage::kMaxSize, cEdStage::kMaxSize, 0, 0)) return false;
  s.SetHitLevel(10);
  cEdBlock block;
  block.m_strName = "床";
  block.m_wGraphicNo = 1;
  block.m_byBlockType = 1;
  for (int y = 2; y < s.m_nHeight; y += 2) {
    for (int x = 0; x < s.m_nWidth; ++x) s.BlockAt(x, y) = block;
  }
  s.PutChara(0, 1, Chara(0));
  cEdChara enemy = Chara(1);
  enemy.m_vFlow = {Flow("往復", kTriggerAlways,
                        {Move(kCmdMoveLine, 10, kDirLeft, 10), CharaCommand(kCmdWait, 2),
                         Move(kCmdMoveLine, 10, kDirRight, 10)})};
  for (int i = 0; i < nCharas && 1 + 2 * (i / 500) < s.m_nHeight; ++i)
    s.PutChara(1 + i % 500, 1 + 2 * (i / 500), enemy);
  s.Validate();
  return SaveStageFileWithBackup(s, kStressStage) != 0;
}

// The stress stage of the project in the current folder played for
// nFrames frames of play.
bool PlayRow(int nCharas, int nFrames, size_t nShots, bench::cCountRow& row, double& dCalls) {
  if (!WriteStressStage(nCharas)) {
    std::fprintf(stderr, "cannot write the stress stage\n");
    return false;
  }
  cRunScript script;
  std::string strError;
  // The frames of play after the banners count; the caller stops the run.
  const std::string strScript = std::string("seed 1\nstage ") + kStressStage + "\nstop frame 100000";
  if (!ParseRunScript(strScript, script, strError)) return false;
  cCountingSink sink;
  double dTotal = 0.0;
  int nTimed = 0;
  int64_t nCalls = 0;
  int32_t nLastPlay = 0;
  auto last = bench::Clock::now();
  cHarnessOptions options;
  options.pDraw = &sink;
  options.bDigest = false;
  options.onFrame = [&](int64_t) {
    const double dMs = bench::Seconds(last) * 1000.0;
    cSceneStage* pScene = SceneStage();
    // A frame of play: the stage's frame counter moved on.
    if (pScene != nullptr && pScene->m_nFrameNo != nLastPlay) {
      nLastPlay = pScene->m_nFrameNo;
      if (nLastPlay > 1) {
        dTotal += dMs;
        row.dMax = std::max(row.dMax, dMs);
        ++nTimed;
        nCalls += sink.m_nCalls;
      }
      row.nPlaced = static_cast<int>(g_CharaList.size());
    }
    sink.m_nCalls = 0;
    if (pScene != nullptr && pScene->m_nPhase == cSceneStage::kPhasePlay && !g_CharaList.empty()) {
      // The shots stay: no removal range.
      pScene->m_Range[cStageWorld::kRangeEnemyShot] = cEdStageSub();
      bench::TopUpShots(*pScene, *g_CharaList.front(), nShots);
    }
    last = bench::Clock::now();
    return nTimed < nFrames;
  };
  const cHarnessRun run = RunStageHarness(script, options);
  if (nTimed < nFrames) {
    std::fprintf(stderr, "only %d frames of play (%s)\n", nTimed, run.strEnd.c_str());
    return false;
  }
  row.nCount = nCharas;
  row.dMean = dTotal / nTimed;
  dCalls = static_cast<double>(nCalls) / nTimed;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int nFrames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
  const size_t nShots = argc > 2 ? static_cast<size_t>(std::max(0, std::atoi(argv[2]))) : 2000;
  std::error_code ec;
  const fs::path folder = fs::temp_directory_path() / ("bench_stage_frame_" + std::to_string(::getpid()));
  fs::create_directories(folder, ec);
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  std::string strFailed;
  if (!WriteSampleProject(".", strFailed)) {
    std::fprintf(stderr, "cannot write the sample project: %s\n", strFailed.c_str());
    return 1;
  }
  fs::current_path(kSampleFolder);
  std::printf("drawn stage frame of 512 x 512 blocks, %zu shots, hit-test level 10, %d frames a row\n",
              nShots, nFrames);
  std::vector<bench::cCountRow> vRows;
  bool bDone = true;
  for (const int nCharas : bench::CountsFrom(argc, argv, 3)) {
    bench::cCountRow row;
    double dCalls = 0.0;
    if (!(bDone = PlayRow(nCharas, nFrames, nShots, row, dCalls))) break;
    std::printf("%d characters: %.0f draw calls a frame\n", nCharas, dCalls);
    vRows.push_back(row);
  }
  fs::current_path(previous);
  fs::remove_all(folder, ec);
  bench::PrintCountRows(vRows);
  return bDone ? 0 : 1;
}
