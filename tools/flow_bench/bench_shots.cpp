// bench_shots: how long the shots of a crowded stage take. 2000 shots (500
// each straight, waving, homing on the nearest of 1000 characters, and 96
// dots wide) run m = 10 update steps per drawn frame: Update, MoveY, MoveX
// and the block test. Prints milliseconds per drawn frame (a frame lasts
// 16.7 ms), then the time of one "落雷" emission of the largest counts the
// data model allows (127 objects x 21 clones x 50 columns).
//
//   bench_shots [drawn frames]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>
#include <vector>

#include "game/objects/chara.h"
#include "game/objects/flow_run.h"
#include "game/objects/shot_emit.h"
#include "tools/bench_util.h"
#include "tools/flow_bench/bench_stage.h"

namespace {

const int kCharas = 1000;
const int kShots = 2000;
const int kTicks = 10;

void SetAxis(cScrollAxis& a, int nAxis, int nBlocks, int nView) {
  a.m_nAxis = nAxis;
  a.m_nView = nView;
  a.m_nMargin = 10;
  a.m_nCells = nBlocks + 20;
  a.m_nExtent = a.m_nCells * 32;
  a.m_nBaseMin = 320;
  a.m_nBaseMax = (nBlocks + 10) * 32;
  a.m_nMin = a.m_nBaseMin;
  a.m_nMax = a.m_nBaseMax;
  a.m_nPitchShift = nAxis == 0 ? 8 : 0;
  a.m_nPitch = nAxis == 0 ? 256 : a.m_nCells;
  a.m_dPos = 320.0;
}

cEdShot Param(int nMove, int nGiant) {
  cEdShot p;
  p.m_byNum = 1;
  p.m_sSpeed = 40;
  p.m_byMove = static_cast<uint8_t>(nMove);
  p.m_wMoveParam[0] = nMove == 8 ? 3 : 0;
  p.m_wMoveParam[1] = nMove == 8 ? 4 : 999;
  p.m_wMoveParam[2] = 1;
  p.m_cGiant = static_cast<int8_t>(nGiant);
  p.m_bSameForce = 0;
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  const int nFrames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
  cBenchStage stage(kTicks);
  SetAxis(stage.m_ScrollX, 0, 200, 640);
  SetAxis(stage.m_ScrollY, 1, 20, 480);
  std::vector<std::unique_ptr<cChara>> vChara;
  for (int i = 0; i < kCharas; ++i) {
    vChara.push_back(std::make_unique<cChara>());
    cChara& c = *vChara.back();
    c.Init(i, 1, 0, 1, 1, nullptr, 0, 0, 0, 32, 32, 32, 32, 0, cObj::kMoveFlyPass, 0);
    c.m_dX = 320 + (i * 97) % 3200;
    c.m_dY = 320 + (i * 61) % 480;
    c.m_dRight = c.m_dX + 31;
    c.m_dBottom = c.m_dY + 31;
    c.m_bActive = 1;
    c.UpdateScreenRect();
    stage.m_FactionCharas[1].push_back(&c);
  }
  cChara& user = *vChara.front();
  const cEdShot params[4] = {Param(0, 1), Param(8, 1), Param(5, 1), Param(0, 6)};
  for (int i = 0; i < kShots; ++i) {
    ShotEmit e;
    e.nX = 400 + (i * 37) % 2400;
    e.nY = 360 + (i * 53) % 400;
    e.dVX = (i % 2 ? 4.0 : -4.0);
    e.dVY = (i % 3) - 1.0;
    e.dSpeed = 4.0;
    cShot* pShot = new cShot;
    pShot->Setup(stage.m_nNextShotNo++, user, cShot::kKindShot, params[i % 4], e);
    ShotListAdd(stage.m_Shots, pShot);
  }
  long nBlocked = 0;
  auto start = bench::Clock::now();
  for (int f = 0; f < nFrames; ++f) {
    for (int t = 0; t < kTicks; ++t) {
      cShotSearchScope scope;
      for (cShot* pShot : stage.m_Shots) {
        pShot->Update();
        pShot->MoveY();
        pShot->MoveX();
        nBlocked += pShot->HitsBlock();
      }
    }
  }
  std::printf(
      "bench_shots: %d shots (straight, wave, homing on the nearest of %d, 96 wide), m = %d: %.3f ms per "
      "drawn frame (%d frames, %ld block hits)\n",
      kShots, kCharas, kTicks, bench::Seconds(start) * 1000.0 / nFrames, nFrames, nBlocked);
  ShotListClear(stage.m_Shots);

  cEdShot thunder = Param(0, 1);
  thunder.m_byForm = 3;
  thunder.m_byDir = 7;
  thunder.m_byOrigin = 2;
  thunder.m_byNum = 127;
  thunder.m_byClone = 20;
  thunder.m_wFormParam[1] = 50;
  thunder.m_wFormParam[2] = 1;
  cCmdRun run;
  run.m_cKind = kEmitShot;
  start = bench::Clock::now();
  EmitShot(stage.m_Shots, user, run, thunder);
  const double dEmit = bench::Seconds(start);
  const size_t nMade = stage.m_Shots.size();
  start = bench::Clock::now();
  ShotListClear(stage.m_Shots);
  std::printf(
      "bench_shots: one thunder formation emission of 127 x 21 x 50: %zu shots in %.1f ms, removed in %.1f "
      "ms\n",
      nMade, dEmit * 1000.0, bench::Seconds(start) * 1000.0);
  // The characters go before the stage: out of its lists first.
  for (std::list<cCharaBase*>& list : stage.m_FactionCharas) list.clear();
  return 0;
}
