// Calls of the drawing layer that the frame step needs before the drawing
// layer supplies them. Each stands here, doing the least the frame needs,
// until its own file defines it; then its entry here goes.
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/shell/scene_present_win.h"

// --- Blits --------------------------------------------------------------------

bool DrawLoadingD3D(const DDSURFACEDATA&) {
  return false;
}
