// Stand-ins for the status conditions (kinds 4 to 6) until the status
// values replace this file: they never hold.
#include "game/objects/cond_eval.h"

int EvalStatusCond(const cCond&, cCharaBase*) {
  return 0;
}

int EvalStatus2Cond(cCharaBase*, const cCond&) {
  return 0;
}

int EvalStatus3Cond(cCharaBase*, const cCond&) {
  return 0;
}
