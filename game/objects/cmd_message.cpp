// "メッセージ": shows a text window on the screen, replaces or erases one by
// its ID, and can pause the game until the player advances or the time is
// over.
#include <algorithm>
#include <memory>

#include "data_model/ed_cmd.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/msg_obj.h"
#include "game/objects/msg_text.h"
#include "game/objects/stage_world.h"

namespace {

const int kSeMessage = 11;  // built-in sound of a message that waits for the key

// The shown text window with the ID; null for none.
cMsgObj* FindMsgById(int32_t nId) {
  for (const auto& pObj : World().m_Overlays.Objects()) {
    auto* pMsg = static_cast<cMsgObj*>(pObj.get());
    if (pMsg->m_bFinished || pMsg->m_Setup.nKind != cMsgObj::kText) continue;
    if (pMsg->m_Setup.bHasId && pMsg->m_Setup.nId == nId) return pMsg;
  }
  return nullptr;
}

// Drops a message: its surface released, out of the list.
void DropMsg(cMsgObj& msg) {
  msg.Release();
  World().m_Overlays.Remove(&msg);
}

}  // namespace

void CmdMessage(cCharaBase& chara, cEdCmd& cmd, int32_t bContinue) {
  cStageWorld& world = World();
  const cCharaBase* pHero = world.Services().Hero();
  const cMsgSetup setup =
      MsgSetupFromCmd(cmd.m_nnParam.data(), static_cast<int>(cmd.m_nnParam.size()), cmd.m_strText,
                      chara.m_nSerial, pHero ? pHero->m_nSerial : -1, bContinue);
  const int bErase = cmd.Param(15) != 0;
  cMsgObj* pOld = setup.bHasId ? FindMsgById(setup.nId) : nullptr;
  if (bErase) {
    if (pOld) DropMsg(*pOld);
    return;
  }
  cMsgObj* pMsg = pOld;
  if (pOld) {
    // The same size keeps the surface (made anew in its slot); another size
    // gets a new one. Either way the message keeps its place in the list.
    const std::string strText = setup.bSubstitute ? SubstituteVars(setup.strText) : setup.strText;
    int32_t w = 0;
    int32_t h = 0;
    MeasureText(strText, w, h);
    int nSlot = pOld->m_nSlot;
    if (std::min(w, kMaxMsgSurface) != pOld->m_nWidth || std::min(h, kMaxMsgSurface) != pOld->m_nHeight) {
      pOld->Release();
      nSlot = -1;
    }
    *pOld = cMsgObj();
    if (!pOld->Init(setup, nSlot)) {
      world.m_Overlays.Remove(pOld);
      return;
    }
  } else {
    auto pNew = std::make_unique<cMsgObj>();
    if (!pNew->Init(setup)) return;
    pMsg = pNew.get();
    world.m_Overlays.Add(std::move(pNew));
  }
  if (!setup.bPauseProof) return;
  if (setup.nMode == cMsgObj::kUntilKey) {
    world.m_WaitReq.Set(cWaitReq::kMessage, 1, 0, bContinue);
    if (!bContinue) world.Services().PlaySE(kSeMessage);
  } else if (setup.nMode == cMsgObj::kByTime) {
    world.m_WaitReq.Set(cWaitReq::kMessage, 0, setup.nTime, bContinue);
  } else {
    return;
  }
  // The nested loop draws the message; only this command removes it.
  pMsg->m_pOwner = &cmd;
  world.Services().PauseFrameLoop();
  DropMsg(*pMsg);
}
