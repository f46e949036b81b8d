#include "game/objects/chara.h"

int cChara::RunFlows(int bDeathOnly) {
  return FlowFrame(bDeathOnly);
}
