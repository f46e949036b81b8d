// Natively there is no display: the frame step runs on the default host.
#include "game/shell/scene_host.h"

namespace {
cSceneHost g_NoDisplay;
cSceneHost* g_pHost = &g_NoDisplay;
}  // namespace

cSceneHost& SceneHost() {
  return *g_pHost;
}

void SetSceneHost(cSceneHost* pHost) {
  g_pHost = pHost != nullptr ? pHost : &g_NoDisplay;
}
