/*
 * Routes each command to its handler by its kind number, with one table for the commands in a
 * character's flow and another for the lists that items run. ExecCmd runs a single command of a
 * flow, while ExecItemCmds walks a whole list and stops at the first result that is not 0. Bodies
 * that both sets share are fitted to the two signatures by small templates, and the rest have
 * adapters of their own. A stage result goes straight into the world from a character slot, but
 * from an item slot it is returned up to the caller of the list.
 */
#include "game/objects/cmd_table.h"

#include "data_model/ed_cmd.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/stage_world.h"

namespace {

// Kind 0, "ウエイト" and "ループ" (expanded before the flow runs): the flow
// only waits for the command's time.
void CharaCmdNothing(cCharaBase&, cCmdRun&) {}
// The 0 lets the item list go on to its next command.
int32_t ItemCmdNothing(cCharaBase&, cEdCmd&) {
  return 0;
}

// The slots of a body both sets share: the character slot passes the
// running entry's command.
template <void (*Body)(cCharaBase&, cEdCmd&)>
void CharaSlot(cCharaBase& chara, cCmdRun& run) {
  // The command is dereferenced unchecked, so a run that reaches such a slot must have one.
  Body(chara, *run.m_pCmd);
}
// Shared bodies return nothing, so the slot reports 0 and the list continues.
template <void (*Body)(cCharaBase&, cEdCmd&)>
int32_t ItemSlot(cCharaBase& chara, cEdCmd& cmd) {
  Body(chara, cmd);
  return 0;
}

void CharaCmdStageClear(cCharaBase& chara, cCmdRun& run) {
  // A character slot has no return value, so the result is stored here.
  World().m_nStageResult = CmdStageClear(chara, *run.m_pCmd);
}
void CharaCmdMessage(cCharaBase& chara, cCmdRun& run) {
  // The current run's flag tells CmdMessage whether this message continues another one; without a
  // current run it counts as a first message.
  CmdMessage(chara, *run.m_pCmd, World().m_pCurRun ? World().m_pCurRun->m_bMsgWait : 0);
}
void CharaCmdWarp(cCharaBase& chara, cCmdRun& run) {
  CmdWarp(chara, *run.m_pCmd, 0);
}

int32_t ItemCmdFlowChange(cCharaBase& chara, cEdCmd& cmd) {
  CmdFlowChange(chara, cmd, 0);
  return 0;
}
int32_t ItemCmdStageClear(cCharaBase& chara, cEdCmd& cmd) {
  return CmdStageClear(chara, cmd);
}
// Messages of one list follow each other without the window growing in.
int32_t ItemCmdMessage(cCharaBase& chara, cEdCmd& cmd) {
  CmdMessage(chara, cmd, World().m_bItemMsg);
  // Set after the call, so the first message of a list gets 0 and later ones get 1. ExecItemCmds
  // clears it when a list starts.
  World().m_bItemMsg = 1;
  return 0;
}
int32_t ItemCmdWarp(cCharaBase& chara, cEdCmd& cmd) {
  CmdWarp(chara, cmd, 0);
  return 0;
}

// Straight, ground, charge and avoidance moves: time or speed from the
// distance.
void PrepMoveTimeSpeed(cCharaBase& chara, cCmdRun& run, cEdCmd& cmd) {
  const cEdMove* pMove = cmd.GetMove();
  // When the speed itself is given there is nothing to derive, and the run keeps its values.
  if (pMove && pMove->m_bySpeedMode != kSpeedGiven) run.CalcTimeSpeed(cmd, chara.m_sClone);
}

}  // namespace

// The position in the table is the command kind, so the order must not change. From item kind 1
// up, the item table follows the same order 15 places lower: kind 38 here is 23 there.
CharaCmdFn CharaCmdTable[kCmdKindCharaNum] = {
    CharaCmdNothing,            // 0
    CharaCmdNothing,            // 1 ウエイト
    CharaCmdMoveLine,           // 2
    CharaCmdMoveGround,         // 3
    CharaCmdMoveCircle,         // 4
    CharaCmdMoveCharge,         // 5
    CharaCmdMoveHoming,         // 6
    CharaCmdMoveAvoid,          // 7
    CharaCmdMoveCancel,         // 8
    CharaCmdTurn,               // 9
    CharaCmdJump,               // 10
    CharaCmdShot,               // 11
    CharaCmdSword,              // 12
    CharaCmdSummonBlock,        // 13
    CharaCmdSummonChara,        // 14
    CharaCmdSummonItem,         // 15
    CharaCmdFlowOp,             // 16
    CharaCmdStageClear,         // 17
    CharaSlot<CmdGameWait>,     // 18
    CharaCmdMessage,            // 19
    CharaCmdWarp,               // 20
    CharaSlot<CmdTarget>,       // 21
    CharaSlot<CmdStatus>,       // 22
    CharaSlot<CmdStatus2>,      // 23
    CharaSlot<CmdVanish>,       // 24
    CharaSlot<CmdGetItem>,      // 25
    CharaSlot<CmdGraphic>,      // 26
    CharaSlot<CmdAnimeSet>,     // 27
    CharaSlot<CmdAnime>,        // 28
    CharaSlot<CmdEffect>,       // 29
    CharaSlot<CmdCharaEffect>,  // 30
    CharaSlot<CmdScrEffect>,    // 31
    CharaSlot<CmdPicture>,      // 32
    CharaSlot<CmdScreenColor>,  // 33
    CharaSlot<CmdBack>,         // 34
    CharaSlot<CmdSound>,        // 35
    CharaSlot<CmdBgm>,          // 36
    CharaSlot<CmdCode>,         // 37
    CharaSlot<CmdArrange>,      // 38
    CharaCmdNothing,            // 39 ループ
};

ItemCmdFn ItemCmdTable[kCmdKindItemNum] = {
    ItemCmdNothing,            // 0
    ItemCmdFlowChange,         // 1
    ItemCmdStageClear,         // 2
    ItemSlot<CmdGameWait>,     // 3
    ItemCmdMessage,            // 4
    ItemCmdWarp,               // 5
    ItemSlot<CmdTarget>,       // 6
    ItemSlot<CmdStatus>,       // 7
    ItemSlot<CmdStatus2>,      // 8
    ItemSlot<CmdVanish>,       // 9
    ItemSlot<CmdGetItem>,      // 10
    ItemSlot<CmdGraphic>,      // 11
    ItemSlot<CmdAnimeSet>,     // 12
    ItemSlot<CmdAnime>,        // 13
    ItemSlot<CmdEffect>,       // 14
    ItemSlot<CmdCharaEffect>,  // 15
    ItemSlot<CmdScrEffect>,    // 16
    ItemSlot<CmdPicture>,      // 17
    ItemSlot<CmdScreenColor>,  // 18
    ItemSlot<CmdBack>,         // 19
    ItemSlot<CmdSound>,        // 20
    ItemSlot<CmdBgm>,          // 21
    ItemSlot<CmdCode>,         // 22
    ItemSlot<CmdArrange>,      // 23
    ItemCmdNothing,            // 24 ループ
};

// Kinds above 10 have no initialiser and are therefore null, so an entry must be tested before it
// is called.
CmdPrepFn CmdPrepTable[kCmdKindCharaNum] = {
    nullptr,            // 0
    nullptr,            // 1
    PrepMoveTimeSpeed,  // 2
    PrepMoveTimeSpeed,  // 3
    PrepMoveCircle,     // 4
    PrepMoveTimeSpeed,  // 5
    PrepMoveHoming,     // 6
    PrepMoveTimeSpeed,  // 7
    nullptr,            // 8
    nullptr,            // 9
    PrepJump,           // 10
};

void ExecCmd(cCharaBase& chara, cCmdRun& run) {
  const int nKind = run.m_cKind;
  // A kind outside the table is skipped without effect.
  if (nKind >= 0 && nKind < kCmdKindCharaNum) CharaCmdTable[nKind](chara, run);
}

// Returns 0 when the list ran through, 2 when the character has no HP left, or else the first
// result that is not 0. The arranges are applied to the caller's own commands, so a list that must
// stay unchanged has to be passed as a copy.
int32_t cCharaBase::ExecItemCmds(std::vector<cEdCmd>& vCmd) {
  World().m_bItemMsg = 0;
  for (size_t i = 0; i < vCmd.size(); ++i) {
    cEdCmd& cmd = vCmd[i];
    if (cmd.m_cKind != kCmdArrange - kItemKindOffset) ApplyItemArranges(*this, cmd);
    // Read only after the arranges were applied to the command.
    const int nKind = cmd.m_cKind;
    const int32_t nResult = nKind >= 0 && nKind < kCmdKindItemNum ? ItemCmdTable[nKind](*this, cmd) : 0;
    // Tested before the command's own result, so running out of HP wins: a stage clear that
    // returns 1 still gives 2 if HP is 0.
    if (m_nHP <= 0) return 2;
    if (nResult != 0) return nResult;
  }
  // Matters for an empty list, where the loop never looked at the HP.
  return m_nHP <= 0 ? 2 : 0;
}
