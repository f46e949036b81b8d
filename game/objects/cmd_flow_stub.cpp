// Stand-ins for the flow and stage commands until their part replaces this
// file.
#include "game/objects/cmd_handlers.h"

void CharaCmdFlowOp(cCharaBase&, cCmdRun&) {}
void CmdFlowChange(cCharaBase&, cEdCmd&, int) {}
// The stage-clear command always asks for the end of the stage.
int32_t CmdStageClear(cCharaBase&, cEdCmd&) {
  return 1;
}
void CmdGameWait(cCharaBase&, cEdCmd&) {}
void CmdMessage(cCharaBase&, cEdCmd&, int32_t) {}
int CmdWarp(cCharaBase&, cEdCmd&, int) {
  return 0;
}
void CmdTarget(cCharaBase&, cEdCmd&) {}
void CmdVanish(cCharaBase&, cEdCmd&) {}
void CmdGetItem(cCharaBase&, cEdCmd&) {}
