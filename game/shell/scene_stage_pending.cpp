// Stand-ins for the steps of the stage play scene that other parts build:
// the play frame, the results and the ranking entry, the layers and
// resources and the screen effects. Each part replaces its functions here
// with its own.
#include "game/objects/chara.h"
#include "game/shell/scene_stage.h"

void cSceneStage::DrawCharaMarks() {}
void cSceneStage::BandCharaPictures() {}
void cSceneStage::DrawScreenColor(int) {}
