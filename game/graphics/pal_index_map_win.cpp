// The palette index map of a loaded picture on either back end.
#include "base/report.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/pal_index_map.h"
#include "game/graphics/sd_lock_win.h"

bool DDBuildPalIndexMap(DDSURFACEDATA* lpSD) {
  if (lpDTCon != nullptr) D3DMapSD(lpSD);
  // A surface that cannot be locked keeps no map; the lock has said why.
  cSDLock lock(lpSD);
  if (!lock.IsLocked()) {
    ErrLogF("DDBuildPalIndexMap: lock failed (%s)", lpSD != nullptr ? lpSD->szFileName : "");
    return false;
  }
  uint8_t*& pMap = lpDTCon != nullptr ? lpSD->lpDT->lpIndexMap : lpSD->lpDDS->lpIndexMap;
  delete[] pMap;
  const size_t nSize = static_cast<size_t>(lpSD->nHeight) * static_cast<size_t>(lock.m_nPitch);
  pMap = new uint8_t[nSize]();
  PALRGB aPalette[256];
  for (int n = 0; n < 256; ++n) aPalette[n] = {g_Palette[n].peRed, g_Palette[n].peGreen, g_Palette[n].peBlue};
  PALMAPMODE mode;
  mode.bD3D = lpDTCon != nullptr;
  mode.bColorKey = lpDTCon != nullptr && lpSD->lpDT->bColorKey != 0;
  mode.layout = g_PixelLayout;
  BuildPalIndexMap(lock.View(), lock.m_nPitch, aPalette, mode, pMap);
  return true;
}
