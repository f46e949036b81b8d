// Drawing calls that the blits and fills supply. Each stands here, doing
// the least the surfaces need, until its own file defines it; then its
// entry here goes.
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"

namespace {

// The DirectDraw pixel of palette entry n at the display's depth.
uint32_t DDPalettePixel(int n) {
  if (n < 0 || n > 255) return 0;
  const PALETTEENTRY& e = g_Palette[n];
  switch (g_nDDBpp) {
    case 8:
      return static_cast<uint32_t>(n);
    case 16: {
      const DDPIXELLAYOUT& l = g_PixelLayout;
      return (e.peBlue & static_cast<uint32_t>(l.nMaxB)) << l.nShiftB |
             (e.peGreen & static_cast<uint32_t>(l.nMaxG)) << l.nShiftG |
             (e.peRed & static_cast<uint32_t>(l.nMaxR)) << l.nShiftR;
    }
    case 24:
    case 32:
      return static_cast<uint32_t>(e.peRed) << 16 | static_cast<uint32_t>(e.peGreen) << 8 | e.peBlue;
    default:
      return 0;
  }
}

}  // namespace

// DirectDraw only: a colour fill of the rectangle, clipped to the surface.
bool DDFillRect(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, int nPalNum) {
  if (lpDTCon != nullptr || lpSD == nullptr || lpSD->lpDDS == nullptr || lpSD->lpDDS->lpSurface == nullptr)
    return false;
  RECT rc = {x < 0 ? 0 : x, y < 0 ? 0 : y, x + nWidth, y + nHeight};
  if (rc.right > lpSD->nWidth) rc.right = lpSD->nWidth;
  if (rc.bottom > lpSD->nHeight) rc.bottom = lpSD->nHeight;
  if (rc.left >= rc.right || rc.top >= rc.bottom) return false;
  DDBLTFX fx = {};
  fx.dwSize = sizeof(fx);
  fx.dwFillColor = DDPalettePixel(nPalNum);
  return lpSD->lpDDS->lpSurface->Blt(&rc, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx) == DD_OK;
}

// No index map yet: the surface keeps none.
bool DDBuildPalIndexMap(DDSURFACEDATA*) {
  return true;
}

// Nothing copied until the blits land.
bool DDBlt(DDSURFACEDATA*, int, int, int, int, DDSURFACEDATA*, int, int, int) {
  return false;
}
