// The services of the stage play scene that the game objects reach through
// IStageServices and that this part answers: the hero, the hit effects, the
// conditions, the player's direction, the animation timelines, sound, the
// screen colour and effect, and the nested frame loop.
#include <memory>

#include "game/graphics/draw_sink.h"
#include "game/objects/cond_eval.h"
#include "game/objects/effect_obj.h"
#include "game/objects/input.h"
#include "game/objects/player.h"
#include "game/objects/seq_tables.h"
#include "game/shell/scene_stage.h"
#include "game/shell/sound_requests.h"

cCharaBase* cSceneStage::Hero() {
  return g_PlayerList.empty() ? nullptr : &g_PlayerList[0];
}

void cSceneStage::AddHitEffect(int nEffect, const cHitBox& own, const cHitBox& other, int nScale) {
  auto pFx = std::make_unique<cEffectObj>();
  pFx->CreateAtContact(nEffect, own, other, nScale);
  m_Effects.Add(std::move(pFx));
}

int cSceneStage::CheckFlowCond(cFlowRun& run, cCharaBase& chara) {
  return ::CheckFlowCond(StageCondContext(*this), run, chara);
}

int cSceneStage::EvalCondList(const std::vector<cCond>& vCond, int nMode, cCharaBase* pSubject) {
  return ::EvalCondList(StageCondContext(*this), vCond, nMode, pSubject);
}

int cSceneStage::CheckCondOnce(const std::vector<cCond>& vCond, int nMode, int bOnce, uint8_t& byFired) {
  return ::CheckCondOnce(StageCondContext(*this), vCond, nMode, bOnce, byFired);
}

int32_t cSceneStage::CurrentDirectionCond(int nPlayer) {
  if (nPlayer < 0 || static_cast<size_t>(nPlayer) >= g_vInput.size()) return 0;
  const cInput& input = g_vInput[static_cast<size_t>(nPlayer)];
  for (int32_t i = 0; i < cInput::kDirConds; ++i) {
    if (input.m_DirHist[i].Run(0).nState) return i;
  }
  return 0;
}

cAnimeSeq::SequenceList& cSceneStage::AnimeSeqList() {
  if (!m_bAnimeSeqBuilt) BuildAnimeSeqList(m_AnimeSeq);
  m_bAnimeSeqBuilt = true;
  return m_AnimeSeq;
}

void cSceneStage::PlaySE(int nSound) {
  ::PlaySE(nSound);
}

void cSceneStage::PlayDbSE(int nEntry) {
  ::PlayDbSE(nEntry);
}

void cSceneStage::SetScreenColor(const std::vector<int32_t>& vParam) {
  const cDisplayMode mode = DrawSink().DisplayMode();
  m_ScreenColor.SetFromCmd(vParam, mode.bDirect3D, mode.nBpp);
}

void cSceneStage::StartScrEffect(int nEffect, int nRunType, int bLoop) {
  m_ScrEffect.Start(nEffect, nRunType, bLoop);
}
