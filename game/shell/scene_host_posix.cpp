// Natively there is no display: the frame step runs on the default host.
#include "game/shell/scene_host.h"

namespace {
cSceneHost g_NoSceneDisplay;
cSceneHost* g_pSceneHost = &g_NoSceneDisplay;
}  // namespace

cSceneHost& SceneHost() {
  return *g_pSceneHost;
}

void SetSceneHost(cSceneHost* pHost) {
  g_pSceneHost = pHost != nullptr ? pHost : &g_NoSceneDisplay;
}
