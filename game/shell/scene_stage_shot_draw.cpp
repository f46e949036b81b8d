// The stage play scene's drawing of a shot or a sword swing in its depth
// layer's pass.
#include "game/graphics/draw_sink.h"
#include "game/objects/shot.h"
#include "game/shell/scene_stage.h"

void cSceneStage::DrawShot(cShot& shot, int nDepth, int bFreeze) {
  if (nDepth >= 0 && shot.m_Param.m_byZ != nDepth) return;
  if (!shot.IsOnScreen()) return;
  shot.UpdateScreenRect();
  // A frozen frame keeps the shot's animation at its cell.
  shot.Draw(BackBufferSurface(), bFreeze);
}
