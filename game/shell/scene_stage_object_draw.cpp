// The stage play scene's drawing of each character (its body with the
// animation and character effect, the hero's with its hit-range display,
// the dying display, the hidden one's effect, the HP and SP bars, the drop
// item's marker) and of the pictures.
#include "game/graphics/draw_sink.h"
#include "game/objects/chara.h"
#include "game/objects/picture_obj.h"
#include "game/objects/player.h"
#include "game/shell/scene_stage.h"

void cSceneStage::DrawCharaBody(cCharaBase& chara, int bFreeze) {
  // The hero's drawing carries its hit-range display.
  if (!g_PlayerList.empty() && &chara == &g_PlayerList[0]) {
    g_PlayerList[0].DrawHitBoxes(BackBufferSurface(), bFreeze);
    return;
  }
  chara.Draw(BackBufferSurface(), bFreeze);
}

int cSceneStage::DrawDying(cCharaBase& chara, int bFreeze) {
  return chara.DrawDying(BackBufferSurface(), bFreeze);
}

void cSceneStage::RunHidden(cCharaBase& chara, int bFreeze) {
  chara.RunEffectHidden(bFreeze);
}

void cSceneStage::DrawGauges(cCharaBase& chara) {
  chara.DrawHpGauge(BackBufferSurface());
  chara.DrawSpGauge(BackBufferSurface());
}

void cSceneStage::DrawMarker(cChara& chara) {
  chara.DrawItemIcon(BackBufferSurface());
}

// Pass 0 draws the pictures behind the characters, pass 1 those in front.
// Only the play frame's own drawing removes finished ones at once.
void cSceneStage::DrawPictures(int nPass, int bFreeze) {
  const int bFront = nPass != 0;
  m_Pictures.DrawAll(BackBufferSurface(), bFreeze, !bFreeze, [bFront](const cSceneObj& obj) {
    return (static_cast<const cPictureObj&>(obj).m_bFront != 0) == (bFront != 0);
  });
}
