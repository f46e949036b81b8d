// Stand-ins for the shot, sword and summon commands until the shot part
// replaces this file.
#include "game/objects/cmd_handlers.h"

void CharaCmdShot(cCharaBase&, cCmdRun&) {}
void CharaCmdSword(cCharaBase&, cCmdRun&) {}
void CharaCmdSummonBlock(cCharaBase&, cCmdRun&) {}
void CharaCmdSummonChara(cCharaBase&, cCmdRun&) {}
void CharaCmdSummonItem(cCharaBase&, cCmdRun&) {}
