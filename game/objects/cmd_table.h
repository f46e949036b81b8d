// Command dispatch: the handler tables of the two command sets, indexed by
// the kind stored in the command, and the per-kind preparation of a
// command run when its flow is given to a character.
//
// A character command runs inside a flow, tick by tick, through its
// cCmdRun; its handler's result is not used (the flow advances by the
// command's time). An item command runs at once when an item is taken
// (cCharaBase::ExecItemCmds); its handler returns 0 to go on or the value
// that ends the list. Item kind k from 2 on does what character kind
// k + 15 does: both slots call one body (cmd_handlers.h).
#pragma once

#include <cstdint>

#include "data_model/cmd_kind.h"

class cCharaBase;
class cCmdRun;
class cEdCmd;

using CharaCmdFn = void (*)(cCharaBase& chara, cCmdRun& run);
using ItemCmdFn = int32_t (*)(cCharaBase& chara, cEdCmd& cmd);
// Prepares a command run from its command when the flow is prepared.
using CmdPrepFn = void (*)(cCharaBase& chara, cCmdRun& run, cEdCmd& cmd);

extern CharaCmdFn CharaCmdTable[kCmdKindCharaNum];
extern ItemCmdFn ItemCmdTable[kCmdKindItemNum];
// Null for the kinds without a preparation.
extern CmdPrepFn CmdPrepTable[kCmdKindCharaNum];

// The handler of the run's command kind; a kind outside the table does
// nothing.
void ExecCmd(cCharaBase& chara, cCmdRun& run);
