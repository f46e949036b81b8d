// Stand-in for the key-condition check until the input part replaces this
// file: a flow without key conditions passes; one with them waits for the
// input histories and never starts.
#include "game/objects/chara_base.h"

int cCharaBase::CheckKeyConds(cFlowRun& run) {
  return run.m_vKeyCond.empty() ? 1 : 0;
}
