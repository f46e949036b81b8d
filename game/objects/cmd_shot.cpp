// The commands that create objects: "ショット" (11), "ソード" (12),
// "ブロック召喚" (13), "キャラ召喚" (14) and "アイテム召喚" (15). Each acts on
// the first call of its run only; the command's time just keeps the flow
// waiting.
#include "data_model/ed_cmd.h"
#include "data_model/sword_type.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/shot_emit.h"
#include "game/objects/stage_world.h"

namespace {

// The run's shot parameters on its first call (the sound played); null
// on later calls and for a command without them.
const cEdShot* FirstCall(cCharaBase& chara, cCmdRun& run) {
  if (run.m_Work.nCalls++ != 0) return nullptr;
  chara.PlayCmdSound(run);
  return run.m_pCmd ? run.m_pCmd->GetShot() : nullptr;
}

}  // namespace

void CharaCmdShot(cCharaBase& chara, cCmdRun& run) {
  if (const cEdShot* pParam = FirstCall(chara, run)) EmitShot(World().m_Shots, chara, run, *pParam);
}

void CharaCmdSword(cCharaBase& chara, cCmdRun& run) {
  const cEdShot* pParam = FirstCall(chara, run);
  if (!pParam) return;
  cStageWorld& world = World();
  ShotEmit emit;
  if (const cSwordPos* pPos = SwordPosAt(pParam->m_byMove, 0)) {
    emit.nWidth = SwordDots(pPos->m_nWidth);
    emit.nHeight = SwordDots(pPos->m_nHeight);
  }
  cShot* pShot = new cShot;
  pShot->Setup(world.m_nNextShotNo, chara, cShot::kKindSword, *pParam, emit);
  ShotListAdd(world.m_Shots, pShot);
  ++world.m_nNextShotNo;
  pShot->m_bRemove = 0;
  pShot->m_Link.SetOwner(&chara);
}

void CharaCmdSummonBlock(cCharaBase& chara, cCmdRun& run) {
  if (const cEdShot* pParam = FirstCall(chara, run)) EmitSummonBlock(chara, run, *pParam);
}

void CharaCmdSummonChara(cCharaBase& chara, cCmdRun& run) {
  if (const cEdShot* pParam = FirstCall(chara, run)) EmitSummonChara(chara, run, *pParam);
}

void CharaCmdSummonItem(cCharaBase& chara, cCmdRun& run) {
  if (const cEdShot* pParam = FirstCall(chara, run)) EmitSummonItem(chara, run, *pParam);
}
