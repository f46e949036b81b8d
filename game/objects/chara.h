// cChara: every character of a stage that is not the player (enemies and
// the other placed or summoned characters). So far it holds its flow frame;
// the set-up, the rectangles, the moves and the drop item come with the
// characters' part.
#pragma once

#include "game/objects/chara_base.h"

class cChara : public cCharaBase {
 public:
  cChara() = default;
  // A copy; with bScratch a scratch copy, which links to nobody.
  cChara(const cChara& src, int bScratch) : cCharaBase(src, bScratch) {}

  // Slot 19: the flow frame; 1 when the character has died or is to be
  // removed.
  int RunFlows(int bDeathOnly) override;
};
