/*
 * Keeps the one host that the menu scenes call through, and ties the scene numbers to the
 * functions that make the scenes. The pointer starts at the built-in default and goes back to it
 * on null, so MenuHost() has an object to return even before a host is installed. A host put in
 * place is not owned here and must outlive its use.
 */
#include "game/shell/menu_host.h"

#include "base/platform_ui.h"
#include "game/shell/scene_menu.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_option.h"
#include "game/shell/scene_save.h"
#include "game/shell/scene_select.h"
#include "game/shell/scene_world_map.h"

namespace {

cMenuHost g_DefaultMenuHost;
cMenuHost* g_pMenuHost = &g_DefaultMenuHost;

}  // namespace

void cMenuHost::PostClose() {
  PlatformCloseMainWindow(true);
}

cMenuHost& MenuHost() {
  return *g_pMenuHost;
}

void SetMenuHost(cMenuHost* pHost) {
  g_pMenuHost = pHost != nullptr ? pHost : &g_DefaultMenuHost;
}

int RequestStageFile() {
  return MenuHost().RequestStageFile();
}

void RegisterMenuScenes() {
  SetSceneFactory(kSceneMenu, NewSceneMenu);
  SetSceneFactory(kSceneSave, NewSceneSave);
  SetSceneFactory(kSceneSelect, NewSceneSelect);
  SetSceneFactory(kSceneOption, NewSceneOption);
  SetSceneFactory(kSceneWorldMap, NewSceneWorldMap);
}
