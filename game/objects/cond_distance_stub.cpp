// Stand-in for the distance condition (kind 7) until the distance
// conditions replace this file: it never holds.
#include "game/objects/chara_base.h"

int cCharaBase::EvalDistanceCond(const cCond&) {
  return 0;
}
