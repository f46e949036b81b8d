// Recovery of lost DirectDraw surfaces before each frame.
#include "base/report.h"
#include "game/graphics/bitmap_copy_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/display_draw_sink_win.h"
#include "game/graphics/game_fonts_win.h"
#include "game/shell/scene_present_win.h"
#include "game/shell/stage_pictures.h"

namespace {

IDirectDrawSurface7* SurfaceOf(const DDSURFACEDATA* lpSD) {
  return lpSD != nullptr && lpSD->lpDDS != nullptr ? lpSD->lpDDS->lpSurface : nullptr;
}

bool IsLost(IDirectDrawSurface7* pSurface) {
  return pSurface != nullptr && pSurface->IsLost() == DDERR_SURFACELOST;
}

template <class Surfaces>
bool RestoreEach(Surfaces& surfaces) {
  for (DDSURFACEDATA& sd : surfaces) {
    if (!RestoreSurface(&sd)) return false;
  }
  return true;
}

}  // namespace

bool RestoreSurface(DDSURFACEDATA* lpSD) {
  IDirectDrawSurface7* pSurface = SurfaceOf(lpSD);
  if (!IsLost(pSurface)) return true;
  pSurface->Restore();
  if (lpSD->nMemKind == kDDMemSystem) return true;
  lpSD->bLost = 1;
  return DDReloadSurface(lpSD, g_nDDBpp);
}

bool RestoreSurfaces(DDSurfaceVec& vSurfaces) {
  return RestoreEach(vSurfaces);
}

bool RestoreSurfaces(DDSurfaceList& lSurfaces) {
  return RestoreEach(lSurfaces);
}

bool RestoreDigitSurfaces(DDSURFACEDATA* pSurfaces, int nCount) {
  for (int i = 0; i < nCount; ++i) {
    IDirectDrawSurface7* pSurface = SurfaceOf(&pSurfaces[i]);
    if (!IsLost(pSurface)) continue;
    pSurface->Restore();
    // Video memory comes back empty: the digits are drawn again by font i.
    if (pSurfaces[i].nMemKind == kDDMemVideo && GameFont(i) != nullptr)
      GameFont(i)->DrawDigits(&pSurfaces[i]);
  }
  return true;
}

int RestoreLostSurfaces() {
  if (lpDTCon != nullptr) return 1;
  if (!IsLost(SurfaceOf(&g_Primary))) return 1;
  if (!DDRestore()) return 0;
  // The scenes' own surfaces follow, each group in its turn: pictures from
  // a file come back at once, empty ones are marked for their owners.
  for (DDSurfaceVec* pGroup :
       {&g_CharaExcPictures.vSurface, &g_EffectPictures.vSurface, &g_SwordPictures.vSurface,
        &PictureSlotSurfaces(), &SceneSlotSurfaces(), &MessageSlotSurfaces()}) {
    if (!RestoreSurfaces(*pGroup)) return 0;
  }
  RestoreDigitSurfaces(g_NumFontSD, kGameFontCount);
  return 1;
}
