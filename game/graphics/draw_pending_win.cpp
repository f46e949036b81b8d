// Drawing calls that the blits and fills supply. Each stands here, doing
// the least the surfaces need, until its own file defines it; then its
// entry here goes.
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"

// No index map yet: the surface keeps none.
bool DDBuildPalIndexMap(DDSURFACEDATA*) {
  return true;
}
