// Stand-ins for the movement commands and their preparations until the
// movement part replaces this file.
#include "game/objects/cmd_handlers.h"

void CharaCmdMoveLine(cCharaBase&, cCmdRun&) {}
void CharaCmdMoveGround(cCharaBase&, cCmdRun&) {}
void CharaCmdMoveCircle(cCharaBase&, cCmdRun&) {}
void CharaCmdMoveCharge(cCharaBase&, cCmdRun&) {}
void CharaCmdMoveHoming(cCharaBase&, cCmdRun&) {}
void CharaCmdMoveAvoid(cCharaBase&, cCmdRun&) {}
void CharaCmdMoveCancel(cCharaBase&, cCmdRun&) {}
void CharaCmdTurn(cCharaBase&, cCmdRun&) {}
void CharaCmdJump(cCharaBase&, cCmdRun&) {}
void PrepMoveCircle(cCharaBase&, cCmdRun&, cEdCmd&) {}
void PrepMoveHoming(cCharaBase&, cCmdRun&, cEdCmd&) {}
void PrepJump(cCharaBase&, cCmdRun&, cEdCmd&) {}
