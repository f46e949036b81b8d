// Stand-ins for the status, code and arrange commands and the arrange
// hooks until their part replaces this file.
#include "game/objects/cmd_handlers.h"

void CmdStatus(cCharaBase&, cEdCmd&) {}
void CmdStatus2(cCharaBase&, cEdCmd&) {}
void CmdCode(cCharaBase&, cEdCmd&) {}
void CmdArrange(cCharaBase&, cEdCmd&) {}
void ApplyArrange(cEdCmd&, cCharaBase&, const std::list<std::vector<int32_t>>&) {}
void ApplyItemArranges(cCharaBase&, cEdCmd&) {}
