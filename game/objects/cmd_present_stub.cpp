// Stand-ins for the presentation commands until their part replaces this
// file.
#include "game/objects/cmd_handlers.h"

void CmdGraphic(cCharaBase&, cEdCmd&) {}
void CmdAnimeSet(cCharaBase&, cEdCmd&) {}
void CmdAnime(cCharaBase&, cEdCmd&) {}
void CmdEffect(cCharaBase&, cEdCmd&) {}
void CmdCharaEffect(cCharaBase&, cEdCmd&) {}
void CmdScrEffect(cCharaBase&, cEdCmd&) {}
void CmdPicture(cCharaBase&, cEdCmd&) {}
void CmdScreenColor(cCharaBase&, cEdCmd&) {}
void CmdBack(cCharaBase&, cEdCmd&) {}
void CmdSound(cCharaBase&, cEdCmd&) {}
void CmdBgm(cCharaBase&, cEdCmd&) {}
