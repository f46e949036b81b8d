#include "game/graphics/d3d_batch_win.h"

bool D3DBatchAddSprite(DDSURFACEDATA*, DDSURFACEDATA*, int, int, int, int, int, int, int, int, int) {
  return false;
}
bool D3DBatchAddFill(DDSURFACEDATA*, int, int, int, int, uint32_t) {
  return false;
}
void D3DBatchRelease() {}
void D3DBatchCreate() {}
