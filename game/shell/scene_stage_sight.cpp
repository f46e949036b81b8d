// The hero's sight mask in the stage: built at set-up and whenever a status
// change asks for it, drawn around the hero over the objects.
#include "base/report.h"
#include "game/graphics/sight_mask.h"
#include "game/objects/player.h"
#include "game/shell/scene_stage.h"

void cSceneStage::BuildSightMask() {
  if (g_PlayerList.empty()) return;
  const cPlayer& hero = g_PlayerList[0];
  if (!::BuildSightMask(OffScreenSurface(kOffScreenSightMask), hero.m_nSight, hero.m_Entry.m_byVisionShape))
    NoMemoryExit();
}

void cSceneStage::DrawSightMask() {
  if (g_PlayerList.empty()) return;
  const cPlayer& hero = g_PlayerList[0];
  if (m_bSightChanged) {
    m_bSightChanged = 0;
    if (hero.m_Entry.m_byVisionShape != 0) BuildSightMask();
  }
  hero.DrawSight(BackBufferSurface(), OffScreenSurface(kOffScreenSightMask));
}
