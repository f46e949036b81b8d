// The stage of the object benches: a world without devices whose every
// question has its plain answer, current while it lives.
#pragma once

#include <cstdint>
#include <vector>

#include "data_model/cond.h"
#include "data_model/ed_flow.h"
#include "game/objects/flow_run.h"
#include "game/objects/stage_world.h"

// A stage without devices: every question has its plain answer.
class cBenchStage : public cStageWorld, public IStageServices {
 public:
  explicit cBenchStage(int nTicks) {
    // The object serves as its own services, so questions asked through this pointer reach the
    // overrides below.
    m_pServices = this;
    m_nSubSteps = nTicks;
    // The square is multiplied as an int before it is stored, and must change together with
    // m_nSubSteps: 4 ticks give 16.
    m_dSubSteps2 = nTicks * nTicks;
    g_pSceneStage = this;
  }
  // Null for whatever index is passed, so no range check is needed here.
  cEdBlock* CellBlock(int) override { return nullptr; }
  int BlockHitKind(cEdBlock&, int) override { return 0; }
  int IsBlocked(cCharaBase&) override { return 0; }
  cCharaBase* Hero() override { return nullptr; }
  int TakeItem(cItem&, cCharaBase&) override { return 0; }
  void AddHitEffect(int, const cHitBox&, const cHitBox&, int) override {}
  // An empty list passes here because EvalCondList would answer 0 for it in a nonzero mode. With
  // both branches the result is 1 for every flow, but run.m_pFlow must be set.
  int CheckFlowCond(cFlowRun& run, cCharaBase& chara) override {
    return run.m_pFlow->m_vCond.empty()
               ? 1
               : EvalCondList(run.m_pFlow->m_vCond, run.m_pFlow->m_byCondMode, &chara);
  }
  // No condition is evaluated: mode 0 holds for any list, another mode only for a non-empty one.
  int EvalCondList(const std::vector<cCond>& vCond, int nMode, cCharaBase*) override {
    return nMode == 0 || !vCond.empty();
  }
  // The byte passed by reference stays as the caller left it.
  int CheckCondOnce(const std::vector<cCond>&, int, int, uint8_t&) override { return 1; }
  int32_t CurrentDirectionCond(int) override { return 0; }
  // Hands out the member itself, so changes made through the reference last as long as the stage.
  cAnimeSeq::SequenceList& AnimeSeqList() override { return m_AnimeSeq; }
  void SummonChara(double, double, int, int, cCharaBase*, const cEdShot&, const cEdChara&, cShot*) override {}
  void SummonItem(double, double, cCharaBase*, const cEdShot&, const cEdItem&) override {}
  int SummonBlock(double, double, cCharaBase*, const cEdShot&, const cEdBlock&) override { return 0; }
  void PlaySE(int) override {}
  void PlayDbSE(int) override {}
  void BgmCommand(int, int) override {}
  void SetScreenColor(const std::vector<int32_t>&) override {}
  void StartScrEffect(int, int, int) override {}
  void SetBackShown(int, int) override {}
  int PauseFrameLoop() override { return 1; }

 private:
  cAnimeSeq::SequenceList m_AnimeSeq;
};
